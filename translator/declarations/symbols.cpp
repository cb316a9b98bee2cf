// The symbol tree, the type list and the node and list lookups. The tree is a plain binary search
// tree over the names (cut to 23 characters), grown by insertion only and never rebalanced: its
// shape decides which entries a lookup visits, and the database-field check and FoundEntry after
// a miss depend on that walk. A name declared again in another scope hangs on the tree entry as a
// synonym. The type list keeps its entries in the order added; an index gives the first position
// of each name.
#include "declarations/symbols.h"

#include <bit>
#include <cstring>
#include <string>

#include "driver/diagnostics.h"
#include "driver/translator_state.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

constexpr std::string_view kMainScope = "MAIN";

std::string Cut(std::string_view text, int capacity = kNameCapacity) {
  return std::string(text.substr(0, static_cast<std::size_t>(capacity)));
}

// Names sort as length-prefixed byte strings: the first differing byte decides (as an unsigned
// byte), and a name that is a prefix of the other sorts first. Negative, zero or positive as a
// sorts before, equal to or after b.
int CompareNames(std::string_view a, std::string_view b) { return a.compare(b); }

// The first sixteen bytes of a name as two big-endian numbers, zero bytes standing for those past
// its end. Two names whose keys differ sort as their keys: the first differing byte lies in the
// key and is a real byte in at least one of them, which a zero past the end of the other sorts
// before. Names are short, so nearly every comparison is decided by the keys alone.
using SortKey = std::array<std::uint64_t, 2>;

// The name's bytes go into a zeroed block of sixteen, read as two words in the byte order of
// the machine and turned big-endian when it is little-endian.
SortKey NameKeyOf(std::string_view name) {
  char bytes[16] = {};
  CopyShort(bytes, name.data(), name.size() < sizeof bytes ? name.size() : sizeof bytes);
  SortKey key;
  std::memcpy(key.data(), bytes, sizeof bytes);
  if constexpr (std::endian::native == std::endian::little) {
    key[0] = __builtin_bswap64(key[0]);
    key[1] = __builtin_bswap64(key[1]);
  }
  return key;
}

// CompareNames(e.NOM, name), with `key` the NameKey of `name`.
int CompareEntry(const SymbolEntry& e, std::string_view name, const SortKey& key) {
  if (e.NameKey[0] != key[0]) return e.NameKey[0] < key[0] ? -1 : 1;
  if (e.NameKey[1] != key[1]) return e.NameKey[1] < key[1] ? -1 : 1;
  return CompareNames(e.NOM, name);
}

// The whole text is an integer number, optionally negative (list texts such as N - 1 may be).
bool IsNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// The value of a number text; values past 10^15 are held at 10^15, far above any node size or
// list number, so that no arithmetic on them overflows.
long long NumberValue(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  constexpr long long kHeld = 1'000'000'000'000'000LL;
  long long value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > kHeld) {
      value = kHeld;
      break;
    }
  }
  return negative ? -value : value;
}

// Hangs `e` on the tree whose root is current and returns the entry the name now stands for: `e`
// itself, or the existing entry of a message field that another record declared before.
SymbolEntry* InsertEntry(TranslatorState& s, SymbolEntry& e) {
  ++s.TreeVersion;
  if (s.SymbolRoot == nullptr) {
    s.SymbolRoot = &e;
    return &e;
  }
  SymbolEntry* at = s.SymbolRoot;
  for (;;) {
    const int order = CompareEntry(*at, e.NOM, e.NameKey);
    if (order != 0) {
      SymbolEntry*& link = order > 0 ? at->Left : at->Right;
      if (link == nullptr) {
        link = &e;
        return &e;
      }
      at = link;
      continue;
    }
    // While a routine is declared, its parameters and locals join the chain of synonyms, also
    // when the routine names the same thing twice.
    if (s.RoutineText) {
      if (at->SynNext == nullptr)
        at->SynNext = &e;
      else
        at->SynLast->SynNext = &e;
      at->SynLast = &e;
      return &e;
    }
    if (s.MessageFieldMode && at->IsMessageField) return at;
    FatalError(s, "duplicated name " + e.NOM);
  }
}

