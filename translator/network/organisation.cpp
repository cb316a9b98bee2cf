// Network organisation: the node headers become a checked network. Successor names are resolved
// (with default successors and NOSUC), predecessor links are built and the type rules checked,
// and the message lists are numbered, internal lists before entry lists, each group in node
// order. Then the network's declarations go into unit pru (channel 1) and MODPRO (channel 3):
// the list arrays, the message procedures, _inieli, _com, the statistics records, blck, the
// list-name table _tnl, the node tables and the frequency-table names.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "network/organisation.h"
#include "network/organisation_steps.h"

namespace talc {

namespace {

constexpr int kRowMessageTypeHead = 1;  // "type _pfr*=^_f*;_f*=record gt,use,et,xt:real;"
constexpr int kRowMessageTypeEnd = 2;   // " end; var _p*,_po*:_pfr*;"
constexpr int kRowEnd = 21;             // "end;"
constexpr int kRowMeld = 500;           // "const _meld:array[1..*,1..&] of integer="

constexpr std::string_view kListDeclarations[] = {
    "type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;",
    "var _fl,_ll:array[1..*] of _pl; ",
    "type _lsr=array[1..*] of real; _lsi=array[1..*] of longint;",
    "_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;",
    "_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;",
    "const nlist:integer=*;",
};
constexpr std::string_view kStateVectorTypes = "type _arrv=array[1..*] of real; _arrm=array[1..6,1..*] of real;";
constexpr std::string_view kStateVectorVar = "var _y:_arrv absolute /;";
constexpr std::string_view kInieli[] = {
    "procedure _inieli; begin  ",
    "new(_l);new(_lm);new(_en);new(_la);new(_lp);new(_l2);new(_hc);",
    "new(_tl);new(_tp);new(_tw);new(_tp2);new(_tw2);new(_tpp);",
    "new(_mtp);new(_de);new(_dp);",
    "end;",
};
constexpr std::string_view kComHead = "procedure _com; var ino:integer;begin time:=0;_es:=false;_ff:=nil;evp:=0;";
constexpr std::string_view kEmptyStat = "procedure stat; begin end;";
constexpr std::string_view kBlck = "var blck:array[1..*] of boolean;";
constexpr std::string_view kTnlHead = "const _tnl: array[1..*] of string[15] =(";
constexpr std::string_view kNoListName = "'EL_V');";
constexpr std::string_view kNnoHead = "const _nno:array[1..*] of string[12]=(";
constexpr std::string_view kTipnodHead = "const _tipnod:array[1..*] of char=";
constexpr std::string_view kNumelHead = "const _numel:array[1..*] of integer=";
constexpr std::string_view kMulnoHead = "const _mulno:array[1..*] of integer=";
constexpr std::string_view kNoMeldRows = "((0));";
constexpr std::string_view kFreqNamesHead = "const _n_f/:array[1..*] of _st80=(";
constexpr std::string_view kNoFreqVariable = "'_VFA');";
constexpr std::string_view kNoFreqTable = "'_TFA');";

std::string Decimal(long long n) { return std::to_string(n); }

NodeRecord& Node(TranslatorState& s, int k) { return s.NodeTable[k]; }

// For predecessor p and successor k: the first of p's successor links that names k. Pass 2
// fills it while it walks the links, so that handing a list back to a predecessor does not walk
// the predecessor's successors again. The pairs lie in one open-addressed table, sized for every
// link of the network before the walk begins.
class FirstLinks {
 public:
  explicit FirstLinks(std::size_t links) {
    std::size_t size = 64;
    while (size < 2 * links) size *= 2;
    slots_.resize(size);
  }

  // Records link `index` for the pair unless the pair has one.
  void Insert(int p, int k, int index) {
    const std::uint64_t key = Key(p, k);
    std::size_t i = Start(key);
    for (; slots_[i].key != 0; i = Next(i))
      if (slots_[i].key == key) return;
    slots_[i] = Slot{key, index};
  }

