// Instruction dispatch: a statement that begins with a name of the instruction table. The rules
// of the instructions are not part of the translator yet, so every instruction stops the
// translation with a model error that names it.
#include <string>

#include "driver/diagnostics.h"
#include "statements/instruction_names.h"
#include "statements/statement_rules.h"

namespace talc {

void DispatchInstruction(TranslatorState& s, int index) {
  if (s.InExper) FatalError(s, "illegal procedure in EXPER");
  const bool known = index >= 1 && index <= kInstructionSlots;
  const std::string name(known ? kInstructionNames[index - 1] : std::string_view(s.ItemText));
  FatalError(s, "instruction " + name + " not yet supported");
}

}  // namespace talc
