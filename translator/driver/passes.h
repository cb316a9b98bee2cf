// The translation passes in the order the driver runs them. Each runs once over the line store,
// leaves the scanner wherever it stopped, and the next one positions itself.
#pragma once

#include "driver/line_store.h"
#include "driver/translator_state.h"

namespace talc {

// ReadModel and OpenTargetUnit (the line store) come first.
void DiscoverNodes(TranslatorState& s);          // the node table; the INIT and DECL lines located
void DeclarationPass(TranslatorState& s);        // the head of PRU.PAS and the DECL section
void MainGenerationPass(TranslatorState& s);     // INIT, run-wide tables and the node units
void AssembleTargetProgram(TranslatorState& s);  // PRU.PAS completed, <model>.DPR written

}  // namespace talc
