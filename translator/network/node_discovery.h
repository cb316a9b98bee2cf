// Node discovery: the node headers of the NETWORK section become the node table; the INIT and
// DECL lines are located. DiscoverNodes itself is one of the passes (driver/passes.h).
#pragma once

#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// Raises "reserved word used as identifier" when ItemText is a reserved word: the Pascal words,
// the statement words, an instruction or built-in function name, a known type name, a
// declaration class word, PROCEDURE, PROGRAM or FUNCTION, a Free Pascal word or the name of a
// unit or routine the generated program refers to. NotFound is set on entry and cleared when
// the word is reserved.
void IsReservedWord(TranslatorState& s);

// True when `name` is a reserved word in the sense of IsReservedWord; changes nothing.
bool IsReservedName(const TranslatorState& s, std::string_view name);

}  // namespace talc
