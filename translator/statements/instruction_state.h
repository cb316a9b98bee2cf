// The state of the simulation instructions: the contexts that the instructions with an attached
// statement open for the statements nested in them. The node parts (event, release and entry
// part, no SENDTO yet), the integration method and the flags raised for the later passes (ACT in
// INIT, ENDSIMUL used) are per-node and run-wide fields of the generation state.
#pragma once

namespace talc {

struct InstructionState {
  // Each is on while the statement attached to one of the instructions named is translated, and
  // back to its earlier value after it.
  bool InCreate = false;       // CREATE, PREEMPTION, COPYMESS, SYNCHRONIZE, ASSEMBLE
  bool InPreemption = false;   // PREEMPTION
  bool InExtrOrRel = false;    // EXTR, REL; also set by TRANS for the rest of the node
  bool InExtr = false;         // EXTR
  bool InSynchronize = false;  // SYNCHRONIZE, ASSEMBLE
  bool InDisassemble = false;  // DISASSEMBLE
  bool InScan = false;         // SCAN
  bool InSelect = false;       // SELECT
  bool InCopymess = false;     // COPYMESS
};

}  // namespace talc