// The name matched entry `e`; the scope decides whether it is found, and which entry it is.
// Returns whether FoundType was set: to the type of the entry found, or of another scope's entry.
// Inline: it runs at nearly every lookup, most of them answered by a remembered walk.
inline bool ApplyScopeRule(TranslatorState& s, SymbolEntry& e) {
  SymbolEntry* found = nullptr;
  bool typeSet = false;
  if (s.ScopeName == kMainScope) {
    if (e.Scope == kMainScope) found = &e;
  } else if (e.Scope == s.ScopeName) {
    found = &e;
  } else {
    for (SymbolEntry* syn = e.SynNext; syn != nullptr && found == nullptr; syn = syn->SynNext)
      if (syn->Scope == s.ScopeName) found = syn;
    if (found == nullptr) {
      s.FoundType = e.TYP;
      typeSet = true;
      if (e.Scope == kMainScope) found = &e;  // a global seen from the procedure
    }
  }
  if (found == nullptr) return typeSet;
  s.FoundEntry = found;
  s.FoundType = found->TYP;
  s.NotFound = false;
  s.SymbolFound = true;
  return true;
}

// The remembered walk for ItemText: one of 256 places, chosen by a hash of the name.
SymbolState::RememberedWalk& WalkMemo(TranslatorState& s) {
  constexpr std::size_t kPlaces = 256;
  if (s.RememberedWalks.empty()) s.RememberedWalks.resize(kPlaces);
  return s.RememberedWalks[HashName(s.ItemText) & (kPlaces - 1)];
}

// The scanner's position and item, kept while a name is read ahead and put back afterwards. The
// name read ahead may stand on a later line; the earlier line is made current again, so that the
// restored column belongs to it.
struct ScanMark {
  int Col, ItemStart, CurLine, LineNo;
  bool ItemNonEmpty, ItemIsNumber, NumberIsInteger;
  PieceText ItemText;
};

ScanMark MarkScan(const TranslatorState& s) {
  return {s.Col, s.ItemStart, s.CurLine, s.LineNo, s.ItemNonEmpty, s.ItemIsNumber, s.NumberIsInteger, s.ItemText};
}

void BackToMark(TranslatorState& s, ScanMark m) {
  s.Col = m.Col;
  s.ItemStart = m.ItemStart;
  s.CurLine = m.CurLine;
  s.LineNo = m.LineNo;
  s.ItemNonEmpty = m.ItemNonEmpty;
  s.ItemIsNumber = m.ItemIsNumber;
  s.NumberIsInteger = m.NumberIsInteger;
  s.ItemText = std::move(m.ItemText);
  s.CurCh = '.';
}

// The database field `e` was found from the table name: the item becomes the stored name
// TABLE.FIELD, beginning where the table name began; Col stays behind the field name.
void TakeDatabaseField(TranslatorState& s, SymbolEntry& e, int itemStart) {
  s.ItemText.assign(e.NOM);
  s.ItemStart = itemStart;
  s.NotFound = false;
  s.SymbolFound = true;
  s.FoundEntry = &e;
}

// A database field is stored as TABLE.FIELD; the scanner delivers TABLE with CurCh ".". At every
// entry the walk passes, such a field of the table is tried: the field name is read, and when it
// is not this entry's the scanner is put back where it was. The trial, rare, stands out of line,
// so that the walk does not carry its scanner mark.
[[gnu::noinline]] bool TryDatabaseField(TranslatorState& s, SymbolEntry& e) {
  const std::size_t dot = e.NOM.find('.');
  if (dot == std::string::npos || e.NOM.compare(0, dot, s.ItemText) != 0) return false;
  ScanMark mark = MarkScan(s);
  ++s.Col;
  NextItem(s);
  if (e.NOM.compare(dot + 1, std::string::npos, s.ItemText) == 0) {
    TakeDatabaseField(s, e, mark.ItemStart);
    return true;
  }
  BackToMark(s, std::move(mark));
  return false;
}

bool MatchDatabaseField(TranslatorState& s, SymbolEntry& e) {
  return s.CurCh == '.' && e.IsDbField && TryDatabaseField(s, e);
}

