// The reserved words: no node and no declared name may be spelt like one of them. Besides the
// fixed words below they are the instruction names, the built-in function names and every type
// name the type list knows, the predefined ones and those the model declares.
#include <string>
#include <unordered_set>

#include "driver/diagnostics.h"
#include "expressions/builtin_names.h"
#include "network/node_discovery.h"
#include "statements/instruction_names.h"

namespace talc {

namespace {

constexpr std::string_view kFixedReservedWords[] = {
    // Pascal words of expressions and statements
    "END", "OR", "AND", "THEN", "ELSE", "DO", "TO", "DOWNTO", "OF", "MOD", "NOT", "DIV", "XOR", "IN",
    // statement words
    "BEGIN", "IF", "WHILE", "FOR", "REPEAT", "CASE", "GOTO", "UNTIL", "DONODE", "DOEVENT",
    // declaration class words
    "TYPE", "VAR", "CONST", "GFUNCTIONS", "MESSAGES", "NODES", "TABLES", "STATISTICS", "PROCEDURES",
    "FACTORS", "RESPONSES", "DBTABLES", "USES", "END.",
    // routine and program headings
    "PROCEDURE", "PROGRAM", "FUNCTION",
};

// The words that do not change during a run, in one set built once.
const std::unordered_set<std::string_view>& FixedReservedWords() {
  static const std::unordered_set<std::string_view> words = [] {
    std::unordered_set<std::string_view> set(std::begin(kFixedReservedWords), std::end(kFixedReservedWords));
    for (std::string_view name : kInstructionNames) set.insert(name);
    for (const BuiltinFunction& f : kBuiltinFunctions) set.insert(f.Name);
    set.erase(" ");  // the empty slots of both tables
    return set;
  }();
  return words;
}

}  // namespace

bool IsReservedName(const TranslatorState& s, std::string_view name) {
  return FixedReservedWords().count(name) != 0 || s.TypePositionByName.find(name) != s.TypePositionByName.end();
}

void IsReservedWord(TranslatorState& s) {
  s.NotFound = true;
  if (!IsReservedName(s, s.ItemText)) return;
  s.NotFound = false;
  FatalError(s, "reserved word used as identifier");
}

}  // namespace talc
