// The node table: one record per node header of the NETWORK section, in source order and indexed
// from 1, as node discovery builds it and network organisation completes it. Every other part of
// the translator refers to a node by its index.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/capacities.h"
#include "driver/name_index.h"

namespace talc {

// A name of at most kNameCapacity characters held in place: a node's name, the name and the
// subscript of a link, a node's statistics index. A record or a link then needs no allocation of
// its own and takes little room in the table or in its node's vector. What would pass the
// capacity is cut off, as a name read from the model is. It reads like the std::string it stands for.
class NameText {
 public:
  NameText() = default;
  NameText(std::string_view text) { assign(text); }
  NameText(const std::string& text) { assign(text); }
  NameText(const char* text) { assign(text); }

  std::string_view view() const { return {text_, size_}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  char operator[](std::size_t i) const { return text_[i]; }

  void assign(std::string_view text) {
    size_ = static_cast<unsigned char>(std::min(text.size(), sizeof text_));
    text.copy(text_, size_);
  }

  friend bool operator==(const NameText& a, std::string_view b) { return a.view() == b; }
  friend std::string operator+(std::string a, const NameText& b) { return a.append(b.view()); }
  friend std::string operator+(const NameText& a, std::string_view b) { return std::string(a.view()).append(b); }

 private:
  char text_[kNameCapacity]{};  // zeroed, so that a copy reads no unset byte
  unsigned char size_ = 0;
};

// A successor or predecessor of a node.
struct NodeLink {
  NameText Name;               // the node named
  int Node = 0;                // its index in the node table, filled by network organisation
  NameText Subscript = "1";    // a successor's subscript item as written (NAME[x]); a predecessor's size
  int ListNo = 0;              // the list through which messages pass on this link, from organisation
};

// The fields are ordered so that the flags and the type letter share one word.
struct NodeRecord {
  NameText Name;                        // upper case
  std::vector<NodeLink> Successors;     // in the order written; empty when none were written
  std::vector<NodeLink> Predecessors;   // built by network organisation
  std::vector<std::string> Labels;      // LABEL names of the header, in order
  NameText StatisticsIndexText = " ";   // I and E nodes with statistics: first index in the node statistics arrays
  int SubEntryList = 0;                 // copied from a feeding L node by organisation
  int Size = 1;                         // elements of a node array [1..N], else 1
  int EntryList = 0;                    // first entry list; -1: declared by MESSAGES/NODES, not yet numbered
  int InternalList = 0;                 // first internal list; -1 as for EntryList
  int HeaderEndLine = 0;                // number of the line holding the header's :: or VAR
  int HeaderEndLineRef = 0;             // that line's index in the line store
  int EndLine = 0;                      // the header's first line; organisation: the node text's last line
  int BodyColumn = 0;                   // column on HeaderEndLineRef where the node's code begins
  int EntryListCount = 0;               // entry lists per node element, from organisation
  int ModuleStart = 0;                  // the module number when this node opens a module, else 0
  char Type = 'O';                      // A C D E G I L R, or O for any other letter
  bool HasMessageType = false;          // its message record type is declared
  bool DeclaredInMessages = false;      // named by a MESSAGES/NODES declaration
  bool HasStatistics = false;           // named by STATISTICS (or ALLNODES)
  bool HasCPredecessor = false;         // from organisation
};

// The node discovery results held by the translator state.
struct NetworkState {
  std::vector<NodeRecord> NodeTable{1};  // element 0 is unused: nodes are 1..NodeCount
  int NodeCount = 0;                     // number of nodes accepted
  int ModuleNumber = 1;                  // raised by every MODULE line
  // The first node of each name, so that a name is found without walking the table; the result
  // is the one a walk from node 1 would give.
  NameIndex NodeIndexByName;
};

// Appends `node` as node NodeCount + 1 and returns its index. The name index keeps the first node
// of each name, so a later node of the same name does not hide an earlier one.
inline int AppendNode(NetworkState& n, NodeRecord node) {
  n.NodeTable.push_back(std::move(node));
  ++n.NodeCount;
  n.NodeIndexByName.Insert(n.NodeTable.back().Name, n.NodeCount);
  return n.NodeCount;
}

}  // namespace talc
