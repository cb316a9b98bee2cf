// The symbol tree and the type list: every declared name in one binary search tree of entries
// (names cut to 23 characters, a scope per entry, later scopes as synonyms), every type name in
// one list seeded with the predefined types. Also the lookups of node names, with their
// subscripts, and of the list references EL_ and IL_, the other names the translators resolve.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "driver/name_index.h"
#include "driver/piece_text.h"
#include "driver/shared_text.h"
#include "driver/stable_pool.h"

namespace talc {

struct TranslatorState;

// One subscript range of an array: its bounds.
struct Bound {
  int Low = 0;
  int High = 0;
};
using BoundList = std::vector<Bound>;

struct SymbolEntry {
  // The fields a walk of the tree reads come first, so that each entry passed costs one look
  // at memory.
  std::string NOM;                   // the name, upper case, at most 23 characters; set by SetEntryName
  std::array<std::uint64_t, 2> NameKey{};  // the first sixteen bytes of NOM, for ordering without reading NOM
  SymbolEntry* Left = nullptr;       // names that sort before NOM
  SymbolEntry* Right = nullptr;      // names that sort after NOM
  bool IsDbField = false;            // a field of a database table
  bool IsForward = false;            // a FORWARD routine whose body has not been read
  bool IsProcVar = false;            // a variable of a procedure type
  bool IsStatistic = false;          // named by STATISTICS
  bool IsMessageField = false;       // declared as a field of a message record
  // The texts below repeat over the entries, so each is kept once in SharedTexts.
  SharedText TYP;                    // the type as written; empty while the name waits for it
  SharedText TYPTYP;                 // the kind of that type: ARRAY, RECORD, POINTER, PROCEDURE or the type name
  SharedText TYPEL;                  // element type of an array; else the type again or a blank
  SharedText Scope;                  // the scope of the declaration: "MAIN" or a procedure name
  int NumParams = 0;                 // formal parameters of the routine or of the procedure type
  int Dimensions = 0;                // subscripts of an array; 1 for a STRING
  int ElementCount = 0;              // number of elements (1 for a plain variable)
  int ByteSize = 0;                  // byte size of the type (trace output only)
  int FirstNumber = 0;               // with statistics: index of its first value in the statistics arrays
  int DelayLength = 0;               // a RET variable: the number of its values
  const BoundList* Bounds = nullptr; // the subscript ranges of an array
  SymbolEntry* Fields = nullptr;     // a record, or a pointer to a record: root of the fields' tree
  SymbolEntry* SynNext = nullptr;    // the next entry of the same name in another scope
  SymbolEntry* SynLast = nullptr;    // in the tree entry only: the last synonym of its chain
};

// The hash of a name for the name indexes that are looked up by std::string_view as well.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct TypeEntry {
  std::string NOM;                       // the type name, at most 23 characters
  std::string TIPO;                      // ARRAY STRING RECORD SET FILE POINTER PROCEDURE SUBRA ESCAL, or the name
  int Params = 0;                        // a procedure type: its formal parameters
  const BoundList* FirstBound = nullptr; // an array type: its subscript ranges
  int BoundCount = 0;                    // an array type: number of subscripts
  SymbolEntry* FieldTree = nullptr;      // a record type: the tree of its fields
  std::string PointsTo;                  // a pointer type: the pointed type's name
  std::string ElemType;                  // element type (arrays), base type (subranges)
};

// The symbol and type state held by the translator state. Entries live in deques and stable
// pools, so they stay where they are while the tree, the pending list, the record types and node
// code point at them.
struct SymbolState {
  StablePool<SymbolEntry> SymbolPool;   // every entry ever stored
  TextPool SharedTexts;                 // the type, kind and scope texts of the entries
  std::deque<BoundList> BoundPool;      // every range list ever read
  SymbolEntry* SymbolRoot = nullptr;    // root of the tree that lookups and insertions use now
  std::deque<TypeEntry> TypeList;       // the types in the order added; positions count from 1
  NameIndex TypePositionByName;         // first position of each type name

  std::string ScopeName = "MAIN";       // "MAIN", or the procedure being translated
  SymbolEntry* FoundEntry = nullptr;    // the entry the last lookup reached
  bool SymbolFound = false;             // the last lookup found the name
  std::string FoundType = " ";          // TYP of the entry found; a blank when nothing was found
  bool NotFound = false;                // shared result flag of the searches (see each search)
  std::vector<SymbolEntry*> PendingNames;  // entries stored without a type, waiting for their list's type
  SymbolEntry* NewEntry = nullptr;      // the entry stored last
  bool SpecialMode = false;             // the next insertion is a translator-made entry, typed at once
  SymbolEntry* LastSpecial = nullptr;   // the entry stored last in SpecialMode
  bool MessageFieldMode = false;        // fields of a message or node record are being declared
  bool DbMode = false;                  // fields of a database table are being declared
  bool DigitNameStored = false;         // some entry's name begins with a digit (SetEntryName)
  std::unordered_set<std::string> DbTableNames;  // TABLE of every database field TABLE.FIELD stored

