// The symbol tree, the type list and the node and list lookups.
#include "declarations/symbols.h"

#include "driver/translator_state.h"

namespace talc {

void SeedTypeList(TranslatorState&) {}

}  // namespace talc
