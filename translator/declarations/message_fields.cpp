// The MESSAGES and NODES classes: the attributes that messages carry besides gt, use, et and xt.
// A record is declared under a message type's own name (numbered after the nodes) or under the
// name of an I or O node. For each record PRU.PAS receives the record type _f<T> with its fields
// and the pointers _p<T>, _po<T>; every new attribute X becomes the globals X and O_X (collected
// in MODAUX and moved into PRU.PAS when the record closes); and the cases of _upvr (MODPRO) and
// of _uprv, _upvro, _uprvo (the case lists) copy the attributes between message and globals.
#include <string>

#include "declarations/declarations.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "network/organisation.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

NodeRecord* RecordNodeOf(TranslatorState& s) {
  return s.RecordNode > 0 ? &s.NodeTable[static_cast<std::size_t>(s.RecordNode)] : nullptr;
}

// The type head of the record: its open case elements, template 1 on a line of its own in
// PRU.PAS, and MODAUX empty for the record's globals. Only I and O nodes create messages.
void OpenRecord(TranslatorState& s) {
  NodeRecord* node = RecordNodeOf(s);
  if (node != nullptr && node->Type != 'I' && node->Type != 'O') FatalError(s, "message declaration illegal in this node");
  s.RecordOpened = true;
  AddMessageTypeCases(s, s.MessageTypeText, false);
  if (node != nullptr) node->HasMessageType = true;
  SetOutText(s, SubstituteTemplate(CodeTemplate(1), '*', s.MessageTypeText));
  Emit(s, kChPru, true);
  // Erased before it is created again: truncating a file just written makes the file system
  // write it out first, once per record.
  EraseQuietly(s.Channels[kChModaux].File.Path());
  CreateChannelFile(s, kChModaux);
  s.Channels[kChModaux].Pending.clear();
}

// The record's name: a node, or a new message type numbered after the nodes and the earlier
// message types.
void ReadRecordName(TranslatorState& s) {
  if (!s.ItemNonEmpty) FatalError(s, "missing node or message name");
  FindNode(s);
  if (s.NotFound) {
    s.RecordNode = 0;
    if (AddMessageName(s)) FatalError(s, "repeated message name");
    ++s.MessageTypeCount;
    s.MessageTypeText = std::to_string(s.MessageTypeCount);
    s.MessageTypes.back().NumberText = s.MessageTypeText;
    return;
  }
  s.RecordNode = s.NodeIndex;
  s.MessageTypeText = std::to_string(s.NodeIndex);
  NodeRecord& node = s.NodeTable[static_cast<std::size_t>(s.NodeIndex)];
  if (node.DeclaredInMessages) FatalError(s, "node already declared");
  node.DeclaredInMessages = true;
}

// IL or EL inside a node's parentheses: the list is declared here, numbered by organisation.
bool ReadListMark(TranslatorState& s, NodeRecord& node) {
  if (s.ItemText == "IL") {
    if (node.Type == 'I' || node.Type == 'E') FatalError(s, "IL in message or node type I or E");
    node.InternalList = -1;
    return true;
  }
  if (s.ItemText == "EL") {
    if (node.Type == 'I') FatalError(s, "EL in node type I or message");
    node.EntryList = -1;
    return true;
  }
  return false;
}

// "(" entry {";" entry} ")" ";" — an entry is a field list, or IL / EL for a node.
void ReadRecordEntries(TranslatorState& s) {
  StepOver(s);
  NextItem(s);
  for (;;) {
    s.CopyThrough = false;
    NodeRecord* node = RecordNodeOf(s);
    if (node == nullptr || !ReadListMark(s, *node)) ReadFieldList(s);
    NextItem(s);
    if (IsEmptyAt(s, ')')) break;
    if (s.ItemNonEmpty || s.CurCh != ';') FatalError(s, "; is expected");
    StepOver(s);
    NextItem(s);
  }
  StepOver(s);
  NextItem(s);
  if (s.ItemNonEmpty || s.CurCh != ';') FatalError(s, "; expected");
  StepOver(s);
}

