// The node procedures: every node becomes one procedure <NAME>(ino:integer) of its node unit, a
// fixed skeleton of its type letter around the node's code. The skeleton takes the messages out
// of the node's lists into the message in hand _px, the code runs through PRINS, and the message
// is put where the type says. Everything is written on channel 4, the node unit.
#include <string>

#include "declarations/declarations.h"
#include "declarations/symbols.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "nodes/nodes.h"
#include "scanner/scanner.h"
#include "statements/statements.h"

namespace talc {

namespace {

constexpr bool kNewLine = true;
constexpr bool kSameLine = false;

NodeRecord& CurrentRecord(TranslatorState& s) { return s.NodeTable[static_cast<std::size_t>(s.CurrentNode)]; }

void Row(TranslatorState& s, bool force, int row, std::initializer_list<std::pair<char, std::string_view>> fills = {}) {
  PutRow(s, kChUnit, force, row, fills);
}

// An error of the node as a whole, found when the scanner has left its header (for the code, or
// after the code for the next node's header): reported at this node's header, at the first item
// of the line that ends it.
[[noreturn]] void NodeError(TranslatorState& s, std::string_view message) {
  NodeHeaderError(s, s.CurrentNode, message);
}

// Name, or for a node array Name[element] (Name[ino] without one).
PieceText NodeReference(const NodeRecord& node, std::string_view element = {}) {
  PieceText ref;
  ref.assign(node.Name);
  if (node.Size > 1) {
    ref.push_back('[');
    ref.append(element.empty() ? std::string_view("ino") : element);
    ref.push_back(']');
  }
  return ref;
}

// The node's code: PRINS until the section ends; with `reread` every statement is followed by
// NextItem and Col <- ItemStart, so that the loop test sees blank lines and comments passed.
void StatementTranslation(TranslatorState& s, bool reread) {
  while (s.LineNo < s.SectionEnd) {
    PRINS(s);
    if (reread) {
      NextItem(s);
      s.Col = s.ItemStart;
    }
  }
}

// VAR <declarations> :: at the start of the node's code: the declarations are copied between
// the heading and the begin of the procedure.
void LocalDeclarations(TranslatorState& s) {
  s.NodeHasLocalDeclarations = true;
  s.CopyStart = s.ItemStart;
  s.CurrentChannel = kChUnit;
  s.CopyThrough = true;
  s.RoutineText = true;
  s.RoutineCopy = true;
  PROVAR(s);
  NextItem(s);
  if (s.CurCh != ':' || CharAt(s, s.Col + 1) != ':') FatalError(s, ":: expected");
  CopySource(s, s.Col, kChUnit);
  s.Col += 2;
  s.CopyStart = s.Col;
  s.RoutineText = false;
  s.RoutineCopy = false;
  FlushChannel(s, kChUnit);
}

// <C>(-1);  for every continuous predecessor (C nodes are never arrays: organisation refuses them).
void ContinuousPredecessorCalls(TranslatorState& s) {
  for (const NodeLink& p : CurrentRecord(s).Predecessors) {
    const NodeRecord& c = s.NodeTable[static_cast<std::size_t>(p.Node)];
    if (c.Type == 'C') {
      SetOutParts(s, {c.Name, "(-1);"});
      Emit(s, kChUnit, kSameLine);
    }
  }
}

// The list text of a successor link: the successor's first list, for an element of a node
// array adjusted by the link's subscript.
std::string SuccessorList(const TranslatorState& s, const NodeLink& link) {
  const NodeRecord& to = s.NodeTable[static_cast<std::size_t>(link.Node)];
  return to.Size > 1 ? Adjust(link.ListNo, link.Subscript) : std::to_string(link.ListNo);
}

// The statistics pair around a change of the used units U_<Name>: _prsta before, _prstp after.
// Both texts only ever stand inside one piece, so a piece's capacity holds all that is written.
struct UsedUnits {
  PieceText slot;       // the statistics slot, empty when U_<Name> carries none
  PieceText reference;  // U_<Name> or U_<Name>[element]
};

UsedUnits UsedUnitsOf(TranslatorState& s, const NodeRecord& node, std::string_view element) {
  const PieceText saved = s.ItemText;
  // U_<Name> was entered with its whole name, up to 25 characters.
  s.ItemText.assign("U_");
  s.ItemText.append(node.Name);
  BUSIDAR(s);
  const SymbolEntry* u = s.SymbolFound ? s.FoundEntry : nullptr;
  s.ItemText = saved;
  UsedUnits used;
  if (u == nullptr || !u->IsStatistic) return used;
  const std::string_view e = element.empty() ? std::string_view("ino") : element;
  if (node.Size > 1) {
    used.slot.assign(std::to_string(u->FirstNumber - 1));
    used.slot.push_back('+');
    used.slot.append(e);
    used.reference.assign(u->NOM);
    used.reference.push_back('[');
    used.reference.append(e);
    used.reference.push_back(']');
  } else {
    used.slot.assign(std::to_string(u->FirstNumber));
    used.reference.assign(u->NOM);
  }
  return used;
}

// _prsta(slot,U_X); <change> _prstp(slot,U_X);
void StatisticsPair(TranslatorState& s, const UsedUnits& used, int changeRow, std::string_view nodeRef) {
  if (!used.slot.empty()) {
    SetOutParts(s, {"_prsta(", used.slot, ",", used.reference, ");"});
    Emit(s, kChUnit, kNewLine);
  }
  Row(s, kSameLine, changeRow, {{'*', nodeRef}});
  if (!used.slot.empty()) {
    SetOutParts(s, {"_prstp(", used.slot, ",", used.reference, ");"});
    Emit(s, kChUnit, kNewLine);
  }
}

// procedure SRC(ino:integer); var icopy: integer; begin
//   new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;   (row 15)
//   _nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];       (row 137)
//   NUMBER:=_nume1; NODE:=_px^.nor;                                   (row 336)
//   [_nulle[k+ino-1]:=_nulle[k+ino-1]+1;]                             (row 113)
//   _px^.b:=_p1;  <code>  [default routing]  end;                     (rows 67, 21)
void SourceNode(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  s.NoSendtoYet = true;
  s.UseAssigned = false;
  ProcedureHeading(s, true);
  const std::string& k = s.NodeNoText;
  Row(s, kNewLine, 15, {{'*', k}});
  Row(s, kNewLine, 137, {{'*', k}, {'%', k}});
  Row(s, kNewLine, 336, {{'*', k}});
  if (node.HasStatistics) Row(s, kNewLine, 113, {{'*', node.StatisticsIndexText}});
  Row(s, kNewLine, 67, {{'*', k}});
  StatementTranslation(s, false);
  if (s.NoSendtoYet) {
    if (node.Size > 1) NodeError(s, "Node I multiple without SENDTO");
    DefaultRouting(s, true);
  }
  Row(s, kSameLine, 21);
}

// _px:=_fl[EL]; while _px<>nil do begin _extr(_px,EL);_uprv(..); _acc:=true;  <code>
//   _upvr(..); [if _acc then _agr(IL,_px,'l');] _px:=_fl[EL] end; end;
void QueueNode(TranslatorState& s) {
  s.DefaultQueueDiscipline = true;
  s.NoSendtoYet = true;
  ProcedureHeading(s, true);
  Row(s, kNewLine, 35, {{'*', s.ELText}});
  Row(s, kNewLine, 36);
  if (CurrentRecord(s).HasCPredecessor) ContinuousPredecessorCalls(s);
  Row(s, kSameLine, 25, {{'*', s.ELText}});
  Row(s, kSameLine, 26);
  Row(s, kSameLine, 52);
  StatementTranslation(s, false);
  Row(s, kSameLine, 33);
  if (s.DefaultQueueDiscipline) {
    Row(s, kNewLine, 48);
    Row(s, kSameLine, 18, {{'.', s.ILText}});
  }
  Row(s, kSameLine, 87, {{'.', s.ELText}});
  Row(s, kSameLine, 21);
}

// The release part of an R node, run for its own event: the message leaves the resource by
// RELEASE <statement> or by default routing, and the units are given back.
void ReleasePart(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  Row(s, kNewLine, 174, {{'/', s.NodeNoText}});
  Row(s, kSameLine, 138);
  Row(s, kNewLine, 31, {{'*', s.ILText}});
  Row(s, kNewLine, 32);
  NextItem(s);
  if (s.ItemText == "RELEASE") {
    s.CopyStart = s.Col;
    s.NoSendtoYet = true;
    if (node.Successors.empty()) FatalError(s, "RELEASE without succesor node");
    s.ReleasePart = true;
    PRINS(s);
    s.ReleasePart = false;
    CopySource(s, s.Col, kChUnit);
    s.CopyStart = s.Col;
    if (s.NoSendtoYet) DefaultRouting(s, true);
  } else {
    s.Col = s.ItemStart;
    if (!node.Successors.empty()) DefaultRouting(s, false);
  }
  Row(s, kNewLine, 245);
  UnitReturn(s);
  Row(s, kSameLine, 44);
}

// The entry part, run for every call: each message of the entry list that finds enough units
// seizes them, is scheduled for the end of its stay and waits in the internal list.
void EntryPart(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  const PieceText ref = NodeReference(node);
  Row(s, kNewLine, 35, {{'*', s.ELText}});
  Row(s, kNewLine, 36);
  Row(s, kNewLine, 37);
  Row(s, kSameLine, 52);
  Row(s, kSameLine, 229);
  s.EntryPart = true;
  StatementTranslation(s, false);
  Row(s, kNewLine, 38, {{'*', ref}});
  Row(s, kSameLine, 46);
  Row(s, kSameLine, 42, {{'*', s.ELText}});
  Row(s, kNewLine, 230);
  Row(s, kSameLine, 60, {{'*', s.NodeNoText}});
  Row(s, kSameLine, 33);
  Row(s, kSameLine, 18, {{'.', s.ILText}});
  Row(s, kSameLine, 43, {{'*', ref}});
  StatisticsPair(s, UsedUnitsOf(s, node, {}), 176, ref);
  Row(s, kSameLine, 21);
  Row(s, kSameLine, 231, {{'*', s.ELText}});
  Row(s, kNewLine, 276, {{'*', ref}});
  Put(s, s.CurrentChannel, kNewLine, "end;");
  Row(s, kSameLine, 21);
  s.EntryPart = false;
  s.RemainingTimeSet = false;
}

// procedure SERVER(ino:integer); var icopy: integer;
//   begin if (_n=k) and _ci1 and (ino=iev) then begin <release part> end end;
//   <entry part> end;
void ResourceNode(TranslatorState& s) {
  s.UseAssigned = false;
  ProcedureHeading(s, false);
  ReleasePart(s);
  EntryPart(s);
}

// STATE <statement> for the gate's own event, then every message of the entry list meets the
// node's code while the gate lets it through.
void GateNode(TranslatorState& s) {
  s.NoSendtoYet = true;
  ProcedureHeading(s, true);
  if (s.NodeHasLocalDeclarations) {
    NextItem(s);
    s.Col = s.ItemStart;
  }
  NextItem(s);
  if (s.ItemText == "STATE") {
    s.CopyStart = s.Col;
    s.EventPart = true;
    Row(s, kNewLine, 178, {{'/', s.NodeNoText}});
    PRINS(s);
    CopySource(s, s.Col, kChUnit);
    s.CopyStart = s.Col;
    Put(s, kChUnit, kNewLine, "end;");
    s.EventPart = false;
  } else {
    s.Col = s.ItemStart;
  }
  Row(s, kNewLine, 24, {{'*', s.ELText}});
  Row(s, kNewLine, 309, {{'*', s.ELText}});
  Row(s, kNewLine, 37);
  Put(s, kChUnit, kSameLine, "_besc:=false; SENT:=false;");
  Row(s, kSameLine, 40);
  StatementTranslation(s, false);
  Row(s, kSameLine, 204);
  Row(s, kSameLine, 134, {{'&', s.ELText}});
  Row(s, kSameLine, 44);
}

// A D node with one entry list takes each message of it and sends it on by its code.
void DecisionNode(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  ProcedureHeading(s, false);
  s.NoSendtoYet = true;
  if (node.EntryListCount > 1 || node.Predecessors.size() > 1)
    NodeError(s, "instruction SELECT not yet supported");
  const std::string list = std::to_string(node.Predecessors.empty() ? node.EntryList : node.Predecessors[0].ListNo);
  Put(s, kChUnit, kNewLine, "begin ");
  Row(s, kNewLine, 35, {{'*', list}});
  Row(s, kNewLine, 36);
  Row(s, kNewLine, 25, {{'*', list}});
  Row(s, kSameLine, 32);
  StatementTranslation(s, false);
  if (s.NoSendtoYet) NodeError(s, "SENDTO not found in type D node");
  Row(s, kSameLine, 87, {{'.', list}});
  Row(s, kSameLine, 21);
}

// Every message of the entry list runs the code and is destroyed; with statistics its time in
// the network is recorded first.
void ExitNode(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  ProcedureHeading(s, true);
  Row(s, kNewLine, 35, {{'*', s.ELText}});
  Row(s, kNewLine, 36);
  Row(s, kNewLine, 25, {{'*', s.ELText}});
  Row(s, kSameLine, 32);
  if (node.HasStatistics) {
    const std::string& k = node.StatisticsIndexText;
    Row(s, kSameLine, 154, {{'*', k}});
    Row(s, kSameLine, 480, {{'%', k}});
    Row(s, kSameLine, 482, {{'*', k}});
    Row(s, kSameLine, 483, {{'*', k}});
  }
  StatementTranslation(s, false);
  Row(s, kSameLine, 66);
  Row(s, kSameLine, 87, {{'.', s.ELText}});
  Row(s, kSameLine, 21);
}

// The continuous node integrates its equations from its last time up to the current time.
void ContinuousNode(TranslatorState& s) {
  const NodeRecord& node = CurrentRecord(s);
  const std::string& k = s.NodeNoText;
  s.IntegrationMethod = 1;
  s.InCNode = true;
  ProcedureHeading(s, true);
  Row(s, kNewLine, 268, {{'/', k}, {'*', node.Name}});
  for (int row : {270, 326, 270, 274}) Row(s, kNewLine, row, {{'*', node.Name}});
  StatementTranslation(s, false);
  for (int row : {327, 30, 328, 329, 330}) Row(s, kNewLine, row, {{'*', node.Name}});
  Row(s, kNewLine, 262, {{'*', s.NodeCountText}});
  Row(s, kNewLine, 331, {{'*', node.Name}});
  Row(s, kNewLine, 332, {{'*', node.Name}});
  Row(s, kNewLine, 261, {{'/', k}, {'*', node.Name}});
  Row(s, kNewLine, 30);
  Row(s, kNewLine, 44);
  s.InCNode = false;
}

void ActivityNode(TranslatorState& s) {
  ProcedureHeading(s, true);
  StatementTranslation(s, false);
  Row(s, kNewLine, 21);
}

void GeneralNode(TranslatorState& s) {
  ProcedureHeading(s, true);
  if (CurrentRecord(s).HasCPredecessor) ContinuousPredecessorCalls(s);
  StatementTranslation(s, true);
  Row(s, kSameLine, 21);
}

}  // namespace

std::string Fill(int row, std::initializer_list<std::pair<char, std::string_view>> fills) {
  return FillTemplate(CodeTemplate(row), fills);
}

void Put(TranslatorState& s, int channel, bool force, std::string_view text) {
  SetOutText(s, text);
  Emit(s, channel, force);
}

void PutRow(TranslatorState& s, int channel, bool force, int row,
            std::initializer_list<std::pair<char, std::string_view>> fills) {
  EmitFilled(s, channel, force, CodeTemplate(row), fills);
}

// procedure NAME(ino:integer);  (row 61)
// var icopy: integer;  [label L1,L2;]  [VAR <declarations> ::]  [begin]
void ProcedureHeading(TranslatorState& s, bool withBegin) {
  const NodeRecord& node = CurrentRecord(s);
  Row(s, kNewLine, 61, {{'*', node.Name}});
  Put(s, kChUnit, kNewLine, "var icopy: integer;");
  if (!node.Labels.empty()) {
    Put(s, kChUnit, kNewLine, "label ");
    for (std::size_t i = 0; i < node.Labels.size(); ++i) {
      SetOutParts(s, {node.Labels[i], i + 1 < node.Labels.size() ? "," : ";"});
      Emit(s, kChUnit, kSameLine);
    }
  }
  NextItem(s);
  if (s.ItemText == "VAR") {
    LocalDeclarations(s);
  } else {
    s.Col = s.ItemStart;
  }
  if (withBegin) Row(s, kNewLine, 20);
}

// _upvr(_px^.r,_px^.b);  _agr(<first>,_px,'l');  _copy(_px,<next>,'A',_ll[<next>]); ...
void DefaultRouting(TranslatorState& s, bool withRecordUpdate) {
  const NodeRecord& node = CurrentRecord(s);
  if (withRecordUpdate) Row(s, kSameLine, 33);
  const std::string first = node.Successors.empty() ? "00" : SuccessorList(s, node.Successors[0]);
  Row(s, kSameLine, 18, {{'.', first}});
  for (std::size_t i = 1; i < node.Successors.size(); ++i) {
    const std::string list = SuccessorList(s, node.Successors[i]);
    PieceText listLength;  // _ll[<list>]
    listLength.assign("_ll[");
    listLength.append(list);
    listLength.push_back(']');
    Row(s, kSameLine, 27, {{'/', "_px"}, {'.', list}, {'*', "A"}, {'$', listLength}});
  }
}

// if f_X<>MAXREAL then f_X:=f_X+use;  _prsta(..); if m_X<>MAXREAL then u_X:=u_X-use; _prstp(..);
void UnitReturn(TranslatorState& s, std::string_view element) {
  const NodeRecord& node = CurrentRecord(s);
  const PieceText ref = NodeReference(node, element);
  Row(s, kSameLine, 89, {{'*', ref}});
  StatisticsPair(s, UsedUnitsOf(s, node, element), 175, ref);
}

void NodeProcedure(TranslatorState& s) {
  switch (CurrentRecord(s).Type) {
    case 'I': SourceNode(s); break;
    case 'L': QueueNode(s); break;
    case 'R': ResourceNode(s); break;
    case 'G': GateNode(s); break;
    case 'D': DecisionNode(s); break;
    case 'E': ExitNode(s); break;
    case 'C': ContinuousNode(s); break;
    case 'A': ActivityNode(s); break;
    default: GeneralNode(s); break;
  }
}

}  // namespace talc
