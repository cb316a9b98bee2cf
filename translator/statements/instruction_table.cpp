// The instruction table, in the slot order of the instruction names: every instruction with the
// node types it may be used in, the model error for any other place, and its rule. The
// instructions whose translators are not part of the translator yet stop with a model error that
// names them.
#include <string>

#include "driver/diagnostics.h"
#include "statements/instruction_names.h"
#include "statements/instruction_table.h"

namespace talc {

namespace {

// The name as the modeller reads it: the gate instructions without their two underscores.
std::string ShownName(std::string_view name) {
  while (!name.empty() && name.front() == '_') name.remove_prefix(1);
  return std::string(name);
}

// The instructions of the sending, message, resource, input and output and data-base
// translators, until those translators are part of the translator.
void NotYetSupported(TranslatorState& s) {
  FatalError(s, "instruction " + ShownName(s.ItemText) + " not yet supported");
}

// COUNT, EXAM, MOVE and SENDTOF are instruction words without a translation; the runtime has no
// procedures of those names, so a model that uses one is refused rather than given text that
// cannot be compiled.
void NoTranslation(TranslatorState& s) { FatalError(s, "instruction " + std::string(s.ItemText) + " has no translation"); }

constexpr NodeTypes kAnywhere{};
constexpr NodeTypes kOnlyL{"L", ""};
constexpr NodeTypes kOnlyG{"G", ""};
constexpr NodeTypes kOnlyR{"R", ""};
constexpr NodeTypes kOnlyD{"D", ""};
constexpr NodeTypes kOnlyC{"C", ""};
constexpr NodeTypes kOnlyGR{"GR", ""};
constexpr NodeTypes kNotI{"", "I"};
constexpr NodeTypes kSynchronizing{"", "DEILR", NodePart::kNotInEventPart};
constexpr NodeTypes kDisassembling{"", "IL", NodePart::kReleasePartOfR};

constexpr InstructionRow kInstructionTable[kInstructionSlots] = {
    {"ACT", kAnywhere, "", ACT},  // the node activated must not be of type R: tested by the rule
    {"AGRE", kAnywhere, "", NotYetSupported},
    {"ASSEMBLE", kSynchronizing, "SYNCHRONIZE o ASSEMBLE illegal in this node", NotYetSupported},
    {"COUNT", kAnywhere, "", NoTranslation},
    {"CREATE", kAnywhere, "", NotYetSupported},
    {"ENDSIMUL", kAnywhere, "", ENDSIMUL},
    {"EXAM", kAnywhere, "", NoTranslation},
    {"EXTR", kAnywhere, "", NotYetSupported},
    {"FIFO", kOnlyL, "LIFO or FIFO illegal in this node", NotYetSupported},
    {"BEGINSCAN", kAnywhere, "", NotYetSupported},
    {"__GO", kOnlyG, "GO illegal in this node", NotYetSupported},
    {"__GOALL", kOnlyG, "GOALL illegal in this node", NotYetSupported},
    {"LIFO", kOnlyL, "LIFO or FIFO illegal in this node", NotYetSupported},
    {"MOVE", kAnywhere, "", NoTranslation},
    {"ORDER", kOnlyL, "ORDER illegal in this node", NotYetSupported},
    {"POINT", kAnywhere, "", NotYetSupported},
    {"PREEMPTION", kOnlyR, "PREEMPTION illegal in this node", NotYetSupported},
    {"SCAN", kAnywhere, "", NotYetSupported},
    {"SELECT", kOnlyD, "SELECT in node not D", NotYetSupported},
    {"SENDTO", kAnywhere, "", NotYetSupported},  // the parts of an R node: tested by the rule
    {"SENDTOF", kAnywhere, "", NoTranslation},
    {"SYNCHRONIZE", kSynchronizing, "SYNCHRONIZE o ASSEMBLE illegal in this node", NotYetSupported},
    {"SORT", kAnywhere, "", NotYetSupported},
    {"COPYMESS", kAnywhere, "", NotYetSupported},
    {"__STOP", kOnlyGR, "STOP illegal in this node", NotYetSupported},
    {"__STOPALL", kOnlyGR, "STOPALL illegal in this node", NotYetSupported},
    {"STAT", kAnywhere, "", CopiedInstruction},
    {"FREE", kNotI, "FREE illegal in this node", NotYetSupported},
    {"NOTFREE", kOnlyR, "NOTFREE illegal in this node", NotYetSupported},
    {"REL", kAnywhere, "", NotYetSupported},
    {"DEACT", kAnywhere, "", DEACT},
    {"TAB", kAnywhere, "", NotYetSupported},
    {"CLRSTAT", kAnywhere, "", CopiedInstruction},
    {"STOPSCAN", kAnywhere, "", NotYetSupported},
    {"UPDATE", kAnywhere, "", NotYetSupported},
    {"TRANS", kAnywhere, "", NotYetSupported},
    {"REPLIC", kAnywhere, "", CopiedInstruction},
    {"EXTFEL", kAnywhere, "", EXTFEL},
    {"PUTFEL", kAnywhere, "", PUTFEL},
    {"METHOD", kAnywhere, "", METHOD},
    {"DISASSEMBLE", kDisassembling, "DEASSEMBLE illegal in this node", NotYetSupported},
    {"GRAPH", kAnywhere, "", NotYetSupported},
    {"DESTROY", kAnywhere, "", NotYetSupported},
    {"PAUSE", kAnywhere, "", PAUSE},
    {"TRACE", kAnywhere, "", TRACE},
    {"UNTRACE", kAnywhere, "", UNTRACE},
    {"ASSI", kAnywhere, "", NotYetSupported},
    {"INTI", kAnywhere, "", NotYetSupported},
    {"OUTG", kAnywhere, "", NotYetSupported},
    {"RETARD", kOnlyC, "RETARD in node not C", RETARD},
    {"MENU", kAnywhere, "", CopiedInstruction},
    {"BLOCK", kAnywhere, "", BLOCK},
    {"DEBLOCK", kAnywhere, "", BLOCK},
    {"DISFEL", kAnywhere, "", CopiedInstruction},
    {"LOAD", kAnywhere, "", NotYetSupported},
    {"UNLOAD", kAnywhere, "", NotYetSupported},
    {"DBUPDATE", kAnywhere, "", NotYetSupported},
    {" ", kAnywhere, "", NotYetSupported},  // slots 58 and 59 never match an item
    {" ", kAnywhere, "", NotYetSupported},
};

// The table and the instruction names share one order.
constexpr bool SameOrderAsNames() {
  for (int i = 0; i < kInstructionSlots; ++i)
    if (kInstructionTable[i].Name != kInstructionNames[i]) return false;
  return true;
}
static_assert(SameOrderAsNames(), "the instruction table must follow the order of the instruction names");

}  // namespace

const InstructionRow& InstructionRowAt(int index) { return kInstructionTable[index - 1]; }

}  // namespace talc