// record -> name ";" | name "(" entry {";" entry} ")" ";"
// A record named with ";" alone gets the type head and is closed at once, so that its type and
// its case elements are complete; for a node it counts as the node's message type.
void DeclareRecord(TranslatorState& s) {
  s.RecordOpened = false;
  s.NewField = false;
  s.AuxOpen = false;
  s.RecordFieldNames.clear();
  ReadRecordName(s);
  NextItem(s);
  if (s.ItemNonEmpty || (s.CurCh != '(' && s.CurCh != ';')) FatalError(s, "( or ; expected");
  if (s.CurCh == ';') {
    StepOver(s);
    OpenRecord(s);
  } else {
    ReadRecordEntries(s);
  }
  NextItem(s);
  if (s.RecordOpened) CloseRecord(s);
}

// The names of a field list, each stored, written to PRU.PAS and, when new, with its twin O_ to
// MODAUX. Ends after the ":" with the type word read.
void ReadFieldNames(TranslatorState& s) {
  bool first = true;
  for (;;) {
    const std::string name(s.ItemText);
    if (!s.RecordFieldNames.insert(Cut23(name)).second) FatalError(s, "duplicated name " + name);
    STVNAME(s, first, name);
    SetOutText(s, name);
    Emit(s, kChPru);
    if (s.NewEntry == &s.SymbolPool.back()) {
      // A new attribute: the separator goes only between attributes written to MODAUX.
      SetOutText(s, (s.AuxWritten ? "," : "") + name + ",O_" + name);
      Emit(s, kChModaux);
      s.AuxWritten = true;
      s.NewField = true;
      STVNAME(s, false, "O_" + name);
    } else {
      s.RepeatedFields.push_back(Cut23(name));
    }
    first = false;
    NextItem(s);
    if (s.ItemNonEmpty || (s.CurCh != ',' && s.CurCh != ':')) FatalError(s, "incorrect field list");
    const char separator = s.CurCh;
    SetOutText(s, std::string(1, separator));
    Emit(s, kChPru);
    if (separator == ':' && s.NewField) Emit(s, kChModaux);
    StepOver(s);
    NextItem(s);
    if (separator == ':') return;
    if (!s.ItemNonEmpty) FatalError(s, "field name expected");
  }
}

// The types an attribute may have. Its value is copied between the message and the globals by
// assignment, so no file; a continuous or frequency attribute has no meaning for a message (and
// its REAL would follow the type word); an inline record or procedure type would be written
// into the globals' declaration only in part.
bool IsMessageFieldType(const std::string& typeWord) {
  for (const char* refused : {"CONT", "FREQ", "RET", "RECORD", "PROCEDURE", "FILE", "TEXT"})
    if (typeWord == refused) return false;
  return true;
}

std::string FilledTransfer(const TranslatorState& s, int row, const std::string& field, const std::string& global,
                           const std::string& low, const std::string& high) {
  std::string text = SubstituteTemplate(CodeTemplate(row), '$', low);
  text = SubstituteTemplate(text, '&', high);
  text = SubstituteTemplate(text, '*', s.MessageTypeText);
  text = SubstituteTemplate(text, '/', field);
  return SubstituteTemplate(text, '@', global);
}

}  // namespace

// MESSAGES record {record}   /   NODES record {record}
void PRMESSAGES(TranslatorState& s) {
  if (s.ProceduresSeen) FatalError(s, "MESSAGES after PROCEDURES");
  s.MessageFieldMode = true;
  CopySource(s, s.ItemStart, s.CurrentChannel);
  s.CopyThrough = false;
  s.DeclMode = 0;
  NextItem(s);
  BUCLADE(s);
  while (!s.ClassFound) {
    DeclareRecord(s);
    BUCLADE(s);
  }
  s.MessageFieldMode = false;
  s.CopyStart = s.ItemStart;
  s.CopyThrough = true;
  s.FieldTransferMode = false;
}

