// The brackets of the INIT section: EXPER ... ENDEXP around the assignments that a run of
// experiments may change (each joins the experiment factor list), and REPORT ... ENDREPORT around
// the statements whose output goes to the report file.
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"

namespace talc {

namespace {

// The text before the word is copied; the word itself is not.
void DropWord(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyStart = s.Col;
}

void EmitRow(TranslatorState& s, int row) {
  SetOutText(s, CodeTemplate(row));
  Emit(s, s.CurrentChannel, true);
}

}  // namespace

// EXPER   not copied; opens the experiment block, whose factor list starts empty.
void EXPER(TranslatorState& s) {
  if (!s.InInit) FatalError(s, "no EXPER in INIT");
  s.InExper = true;
  s.ExperimentsPresent = true;
  s.ExperimentFactors.clear();
  DropWord(s);
}

// ENDEXP   not copied; closes the experiment block.
void ENDEXP(TranslatorState& s) {
  if (!s.InExper) FatalError(s, "ENDEXP without EXPER");
  s.InExper = false;
  DropWord(s);
}

// REPORT   as if written
//    (one blank line)
//   dlgio._WinMensaje('Report'); _bf:=true;
//   assign(outf,_outf); rewrite(outf);          (rows 425, 437, 426)
void REPORT(TranslatorState& s) {
  DropWord(s);
  EmitRow(s, 425);
  EmitRow(s, 437);
  EmitRow(s, 426);
  s.ReportOpen = true;
}

// ENDREPORT;   as if written
//   dlgio._WinMensaje('End Report');
//   closeFile(outf); VerArchivoReporte(_outf);;  (rows 427, 428; the ";" is copied)
void ENDREPORT(TranslatorState& s) {
  DropWord(s);
  EmitRow(s, 427);
  EmitRow(s, 428);
  s.ReportOpen = false;
  NextItem(s);
  ExpectChar(s, ';');
  ++s.Col;
}

}  // namespace talc
