// Node discovery: the first look at the model after the NETWORK line. The first item of every
// line is examined: node headers become the node table (in source order, indexed from 1), MODULE
// lines are counted and erased for the later passes, and the INIT and DECL lines are located and
// stored in SectionLines. Nothing is written to the output; successor names stay text until
// network organisation resolves them.
#include <charconv>
#include <string>

#include "driver/diagnostics.h"
#include "driver/passes.h"
#include "network/node_discovery.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

constexpr bool kNodeSize = true;            // ReadNodeSubscript reads [1..N]
constexpr bool kSuccessorSubscript = false;  // ReadNodeSubscript reads a successor's [x]

// The header being read: a work copy of the record, copied into the table only when the whole
// header has been accepted.
struct HeaderReading {
  NodeRecord node;
  bool accepted = true;     // still a header
  bool bracketSeen = false;  // a node size or a successor subscript has been read
  bool atVar = false;       // the header ended at VAR, where the node's code begins
};

// The item as a name: what passes the name capacity is cut off.
NameText CutName(std::string_view text) { return NameText(text); }

// A letter outside the eight node types makes an O node.
char NodeTypeOf(char letter) {
  return std::string_view("ACDEGILR").find(letter) != std::string_view::npos ? letter : 'O';
}

// "::" ends the header: the node's code begins after it.
bool AtHeaderEnd(const TranslatorState& s) {
  return !s.ItemNonEmpty && s.CurCh == ':' && CharAt(s, s.Col + 1) == ':';
}

// The text of an integer literal as a 32-bit value; false when it is none or does not fit.
bool IntegerLiteral(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && IsDigit(text.front());
}

// size -> "[" "1.." integer "]"        successor subscript -> "[" item "]"
// Entered with CurCh "[". The lower bound of a size is the item 1 written directly before "..".
void ReadNodeSubscript(TranslatorState& s, HeaderReading& h, bool size) {
  ++s.Col;
  NextItem(s);
  if (size) {
    if (s.ItemText != "1" || CharAt(s, s.Col) != '.' || CharAt(s, s.Col + 1) != '.') {
      h.accepted = false;
      return;
    }
    s.Col += 2;
    NextItem(s);
    if (!s.ItemNonEmpty || !IntegerLiteral(s.ItemText, h.node.Size)) {
      h.accepted = false;
      return;
    }
  } else {
    // The subscript is one item; a bracket holding none (X[] or X[-1]) is no subscript.
    if (!s.ItemNonEmpty) {
      h.accepted = false;
      return;
    }
    h.node.Successors.back().Subscript = CutName(s.ItemText);
  }
  // Only the closing bracket may follow: a second item inside the brackets is not passed over.
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != ']') {
    h.accepted = false;
    return;
  }
  ++s.Col;
}

// type -> "(" letter ")"
// The type part must come before any bracket; a letter outside A C D E G I L R gives an O node.
void ReadTypeLetter(TranslatorState& s, HeaderReading& h) {
  if (h.bracketSeen) {
    Warning(s, "possible error en node definition");
    h.accepted = false;
    return;
  }
  ++s.Col;
  NextItem(s);
  if (s.ItemText.size() != 1 || s.ItemText[0] < 'A' || s.ItemText[0] > 'Z') {
    h.accepted = false;
    return;
  }
  h.node.Type = NodeTypeOf(s.ItemText[0]);
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != ')') {
    h.accepted = false;
    return;
  }
  ++s.Col;
  NextItem(s);
}

// labels -> "LABEL" [name] {"," [name]} ";"
// Empty places between commas are skipped; in LABEL L1 L2; the word after L1 is passed over.
void ReadLabelList(TranslatorState& s, HeaderReading& h) {
  do {
    NextItem(s);
    if (s.ItemNonEmpty) h.node.Labels.push_back(CutName(s.ItemText));
    NextItem(s);
    if (s.CurCh != ',' && s.CurCh != ';') FatalError(s, "; or , expected");
    ++s.Col;
  } while (s.CurCh != ';');
  NextItem(s);
}