  // The link recorded for the pair, or -1.
  int Find(int p, int k) const {
    const std::uint64_t key = Key(p, k);
    for (std::size_t i = Start(key); slots_[i].key != 0; i = Next(i))
      if (slots_[i].key == key) return slots_[i].index;
    return -1;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: free (node indices begin at 1)
    int index = 0;
  };
  static std::uint64_t Key(int p, int k) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32) | static_cast<std::uint32_t>(k);
  }
  std::size_t Start(std::uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1); }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  std::vector<Slot> slots_;  // a power of two in size, at most half of them used
};

// The decimal list number as text, "1" when no list exists.
std::string ListCount(const TranslatorState& s) {
  return s.NextListNumber > 1 ? Decimal(s.NextListNumber - 1) : "1";
}

// AddListNames (node, kind, count): appends 'IL_QUEUE 1 ', 'IL_QUEUE 2 ', ... (kind IL or EL),
// so a name's position in the table is its list number. A name holds at most 23 characters: a
// long node name makes the text longer, and it is cut but keeps its closing quote, so that _tnl
// stays a list of quoted texts. Each name is put together in a buffer and stored at its length,
// so that the short names of nearly every model need no allocation of their own.
void AddListNames(TranslatorState& s, int k, std::string_view kind, int count) {
  const std::string_view node = std::string_view(Node(s, k).Name).substr(0, kNameCapacity);
  // "'" KIND "_" NODE " " once, then for each list its number (10 digits at most) and " '".
  std::array<char, 4 + kNameCapacity + 16> name;
  char* stem = name.data();
  *stem++ = '\'';
  stem = std::copy(kind.begin(), kind.end(), stem);
  *stem++ = '_';
  stem = std::copy(node.begin(), node.end(), stem);
  *stem++ = ' ';
  for (int j = 1; j <= count; ++j) {
    char* end = std::to_chars(stem, name.data() + name.size() - 2, j).ptr;
    *end++ = ' ';
    *end++ = '\'';
    const std::size_t length = static_cast<std::size_t>(end - name.data());
    if (length <= static_cast<std::size_t>(kNameCapacity))
      s.ListNameTable.push_back(std::string_view(name.data(), length));
    else
      s.ListNameTable.push_back(std::string_view(name.data(), kNameCapacity - 1), "'");
  }
}

// Takes `count` list numbers for node k. The lists are bounded: every one costs a name in _tnl
// and slots in the list arrays, and a node array of absurd size would otherwise make the
// translator number lists without end.
int TakeLists(TranslatorState& s, int k, long long count) {
  if (s.NextListNumber - 1 + count > kMaxListCount)
    NodeHeaderError(s, k, "node with illegal subscript " + Node(s, k).Name);
  const int first = s.NextListNumber;
  s.NextListNumber += static_cast<int>(count);
  return first;
}

// Numbering entry lists of node k: Size lists, named EL.
void NumberEntryLists(TranslatorState& s, int k) {
  NodeRecord& node = Node(s, k);
  node.EntryList = TakeLists(s, k, node.Size);
  AddListNames(s, k, "EL", node.Size);
}

// PassListToPredecessor (link): link is a predecessor link of node k; the first link of the
// predecessor's successors that names k receives the same list.
void PassListToPredecessor(TranslatorState& s, const FirstLinks& first, int k, const NodeLink& link) {
  const int index = first.Find(link.Node, k);
  if (index >= 0) Node(s, link.Node).Successors[static_cast<std::size_t>(index)].ListNo = link.ListNo;
}

// SetPredecessorLists (node k): messages from every predecessor go into k's entry list.
void SetPredecessorLists(TranslatorState& s, const FirstLinks& first, int k) {
  NodeRecord& node = Node(s, k);
  for (NodeLink& link : node.Predecessors) {
    link.ListNo = node.EntryList;
    PassListToPredecessor(s, first, k, link);
  }
}

