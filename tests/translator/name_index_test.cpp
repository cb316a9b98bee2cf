// The hash of names, and a name index: it finds every name it recorded, with its first
// position, and no other name.
#include "driver/name_index.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace talc {
namespace {

// Names of every length up to past two words of the hash, and beside each the names that differ
// from it in one byte only, at each place: the hash reads some bytes twice and others once, and
// none of them may be left out.
std::vector<std::string> NamesDifferingByOneByte() {
  std::vector<std::string> names;
  for (std::size_t length = 0; length <= 20; ++length) {
    const std::string base = std::string("ABCDEFGHIJKLMNOPQRSTU").substr(0, length);
    names.push_back(base);
    for (std::size_t i = 0; i < length; ++i) {
      std::string other = base;
      other[i] = 'z';
      names.push_back(other);
    }
  }
  return names;
}

TEST(HashName, DependsOnEveryByte) {
  std::set<std::uint64_t> hashes;
  for (const std::string& name : NamesDifferingByOneByte()) EXPECT_TRUE(hashes.insert(HashName(name)).second) << name;
}

TEST(NameIndex, FindsEachNameByAllItsBytes) {
  const std::vector<std::string> names = NamesDifferingByOneByte();
  NameIndex index;
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_TRUE(index.Insert(names[k], static_cast<int>(k) + 1));
  EXPECT_FALSE(index.Insert(names[3], 999));  // the first position stays
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    EXPECT_EQ(index.Find(names[k]), static_cast<int>(k) + 1);
    EXPECT_EQ(index.Find(names[k] + "#"), 0) << "a name one byte longer was never recorded";
  }
}

}  // namespace
}  // namespace talc
