// Node code generation: the target procedure of every node (node_procedures.cpp) and the node
// pass that writes them into the node units, with the pieces the generation pass asks for around
// it (node_pass.cpp).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "driver/translator_state.h"

namespace talc {

// A code template row with its placeholders filled, one pair of character and text at a time.
std::string Fill(int row, std::initializer_list<std::pair<char, std::string_view>> fills = {});

// OutText <- text, then Emit on `channel`.
void Put(TranslatorState& s, int channel, bool force, std::string_view text);

// Put of Fill(row, fills), with the row filled straight into OutText.
void PutRow(TranslatorState& s, int channel, bool force, int row,
            std::initializer_list<std::pair<char, std::string_view>> fills = {});

// The procedure of node s.CurrentNode, written on channel 4; the scanner stands at the node's
// code and SectionEnd at its end. Dispatches on the type letter.
void NodeProcedure(TranslatorState& s);

// The heading of a node procedure: row 61, icopy, the labels, the node's VAR declarations up to
// "::", and with `withBegin` row 20.
void ProcedureHeading(TranslatorState& s, bool withBegin);

// The message in hand goes to the first successor's list and a copy to every other successor.
void DefaultRouting(TranslatorState& s, bool withRecordUpdate);

// The units of the current R node given back (rows 89 and 175 with the statistics pair); the
// element is `element`, or ino when it is empty.
void UnitReturn(TranslatorState& s, std::string_view element = {});

// The node pass: every node procedure into its unit file; the last unit stays open on channel 4.
void NodePass(TranslatorState& s);

// var _NUME<i>,...:integer; for the I nodes and the CREATE counters (channel 1).
void CounterDeclarations(TranslatorState& s);

// procedure clrstat (channel 3).
void WriteClrstat(TranslatorState& s);

// Every GFUNCTION must have its points; those in input or output lists are drawn (channel 6).
void GFunctionInitialisationCheck(TranslatorState& s);

}  // namespace talc
