// The line store: the model file read once into memory as numbered lines of at most 80
// characters, ended by the tail sentinel "$". Every later pass scans these lines, not the file.
// The second step here creates PRU.PAS and finds the NETWORK line that opens the network.
#pragma once

#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// Reads the model file (opened at start-up) into the line store and leaves the current line at
// the head. Raises "END. missing or misplaced" when no line after the first begins with "END.".
void ReadModel(TranslatorState& s);

// The reading itself, on the model's bytes: lines end at LF, a CR before the LF is not part of
// the line; lines after the END. line are never stored.
void StoreModelText(TranslatorState& s, std::string_view bytes);

// Creates PRU.PAS on channel 1, finds the NETWORK line and makes the line after it current; the
// first of the SectionLines is that line's number. Raises "NETWORK missing or misplaced".
void OpenTargetUnit(TranslatorState& s);

// Reads the model's first item (its heading) and finds the first later line that begins with
// NETWORK: on return that line is current and LineNo is its number. False when there is none;
// then the tail sentinel is current.
bool FindNetwork(TranslatorState& s);

}  // namespace talc
