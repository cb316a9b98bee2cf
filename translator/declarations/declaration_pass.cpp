// The declaration pass: the head and interface of PRU.PAS, then the DECL section class by class.
// Not translated yet: the section is passed over.
#include "driver/passes.h"

namespace talc {

void DeclarationPass(TranslatorState&) {}

}  // namespace talc