// Pass 1: node ends, successors. A node's text ends where the next header begins; the last
// one's at the INIT line. A written successor list is resolved (NOSUC drops it); a node without
// one follows on to the next node unless it is of type E, O, A or C, is the last node, or the
// next node is of type I or A.
bool TakesDefaultSuccessor(const TranslatorState& s, int k) {
  const char type = s.NodeTable[k].Type;
  if (type == 'E' || type == 'O' || type == 'A' || type == 'C') return false;
  if (k == s.NodeCount) return false;
  const char next = s.NodeTable[k + 1].Type;
  return next != 'I' && next != 'A';
}

// A successor name is the first node of that name (the node table's name index gives the node a
// walk from node 1 would find).
void ResolveSuccessors(TranslatorState& s, int k) {
  NodeRecord& node = Node(s, k);
  if (node.Successors.front().Name == "NOSUC") {
    node.Successors.clear();
    return;
  }
  for (NodeLink& link : node.Successors) {
    link.Node = s.NodeIndexByName.Find(link.Name);
    if (link.Node == 0) NodeHeaderError(s, k, "not defined succesor " + link.Name);
  }
}

void ResolveNodeEndsAndSuccessors(TranslatorState& s) {
  for (int k = 1; k <= s.NodeCount; ++k) {
    NodeRecord& node = Node(s, k);
    node.Predecessors.clear();
    if (k > 1) Node(s, k - 1).EndLine = node.EndLine;
    // A node array has at least one element; a size of 0 would give array[1..0] declarations
    // and lists that other nodes share. A C node cannot be an array at all: its procedure keeps
    // one activity flag, one first-step flag and one clock (ino selects what it does, not an
    // element), so an array of them has nothing its generated code could compile against.
    if (node.Size < 1 || node.Size > kMaxNodeSize || (node.Type == 'C' && node.Size > 1))
      NodeHeaderError(s, k, "node with illegal subscript " + node.Name);
    if (!node.Successors.empty()) {
      ResolveSuccessors(s, k);
    } else if (TakesDefaultSuccessor(s, k)) {
      const NodeRecord& next = Node(s, k + 1);
      node.Successors.push_back(NodeLink{next.Name, k + 1, Decimal(next.Size), 0});
    }
  }
  if (s.NodeCount > 0) Node(s, s.NodeCount).EndLine = s.SectionLines[1];
}

// Pass 2: predecessors and the type rules on links. Each node's predecessors stand in ascending
// order of predecessor index; a node that names the same successor twice appears twice.
void CheckLink(TranslatorState& s, int k, int p) {
  const NodeRecord& from = Node(s, k);
  NodeRecord& to = Node(s, p);
  if (from.Type == 'C') to.HasCPredecessor = true;
  if (to.Type == 'I') NodeHeaderError(s, k, "I type node succesor of " + from.Name);
  if (to.Type == 'C' && from.Type != 'C') NodeHeaderError(s, k, "C type node succesor of " + from.Name);
  if (from.Type == 'L' && to.Type == 'L') NodeHeaderError(s, k, "L type node succesor of L type node " + from.Name);
}

void BuildPredecessors(TranslatorState& s, FirstLinks& first) {
  for (int k = 1; k <= s.NodeCount; ++k) {
    const std::vector<NodeLink>& successors = Node(s, k).Successors;
    for (std::size_t i = 0; i < successors.size(); ++i) {
      const int p = successors[i].Node;
      CheckLink(s, k, p);
      first.Insert(k, p, static_cast<int>(i));
      const NodeRecord& from = Node(s, k);
      Node(s, p).Predecessors.push_back(NodeLink{from.Name, k, Decimal(from.Size), 0});
    }
  }
}

// Pass 3: internal lists, for L and R nodes and for O nodes that declared IL in MESSAGES/NODES.
void NumberInternalLists(TranslatorState& s) {
  for (int k = 1; k <= s.NodeCount; ++k) {
    NodeRecord& node = Node(s, k);
    if (node.Type == 'L' || node.Type == 'R' || (node.Type == 'O' && node.InternalList == -1)) {
      node.InternalList = TakeLists(s, k, node.Size);
      AddListNames(s, k, "IL", node.Size);
    }
  }
}

