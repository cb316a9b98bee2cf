// The declaration side of continuous variables: every variable declared CONT (or RET:n, or an
// array of CONT) gets its records in ContinuousList, whose order is that of the state vector of
// the generated program; all lists that declare continuous variables must stand together.
#include <string>

#include "declarations/declarations.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"

namespace talc {

namespace {

void AppendRecord(TranslatorState& s, const std::string& name, int index, bool indexed) {
  DeclarationState::ContinuousRecord& r = s.ContinuousList.emplace_back();
  r.Name = Cut23(name);
  r.Index = index;
  if (indexed) r.IndexText = std::to_string(index);
  ++s.ContCount;
}

}  // namespace

// X: CONT  ->  one record X.  D: RET:n  ->  the record D with n values and n - 1 records _D_DEL,
// declared in PRU.PAS as "_D_DEL:array[1..n-1] of real; " (template 489).
void RegisterCont(TranslatorState& s, SymbolEntry& e) {
  e.TYP = s.SharedTexts.Keep("REAL");
  e.DelayLength = 0;
  e.IsStatistic = false;
  const std::size_t at = s.ContinuousList.size();
  AppendRecord(s, e.NOM, 0, false);
  s.ContGroupOpen = true;
  int n = 0;
  if (!s.CurIsRet || !IntegerValue(s.RetCount, n) || n <= 1) return;
  std::string text = SubstituteTemplate(CodeTemplate(489), '*', std::to_string(n - 1));
  SetOutText(s, SubstituteTemplate(text, '%', e.NOM));
  Emit(s, kChPru, true);
  s.ContinuousList[at].DelayCount = n;
  for (int k = 1; k <= n - 1; ++k) AppendRecord(s, "_" + e.NOM + "_DEL", k, true);
  e.DelayLength = n;
}

// V: ARRAY[a..b] OF CONT  ->  one record V per index a..b.
void RegisterContArray(TranslatorState& s, SymbolEntry& e) {
  if (e.Dimensions > 1) FatalError(s, "more than one subscript");
  e.TYPEL = s.SharedTexts.Keep("REAL");
  e.DelayLength = 0;
  if (e.Bounds != nullptr && !e.Bounds->empty()) {
    const Bound range = e.Bounds->front();
    if (static_cast<long long>(range.High) - range.Low + 1 > MaxContinuousValues()) FatalError(s, "invalid type");
    for (long long i = range.Low; i <= range.High; ++i) AppendRecord(s, e.NOM, static_cast<int>(i), true);
  }
  if (s.RoutineText || s.InFunction) FatalError(s, "variable CONT in procedure");
  s.ContGroupOpen = true;
}

// After each variable list: the first group of continuous variables ends with the first list
// that declares none.
void EndContGroup(TranslatorState& s) {
  if (!s.ContGroupOpen || !s.ContGroupPending) return;
  // The text up to the current item is copied now, once: copying goes on from the item.
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyStart = s.ItemStart;
  s.FirstContName = s.ContinuousList.empty() ? std::string() : s.ContinuousList.front().Name;
  s.ContGroupPending = false;
  s.ContDeclared = true;
  s.ContGroupOpen = false;
}

// At a simple type name: once a group of continuous variables has ended, a list of another type
// closes it for good, and a later CONT list is refused.
void ContinuousRule(TranslatorState& s, std::string_view typeName) {
  if (s.ContDeclared && typeName != "CONT") s.ContClosed = true;
  if (typeName == "CONT" && s.ContClosed) FatalError(s, "continuous variables already declared");
}

}  // namespace talc
