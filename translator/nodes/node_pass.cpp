// The node pass: the node procedures are written into the node units unid1.pas, unid2.pas, ...,
// one unit per module of the network. A unit is opened by the first node of the network and by
// every node that follows a MODULE line; units are numbered in the order they are opened, so the
// main program names exactly the units written. Also the pieces that the generation pass writes
// around the node pass: the message counters, clrstat and the GFUNCTION initialisation check.
#include <algorithm>
#include <string>
#include <vector>

#include "declarations/declarations.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "nodes/nodes.h"

namespace talc {

namespace {

const NodeRecord& NodeAt(const TranslatorState& s, int k) { return s.NodeTable[static_cast<std::size_t>(k)]; }

// A node opens a unit when it is the first node or follows a MODULE line. A MODULE line before
// the first node, two in a row or one after the last node open no empty unit.
bool OpensUnit(const TranslatorState& s, int k) { return k == 1 || NodeAt(s, k).ModuleStart != 0; }

// The unit that node k's procedure is written into, for every node, in one walk of the table.
std::vector<int> UnitOfEveryNode(const TranslatorState& s) {
  std::vector<int> unit(static_cast<std::size_t>(s.NodeCount) + 1, 0);
  for (int k = 1, n = 0; k <= s.NodeCount; ++k) unit[static_cast<std::size_t>(k)] = n += OpensUnit(s, k) ? 1 : 0;
  return unit;
}

// uses unid<M>,...;  after "implementation", when an L or O node of the module starting at node k
// calls a continuous predecessor whose procedure stands in another unit: a unit sees only the
// procedures of the units it uses, and an implementation uses clause may name a unit that uses
// this one in turn.
void ContinuousUnitsUsed(TranslatorState& s, int k) {
  const std::vector<int>& unit = s.NodeUnit;
  const int self = unit[static_cast<std::size_t>(k)];
  std::vector<int> used;
  for (int j = k; j <= s.NodeCount && unit[static_cast<std::size_t>(j)] == self; ++j) {
    const NodeRecord& node = NodeAt(s, j);
    if (!node.HasCPredecessor || (node.Type != 'L' && node.Type != 'O')) continue;
    for (const NodeLink& p : node.Predecessors) {
      const int other = unit[static_cast<std::size_t>(p.Node)];
      if (NodeAt(s, p.Node).Type == 'C' && other != self && std::find(used.begin(), used.end(), other) == used.end())
        used.push_back(other);
    }
  }
  if (used.empty()) return;
  std::string clause = "uses ";
  for (std::size_t i = 0; i < used.size(); ++i) clause += "unid" + std::to_string(used[i]) + (i + 1 < used.size() ? "," : ";");
  Put(s, kChUnit, true, clause);
}

// unit unid<N>; interface uses basetys,PRU,...,memoview,Dialogs[,user units]; var _i,_j: integer;
// procedure <node>(ino:integer); ... for the nodes of the module; implementation
void UnitHeading(TranslatorState& s, int k) {
  if (!OpensUnit(s, k)) return;
  if (s.UnitCount > 0) {
    Put(s, kChUnit, true, "end.");
    FlushChannel(s, kChUnit);
    s.Channels[kChUnit].File.Close();
  }
  const std::string unit = "unid" + std::to_string(++s.UnitCount);
  BindChannel(s, kChUnit, s.DirPrefix + unit + ".pas");
  CreateChannelFile(s, kChUnit);
  Put(s, kChUnit, true, "unit " + unit + ";");
  Put(s, kChUnit, true, "interface ");
  PutRow(s, kChUnit, true, 488);
  PutRow(s, kChUnit, true, 530);
  if (s.UsesAllowed) {
    WriteUsesList(s, kChUnit);
  } else {
    Put(s, kChUnit, true, ";");
  }
  Put(s, kChUnit, true, "var _i,_j: integer;");
  for (int j = k; j <= s.NodeCount && (j == k || !OpensUnit(s, j)); ++j)
    PutRow(s, kChUnit, true, 61, {{'*', NodeAt(s, j).Name}});
  Put(s, kChUnit, true, "implementation");
  ContinuousUnitsUsed(s, k);
}

// The texts of node k that the node procedure fills into its templates, and the scanner at the
// start of its code.
void PrepareNode(TranslatorState& s, int k) {
  const NodeRecord& node = NodeAt(s, k);
  s.CurrentNode = k;
  s.CurLine = node.HeaderEndLineRef;
  s.LineNo = node.HeaderEndLine;
  s.Col = node.BodyColumn;
  s.CopyStart = s.Col;
  s.NodeNoText = std::to_string(k);
  s.SectionEnd = k == s.NodeCount ? s.SectionLines[1] : node.EndLine;
  s.MessageTaken = false;
  s.SizeText = std::to_string(node.Size);
  s.SizeMinus1Text = std::to_string(node.Size - 1);
  s.ELText = node.Size > 1 ? std::to_string(node.EntryList - 1) + "+ino" : std::to_string(node.EntryList);
  s.ILText = node.Size > 1 ? std::to_string(node.InternalList - 1) + "+ino" : std::to_string(node.InternalList);
}

}  // namespace

void NodePass(TranslatorState& s) {
  s.CurrentChannel = kChUnit;
  s.NodeCountText = std::to_string(s.NodeCount);
  s.NodeCountMinus1Text = std::to_string(s.NodeCount - 1);
  s.InNodeCode = true;
  s.CopyThrough = true;
  s.NodeUnit = UnitOfEveryNode(s);
  for (int k = 1; k <= s.NodeCount; ++k) {
    PrepareNode(s, k);
    Trace(s, "PROCESAR NODOS 1");
    UnitHeading(s, k);
    Trace(s, "PROCESAR NODOS 2");
    s.NodeHasLocalDeclarations = false;
    Trace(s, "PROCESAR NODOS 3");
    NodeProcedure(s);
  }
  s.InNodeCode = false;
}

// var _NUME1,_NUME4,_NUME5:integer;
void CounterDeclarations(TranslatorState& s) {
  std::vector<std::string> names;
  for (int i = 1; i <= s.NodeCount; ++i)
    if (NodeAt(s, i).Type == 'I') names.push_back("_NUME" + std::to_string(i));
  for (int j = 1; j <= s.CreateCounterCount; ++j) names.push_back("_NUME" + std::to_string(s.LastSourceNode + j));
  if (names.empty()) return;
  Put(s, kChPru, true, "var ");
  for (std::size_t i = 0; i < names.size(); ++i) Put(s, kChPru, false, names[i] + (i + 1 < names.size() ? "," : ":"));
  Put(s, kChPru, false, "integer;");
}

// procedure clrstat; ... begin _tces:=time; (row 57) the list statistics, blck, the node and
// variable statistics, the frequency tables, _nuno:=<nodes>; end;
void WriteClrstat(TranslatorState& s) {
  FlushChannel(s, kChModpro);
  const auto row = [&s](int r, std::initializer_list<std::pair<char, std::string_view>> fills = {}, bool force = true) {
    PutRow(s, kChModpro, force, r, fills);
  };
  row(57);
  row(115, {{'*', s.ListCountText}});
  for (int r : {136, 75, 293, 21}) row(r);
  row(164, {{'*', std::to_string(s.NodeCount)}});
  if (s.SourceStatIndex > 1) row(114, {{'*', std::to_string(s.SourceStatIndex - 1)}});
  if (s.ExitStatIndex > 1) {
    row(153, {{'*', std::to_string(s.ExitStatIndex - 1)}});
    row(481, {}, false);
    row(21);
  }
  if (s.StatValueCount > 0) {
    row(158, {{'*', std::to_string(s.StatValueCount)}});
    row(486);
    row(159);
  }
  row(292);
  Put(s, kChModpro, true, "_nuno:=" + std::to_string(s.NodeCount) + ";");
  row(21);
}

// _bnoreal:=false; _intigraf(_xF,_yF,_nF,1,1,'F');  for a GFUNCTION F in an input or output list.
void GFunctionInitialisationCheck(TranslatorState& s) {
  for (const GFunctionEntry& g : s.GFunctions) {
    if (!g.PointsDefined) FatalError(s, "function not initialized");
    if (!g.InIoList) continue;
    const bool real = g.ArgumentType == "REAL";
    PutRow(s, kChModin1, true, 346, {{'*', real ? "false" : "true"}});
    const std::string classCode = g.Class == "POLYG" ? "1" : g.Class == "SPLINE" ? "2" : g.Class == "STAIR" ? "3"
                                : g.Class == "DISC"  ? "4" : "5";
    const std::string at = g.Class == "SPLINE" ? std::to_string(g.SplineNumber) : "1";
    PutRow(s, kChModin1, true, real ? 343 : 345, {{'&', g.Name}, {'/', g.Name}, {'@', at}, {'%', classCode}});
  }
}

}  // namespace talc