// Pass 4, one rule per node type.

void RequirePredecessors(TranslatorState& s, int k) {
  if (Node(s, k).Predecessors.empty()) NodeHeaderError(s, k, "Node " + Node(s, k).Name + " without predecessor");
}

void OrganiseANode(TranslatorState& s, const FirstLinks&, int k) {
  if (!Node(s, k).Predecessors.empty()) NodeHeaderError(s, k, "Node " + Node(s, k).Name + " with predecessor");
}

// An O node takes messages only through an entry list declared in MESSAGES/NODES.
void OrganiseONode(TranslatorState& s, const FirstLinks& first, int k) {
  NodeRecord& node = Node(s, k);
  if (node.Predecessors.empty()) return;
  if (node.EntryList == 0) NodeHeaderError(s, k, "Node " + node.Name + " without EL");
  NumberEntryLists(s, k);
  SetPredecessorLists(s, first, k);
}

void OrganiseENode(TranslatorState& s, const FirstLinks& first, int k) {
  RequirePredecessors(s, k);
  NumberEntryLists(s, k);
  SetPredecessorLists(s, first, k);
}

// A gate or resource fed by an L node whose first successor it is takes that node's queue as
// its entry list; otherwise it numbers lists of its own. An L predecessor that leads first to
// another node leaves the entry list at 0.
void OrganiseGateOrResource(TranslatorState& s, const FirstLinks& first, int k) {
  RequirePredecessors(s, k);
  NodeRecord& node = Node(s, k);
  const NodeRecord* queue = nullptr;
  for (const NodeLink& link : node.Predecessors)
    if (Node(s, link.Node).Type == 'L') {
      queue = &Node(s, link.Node);
      break;
    }
  if (queue == nullptr) {
    NumberEntryLists(s, k);
  } else if (!queue->Successors.empty() && queue->Successors.front().Node == k) {
    if (queue->Size != node.Size) NodeHeaderError(s, k, "mismatch dimension nodes " + node.Name + " " + queue->Name);
    node.EntryList = queue->InternalList;
    node.SubEntryList = queue->SubEntryList;
    node.EntryListCount = queue->Size;
  }
  SetPredecessorLists(s, first, k);
}

void OrganiseLNode(TranslatorState& s, const FirstLinks& first, int k) {
  const NodeRecord& node = Node(s, k);
  if (node.Predecessors.empty()) NodeHeaderError(s, k, "L type node without predecessor " + node.Name);
  if (!node.Successors.empty() && Node(s, node.Successors.front().Node).Type == 'E')
    NodeHeaderError(s, k, "node E first succesor of " + node.Name);
  NumberEntryLists(s, k);
  SetPredecessorLists(s, first, k);
}

// A D node has one group of entry lists per predecessor link (its size times the predecessor's
// size); a feeding L node's queue serves as that link's list.
void OrganiseDNode(TranslatorState& s, const FirstLinks& first, int k) {
  NodeRecord& node = Node(s, k);
  if (node.Predecessors.empty()) NodeHeaderError(s, k, "D type node without predecessor " + node.Name);
  if (node.Size > 1) NodeHeaderError(s, k, "subscripted node D ");
  node.EntryListCount = 0;
  for (NodeLink& link : node.Predecessors) {
    const NodeRecord& q = Node(s, link.Node);
    if (node.HasStatistics) s.StatisticsRecordCount += 1;
    node.EntryListCount += q.Size;
    if (q.Type == 'L') {
      link.ListNo = q.InternalList;
    } else {
      const long long count = static_cast<long long>(q.Size) * node.Size;
      link.ListNo = TakeLists(s, k, count);
      AddListNames(s, k, "EL", static_cast<int>(count));
    }
    PassListToPredecessor(s, first, k, link);
  }
}

