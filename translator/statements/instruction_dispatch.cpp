// Instruction dispatch: a statement that begins with a name of the instruction table. The source
// text of an instruction is not copied through: the dispatch cuts the copy-through at the name,
// tests where the instruction is used against its row and runs its rule, which writes the
// generated text. Also the endings and the attached statement that the rules share.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/instruction_names.h"
#include "statements/instruction_table.h"
#include "statements/statement_rules.h"
#include "statements/statements.h"

namespace talc {

namespace {

bool HasLetter(std::string_view letters, char type) { return letters.find(type) != std::string_view::npos; }

// The part rules of SYNCHRONIZE, ASSEMBLE and DISASSEMBLE: not in the event part of a G node; for
// DISASSEMBLE in an R node, only in its release part.
bool PartAllows(const TranslatorState& s, NodePart part, char type) {
  if (part == NodePart::kAny) return true;
  if (type == 'G' && s.EventPart) return false;
  if (part == NodePart::kReleasePartOfR && type == 'R' && !s.ReleasePart) return false;
  return true;
}

bool LegalHere(const TranslatorState& s, const NodeTypes& legal) {
  const char type = CurrentNodeType(s);
  if (!legal.Only.empty() && !HasLetter(legal.Only, type)) return false;
  if (HasLetter(legal.Never, type)) return false;
  return PartAllows(s, legal.Part, type);
}

// The contexts of the attached statement, saved around it.
struct AttachedFlags {
  bool InCreate, InPreemption, InExtrOrRel, InExtr, InSynchronize, InDisassemble, InScan, InSelect, InCopymess;
};

AttachedFlags SaveAttachedFlags(const TranslatorState& s) {
  return {s.InCreate, s.InPreemption, s.InExtrOrRel, s.InExtr,    s.InSynchronize,
          s.InDisassemble, s.InScan,   s.InSelect,    s.InCopymess};
}

void RestoreAttachedFlags(TranslatorState& s, const AttachedFlags& f) {
  s.InCreate = f.InCreate;
  s.InPreemption = f.InPreemption;
  s.InExtrOrRel = f.InExtrOrRel;
  s.InExtr = f.InExtr;
  s.InSynchronize = f.InSynchronize;
  s.InDisassemble = f.InDisassemble;
  s.InScan = f.InScan;
  s.InSelect = f.InSelect;
  s.InCopymess = f.InCopymess;
}

// CREATE is the context of every instruction that makes a second message (_pu) of its own.
void SetAttachedContext(TranslatorState& s, AttachedContext context) {
  switch (context) {
    case AttachedContext::kCreate: s.InCreate = true; break;
    case AttachedContext::kPreemption: s.InCreate = s.InPreemption = true; break;
    case AttachedContext::kCopymess: s.InCreate = s.InCopymess = true; break;
    case AttachedContext::kSynchronize: s.InCreate = s.InSynchronize = true; break;
    case AttachedContext::kExtr: s.InExtrOrRel = s.InExtr = true; break;
    case AttachedContext::kRel: s.InExtrOrRel = true; break;
    case AttachedContext::kDisassemble: s.InDisassemble = true; break;
    case AttachedContext::kScan: s.InScan = true; break;
    case AttachedContext::kSelect: s.InSelect = true; break;
  }
}

void EmitForced(TranslatorState& s, std::string_view text) {
  SetOutText(s, text);
  Emit(s, s.CurrentChannel, true);
}

}  // namespace

char CurrentNodeType(const TranslatorState& s) {
  if (!s.InNodeCode || s.CurrentNode < 1 || s.CurrentNode > s.NodeCount) return ' ';
  return s.NodeTable[static_cast<std::size_t>(s.CurrentNode)].Type;
}

void InstructionEnd(TranslatorState& s, bool withEnd) {
  StatementEnd(s, withEnd);
  s.CopyThrough = true;
}

// The statement is translated with its contexts set; its text up to the item that follows it is
// written, and the copy restarts at that item.
void TranslateAttached(TranslatorState& s, AttachedContext context) {
  EmitForced(s, CodeTemplate(20));
  s.CopyThrough = true;
  s.CopyStart = s.Col;
  const AttachedFlags saved = SaveAttachedFlags(s);
  SetAttachedContext(s, context);
  PRINS(s);
  RestoreAttachedFlags(s, saved);
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyStart = s.ItemStart;
}

// After the closing text: the statement ended with its ";", or an END or ELSE follows it. Before
// the word the copy restarts with the blank in front of it, so the word is not glued to " end ";
// a word written right after the statement is copied from its own start, never the character
// before it twice.
void EndAttached(TranslatorState& s) {
  if (s.ItemNonEmpty || s.CurCh != ';') {
    if (!s.ItemNonEmpty || (s.ItemText != "END" && s.ItemText != "ELSE"))
      FatalError(s, "illegaly ended TALPEN statement");
    const bool blankBefore = s.ItemStart > 1 && CharAt(s, s.ItemStart - 1) == ' ';
    if (blankBefore) s.CopyStart = s.ItemStart - 1;
  }
  EmitForced(s, CodeTemplate(30));
  EmitForced(s, " ");
  s.CopyThrough = true;
}

// instruction -> NAME ...   the name and the text of the instruction are replaced by the text
// its rule writes; the text before the name is written first.
void DispatchInstruction(TranslatorState& s, int index) {
  if (s.InExper) FatalError(s, "illegal procedure in EXPER");
  if (index < 1 || index > kInstructionSlots) FatalError(s, "instruction " + std::string(s.ItemText) + " not yet supported");
  s.CopyThrough = false;
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyStart = s.ItemStart;
  const InstructionRow& row = InstructionRowAt(index);
  if (!LegalHere(s, row.Legal)) FatalError(s, row.Illegal);
  row.Rule(s);
}

}  // namespace talc
