// The symbol tree and the type list: insertion order and shape, scopes and synonyms, duplicates,
// the database-field lookup, record and pointer qualification, the type positions; and the node
// and list references read from the source.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "declarations/symbols.h"
#include "driver/diagnostics.h"
#include "scanner/scanner.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;

// A state whose source is `text` (then END.) and whose type list is seeded.
struct Symbols {
  // The default text gives the scanner something to read in tests that only store and look up
  // names.
  explicit Symbols(const std::string& text = "X") : f(text + "\nEND.\n"), s(*f.state) { SeedTypeList(s); }

  // Stores `name` and gives it a type, as the variable declarations do after its list.
  SymbolEntry* Declare(std::string_view name, const std::string& type, const std::string& kind = "") {
    // STVNAME raises its error before the lines below run, so a refused duplicate changes no type.
    // For a name that gets a synonym, NewEntry is the synonym and not the entry in the tree.
    STVNAME(s, true, name);
    s.NewEntry->TYP = s.SharedTexts.Keep(type);
    s.NewEntry->TYPTYP = s.SharedTexts.Keep(kind.empty() ? type : kind);
    return s.NewEntry;
  }
  // Stores the fields in a tree of their own and returns its root.
  SymbolEntry* FieldTree(const std::vector<std::pair<std::string, std::string>>& fields) {
    // STVNAME stores into the tree at SymbolRoot, so the main tree is set aside while the fields
    // go in and put back afterwards; otherwise fields and variables would share one tree. The
    // first field becomes the root: X, then Y, gives X with Y on its right.
    SymbolEntry* const root = s.SymbolRoot;
    s.SymbolRoot = nullptr;
    for (const auto& [name, type] : fields) Declare(name, type);
    SymbolEntry* const tree = s.SymbolRoot;
    s.SymbolRoot = root;
    return tree;
  }
  void Lookup(const std::string& name) {
    s.ItemText.assign(name);
    // A blank after the name makes it stand alone. With a point there, BUSIDAR can go on to read a
    // field of a database table.
    s.CurCh = ' ';
    BUSIDAR(s);
  }

  ScannerFixture f;
  TranslatorState& s;
};

// The report of the model error `step` raises, if any.
std::optional<Report> Raised(const std::function<void()>& step) {
  // Only a ModelError is turned into a result; another exception passes through and fails the
  // test.
  try {
    step();
  } catch (const ModelError& e) {
    return e.report();
  }
  return std::nullopt;
}

// The tree in preorder: NOM(left,right).
std::string Shape(const SymbolEntry* e) {
  // A missing child is written as nothing but its comma stays, so an AB with only a left child AA
  // reads "AB(AA,)", and a leaf is its bare name.
  if (e == nullptr) return "";
  if (e->Left == nullptr && e->Right == nullptr) return e->NOM;
  return e->NOM + "(" + Shape(e->Left) + "," + Shape(e->Right) + ")";
}

// Each name goes left or right by comparing bytes. AB is below B and above A, so it hangs right of
// A; BA is above B and below C, so it hangs left of C. The underscore sorts after the capitals,
// and \xC9 after the underscore, which holds only when bytes are compared as unsigned.
TEST(SymbolTree, ShapeFollowsTheByteOrderOfTheNames) {
  Symbols t;
  for (const char* name : {"B", "A", "AB", "C", "BA", "_", "\xC9", "AA"}) t.Declare(name, "INTEGER");
  EXPECT_EQ(Shape(t.s.SymbolRoot), "B(A(,AB(AA,)),C(BA,_(,\xC9)))");
}