// An I node not named in MESSAGES/NODES gets its own message record type
//     type _pfrK=^_fK;_fK=record gt,use,et,xt:real;   (row 1)
//      end; var _pK,_poK:_pfrK;                       (row 2)
// and its closed case elements in the message procedures.
void OrganiseINode(TranslatorState& s, const FirstLinks&, int k) {
  NodeRecord& node = Node(s, k);
  s.LastSourceNode = k;
  if (!node.DeclaredInMessages) {
    const std::string number = Decimal(k);
    EmitFilled(s, kChPru, true, CodeTemplate(kRowMessageTypeHead), {{'*', number}});
    EmitFilled(s, kChPru, true, CodeTemplate(kRowMessageTypeEnd), {{'*', number}});
    s.MessageTypeText = number;
    AddMessageTypeCases(s, number, true);
  }
  node.HasMessageType = true;
}

using NodeRule = void (*)(TranslatorState&, const FirstLinks&, int);

struct TypeRule {
  char type;
  NodeRule rule;
};

// C nodes and the types not listed need nothing here.
constexpr TypeRule kTypeRules[] = {
    {'A', OrganiseANode},          {'O', OrganiseONode}, {'E', OrganiseENode},
    {'G', OrganiseGateOrResource}, {'R', OrganiseGateOrResource}, {'L', OrganiseLNode},
    {'D', OrganiseDNode},          {'I', OrganiseINode},
};

void ApplyTypeRules(TranslatorState& s, const FirstLinks& first) {
  s.StatisticsRecordCount = 0;
  // Every I node adds two case elements to each case list.
  int sources = 0;
  for (int k = 1; k <= s.NodeCount; ++k) sources += Node(s, k).Type == 'I' ? 1 : 0;
  for (auto* cases : {&s.UprvCases, &s.UpvroCases, &s.UprvoCases}) cases->reserve(2 * static_cast<std::size_t>(sources));
  for (int k = 1; k <= s.NodeCount; ++k) {
    NodeRecord& node = Node(s, k);
    node.EntryListCount = 1;
    if (node.HasStatistics) s.StatisticsRecordCount += 1;
    for (const TypeRule& r : kTypeRules)
      if (r.type == node.Type) {
        r.rule(s, first, k);
        break;
      }
  }
}

// Step 1: the list heads and tails _fl, _ll, the per-list arrays and nlist, all of L elements.
void WriteListDeclarations(TranslatorState& s) {
  for (std::string_view line : kListDeclarations) EmitFilled(s, kChPru, true, line, {{'*', s.ListCountText}});
  FlushChannel(s, kChPru);
}

// Step 2: the message procedures.
void WriteMessageProcedures(TranslatorState& s) {
  FinishMessageProcedures(s);
  WriteElimProcedure(s);
  WriteNewrProcedure(s);
  FlushChannel(s, kChModpro);
}

// Step 3: the continuous state vector lies over the continuous variables, from the first one
// on; without them it is one element laid over IT.
void WriteStateVector(TranslatorState& s) {
  const bool continuous = s.ContDeclared && s.ContCount > 0 && !s.FirstContName.empty();
  const std::string count = continuous ? Decimal(s.ContCount) : "1";
  EmitText(s, kChPru, true, SubstituteTemplate(kStateVectorTypes, '*', count));
  EmitText(s, kChPru, true, SubstituteTemplate(kStateVectorVar, '/', continuous ? s.FirstContName : "IT"));
}

// Step 4: _inieli allocates the per-list arrays.
void WriteInieli(TranslatorState& s) {
  for (std::string_view line : kInieli) EmitText(s, kChModpro, true, line);
}

// Step 5: _com resets the clock and the event list and gives R and C nodes their storage.
void WriteCom(TranslatorState& s) {
  EmitText(s, kChModpro, true, kComHead);
  for (int k = 1; k <= s.NodeCount; ++k) {
    if (Node(s, k).Type == 'R') DeclareResourceStorage(s, k);
    if (Node(s, k).Type == 'C') DeclareCNodeStorage(s, k);
  }
  EmitText(s, kChModpro, true, CodeTemplate(kRowEnd));
}

