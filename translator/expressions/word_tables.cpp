// The small word tables that the expression and statement translators look words up in, by
// exact text: operator words, statement words, read and write procedures, colours, and the
// positions of the instruction, target-language procedure and built-in function names.
#include <array>
#include <string_view>

#include "expressions/builtin_names.h"
#include "expressions/expressions.h"
#include "statements/instruction_names.h"

namespace talc {

namespace {

// The operator words in table order. Position 15 is the empty row, which no word matches.
constexpr std::array<std::string_view, 14> kOperatorWords = {
    "END", "OR", "AND", "THEN", "ELSE", "DO", "TO", "DOWNTO", "OF", "MOD", "NOT", "DIV", "XOR", "IN",
};

constexpr std::array<std::string_view, 10> kStatementWords = {
    "BEGIN", "IF", "WHILE", "FOR", "REPEAT", "CASE", "GOTO", "UNTIL", "DONODE", "DOEVENT",
};

constexpr std::array<std::string_view, 5> kReadWriteWords = {"WRITELN", "WRITE", "READLN", "READ", "FILE"};

constexpr std::array<std::string_view, 16> kColours = {
    "BLACK", "BLUE",     "GREEN",     "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE",
};

// The 1-based position of `word` among `names`, 0 when it is not there.
template <typename Names>
int PositionIn(const Names& names, std::string_view word) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == word) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

const TargetProcedure kTargetProcedures[kTargetProcedureCount] = {
    {"APPEND", 1},  {"ASSIGN", 2},   {"CLOSE", 1},      {"DELAY", 1},     {"FILEPOS", 1},   {"FILESIZE", 1},
    {"OPEN", 1},    {"RESET", 1},    {"REWRITE", 1},    {"SEEK", 2},      {"GOTOXY", 2},    {"GETTIME", 4},
    {"GETDATE", 4}, {"SOUND", 1},    {"NEW", 1},        {"DISPOSE", 1},   {"BLOCKWRITE", 3}, {"BLOCKREAD", 3},
    {"RELEASE", 1}, {"CLRSCR", 0},   {"STR", 2},        {"VAL", 3},       {"TRUNCATE", 1},  {"CLOSEGRAPH", 0},
    {"OUTTEXTXY", 3}, {"UPCASE", 1}, {"LENGTH", 1},
};

int FindOperatorWord(std::string_view word) { return PositionIn(kOperatorWords, word); }
int FindStatementWord(std::string_view word) { return PositionIn(kStatementWords, word); }
int FindReadWriteWord(std::string_view word) { return PositionIn(kReadWriteWords, word); }
int FindColour(std::string_view word) { return PositionIn(kColours, word); }

// The blank slots at the end of the instruction table never equal an item.
int FindInstruction(std::string_view word) { return PositionIn(kInstructionNames, word); }

int FindTargetProcedure(std::string_view word) {
  for (int i = 0; i < kTargetProcedureCount; ++i)
    if (kTargetProcedures[i].Name == word) return i + 1;
  return 0;
}

int FindBuiltinFunction(std::string_view word) {
  for (std::size_t i = 0; i < kBuiltinFunctions.size(); ++i)
    if (kBuiltinFunctions[i].Name == word) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace talc
