// Function calls met in expressions. Built-in calls are checked against the parameter count of
// their table; the random distributions get a random-stream argument; the list functions become
// elements of the runtime's list arrays; user calls are checked and copied through.
#include <array>
#include <string>
#include <string_view>

#include "declarations/symbols.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/builtin_names.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

constexpr int kStreamCount = 10;  // random streams 1 to 10

// The list functions and the list-array element each becomes; "." stands for the list number.
struct ListFunction {
  std::string_view Name;
  std::string_view Target;
};
constexpr std::array<ListFunction, 11> kListFunctions = {{
    {"LL", "_l^[.]"},     {"PFIRST", "_fl[.]"},  {"PLAST", "_ll[.]"}, {"MAXL", "_lm^[.]"},
    {"MINL", "_[.]"},     {"MEDL", "_lp^[.]"},   {"DMEDL", "_de^[.]"}, {"ENTR", "_en^[.]"},
    {"TFREE", "_tl^[.]"}, {"MSTL", "_tpp^[.]"},  {"DMSTL", "_dp^[.]"},
}};

constexpr bool EveryListFunctionIsBuiltin() {
  for (const ListFunction& f : kListFunctions) {
    bool found = false;
    for (const BuiltinFunction& b : kBuiltinFunctions) found = found || (b.Name == f.Name && b.Params == kListFunction);
    if (!found) return false;
  }
  return true;
}
static_assert(EveryListFunctionIsBuiltin(), "every list function has its row in the built-in table");

std::string_view ListTarget(std::string_view name) {
  for (const ListFunction& f : kListFunctions)
    if (f.Name == name) return f.Target;
  return {};
}

// The stream number: an integer from 1 to 10, compared without overflow however long it is.
bool IsStreamNumber(std::string_view text) {
  int value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > kStreamCount) return false;
  }
  return value >= 1;
}

// MAXL(EL_Q)   as if written  _lm^[4]   (4: the list number of EL_Q)
void TranslateListCall(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  const std::string name(s.ItemText);
  NextItem(s);
  if (s.CurCh != '(') FatalError(s, "( missing in function");
  ++s.Col;
  const std::string list = ReadListRef(s);
  EmitFilled(s, s.CurrentChannel, false, ListTarget(name), {{'.', list}});
  NextItem(s);
  if (s.CurCh != ')') FatalError(s, ") expected in function");
  ++s.Col;
  s.CopyStart = s.Col;
}

// After the arguments of a distribution: a further argument is its random stream, 1 to 10;
// without one the stream 1 is written before the ")":
//   UNIF(0,10)     as if written  UNIF(0,10,1)
//   UNIF(0,10,3)   copied unchanged
void ReadRandomStream(TranslatorState& s) {
  if (s.CurCh == ',') {
    NextItem(s);
    if (!s.ItemIsNumber || !s.NumberIsInteger) FatalError(s, "integer or ) expected");
    if (!IsStreamNumber(s.ItemText)) FatalError(s, "invalid seed number");
    NextItem(s);
    ++s.Col;
  } else if (s.CurCh == ')') {
    CopySource(s, s.Col - 1, s.CurrentChannel);
    SetOutText(s, ",1)");
    Emit(s, s.CurrentChannel, false);
    s.CopyStart = s.Col;
  }
}

// Reads the arguments of a call whose "(" the caller has passed: expressions while no ")" has
// ended one and fewer than `params` have been read. Returns how many were read.
int ReadArguments(TranslatorState& s, int params) {
  int read = 0;
  while (s.CurCh != ')' && read < params) {
    TranslateExpression(s);
    ++read;
  }
  return read;
}

}  // namespace

void TranslateBuiltinCall(TranslatorState& s, int position) {
  if (position < 1 || position > kBuiltinPositions) return;
  const BuiltinFunction& f = kBuiltinFunctions[static_cast<std::size_t>(position - 1)];
  if (f.Params == kListFunction) {
    TranslateListCall(s);
  } else if (f.Params >= 1) {
    const bool listContext = s.ListContext;
    s.ListContext = true;
    NextItem(s);
    if (s.CurCh != '(') FatalError(s, "( missing in function");
    ++s.Col;
    const int read = ReadArguments(s, f.Params);
    if (position <= kLastDistribution) ReadRandomStream(s);
    if (s.CurCh != ')') FatalError(s, "missing ) or erroneous number of parameters");
    s.ListContext = listContext;
    if (read != f.Params) FatalError(s, "erroneous number of parameters");
  }
  s.ItemNonEmpty = true;
  s.CopyThrough = true;
}

// F(a, b)   copied unchanged once its arguments are read. The comma context is put back as it
// was, so that F(G(X), 1) reads the comma after G(X) as the end of F's first argument.
void TranslateUserCall(TranslatorState& s, int params) {
  if (params <= 0) return;
  NextItem(s);
  const bool listContext = s.ListContext;
  s.ListContext = true;
  if (s.CurCh != '(') FatalError(s, "( missing in function");
  ++s.Col;
  ReadArguments(s, params);
  if (s.CurCh != ')') FatalError(s, ") missing or erroneous number of parameters");
  s.ItemNonEmpty = true;
  s.ListContext = listContext;
}

void TranslateGFunctionCall(TranslatorState& s, int /*index*/) {
  FatalError(s, "GFUNCTION calls not yet supported");
}

void TranslatePointTable(TranslatorState& s) {
  if (s.CurrentChannel != kChModin1) FatalError(s, "illegal use of function");
  FatalError(s, "GFUNCTION tables of points not yet supported");
}

}  // namespace talc