// Step 6: the GFUNCTION code, and step 13: the data-base table declarations. Their generators
// come with the GFUNCTIONS and DBTABLES declarations; until then these steps write nothing.
void WriteGFunctionStep(TranslatorState&) {}
void WriteDbTableStep(TranslatorState&) {}

// Steps 7 to 10: the empty stat when nothing is observed, the statistics records, blck and _tnl.
void WriteBlockingAndListNames(TranslatorState& s) {
  EmitFilled(s, kChPru, true, kBlck, {{'*', Decimal(s.NodeCount)}});
  EmitFilled(s, kChPru, true, kTnlHead, {{'*', s.ListCountText}});
  if (s.ListNameTable.empty()) {
    EmitText(s, kChPru, false, kNoListName);
    return;
  }
  EmitText(s, kChPru, false, s.ListNameTable.front());
  for (std::size_t i = 1; i < s.ListNameTable.size(); ++i) EmitParts(s, kChPru, false, {",", s.ListNameTable[i]});
  EmitText(s, kChPru, false, ");");
}

// One node table: its head with N, then "(" and the first element, "," and each further one, ");".
template <typename Element>
void WriteNodeTable(TranslatorState& s, std::string_view head, Element element) {
  EmitFilled(s, kChPru, true, head, {{'*', Decimal(s.NodeCount)}});
  for (int k = 1; k <= s.NodeCount; ++k) EmitParts(s, kChPru, false, {k == 1 ? "(" : ",", element(k)});
  EmitText(s, kChPru, false, ");");
}

// _meld: one row per D node, (ELC, its links' lists, 0 up to M), in an array of ND x M+1.
void WriteMeld(TranslatorState& s) {
  int nd = 0;
  int m = 0;
  for (int k = 1; k <= s.NodeCount; ++k)
    if (Node(s, k).Type == 'D') {
      ++nd;
      m = std::max(m, Node(s, k).EntryListCount);
    }
  if (nd == 0) {
    const std::string head = SubstituteTemplate(SubstituteTemplate(CodeTemplate(kRowMeld), '*', "1"), '&', "1");
    EmitText(s, kChPru, true, head + std::string(kNoMeldRows));
    return;
  }
  EmitText(s, kChPru, true, SubstituteTemplate(SubstituteTemplate(CodeTemplate(kRowMeld), '*', Decimal(nd)), '&', Decimal(m + 1)));
  EmitText(s, kChPru, true, "( ");
  int row = 0;
  for (int k = 1; k <= s.NodeCount; ++k) {
    const NodeRecord& node = Node(s, k);
    if (node.Type != 'D') continue;
    const bool lastRow = ++row == nd;
    EmitParts(s, kChPru, false, {"(", Decimal(node.EntryListCount), ", "});
    for (int e = 1; e <= m; ++e) {
      const std::size_t link = static_cast<std::size_t>(e - 1);
      const std::string value = link < node.Predecessors.size() ? Decimal(node.Predecessors[link].ListNo) : "0";
      EmitText(s, kChPru, false, value + (e < m ? ", " : lastRow ? " ));" : " ),"));
    }
  }
}

// Step 11: _nno, _tipnod, _numel (a D node's running number among the D nodes, else the entry
// list), _mulno and _meld.
void WriteNodeTables(TranslatorState& s) {
  const int n = s.NodeCount;
  EmitFilled(s, kChPru, true, kNnoHead, {{'*', Decimal(n)}});
  for (int k = 1; k <= n; ++k) EmitParts(s, kChPru, false, {"'", Node(s, k).Name, k < n ? "'," : "');"});
  WriteNodeTable(s, kTipnodHead, [&](int k) { return std::string{'\'', Node(s, k).Type, '\''}; });
  int dNumber = 0;
  WriteNodeTable(s, kNumelHead, [&](int k) {
    return Decimal(Node(s, k).Type == 'D' ? ++dNumber : Node(s, k).EntryList);
  });
  WriteNodeTable(s, kMulnoHead, [&](int k) { return Decimal(Node(s, k).Size); });
  WriteMeld(s);
}