// The walk for TABLE passes only the fields that lie on its path: a field stored to the right of
// a field of the same table is never met (of STOCK.PRICE and STOCK.QTY declared in this order,
// STOCK.QTY). When the walk has missed, TABLE.FIELD itself is looked up, so that every field of
// a table is found. FoundEntry is left as the missed walk left it when this fails too.
[[gnu::noinline]] void FindDatabaseFieldOffPath(TranslatorState& s) {
  SymbolEntry* const lastVisited = s.FoundEntry;
  ScanMark mark = MarkScan(s);
  ++s.Col;
  NextItem(s);
  const std::string joined = std::string(mark.ItemText) + "." + std::string(s.ItemText);
  const SortKey key = NameKeyOf(joined);
  for (SymbolEntry* e = s.SymbolRoot; e != nullptr;) {
    const int order = CompareEntry(*e, joined, key);
    if (order == 0) {
      if (!e->IsDbField) break;
      TakeDatabaseField(s, *e, mark.ItemStart);
      return;
    }
    e = order < 0 ? e->Right : e->Left;
  }
  BackToMark(s, std::move(mark));
  s.FoundEntry = lastVisited;
}

// BUSIDAR in the field tree `fields`, with the tree's root switched back afterwards.
void LookupField(TranslatorState& s, SymbolEntry* fields) {
  SymbolEntry* const root = s.SymbolRoot;
  s.SymbolRoot = fields;
  BUSIDAR(s);
  s.SymbolRoot = root;
  if (!s.SymbolFound) FatalError(s, "invalid field name");
}

// R.F: entered with the record's name as the item and CurCh ".".
void QualifyRecordField(TranslatorState& s) {
  const PieceText record = s.ItemText;
  SymbolEntry* const fields = s.FoundEntry->Fields;
  ++s.Col;
  NextItem(s);
  LookupField(s, fields);
  const PieceText field = s.ItemText;
  s.ItemText = record;
  s.ItemText.push_back('.');
  s.ItemText += field;
}

// P^.F: entered with the pointer's name as the item and Col on "^". The fields of the message in
// hand, PMESS^.F, are not looked up.
void QualifyPointerField(TranslatorState& s) {
  const PieceText pointer = s.ItemText;
  SymbolEntry* const fields = s.FoundEntry->Fields;
  s.Col += 2;
  NextItem(s);
  if (pointer != "PMESS") LookupField(s, fields);
  const PieceText field = s.ItemText;
  s.ItemText = pointer;
  s.ItemText += "^.";
  s.ItemText += field;
}

// The results of ReadNodeRef, kept while a second node is read.
struct NodeRefResults {
  int NodeIndex;
  std::string NodeRefName, NodeNumberText, NodeTypeText, NodeSubscript;
  bool SubscriptIsVariable;
};

NodeRefResults SaveNodeRef(const TranslatorState& s) {
  return {s.NodeIndex, s.NodeRefName, s.NodeNumberText, s.NodeTypeText, s.NodeSubscript, s.SubscriptIsVariable};
}

void RestoreNodeRef(TranslatorState& s, NodeRefResults r) {
  s.NodeIndex = r.NodeIndex;
  s.NodeRefName = std::move(r.NodeRefName);
  s.NodeNumberText = std::move(r.NodeNumberText);
  s.NodeTypeText = std::move(r.NodeTypeText);
  s.NodeSubscript = std::move(r.NodeSubscript);
  s.SubscriptIsVariable = r.SubscriptIsVariable;
}

bool IsMinOrFree(std::string_view subscript) { return subscript == "MIN" || subscript == "FREE"; }

// node-subscript -> "[" (integer | MIN | FREE | integer-variable) "]"
// Entered after the name of a node with more than one element.
void ReadNodeRefSubscript(TranslatorState& s, const NodeRecord& node) {
  NextItem(s);
  if (s.CurCh != '[') FatalError(s, "[ missing in node");
  ++s.Col;
  NextItem(s);
  s.NodeSubscript = s.ItemText;
  const bool special = IsMinOrFree(s.ItemText);
  if (s.ItemNonEmpty && s.NumberIsInteger) {
    if (NumberValue(s.ItemText) > node.Size) FatalError(s, "subscript value exceeded");
  } else if (!special) {
    LookupName(s);
    if (!s.SymbolFound) FatalError(s, "unknown identifier " + std::string(s.ItemText));
    if (s.FoundType != "INTEGER" && s.FoundType != "WORD") FatalError(s, "integer identifier expected");
    s.SubscriptIsVariable = true;
    s.NodeSubscript = s.ItemText;  // a record field subscript stands qualified, R.F
  }
  if (!special) s.NodeRefName = node.Name + "[" + s.NodeSubscript + "]";
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != ']') FatalError(s, "invalid subscript");
  ++s.Col;
}

