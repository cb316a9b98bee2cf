// The description of the type denoter being read, from which declared names get their type,
// kind, element type, dimensions, bounds, size, parameter count and fields.
#pragma once

#include <string>

#include "declarations/symbols.h"

namespace talc {

struct TypeState {
  std::string DeclTypeName;          // the type as written after ":" (CONT after a RET denoter)
  std::string TypeNameSaved = " ";   // the name declared by a TYPE declaration; a blank in variable lists
  std::string DenoterWord;           // the first word of the denoter being read
  std::string CurKind;               // the kind names of this type get as TYPTYP
  std::string CurElemType = " ";     // element type (a blank when none)
  int CurDimensions = 0;             // number of subscripts (1 for STRING)
  int CurElementCount = 1;           // elements of the last integer subscript range
  BoundList* CurBounds = nullptr;    // the ranges of the array being read (in SymbolState::BoundPool)
  int CurByteSize = 0;               // byte size of the type
  int FirstTypePosition = 0;         // position of the first type met in the declaration
  std::string RetCount;              // RET: the number of delayed values, as text
  int RangeKind = 0;                 // kind of the last subrange: character, integer or identifier
  int RangeLow = 0, RangeHigh = 0;   // bounds of the last integer subrange
  std::string RangeLowText, RangeHighText;  // and their texts
  char RangeEnd = ' ';               // the character that ended the last subrange
  bool InArrayIndex = false;         // a subrange is read as an array subscript
  bool InRecord = false;             // the fields of a record are being read
  int ProcTypeParamCount = 0;        // formal parameters read for a procedure type

  // Kept beside the table above by the denoter readers.
  int ReaderNesting = 0;             // nesting of the denoter and variable-list readers, kept bounded
  int DenoterDepth = 0;              // nesting of BUTYPE: 1 for the denoter of the declaration itself
  TypeEntry* CurTypeEntry = nullptr; // the named type (predefined or declared) of the declaration, if any
  bool CurIsRet = false;             // the denoter was RET:n (RetCount holds n)
  std::string RangeLowTypeName;      // the type of a lower bound given by a declared constant
};

}  // namespace talc