// successors -> name ["[" item "]"] {"," name ["[" item "]"]}
// Entered with the successor's name just read. Two names without a comma between them are no
// header (A B C ::), but a word after a successor may open the LABEL part or the VAR end.
void ReadSuccessor(TranslatorState& s, HeaderReading& h) {
  h.node.Successors.push_back(NodeLink{CutName(s.ItemText)});
  NextItem(s);
  if (s.ItemNonEmpty) {
    h.accepted = std::string_view(s.ItemText) == "LABEL" || std::string_view(s.ItemText) == "VAR";
    return;
  }
  switch (s.CurCh) {
    case ',':
      ++s.Col;
      NextItem(s);
      h.accepted = s.ItemNonEmpty;
      return;
    case ':':  // the loop tests it as the end "::"
      return;
    case '[':
      ReadNodeSubscript(s, h, kSuccessorSubscript);
      if (!h.accepted) return;
      h.bracketSeen = true;
      NextItem(s);
      // A word met here is read on the next pass, as a successor, LABEL or VAR; the comma is
      // stepped over only when it directly follows the bracket.
      if (!s.ItemNonEmpty && s.CurCh == ',') {
        ++s.Col;
        NextItem(s);
        h.accepted = s.ItemNonEmpty;
      }
      return;
    default:
      h.accepted = false;
  }
}

// One word of the header after the name: LABEL, the VAR end, or a successor.
void ReadHeaderWord(TranslatorState& s, HeaderReading& h) {
  if (std::string_view(s.ItemText) == "LABEL") {
    ReadLabelList(s, h);
  } else if (std::string_view(s.ItemText) == "VAR") {
    s.Col = s.ItemStart;  // the node's code, with its local declarations, begins at VAR
    h.atVar = true;
  } else {
    ReadSuccessor(s, h);
  }
}

// The accepted header becomes node NodeCount + 1; the scanner stands on its "::" or its VAR.
void AcceptNode(TranslatorState& s, HeaderReading& h, int firstLine) {
  s.NotFound = true;
  if (IsReservedName(s, h.node.Name)) {
    s.NotFound = false;
    FatalError(s, "reserved word used as identifier");
  }
  if (s.NodeIndexByName.Contains(h.node.Name)) FatalError(s, "duplicated node name");
  h.node.HeaderEndLine = s.LineNo;
  h.node.HeaderEndLineRef = s.CurLine;
  h.node.EndLine = firstLine;
  h.node.BodyColumn = h.atVar ? s.Col : s.Col + 2;
  if (s.TraceMode) {
    Trace(s, "NODO " + h.node.Name + " TIPO " + std::string(1, h.node.Type) + " TAMANO " +
                 std::to_string(h.node.Size) + " LINEA " + std::to_string(firstLine));
  }
  AppendNode(s, std::move(h.node));
}

// A candidate that is no header is passed over, with a warning while no node has been found.
void PassOverCandidate(TranslatorState& s, const NameText& name) {
  if (s.TraceMode) Trace(s, "NO ES NODO: " + name);
  if (s.NodeCount == 0) Warning(s, "Not a Node");
}

// Whether ":=" follows the word just read, after blanks only: the candidate is an assignment, and
// its second item, read, would be the ":" that turns it away.
bool AssignmentFollows(const TranslatorState& s) {
  int col = s.Col;
  while (CharAt(s, col) == ' ') ++col;
  return CharAt(s, col) == ':' && CharAt(s, col + 1) == '=';
}

