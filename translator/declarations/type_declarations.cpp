// Type denoters: after "=" in the TYPE class, after ":" in variable, field and parameter lists.
// A denoter leaves its description in the current type state (kind, element type, subscripts,
// bounds, size), from which the variable lists type their names; a TYPE declaration also adds the
// type to the type list. The text is Pascal and reaches PRU.PAS through the echo or the
// copy-through; only CONT, FREQ and RET are rewritten, as REAL.
//
// Where a denoter ends depends on what is being read: in the TYPE and VAR classes the denoter
// reads its ";" and the item after it; a record field ends through RecordFieldEnd (";" or END);
// message fields, formal parameters and typed constants leave their ";", ")" or "=" unread.
#include <limits>

#include "declarations/declarations.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// Denoters and variable lists nest (ARRAY OF ARRAY, records in records); deeper than this no
// Pascal compiler of the target reads them, and the readers' recursion stays bounded.
constexpr int kMaxReaderNesting = 64;

// A continuous array or a delayed variable gets one state record per value; the target's arrays
// of reals hold at most this many.
constexpr int kMaxContinuousValues = 10920;

// Byte sizes of the predefined types, shown in trace output only.
struct TypeSize {
  std::string_view name;
  int size;
};
constexpr TypeSize kTypeSizes[] = {
    {"REAL", 6}, {"INTEGER", 2}, {"BOOLEAN", 1}, {"CHAR", 1},  {"GPOINTER", 4}, {"BYTE", 1},
    {"CONT", 6}, {"WORD", 2},    {"LONGINT", 4}, {"POINTER", 4}, {"FREQ", 6},   {"DOUBLE", 8},
    {"STR80", 81}, {"RET", 6},
};

int SizeOfType(std::string_view name) {
  for (const TypeSize& t : kTypeSizes)
    if (t.name == name) return t.size;
  return 0;
}

// Keeps the nesting of the readers bounded; the count goes back down on every way out.
class ReaderNestingGuard {
 public:
  explicit ReaderNestingGuard(TranslatorState& s, bool denoter) : s_(s), denoter_(denoter) {
    if (++s_.ReaderNesting > kMaxReaderNesting) FatalError(s_, "invalid type");
    if (denoter_) ++s_.DenoterDepth;
  }
  ~ReaderNestingGuard() {
    --s_.ReaderNesting;
    if (denoter_) --s_.DenoterDepth;
  }
  ReaderNestingGuard(const ReaderNestingGuard&) = delete;
  ReaderNestingGuard& operator=(const ReaderNestingGuard&) = delete;

 private:
  TranslatorState& s_;
  bool denoter_;
};

// Message fields, formal parameters and typed constants leave the character after a denoter
// unread for their own readers.
bool LeavesTerminator(const TranslatorState& s) { return s.MessageFieldMode || s.ParamMode; }

bool IsTerminatorLeft(char c) { return c == ';' || c == ')' || c == '='; }

// The end of a structured denoter whose last character has been read: by what is being read,
// the record field end, the check of the character left for the caller, or the ";" and the
// item after it.
void DenoterTail(TranslatorState& s) {
  if (s.InRecord) {
    RecordFieldEnd(s);
    return;
  }
  NextItem(s);
  if (LeavesTerminator(s)) {
    if (s.ItemNonEmpty || !IsTerminatorLeft(s.CurCh)) FatalError(s, "incorrect  character");
    return;
  }
  if (s.ItemNonEmpty) FatalError(s, "; expected");
  ExpectChar(s, ';');
  StepOver(s);
  NextItem(s);
}

// RET:n, read at the word RET: n is kept in RetCount and the denoter goes on as CONT, with
// ItemStart back at RET so that the word is replaced.
void ReadRetCount(TranslatorState& s) {
  const int retStart = s.ItemStart;
  const bool copying = s.CopyThrough;
  s.CopyThrough = false;
  NextItem(s);
  ExpectChar(s, ':');
  StepOver(s);
  NextItem(s);
  s.RetCount = s.ItemText;
  int n = 0;
  if (!s.ItemIsNumber || !s.NumberIsInteger || !IntegerValue(s.ItemText, n) || n > kMaxContinuousValues)
    FatalError(s, "integer constant expected");
  s.CurIsRet = true;
  s.ItemStart = retStart;
  s.ItemText.assign("CONT");
  s.DeclTypeName = "CONT";
  s.CopyThrough = copying;
}

