// The CONST and VAR classes and the variable-list reader that the other declarations reuse (record
// fields, message fields, formal parameters, the parameters of procedure types). The reader stores
// every name of a list, has the type read by BUTYPE and then gives the names their type through
// PendingNames. The text is Pascal and is copied through; GPOINTER variables become two _pl
// variables each, and CONT, FREQ and RET become REAL.
#include <algorithm>
#include <string>

#include "declarations/declarations.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// The value lists of an array constant nest one level per subscript, and never deeper than this.
constexpr int kMaxConstRowNesting = 64;

// Nesting of the variable lists (an inline record inside a list), kept bounded.
class ListNestingGuard {
 public:
  explicit ListNestingGuard(TranslatorState& s) : s_(s) { RegisterNestingOfList(s_, 1); }
  ~ListNestingGuard() { RegisterNestingOfList(s_, -1); }
  ListNestingGuard(const ListNestingGuard&) = delete;
  ListNestingGuard& operator=(const ListNestingGuard&) = delete;

 private:
  TranslatorState& s_;
};

bool IsForbiddenVariableName(std::string_view name) {
  return name == "WRITELN" || name == "WRITE" || name == "READLN" || name == "READ" || name == "FILE";
}

// name {"," name} ":" — every name stored, the list's type still to come.
void ReadNameList(TranslatorState& s) {
  if (!s.ItemNonEmpty) FatalError(s, "variable name  expected");
  if (s.ItemText[0] == '_') FatalError(s, "invalid variable name");
  if (IsForbiddenVariableName(s.ItemText)) FatalError(s, "reserved word used as a variable");
  CheckNewName(s);
  STVNAME(s, true, s.ItemText);
  s.ListCount = 1;
  if (s.ParamMode) ++s.ParamCount;
  NextItem(s);
  if (s.ItemNonEmpty || (s.CurCh != ':' && s.CurCh != ',')) FatalError(s, ": or , expected");
  while (s.CurCh == ',') {
    StepOver(s);
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "error in variable name");
    CheckNewName(s);
    STVNAME(s, false, s.ItemText);
    ++s.ListCount;
    if (s.ParamMode) ++s.ParamCount;
    NextItem(s);
    if (s.ItemNonEmpty || (s.CurCh != ',' && s.CurCh != ':')) FatalError(s, ", expected");
  }
}

// The type description of a list starts afresh: nothing of the previous list's type is left.
void ResetTypeState(TranslatorState& s) {
  s.DeclTypeName = s.ItemText;
  s.TypeNameSaved = " ";
  s.CurElementCount = 1;
  s.CurDimensions = s.ItemText == "STRING" && !IsStringLiteral(s) ? 1 : 0;
  s.CurBounds = nullptr;
  s.PointedFields = nullptr;
  s.CurKind.clear();
  s.CurElemType = " ";
  s.CurByteSize = 0;
}

// name ":" GPOINTER ";"  ->  name ":" "_pl" ";" "B_" name ":_pl;" (the companions follow TYPARB)
void ReadGpointerType(TranslatorState& s) {
  s.CopyThrough = false;
  CopySource(s, s.ItemStart, kChPru);
  SetOutText(s, "_pl");
  Emit(s, kChPru);
  FindType(s);
  s.FoundType = "GPOINTER";
  s.CurKind = "GPOINTER";
  s.CurElemType.clear();
  s.CurBounds = nullptr;
  s.PointedFields = nullptr;
  s.CurTypeEntry = nullptr;
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != ';') FatalError(s, "; expected");
  StepOver(s);
  s.CopyStart = s.Col;
}

// The field tree that names of a pointer type get: the fields of the pointed record type.
void SetPointedFields(TranslatorState& s) {
  if (s.CurKind != "POINTER" || s.CurTypeEntry == nullptr) return;
  if (TypeEntry* pointed = FindTypeNamed(s, s.CurTypeEntry->PointsTo)) s.PointedFields = pointed->FieldTree;
}

// ":" type of the list just read.
void ReadListType(TranslatorState& s, bool& gpointer) {
  StepOver(s);
  NextItem(s);
  if (!s.ItemNonEmpty) FatalError(s, "type of variable missing");
  ResetTypeState(s);
  gpointer = s.ItemText == "GPOINTER" && !s.ParamMode;
  if (gpointer) {
    ReadGpointerType(s);
    return;
  }
  BUTYPE(s);
  s.IsProcTypeList = s.CurKind == "PROCEDURE";
  SetPointedFields(s);
}

