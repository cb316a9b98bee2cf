// Node discovery: the node headers of the NETWORK section become the node table, and the INIT and
// DECL lines are located. Not translated yet: the network is passed over.
#include "driver/passes.h"

namespace talc {

void DiscoverNodes(TranslatorState&) {}

}  // namespace talc
