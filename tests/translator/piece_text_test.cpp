// A piece text keeps at most a piece's capacity of characters and cuts off the rest.
#include "driver/piece_text.h"

#include <gtest/gtest.h>

#include <string>

namespace talc {
namespace {

struct PieceCase {
  const char* name;
  std::string assigned;
  std::string appended;
  std::string result;
};

TEST(PieceText, KeepsAtMostAPieceAndCutsTheRest) {
  const std::string a80(80, 'a');
  const std::string a81(81, 'a');
  const PieceCase cases[] = {
      {"short texts are kept whole", "begin ", "end;", "begin end;"},
      {"nothing appended", "abc", "", "abc"},
      {"an empty text takes an append whole", "", "xyz", "xyz"},
      {"an assignment is cut to 81", std::string(90, 'a'), "", a81},
      {"an append fills up to 81 exactly", a80, "b", a80 + "b"},
      {"an append is cut where the text is full", a80, "bcd", a80 + "b"},
      {"a full text takes nothing more", a81, "z", a81},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PieceText text;
    text.assign("left over from before");
    text.assign(c.assigned);
    text += c.appended;
    EXPECT_EQ(text.view(), c.result);
    EXPECT_EQ(text.size(), c.result.size());
    EXPECT_EQ(text.full(), c.result.size() == PieceText::kCapacity);
  }
}

struct PushCase {
  const char* name;
  std::string before;
  std::string result;
};

TEST(PieceText, PushBackTakesACharacterOnlyWhenThereIsRoom) {
  const std::string a80(80, 'a');
  const std::string a81(81, 'a');
  const PushCase cases[] = {
      {"an empty text takes it", "", "x"},
      {"the last free place takes it", a80, a80 + "x"},
      {"a full text takes nothing", a81, a81},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    PieceText text;
    text.assign(c.before);
    text.push_back('x');
    EXPECT_EQ(text.view(), c.result);
    EXPECT_EQ(text.size(), c.result.size());
  }
}

// Appends and assignments copy short texts in words of several widths; every length a piece
// can take, after every kind of start, must come out whole, also when the text comes from the
// piece itself (and so overlaps the place it is copied to).
TEST(PieceText, CopiesEveryLengthWholeAlsoFromItself) {
  std::string source;
  for (std::size_t i = 0; i < PieceText::kCapacity; ++i) source.push_back(static_cast<char>('!' + i));
  for (const std::size_t before : {0, 1, 5, 17, 40}) {
    for (std::size_t n = 0; n <= PieceText::kCapacity; ++n) {
      SCOPED_TRACE("before " + std::to_string(before) + ", length " + std::to_string(n));
      PieceText text;
      text.assign(std::string(before, '.'));
      text.append(std::string_view(source).substr(0, n));
      const std::string expected = (std::string(before, '.') + source.substr(0, n)).substr(0, PieceText::kCapacity);
      EXPECT_EQ(text.view(), expected);
      text.assign(text.view().substr(text.size() > 1 ? 1 : 0));  // moved one place to the left
      EXPECT_EQ(text.view(), expected.substr(expected.size() > 1 ? 1 : 0));
    }
  }
}

}  // namespace
}  // namespace talc
