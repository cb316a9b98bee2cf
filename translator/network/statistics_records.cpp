// The statistics records of unit pru: the node table _ou (which nodes the runtime observes and
// where their lists lie), the variable table _ov, the arrays that hold the gathered values, and
// procedure _aesva, which copies the observed variables into _vas. Variables follow the symbol
// tree in order; each gets its FirstNumber, and I and E nodes their StatisticsIndexText.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/symbols.h"
#include "network/organisation_steps.h"

namespace talc {

namespace {

constexpr std::string_view kNodeTableHead = "const _ou:array[1..*] of record nom:_st80;ind,el,il:integer end=(";
constexpr std::string_view kNodeEntry = "(nom:'*';ind:/;el:&;il:.)";
constexpr std::string_view kNoNodeEntry = "(nom:'H';ind:1;el:1;il:1));";
constexpr std::string_view kNodeRecordCount = "_n_es:integer=*;";
constexpr std::string_view kArrivalArray = "var _nulle:array[1..*] of integer;";
constexpr std::string_view kTransitArrays1 = "var _tmps:array[1..*] of real;_t2ps:array[1..*] of real;";
constexpr std::string_view kTransitArrays2 = "_txps:array[1..*] of real;_tips:array[1..*] of real;";
constexpr std::string_view kListCount = "const _n_list:integer=*;";
constexpr std::string_view kVariableTableHead = "const _ov:array[1..*] of record nom:_st80;ind:integer end=(";
constexpr std::string_view kVariableEntry = "(nom:'*';ind:&)";
constexpr std::string_view kNoVariableEntry = "(nom:'H';ind:1));";
constexpr std::string_view kVariableCounts = "_n_ves:integer=*; _n_vest:integer=/;";
constexpr std::string_view kVariableArrays = "var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..*] of real;";
constexpr std::string_view kVariableCountArray = "_nvv:array[1..*] of integer;";
constexpr std::string_view kValueArray = "var _vas,_t2:array[1../] of real;";
constexpr std::string_view kAesvaHead = "procedure _aesva; var _ki:integer;  begin ";
constexpr std::string_view kAesvaValue = "_vas[/]:=*;";
constexpr std::string_view kAesvaLoop = "for _ki:=1 to * do begin ";
constexpr std::string_view kEnd = "end;";

// The symbols marked as statistics variables, in tree order (left subtree, symbol, right
// subtree). The walk keeps its own stack: a tree of names declared in sorted order is a list.
std::vector<SymbolEntry*> StatisticSymbols(const TranslatorState& s) {
  std::vector<SymbolEntry*> found;
  std::vector<SymbolEntry*> stack;
  SymbolEntry* e = s.SymbolRoot;
  while (e != nullptr || !stack.empty()) {
    for (; e != nullptr; e = e->Left) stack.push_back(e);
    e = stack.back();
    stack.pop_back();
    if (e->IsStatistic) found.push_back(e);
    e = e->Right;
  }
  return found;
}

std::string Fill(std::string_view tmpl, char placeholder, std::string_view text) {
  return SubstituteTemplate(tmpl, placeholder, text);
}

// One _ou entry, followed by a comma unless it is the last of the table.
void EmitNodeEntry(TranslatorState& s, int& written, const std::string& name, int size,
                   const std::string& el, const std::string& il) {
  SetOutFilled(s, kNodeEntry, {{'*', name}, {'/', std::to_string(size)}, {'&', el}, {'.', il}});
  if (++written != s.StatisticsRecordCount) AppendOutText(s, ",");
  Emit(s, kChPru, false);
}

// The entries of node k: I nodes take their slots among the arrival statistics, E nodes among
// the transit statistics (il negative), D nodes add one entry per predecessor link.
void EmitNodeEntries(TranslatorState& s, int k, int& written) {
  NodeRecord& node = s.NodeTable[k];
  const std::string entryList = std::to_string(node.EntryList);
  switch (node.Type) {
    case 'I':
      node.StatisticsIndexText = std::to_string(s.SourceStatIndex);
      EmitNodeEntry(s, written, node.Name, node.Size, "-2", node.StatisticsIndexText);
      s.SourceStatIndex += node.Size;
      break;
    case 'E':
      node.StatisticsIndexText = std::to_string(s.ExitStatIndex);
      EmitNodeEntry(s, written, node.Name, node.Size, entryList, "-" + node.StatisticsIndexText);
      s.ExitStatIndex += node.Size;
      break;
    case 'D':
      EmitNodeEntry(s, written, node.Name, node.Size, "-1", std::to_string(node.EntryListCount));
      for (const NodeLink& link : node.Predecessors) {
        const NodeRecord& q = s.NodeTable[link.Node];
        if (q.Type == 'L')
          EmitNodeEntry(s, written, q.Name, q.Size, "-1", std::to_string(q.InternalList));
        else
          EmitNodeEntry(s, written, q.Name, q.Size, "0", std::to_string(link.ListNo));
      }
      break;
    default:
      EmitNodeEntry(s, written, node.Name, node.Size, entryList, std::to_string(node.InternalList));
      break;
  }
}

// The slot count of a statistics array as text: the slots used, or 1 when there is none.
std::string SlotCountText(std::int64_t nextIndex) {
  return nextIndex > 1 ? std::to_string(nextIndex - 1) : "1";
}

// const _ou:array[1..R] of record nom:_st80;ind,el,il:integer end=( entries ); _n_es:integer=R;
// and the arrays of the arrival and transit statistics; a table with the single entry H when no
// node has statistics.
void WriteNodeTable(TranslatorState& s) {
  if (s.StatisticsRecordCount == 0) {
    EmitText(s, kChPru, true, Fill(kNodeTableHead, '*', "1"));
    EmitText(s, kChPru, true, kNoNodeEntry);
    EmitText(s, kChPru, true, Fill(kNodeRecordCount, '*', "0"));
    EmitText(s, kChPru, true, Fill(kArrivalArray, '*', "1"));
    EmitText(s, kChPru, true, Fill(kTransitArrays1, '*', "1"));
    EmitText(s, kChPru, true, Fill(kTransitArrays2, '*', "1"));
    return;
  }
  const std::string count = std::to_string(s.StatisticsRecordCount);
  EmitText(s, kChPru, true, Fill(kNodeTableHead, '*', count));
  int written = 0;
  for (int k = 1; k <= s.NodeCount; ++k)
    if (s.NodeTable[k].HasStatistics) EmitNodeEntries(s, k, written);
  EmitText(s, kChPru, false, ");");
  EmitText(s, kChPru, true, Fill(kNodeRecordCount, '*', count));
  FlushChannel(s, kChPru);
  s.ArrivalCountText = SlotCountText(s.SourceStatIndex);
  s.TransitCountText = SlotCountText(s.ExitStatIndex);
  EmitText(s, kChPru, false, Fill(kArrivalArray, '*', s.ArrivalCountText));
  EmitText(s, kChPru, false, Fill(kTransitArrays1, '*', s.TransitCountText));
  EmitText(s, kChPru, false, Fill(kTransitArrays2, '*', s.TransitCountText));
}

// const _ov:array[1..V] of record nom:_st80;ind:integer end=( (nom:'N';ind:c), ... );
// _n_ves:integer=V; _n_vest:integer=T; and the arrays of T values. Each variable's FirstNumber
// is the index of its first value. V and T are counted here from the marked symbols of the tree
// (and kept as StatVarCount and StatValueCount), so the table always holds as many entries as it
// declares, also when STATISTICS named a variable twice.
void WriteVariableTable(TranslatorState& s, const std::vector<SymbolEntry*>& vars) {
  if (vars.empty()) {
    EmitText(s, kChPru, true, Fill(kVariableTableHead, '*', "1"));
    EmitText(s, kChPru, true, kNoVariableEntry);
    EmitText(s, kChPru, false, Fill(Fill(kVariableCounts, '*', "0"), '/', "0"));
    EmitText(s, kChPru, true, Fill(kVariableArrays, '*', "1"));
    EmitText(s, kChPru, true, Fill(kVariableCountArray, '*', "1"));
    s.StatVarCount = 0;
    s.StatValueCount = 0;
    s.StatValueCountText = "1";
    return;
  }
  EmitText(s, kChPru, true, Fill(kVariableTableHead, '*', std::to_string(vars.size())));
  int next = 1;
  for (std::size_t i = 0; i < vars.size(); ++i) {
    SymbolEntry* v = vars[i];
    v->FirstNumber = next;
    next += v->ElementCount;
    SetOutFilled(s, kVariableEntry, {{'*', v->NOM}, {'&', std::to_string(v->ElementCount)}});
    if (i + 1 != vars.size()) AppendOutText(s, ",");
    Emit(s, kChPru, false);
  }
  s.StatVarCount = static_cast<int>(vars.size());
  s.StatValueCount = next - 1;
  const std::string values = std::to_string(s.StatValueCount);
  EmitText(s, kChPru, false, ");");
  EmitText(s, kChPru, true, Fill(Fill(kVariableCounts, '*', std::to_string(s.StatVarCount)), '/', values));
  FlushChannel(s, kChPru);
  s.StatValueCountText = s.StatValueCount > 0 ? values : "1";
  EmitText(s, kChPru, true, Fill(kVariableArrays, '*', s.StatValueCountText));
  EmitText(s, kChPru, true, Fill(kVariableCountArray, '*', s.StatValueCountText));
}

// procedure _aesva; var _ki:integer;  begin _vas[1]:=A ; for _ki:=1 to 3 do begin
// _vas[2+_ki-1]:=B[_ki]; end; end; -- the values lie one after another in _vas.
void WriteAesva(TranslatorState& s, const std::vector<SymbolEntry*>& vars) {
  EmitText(s, kChModpro, true, kAesvaHead);
  long long p = 0;
  long long previous = 1;
  for (const SymbolEntry* v : vars) {
    p += previous;
    const int c = v->ElementCount;
    if (c == 1) {
      SetOutFilled(s, kAesvaValue, {{'*', v->NOM + " "}, {'/', std::to_string(p)}});
      Emit(s, kChModpro, false);
    } else if (c > 1) {
      EmitText(s, kChModpro, true, Fill(kAesvaLoop, '*', std::to_string(c)));
      SetOutFilled(s, kAesvaValue, {{'*', v->NOM + "[_ki]"}, {'/', std::to_string(p) + "+_ki-1"}});
      Emit(s, kChModpro, false);
      EmitText(s, kChModpro, true, kEnd);
    }
    previous = c;
  }
  EmitText(s, kChModpro, true, kEnd);
}

}  // namespace

void WriteStatisticsRecords(TranslatorState& s) {
  s.SourceStatIndex = 1;
  s.ExitStatIndex = 1;
  s.ArrivalCountText = "1";
  s.TransitCountText = "1";
  WriteNodeTable(s);
  EmitText(s, kChPru, false, Fill(kListCount, '*', s.ListCountText));
  const std::vector<SymbolEntry*> vars = StatisticSymbols(s);
  WriteVariableTable(s, vars);
  EmitText(s, kChPru, true, Fill(kValueArray, '/', s.StatValueCountText));
  WriteAesva(s, vars);
  FlushChannel(s, kChPru);
  FlushChannel(s, kChModini);
}

}  // namespace talc
