// The parts of a statement that the statement translators share: the ":=" check, the
// right-hand side of an assignment with what follows it (variables with statistics, the delay
// stages of a RET variable), the end of a statement, and the colour check.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

constexpr int kExperimentNameCapacity = 30;

void EmitText(TranslatorState& s, std::string_view text, bool force) {
  SetOutText(s, text);
  Emit(s, s.CurrentChannel, force);
}

// The words that may follow a statement without a ";" before them.
bool IsStatementFollower(std::string_view w) { return w == "END" || w == "ELSE" || w == "UNTIL"; }

// The assignment just read was ended by END, ELSE or UNTIL rather than by its ";".
bool EndedByWord(const TranslatorState& s) { return s.ItemNonEmpty && IsStatementFollower(s.ItemText); }

// The value of an integer number text, held at a bound far above any slot or stream number.
long long IntegerValue(std::string_view text) {
  long long v = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    v = v * 10 + (c - '0');
    if (v > 1'000'000'000LL) return 1'000'000'000LL;
  }
  return v;
}

// The copy of a RET variable into its delay stages, after its assignment:
//   D := e;      as if written  D := e; for _i:=1 to L-1 do _D_DEL[_i]:=D;
//   D := e END   as if written  D := e ;for _i:=1 to L-1 do _D_DEL[_i]:=D END
void DelayCopy(TranslatorState& s, const std::string& v, int length) {
  const std::string loop = "for _i:=1 to " + std::to_string(length - 1) + " do _" + v + "_DEL[_i]:=" + v;
  if (EndedByWord(s)) {
    CopySource(s, s.ItemStart, s.CurrentChannel);
    s.CopyStart = s.ItemStart;
    s.CopyThrough = false;
    EmitText(s, ";" + loop, true);
  } else {
    CopySource(s, s.Col, s.CurrentChannel);
    s.CopyStart = s.Col;
    s.CopyThrough = false;
    EmitText(s, loop + ";", true);
  }
  FlushChannel(s, s.CurrentChannel);
  s.CopyThrough = true;
}

// In EXPER an assignment sets an experiment factor to a number: X := 5;
void ExperimentValue(TranslatorState& s, std::string_view v, bool addFactor) {
  NextItem(s);
  if (!s.ItemIsNumber) FatalError(s, "number expected");
  NextItem(s);  // the ";" as an item of its own, also after blanks or a comment
  if (s.ItemNonEmpty || s.CurCh != ';') FatalError(s, "; expected");
  ++s.Col;
  if (addFactor) AddExperimentFactor(s, v, 'V');
}

}  // namespace

void AddExperimentFactor(TranslatorState& s, std::string_view name, char kind, std::string_view table) {
  ExperimentFactor& f = s.ExperimentFactors.emplace_back();
  f.Name = std::string(name.substr(0, kExperimentNameCapacity));
  f.Kind = kind;
  f.TableNumber = std::string(table.substr(0, kNameCapacity));
}

void CheckAssignmentSymbol(TranslatorState& s) {
  NextItem(s);
  if (s.CurCh != ':' || CharAt(s, s.Col + 1) != '=') FatalError(s, ":= expected");
  s.Col += 2;
}