  // The walks BUSIDAR made, remembered by name, so that a name looked up again in an unchanged
  // tree is not walked again. Every change to a tree (an entry hung on it, a name changed) begins
  // a new TreeVersion, which leaves every walk remembered before it out of date.
  struct RememberedWalk {
    PieceText Name;                     // the name walked for
    const SymbolEntry* Root = nullptr;  // the root of the tree walked
    std::uint64_t Version = 0;          // the TreeVersion of the walk; 0: nothing remembered
    SymbolEntry* LastVisited = nullptr; // the entry the walk ended at
    bool NameMet = false;               // that entry bears the name
  };
  std::vector<RememberedWalk> RememberedWalks;  // indexed by a hash of the name; sized at the first walk
  std::uint64_t TreeVersion = 1;                // begun anew by every change to a tree

  TypeEntry* FoundTypeEntry = nullptr;  // the entry FindType found or AddType added
  int TypePosition = 0;                 // its 1-based position in the type list

  int NodeIndex = 0;                    // FindNode and ReadNodeRef: the node found
  std::string NodeRefName;              // ReadNodeRef: the name, with its bracketed subscript if any
  std::string NodeNumberText;           // ReadNodeRef: the node index as text
  std::string NodeTypeText;             // ReadNodeRef: the node's type letter
  std::string NodeSubscript = "1";      // ReadNodeRef: the subscript text, "1" when none
  bool SubscriptIsVariable = false;     // ReadNodeRef: the subscript is a declared variable
};

// Gives entry `e` the name `name`, as it stands, with the NameKey that orders it in the tree.
void SetEntryName(TranslatorState& s, SymbolEntry& e, std::string name);

// ItemText begins with a digit while no entry's name does, so that BUSIDAR and LookupName would
// miss it in every tree (a number; declarations do not refuse such names, so it is checked).
bool ItemCannotBeStoredName(const TranslatorState& s);

inline constexpr int kPredefinedTypeCount = 20;  // user types follow from position 21 on

// Start-up: the 20 predefined types, ARRAY to RET, each its own kind, at positions 1 to 20.
void SeedTypeList(TranslatorState& s);

// The byte size of a predefined type by name (REAL 6, INTEGER 2, BOOLEAN 1, CHAR 1, GPOINTER 4,
// BYTE 1, CONT 6, ...); 0 for ARRAY, STRING and RECORD, whose size their declaration gives.
int PredefinedTypeSize(std::string_view name);

// Stores a new entry for `name` (cut to 23 characters) in the current scope, with Dimensions,
// TYPEL, IsDbField, Scope and IsMessageField from the current type state and modes. A name met
// again becomes a synonym while RoutineText is on; a message field that another record declared
// is not stored again (the earlier entry stands for it); anything else is "duplicated name ".
// In SpecialMode the entry gets FoundType and CurByteSize at once and becomes LastSpecial;
// otherwise it joins PendingNames (restarted when `first` is set) to wait for its type.
// NewEntry is the entry the name stands for.
void STVNAME(TranslatorState& s, bool first, std::string_view name);

// Plain lookup of ItemText in the tree whose root is current, under the scope rules: in MAIN
// only MAIN's entries count; in a procedure its own entry or synonym, else a global. Results:
// SymbolFound, FoundType (a blank after a miss, or the type of another scope's entry), NotFound
// (cleared only on success) and FoundEntry: the entry found, or the last entry visited after a
// miss (none when the tree is empty). A database field TABLE.FIELD is found from the item TABLE
// with CurCh "."; then ItemText becomes the stored name and Col stands behind the field name.
void BUSIDAR(TranslatorState& s);

// BUSIDAR with record and pointer qualification; may read further items and rewrite ItemText
// into the qualified name (R.F, P^, P^.F). The lookup the translators call. Raises
// "invalid field name" for a field the record or the pointed record does not have.
void LookupName(TranslatorState& s);

// Searches the type list for ItemText (or `name`): NotFound, FoundTypeEntry and TypePosition,
// the 1-based position of the first entry of that name. After a miss FoundTypeEntry is none and
// TypePosition is one past the last entry.
void FindType(TranslatorState& s);
void FindType(TranslatorState& s, std::string_view name);

// Appends a type entry (name and kind cut to 23 characters, bounds and element type from the
// current type state) and makes it FoundTypeEntry.
void AddType(TranslatorState& s, std::string_view name, std::string_view kind);

// Searches the node table for ItemText: NotFound, and NodeIndex when found (the first node of
// that name).
void FindNode(TranslatorState& s);

// Reads a node name with its subscript from the source: NodeIndex, NodeRefName, NodeNumberText,
// NodeTypeText, NodeSubscript ("1" when none) and SubscriptIsVariable. A node with more than one
// element needs [integer], [MIN], [FREE] or [integer variable]. Not a node: "node expected"
// when `required`, else NotFound is left set.
void ReadNodeRef(TranslatorState& s, bool required);

// The list number through which node `from` sends to its successor `to`: the ListNo of that
// successor link; from the PROCEDURES class to the end of the declaration pass, `to`'s first
// entry list. Raises "predecessor or succesor node not defined".
int BULESU(TranslatorState& s, int from, int to);

// The list text of element `subscript` of a node array whose first list is n: n for "1",
// n + S - 1 for a number S, else n - 1 followed by "+" and the subscript.
std::string Adjust(int n, std::string_view subscript);

// Reads EL_<node>, IL_<node> or EL_<node>(<predecessor>); returns the list number as target text.
// On return the ReadNodeRef results describe the node of the list, also after EL_X(Y).
std::string ReadListRef(TranslatorState& s);

}  // namespace talc
