// Network organisation: the node headers become a checked network with numbered message lists,
// and the network's declarations and procedures are written into unit pru (channels 1 and 3).
// It runs once, inside the declaration pass: at the PROCEDURES class or at the section's end.
#pragma once

#include <string>

#include "driver/translator_state.h"

namespace talc {

// OrganiseNetwork reads the node table as node discovery and the MESSAGES/NODES, STATISTICS and
// TABLES declarations left it, and completes it: every successor link names its node (default
// successors supplied, NOSUC dropped), every node has its predecessor links in ascending order
// of predecessor, every node that keeps messages has its internal and entry lists (all internal
// lists first, then the entry lists, each group in node order), and both ends of each link
// carry the list through which messages pass. A node's EndLine becomes the last line of its
// text. It leaves NextListNumber, ListNameTable, StatisticsRecordCount, LastSourceNode,
// ListCountText and TableCountText, the statistics indices of I and E nodes and variables, and
// the U_, F_, M_ and DT_ symbols of R and C nodes.
//
// On channel 1 it writes the message record types of I nodes, the list arrays, the state
// vector, the storage of R and C nodes, the statistics records, blck, _tnl, the node tables and
// the frequency-table names; on channel 3 the end of _upvr, _uprv, _upvro, _uprvo, _elim,
// _newr, _inieli, _com, stat (when nothing is observed) and _aesva. The first broken rule is
// reported at the header of the node it is about (the line that ends the header, at its first
// item), wherever the declaration pass called organisation; without one the scanner is not moved.
void OrganiseNetwork(TranslatorState& s);

// Adds the case elements of one message type (its number as text) to _upvr and to the case lists
// of _uprv, _upvro and _uprvo. `closed`: organisation calls it for an I node and closes the
// elements; the MESSAGES/NODES declaration calls it open, writes the type's fields and closes them.
void AddMessageTypeCases(TranslatorState& s, const std::string& typeNumberText, bool closed);

}  // namespace talc
