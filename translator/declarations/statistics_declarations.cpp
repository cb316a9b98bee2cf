// TABLES and STATISTICS: the classes that ask the generated program to gather data. Neither writes
// target text and their lines are not echoed. TABLES fills FreqTables (a REAL variable and the
// name of its frequency table); STATISTICS marks nodes (HasStatistics) and variables
// (IsStatistic, counted in StatVarCount and StatValueCount), from which the network organisation
// writes the statistics records. Both must come before PROCEDURES, where those are written.
#include <string>

#include "declarations/declarations.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// The end of both classes: copying resumes after the ";" and the next word must be a class.
void EndDataClass(TranslatorState& s) {
  s.CopyStart = s.Col;
  s.DeclMode = 1;
  s.CopyThrough = true;
  NextItem(s);
  BUCLADE(s);
  if (!s.ClassFound) FatalError(s, "declaration or END. expected");
}

// After an entry: "," and the next entry, or the ";" that ends the list. A word there (a comma
// left out) would be dropped without a word, so it is refused as well.
bool EntryEnds(TranslatorState& s) {
  NextItem(s);
  if (s.ItemNonEmpty || (s.CurCh != ';' && s.CurCh != ',')) FatalError(s, "; or , expected");
  const bool last = s.CurCh == ';';
  StepOver(s);
  return last;
}

bool IsNumericType(std::string_view type) {
  return type == "REAL" || type == "INTEGER" || type == "BYTE" || type == "WORD" || type == "LONGINT" ||
         type == "DOUBLE";
}

// The number of values a statistics variable gives, or 0 when its values cannot be observed.
// The statistics records assign each value to a real: N itself for a REAL or INTEGER, N[1] to
// N[c] for an array of numbers with the one subscript 1..c (written out or a declared array type).
// A record field, a string, an array of several subscripts, of non-numeric elements or with a
// range not starting at 1 has no such values.
int ObservedValues(const SymbolEntry& e, bool qualified) {
  if (qualified) return 0;
  if ((e.TYP == "REAL" || e.TYP == "INTEGER") && e.Dimensions == 0) return 1;
  if (e.TYPTYP != "ARRAY" || e.Dimensions != 1 || e.Bounds == nullptr || e.Bounds->size() != 1) return 0;
  if (!IsNumericType(e.TYPEL)) return 0;
  const Bound range = e.Bounds->front();
  if (range.Low != 1 || range.High < 1) return 0;
  return range.High;
}

// A variable named by STATISTICS, marked once however often it is named.
void MarkStatisticsVariable(TranslatorState& s, const std::string& word) {
  LookupName(s);
  if (!s.SymbolFound) FatalError(s, "node or variable expected " + word);
  SymbolEntry& e = *s.FoundEntry;
  const int values = ObservedValues(e, s.ItemText != word);
  if (values == 0) FatalError(s, "estatistics not allowed in this type");
  if (e.IsStatistic) return;
  // All observed values lie in one array of reals of the generated program, which holds no more.
  if (static_cast<long long>(s.StatValueCount) + values > MaxContinuousValues())
    FatalError(s, "estatistics not allowed in this type");
  e.IsStatistic = true;
  e.ElementCount = values;
  ++s.StatVarCount;
  s.StatValueCount += values;
}

// Every node, once however often ALLNODES is written.
void MarkAllNodes(TranslatorState& s) {
  if (s.AllNodesMarked) return;
  s.AllNodesMarked = true;
  for (int k = 1; k <= s.NodeCount; ++k) s.NodeTable[static_cast<std::size_t>(k)].HasStatistics = true;
}

}  // namespace

// tables -> "TABLES" variable ":" table {"," variable ":" table} ";"
void PRTABLES(TranslatorState& s) {
  if (s.ProceduresSeen) FatalError(s, "TABLES after PROCEDURES");
  s.CopyThrough = false;
  s.DeclMode = 0;
  while (s.CurCh != ';') {
    NextItem(s);
    const std::string variable(s.ItemText);
    LookupName(s);
    // A record field (R.X) would be tabulated under the record's name: only plain variables.
    if (!s.SymbolFound || s.FoundType != "REAL" || s.ItemText != variable) FatalError(s, "incorrect variable " + variable);
    NextItem(s);
    if (s.ItemNonEmpty || s.CurCh != ':') FatalError(s, ": expected");
    StepOver(s);
    NextItem(s);
    s.FreqTables.push_back({Cut23(variable), Cut23(s.ItemText)});
    EntryEnds(s);
    ++s.FreqTableCount;
  }
  EndDataClass(s);
}

// statistics -> "STATISTICS" [entry {"," entry}] ";"     entry -> ALLNODES | node | variable
// An empty list (STATISTICS;) declares nothing and leaves StatisticsDeclared as it was.
void PRSTATISTICS(TranslatorState& s) {
  // The statistics records are written with the network at PROCEDURES; names marked after them
  // would never be observed.
  if (s.ProceduresSeen) FatalError(s, "STATISTICS after PROCEDURES");
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  s.DeclMode = 0;
  NextItem(s);
  if (IsEmptyAt(s, ';')) {
    StepOver(s);
    EndDataClass(s);
    return;
  }
  bool last = false;
  while (!last) {
    s.StatisticsDeclared = true;
    s.NotFound = true;
    const std::string word(s.ItemText);
    if (word == "ALLNODES") {
      MarkAllNodes(s);
    } else if (FindNode(s), !s.NotFound) {
      s.NodeTable[static_cast<std::size_t>(s.NodeIndex)].HasStatistics = true;
    } else {
      MarkStatisticsVariable(s, word);
    }
    last = EntryEnds(s);
    if (!last) NextItem(s);
  }
  EndDataClass(s);
}

}  // namespace talc