// name ":" ("CONT" | "FREQ" | "RET" ":" n) ";"  ->  the type word replaced by "REAL;"
void WriteSimulatedTypeAsReal(TranslatorState& s) {
  CopySource(s, s.ItemStart, s.CurrentChannel);
  SetOutText(s, "REAL;");
  Emit(s, s.CurrentChannel);
  FlushChannel(s, s.CurrentChannel);
  NextItem(s);
  ExpectChar(s, ';');
  StepOver(s);
  s.CopyStart = s.Col;
  NextItem(s);
}

// A TYPE declaration that names another type (T = INTEGER, B = A) adds T with the kind and the
// description of the type it names, so that T can be used like it.
void AddTypeAlias(TranslatorState& s, const TypeEntry& named) {
  const TypeEntry copy = named;
  AddType(s, s.TypeNameSaved, copy.TIPO);
  TypeEntry& alias = *s.FoundTypeEntry;
  alias.Params = copy.Params;
  alias.FirstBound = copy.FirstBound;
  alias.BoundCount = copy.BoundCount;
  alias.FieldTree = copy.FieldTree;
  alias.PointsTo = copy.PointsTo;
  alias.ElemType = copy.ElemType;
}

// A predefined or declared type named by its word (after RET has become CONT). `entry`: the
// type of the word, which BUTYPE has looked up; CONT, which RET stands for, is looked up here.
void NamedType(TranslatorState& s, TypeEntry* entry) {
  if (s.ItemText == "RET") {
    ReadRetCount(s);
    entry = FindTypeNamed(s, s.ItemText);
  }
  const std::string typeName(s.ItemText);
  ContinuousRule(s, typeName);
  if (typeName == "CONT" || typeName == "FREQ") {
    // Continuous values and frequencies are variables of the model: a record field of such a
    // type would be registered as a continuous variable of the field's name, and a TYPE line,
    // which is echoed whole, would reach PRU.PAS twice, once with REAL and once as written.
    if (s.InRecord || s.TypeMode) FatalError(s, "invalid type");
    WriteSimulatedTypeAsReal(s);
  } else if (!s.MessageFieldMode && !s.ParamMode && !s.InRecord) {
    if (s.TypeMode && !s.InVarList) s.CurElemType = typeName;
    if (NamesNewType(s) && entry != nullptr) AddTypeAlias(s, *entry);
    DeclEnd(s);
  } else if (s.InRecord) {
    RecordFieldEnd(s);
  } else {
    NextItem(s);
    if (!IsTerminatorLeft(s.CurCh)) FatalError(s, "incorrect  character");
  }
  if (entry == nullptr) return;
  s.CurByteSize = SizeOfType(entry->NOM);
  s.FoundType = entry->NOM;
  s.CurKind = entry->TIPO;
  if (s.InVarList) s.CurElemType = entry->ElemType;
  if (s.DenoterDepth == 1) s.CurTypeEntry = entry;
}

// The constants of an enumeration, from its "(" to its ")", stored with the enumeration's name
// as their type; Col is left after the ")".
void ReadEnumerationConstants(TranslatorState& s, const std::string& typeName) {
  const int dimensions = s.CurDimensions;
  const std::string foundType = s.FoundType;
  do {
    StepOver(s);
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "error in type");
    s.SpecialMode = true;
    s.FoundType = typeName;
    s.CurByteSize = 1;
    s.CurDimensions = 0;
    STVNAME(s, false, s.ItemText);
    s.SpecialMode = false;
    NextItem(s);
    if (s.ItemNonEmpty || (s.CurCh != ',' && s.CurCh != ')')) FatalError(s, "error in type");
  } while (s.CurCh != ')');
  StepOver(s);
  s.CurDimensions = dimensions;
  s.FoundType = foundType;
}

// The range list of an array whose element type is itself an array: the outer subscripts first.
BoundList* JoinBounds(TranslatorState& s, const BoundList* outer, const BoundList* inner) {
  if (outer == nullptr) return const_cast<BoundList*>(inner);
  BoundList& joined = s.BoundPool.emplace_back(*outer);
  if (inner != nullptr) joined.insert(joined.end(), inner->begin(), inner->end());
  return &joined;
}