TEST(SymbolTree, FoundEntryAfterAMissIsTheLastEntryVisited) {
  Symbols t;
  t.Lookup("A");
  EXPECT_EQ(t.s.FoundEntry, nullptr);  // nothing visited in an empty tree
  for (const char* name : {"B", "A", "AB", "C"}) t.Declare(name, "INTEGER");
  const struct {
    const char* name;
    // The tree is B with A and C below it, and AB right of A. AA goes B, A, AB and finds no left
    // child there; BB goes B, C and ends at C.
    const char* lastVisited;
  } cases[] = {{"AA", "AB"}, {"D", "C"}, {"", "A"}, {"BB", "C"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.Lookup(c.name);
    EXPECT_FALSE(t.s.SymbolFound);
    EXPECT_EQ(t.s.FoundType, " ");
    ASSERT_NE(t.s.FoundEntry, nullptr);
    EXPECT_EQ(t.s.FoundEntry->NOM, c.lastVisited);
  }
}

// A name has one entry in the tree, and a local of the same name hangs from it as a synonym. A
// lookup prefers the entry whose scope is the current one and falls back to the global. L exists
// only as a local of P, so it is found in P and nowhere else.
TEST(SymbolTree, ScopesAndSynonyms) {
  Symbols t;
  TranslatorState& s = t.s;
  SymbolEntry* global = t.Declare("A", "INTEGER");
  s.ScopeName = "P";
  // ScopeName alone is not all that is set for a local: RoutineText goes on with it and is taken
  // off before the lookups.
  s.RoutineText = true;  // parameters and locals of P
  SymbolEntry* local = t.Declare("A", "REAL");
  SymbolEntry* onlyP = t.Declare("L", "CHAR");
  s.RoutineText = false;
  EXPECT_EQ(global->SynNext, local);
  EXPECT_EQ(global->SynLast, local);
  EXPECT_EQ(local->Scope, "P");

  const struct {
    const char* name;
    const char* scope;
    const char* lookup;
    SymbolEntry* found;  // nullptr: not found
    const char* foundType;
  } cases[] = {
      {"in the main program the global", "MAIN", "A", global, "INTEGER"},
      {"inside P its own", "P", "A", local, "REAL"},
      {"inside Q the global", "Q", "A", global, "INTEGER"},
      {"a local of P inside P", "P", "L", onlyP, "CHAR"},
      {"a local of P from the main program", "MAIN", "L", nullptr, " "},
      {"a local of P from Q: not found, with its type", "Q", "L", nullptr, "CHAR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.ScopeName = c.scope;
    // Starts as true, so a successful lookup has to clear it.
    s.NotFound = true;
    t.Lookup(c.lookup);
    EXPECT_EQ(s.SymbolFound, c.found != nullptr);
    EXPECT_EQ(s.NotFound, c.found == nullptr);
    // After a miss FoundEntry is not compared here, since it may point to the last entry visited.
    if (c.found != nullptr) {
      EXPECT_EQ(s.FoundEntry, c.found);
    }
    EXPECT_EQ(s.FoundType, c.foundType);
  }
}

TEST(SymbolTree, DuplicatesRepeatedFieldsAndNamesDeclaredTwiceInOneProcedure) {
  {
    Symbols t;
    t.Declare("A", "INTEGER");
    const auto error = Raised([&] { t.Declare("A", "REAL"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "duplicated name A");
    EXPECT_EQ(error->line, 1);
    EXPECT_EQ(error->col, 1);
  }
  {
    Symbols t;  // a global declared after a local of the same name
    t.s.ScopeName = "P";
    t.s.RoutineText = true;
    t.Declare("A", "INTEGER");
    t.s.ScopeName = "MAIN";
    t.s.RoutineText = false;
    // If no error is raised, value() throws on the empty optional and the test fails.
    EXPECT_EQ(Raised([&] { t.Declare("A", "REAL"); }).value().message, "duplicated name A");
  }
  {
    Symbols t;  // a field of two message records is stored once
    t.s.MessageFieldMode = true;
    SymbolEntry* first = t.Declare("F", "REAL");
    // Called directly because Declare would write the type again, and the check below is that the
    // entry keeps the REAL it had. The entry is reused, yet it still goes on PendingNames like a
    // new name.
    STVNAME(t.s, true, "F");
    EXPECT_EQ(t.s.NewEntry, first);
    EXPECT_EQ(t.s.PendingNames, std::vector<SymbolEntry*>{first});
    EXPECT_EQ(first->TYP, "REAL");  // the type it was given stays
    EXPECT_EQ(Shape(t.s.SymbolRoot), "F");
    t.s.MessageFieldMode = false;
    // The reuse depends on MessageFieldMode; with the mode off the same name is a duplicate again.
    EXPECT_EQ(Raised([&] { t.Declare("F", "REAL"); }).value().message, "duplicated name F");
  }
  {
    Symbols t;  // twice in one procedure: two synonyms, the first is found
    t.s.ScopeName = "P";
    t.s.RoutineText = true;
    SymbolEntry* first = t.Declare("K", "INTEGER");
    SymbolEntry* second = t.Declare("K", "REAL");
    EXPECT_EQ(first->SynNext, second);
    EXPECT_EQ(second->Scope, "P");
    t.Lookup("K");
    EXPECT_EQ(t.s.FoundEntry, first);
    EXPECT_EQ(t.s.FoundType, "INTEGER");
  }
}

// Storing cuts a name to its first 23 characters, A to W here, but a lookup compares the item as
// it stands. The uncut name therefore misses the entry it created, and whoever looks a name up
// must have it in its short form.
TEST(SymbolTree, NamesAreCutTo23Characters) {
  Symbols t;
  t.Declare("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "INTEGER");
  EXPECT_EQ(t.s.NewEntry->NOM, "ABCDEFGHIJKLMNOPQRSTUVW");
  t.Lookup("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  EXPECT_FALSE(t.s.SymbolFound);
  t.Lookup("ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_TRUE(t.s.SymbolFound);
}

// STVNAME copies dimensions and element type from the state when it stores the name, so they have
// to be set before the call. The type itself stays empty, and the entry waits on PendingNames
// until a declaration supplies it.
TEST(SymbolTree, EntriesTakeTheTypeStateAndWaitForTheirType) {
  Symbols t;
  TranslatorState& s = t.s;
  s.CurDimensions = 2;
  s.CurElemType = "REAL";
  STVNAME(s, true, "X");
  // False adds to the waiting names, true begins a new list: X and Y wait together, and storing Z
  // with true leaves only Z.
  STVNAME(s, false, "Y");
  SymbolEntry* x = s.PendingNames.at(0);
  EXPECT_EQ(s.PendingNames.size(), 2u);
  EXPECT_EQ(x->NOM, "X");
  EXPECT_EQ(x->TYP, "");
  EXPECT_EQ(x->Dimensions, 2);
  EXPECT_EQ(x->TYPEL, "REAL");
  EXPECT_EQ(x->Scope, "MAIN");
  STVNAME(s, true, "Z");
  EXPECT_EQ(s.PendingNames, std::vector<SymbolEntry*>{s.NewEntry});

  s.SpecialMode = true;  // a translator-made entry gets its type at once
  s.FoundType = "GPOINTER";
  s.CurByteSize = 4;
  STVNAME(s, true, "B_P");
  s.SpecialMode = false;
  EXPECT_EQ(s.LastSpecial, s.NewEntry);
  EXPECT_EQ(s.LastSpecial->TYP, "GPOINTER");
  EXPECT_EQ(s.LastSpecial->ByteSize, 4);
  // Still only Z: the special entry has its type already and does not join the waiting names.
  EXPECT_EQ(s.PendingNames.size(), 1u);
}

// The fields of tables as the database declarations store them: F_T, then T.F, for each field.
void DeclareTable(Symbols& t, const std::string& table, std::initializer_list<const char*> fields) {
  // FoundType is the type that special entries receive, so it is set before the loop. Each field
  // gives two entries, PRICE_STOCK and STOCK.PRICE for instance, and the last NewEntry is always
  // the form with the point.
  t.s.DbMode = t.s.SpecialMode = true;
  t.s.FoundType = "ARRAY";
  for (const char* field : fields) {
    STVNAME(t.s, true, std::string(field) + "_" + table);
    STVNAME(t.s, true, table + "." + field);
  }
  t.s.DbMode = t.s.SpecialMode = false;
}

// The lookup starts from the table name alone and has to find the field behind the point. The walk
// for STOCK visits PRICE_STOCK, STOCK.PRICE, QTY_STOCK and SHOP.QTY; STOCK.QTY hangs right of
// STOCK.PRICE and is never passed, so it needs a search of its own.
TEST(SymbolTree, DatabaseFieldsAreFoundFromTheTableName) {
  const struct {
    const char* name;
    const char* text;
    const char* item;  // ItemText after the lookup
    bool found;
    int col;
  } cases[] = {
      {"a field on the walk's path", "STOCK.PRICE[I]", "STOCK.PRICE", true, 12},
      {"a field off the walk's path", "STOCK.QTY[I]", "STOCK.QTY", true, 10},
      {"a field that the table does not have", "STOCK.NAME", "STOCK", false, 6},
      {"a field of another table", "SHOP.QTY", "SHOP.QTY", true, 9},
      {"a name that is no table", "STOR.QTY", "STOR", false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Symbols t(c.text);
    DeclareTable(t, "STOCK", {"PRICE", "QTY"});
    DeclareTable(t, "SHOP", {"QTY"});
    TranslatorState& s = t.s;
    EXPECT_TRUE(s.NewEntry->IsDbField);
    EXPECT_EQ(s.NewEntry->TYP, "ARRAY");
    NextItem(s);
    BUSIDAR(s);
    EXPECT_EQ(s.SymbolFound, c.found);
    EXPECT_EQ(s.ItemText, c.item);
    EXPECT_EQ(s.ItemStart, 1);
    // A found field is consumed: STOCK.PRICE has 11 characters, so Col is 12. After a miss the
    // scanner stands where it was, at column 6 behind STOCK, with the point still the current
    // character.
    EXPECT_EQ(s.Col, c.col);
    // FoundType stays blank even for a field that was found, so a caller must not take it as a
    // sign of failure.
    EXPECT_EQ(s.FoundType, " ");
    if (c.found) {
      EXPECT_EQ(s.FoundEntry->NOM, c.item);
    } else {
      EXPECT_EQ(s.CurCh, '.');
    }
  }
}

struct QualifyCase {
  const char* name;
  const char* text;
  // ItemText after the lookup, with the field names and ^ signs joined to the first name. The type
  // beside it is that of the last part, and Col stands just past the whole text: "P^.Y" has 4
  // characters and gives 5.
  const char* item;
  const char* foundType;
  int col;
};

TEST(LookupName, RecordAndPointerQualification) {
  const QualifyCase cases[] = {
      {"a record field", "R.X;", "R.X", "INTEGER", 4},
      {"a record without a field", "R;", "R", "RT", 2},
      {"a pointer dereferenced", "P^;", "P^", "PT", 3},
      {"a field of the pointed record", "P^.Y;", "P^.Y", "REAL", 5},
      {"the fields of PMESS are not looked up", "PMESS^.ANY;", "PMESS^.ANY", "GPOINTER", 11},
      {"a field of a record inside a record", "R.Z^;", "R.Z^", "ZT", 5},
  };
  for (const QualifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Symbols t(c.text);
    SymbolEntry* fields = t.FieldTree({{"X", "INTEGER"}, {"Y", "REAL"}});
    // Z sorts after Y, so this is where a search by name looks for it. It is attached by hand
    // because FieldTree cannot set a kind, and Z must be a POINTER for R.Z to take a ^.
    fields->Right->Right = t.FieldTree({{"Z", "ZT"}});
    fields->Right->Right->TYPTYP = t.s.SharedTexts.Keep("POINTER");
    t.Declare("R", "RT", "RECORD")->Fields = fields;
    t.Declare("P", "PT", "POINTER")->Fields = fields;
    // Gets no Fields, and PMESS^.ANY must pass all the same; the loop below shows that another
    // pointer without fields is refused.
    t.Declare("PMESS", "GPOINTER", "POINTER");
    NextItem(t.s);
    LookupName(t.s);
    EXPECT_TRUE(t.s.SymbolFound);
    EXPECT_EQ(t.s.ItemText, c.item);
    EXPECT_EQ(t.s.FoundType, c.foundType);
    EXPECT_EQ(t.s.Col, c.col);
    // LookupName searches a record's fields as a tree of their own, so this checks that SymbolRoot
    // was put back.
    EXPECT_EQ(t.s.SymbolRoot->NOM, "R");  // the main tree is current again
  }
  for (const char* text : {"R.W;", "P^.W;"}) {
    SCOPED_TRACE(text);
    Symbols t(text);
    t.Declare("R", "RT", "RECORD")->Fields = t.FieldTree({{"X", "INTEGER"}});
    t.Declare("P", "PT", "POINTER");  // a pointer to no record has no fields
    NextItem(t.s);
    const auto error = Raised([&] { LookupName(t.s); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "invalid field name");
    // The semicolon directly follows the bad field, so its column is the one just past W: 4 for
    // "R.W;" and 5 for "P^.W;".
    EXPECT_EQ(error->col, static_cast<int>(std::string_view(text).find(';')) + 1);
  }
}

TEST(TypeList, PositionsKindsAndAddedTypes) {
  Symbols t;
  TranslatorState& s = t.s;
  SeedTypeList(s);  // seeding again starts over
  ASSERT_EQ(s.TypeList.size(), 20u);
  const struct {
    const char* name;
    int position;
  } predefined[] = {{"ARRAY", 1}, {"FILE", 5}, {"REAL", 6}, {"INTEGER", 7}, {"GPOINTER", 10}, {"RET", 20}};
  for (const auto& c : predefined) {
    SCOPED_TRACE(c.name);
    s.ItemText.assign(c.name);
    FindType(s);
    EXPECT_FALSE(s.NotFound);
    // Positions count from 1, so the 20 seeded types end at RET and the first type added later is
    // number 21.
    EXPECT_EQ(s.TypePosition, c.position);
    EXPECT_EQ(s.FoundTypeEntry->TIPO, c.name);
    EXPECT_EQ(s.FoundTypeEntry->ElemType, "");
  }
  BoundList bounds{{1, 10}};
  // The type entry keeps the address of this list and no copy, as the check of FirstBound shows,
  // so the list has to outlive the use of the entry.
  s.CurBounds = &bounds;
  s.CurDimensions = 1;
  s.CurElemType = "REAL";
  AddType(s, "VECTOR", "ARRAY");
  EXPECT_EQ(s.FoundTypeEntry, &s.TypeList.back());
  AddType(s, "VECTOR", "RECORD");  // a second entry of the name is never found
  AddType(s, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  FindType(s, "VECTOR");
  // The first VECTOR took 21. The second took 22 and is hidden behind it, and the long name took
  // 23.
  EXPECT_EQ(s.TypePosition, 21);
  EXPECT_EQ(s.FoundTypeEntry->TIPO, "ARRAY");
  EXPECT_EQ(s.FoundTypeEntry->FirstBound, &bounds);
  EXPECT_EQ(s.FoundTypeEntry->BoundCount, 1);
  EXPECT_EQ(s.FoundTypeEntry->ElemType, "REAL");
  FindType(s, "ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(s.TypePosition, 23);
  EXPECT_EQ(s.FoundTypeEntry->TIPO, "ABCDEFGHIJKLMNOPQRSTUVW");
  s.ItemText.assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  FindType(s);
  EXPECT_TRUE(s.NotFound);
  EXPECT_EQ(s.FoundTypeEntry, nullptr);
  // A miss gives one more than the number of types, 24 after 23 entries, so the position alone
  // does not tell a miss; NotFound or the null entry does.
  EXPECT_EQ(s.TypePosition, 24);
}

// The network of the reference tests, numbered as organisation would leave it.
//   1 Q  L  size 1  EL 3  IL 4   successor D (list 4)
//   2 N  R  size 3  EL 7  IL 10
//   3 D  D  size 1  EL 20
//   4 S  O  size 2  successors D (list 21), N (list 7), D2 (list 30)
//   5 A  I  size 1  successor D (list 25)
//   6 D2 D  size 2  EL 30
void SetUpNetwork(TranslatorState& s) {
  // Links give the successor's name, its index and, as the last value, the list it is fed through.
  // The indices are written by hand and must match the order of the calls below: D is 3 because it
  // is the third node appended, though Q already refers to it.
  auto node = [&](const char* name, char type, int size, int el, int il, std::vector<NodeLink> successors) {
    NodeRecord n;
    n.Name = name;
    n.Type = type;
    n.Size = size;
    n.EntryList = el;
    n.InternalList = il;
    n.Successors = std::move(successors);
    AppendNode(s, std::move(n));
  };
  node("Q", 'L', 1, 3, 4, {{"D", 3, "1", 4}});
  node("N", 'R', 3, 7, 10, {});
  node("D", 'D', 1, 20, 0, {});
  node("S", 'O', 2, 0, 0, {{"D", 3, "1", 21}, {"N", 2, "1", 7}, {"D2", 6, "1", 30}});
  node("A", 'I', 1, 0, 0, {{"D", 3, "1", 25}});
  node("D2", 'D', 2, 30, 0, {});
}

// A state with the network, the integer variables I and K, the word W, the real R and the
// record RR with the integer field X.
struct Network : Symbols {
  // The base class seeds the types first, then nodes and variables are added to the same state. No
  // J is declared, which the error tests use for an unknown subscript.
  explicit Network(const std::string& text) : Symbols(text) {
    SetUpNetwork(s);
    Declare("I", "INTEGER");
    Declare("K", "INTEGER");
    Declare("W", "WORD");
    Declare("R", "REAL");
    Declare("RR", "RT", "RECORD")->Fields = FieldTree({{"X", "INTEGER"}});
  }
};

// The reference is put together afresh from its parts: blanks go, letters become capitals, and "N[
// 3 ]" reads N[3]. A single node gets subscript 1. MIN and FREE are kept as subscripts but are
// neither variables nor part of the name.
TEST(ReadNodeRef, NamesAndSubscripts) {
  const struct {
    const char* name;
    const char* text;
    const char* refName;
    const char* subscript;
    bool variable;
    const char* number;
    const char* type;
    int col;  // where the scanner stands after the reference
  } cases[] = {
      {"a single node", "Q;", "Q", "1", false, "1", "L", 2},
      {"a numeric subscript", "N[3];", "N[3]", "3", false, "2", "R", 5},
      {"the last element", "N[ 3 ];", "N[3]", "3", false, "2", "R", 7},
      {"an integer variable", "N[I];", "N[I]", "I", true, "2", "R", 5},
      {"a word variable", "n[w];", "N[W]", "W", true, "2", "R", 5},
      {"an integer field of a record", "N[RR.X];", "N[RR.X]", "RR.X", true, "2", "R", 8},
      {"MIN", "N[MIN];", "N", "MIN", false, "2", "R", 7},
      {"FREE", "N[FREE];", "N", "FREE", false, "2", "R", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Network t(c.text);
    ReadNodeRef(t.s, true);
    EXPECT_FALSE(t.s.NotFound);
    EXPECT_EQ(t.s.NodeRefName, c.refName);
    EXPECT_EQ(t.s.NodeSubscript, c.subscript);
    EXPECT_EQ(t.s.SubscriptIsVariable, c.variable);
    EXPECT_EQ(t.s.NodeNumberText, c.number);
    EXPECT_EQ(t.s.NodeTypeText, c.type);
    EXPECT_EQ(t.s.Col, c.col);
  }
  Network t("X;");
  // With false, a name that is no node raises no error; NotFound is set and the item is left for
  // the caller to try as something else. With true the same text gives "node expected".
  ReadNodeRef(t.s, false);
  EXPECT_TRUE(t.s.NotFound);
  EXPECT_EQ(t.s.ItemText, "X");
}

struct RefErrorCase {
  const char* name;
  const char* text;
  const char* message;
  int col;
};

// N has 3 elements, so N[4] is the first one refused. The subscript of 20 digits fits no ordinary
// integer and must still end in the same message, not in a wrapped value that happens to be in
// range.
TEST(ReadNodeRef, Errors) {
  const RefErrorCase cases[] = {
      {"no node", "X;", "node expected", 2},
      {"no subscript on a node array", "N;", "[ missing in node", 2},
      {"a subscript above the size", "N[4];", "subscript value exceeded", 4},
      {"a very large subscript", "N[99999999999999999999];", "subscript value exceeded", 23},
      {"an undeclared subscript variable", "N[J];", "unknown identifier J", 4},
      {"a real subscript variable", "N[R];", "integer identifier expected", 4},
      {"two items in the brackets", "N[3 4];", "invalid subscript", 6},
      {"the bracket not closed", "N[3;", "invalid subscript", 4},
  };
  for (const RefErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Network t(c.text);
    const auto error = Raised([&] { ReadNodeRef(t.s, true); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(error->line, 1);
    EXPECT_EQ(error->col, c.col);
  }
}

// The list number is written as text and may stay a sum. The internal lists of N begin at 10, so
// IL_N[K] is "9+K". For a D node each element of the predecessor has a block as long as the D
// node: D2 has 2 elements and S feeds it from list 30, so EL_D2[2](S[2]) is 30 + 1 + 1*2 = 33.
TEST(ReadListRef, ListNumbers) {
  const struct {
    const char* name;
    const char* text;
    const char* list;
    // The parenthesis that closes the predecessor is consumed, the one after the reference is not:
    // in "EL_D(A))" Col is 8, on the second one.
    int col;
    bool proceduresSeen = false;
  } cases[] = {
      {"the internal list of a single node", "IL_Q)", "4", 5},
      {"the entry list of a single node", "EL_Q)", "3", 5},
      {"a node array with a variable subscript", "IL_N[K])", "9+K", 8},
      {"a node array with a number", "EL_N[2])", "6+2", 8},
      {"a word after the reference is read again", "EL_Q X", "3", 6},
      {"fed by a predecessor", "EL_D(A))", "25", 8},
      {"fed by an L node: its internal list", "EL_D(Q))", "4", 8},
      {"fed by an element of a node array", "EL_D(S[2]))", "22", 11},
      {"fed by a variable element", "EL_D(S[K]))", "21+(K-1)", 11},
      {"an element of a D node array fed by an element", "EL_D2[2](S[2]))", "33", 15},
      {"a variable element of a D node array", "EL_D2[I](S[2]))", "29+I+1*2", 15},
      {"both subscripts variables", "EL_D2[I](S[K]))", "29+I+(K-1)*2", 15},
      {"a node that is no D node", "EL_N[2](S[2]))", "8", 14},
      {"from the PROCEDURES class on: the entry list", "EL_D(N[1]))", "20", 11, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Network t(c.text);
    // N does not feed D. With the flag up that is accepted and D's own entry list 20 is given;
    // with it down the same text is an error, as the test below shows.
    t.s.ProceduresSeen = c.proceduresSeen;
    EXPECT_EQ(ReadListRef(t.s), c.list);
    EXPECT_EQ(t.s.Col, c.col);
  }
  Network t("EL_D2[I](S[2])");
  ReadListRef(t.s);
  EXPECT_EQ(t.s.NodeIndex, 6);  // the results describe the list's node, not its predecessor
  EXPECT_EQ(t.s.NodeSubscript, "I");
  EXPECT_EQ(t.s.NodeRefName, "D2[I]");
}

// The predecessor must have a link to the list's node: N has no successors, so EL_D(N[1]) fails
// even though both nodes exist. Z is no node at all and gets the other message.
TEST(ReadListRef, Errors) {
  const RefErrorCase cases[] = {
      {"another word", "QQ_Q)", "EL_ or IL_ expected", 5},
      {"a short word", "E)", "EL_ or IL_ expected", 2},
      {"no node after the prefix", "EL_Z)", "node expected", 5},
      {"a predecessor that does not feed the node", "EL_D(N[1]))", "predecessor or succesor node not defined", 10},
      {"the parenthesis not closed", "EL_D(A;", ") expected", 7},
      {"a predecessor that is no node", "EL_D(Z)", "node expected", 7},
  };
  for (const RefErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Network t(c.text);
    const auto error = Raised([&] { ReadListRef(t.s); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(error->col, c.col);
  }
}

// The first argument is the list of element 1. A numeric subscript is worked out, 7 + 3 - 1 = 9,
// while a word leaves a sum with the base less one, "6+K"; FREE is treated like a variable's name.
TEST(Adjust, ListTextsOfElements) {
  EXPECT_EQ(Adjust(7, "1"), "7");
  EXPECT_EQ(Adjust(7, "3"), "9");
  EXPECT_EQ(Adjust(7, "K"), "6+K");
  EXPECT_EQ(Adjust(7, "FREE"), "6+FREE");
}

}  // namespace
}  // namespace talc
