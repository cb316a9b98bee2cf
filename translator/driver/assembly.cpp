// The target program assembly: PRU.PAS completed from the work files, the last node unit closed
// and <model>.DPR written. For now it only closes what the passes opened, so that a write
// failure of a generated file is reported before the run is declared complete.
#include "driver/passes.h"

namespace talc {

void AssembleTargetProgram(TranslatorState& s) {
  s.Channels[kChPru].File.Close();
  s.Channels[kChUnit].File.Close();
}

}  // namespace talc
