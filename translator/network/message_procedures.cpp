// The six procedures through which the simulation runtime handles a message of any record type
// by its type number (_upvr, _uprv, _upvro, _uprvo, _elim, _newr), written into MODPRO, and the
// storage of R and C nodes that network organisation asks for while it writes procedure _com.
// The case elements of _uprv, _upvro and _uprvo wait in the case lists of the state until
// FinishMessageProcedures writes them; those of _upvr go to MODPRO at once.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/symbols.h"
#include "driver/code_templates.h"
#include "network/organisation.h"
#include "network/organisation_steps.h"

namespace talc {

namespace {

constexpr int kRowCaseProcedure = 6;  // "procedure *(_ni:word;_s:pointer);var _j:integer;begin case _ni of"
constexpr int kRowStartValues = 11;   // "f_*:=m_*; u_*:=0.0;"
constexpr int kRowEnd = 21;           // "end;"
constexpr int kRowEndEnd = 44;        // "end end;"

// The case element of type * in each of the four copying procedures, as two pieces.
constexpr std::string_view kUpvrCaseHead = "  *:begin _p*:=_s; _p*^.gt:=gt; _p*^.use:=use;";
constexpr std::string_view kUpvrCaseTail = "_p*^.et:=et; _p*^.xt:=xt;";
constexpr std::string_view kUprvCaseHead = "  *:begin _p*:=_s; gt:=_p*^.gt; use:=_p*^.use;";
constexpr std::string_view kUprvCaseTail = "et:=_p*^.et; xt:=_p*^.xt;";
constexpr std::string_view kUpvroCaseHead = "*:begin _p*:=_s; _p*^.gt:=o_gt; _p*^.use:=o_use;";
constexpr std::string_view kUpvroCaseTail = "_p*^.et:=o_et; _p*^.xt:=o_xt;";
constexpr std::string_view kUprvoCaseHead = "*:begin _p*:=_s; o_gt:=_p*^.gt; o_use:=_p*^.use;";
constexpr std::string_view kUprvoCaseTail = "o_et:=_p*^.et; o_xt:=_p*^.xt;";
constexpr std::string_view kDummyCase = " 1:;";  // a case statement needs one element

constexpr std::string_view kElimHead[] = {
    "procedure _elim(r:word;b:pointer;_pe:_pl); begin ",
    "if _bt then begin writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,",
    "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3); if _bftr ",
    " then writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,",
    "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3) end;",
    "case r of ",
};
constexpr std::string_view kElimCase = "*:begin _p*:=b; _gt:=_p*^.gt; dispose(_p*); dispose(_pe) end;";
constexpr std::string_view kNewrHead = "procedure _newr(r:integer; var b:pointer); begin case r of ";
constexpr std::string_view kNewrCase = "*:begin new(_p*); b:=_p*;  end;";
constexpr std::string_view kNewrEnd = "end; _upvr(r,b) end;";

constexpr std::string_view kResourceVar = "var m_*,f_*,u_*:real;";
constexpr std::string_view kResourceArrayVar = "var m_*,f_*,u_*:array[1../] of real;";
constexpr std::string_view kResourceLoop = "for ino:=1 to * do begin ";
constexpr std::string_view kCNodeVar = "var dt_*,_tc_*:real;";
constexpr std::string_view kCNodeFlags = "_ac_*,_bi_*:boolean;";

// The end of a case element: "end;" when organisation closes it, a blank when the MESSAGES/NODES
// declaration goes on with the type's own fields and closes the element itself.
std::string_view CaseEnd(bool closed) { return closed ? CodeTemplate(kRowEnd) : " "; }

// Adds to `cases` the template of a case element filled with the type number, and its end.
void AddCaseElement(CaseList& cases, std::string_view tmpl, std::string_view type, std::string_view end = {}) {
  PieceText filled;
  FillPiece(filled, tmpl, {{'*', type}});
  cases.push_back(filled, end);
}

// A text made of parts, as the storage declarations write it: `prefix` (when not empty), then
// `tmpl` cut after every `after` character (the last part keeps the rest), each part with its
// `*` filled, and its `/` when a `slash` text is given.
struct StorageText {
  std::string_view prefix;
  std::string_view tmpl;
  char after;
  std::string_view star;
  std::string_view slash = {};

