// The state of the expression protocol: what ClassifyItem found, the section limit and the
// comma context that TranslateExpression reads, the variable with statistics between
// StatisticsPrefix and StatisticsSuffix, and the small marks and lists that the expression
// translator shares with the statement translators and the passes that set them.
#pragma once

#include <limits>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "declarations/symbols.h"
#include "driver/piece_text.h"

namespace talc {

// A SectionEnd that no line reaches: the section runs to the end of the model.
inline constexpr int kNoSectionEnd = std::numeric_limits<int>::max();

// One entry of the experiment factor list, in order of appearance in EXPER.
struct ExperimentFactor {
  std::string Name;         // at most 30 characters; a variable, an array element, a node or a GFUNCTION
  char Kind = 'V';          // V variable set to a number, N node capacity, F GFUNCTION, T table parameters
  std::string TableNumber;  // kind T only: the table's number as text, at most 23 characters
};

// A function given by a table of points, as its declaration stores it.
struct GFunctionEntry {
  std::string Name;          // at most 23 characters
  std::string Class;         // POLYG, SPLINE, STAIR, DISC or FREQ
  std::string ArgumentType;  // the argument type name
  std::string ResultType;    // the result type name
  int DeclaredPoints = 0;    // the number of points declared
  int SplineNumber = 0;      // class SPLINE: its position among the SPLINE functions
  bool PointsDefined = false;  // its table of points has been translated
  bool InIoList = false;       // named in an input or output list
};

struct ExpressionState {
  // Where expressions may be read.
  int SectionEnd = kNoSectionEnd;  // line number at which the section being translated ends; no expression is read on or after it
  bool ListContext = false;   // a comma may end an expression: subscripts, function arguments, instruction argument lists
  bool WriteMark = false;     // a read or write statement is translated: a comma ends an expression too
  bool DelayMark = false;     // the delay of ACT is read: a comma ends an expression too
  int ExpressionDepth = 0;    // expressions being read, one inside the other (parentheses, subscripts, arguments)

  // The classification of the item last classified.
  int ItemClass = 0;              // 1 to 28
  PieceText ClassText;            // the symbol's type or a class word, at most 22 characters
  int LastDelimiterLine = 0;      // LineNo of the last position classified as a delimiter; 0: none yet
  int LastDelimiterCol = 0;       // its column
  int DelayLength = 0;            // delay length of the last symbol classified (RET stages; 0 for others)
  PieceText DelayName;            // the name whose delay length that is
  int TablePosition = 0;          // class 6: the table's position in FreqTables, from 1
  int GFunctionIndex = 0;         // class 5 and 28: the GFUNCTION's position in GFunctions, from 1

  // Contexts set by the passes and the statement processor.
  bool InInit = false;             // the user's INIT statements are being translated
  bool InExper = false;            // the EXPER block is being translated
  bool AtStatementStart = false;   // the first item of a statement is being classified
  bool ForControlNext = false;     // the next statement begins with the control variable of a FOR
  PieceText AssignedName;          // the variable the statement assigns to, cut to kAssignedNameCapacity

  // A variable with statistics between StatisticsPrefix and StatisticsSuffix.
  bool StatisticsPending = false;  // StatisticsPrefix ran for the statement being translated
  std::string StatisticsSlot;      // S: the slot text written into _prsta and _prstp
  std::string StatisticsName;      // N: the variable, with its subscript when it has one

  // Marks and lists read by other passes.
  bool WindowWidthSet = false;     // WINDOWWIDTH was assigned
  bool WindowHeightSet = false;    // WINDOWHEIGHT was assigned
  std::vector<ExperimentFactor> ExperimentFactors;  // what the EXPER block sets, in order
  std::vector<GFunctionEntry> GFunctions;           // the declared GFUNCTIONs, in declaration order
  bool PointTableWritten = false;  // the first table of points has written its new(_spb) line

  // Name indexes of the two lists above and of FreqTables, so that ClassifyItem finds a name
  // without walking them; each is brought up to date with the entries added since it last looked.
  // Both are looked up by the item's text itself, without a std::string made of it.
  using NamePositions = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
  NamePositions GFunctionPositions;                         // the first GFUNCTION of each name
  std::size_t GFunctionsIndexed = 0;                        // entries of GFunctions indexed
  NamePositions TablePositions;                             // the first table of each name
  std::size_t TablesIndexed = 0;                            // entries of FreqTables indexed
};

}  // namespace talc