int RangeCount(int low, int high) {
  const long long count = static_cast<long long>(high) - low + 1;
  if (count > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (count < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(count);
}

// The lower bound of a subrange. Returns false when it is a type name standing for a whole range
// (ARRAY[COLOR]), which has no upper bound.
bool ReadLowerBound(TranslatorState& s) {
  const std::string word(s.ItemText);
  s.RangeLowText = word;
  if (IsStringLiteral(s)) {
    if (!IsCharLiteral(s)) FatalError(s, "' not followed of character");
    s.RangeKind = kRangeCharacter;
    s.RangeLowText = std::string(s.Lines[s.CurLine].Text().substr(static_cast<std::size_t>(s.ItemStart - 1), 3));
    return true;
  }
  if (IsIntegerItem(s) && IsDigit(word[0])) {
    if (!IntegerValue(word, s.RangeLow)) FatalError(s, "incorrect subscript: " + word);
    s.RangeKind = kRangeInteger;
    return true;
  }
  LookupName(s);
  if (s.SymbolFound) {
    s.RangeKind = kRangeIdentifier;
    s.RangeLowTypeName = s.FoundType;
    return true;
  }
  // A type name as a subscript: enumerations and subranges stand for their whole range.
  TypeEntry* type = FindTypeNamed(s, word);
  if (type == nullptr) FatalError(s, "incorrect subscript: " + word);
  if (type->TIPO != "SCALAR" && type->TIPO != "ESCAL" && type->TIPO != "SUBRA") FatalError(s, "incorrect type");
  s.RangeKind = kRangeIdentifier;
  return false;
}

// The upper bound, of the kind of the lower one.
void ReadUpperBound(TranslatorState& s) {
  const std::string word(s.ItemText);
  s.RangeHighText = word;
  switch (s.RangeKind) {
    case kRangeCharacter:
      if (!IsCharLiteral(s)) FatalError(s, "character expected.");
      s.RangeHighText = std::string(s.Lines[s.CurLine].Text().substr(static_cast<std::size_t>(s.ItemStart - 1), 3));
      break;
    case kRangeInteger:
      if (!IsIntegerItem(s) || !IsDigit(word[0]) || !IntegerValue(word, s.RangeHigh))
        FatalError(s, "integer number expected");
      break;
    default: {
      const std::string lowType = s.RangeLowTypeName;
      LookupName(s);
      if (!s.SymbolFound || s.FoundType != lowType) FatalError(s, "incorrect subscript " + word);
    }
  }
}

// The character after a subrange: "," or "]" inside a subscript list, which is stepped over
// with the item after it read; the character left for message fields and parameters; ";" and
// the item after it in the TYPE and VAR classes; the field end inside a record.
void SubrangeEnd(TranslatorState& s) {
  NextItem(s);
  if (s.InArrayIndex) {
    if (s.ItemNonEmpty || (s.CurCh != ',' && s.CurCh != ']')) FatalError(s, ", or ; or ] expected");
  } else if (s.InRecord) {
    s.Col = s.ItemStart;
    s.RangeEnd = ';';
    RecordFieldEnd(s);
    return;
  } else if (LeavesTerminator(s)) {
    if (s.ItemNonEmpty || !IsTerminatorLeft(s.CurCh)) FatalError(s, ", or ; or ] expected");
    s.RangeEnd = s.CurCh;
    return;
  } else if (s.ItemNonEmpty || s.CurCh != ';') {
    FatalError(s, ", or ; or ] expected");
  }
  s.RangeEnd = s.CurCh;
  StepOver(s);
  NextItem(s);
}

}  // namespace

// type-class -> "TYPE" {name "=" denoter}
void PROTYPE(TranslatorState& s) {
  // The delimiters after TYPE are skipped until a word is read; the line's end marker is left
  // for the scanner, which finishes the line.
  do {
    if (CharAt(s, s.Col) != kEndMarker) StepOver(s);
    NextItem(s);
  } while (!s.ItemNonEmpty);
  BUCLADE(s);
  while (!s.ClassFound) {
    s.TypeNameSaved = s.ItemText;
    s.DenoterWord = s.ItemText;
    // Each declaration starts without subscripts: the type list takes them from this state.
    s.CurDimensions = 0;
    s.CurBounds = nullptr;
    s.CurElemType = " ";
    NextItem(s);
    if (s.ItemNonEmpty || s.CurCh != '=') FatalError(s, "= expected");
    StepOver(s);
    NextItem(s);
    BUTYPE(s);
    BUCLADE(s);
  }
}

// denoter -> "'" char-subrange | "(" enumeration | "^" pointer | ARRAY | STRING | RECORD | SET
//          | FILE | PROCEDURE | subrange | type-name
void BUTYPE(TranslatorState& s) {
  ReaderNestingGuard guard(s, true);
  if (s.DenoterDepth == 1) {
    s.CurTypeEntry = nullptr;
    s.CurIsRet = false;
  }
  if (IsStringLiteral(s)) {
    ReadSubrange(s);
    return;
  }
  if (!s.ItemNonEmpty) {
    if (s.CurCh == '(') {
      ReadEnumeration(s);
    } else if (s.CurCh == '^') {
      ReadPointerType(s);
    } else {
      FatalError(s, "( or ^  or ' expected");
    }
    return;
  }
  s.DenoterWord = s.ItemText;
  FindType(s);
  s.FoundType = s.ItemText;
  if (!s.NotFound && s.FirstTypePosition == 0) s.FirstTypePosition = s.TypePosition;
  const int position = s.NotFound ? 0 : s.TypePosition;
  switch (position) {
    case 1:
      PRARRAY(s);
      return;
    case 2:
      PRSTRING(s);
      return;
    case 3: {
      const bool inRecord = s.InRecord;
      s.InRecord = true;
      PRRECORD(s);
      s.InRecord = inRecord;
      return;
    }
    case 4:
      ReadSet(s);
      return;
    case 5:
      ReadFile(s);
      return;
    case 0:
      if (s.ItemText == "PROCEDURE") {
        PRTIPRO(s);
        s.ScopeName = "MAIN";
        NextItem(s);
      } else if (!ReadSubrange(s)) {
        FatalError(s, "invalid type");
      }
      return;
    default:
      NamedType(s, s.FoundTypeEntry);
  }
}

// subrange -> bound ".." bound, the bounds both characters, integers or constants of one type.
// A single constant is no subrange; a type name standing for a whole range is one.
bool ReadSubrange(TranslatorState& s) {
  const bool hasUpper = ReadLowerBound(s);
  bool isSubrange = !hasUpper;
  if (hasUpper) {
    NextItem(s);
    if (!s.ItemNonEmpty && s.CurCh == '.') {
      if (CharAt(s, s.Col + 1) != '.') FatalError(s, ". expected");
      s.Col += 2;
      NextItem(s);
      ReadUpperBound(s);
      isSubrange = true;
    } else {
      // A single constant is neither a subscript nor a type.
      FatalError(s, s.InArrayIndex ? ". expected" : "invalid type");
    }
  }
  if (NamesNewType(s) && !s.InArrayIndex) {
    AddType(s, s.TypeNameSaved, "SUBRA");
    s.CurKind = "SUBRA";
  }
  SubrangeEnd(s);
  return isSubrange;
}

// ARRAY "[" subrange {"," subrange} "]" OF denoter
// The subscript ranges go to CurBounds (integer ranges only), their number to CurDimensions;
// an element type that is itself an array adds its subscripts after these.
void PRARRAY(TranslatorState& s) {
  s.InArrayIndex = true;
  s.CurDimensions = 0;
  BoundList* bounds = nullptr;
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != '[') FatalError(s, "[ expected");
  StepOver(s);
  NextItem(s);
  // The first range is always read: a single subscript such as [COLOR] ends at "]" at once.
  do {
    ++s.CurDimensions;
    const bool subrange = ReadSubrange(s);
    if (subrange && s.RangeKind == kRangeInteger) {
      s.CurElementCount = RangeCount(s.RangeLow, s.RangeHigh);
      if (bounds == nullptr) bounds = &s.BoundPool.emplace_back();
      bounds->push_back({s.RangeLow, s.RangeHigh});
    }
  } while (s.RangeEnd != ']');
  s.InArrayIndex = false;
  if (s.ItemText != "OF") FatalError(s, "OF expected");
  NextItem(s);
  if (!s.ItemNonEmpty) FatalError(s, "identifier expected");
  const bool nested = s.ItemText == "ARRAY";
  const int dimensions = s.CurDimensions;
  BUTYPE(s);
  if (nested) {
    s.CurDimensions += dimensions;
    s.CurBounds = JoinBounds(s, bounds, s.CurBounds);
  } else {
    s.CurDimensions = dimensions;
    s.CurBounds = bounds;
  }
  s.CurElemType = s.DenoterWord;
  s.CurKind = "ARRAY";
  if (NamesNewType(s)) AddType(s, s.TypeNameSaved, "ARRAY");
}

