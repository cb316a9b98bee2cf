// The state of the statement processor and the control statements: the nesting counters of the
// block being translated, the context a statement is translated in (node code, which node, a C
// node), and the flags that statements raise for later passes. The in-INIT and in-EXPER flags,
// the assigned-variable name and the experiment factor list are shared with the expression
// translator and live in its state.
#pragma once

namespace talc {

struct StatementState {
  // Nesting of the block being translated; each must be 0 when the block ends.
  int OpenBegins = 0;      // BEGINs whose END has not been read
  int OpenCases = 0;       // CASEs whose END has not been read
  int OpenRepeats = 0;     // REPEATs whose UNTIL has not been read
  int StatementDepth = 0;  // PRINS calls under way: statements nested in the one being translated

  // The context of the statement.
  bool InNodeCode = false;       // node code is translated: labels are recognised
  bool InCNode = false;          // the code of a node of type C: derivative statements allowed
  int CurrentNode = 0;           // index in NodeTable of the node whose code is translated; 0 in INIT
  bool RemainingTimeSet = false; // a PREEMPTION with remaining-time handling was translated in this node

  // Flags raised for later passes.
  bool TsimAssigned = false;        // TSIM was assigned (assembly needs TSIM or ENDSIMUL)
  bool UseAssigned = false;         // USE was assigned in the current node (cleared per I and R node)
  bool ExperimentsPresent = false;  // an EXPER block was translated: the experiment procedure is written
  bool ReportOpen = false;          // between REPORT and ENDREPORT: the input and output lists write the report
};

}  // namespace talc