// VAR R: RECORD fields END: the fields are read into a tree of their own, which becomes R's
// Fields. A record inside a record ends the outer record too when END follows it at once.
void ReadInlineRecordFields(TranslatorState& s) {
  s.BuildFieldTree = false;
  if (s.ListCount > 1) FatalError(s, "lista de variables RECORD >1");
  SymbolEntry* record = s.PendingNames.empty() ? nullptr : s.PendingNames.front();
  SymbolEntry* const root = s.SymbolRoot;
  const bool inRecord = s.InRecord;
  s.SymbolRoot = nullptr;
  s.InRecord = true;
  s.Col = s.ItemStart;
  PROVAR(s);
  if (record != nullptr) record->Fields = s.SymbolRoot;
  s.SymbolRoot = root;
  s.InRecord = inRecord;
  s.TypeNameSaved = " ";
  if (s.InRecord && s.ItemText == "END") {
    s.TypeNameSaved = "END";
    DeclEnd(s);
  }
}

// The end of a formal parameter list entry: ";" and the next entry, or ")" [":" result] ";".
bool ParameterListEnds(TranslatorState& s) {
  if (s.CurCh == ';') {
    StepOver(s);
    NextItem(s);
    if (s.ItemText == "VAR") NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "variable or VAR expected");
    return false;
  }
  if (s.CurCh != ')') FatalError(s, "; expected");
  StepOver(s);
  NextItem(s);
  if (s.HasFunctionResult) {
    NextItem(s);
    if (s.CurCh != ':') FatalError(s, ": expected");
    StepOver(s);
    NextItem(s);
    BUTYPE(s);
    NextItem(s);
  }
  if (s.CurCh != ';') FatalError(s, "; expected");
  StepOver(s);
  s.ParamMode = false;
  s.CopyThrough = false;
  return true;
}

// After a list: does the variable list end here?
bool ListEnds(TranslatorState& s) {
  if (s.ParamMode) return ParameterListEnds(s);
  if (s.BuildFieldTree) ReadInlineRecordFields(s);
  if (s.InRecord && s.TypeNameSaved == "END") return true;
  BUCLADE(s);
  if (s.ClassFound) {
    // A record's field list runs up to its END, never into the next class.
    if (s.InRecord) FatalError(s, "END expected");
    return true;
  }
  if (s.RoutineText && s.ItemText == "BEGIN") return true;
  if (s.RoutineCopy && s.CurCh == ':' && CharAt(s, s.Col + 1) == ':') return true;
  return false;
}

int LastRangeCount(const TypeEntry& type) {
  if (type.FirstBound == nullptr || type.FirstBound->empty()) return 1;
  const Bound& last = type.FirstBound->back();
  const long long count = static_cast<long long>(last.High) - last.Low + 1;
  return count > 2147483647LL ? 2147483647 : static_cast<int>(count < -2147483647LL ? -2147483647LL : count);
}

bool StartsWithTwinPrefix(const std::string& name) { return name.size() >= 2 && name[0] == 'O' && name[1] == '_'; }

// Steps 1 to 5 of typing one name: the type description, what a declared type adds, the
// continuous and frequency registrations.
void GiveType(TranslatorState& s, SymbolEntry& e) {
  e.TYP = s.SharedTexts.Keep(s.DeclTypeName);
  e.TYPEL = s.SharedTexts.Keep(s.CurElemType);
  e.ByteSize = s.CurByteSize;
  e.ElementCount = s.CurElementCount;
  e.Bounds = s.CurBounds;
  e.Dimensions = s.CurDimensions;
  e.TYPTYP = s.SharedTexts.Keep(s.CurKind);
  e.Fields = s.PointedFields;
  e.DelayLength = 0;
  e.IsStatistic = false;
  const TypeEntry* type = s.CurTypeEntry;
  // A variable of a declared array type takes the type's subscripts; its element count is that of
  // the last range, as for an array written out.
  if (type != nullptr && type->NOM != "ARRAY" && type->TIPO == "ARRAY") {
    e.Bounds = type->FirstBound;
    e.Dimensions = type->BoundCount;
    e.ElementCount = LastRangeCount(*type);
  }
  if (type != nullptr && type->TIPO == "PROCEDURE") e.NumParams = type->Params;
  if (type == nullptr && s.CurKind == "PROCEDURE") e.NumParams = s.ProcTypeParamCount;
  e.IsProcVar = s.IsProcTypeList;
  if (e.TYP == "CONT") RegisterCont(s, e);
  if (e.TYP == "ARRAY" && e.TYPEL == "CONT") RegisterContArray(s, e);
  if (e.TYPEL == "FREQ") {
    e.TYPEL = s.SharedTexts.Keep("REAL");
    s.FreqList.push_back(Cut23(e.NOM));
  }
}