// header -> name ["(" letter ")"] ["[" "1.." N "]"] {successors | labels} ("::" | VAR)
// Entered with the candidate name as the item, the first word of its line; the header may run
// on over the following lines. A candidate that breaks the grammar is passed over, with the
// warning "Not a Node" while no node has been found yet. The new-module flag says that a MODULE
// line stands between the last accepted node and this one; it is kept until a node takes it.
void ReadNodeHeader(TranslatorState& s, bool& newModule) {
  // Most candidates are statements (X := ...), turned away at their second item before any
  // record is made for them. Once a node has been found an assignment is turned away silently,
  // so it is seen even before that item is read, unless the trace, which shows every item, is on.
  if (s.NodeCount > 0 && !s.TraceMode && AssignmentFollows(s)) return;
  const NameText name = CutName(s.ItemText);
  const int firstLine = s.LineNo;
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh != '(' && s.CurCh != '[' && !AtHeaderEnd(s)) {
    PassOverCandidate(s, name);
    return;
  }
  HeaderReading h;
  h.node.Name = name;
  h.node.Type = h.node.Name.empty() ? 'O' : NodeTypeOf(h.node.Name[0]);
  h.node.ModuleStart = newModule || s.NodeCount == 0 ? s.ModuleNumber : 0;
  while (h.accepted && !AtHeaderEnd(s) && !h.atVar) {
    if (s.ItemNonEmpty) {
      ReadHeaderWord(s, h);
    } else if (s.CurCh == '(') {
      ReadTypeLetter(s, h);
    } else if (s.CurCh == '[') {
      ReadNodeSubscript(s, h, kNodeSize);
      if (!h.accepted) break;
      h.bracketSeen = true;
      NextItem(s);
    } else {
      h.accepted = false;
    }
  }
  if (!h.accepted) {
    PassOverCandidate(s, h.node.Name);
    return;
  }
  AcceptNode(s, h, firstLine);
  newModule = false;
}

// A word followed by one of these may begin a node header.
bool MayBeginHeader(const TranslatorState& s) {
  return s.ItemNonEmpty && (s.CurCh == ' ' || s.CurCh == '(' || s.CurCh == ':' || s.CurCh == '[');
}

// The MODULE line is erased for every later pass; the nodes after it form the next module.
void PassModuleLine(TranslatorState& s, bool& newModule) {
  ++s.LineNo;
  s.Lines[s.CurLine].Set(1, kEndMarker);
  ++s.CurLine;
  ++s.ModuleNumber;
  newModule = true;
}

// The network: from the line after NETWORK up to the INIT line, or to the end of the source.
// False when INIT was not met.
bool ReadNetworkSection(TranslatorState& s) {
  bool newModule = false;
  while (s.Lines[s.CurLine].At(1) != kTailSentinel) {
    s.Col = 1;
    NextItem(s);
    if (std::string_view(s.ItemText) == "INIT") return true;
    if (std::string_view(s.ItemText) == "MODULE") {
      PassModuleLine(s, newModule);
    } else {
      if (MayBeginHeader(s)) ReadNodeHeader(s, newModule);
      ++s.LineNo;
      ++s.CurLine;
    }
    if (s.TraceMode) Trace(s, "LINEA " + std::to_string(s.LineNo) + ": " + std::string(s.Lines[s.CurLine].Text()));
  }
  return false;
}

// From the INIT line on, the first line whose first item is DECL; false at the end of the source.
bool FindDeclLine(TranslatorState& s) {
  while (s.Lines[s.CurLine].Text() != std::string_view(&kTailSentinel, 1)) {
    s.Col = 1;
    NextItem(s);
    if (s.ItemText == "DECL") return true;
    ++s.LineNo;
    ++s.CurLine;
  }
  return false;
}

// After a network section that ran to the end of the source the scanner stands on the tail
// sentinel, past the model's last line: it goes back to that line, the END. line, at its first
// item, so that the report names a line of the model.
void StandOnLastLine(TranslatorState& s) {
  if (s.CurLine > 0) StandAtFirstItem(s, s.CurLine - 1, s.LineNo - 1);
}

}  // namespace

void DiscoverNodes(TranslatorState& s) {
  Trace(s, "BUSCANDO NODOS");
  s.ModuleNumber = 1;
  s.NodeTable.assign(1, NodeRecord{});
  // Every header begins a line of its own, so the lines that follow bound the number of nodes;
  // the pages of the reservation that no node fills are never touched.
  s.NodeTable.reserve(s.Lines.size() - static_cast<std::size_t>(s.CurLine) + 1);
  s.NodeCount = 0;
  s.NodeIndexByName.Clear();
  const bool initFound = ReadNetworkSection(s);
  if (!initFound) StandOnLastLine(s);
  if (s.NodeCount == 0) FatalError(s, "no nodes found");
  if (!initFound) FatalError(s, "INIT missing or misplaced");
  s.SectionLines[1] = s.LineNo;
  if (!FindDeclLine(s)) Warning(s, "no se halla bloque DECL");
  s.SectionLines[2] = s.LineNo;
}

}  // namespace talc