// The list `first` of node x, whose element is `subscript`: the list itself for a single node,
// else first - 1 + subscript as text.
std::string ElementListText(int first, const NodeRecord& x, const std::string& subscript) {
  if (x.Size == 1) return std::to_string(first);
  return std::to_string(first - 1) + "+" + subscript;
}

// The element of predecessor y, subscript t, added to the entry list `text` of D node x: x's
// entry lists for y's elements follow one another, x's Size lists each.
std::string AddPredecessorElement(const std::string& text, const std::string& t, int xSize) {
  const long long stride = xSize > 1 ? xSize : 1;
  if (IsNumberText(text) && IsNumberText(t))
    return std::to_string(NumberValue(text) + (NumberValue(t) - 1) * stride);
  std::string out = text + "+" + (IsNumberText(t) ? std::to_string(NumberValue(t) - 1) : "(" + t + "-1)");
  if (xSize > 1) out += "*" + std::to_string(xSize);
  return out;
}

// EL_X(Y): entered with CurCh the "(" after X, whose ReadNodeRef results are current.
std::string PredecessorEntryList(TranslatorState& s) {
  ++s.Col;
  NodeRefResults x = SaveNodeRef(s);
  ReadNodeRef(s, true);
  const NodeRecord& xNode = s.NodeTable[x.NodeIndex];
  const NodeRecord& yNode = s.NodeTable[s.NodeIndex];
  const int n = BULESU(s, s.NodeIndex, x.NodeIndex);
  std::string text;
  if (xNode.Type == 'D' && yNode.Type == 'L') {
    text = Adjust(n, s.NodeSubscript);
  } else {
    text = Adjust(n, x.NodeSubscript);
    if (xNode.Type == 'D' && s.NodeSubscript != "1") text = AddPredecessorElement(text, s.NodeSubscript, xNode.Size);
  }
  NextItem(s);
  if (s.CurCh != ')') FatalError(s, ") expected");
  ++s.Col;
  RestoreNodeRef(s, std::move(x));
  return text;
}

}  // namespace

void SeedTypeList(TranslatorState& s) {
  static constexpr std::string_view kPredefinedTypes[] = {
      "ARRAY", "STRING",   "RECORD", "SET",  "FILE", "REAL",    "INTEGER", "BOOLEAN", "CHAR",  "GPOINTER",
      "BYTE",  "CONT",     "TEXT",   "WORD", "LONGINT", "POINTER", "FREQ", "DOUBLE",  "STR80", "RET",
  };
  static_assert(std::size(kPredefinedTypes) == kPredefinedTypeCount);
  s.TypeList.clear();
  s.TypePositionByName.Clear();
  for (std::string_view name : kPredefinedTypes) {
    TypeEntry& t = s.TypeList.emplace_back();
    t.NOM = t.TIPO = std::string(name);
    s.TypePositionByName.Insert(t.NOM, static_cast<int>(s.TypeList.size()));
  }
}

int PredefinedTypeSize(std::string_view name) {
  static constexpr struct {
    std::string_view name;
    int size;
  } kSizes[] = {
      {"REAL", 6}, {"INTEGER", 2}, {"BOOLEAN", 1}, {"CHAR", 1},    {"GPOINTER", 4}, {"BYTE", 1},
      {"CONT", 6}, {"WORD", 2},    {"LONGINT", 4}, {"POINTER", 4}, {"DOUBLE", 8},   {"FREQ", 6},
      {"RET", 6},  {"STR80", 81},  {"TEXT", 256},  {"FILE", 128},  {"SET", 32},
  };
  for (const auto& row : kSizes)
    if (row.name == name) return row.size;
  return 0;
}

