// The state of the declaration pass and of its classes (the class loop, constants and variables,
// message and node records, continuous variables, frequency tables and statistics).
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace talc {

struct SymbolEntry;

struct DeclarationState {
  // The class loop and the USES clause.
  bool ProceduresSeen = false;  // true from the PROCEDURES class to the end of the declaration pass
  int ClassNo = 15;                   // the class number found last: 1..14, 15 for a word that is no class keyword
  bool ClassFound = false;            // the last class search found a keyword
  std::string FirstWord;              // the first word after DECL (or after the USES clause)
  bool UsesAllowed = true;            // cleared when the first word of the section is not USES
  std::vector<std::string> UsesList;  // unit names of the USES clause, each at most 23 characters
  bool UsesRead = false;              // the USES clause has been read: a second one is misplaced
  bool UnitHeadOpen = false;          // the first line of PRU.PAS still waits for its ";" or ","
  bool TypeMode = false;              // the TYPE class is being translated
  bool InFunction = false;            // a FUNCTION is being declared
  std::string RoutineName;            // the routine being declared: the scope of its parameters
  int DeclNodeCount = 0;              // NodeCount when the section began: message types are numbered after it

  // The variable-list reader, constants.
  bool InVarList = false;             // a variable list is being read
  bool ParamMode = false;             // a formal parameter list is being read
  bool NoTypeAssign = false;          // the names of the list are not typed through PendingNames
  bool BuildFieldTree = false;        // VAR R: RECORD: the next list builds the field tree of R
  int ListCount = 0;                  // names in the current list
  int ParamCount = 0;                 // running number of formal parameters of the routine or procedure type
  bool IsProcTypeList = false;        // the type of the current list is a procedure type
  SymbolEntry* PointedFields = nullptr;  // the field tree the names of the list get as Fields
  std::vector<std::string> FreqList;  // variables whose element type is FREQ, in declaration order
  bool HasFunctionResult = false;     // a ": type" follows the parameter list (functions)
  bool ConstTypedMode = false;        // the CONST class is being read
  int ConstListDepth = 0;             // nesting of the parenthesised value list being read

  // Message and node records.
  struct MessageType {
    std::string NOM;         // the message type name, at most 23 characters
    std::string NumberText;  // its type number as text
  };
  std::vector<MessageType> MessageTypes;      // declared message types, in declaration order
  std::unordered_set<std::string> MessageTypeNames;  // their names, so that a repeated one is found at once
  int MessageTypeCount = 0;                   // the last type number given; starts at NodeCount
  bool FieldTransferMode = false;             // the type of a field list is read: TYPARB writes the transfers
  bool RecordOpened = false;                  // the current record has its type head written
  bool NewField = false;                      // the field list declares at least one new attribute
  bool AuxWritten = false;                    // a new attribute of the field list has reached MODAUX
  bool AuxOpen = false;                       // MODAUX ends in a declaration that still needs its ";"
  int RecordNode = 0;                         // the node whose record is declared; 0 for a message type
  std::vector<std::string> RepeatedFields;    // fields that an earlier record had already declared
  std::unordered_set<std::string> RecordFieldNames;  // the fields of the record being declared

  // Continuous variables, as the declarations record them.
  struct ContinuousRecord {
    std::string Name;       // the variable, or _X_DEL for the delayed values of a RET variable X
    int Index = 0;          // 0; the element index of a CONT array; the delay number
    std::string IndexText;  // Index as text for array elements and delayed values, else empty
    int EquationNo = 0;     // number of its derivative equation; 0 until it is met
    int DelayCount = 0;     // a RET variable: its number of values; 0 otherwise
  };
  std::vector<ContinuousRecord> ContinuousList;  // the continuous values in declaration order
  int ContCount = 0;                // records in ContinuousList
  bool ContGroupOpen = false;       // the variable list being read declared continuous variables
  bool ContGroupPending = true;     // no group of continuous variables has ended yet
  bool ContDeclared = false;        // a group of continuous variables has ended
  bool ContClosed = false;          // a list of another type followed the continuous group
  std::string FirstContName;        // name of the first continuous record, for the network organisation

  // Frequency tables and statistics.
  struct FreqTableEntry {
    std::string VarName;    // the REAL variable, at most 23 characters
    std::string TableName;  // the table's name, at most 23 characters
  };
  std::vector<FreqTableEntry> FreqTables;  // TABLES entries in declaration order
  int FreqTableCount = 0;                  // number of TABLES entries
  int StatVarCount = 0;                    // variables marked by STATISTICS
  bool AllNodesMarked = false;             // ALLNODES has marked every node already
  int StatValueCount = 0;                  // the sum of their element counts
};

}  // namespace talc
