// The generators that network organisation calls at its fixed points: the message procedures
// and the storage of R and C nodes (message_procedures.cpp) and the statistics records
// (statistics_records.cpp), with the small emission helper they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/output_channels.h"
#include "driver/translator_state.h"

namespace talc {

// OutText <- text, then Emit on `channel`.
inline void EmitText(TranslatorState& s, int channel, bool force, std::string_view text) {
  SetOutText(s, text);
  Emit(s, channel, force);
}

// OutText <- the template with its placeholders filled (SetOutFilled), then Emit on `channel`.
inline void EmitFilled(TranslatorState& s, int channel, bool force, std::string_view tmpl,
                       std::initializer_list<TemplateFill> fills) {
  SetOutFilled(s, tmpl, fills);
  Emit(s, channel, force);
}

// OutText <- the parts one after the other (SetOutParts), then Emit on `channel`.
inline void EmitParts(TranslatorState& s, int channel, bool force, std::initializer_list<std::string_view> parts) {
  SetOutParts(s, parts);
  Emit(s, channel, force);
}

// Closes _upvr and writes _uprv, _upvro and _uprvo from their case lists.
void FinishMessageProcedures(TranslatorState& s);

// One case procedure: its head (row 6), the case elements of `cases` (or the dummy case) and
// the closing "end end;".
void WriteCaseProcedure(TranslatorState& s, std::string_view name, const CaseList& cases);

// _elim and _newr: one case per node with a message record type and per declared message type.
void WriteElimProcedure(TranslatorState& s);
void WriteNewrProcedure(TranslatorState& s);

// The capacity variables of R node `k` (channel 1), their start values in _com (channel 3) and
// their symbols F_, U_ (a statistics variable) and M_.
void DeclareResourceStorage(TranslatorState& s, int k);

// The step and activation variables of C node `k` (channel 1) and its symbol DT_.
void DeclareCNodeStorage(TranslatorState& s, int k);

// _ou, _ov, the statistics value arrays and procedure _aesva.
void WriteStatisticsRecords(TranslatorState& s);

}  // namespace talc