void SetEntryName(TranslatorState& s, SymbolEntry& e, std::string name) {
  ++s.TreeVersion;
  e.NOM = std::move(name);
  e.NameKey = NameKeyOf(e.NOM);
  if (!e.NOM.empty() && IsDigit(e.NOM.front())) s.DigitNameStored = true;
}

bool ItemCannotBeStoredName(const TranslatorState& s) {
  return !s.ItemText.empty() && IsDigit(s.ItemText[0]) && !s.DigitNameStored;
}

void STVNAME(TranslatorState& s, bool first, std::string_view name) {
  if (s.TraceMode) Trace(s, "ENTRADA A STVNAME CON " + std::string(name), false);
  SymbolEntry& e = s.SymbolPool.emplace_back();
  SetEntryName(s, e, Cut(name));
  e.Dimensions = s.CurDimensions;
  e.TYPEL = s.SharedTexts.Keep(s.CurElemType);
  e.IsDbField = s.DbMode;
  e.Scope = s.SharedTexts.Keep(s.ScopeName);
  e.IsMessageField = s.MessageFieldMode;
  if (s.DbMode) {
    e.TYP = e.TYPTYP = s.SharedTexts.Keep("ARRAY");
    e.TYPEL = s.SharedTexts.Keep(s.FoundType);
    e.Bounds = s.CurBounds;
  }
  SymbolEntry* const used = InsertEntry(s, e);
  s.NewEntry = used;
  if (e.IsDbField && e.NOM.find('.') != std::string::npos) s.DbTableNames.insert(e.NOM.substr(0, e.NOM.find('.')));
  if (s.SpecialMode) {
    e.ByteSize = s.CurByteSize;
    e.TYP = s.SharedTexts.Keep(s.FoundType);
    e.SynNext = nullptr;
    s.LastSpecial = &e;
  } else {
    if (used == &e) e.TYP.clear();
    if (first) s.PendingNames.clear();
    s.PendingNames.push_back(used);
  }
  Trace(s, "SALE DE STVNAME");
}

void BUSIDAR(TranslatorState& s) {
  if (s.TraceMode) Trace(s, "ENTRADA A BUSIDAR1 CON " + std::string(s.ItemText));
  s.SymbolFound = false;
  if (s.SymbolRoot == nullptr) s.FoundEntry = nullptr;
  bool nameMet = false;  // the walk ended at an entry of the name
  // FoundType is a blank unless the scope rule gives it a type; nothing before that reads it,
  // so it is written once.
  bool typeSet = false;
  // A walk with CurCh "." may take a database field and move the scanner; it is not remembered.
  SymbolState::RememberedWalk* const memo = s.CurCh != '.' && s.SymbolRoot != nullptr ? &WalkMemo(s) : nullptr;
  if (memo != nullptr && memo->Version == s.TreeVersion && memo->Root == s.SymbolRoot && memo->Name == s.ItemText) {
    s.FoundEntry = memo->LastVisited;
    nameMet = memo->NameMet;
    if (nameMet) typeSet = ApplyScopeRule(s, *memo->LastVisited);
  } else {
    const SortKey key = NameKeyOf(s.ItemText);
    SymbolEntry* last = nullptr;
    for (SymbolEntry* e = s.SymbolRoot; e != nullptr;) {
      last = e;
      const int order = CompareEntry(*e, s.ItemText, key);
      if (order == 0) {
        nameMet = true;
        break;
      }
      if (MatchDatabaseField(s, *e)) break;
      e = order < 0 ? e->Right : e->Left;
    }
    if (last != nullptr && !s.SymbolFound) s.FoundEntry = last;
    if (nameMet) typeSet = ApplyScopeRule(s, *last);
    if (memo != nullptr) *memo = {s.ItemText, s.SymbolRoot, s.TreeVersion, last, nameMet};
  }
  if (!typeSet && s.FoundType != " ") s.FoundType = " ";
  if (!s.SymbolFound && !nameMet && s.CurCh == '.' && s.DbTableNames.count(std::string(s.ItemText)) != 0)
    FindDatabaseFieldOffPath(s);
  Trace(s, s.SymbolFound ? "SALE DE BUSIDAR1: HALLADO" : "SALE DE BUSIDAR1: NO HALLADO", false);
}

