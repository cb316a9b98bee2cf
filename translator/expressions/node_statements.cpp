// The two statements that begin with a node name: the assignment of a node's capacity and the
// direct call of a node's procedure. Both replace the whole statement with generated text.
#include <string>

#include "declarations/symbols.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

constexpr int kCallTextCapacity = 75;

void EmitText(TranslatorState& s, std::string_view text, bool force) {
  SetOutText(s, text);
  Emit(s, s.CurrentChannel, force);
}

// N := e;   as if written  begin m_N := e; f_N:=m_N-u_N; end ;
// In INIT the free units start at the capacity: f_N:=m_N; u_N:=0.0; (row 11, else row 520).
// Entered after the name and its subscript have been read. The storage of a node array is an
// array too, so its element is written with every storage name: N[2] := e gives m_N[2] := e;
// f_N[2]:=m_N[2]; ... (without the subscript the assignment could not compile). MIN and FREE
// name no element here.
void CapacityAfterName(TranslatorState& s) {
  const NodeRecord& node = s.NodeTable[static_cast<std::size_t>(s.NodeIndex)];
  const std::string name = node.Name;
  if (node.Size > 1 && s.NodeRefName == name) FatalError(s, "invalid subscript");
  const std::string element = s.NodeRefName;
  EmitText(s, CodeTemplate(20), true);
  EmitText(s, "m_" + element, false);
  s.CopyThrough = true;
  s.CopyStart = s.Col;
  CheckAssignmentSymbol(s);
  AssignmentTail(s, false, false);
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.Col = s.ItemStart;
  s.CopyThrough = false;
  EmitText(s, "; ", false);
  EmitFilled(s, s.CurrentChannel, false, CodeTemplate(s.InInit ? 11 : 520), {{'*', element}});
  StatementEnd(s, true);
  s.CopyThrough = true;
  if (s.InExper) AddExperimentFactor(s, name, 'N');
}

// N(a);   as if written
//   begin _pxx:=_px; _nn:=_n; _n:=k;_ievv:=iev; iev:=a;
//   N(a);; _px:=_pxx; _n:=_nn; iev:=_ievv end;
// k is the node's number. Entered with Col just past the "(".
// A node procedure is visible in its own unit and where that unit is used: unit pru uses every
// node unit when INIT (or another routine of pru) calls one; a node unit does not use the others,
// so a call into another module is refused rather than left to the Pascal compiler.
void CallAfterParenthesis(TranslatorState& s) {
  const int k = s.NodeIndex;
  const std::string name = s.NodeTable[static_cast<std::size_t>(k)].Name;
  if (s.CurrentChannel != kChUnit) {
    s.NodeCalledFromPru = true;
  } else if (s.CurrentNode >= 1 && static_cast<std::size_t>(s.CurrentNode) < s.NodeUnit.size() &&
             s.NodeUnit[static_cast<std::size_t>(k)] != s.NodeUnit[static_cast<std::size_t>(s.CurrentNode)]) {
    FatalError(s, "node procedure call to a node of another module");
  }
  NextItem(s);
  const std::string argument(s.ItemText);
  const std::string call = (name + "(" + argument + ");").substr(0, kCallTextCapacity);
  NextItem(s);
  ExpectChar(s, ')');
  ++s.Col;
  EmitText(s, " begin _pxx:=_px; _nn:=_n; _n:=" + std::to_string(k) + ";" + "_ievv:=iev; iev:=" + argument + ";", true);
  FlushChannel(s, s.CurrentChannel);
  EmitText(s, call, true);
  EmitText(s, "; _px:=_pxx; _n:=_nn; iev:=_ievv end;", false);
  FlushChannel(s, s.CurrentChannel);
  s.CopyStart = s.Col;
  s.CopyThrough = true;
  NextItem(s);
  if (!s.ItemNonEmpty) {
    ExpectChar(s, ';');
    ++s.Col;
  } else if (s.ItemText != "END" && s.ItemText != "ELSE" && s.ItemText != "UNTIL") {
    FatalError(s, "END o ELSE expected");
  }
}

}  // namespace

// The node name is the current item. What follows it is looked at with the copy-through held,
// so that a line end passed on the way copies nothing; for an assignment the name is then read
// again whole, from its own line and column, with its subscript.
void NodeNameStatement(TranslatorState& s) {
  FindNode(s);
  if (s.NotFound) FatalError(s, "node expected");
  const int nameStart = s.ItemStart, nameLine = s.CurLine, nameLineNo = s.LineNo;
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh == '(') {
    ++s.Col;
    CallAfterParenthesis(s);
    return;
  }
  s.CurLine = nameLine;
  s.LineNo = nameLineNo;
  s.Col = nameStart;
  ReadNodeRef(s, true);
  CapacityAfterName(s);
}

void NodeCapacityAssignment(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  s.Col = s.ItemStart;
  ReadNodeRef(s, true);
  CapacityAfterName(s);
}

void NodeProcedureCall(TranslatorState& s) {
  FindNode(s);
  if (s.NotFound) FatalError(s, "node expected");
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  CallAfterParenthesis(s);
}

}  // namespace talc
