// ClassifyItem: what the item last read is. The tests run in a fixed order and the first that
// succeeds gives ItemClass and ClassText; a declared name wins over every word of the
// translator's own tables. A few classes are translated where they are met: function calls
// (built-in and user), database-table fields, GFUNCTION calls.
#include <string>
#include <string_view>
#include <unordered_map>

#include "declarations/symbols.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/builtin_names.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

void SetClass(TranslatorState& s, int itemClass, std::string_view text) {
  s.ItemClass = itemClass;
  s.ClassText.assign(text.substr(0, 22));
}

// A database-table field, stored as FIELD_TABLE and as TABLE.FIELD, is written as a reference
// to the table's record: TABLE.FIELD^. A name holding a full stop can only be the TABLE.FIELD
// form (dBase field names hold none), so it is tested first; a field name with "_" in it then
// keeps its own underscore.
//   QTY_STOCK[I]   as if written  STOCK.QTY^[I]
void TranslateDatabaseField(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  const std::string name(s.ItemText);
  std::string text;
  if (name.find('.') != std::string::npos) {
    text = name + "^";
  } else if (const std::size_t bar = name.find('_'); bar != std::string::npos) {
    text = name.substr(bar + 1) + "." + name.substr(0, bar) + "^";
  } else {
    FatalError(s, "invalid dbase variable");
  }
  SetOutText(s, text);
  Emit(s, s.CurrentChannel, false);
  FlushChannel(s, s.CurrentChannel);
  s.CopyStart = s.Col;
  s.CopyThrough = true;
}

// The first character after Col on this line that is no blank opens an argument list.
bool ArgumentListFollows(const TranslatorState& s) {
  int col = s.Col;
  while (CharAt(s, col) == ' ') ++col;
  return CharAt(s, col) == '(' && CharAt(s, col + 1) != '*';
}

// A user function. Inside the body of a FUNCTION its name (or any function name) stands for the
// result when no argument list follows, so that F := F * N assigns the result; an argument
// list still makes it a call, so that the body may call functions, itself included.
void TranslateUserFunctionItem(TranslatorState& s) {
  const int params = s.FoundEntry->NumParams;
  if (s.InFunction && !ArgumentListFollows(s)) return;
  TranslateUserCall(s, params);
}

// Class 2: a declared name.
void ClassifySymbol(TranslatorState& s) {
  SetClass(s, kClassSymbol, s.FoundType);
  SymbolEntry& entry = *s.FoundEntry;
  s.DelayLength = entry.DelayLength;
  s.DelayName.assign(entry.NOM);
  if (entry.IsDbField) {
    TranslateDatabaseField(s);
  } else if (std::string_view(s.FoundType) == "FUNP") {
    // The arguments classify names of their own; the call is still the item classified.
    const std::string foundType = s.FoundType;
    TranslateUserFunctionItem(s);
    SetClass(s, kClassSymbol, foundType);
    s.FoundEntry = &entry;
    s.FoundType = foundType;
    s.SymbolFound = true;
  }
}

// The 1-based position of the first entry named ItemText in `list` (0 when none), through an
// index that takes in the entries added since the last search.
template <typename List, typename NameOf>
int FindInList(std::string_view item, const List& list, ExpressionState::NamePositions& index,
               std::size_t& indexed, NameOf nameOf) {
  for (; indexed < list.size(); ++indexed) index.try_emplace(nameOf(list[indexed]), static_cast<int>(indexed) + 1);
  if (index.empty()) return 0;
  const auto it = index.find(item);
  return it == index.end() ? 0 : it->second;
}

int FindGFunction(TranslatorState& s) {
  return FindInList(s.ItemText, s.GFunctions, s.GFunctionPositions, s.GFunctionsIndexed,
                    [](const GFunctionEntry& g) -> const std::string& { return g.Name; });
}

int FindTable(TranslatorState& s) {
  return FindInList(s.ItemText, s.FreqTables, s.TablePositions, s.TablesIndexed,
                    [](const DeclarationState::FreqTableEntry& t) -> const std::string& { return t.TableName; });
}

// TSIM is entered as a global REAL the first time it is met, whatever scope is current, so
// that every later use finds the same entry.
void EnterTsim(TranslatorState& s) {
  const std::string scope = s.ScopeName, foundType = s.FoundType;
  const bool specialMode = s.SpecialMode;
  SymbolEntry* const lastSpecial = s.LastSpecial;
  s.ScopeName = "MAIN";
  s.SpecialMode = true;
  s.FoundType = "REAL";
  STVNAME(s, true, "TSIM");
  SymbolEntry& e = *s.LastSpecial;
  e.TYPTYP = e.TYPEL = s.SharedTexts.Keep("REAL");
  e.Dimensions = 0;
  e.ElementCount = 1;
  e.Bounds = nullptr;
  e.ByteSize = PredefinedTypeSize("REAL");
  e.IsDbField = e.IsMessageField = false;
  s.ScopeName = scope;
  s.FoundType = foundType;
  s.SpecialMode = specialMode;
  s.LastSpecial = lastSpecial;
  s.AssignedName.assign("TSIM");
}

