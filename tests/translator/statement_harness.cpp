/*
 * Turns a snippet of model text into a translator state, runs PRINS over it and hands back the
 * text of the current channel or the model error. The constructor sets the state for INIT; the
 * declaring methods and AddNode then fill the same state. InNode reads the node's type from
 * NodeTable, so the node must have been added before. Both ways of running end in Finish, after an
 * error too.
 */
#include "translator/statement_harness.h"

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"
#include "statements/statements.h"

namespace talc::testing {

namespace {

// Counts a last line that has no line end, and gives 0 for empty text: "X:=1;" and "X:=1;\n" both
// give 1, "A\nB" gives 2.
int CountLines(const std::string& code) {
  int lines = 1;
  for (char c : code)
    if (c == '\n') ++lines;
  return code.empty() || code.back() == '\n' ? lines - 1 : lines;
}

// A line end is added only when it is missing, so DECL stands on line CountLines(code) + 1, the
// value the constructor puts in SectionEnd.
std::string ModelOf(const std::string& code) {
  std::string model = code;
  if (!model.empty() && model.back() != '\n') model += '\n';
  return model + "DECL\nEND.\n";
}

}  // namespace

StatementFixture::StatementFixture(const std::string& code) : fixture_(ModelOf(code)), s_(*fixture_.state) {
  s_.DeclMode = 2;
  s_.CurrentChannel = kChModin1;
  s_.CopyThrough = true;
  s_.CopyStart = 1;
  s_.SectionEnd = CountLines(code) + 1;
  s_.InInit = true;
}

SymbolEntry& StatementFixture::Declare(const std::string& name, const std::string& type, const std::string& kind) {
  // With SpecialMode on, STVNAME takes the type from FoundType at once and leaves the entry in
  // LastSpecial; it must be off again before ordinary names are stored.
  s_.SpecialMode = true;
  s_.FoundType = type;
  STVNAME(s_, true, name);
  s_.SpecialMode = false;
  SymbolEntry& e = *s_.LastSpecial;
  e.TYPTYP = s_.SharedTexts.Keep(kind.empty() ? type : kind);
  e.TYPEL = s_.SharedTexts.Keep(type);
  e.ElementCount = 1;
  return e;
}

SymbolEntry& StatementFixture::DeclareArray(const std::string& name, const std::string& elementType, int dimensions) {
  SymbolEntry& e = Declare(name, "ARRAY");
  // Declare has set TYPEL to ARRAY and the count to 1, so both are replaced here.
  e.TYPEL = s_.SharedTexts.Keep(elementType);
  e.Dimensions = dimensions;
  e.ElementCount = 10;
  return e;
}

SymbolEntry& StatementFixture::DeclareProcedure(const std::string& name, int params) {
  SymbolEntry& e = Declare(name, "PROCP");
  e.NumParams = params;
  return e;
}

SymbolEntry& StatementFixture::DeclareFunction(const std::string& name, int params) {
  SymbolEntry& e = Declare(name, "FUNP");
  e.NumParams = params;
  return e;
}

SymbolEntry& StatementFixture::DeclareStatistic(const std::string& name, int firstNumber, int elements) {
  SymbolEntry& e = elements == 1 ? Declare(name, "REAL") : DeclareArray(name, "REAL");
  e.IsStatistic = true;
  e.FirstNumber = firstNumber;
  // Replaces the 10 that DeclareArray leaves, so AS with 4 elements from slot 5 covers slots 5 to
  // 8.
  e.ElementCount = elements;
  return e;
}

void StatementFixture::DeclarePredefined() {
  for (const char* name : {"IT", "NT", "STAY", "USE"}) Declare(name, "PRE");
  Declare("TIME", "REAL");
}

int StatementFixture::AddNode(const std::string& name, char type, const std::vector<std::string>& successors,
                              const std::vector<std::string>& labels) {
  NodeRecord node;
  node.Name = name;
  node.Type = type;
  for (const std::string& successor : successors) node.Successors.push_back(NodeLink{successor});
  node.Labels = labels;
  // NodeCount is read before AppendNode, and both lists get the same number.
  node.EntryList = s_.NodeCount + 1;
  node.InternalList = s_.NodeCount + 1;
  return AppendNode(s_, std::move(node));
}

void StatementFixture::InNode(int index) {
  s_.InInit = false;
  s_.InNodeCode = true;
  s_.InCNode = s_.NodeTable[index].Type == 'C';
  s_.CurrentNode = index;
  s_.CurrentChannel = kChUnit;
}

StatementResult StatementFixture::Block(bool reread) {
  try {
    while (s_.LineNo < s_.SectionEnd) {
      PRINS(s_);
      if (!reread) continue;
      NextItem(s_);
      s_.Col = s_.ItemStart;
    }
  } catch (const ModelError& e) {
    return Finish(e.report().message, e.report().line, e.report().col);
  }
  return Finish("", 0, 0);
}

StatementResult StatementFixture::Once() {
  try {
    PRINS(s_);
  } catch (const ModelError& e) {
    return Finish(e.report().message, e.report().line, e.report().col);
  }
  return Finish("", 0, 0);
}

StatementResult StatementFixture::Finish(const std::string& error, int line, int col) {
  StatementResult r;
  r.error = error;
  r.line = line;
  r.col = col;
  r.out = fixture_.platform.out;
  const int channel = s_.CurrentChannel;
  // A pending line is written out first, or it would be absent from the text; an empty one is left
  // alone so that no blank line is added.
  if (!s_.Channels[channel].Pending.empty()) FlushChannel(s_, channel);
  r.text = fixture_.ChannelText(channel);
  return r;
}

void DeclareExampleModel(StatementFixture& f) {
  f.DeclarePredefined();
  for (const char* name : {"X", "Y", "K", "I", "B"}) f.Declare(name, "INTEGER");
  f.Declare("C", "BOOLEAN");
  f.Declare("S", "STRING");
  f.Declare("FV", "TEXT");
  f.DeclareArray("V", "REAL", 1);
  f.DeclareArray("M", "REAL", 2);
  f.DeclareArray("RV", "FREQ", 2);
  f.DeclareStatistic("A", 3);
  f.DeclareStatistic("AS", 5, 4);
  f.DeclareProcedure("P", 2);
  f.DeclareProcedure("Q", 0);
  f.DeclareFunction("F", 1);
  SymbolEntry& pv = f.Declare("PV", "PT", "PROCEDURE");
  pv.IsProcVar = true;
  pv.NumParams = 1;
  f.Declare("PR", "PT2", "POINTER");
  // Tests name nodes by index, so the order of these calls matters. A successor is given by name
  // and may be added later, as SERVER is here.
  f.AddNode("ARRIVE", 'I', {"SERVER"});
  f.AddNode("SERVER", 'R', {"QUIT"}, {"10", "20"});
  f.AddNode("GATE", 'G', {"QUIT"});
  f.AddNode("QUIT", 'E');
  f.AddNode("LONE", 'R');
  f.AddNode("FLOW", 'C');
}

StatementResult TranslateExample(const std::string& code, int node) {
  StatementFixture f(code);
  DeclareExampleModel(f);
  if (node != 0) f.InNode(node);
  return f.Block();
}

}  // namespace talc::testing