  // `out` <- `part` of the template with its placeholders filled.
  void Fill(PieceText& out, std::string_view part) const {
    if (slash.empty())
      FillPiece(out, part, {{'*', star}});
    else
      FillPiece(out, part, {{'*', star}, {'/', slash}});
  }

  // The parts in order, each handed to `part`.
  template <typename Part>
  void ForEachPart(Part part) const {
    if (!prefix.empty()) part(prefix, false);
    std::size_t from = 0;
    while (from < tmpl.size()) {
      const std::size_t cut = tmpl.find(after, from);
      const std::size_t end = cut == std::string_view::npos ? tmpl.size() : cut + 1;
      part(tmpl.substr(from, end - from), true);
      from = end;
    }
  }
};

// OutText <- the prefix and the whole template filled, and true, when that text is shorter than
// a piece; false otherwise. The whole template filled is the parts filled one by one and joined
// unless a fill was cut at a piece's capacity, and such a cut leaves the text full: the template
// is shorter than a piece, and a slash text, never empty, cannot shorten the text again.
bool JoinWhole(TranslatorState& s, const StorageText& text) {
  if (text.tmpl.size() >= static_cast<std::size_t>(kPieceCapacity)) return false;
  PieceText filled;
  text.Fill(filled, text.tmpl);
  if (filled.full()) return false;
  SetOutParts(s, {text.prefix, filled.view()});
  return !s.OutText.full();
}

// Emits the parts of `text` as one piece when they fit in a piece together, as the short names of
// nearly every model do. With a long node name the joined text would be cut at the piece capacity
// and lose its end; then each part goes as a piece of its own (the first forced when asked) and
// the channel wraps them like any other pieces.
void EmitStorageText(TranslatorState& s, int channel, bool force, const StorageText& text) {
  if (JoinWhole(s, text)) {
    Emit(s, channel, force);
    return;
  }
  std::array<char, kPieceCapacity> joined;
  std::size_t length = 0;
  bool fits = true;
  text.ForEachPart([&](std::string_view part, bool filled) {
    if (filled) text.Fill(s.OutText, part);
    const std::string_view piece = filled ? std::string_view(s.OutText) : part;
    fits = fits && length + piece.size() <= joined.size();
    if (fits) {
      std::copy(piece.begin(), piece.end(), joined.begin() + static_cast<std::ptrdiff_t>(length));
      length += piece.size();
    }
  });
  if (fits) {
    EmitText(s, channel, force, std::string_view(joined.data(), length));
    return;
  }
  bool first = true;
  text.ForEachPart([&](std::string_view part, bool filled) {
    if (filled)
      text.Fill(s.OutText, part);
    else
      SetOutText(s, part);
    Emit(s, channel, force && first);
    first = false;
  });
}

// Enters a translator-made variable of type REAL (size 1) or ARRAY[1..size] OF REAL. The names
// of the capacity variables keep their full length (a prefix and a node name of up to 23
// characters): the statistics records write the U_ name into _aesva, where it must be the
// variable that unit pru declares. Returns the entry, or null when none was stored.
SymbolEntry* EnterStorageVariable(TranslatorState& s, const std::string& name, int size, bool keepFullName) {
  const bool savedMode = s.SpecialMode;
  const std::string savedType = s.FoundType;
  s.SpecialMode = true;
  s.FoundType = size == 1 ? "REAL" : "ARRAY";
  s.LastSpecial = nullptr;
  STVNAME(s, true, name);
  SymbolEntry* e = s.LastSpecial;
  s.SpecialMode = savedMode;
  s.FoundType = savedType;
  if (e == nullptr) return nullptr;
  if (keepFullName && e->NOM != name) SetEntryName(s, *e, name);
  e->TYP = e->TYPTYP = s.SharedTexts.Keep(size == 1 ? "REAL" : "ARRAY");
  e->TYPEL = s.SharedTexts.Keep("REAL");
  e->Dimensions = size == 1 ? 0 : 1;
  e->ElementCount = size;
  e->ByteSize = 6 * size;
  if (size != 1) {
    s.BoundPool.push_back(BoundList{Bound{1, size}});
    e->Bounds = &s.BoundPool.back();
  }
  return e;
}

}  // namespace

// Adds type T to the copying procedures. _upvr (head written by the declaration pass) receives
//     "  T:begin _pT:=_s; _pT^.gt:=gt; _pT^.use:=use;"
//     "_pT^.et:=et; _pT^.xt:=xt;end;"     (a blank instead of end; when not closed)
// and the case lists of _uprv, _upvro, _uprvo the elements that copy the other way round or
// through the o_ attributes of the second message.
void AddMessageTypeCases(TranslatorState& s, const std::string& typeNumberText, bool closed) {
  const std::string& t = typeNumberText;
  const std::string_view end = CaseEnd(closed);
  EmitFilled(s, kChModpro, false, kUpvrCaseHead, {{'*', t}});
  SetOutFilled(s, kUpvrCaseTail, {{'*', t}});
  AppendOutText(s, end);
  Emit(s, kChModpro, true);
  AddCaseElement(s.UprvCases, kUprvCaseHead, t);
  AddCaseElement(s.UprvCases, kUprvCaseTail, t, end);
  AddCaseElement(s.UpvroCases, kUpvroCaseHead, t);
  AddCaseElement(s.UpvroCases, kUpvroCaseTail, t, end);
  AddCaseElement(s.UprvoCases, kUprvoCaseHead, t);
  AddCaseElement(s.UprvoCases, kUprvoCaseTail, t, end);
}

// Closes _upvr with "end end;" (after the dummy case " 1:;" when no message type exists), then
// writes _uprv, _upvro and _uprvo.
void FinishMessageProcedures(TranslatorState& s) {
  if (s.UprvCases.empty()) EmitText(s, kChModpro, false, kDummyCase);
  EmitText(s, kChModpro, false, CodeTemplate(kRowEndEnd));
  WriteCaseProcedure(s, "_uprv", s.UprvCases);
  WriteCaseProcedure(s, "_upvro", s.UpvroCases);
  WriteCaseProcedure(s, "_uprvo", s.UprvoCases);
}

// "procedure NAME(_ni:word;_s:pointer);var _j:integer;begin case _ni of" (row 6, forced), the
// case elements as they were collected (or " 1:;"), "end end;" (row 44).
void WriteCaseProcedure(TranslatorState& s, std::string_view name, const CaseList& cases) {
  EmitFilled(s, kChModpro, true, CodeTemplate(kRowCaseProcedure), {{'*', name.substr(0, kNameCapacity)}});
  if (cases.empty()) EmitText(s, kChModpro, false, kDummyCase);
  for (std::size_t i = 0; i < cases.size(); ++i) EmitText(s, kChModpro, false, cases[i]);
  EmitText(s, kChModpro, false, CodeTemplate(kRowEndEnd));
}

namespace {

// The cases of _elim or _newr: one per node with a message record type, in node order, then one
// per declared message type. Without any message type the dummy case stands alone.
void WriteTypeCases(TranslatorState& s, std::string_view caseTemplate) {
  if (s.UprvCases.empty()) {
    EmitText(s, kChModpro, false, kDummyCase);
  } else {
    for (int k = 1; k <= s.NodeCount; ++k)
      if (s.NodeTable[k].HasMessageType)
        EmitFilled(s, kChModpro, true, caseTemplate, {{'*', std::to_string(k)}});
  }
  for (const auto& m : s.MessageTypes) EmitFilled(s, kChModpro, true, caseTemplate, {{'*', m.NumberText}});
}

}  // namespace

// procedure _elim(r:word;b:pointer;_pe:_pl); begin <trace of the deleted message> case r of
//   T:begin _pT:=b; _gt:=_pT^.gt; dispose(_pT); dispose(_pe) end;   ... end; end;
void WriteElimProcedure(TranslatorState& s) {
  for (std::string_view line : kElimHead) EmitText(s, kChModpro, true, line);
  WriteTypeCases(s, kElimCase);
  EmitText(s, kChModpro, true, CodeTemplate(kRowEnd));
  EmitText(s, kChModpro, true, CodeTemplate(kRowEnd));
}

// procedure _newr(r:integer; var b:pointer); begin case r of
//   T:begin new(_pT); b:=_pT;  end;   ...   end; _upvr(r,b) end;
// A new message receives the current global attributes.
void WriteNewrProcedure(TranslatorState& s) {
  EmitText(s, kChModpro, true, kNewrHead);
  WriteTypeCases(s, kNewrCase);
  EmitText(s, kChModpro, true, kNewrEnd);
}

// An R node X of size S: "var m_X,f_X,u_X:real;" (or ":array[1..S] of real;") on channel 1; in
// _com "m_X:=1;f_X:=m_X; u_X:=0.0;", inside "for ino:=1 to S do begin ... end;" with the
// element suffix [ino] when S is above 1. Then the symbols F_X, U_X, M_X; U_X, the capacity in
// use, is a statistics variable of S values.
void DeclareResourceStorage(TranslatorState& s, int k) {
  const NodeRecord& node = s.NodeTable[k];
  const std::string& x = node.Name;
  const int size = node.Size;
  const std::string sizeText = std::to_string(size);
  if (size == 1)
    EmitStorageText(s, kChPru, true, {{}, kResourceVar, ',', x});
  else
    EmitStorageText(s, kChPru, true, {{}, kResourceArrayVar, ',', x, sizeText});
  const std::string_view suffix = size > 1 ? "[ino]" : "";
  if (size > 1) EmitFilled(s, kChModpro, false, kResourceLoop, {{'*', sizeText}});
  std::string element(x);
  element.append(suffix);
  const std::string first = "m_" + element + ":=1;";
  EmitStorageText(s, kChModpro, true, {first, CodeTemplate(kRowStartValues), ';', element});
  if (size > 1) EmitText(s, kChModpro, false, CodeTemplate(kRowEnd));

  std::string name = "F_" + x;  // then U_X and M_X, the same text with another first letter
  EnterStorageVariable(s, name, size, true);
  name[0] = 'U';
  if (SymbolEntry* u = EnterStorageVariable(s, name, size, true)) {
    u->IsStatistic = true;
    s.StatVarCount += 1;
    s.StatValueCount += size;
  }
  s.StatisticsDeclared = true;
  name[0] = 'M';
  EnterStorageVariable(s, name, size, true);
}

// A C node X: "var dt_X,_tc_X:real;" and "_ac_X,_bi_X:boolean;", or for an array of S C nodes
// "dt_X,_tc_X:array[1..S] of real;", which continues the var section before it. Then DT_X.
void DeclareCNodeStorage(TranslatorState& s, int k) {
  const NodeRecord& node = s.NodeTable[k];
  const std::string& x = node.Name;
  // A C node is never an array (organisation refuses it), so it has one clock and one pair of flags.
  EmitFilled(s, kChPru, true, kCNodeVar, {{'*', x}});
  EmitFilled(s, kChPru, true, kCNodeFlags, {{'*', x}});
  EnterStorageVariable(s, "DT_" + x, 1, false);
}

}  // namespace talc