// STRING ["[" n "]"], n at most 255: CurByteSize is n (1 without a length).
void PRSTRING(TranslatorState& s) {
  NextItem(s);
  const bool leaves = s.InRecord || LeavesTerminator(s);
  const bool endLeft = s.CurCh == ';' || (leaves && IsTerminatorLeft(s.CurCh));
  if (s.ItemNonEmpty || (s.CurCh != '[' && !endLeft)) FatalError(s, "; or [ expected");
  s.CurByteSize = 1;
  if (s.CurCh == '[') {
    StepOver(s);
    NextItem(s);
    int length = 0;
    if (!IsIntegerItem(s) || !IntegerValue(s.ItemText, length)) FatalError(s, "integer number expected");
    if (length > 255) FatalError(s, "string > 255");
    s.CurByteSize = length;
    NextItem(s);
    if (s.CurCh != ']') FatalError(s, "] expected");
    StepOver(s);
    if (leaves) {
      DenoterTail(s);
    } else {
      NextItem(s);
      ExpectChar(s, ';');
      StepOver(s);
      NextItem(s);
    }
  } else if (leaves) {
    DenoterTail(s);
  } else {
    // Without a length the ";" is stepped over as well, so that the item after it is read.
    StepOver(s);
    NextItem(s);
  }
  if (NamesNewType(s)) AddType(s, s.TypeNameSaved, "STRING");
  s.CurKind = "STRING";
}