// X := e;  or  X[i] := e;  for a variable X with statistics, slot S:
//   as if written  begin _prsta(S,X); X := e; _prstp(S,X); end;
// The text before the variable is copied up to the variable itself, so that the ";" of the
// statement before it stays in the output.
void StatisticsPrefix(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  std::string name(s.ItemText);
  const SymbolEntry& entry = *s.FoundEntry;
  NextItem(s);
  long long offset = 0;
  std::string indexText;
  if (s.CurCh == '[') {
    ++s.Col;
    NextItem(s);  // the index: one integer number or one name
    if (!s.ItemNonEmpty || (s.ItemIsNumber && !s.NumberIsInteger)) FatalError(s, "error in subscripted variable with statistics");
    name += "[" + std::string(s.ItemText) + "]";
    if (s.ItemIsNumber)
      offset = IntegerValue(s.ItemText);
    else
      indexText = s.ItemText;
    NextItem(s);
    if (s.ItemNonEmpty || s.CurCh != ']') FatalError(s, "error in subscripted variable with statistics");
    ++s.Col;
    NextItem(s);
  }
  s.StatisticsName = name.substr(0, kAssignedNameCapacity);
  s.StatisticsSlot = entry.ElementCount == 1 ? std::to_string(entry.FirstNumber)
                                             : indexText + "+" + std::to_string(entry.FirstNumber + offset - 1);
  EmitText(s, CodeTemplate(20), true);
  if (!s.InInit) EmitText(s, "_prsta(" + s.StatisticsSlot + "," + s.StatisticsName + "); ", true);
  EmitText(s, s.StatisticsName, true);
  s.CopyStart = s.Col;
  s.CopyThrough = true;
  s.StatisticsPending = true;
}

// The assignment has been copied up to its ";" (consumed), or up to the END, ELSE or UNTIL that
// ends it, which stays for the enclosing statement. The copy resumes right after the ";".
void StatisticsSuffix(TranslatorState& s) {
  const bool word = EndedByWord(s);
  if (!word) {
    CopySource(s, s.Col, s.CurrentChannel);
    s.CopyStart = s.Col;
  } else {
    CopySource(s, s.ItemStart, s.CurrentChannel);
    s.CopyStart = s.ItemStart;
    EmitText(s, ";", false);
  }
  EmitText(s, "_prstp(" + s.StatisticsSlot + "," + s.StatisticsName + ");", true);
  EmitText(s, word ? CodeTemplate(30) : CodeTemplate(21), true);
  FlushChannel(s, s.CurrentChannel);
  s.StatisticsPending = false;
}

void AssignmentTail(TranslatorState& s, bool delayCopy, bool addFactor) {
  const PieceText v = s.AssignedName;
  // The delay length is the assigned variable's, remembered when it was classified; the
  // right-hand side classifies other names.
  const int delay = s.DelayName == v.view().substr(0, kNameCapacity) ? s.DelayLength : 0;
  if (s.InExper) {
    ExperimentValue(s, v, addFactor);
  } else {
    TranslateExpression(s);
    if (std::string_view(v) == "WINDOWWIDTH") s.WindowWidthSet = true;
    if (std::string_view(v) == "WINDOWHEIGHT") s.WindowHeightSet = true;
  }
  if (s.StatisticsPending) StatisticsSuffix(s);
  if (delay > 0 && delayCopy) DelayCopy(s, std::string(v.view()), delay);
}

// The ";" is written after the caller's text (after " end " when `withEnd`). Before an END,
// ELSE or UNTIL the copy restarts with the blank before the word, or, when the word follows
// other text directly, at the word with a blank written for it.
void StatementEnd(TranslatorState& s, bool withEnd) {
  NextItem(s);
  std::string out = withEnd ? std::string(CodeTemplate(30)) : std::string();
  if (!s.ItemNonEmpty && s.CurCh == ';') {
    ++s.Col;
    s.CopyStart = s.Col;
    out += ";";
  } else if (EndedByWord(s)) {
    if (s.ItemStart > 1 && CharAt(s, s.ItemStart - 1) == ' ') {
      s.CopyStart = s.ItemStart - 1;
    } else {
      s.CopyStart = s.ItemStart;
      if (out.empty() || out.back() != ' ') out += ' ';
    }
  } else {
    FatalError(s, "; or END or ELSE expected");
  }
  EmitText(s, out, false);
}

int CheckColour(TranslatorState& s) {
  const int colour = FindColour(s.ItemText);
  if (colour == 0) FatalError(s, "erroneous color name");
  return colour;
}

}  // namespace talc
