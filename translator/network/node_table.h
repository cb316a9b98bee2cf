// The node table: one record per node header of the NETWORK section, in source order and indexed
// from 1, as node discovery builds it and network organisation completes it. Every other part of
// the translator refers to a node by its index.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "driver/name_index.h"

namespace talc {

// A successor or predecessor of a node.
struct NodeLink {
  std::string Name;             // the node named, at most 23 characters
  int Node = 0;                 // its index in the node table, filled by network organisation
  std::string Subscript = "1";  // a successor's subscript item as written (NAME[x]); a predecessor's size
  int ListNo = 0;               // the list through which messages pass on this link, from organisation
};

struct NodeRecord {
  std::string Name;                     // upper case, at most 23 characters
  char Type = 'O';                      // A C D E G I L R, or O for any other letter
  std::vector<NodeLink> Successors;     // in the order written; empty when none were written
  std::vector<NodeLink> Predecessors;   // built by network organisation
  std::vector<std::string> Labels;      // LABEL names of the header, in order
  int SubEntryList = 0;                 // copied from a feeding L node by organisation
  int Size = 1;                         // elements of a node array [1..N], else 1
  bool HasMessageType = false;          // its message record type is declared
  int EntryList = 0;                    // first entry list; -1: declared by MESSAGES/NODES, not yet numbered
  int InternalList = 0;                 // first internal list; -1 as for EntryList
  int HeaderEndLine = 0;                // number of the line holding the header's :: or VAR
  int HeaderEndLineRef = 0;             // that line's index in the line store
  int EndLine = 0;                      // the header's first line; organisation: the node text's last line
  int BodyColumn = 0;                   // column on HeaderEndLineRef where the node's code begins
  bool DeclaredInMessages = false;      // named by a MESSAGES/NODES declaration
  int EntryListCount = 0;               // entry lists per node element, from organisation
  bool HasStatistics = false;           // named by STATISTICS (or ALLNODES)
  std::string StatisticsIndexText = " ";  // I and E nodes with statistics: first index in the node statistics arrays
  bool HasCPredecessor = false;         // from organisation
  int ModuleStart = 0;                  // the module number when this node opens a module, else 0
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