// field-list -> name {"," name} ":" denoter
// PRU.PAS: the names, ":", the type word and the rest of the type text up to the ";" that ends
// the list (included) or the ")" that ends the record (excluded). MODAUX: the same for the new
// attributes and their twins. TYPARB then writes the transfers of every field of the list.
void ReadFieldList(TranslatorState& s) {
  if (!s.ItemNonEmpty) FatalError(s, "field name expected");
  if (!s.RecordOpened) OpenRecord(s);
  s.NewField = false;
  s.AuxWritten = false;
  ReadFieldNames(s);
  const std::string typeWord(s.ItemText);
  if (!IsMessageFieldType(typeWord)) FatalError(s, "incorrect field list");
  SetOutText(s, typeWord);
  Emit(s, kChPru);
  if (s.NewField) Emit(s, kChModaux);
  s.CopyThrough = true;
  s.CopyStart = s.Col;
  s.FieldTransferMode = true;
  s.DeclTypeName = typeWord;
  s.CurDimensions = 0;
  s.CurElementCount = 1;
  s.CurBounds = nullptr;
  s.PointedFields = nullptr;
  s.CurKind.clear();
  s.CurElemType = " ";
  s.AuxEcho = s.NewField;
  BUTYPE(s);
  if (s.CurKind == "FILE" || s.CurKind == "TEXT") FatalError(s, "incorrect field list");
  const int end = s.CurCh == ';' ? s.Col + 1 : s.Col;
  CopySource(s, end, kChPru);
  if (s.NewField) {
    CopySource(s, end, kChModaux);
    s.AuxOpen = s.CurCh != ';';
  }
  s.AuxEcho = false;
  s.CopyThrough = false;
  s.IsProcTypeList = s.CurKind == "PROCEDURE";
  TYPARB(s);
}

// " end; var _p<T>,_po<T>:_pfr<T>;" (template 2), the case elements closed (template 21), and the
// record's globals moved from MODAUX into PRU.PAS, line by line, after the type.
void CloseRecord(TranslatorState& s) {
  SetOutText(s, SubstituteTemplate(CodeTemplate(2), '*', s.MessageTypeText));
  Emit(s, kChPru, true);
  const std::string close(CodeTemplate(21));
  SetOutText(s, close);
  Emit(s, kChModpro, true);
  s.UprvCases.push_back(close);
  s.UpvroCases.push_back(close);
  s.UprvoCases.push_back(close);
  // The globals' declaration ends with ";" unless the last list with new attributes copied its
  // own (a record whose last entry is IL or EL): a second one would end the var section's
  // declaration twice.
  if (s.AuxOpen) {
    SetOutText(s, ";");
    Emit(s, kChModaux);
  }
  FlushChannel(s, kChModaux);
  OutputFile& aux = s.Channels[kChModaux].File;
  aux.Close();
  const std::string text = ReadWholeFile(aux.Path());
  FlushChannel(s, kChPru);
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    DirectLine(s, std::string_view(text).substr(from, std::min<std::size_t>(to - from, kPieceCapacity)));
    from = to + 1;
  }
}

// The transfer statements of one field of type number T: for the field N, "_p<T>^.N:=N;" into
// _upvr and "N:=_p<T>^.N;" into _uprv; for its twin O_N, "_p<T>^.N:=O_N;" into _upvro and
// "O_N:=_p<T>^.N;" into _uprvo (templates 7 and 9). A field of one subscript gets the loops over
// its range instead (templates 8 and 10).
void AddTransfer(TranslatorState& s, const SymbolEntry& field, const std::string& name) {
  const bool twin = name.size() > 2 && name.compare(0, 2, "O_") == 0 && name.substr(2) == field.NOM;
  const std::string& fieldName = field.NOM;
  const bool array = field.Dimensions == 1;
  std::string low, high;
  if (array && field.Bounds != nullptr && !field.Bounds->empty()) {
    low = std::to_string(field.Bounds->front().Low);
    high = std::to_string(field.Bounds->front().High);
  } else if (array) {
    low = s.RangeLowText;
    high = s.RangeHighText;
  }
  const std::string toMessage = FilledTransfer(s, array ? 8 : 7, fieldName, name, low, high);
  const std::string toGlobal = FilledTransfer(s, array ? 10 : 9, fieldName, name, low, high);
  if (!twin) {
    SetOutText(s, toMessage);
    Emit(s, kChModpro);
    s.UprvCases.push_back(toGlobal);
  } else {
    s.UpvroCases.push_back(toMessage);
    s.UprvoCases.push_back(toGlobal);
  }
}

// The names are compared as stored, cut to 23 characters.
bool AddMessageName(TranslatorState& s) {
  std::string name = Cut23(s.ItemText);
  if (!s.MessageTypeNames.insert(name).second) return true;
  s.MessageTypes.push_back({std::move(name), ""});
  return false;
}

}  // namespace talc
