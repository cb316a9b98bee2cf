// The translator as a whole: one model in, the Pascal sources of its simulation program out, or
// the first model error. The program and the tests call Translate; nothing else is needed.
#pragma once

#include "driver/translator_state.h"

namespace talc {

// Exit codes of a translation.
enum ExitCode : int {
  kExitComplete = 0,    // the target program was written
  kExitFailure = 2,     // a usage error or an I/O failure
  kExitModelError = 3,  // the model has an error (reported through the platform)
};

// Translates the model s.ModelPath (resolved against s.WorkDir) with the start values of a fresh
// state; returns the exit code. Model errors and I/O failures are reported through s.platform.
int Translate(TranslatorState& s);

}  // namespace talc