// The GPOINTER companion B_name, stored and written after its separator.
void AddGpointerCompanion(TranslatorState& s, const SymbolEntry& e, bool firstOfList) {
  const std::string companion = "B_" + e.NOM;
  s.SpecialMode = true;
  s.FoundType = "GPOINTER";
  STVNAME(s, false, companion);
  s.SpecialMode = false;
  SetOutText(s, (firstOfList ? ";" : ",") + companion);
  Emit(s, kChPru);
}

// "=" ["+" | "-"] (number | string): INTEGER for an integer, REAL for any other number, STRING for
// a string literal.
void ReadUntypedValue(TranslatorState& s) {
  NextItem(s);
  if (!s.ItemNonEmpty && (s.CurCh == '+' || s.CurCh == '-')) {
    StepOver(s);
    NextItem(s);
  }
  if (IsStringLiteral(s)) {
    s.FoundType = "STRING";
    return;
  }
  if (!s.ItemIsNumber) FatalError(s, "error in constant");
  s.FoundType = s.NumberIsInteger ? "INTEGER" : "REAL";
}

// The "=" and the value list of an array constant, unless its elements are structured.
void ReadArrayConstant(TranslatorState& s) {
  const std::string elemType = s.CurElemType;
  // STRING elements are values of the list like numbers and characters; arrays, records, sets
  // and files of elements are not read.
  const bool structured = FindTypeNamed(s, elemType) != nullptr && s.TypePosition <= 5 && s.TypePosition != 2;
  if (!structured) {
    StepOver(s);
    NextItem(s);
    if (!IsEmptyAt(s, '(')) FatalError(s, "( expected");
    s.ConstListDepth = 0;
    PRCA(s, elemType);
    if (s.CurCh != ')') FatalError(s, ") expected");
    StepOver(s);
  }
  s.FoundType = "ARRAY";
}

// A number after "=", with its sign.
void ReadNumberValue(TranslatorState& s) {
  StepOver(s);
  NextItem(s);
  if (!s.ItemNonEmpty && (s.CurCh == '+' || s.CurCh == '-')) {
    StepOver(s);
    NextItem(s);
  }
  if (!s.ItemIsNumber) FatalError(s, "number expected");
}

// ":" denoter "=" value. The denoter is read as a message field's is, so that it leaves the "="
// and the value unread; the value is then read by the kind of the first type met.
void ReadTypedValue(TranslatorState& s) {
  s.FirstTypePosition = 0;
  NextItem(s);
  if (s.ItemText == "RECORD" || s.ItemText == "SET") FatalError(s, "const. RECORD and SET not implemented");
  const bool messageFields = s.MessageFieldMode;
  s.MessageFieldMode = true;
  BUTYPE(s);
  s.MessageFieldMode = messageFields;
  switch (s.FirstTypePosition) {
    case 1:  // ARRAY
      ReadArrayConstant(s);
      break;
    case 3:  // RECORD
    case 4:  // SET
      FatalError(s, "const. RECORD and SET not implemented");
    case 6:  // REAL
    case 7:  // INTEGER
      ReadNumberValue(s);
      break;
    case 9:  // CHAR
      StepOver(s);
      NextItem(s);
      if (!IsCharLiteral(s)) FatalError(s, "constant CHAR expected");
      break;
    default:  // STRING and every other type: the value as written
      StepOver(s);
      NextItem(s);
  }
}

}  // namespace

// var-list -> name {"," name} ":" denoter {name {"," name} ":" denoter}
// It ends at the next class keyword (VAR class), at BEGIN (a routine's locals), at the END of a
// record, or at the ")" of a formal parameter list.
void PROVAR(TranslatorState& s) {
  ListNestingGuard guard(s);
  const bool inVarList = s.InVarList;
  s.InVarList = true;
  s.ClassFound = false;
  s.CopyThrough = true;
  NextItem(s);
  if (s.ParamMode && s.ItemText == "VAR") NextItem(s);
  bool ends = false;
  while (!ends) {
    ReadNameList(s);
    bool gpointer = false;
    ReadListType(s, gpointer);
    if (!s.NoTypeAssign) TYPARB(s);
    if (gpointer) {
      SetOutText(s, ":_pl;");
      Emit(s, kChPru);
      s.CopyThrough = true;
      NextItem(s);
    }
    EndContGroup(s);
    ends = ListEnds(s);
  }
  s.NewEntry = s.SymbolRoot;
  s.InVarList = inVarList;
}