void LookupName(TranslatorState& s) {
  BUSIDAR(s);
  if (s.SymbolFound && s.CurCh == '.' && std::string_view(s.FoundEntry->TYPTYP) == "RECORD") QualifyRecordField(s);
  if (!s.SymbolFound || s.CurCh != '^' || std::string_view(s.FoundEntry->TYPTYP) != "POINTER") return;
  if (CharAt(s, s.Col + 1) == '.') {
    QualifyPointerField(s);
    return;
  }
  ++s.Col;
  s.NotFound = false;
  s.ItemText.push_back('^');
}

void FindType(TranslatorState& s, std::string_view name) {
  s.NotFound = true;
  const int position = s.TypePositionByName.Find(name);
  if (position == 0) {
    s.FoundTypeEntry = nullptr;
    s.TypePosition = static_cast<int>(s.TypeList.size()) + 1;  // where the walk ended, past the last
    return;
  }
  s.TypePosition = position;
  s.FoundTypeEntry = &s.TypeList[static_cast<std::size_t>(position - 1)];
  s.NotFound = false;
}

void FindType(TranslatorState& s) { FindType(s, s.ItemText); }

void AddType(TranslatorState& s, std::string_view name, std::string_view kind) {
  TypeEntry& t = s.TypeList.emplace_back();
  t.NOM = Cut(name);
  t.TIPO = Cut(kind);
  t.FirstBound = s.CurBounds;
  t.BoundCount = s.CurDimensions;
  t.ElemType = s.CurElemType;
  s.TypePositionByName.Insert(t.NOM, static_cast<int>(s.TypeList.size()));
  s.FoundTypeEntry = &t;
}

void FindNode(TranslatorState& s) {
  s.NotFound = true;
  const int node = s.NodeIndexByName.Find(s.ItemText);
  if (node == 0) return;
  s.NodeIndex = node;
  s.NotFound = false;
}

void ReadNodeRef(TranslatorState& s, bool required) {
  s.NotFound = true;
  s.NodeSubscript = "1";
  s.SubscriptIsVariable = false;
  NextItem(s);
  FindNode(s);
  if (s.NotFound) {
    if (required) FatalError(s, "node expected");
    return;
  }
  const NodeRecord& node = s.NodeTable[static_cast<std::size_t>(s.NodeIndex)];
  s.NodeRefName = node.Name;
  s.NodeNumberText = std::to_string(s.NodeIndex);
  s.NodeTypeText = std::string(1, node.Type);
  if (node.Size != 1) ReadNodeRefSubscript(s, node);
}

int BULESU(TranslatorState& s, int from, int to) {
  if (s.ProceduresSeen) return s.NodeTable[static_cast<std::size_t>(to)].EntryList;
  for (const NodeLink& link : s.NodeTable[static_cast<std::size_t>(from)].Successors)
    if (link.Node == to) return link.ListNo;
  FatalError(s, "predecessor or succesor node not defined");
}

std::string Adjust(int n, std::string_view subscript) {
  if (subscript == "1") return std::to_string(n);
  if (IsNumberText(subscript)) return std::to_string(n + NumberValue(subscript) - 1);
  return std::to_string(n - 1) + "+" + std::string(subscript);
}

std::string ReadListRef(TranslatorState& s) {
  NextItem(s);
  const std::string prefix(s.ItemText.view().substr(0, 3));
  if (prefix != "EL_" && prefix != "IL_") FatalError(s, "EL_ or IL_ expected");
  s.Col = s.ItemStart + 3;
  ReadNodeRef(s, true);
  const NodeRecord& x = s.NodeTable[static_cast<std::size_t>(s.NodeIndex)];
  if (prefix == "IL_") return ElementListText(x.InternalList, x, s.NodeSubscript);
  // EL_X is read on to see whether a predecessor follows; anything else is left to be read again.
  const std::string subscript = s.NodeSubscript;
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh == '(') return PredecessorEntryList(s);
  s.Col = s.ItemStart;
  return ElementListText(x.EntryList, x, subscript);
}

}  // namespace talc
