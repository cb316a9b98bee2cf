// The events and run control instructions: ACT and DEACT put a node's events on the future event
// list or take them off, EXTFEL, PUTFEL, DISFEL, BLOCK and DEBLOCK reach the list through the
// runtime, ENDSIMUL, PAUSE, TRACE and UNTRACE steer the run, METHOD chooses the integration of
// the C node and RETARD defines delayed continuous variables. ACT and DEACT in INIT and ENDSIMUL
// leave their flags for the generation pass and the assembly.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/instruction_table.h"

namespace talc {

namespace {

void EmitPiece(TranslatorState& s, std::string_view text, bool force) {
  SetOutText(s, text);
  Emit(s, s.CurrentChannel, force);
}

// The node of the ACT or DEACT just read by ReadNodeRef.
const NodeRecord& TargetNode(const TranslatorState& s) { return s.NodeTable[static_cast<std::size_t>(s.NodeIndex)]; }

// "(" X: the node with its subscript, then the item after it (CurCh "," or ")").
void ReadActTarget(TranslatorState& s) {
  if (s.InInit) s.ActInInit = true;
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  ReadNodeRef(s, true);
  NextItem(s);
}

// True when the integer text stands for a number above 255 ("256", "0300", "1000"); leading
// zeros and numbers of any length are read without converting them.
bool IntegerAbove255(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits.size() > 3 || (digits.size() == 3 && digits > "255");
}

// ", p": a number of 0 to 255 or a BYTE or INTEGER variable; copied through with the delay.
void ActPriority(TranslatorState& s) {
  NextItem(s);
  if (s.ItemIsNumber) {
    if (!s.NumberIsInteger) FatalError(s, "espera numero entero");
    if (IntegerAbove255(s.ItemText)) FatalError(s, "parameter>255");
  } else {
    if (s.ItemNonEmpty) LookupName(s);
    if (!s.ItemNonEmpty || !s.SymbolFound || (s.FoundType != "BYTE" && s.FoundType != "INTEGER"))
      FatalError(s, "type BYTE or INTEGER expected");
  }
  NextItem(s);
  ++s.Col;
}

// The closing ")" and the ";": what the copy-through holds of the instruction is written first.
void CloseAct(TranslatorState& s) {
  if (s.CurCh != ')') FatalError(s, "ACTIVATE illegaly ended");
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyThrough = false;
  InstructionEnd(s);
}

// ACT(FLOW, d)   for the C node FLOW numbered 6 becomes (rows 20, 267, 273, 30)
//   begin _ac_FLOW:=true; _tc_FLOW:=time+d;_afel(6,1,evp,blck[6],_tc_FLOW); _bi_FLOW:=false;  end ;
void ActContinuous(TranslatorState& s) {
  const std::string name = TargetNode(s).Name;
  const std::string number = std::to_string(s.NodeIndex);
  EmitPiece(s, CodeTemplate(20), true);
  EmitFilled(s, s.CurrentChannel, true, CodeTemplate(267), {{'*', name}});
  s.CopyThrough = true;
  s.CopyStart = s.Col;
  TranslateExpression(s);
  if (s.CurCh != ')') FatalError(s, ") expected");
  CopySource(s, s.Col - 1, s.CurrentChannel);
  s.CopyStart = s.Col;
  EmitPiece(s, ";", false);
  EmitFilled(s, s.CurrentChannel, false, CodeTemplate(273), {{'/', number}, {'*', name}});
  EmitPiece(s, CodeTemplate(30), false);
}

// ACT(SRV, d)   for the node SRV numbered 3 becomes (row 29)   _afel(3,1,evp,blck[3],time+d);
// The delay is copied through; a comma may end it, for the priority.
void ActDelay(TranslatorState& s) {
  const std::string number = std::to_string(s.NodeIndex);
  EmitFilled(s, s.CurrentChannel, false, CodeTemplate(29), {{'*', number}, {'/', s.NodeSubscript}});
  s.CopyThrough = true;
  s.CopyStart = s.Col;
  const bool delayMark = s.DelayMark;
  s.DelayMark = true;
  TranslateExpression(s);
  s.DelayMark = delayMark;
}

// Three expressions "e1, e2, e3)", copied through.
void ReadEventArguments(TranslatorState& s) {
  NextItem(s);
  ExpectChar(s, ',');
  ++s.Col;
  TranslateExpression(s);
  ExpectChar(s, ',');
  TranslateExpression(s);
  ExpectChar(s, ',');
  TranslateExpression(s);
  ExpectChar(s, ')');
}

// The end of EXTFEL and PUTFEL: the ";" or the END or ELSE after the call, all copied through.
void EndEventCall(TranslatorState& s) {
  NextItem(s);
  if (s.ItemNonEmpty) {
    if (s.ItemText != "END" && s.ItemText != "ELSE") FatalError(s, " ; END or ELSE expected");
  } else {
    ExpectChar(s, ';');
    ++s.Col;
  }
}

// The name and "(" of EXTFEL or PUTFEL, copied as they are written.
void OpenEventCall(TranslatorState& s) {
  s.CopyStart = s.ItemStart;
  s.ListContext = true;
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  CopySource(s, s.Col, s.CurrentChannel);
}

// X: the node name becomes its number, and the copy-through resumes after it.
void EventCallNode(TranslatorState& s) {
  NextItem(s);
  FindNode(s);
  if (!s.ItemNonEmpty || s.NotFound) FatalError(s, "node name expected");
  EmitPiece(s, std::to_string(s.NodeIndex), false);
  s.CopyThrough = true;
  s.CopyStart = s.Col;
}

// The text of a simple instruction whose own ";" would stand before an ELSE of the enclosing IF,
// which the target language refuses: before ELSE it is written without it.
void EmitClosedText(TranslatorState& s, std::string text, bool force) {
  NextItem(s);
  s.Col = s.ItemStart;
  if (s.ItemNonEmpty && s.ItemText == "ELSE" && !text.empty() && text.back() == ';') text.pop_back();
  EmitPiece(s, text, force);
}

}  // namespace

// ACT(X, d) | ACT(X, d, p)
void ACT(TranslatorState& s) {
  ReadActTarget(s);
  if (TargetNode(s).Type == 'R') FatalError(s, "ACT forbidden in node type R");
  ExpectChar(s, ',');
  ++s.Col;
  if (TargetNode(s).Type == 'C')
    ActContinuous(s);
  else
    ActDelay(s);
  if (s.CurCh == ',') ActPriority(s);
  CloseAct(s);
}

// DEACT(X)   becomes (row 371)   extfel(3,-1,0,0);   or for a C node (row 335)   _ac_FLOW:=false;;
// The node number is written in full, so node numbers of four digits and more stay right.
// DEACT takes no priority: a comma after X is an unclosed DEACT. The text is written once the
// ")" is read, so that row 335 loses its ";" before an ELSE.
void DEACT(TranslatorState& s) {
  ReadActTarget(s);
  const NodeRecord& target = TargetNode(s);
  const std::string text = target.Type == 'C' ? SubstituteTemplate(CodeTemplate(335), '*', target.Name)
                                              : SubstituteTemplate(CodeTemplate(371), '*', std::to_string(s.NodeIndex));
  NextItem(s);
  ++s.Col;
  s.CopyStart = s.Col;
  if (s.CurCh != ')') FatalError(s, "ACTIVATE illegaly ended");
  EmitClosedText(s, text, true);
  InstructionEnd(s);
}

// EXTFEL(X, e1, e2, e3)   becomes   EXTFEL(3, e1, e2, e3);   X replaced by its node number
void EXTFEL(TranslatorState& s) {
  OpenEventCall(s);
  EventCallNode(s);
  ReadEventArguments(s);
  EndEventCall(s);
  s.ListContext = false;
}

// PUTFEL(A, X, e1, e2, e3)   becomes   PUTFEL('A',3, e1, e2, e3);
void PUTFEL(TranslatorState& s) {
  OpenEventCall(s);
  NextItem(s);
  if (!s.ItemNonEmpty || (s.ItemText != "A" && s.ItemText != "B")) FatalError(s, "A or B expected");
  EmitPiece(s, "'" + std::string(s.ItemText) + "',", false);
  NextItem(s);
  ExpectChar(s, ',');
  ++s.Col;
  EventCallNode(s);
  ReadEventArguments(s);
  EndEventCall(s);
  s.ListContext = false;
}

// BLOCK(X)   becomes   BLOCK(3,blck[3]);   and DEBLOCK likewise
void BLOCK(TranslatorState& s) {
  CopySource(s, s.Col, s.CurrentChannel);
  NextItem(s);
  ExpectChar(s, '(');
  s.CopyThrough = false;
  ++s.Col;
  ReadNodeRef(s, true);
  const std::string n = std::to_string(s.NodeIndex);
  EmitPiece(s, "(" + n + ",blck[" + n + "])", false);
  NextItem(s);
  ExpectChar(s, ')');
  ++s.Col;
  InstructionEnd(s);
}

// STAT; MENU; CLRSTAT; REPLIC; DISFEL;   copied as they are written: calls of the procedures of
// those names, without arguments.
void CopiedInstruction(TranslatorState& s) {
  CopySource(s, s.Col, s.CurrentChannel);
  InstructionEnd(s);
}

// ENDSIMUL   becomes   _es:=true ;
void ENDSIMUL(TranslatorState& s) {
  EmitPiece(s, "_es:=true ", true);
  s.EndsimulUsed = true;
  InstructionEnd(s);
}

// PAUSE   becomes   dlgio._WinMensaje('Pause');;
void PAUSE(TranslatorState& s) {
  EmitClosedText(s, "dlgio._WinMensaje('Pause');", true);
  InstructionEnd(s);
}

// TRACE   becomes   _bt:=true;;
void TRACE(TranslatorState& s) {
  EmitClosedText(s, "_bt:=true;", false);
  InstructionEnd(s);
}

// UNTRACE   becomes   _bt:=false;;
void UNTRACE(TranslatorState& s) {
  EmitClosedText(s, "_bt:=false;", false);
  InstructionEnd(s);
}

// METHOD(RKF) | METHOD(EUL) | METHOD(RK4)   writes nothing: the integration call of the C node
// uses the method from here on.
void METHOD(TranslatorState& s) {
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  NextItem(s);
  if (s.ItemNonEmpty && s.ItemText == "RKF")
    s.IntegrationMethod = 1;
  else if (s.ItemNonEmpty && s.ItemText == "EUL")
    s.IntegrationMethod = 2;
  else if (s.ItemNonEmpty && s.ItemText == "RK4")
    s.IntegrationMethod = 3;
  else
    FatalError(s, "error in METHOD");
  NextItem(s);
  ExpectChar(s, ')');
  ++s.Col;
  InstructionEnd(s);
}

// RETARD(n, V, T, e) writes its equations into the equation list of the continuous part, which
// the continuous declarations open; until they do, it stops.
void RETARD(TranslatorState& s) { FatalError(s, "RETARD not yet supported"); }

}  // namespace talc
