// Test networks for network organisation and its generators: a node table built from rows, in a
// state whose channels write files, and the text that organisation leaves on a channel.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "network/organisation.h"
#include "translator/harness.h"

namespace talc::testing {

// One node of a test network. Successors are written as "Q S[2]" (empty: none written); marks:
// i IL declared, e EL declared, s statistics, m named in MESSAGES/NODES.
struct NodeRow {
  const char* name;
  char type;
  int size = 1;
  const char* successors = "";
  const char* marks = "";
};

// Node k's header is line 9 + k, "  NAME (T) ::"; the INIT line is 40. The scanner stands at
// line 5, column 9, where the declaration pass met PROCEDURES; organisation reports an error
// of a node at the node's header.
struct NetworkFixture {
  explicit NetworkFixture(const std::vector<NodeRow>& rows) : f(ModelText(rows)), s(*f.state) {
    for (const NodeRow& r : rows) AddNode(r);
    s.SectionLines = {2, 40, 41};
    s.LineNo = 5;
    s.Col = 9;
  }

  void AddNode(const NodeRow& r) {
    NodeRecord n;
    n.Name = r.name;
    n.Type = r.type;
    n.Size = r.size;
    std::istringstream in(r.successors);
    for (std::string word; in >> word;) {
      NodeLink link;
      const auto bracket = word.find('[');
      link.Name = word.substr(0, bracket);
      if (bracket != std::string::npos) link.Subscript = word.substr(bracket + 1, word.size() - bracket - 2);
      n.Successors.push_back(link);
    }
    const std::string marks = r.marks;
    if (marks.find('i') != std::string::npos) n.InternalList = -1;
    if (marks.find('e') != std::string::npos) n.EntryList = -1;
    n.HasStatistics = marks.find('s') != std::string::npos;
    n.DeclaredInMessages = marks.find('m') != std::string::npos;
    n.EndLine = 10 + s.NodeCount;
    n.HeaderEndLine = n.EndLine;
    n.HeaderEndLineRef = n.EndLine - 1;
    AppendNode(s, std::move(n));
  }

  // Nine lines, a header line for each node, blank lines up to line 39, INIT and END.
  static std::string ModelText(const std::vector<NodeRow>& rows) {
    std::string text(9, '\n');
    for (const NodeRow& r : rows) text += "  " + std::string(r.name) + " (" + r.type + ") ::\n";
    for (std::size_t line = 10 + rows.size(); line < 40; ++line) text += '\n';
    return text + "INIT\nEND.\n";
  }

  // Organises the network and closes channels 1 and 3 (their pending lines flushed first).
  void Organise() {
    OrganiseNetwork(s);
    FlushChannel(s, kChPru);
    FlushChannel(s, kChModpro);
    pru = f.ChannelText(kChPru);
    modpro = f.ChannelText(kChModpro);
  }

  // The message of the model error that organisation raises, with its line and column.
  std::string OrganiseError() {
    try {
      OrganiseNetwork(s);
    } catch (const ModelError& e) {
      return e.report().message + " @" + std::to_string(e.report().line) + ":" + std::to_string(e.report().col);
    }
    return "no error";
  }

  // The text of `channel` from the line that begins with `from` up to the line that begins with
  // `to` (excluded; to the end when empty).
  static std::string Between(const std::string& channelText, const std::string& from, const std::string& to = "") {
    const std::string text = "\n" + channelText;
    const auto begin = text.find("\n" + from);
    if (begin == std::string::npos) return "<" + from + " missing>";
    const auto end = to.empty() ? std::string::npos : text.find("\n" + to, begin + 1);
    return text.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin);
  }

  ScannerFixture f;
  TranslatorState& s;
  std::string pru;
  std::string modpro;
};

}  // namespace talc::testing
