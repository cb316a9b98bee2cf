// The whole state of one translation. One object is created per model and passed by reference
// to every translator function; nothing lives in process-wide variables, so one process can
// translate many models in a row. The default member initialisers are the start-up reset: every
// counter 0, every list empty, every flag off, except the values that say otherwise.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "declarations/declaration_state.h"
#include "declarations/symbols.h"
#include "declarations/type_state.h"
#include "driver/capacities.h"
#include "driver/output_file.h"
#include "driver/piece_text.h"
#include "driver/platform.h"
#include "expressions/expression_state.h"
#include "network/node_table.h"
#include "network/organisation_state.h"
#include "nodes/generation_state.h"
#include "statements/instruction_state.h"
#include "statements/statement_state.h"

namespace talc {

// One model line: at most kLineCapacity characters in a kLineBuffer buffer whose positions after
// the text hold EndMarker when the line is stored. Columns are 1-based. A column past the buffer
// reads as EndMarker too, so every walk along a line meets the end of the line.
struct SourceLine {
  std::array<char, kLineBuffer> buf;  // the text, then EndMarker (passes change characters in place)
  int len = 0;                        // length of the text as read

  char At(int col) const {
    // One unsigned comparison puts both ends of the buffer aside.
    const unsigned index = static_cast<unsigned>(col) - 1u;
    if (index < static_cast<unsigned>(kLineBuffer)) [[likely]] return buf[index];
    return col < 1 ? ' ' : kEndMarker;
  }
  void Set(int col, char c) {
    if (col >= 1 && col <= kLineBuffer) buf[col - 1] = c;
  }
  std::string_view Text() const { return {buf.data(), static_cast<std::size_t>(len)}; }
};

// One of the nine output channels: a pending line and the file it is written to.
struct OutputChannel {
  PieceText Pending;    // the pending line; starts empty
  OutputFile File;      // the file the channel writes; bound at start-up or by the pass that opens it
};

// Channel numbers, each bound to one file.
enum Channel : int {
  kChPru = 1,     // PRU.PAS: unit pru
  kChModini = 2,  // MODINI: code that ends the implementation of PRU.PAS
  kChModpro = 3,  // MODPRO: generated procedures of PRU.PAS
  kChUnit = 4,    // unid<N>.pas, then <model>.DPR
  kChModaux = 5,  // MODAUX: auxiliary declaration text, created when first used
  kChModin1 = 6,  // MODIN1: body of _init
  kChModlog = 7,  // MODLOG: body of _cl, created when first used
  kChModedi = 8,  // MODEDI: body of _fec
  kChModprp = 9,  // MODPRP: user procedures
};
inline constexpr int kChannelCount = 9;

// The parts of the state that belong to the network, the symbols and the declarations are kept
// in their own structs beside the code that owns them; their fields are fields of the one state.
struct TranslatorState : NetworkState, SymbolState, TypeState, DeclarationState, OrganisationState,
                         ExpressionState, StatementState, GenerationState, InstructionState {
  explicit TranslatorState(Platform& platform) : platform(platform) {}
  ~TranslatorState() {
    if (ModelFile != nullptr) std::fclose(ModelFile);
  }
  TranslatorState(const TranslatorState&) = delete;
  TranslatorState& operator=(const TranslatorState&) = delete;

  Platform& platform;  // notices, standard output, the wait for Enter

  // The run.
  std::string ModelPath;              // the model path exactly as given
  bool TraceMode = false;             // progress lines and waits for Enter
  std::filesystem::path WorkDir;      // every relative file name resolves against it; empty: the current folder
  std::string DirPrefix;              // put before the names of the generated and work files; empty until assembly
  std::array<int, 3> SectionLines{};  // the line after NETWORK, the INIT line, the DECL line
  std::FILE* ModelFile = nullptr;     // the model file, open from start-up until it has been read
  bool KeepWorkFiles = false;         // tests: leave the work files in place to look at them

  // The line store.
  std::vector<SourceLine> Lines;  // the model's lines, then the tail sentinel "$"; never moved once read
  std::string EndWord;            // the four characters that end the reading when they are "END."

  // The scanner: position and the item last read.
  int CurLine = 0;             // index in Lines of the current line
  int LineNo = 0;              // number of the current line, reported as Lin
  int Col = 0;                 // column in the current line, reported as Col; 0 right after a move
  PieceText ItemText;          // the item: upper-cased word, number text, "STRING" or empty
  int ItemStart = 0;           // column where the item begins
  char CurCh = ' ';            // the character at Col after the item
  bool ItemNonEmpty = false;   // false when CurCh is a delimiter met at once
  bool ItemIsNumber = false;   // the item is a number
  bool NumberIsInteger = false;  // that number has no fraction and no exponent
  int CopyStart = 0;           // first column of the current line not yet copied to the output

  // Mode flags read at line ends.
  bool CopyThrough = false;         // the rest of a line goes to CurrentChannel
  int DeclMode = 0;                 // 0 reading, 1 declaration pass (echo rules apply), 2 generation pass
  bool DeclEcho = false;            // whole lines go to PRU.PAS
  bool EchoHold = false;            // suppresses DeclEcho
  bool RoutineText = false;         // routine lines go to CurrentChannel line by line
  bool RoutineCopy = false;         // lets CopyThrough work while RoutineText is on
  bool InterfaceEcho = false;       // routine heading lines also go to channel 1
  bool AuxEcho = false;             // copied-through lines also go to channel 5
  bool PassThroughEnabled = false;  // lets "#" lines reach channel 1

  // Output.
  PieceText OutText;                                // the piece handed to Emit
  std::array<OutputChannel, kChannelCount + 1> Channels;  // 1..9; element 0 is unused
  int CurrentChannel = kChPru;                      // where statements and expressions are written

  // Run-wide values of the generation pass with start values other than zero.
  int ItmxMax = -32767;            // running maximum written as _itmx; -32767: not yet set
  std::string LoopBoundText = "1"; // loop bound that the INIT pass writes into _init
};

// The name of a file of the run, resolved against the working folder.
std::filesystem::path ResolvePath(const TranslatorState& s, const std::string& name);

}  // namespace talc
