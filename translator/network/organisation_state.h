// The state of network organisation and of the generators it calls (message procedures and
// storage, statistics records): list numbers, the list-name table and the counters later passes read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/text_list.h"

namespace talc {

// The case elements of one copying procedure, kept until they are written.
using CaseList = TextList;

// The largest node array a network may declare, and the most message lists it may number: the
// generated tables index both with Pascal integers, and every list costs a name in _tnl.
inline constexpr int kMaxNodeSize = 32767;
inline constexpr int kMaxListCount = 65535;

struct OrganisationState {
  // Network organisation.
  int NextListNumber = 1;                  // the next list number; after organisation the lists are 1..NextListNumber-1
  TextList ListNameTable;                  // the quoted names of all lists, in list-number order
  int StatisticsRecordCount = 0;           // node statistics records: one per node with statistics, D nodes one more per predecessor
  int LastSourceNode = 0;                  // index of the last I node in source order
  std::string ListCountText = "1";         // the number of lists as text, "1" when there is none
  std::string MessageTypeText;             // the type number (as text) of the message record being added
  bool StatisticsDeclared = false;         // a STATISTICS list was not empty, or an R node declared its U_ variable
  std::string TableCountText = "1";        // the number of TABLES entries as text, "1" when there are none

  // Message procedures: the case elements of _uprv, _upvro and _uprvo until they are written.
  CaseList UprvCases;   // case elements of _uprv
  CaseList UpvroCases;  // case elements of _upvro
  CaseList UprvoCases;  // case elements of _uprvo

  // Statistics records.
  std::int64_t SourceStatIndex = 1;     // next free index in the statistics arrays of I nodes
  std::int64_t ExitStatIndex = 1;       // next free index in the statistics arrays of E nodes
  std::string ArrivalCountText = "1";   // size of _nulle: I node statistics slots, "1" when none
  std::string TransitCountText = "1";   // size of _tmps, _t2ps, _txps, _tips: E node slots, "1" when none
  std::string StatValueCountText = "1"; // size of _vas and the variable statistics arrays, "1" when none
};

}  // namespace talc
