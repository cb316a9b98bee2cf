// Network organisation: the node headers become a checked network with numbered message lists,
// and the network's declarations and procedures are written into unit pru (channels 1 and 3).
// It runs once, inside the declaration pass: at the PROCEDURES class or at the section's end.
#pragma once

#include <string>

#include "driver/translator_state.h"

namespace talc {

void OrganiseNetwork(TranslatorState& s);

// Adds the case elements of one message type (its number as text) to _upvr and to the case lists
// of _uprv, _upvro and _uprvo. `closed`: organisation calls it for an I node and closes the
// elements; the MESSAGES/NODES declaration calls it open, writes the type's fields and closes them.
void AddMessageTypeCases(TranslatorState& s, const std::string& typeNumberText, bool closed);

}  // namespace talc
