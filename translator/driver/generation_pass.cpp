// The main generation pass: the INIT section into _init, the run-wide tables, and the node pass.
// Not translated yet: nothing is generated.
#include "driver/passes.h"

namespace talc {

void MainGenerationPass(TranslatorState&) {}

}  // namespace talc