// RECORD field-list END. In a TYPE declaration the fields are read here into a tree of their own,
// which becomes the type's FieldTree; for VAR R: RECORD the variable-list reader reads them once
// it has stored R.
void PRRECORD(TranslatorState& s) {
  NextItem(s);
  if (!s.ItemNonEmpty) FatalError(s, "error in field name");
  if (!NamesNewType(s)) {
    s.BuildFieldTree = true;
    s.CurKind = "RECORD";
    return;
  }
  AddType(s, s.TypeNameSaved, "RECORD");
  TypeEntry* type = s.FoundTypeEntry;
  SymbolEntry* const root = s.SymbolRoot;
  s.SymbolRoot = nullptr;
  s.Col = s.ItemStart;
  PROVAR(s);
  type->FieldTree = s.SymbolRoot;
  s.SymbolRoot = root;
  s.CurKind = "RECORD";
}

// SET OF ("(" enumeration ")" | type-name | subrange)
void ReadSet(TranslatorState& s) {
  NextItem(s);
  if (s.ItemText != "OF") FatalError(s, "OF expected");
  NextItem(s);
  if (IsEmptyAt(s, '(')) {
    ReadEnumerationConstants(s, s.DenoterWord);
    DenoterTail(s);
  } else if (s.ItemNonEmpty && !IsStringLiteral(s) && FindTypeNamed(s, s.ItemText) != nullptr) {
    DenoterTail(s);
  } else if (s.ItemNonEmpty) {
    // The base type's bounds end at the set's own end.
    const bool typeMode = s.TypeMode;
    s.TypeMode = false;
    ReadSubrange(s);
    s.TypeMode = typeMode;
  } else {
    FatalError(s, "type expected");
  }
  if (NamesNewType(s)) AddType(s, s.TypeNameSaved, "SET");
  s.CurKind = "SET";
}

// FILE [OF denoter]; an untyped file has the element type UNTYPED.
void ReadFile(TranslatorState& s) {
  NextItem(s);
  if (s.ItemText == "OF") {
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "identifier expected");
    BUTYPE(s);
    s.CurElemType = s.DenoterWord;
  } else {
    if (s.ItemNonEmpty || s.CurCh != ';') FatalError(s, "type or ; expected");
    s.CurElemType = "UNTYPED";
    DenoterTail(s);
  }
  if (NamesNewType(s)) AddType(s, s.TypeNameSaved, "FILE");
  s.CurKind = "FILE";
}