// Step 12: the names of the tabulated variables (_n_fv) and of their tables (_n_ft).
void WriteFreqNames(TranslatorState& s, std::string_view kind, std::string_view none,
                    std::string DeclarationState::FreqTableEntry::*field) {
  EmitText(s, kChPru, true, SubstituteTemplate(SubstituteTemplate(kFreqNamesHead, '/', kind), '*', s.TableCountText));
  if (s.FreqTables.empty()) {
    EmitText(s, kChPru, false, none);
    return;
  }
  for (std::size_t i = 0; i < s.FreqTables.size(); ++i)
    EmitText(s, kChPru, false, (i == 0 ? "'" : ",'") + s.FreqTables[i].*field + "'");
  EmitText(s, kChPru, false, ");");
}

void WriteFreqTableNames(TranslatorState& s) {
  const std::size_t count = s.FreqTables.size();
  s.TableCountText = count > 0 ? Decimal(static_cast<long long>(count)) : "1";
  WriteFreqNames(s, "v", kNoFreqVariable, &DeclarationState::FreqTableEntry::VarName);
  WriteFreqNames(s, "t", kNoFreqTable, &DeclarationState::FreqTableEntry::TableName);
}

// Step 14, trace mode only: every node with its lists, successors and predecessors.
void TraceNetwork(TranslatorState& s) {
  if (!s.TraceMode) return;
  for (int k = 1; k <= s.NodeCount; ++k) {
    const NodeRecord& n = Node(s, k);
    s.platform.WaitForEnter();
    s.platform.Out(Decimal(k) + " " + n.Name + " " + std::string(1, n.Type) + " " + Decimal(n.Size) + " EL " +
                   Decimal(n.EntryList) + " IL " + Decimal(n.InternalList) + "  SUBEL " + Decimal(n.SubEntryList) +
                   " L " + Decimal(n.EndLine) + " C " + Decimal(n.BodyColumn));
    s.platform.Out("SUCESORES");
    for (const NodeLink& l : n.Successors) s.platform.Out(l.Name + "  SUB " + l.Subscript + " ELSUC " + Decimal(l.ListNo));
    s.platform.Out("");
    s.platform.Out("ANTECESORES");
    for (const NodeLink& l : n.Predecessors) s.platform.Out(l.Name + " EL " + Decimal(l.ListNo));
    s.platform.Out("");
  }
}

// The successor links of the network, after pass 1.
std::size_t LinkCount(const TranslatorState& s) {
  std::size_t links = 0;
  for (int k = 1; k <= s.NodeCount; ++k) links += s.NodeTable[k].Successors.size();
  return links;
}

}  // namespace

void OrganiseNetwork(TranslatorState& s) {
  ResolveNodeEndsAndSuccessors(s);
  {
    // The table of first links is given back once the lists are numbered, before the writing
    // steps begin to allocate.
    FirstLinks first(LinkCount(s));
    BuildPredecessors(s, first);
    NumberInternalLists(s);
    ApplyTypeRules(s, first);
  }
  s.ListCountText = ListCount(s);

  WriteListDeclarations(s);
  WriteMessageProcedures(s);
  WriteStateVector(s);
  WriteInieli(s);
  WriteCom(s);
  WriteGFunctionStep(s);
  if (!s.StatisticsDeclared) EmitText(s, kChModpro, true, kEmptyStat);
  WriteStatisticsRecords(s);
  WriteBlockingAndListNames(s);
  WriteNodeTables(s);
  WriteFreqTableNames(s);
  WriteDbTableStep(s);
  TraceNetwork(s);
}

}  // namespace talc
