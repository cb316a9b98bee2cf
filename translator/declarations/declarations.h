// The translators of the DECL section, class by class, and the readers they share: type
// denoters, variable lists, constants, message and node records, continuous variables, frequency
// tables and statistics. Each class translator starts on its class keyword and ends having read
// the word after its declarations and searched it with BUCLADE, so that the class loop sees the
// next class.
#pragma once

#include <string>
#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// The class numbers of the class table, in the order the table is searched.
enum ClassNumber : int {
  kClassType = 1,
  kClassVar = 2,
  kClassConst = 3,
  kClassGfunctions = 4,
  kClassMessages = 5,
  kClassNodes = 6,
  kClassTables = 7,
  kClassStatistics = 8,
  kClassProcedures = 9,
  kClassFactors = 10,
  kClassResponses = 11,
  kClassDbtables = 12,
  kClassUses = 13,
  kClassEnd = 14,   // END.
  kClassNone = 15,  // the word is no class keyword
};

// The kinds of the last subrange read (TypeState::RangeKind).
enum RangeKindValue : int {
  kRangeNone = 0,        // no subrange read yet
  kRangeCharacter = 1,   // 'A'..'Z'
  kRangeInteger = 2,     // 1..10
  kRangeIdentifier = 3,  // declared constants or a type name
};

// declaration_pass.cpp: the class loop. ReadDeclarationClasses starts at FirstWord and returns at
// END. or at a word that is no class keyword.
void ReadDeclarationClasses(TranslatorState& s);
void BUCLADE(TranslatorState& s);
void ReadUses(TranslatorState& s);
void WriteUsesList(TranslatorState& s, int channel);
void CheckNewName(TranslatorState& s);

// type_declarations.cpp: type denoters.
void PROTYPE(TranslatorState& s);
void BUTYPE(TranslatorState& s);
bool ReadSubrange(TranslatorState& s);
void PRARRAY(TranslatorState& s);
void PRSTRING(TranslatorState& s);
void PRRECORD(TranslatorState& s);
void ReadSet(TranslatorState& s);
void ReadFile(TranslatorState& s);
void ReadEnumeration(TranslatorState& s);
void ReadPointerType(TranslatorState& s);
void PRTIPRO(TranslatorState& s);
void DeclEnd(TranslatorState& s);
void RecordFieldEnd(TranslatorState& s);
// Raises or lowers the nesting count of the readers (a record's field list inside a variable
// list); "invalid type" when it passes its bound.
void RegisterNestingOfList(TranslatorState& s, int delta);
// The most values an array of reals of the generated program holds: the bound of a continuous
// array, of the delayed values of a RET variable and of all statistics values together.
int MaxContinuousValues();

// constants_variables.cpp: variable lists and constants.
void PROVAR(TranslatorState& s);
void TYPARB(TranslatorState& s);
void PRCONST(TranslatorState& s);
void PRCA(TranslatorState& s, const std::string& elemType);

// message_fields.cpp: MESSAGES and NODES.
void PRMESSAGES(TranslatorState& s);
void ReadFieldList(TranslatorState& s);
void CloseRecord(TranslatorState& s);
void AddTransfer(TranslatorState& s, const SymbolEntry& field, const std::string& name);
bool AddMessageName(TranslatorState& s);

// continuous_declarations.cpp: the declaration side of continuous variables.
void RegisterCont(TranslatorState& s, SymbolEntry& e);
void RegisterContArray(TranslatorState& s, SymbolEntry& e);
void EndContGroup(TranslatorState& s);
void ContinuousRule(TranslatorState& s, std::string_view typeName);

// statistics_declarations.cpp: TABLES and STATISTICS.
void PRTABLES(TranslatorState& s);
void PRSTATISTICS(TranslatorState& s);

// Small shared helpers of the declaration readers.
inline void StepOver(TranslatorState& s) { ++s.Col; }  // accepts CurCh: Col moves past it
inline bool IsEmptyAt(const TranslatorState& s, char c) { return !s.ItemNonEmpty && s.CurCh == c; }
// The item is a string literal (the scanner delivers the word STRING, the text stays in the line).
bool IsStringLiteral(const TranslatorState& s);
// The item is a character literal: one character between apostrophes.
bool IsCharLiteral(const TranslatorState& s);
// The item is an integer number, also one followed by the range symbol "..".
inline bool IsIntegerItem(const TranslatorState& s) { return s.NumberIsInteger && !s.ItemText.empty(); }
// The value of an integer item; false when it does not fit in 32 bits.
bool IntegerValue(std::string_view text, int& value);
// FindType on `name` instead of ItemText; ItemText is left as it was.
TypeEntry* FindTypeNamed(TranslatorState& s, std::string_view name);
// A TYPE declaration names the type being read (not a field or an element type inside it).
inline bool NamesNewType(const TranslatorState& s) { return s.TypeMode && !s.InVarList && s.DenoterDepth == 1; }
// Cuts a name to the 23 characters that names keep.
inline std::string Cut23(std::string_view name) { return std::string(name.substr(0, kNameCapacity)); }

}  // namespace talc
