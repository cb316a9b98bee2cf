// Helpers for the expression and function-call tests: a state set up as the generation pass
// leaves it (copy-through on, writing channel 6), symbols and nodes declared directly, a small
// assignment driver in the shape of the statement processor, and the text a run wrote.
#pragma once

#include <functional>
#include <string>

#include "declarations/symbols.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "translator/harness.h"

namespace talc::testing {

// A state on the first line of `lines` (followed by END.), copying through to channel 6 or 4.
struct ExpressionFixture : ScannerFixture {
  explicit ExpressionFixture(const std::string& lines, int channel = kChModin1) : ScannerFixture(lines + "\nEND.\n") {
    TranslatorState& s = *state;
    s.DeclMode = 2;
    s.CurrentChannel = channel;
    s.CopyThrough = true;
    s.CopyStart = 1;
    s.InInit = channel == kChModin1;
  }
  TranslatorState& S() { return *state; }

  // A global name of type `type` and kind `kind`, as the declaration pass would store it.
  SymbolEntry& Declare(const std::string& name, const std::string& type, const std::string& kind = "") {
    TranslatorState& s = *state;
    s.SpecialMode = true;
    s.FoundType = type;
    STVNAME(s, true, name);
    s.SpecialMode = false;
    SymbolEntry& e = *s.LastSpecial;
    e.TYPTYP = s.SharedTexts.Keep(kind.empty() ? type : kind);
    e.ElementCount = 1;
    return e;
  }

  // A node as network organisation leaves it: numbered lists.
  int AddNode(const std::string& name, char type, int entryList, int internalList = 0, int size = 1) {
    NodeRecord n;
    n.Name = name;
    n.Type = type;
    n.EntryList = entryList;
    n.InternalList = internalList;
    n.Size = size;
    return AppendNode(*state, std::move(n));
  }

  // Finishes the line the scanner stands on (its rest is copied through) and returns all that
  // channel `channel` received.
  std::string Output(int channel = 0) {
    TranslatorState& s = *state;
    const int k = channel == 0 ? s.CurrentChannel : channel;
    if (s.CurLine + 1 < static_cast<int>(s.Lines.size()) && s.Lines[s.CurLine].At(1) != 'E') {
      s.Col = s.Lines[s.CurLine].len + 1;
      EndOfLineCheck(s);
    }
    if (!s.Channels[k].Pending.empty()) FlushChannel(s, k);
    return ChannelText(k);
  }
};

// One assignment or node statement the way the statement processor reads it: the first item
// classified, the prefix of a variable with statistics, ":=" and the right-hand side.
inline void ReadStatement(TranslatorState& s) {
  NextItem(s);
  s.AssignedName = s.ItemText;
  ClassifyItem(s);
  if (s.ItemClass == kClassNode) {
    NodeNameStatement(s);
    return;
  }
  if (s.ItemClass == kClassSymbol && s.FoundEntry->IsStatistic) StatisticsPrefix(s);
  CheckAssignmentSymbol(s);
  AssignmentTail(s, true);
}

// The report of the model error that `body` raises, or an empty report when it raises none.
inline Report ErrorOf(TranslatorState& s, const std::function<void(TranslatorState&)>& body) {
  try {
    body(s);
  } catch (const ModelError& e) {
    return e.report();
  }
  return {};
}

}  // namespace talc::testing
