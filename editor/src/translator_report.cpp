// Reading the translator's standard error: the machine-readable lines give the caret its place,
// the other lines are the report shown to the user.
#include "translator_report.h"

#include <QRegularExpression>

// Sorts the translator's output line by line into diagnostics and report text, and maps byte
// columns to character positions. The byte version of `parseTranslatorOutput` only decodes: it
// tries `parseDiagnosticLine` on each line to choose the encoding, then hands the joined text to
// the string version, which does the sorting.
std::optional<TranslatorDiagnostic> parseDiagnosticLine(const QString& line) {
  static const QRegularExpression form(R"(^(.+?):(\d+):(\d+): (error|warning): (.*)$)");
  const QRegularExpressionMatch match = form.match(line);
  if (!match.hasMatch())
    return std::nullopt;
  TranslatorDiagnostic diagnostic;
  diagnostic.path = match.captured(1);
  diagnostic.line = match.captured(2).toInt();
  diagnostic.column = match.captured(3).toInt();
  diagnostic.isError = match.captured(4) == "error";
  diagnostic.message = match.captured(5);
  return diagnostic;
}

std::optional<TranslatorDiagnostic> TranslatorReport::firstError() const {
  for (const TranslatorDiagnostic& diagnostic : diagnostics)
    if (diagnostic.isError)
      return diagnostic;
  return std::nullopt;
}

TranslatorReport parseTranslatorOutput(const QString& standardError) {
  TranslatorReport report;
  QStringList textLines;
  QString all = standardError;
  // With the carriage returns gone, CR LF output splits as LF output does and no message ends in
  // one.
  all.remove('\r');
  for (const QString& line : all.split('\n')) {
    if (const auto diagnostic = parseDiagnosticLine(line))
      report.diagnostics << *diagnostic;
    else if (!line.trimmed().isEmpty())
      textLines << line;
  }
  report.text = textLines.join('\n');
  return report;
}

TranslatorReport parseTranslatorOutput(const QByteArray& standardError, bool latin1) {
  QStringList lines;
  for (const QByteArray& bytes : standardError.split('\n')) {
    const QString line = QString::fromLocal8Bit(bytes);
    lines << (latin1 && !parseDiagnosticLine(line) ? QString::fromLatin1(bytes) : line);
  }
  return parseTranslatorOutput(lines.join('\n'));
}

int characterIndex(const QString& line, int column, bool latin1) {
  if (latin1)
    return qBound(0, column - 1, int(line.size()));
  int index = 0;
  // A character outside the BMP is a surrogate pair here and four bytes in the file.
  for (int bytes = 0; index < line.size(); ++index) {
    const QChar c = line[index];
    // The total includes the current character. For "(* éé" and column 4 it runs 1, 2, 3, 5; 5 is
    // the first above 3, so the index is 3.
    bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    if (bytes > column - 1)
      break;
  }
  // The loop can stop on the second half of a pair: for "😀X" and column 3 the totals are 2 and 4,
  // so it stops at 1 and this steps back to 0.
  if (index < line.size() && line[index].isLowSurrogate())
    --index;
  return index;
}
