// The state of the main generation pass and of the node pass: the per-node flags that the node
// procedures set and the instructions read, the texts prepared for each node, and the counts,
// lists and flags that the statement translators raise for the generation pass and the assembly.
#pragma once

#include <string>
#include <vector>

namespace talc {

// A variable declared with type FREQ: the random-variate array of the generated program.
struct RandomVariateArray {
  std::string Name;                     // the variable, at most 23 characters
  std::vector<std::string> Subscripts;  // its integer subscript values as text, one per subscript
};

// An auxiliary _k variable made by ASSI.
struct AuxKVariable {
  std::string Name;      // the part after _k
  std::string TypeName;  // its type name
};

struct GenerationState {
  // Texts prepared by the node pass for the node being generated.
  std::string NodeNoText;      // the node's index as text
  std::string ELText;              // its entry list; <EntryList-1>+ino for a node array
  std::string ILText;              // its internal list; <InternalList-1>+ino for a node array
  std::string SizeText;            // its Size as text
  std::string SizeMinus1Text;      // Size - 1 as text
  std::string NodeCountText;       // NodeCount as text
  std::string NodeCountMinus1Text; // NodeCount - 1 as text
  int UnitCount = 0;               // node units opened so far; the last one is open on channel 4
  std::vector<int> NodeUnit;       // the unit of every node (index 0 unused), set by the node pass
  bool NodeCalledFromPru = false;  // INIT calls a node procedure: pru's implementation uses the node units

  // Per-node flags, meaningful while a node's code is translated.
  bool NoSendtoYet = false;            // no SENDTO or AGRE translated yet (I, L, R, G, D nodes)
  bool DefaultQueueDiscipline = false; // an L node puts its messages back by FIFO order; FIFO and LIFO clear it
  bool NodeHasLocalDeclarations = false;  // the node's code begins with VAR ... ::
  bool EventPart = false;              // the STATE statement of a G node's own event is translated
  bool ReleasePart = false;            // the RELEASE statement of an R node is translated
  bool EntryPart = false;              // the entry part of an R node is translated
  bool MessageTaken = false;           // the message in hand has been taken out of its list
  int SelectCount = 0;                 // SELECT instructions translated in the D node
  int IntegrationMethod = 1;           // the method of the C node: 1 RKF

  // Raised by statement translators, read by the generation pass and the assembly.
  bool ActInInit = false;              // an ACT or DEACT was translated in INIT
  bool EndsimulUsed = false;           // ENDSIMUL was translated
  int CreateCounterCount = 0;          // message counters of CREATE, numbered after LastSourceNode
  int GraphCount = 0;                  // GRAPH instructions translated
  int ClConditionCount = 0;            // _cl conditions of SYNCHRONIZE and ASSEMBLE
  bool UserProceduresPresent = false;  // MODPRP holds user procedures
  bool EquationsPresent = false;       // the differential-equation list is not empty
  int DifferentialEquationCount = 0;   // equations of the continuous part
  std::vector<std::string> OreList;    // the _ore values, in order
  int OreTableSize = 0;                // size of the _ore table; 0: not set
  std::vector<AuxKVariable> AuxKVariables;            // the _k variables of ASSI
  std::vector<RandomVariateArray> RandomVariateArrays;  // FREQ variables, in declaration order
  bool FactorsDeclared = false;        // FACTORS declared: the experiment data file is read and written
  std::vector<std::string> FactorNames;    // the declared factors, in order
  std::vector<std::string> ResponseNames;  // the declared responses, in order
};

}  // namespace talc