// Gives the names waiting in PendingNames the type just read. An entry reused for a field that an
// earlier message record declared keeps its type; the transfers of message fields are written for
// every field of the list.
void TYPARB(TranslatorState& s) {
  const bool gpointer = s.DeclTypeName == "GPOINTER";
  for (std::size_t i = 0; i < s.PendingNames.size(); ++i) {
    SymbolEntry& e = *s.PendingNames[i];
    if (e.TYP.empty()) GiveType(s, e);
    const TypeEntry* type = s.CurTypeEntry;
    if (type != nullptr && type->NOM != "RECORD" && type->TIPO == "RECORD") e.Fields = type->FieldTree;
    if (gpointer) AddGpointerCompanion(s, e, i == 0);
    if (s.FieldTransferMode) {
      if (e.Dimensions > 1) FatalError(s, "more than one subscript in field");
      if (!StartsWithTwinPrefix(e.NOM)) {
        AddTransfer(s, e, e.NOM);
        AddTransfer(s, e, "O_" + e.NOM);
      }
    }
  }
}

// const-class -> "CONST" {name "=" ["+" | "-"] (number | string) ";" | name ":" denoter "=" value ";"}
// Each constant is stored typed at once: INTEGER or REAL by its number, STRING for a string, the
// denoter's type for a typed constant (ARRAY for an array constant).
void PRCONST(TranslatorState& s) {
  NextItem(s);
  s.ClassFound = false;
  s.ConstTypedMode = true;
  BUCLADE(s);
  while (!s.ClassFound) {
    if (!s.ItemNonEmpty) FatalError(s, "constant name expected");
    // A constant is a declared name like a variable: it may not be spelt like a node or a
    // reserved word, which the generated program could not compile.
    CheckNewName(s);
    const std::string name(s.ItemText);
    s.CurDimensions = 0;
    s.CurElemType = " ";
    s.CurBounds = nullptr;
    s.CurKind.clear();
    s.CurElementCount = 1;
    NextItem(s);
    const char after = s.CurCh;
    StepOver(s);
    if (after == '=') {
      ReadUntypedValue(s);
    } else if (after == ':') {
      ReadTypedValue(s);
    } else {
      FatalError(s, "error after constant name");
    }
    DeclEnd(s);
    s.SpecialMode = true;
    STVNAME(s, false, name);
    s.SpecialMode = false;
    if (s.LastSpecial != nullptr) {
      s.LastSpecial->TYPTYP = s.SharedTexts.Keep(s.CurKind.empty() ? s.FoundType : s.CurKind);
      s.LastSpecial->Bounds = s.CurBounds;
      s.LastSpecial->ElementCount = s.CurElementCount;
    }
    BUCLADE(s);
  }
  s.ConstTypedMode = false;
}

// "(" value {"," value} ")", values checked against the element type; a value may itself be a
// parenthesised list (the rows of an array of several subscripts), at most one level per subscript.
void PRCA(TranslatorState& s, const std::string& elemType) {
  ++s.ConstListDepth;
  const int rows = std::min(std::max(s.CurDimensions, 1), kMaxConstRowNesting);
  if (s.ConstListDepth > rows) FatalError(s, "constant expected");
  do {
    StepOver(s);
    NextItem(s);
    if (!s.ItemNonEmpty && (s.CurCh == '+' || s.CurCh == '-')) {
      StepOver(s);
      NextItem(s);
    }
    if (IsEmptyAt(s, '(')) {
      PRCA(s, elemType);
      StepOver(s);
      NextItem(s);
      continue;
    }
    if (IsEmptyAt(s, ')')) break;
    if (!s.ItemNonEmpty) FatalError(s, "constant expected");
    if (elemType == "REAL" || elemType == "INTEGER" || elemType == "BYTE" || elemType == "WORD") {
      if (!s.ItemIsNumber) FatalError(s, "number expected");
    } else if (elemType == "STRING") {
      if (!IsStringLiteral(s)) FatalError(s, "string  expected");
    } else if (elemType == "CHAR") {
      if (!IsCharLiteral(s)) FatalError(s, "character expected");
    } else {
      FatalError(s, "type REAL or INTEGER or CHAR or STRING expected");
    }
    NextItem(s);
  } while (s.CurCh == ',');
  --s.ConstListDepth;
}

}  // namespace talc
