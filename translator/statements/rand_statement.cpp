// RAND(V) and RAND(V, n): draw one vector of the joint distribution declared for the random-variate
// array V (a variable of type FREQ) into RANDV_V.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"

namespace talc {

namespace {

// The number of draws after the ",": an integer.
std::string ReadDrawCount(TranslatorState& s) {
  if (s.CurCh == ')') return "1";
  ExpectChar(s, ',');
  ++s.Col;
  NextItem(s);
  if (!s.ItemIsNumber || !s.NumberIsInteger) FatalError(s, "integer expected");
  return std::string(s.ItemText);
}

void EmitDraw(TranslatorState& s, const std::string& v, const std::string& n, int dimensions) {
  const int ch = s.CurrentChannel;
  SetOutText(s, SubstituteTemplate(SubstituteTemplate(CodeTemplate(408), '*', v), '/', n));
  Emit(s, ch, true);
  SetOutText(s, SubstituteTemplate(SubstituteTemplate(CodeTemplate(409), '*', v), '/', std::to_string(dimensions)));
  Emit(s, ch, true);
  SetOutText(s, SubstituteTemplate(CodeTemplate(410), '*', v));
  Emit(s, ch, false);
}

}  // namespace

// RAND(V, n);   as if written (V declared with d subscripts)
//   begin
//   _seledistriconj(_din_V,n,_i_V);
//   for _i:=1 to d do RANDV_V[_i]:=VAL_V[_i,_i_V^[_i]]; end ;     (rows 20, 408, 409, 410, 30)
// n is 1 when it is not written. The draw is two statements of the target, so it is bracketed:
// under IF C THEN both belong to the IF, and an ELSE may follow it.
void RAND(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  SetOutText(s, CodeTemplate(20));
  Emit(s, s.CurrentChannel, false);
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  NextItem(s);
  const std::string v(s.ItemText);
  LookupName(s);
  if (!s.SymbolFound || s.FoundEntry == nullptr) FatalError(s, "unknown  identifier " + v);
  const int dimensions = s.FoundEntry->Dimensions;
  NextItem(s);
  const std::string n = ReadDrawCount(s);
  EmitDraw(s, v, n, dimensions);
  NextItem(s);
  ExpectChar(s, ')');
  ++s.Col;
  s.CopyStart = s.Col;
  s.CopyThrough = true;
  StatementEnd(s, true);
}

}  // namespace talc