// Class 1: a delimiter. The same delimiter classified twice means that nothing consumed it.
void ClassifyDelimiter(TranslatorState& s) {
  if (s.LineNo == s.LastDelimiterLine && s.Col == s.LastDelimiterCol) FatalError(s, "illegal character");
  s.LastDelimiterLine = s.LineNo;
  s.LastDelimiterCol = s.Col;
  SetClass(s, kClassDelimiter, "CAR.");
}

// Classes 3 to 6: operator words, nodes, GFUNCTIONs and tables. `words`: the item's positions
// in the word tables.
bool ClassifyNetworkName(TranslatorState& s, const WordPositions& words) {
  if (words.OperatorWord != 0) {
    SetClass(s, kClassOperatorWord, "SEP");
    return true;
  }
  FindNode(s);
  if (!s.NotFound) {
    SetClass(s, kClassNode, "NODO");
    return true;
  }
  if (const int g = FindGFunction(s); g != 0) {
    s.GFunctionIndex = g;
    SetClass(s, kClassGFunction, "FUNV");
    if (s.CurrentChannel == kChModin1)
      s.ItemClass = kClassPointTable;  // a GFUNCTION in INIT starts its table of points
    else
      TranslateGFunctionCall(s, g);
    return true;
  }
  if (const int t = FindTable(s); t != 0) {
    s.TablePosition = t;
    SetClass(s, kClassTable, "TABLA");
    return true;
  }
  return false;
}

// Classes 7 to 14: the translator's own words and the constants.
bool ClassifyOwnWord(TranslatorState& s, const WordPositions& words) {
  const std::string_view w = s.ItemText;
  if (w.empty()) {
    SetClass(s, kClassEmptyText, "");
  } else if (w == "TSIM") {
    EnterTsim(s);
    SetClass(s, kClassTsim, "REAL");
  } else if (words.StatementWord != 0) {
    SetClass(s, kClassStatementWord, "INS.ESTR.");
  } else if (w == "END") {
    SetClass(s, kClassEnd, "END");
  } else if (s.ItemIsNumber || s.NumberIsInteger) {  // an integer before ".." counts too
    SetClass(s, kClassNumber, "NUMERO");
  } else if (w == "TRUE" || w == "FALSE") {
    SetClass(s, kClassLogical, "CONST.LOG");
  } else if (w == "UNTIL") {
    SetClass(s, kClassUntil, "UNTIL");
  } else if (w == "IT" || w == "NT") {
    SetClass(s, kClassItNt, w);
  } else {
    return false;
  }
  return true;
}

// Classes 15 to 27: instructions, built-in functions, procedures and the section words.
bool ClassifyProcedureWord(TranslatorState& s, const WordPositions& words) {
  const std::string_view w = s.ItemText;
  if (words.Instruction != 0) {
    SetClass(s, kClassInstruction, "PROCG");
  } else if (const int f = words.BuiltinFunction; f != 0) {
    TranslateBuiltinCall(s, f);
    SetClass(s, kClassBuiltin, "FUNPG");  // after the arguments, which are classified too
  } else if (words.ReadWriteWord != 0) {
    SetClass(s, kClassReadWrite, "PRWR");
  } else if (w == "EXPER") {
    SetClass(s, kClassExper, "EXP.");
  } else if (w == "ENDEXP") {
    SetClass(s, kClassEndExp, "ENDEXP.");
  } else if (words.TargetProcedure != 0) {
    SetClass(s, kClassTargetProc, "PROPA");
  } else if (w == "RAND") {
    s.ItemClass = kClassRand;  // ClassText stays as it was
  } else if (w == "REPORT") {
    SetClass(s, kClassReport, "REPORT");
  } else if (w == "ENDREPORT") {
    SetClass(s, kClassEndReport, "ENDREPORT");
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ItemIsStringLiteral(const TranslatorState& s) {
  // A literal that ran past its line end (after a doubled apostrophe) leaves Col at column 1.
  return s.ItemNonEmpty && std::string_view(s.ItemText) == "STRING" && (CharAt(s, s.ItemStart) == '\'' || s.Col == 1);
}

void ClassifyItem(TranslatorState& s) {
  if (s.TraceMode) Trace(s, "ENTRADA A CLASIFICA CON " + std::string(s.ItemText), false);
  if (!s.ItemNonEmpty) {
    ClassifyDelimiter(s);
    return;
  }
  // A number is no declared name unless a declaration stored one that begins with a digit;
  // while none has, the lookup's miss is set without walking a tree. No word of the tables
  // begins with a digit either. A traced run makes the lookup, whose trace lines it shows.
  const bool number = ItemCannotBeStoredName(s) && !s.TraceMode;
  if (number) {
    s.SymbolFound = false;
    s.FoundType = " ";
  } else {
    LookupName(s);
  }
  if (s.SymbolFound) {
    ClassifySymbol(s);
  } else {
    // The item's positions in the word tables are looked up once: a test that does not take the
    // item leaves ItemText as it was for the tests after it.
    const WordPositions& words = number ? NoWordPositions() : FindWordPositions(s.ItemText);
    if (!ClassifyNetworkName(s, words) && !ClassifyOwnWord(s, words) && !ClassifyProcedureWord(s, words))
      FatalError(s, "unknown  identifier " + std::string(s.ItemText));
  }
  if (s.TraceMode) Trace(s, "SALE DE CLASIFICA: " + std::to_string(s.ItemClass) + " " + std::string(s.ClassText), false);
}

}  // namespace talc
