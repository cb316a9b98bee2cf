// The small word tables that the expression and statement translators look words up in, by
// exact text: operator words, statement words, read and write procedures, colours, and the
// positions of the instruction, target-language procedure and built-in function names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expressions/builtin_names.h"
#include "expressions/expressions.h"
#include "statements/instruction_names.h"

namespace talc {

constexpr TargetProcedure kTargetProcedures[kTargetProcedureCount] = {
    {"APPEND", 1},  {"ASSIGN", 2},   {"CLOSE", 1},      {"DELAY", 1},     {"FILEPOS", 1},   {"FILESIZE", 1},
    {"OPEN", 1},    {"RESET", 1},    {"REWRITE", 1},    {"SEEK", 2},      {"GOTOXY", 2},    {"GETTIME", 4},
    {"GETDATE", 4}, {"SOUND", 1},    {"NEW", 1},        {"DISPOSE", 1},   {"BLOCKWRITE", 3}, {"BLOCKREAD", 3},
    {"RELEASE", 1}, {"CLRSCR", 0},   {"STR", 2},        {"VAL", 3},       {"TRUNCATE", 1},  {"CLOSEGRAPH", 0},
    {"OUTTEXTXY", 3}, {"UPCASE", 1}, {"LENGTH", 1},
};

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

// Every word of the tables above, with its positions, in one open-addressed table built by the
// compiler: a word is found with one hash and, nearly always, one comparison.
constexpr std::size_t kWordSlots = 512;  // a power of two, more than twice the words

constexpr std::uint64_t WordHash(std::string_view word) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

struct WordSlot {
  std::string_view word;  // empty: a free slot (no table holds the empty word)
  WordPositions positions;
};

using WordTable = std::array<WordSlot, kWordSlots>;

constexpr WordSlot& SlotFor(WordTable& table, std::string_view word) {
  std::size_t i = WordHash(word) & (kWordSlots - 1);
  while (!table[i].word.empty() && table[i].word != word) i = (i + 1) & (kWordSlots - 1);
  table[i].word = word;
  return table[i];
}

// Records the 1-based position of each name of `names` in the field `which`, the first one of a
// name that a table holds twice.
template <typename Names, typename NameOf>
constexpr void Enter(WordTable& table, const Names& names, int WordPositions::*which, NameOf nameOf) {
  int position = 0;
  for (const auto& entry : names) {
    int& at = SlotFor(table, nameOf(entry)).positions.*which;
    ++position;
    if (at == 0) at = position;
  }
}

constexpr WordTable MakeWordTable() {
  WordTable table{};
  const auto same = [](std::string_view w) { return w; };
  Enter(table, kOperatorWords, &WordPositions::OperatorWord, same);
  Enter(table, kStatementWords, &WordPositions::StatementWord, same);
  Enter(table, kReadWriteWords, &WordPositions::ReadWriteWord, same);
  Enter(table, kColours, &WordPositions::Colour, same);
  Enter(table, kInstructionNames, &WordPositions::Instruction, same);
  Enter(table, kTargetProcedures, &WordPositions::TargetProcedure, [](const TargetProcedure& p) { return p.Name; });
  Enter(table, kBuiltinFunctions, &WordPositions::BuiltinFunction, [](const BuiltinFunction& f) { return f.Name; });
  return table;
}

static_assert(2 * (kOperatorWords.size() + kStatementWords.size() + kReadWriteWords.size() + kColours.size() +
                   kInstructionNames.size() + kTargetProcedureCount + kBuiltinFunctions.size()) <= kWordSlots,
              "the word table must stay at most half full");

constexpr WordTable kWordTable = MakeWordTable();

constexpr bool NoWordBeginsWithDigit(const WordTable& table) {
  for (const WordSlot& slot : table)
    if (!slot.word.empty() && slot.word.front() >= '0' && slot.word.front() <= '9') return false;
  return true;
}

// ClassifyItem passes a number by the tables without looking it up.
static_assert(NoWordBeginsWithDigit(kWordTable), "a word of the tables begins with a digit");

constexpr WordPositions kNoPositions{};

}  // namespace

const WordPositions& FindWordPositions(std::string_view word) {
  if (word.empty()) return kNoPositions;
  for (std::size_t i = WordHash(word) & (kWordSlots - 1);; i = (i + 1) & (kWordSlots - 1)) {
    const WordSlot& slot = kWordTable[i];
    if (slot.word.empty()) return kNoPositions;
    if (slot.word == word) return slot.positions;
  }
}

const WordPositions& NoWordPositions() { return kNoPositions; }

int FindOperatorWord(std::string_view word) { return FindWordPositions(word).OperatorWord; }
int FindStatementWord(std::string_view word) { return FindWordPositions(word).StatementWord; }
int FindReadWriteWord(std::string_view word) { return FindWordPositions(word).ReadWriteWord; }
int FindColour(std::string_view word) { return FindWordPositions(word).Colour; }

// The blank slots at the end of the instruction table never equal an item.
int FindInstruction(std::string_view word) { return FindWordPositions(word).Instruction; }

int FindTargetProcedure(std::string_view word) { return FindWordPositions(word).TargetProcedure; }

int FindBuiltinFunction(std::string_view word) { return FindWordPositions(word).BuiltinFunction; }

}  // namespace talc