// "(" name {"," name} ")": the type ESCAL, its constants stored with the type's name.
void ReadEnumeration(TranslatorState& s) {
  if (NamesNewType(s)) AddType(s, s.DenoterWord, "ESCAL");
  ReadEnumerationConstants(s, s.DenoterWord);
  s.CurKind = "SCALAR";
  DenoterTail(s);
}

// "^" name: the pointed name must still be free (it is declared later, as in PR = ^R; R = ...).
void ReadPointerType(TranslatorState& s) {
  StepOver(s);
  NextItem(s);
  if (!s.ItemNonEmpty) FatalError(s, "invalid pointer type");
  CheckNewName(s);
  if (NamesNewType(s)) {
    AddType(s, s.DenoterWord, "POINTER");
    s.FoundTypeEntry->PointsTo = Cut23(s.ItemText);
    s.CurTypeEntry = s.FoundTypeEntry;
  }
  s.CurKind = "POINTER";
  DeclEnd(s);
}

// PROCEDURE ["(" formal-parameters ")"] ";"
// The parameters are only counted: they are read into a tree of their own, so that they neither
// collide with the names of the model nor with the parameters of other procedure types.
void PRTIPRO(TranslatorState& s) {
  const std::string typeName = s.TypeNameSaved;
  NextItem(s);
  const char delimiter = s.CurCh;
  if (s.ItemNonEmpty || (delimiter != '(' && delimiter != ';')) FatalError(s, "( or ; expected");
  StepOver(s);
  int count = 0;
  if (delimiter == '(') {
    SymbolEntry* const root = s.SymbolRoot;
    const bool paramMode = s.ParamMode, noTypeAssign = s.NoTypeAssign, result = s.HasFunctionResult;
    const bool messageFields = s.MessageFieldMode;
    const int paramCount = s.ParamCount;
    s.SymbolRoot = nullptr;
    s.ScopeName = s.RoutineName;
    s.ParamMode = true;
    s.NoTypeAssign = true;
    s.HasFunctionResult = false;
    s.MessageFieldMode = false;
    s.ParamCount = 0;
    PROVAR(s);
    count = s.ParamCount;
    s.SymbolRoot = root;
    s.ParamMode = paramMode;
    s.NoTypeAssign = noTypeAssign;
    s.HasFunctionResult = result;
    s.MessageFieldMode = messageFields;
    s.ParamCount = paramCount;
  }
  s.ProcTypeParamCount = count;
  s.TypeNameSaved = typeName;
  if (NamesNewType(s)) {
    if (FindTypeNamed(s, typeName) != nullptr) FatalError(s, "duplicated type name");
    AddType(s, typeName, "PROCEDURE");
    s.FoundTypeEntry->Params = count;
    s.CurTypeEntry = s.FoundTypeEntry;
  }
  s.CurKind = "PROCEDURE";
}

// [ABSOLUTE expression] (";" | "="), then the item after it.
void DeclEnd(TranslatorState& s) {
  NextItem(s);
  if (s.ItemText == "ABSOLUTE") {
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "invalid expression after absolute");
    NextItem(s);
  }
  if (s.ItemNonEmpty || (s.CurCh != ';' && s.CurCh != '=')) FatalError(s, "; or = expected after declaration");
  StepOver(s);
  NextItem(s);
}

// field-end -> ";" [END] | END. At END the field list of the record is over: TypeNameSaved
// becomes END and what follows END is read by DeclEnd.
void RecordFieldEnd(TranslatorState& s) {
  NextItem(s);
  if (s.ItemNonEmpty) {
    if (s.ItemText != "END") FatalError(s, "END expected");
  } else {
    ExpectChar(s, ';');
    StepOver(s);
    NextItem(s);
    if (s.ItemText != "END") return;
  }
  s.TypeNameSaved = "END";
  DeclEnd(s);
}

void RegisterNestingOfList(TranslatorState& s, int delta) {
  s.ReaderNesting += delta;
  if (delta > 0 && s.ReaderNesting > kMaxReaderNesting) FatalError(s, "invalid type");
}

int MaxContinuousValues() { return kMaxContinuousValues; }

}  // namespace talc
