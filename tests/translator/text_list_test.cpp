// The shared texts of the symbol entries and the block-built lists of case elements and list
// names: what is kept reads back whole, across the ends of blocks too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/shared_text.h"
#include "driver/text_list.h"

namespace talc {
namespace {

TEST(TextList, TextsReadBackWholeAcrossBlocks) {
  // Lengths that fill a block unevenly, so that texts meet its end; one longer than a block.
  const std::size_t lengths[] = {0, 1, 81, 4000, 65535, 2, 70000, 81, 0, 30000, 40000};
  TextList list;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    const std::string head(lengths[i] / 2, static_cast<char>('a' + i));
    const std::string tail(lengths[i] - head.size(), static_cast<char>('A' + i));
    list.push_back(head, tail);
    expected.push_back(head + tail);
  }
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]) << i;
}

TEST(TextPool, EqualTextsShareOneCopy) {
  TextPool pool;
  const SharedText real = pool.Keep("REAL");
  std::string scope = "MAIN";
  const SharedText main = pool.Keep(scope);
  scope = "P";  // the pool keeps its own copy
  EXPECT_EQ(main, "MAIN");
  // Texts whose length and last character choose the same recent place as REAL.
  for (const char* text : {"REAL", "PEAL", "REAL", "MAIN", "ARRAY"}) EXPECT_EQ(pool.Keep(text), text);
  EXPECT_EQ(pool.Keep("REAL").view().data(), real.view().data());
  EXPECT_TRUE(pool.Keep("").empty());
  EXPECT_TRUE(SharedText{}.empty());
}

}  // namespace
}  // namespace talc
