// The reserved words: no node and no declared name may be spelt like one of them. Besides the
// fixed words below they are the instruction names, the built-in function names, the names of
// the node units (unid1, unid2, ...) and every type name the type list knows, the predefined
// ones and those the model declares.
#include <string>

#include "driver/diagnostics.h"
#include "driver/name_index.h"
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
    // Free Pascal words of Delphi mode, the dialect the generated program is compiled in: a node
    // procedure or a variable spelt like one stands where fpc expects an identifier
    "AS", "ASM", "BITPACKED", "CLASS", "CONSTRUCTOR", "DESTRUCTOR", "DISPINTERFACE", "EXCEPT", "EXPORTS",
    "FINALIZATION", "FINALLY", "IMPLEMENTATION", "INHERITED", "INITIALIZATION", "INTERFACE", "IS", "LABEL",
    "LIBRARY", "NIL", "OBJECT", "OTHERWISE", "PACKED", "PROPERTY", "RAISE", "RESOURCESTRING", "SHL", "SHR",
    "THREADVAR", "TRY", "UNIT", "WITH",
    // the units the main program and the node units use, and the writeln the main program calls:
    // a node procedure or a variable spelt like one hides it from the generated code that names it
    "SYSTEM", "OBJPAS", "BASETYS", "PRU", "KERNSIM", "DISTLIB", "OPTPANE", "PLOTKIT", "DLGIO", "FLEXVEC",
    "CHARTWIN", "FORMS", "GRAPHICS", "MEMOVIEW", "DIALOGS", "WRITELN",
    // System's names that the generated program calls, and System's types that the runtime's
    // units name after they use pru: a model's name spelt like one would hide it from them
    "TRUE", "FALSE", "NEW", "DISPOSE", "REWRITE", "ASSIGNFILE", "GETTIME", "STR", "MAXREAL", "INT64", "SINGLE",
    "EXTENDED", "SMALLINT", "SHORTSTRING", "PCHAR", "PTRINT", "PBYTE", "PWORD", "PSMALLINT", "PLONGINT",
    "PLONGWORD", "PINT64", "PQWORD", "PSINGLE", "PDOUBLE", "PEXTENDED", "PSHORTSTRING", "PANSISTRING",
    "TEXTREC",
};

// unid<n>, n written without leading zeros: the name of a node unit, which the main program uses
// and whose nodes' code names it.
bool IsNodeUnitName(std::string_view name) {
  constexpr std::string_view kPrefix = "UNID";
  if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
  const std::string_view number = name.substr(kPrefix.size());
  return number[0] != '0' && number.find_first_not_of("0123456789") == std::string_view::npos;
}

// The words that do not change during a run, in one index built once.
const NameIndex& FixedReservedWords() {
  static const NameIndex words = [] {
    NameIndex index;
    const auto add = [&index](std::string_view name) {
      if (name != " ") index.Insert(name, 1);  // the empty slots of the instruction and function tables
    };
    for (std::string_view name : kFixedReservedWords) add(name);
    for (std::string_view name : kInstructionNames) add(name);
    for (const BuiltinFunction& f : kBuiltinFunctions) add(f.Name);
    return index;
  }();
  return words;
}

}  // namespace

bool IsReservedName(const TranslatorState& s, std::string_view name) {
  return FixedReservedWords().Contains(name) || IsNodeUnitName(name) || s.TypePositionByName.Contains(name);
}

void IsReservedWord(TranslatorState& s) {
  s.NotFound = true;
  if (!IsReservedName(s, s.ItemText)) return;
  s.NotFound = false;
  FatalError(s, "reserved word used as identifier");
}

}  // namespace talc
