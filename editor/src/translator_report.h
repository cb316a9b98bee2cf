// What the translator says on standard error when it meets a model error or a warning: for each
// report a line "PATH:LIN:COL: error: MESSAGE" (or "warning:"), then the report text itself
// (source line, ": ", message, " Lin: ", line, " Col: ", column).
#pragma once

#include <QList>
#include <QString>
#include <optional>

struct TranslatorDiagnostic {
  QString path;        // the model path as the translator was given it
  int line = 0;        // model line, from 1
  int column = 0;      // column in that line, from 1
  bool isError = true; // error (the run stopped) or warning (the run went on)
  QString message;     // the message alone
  bool operator==(const TranslatorDiagnostic&) const = default;
};

// The diagnostic of one "PATH:LIN:COL: error: MESSAGE" line, or nothing for any other line.
// The path may itself hold colons; it ends at the first ":LIN:COL: error: " that follows it.
std::optional<TranslatorDiagnostic> parseDiagnosticLine(const QString& line);

struct TranslatorReport {
  QList<TranslatorDiagnostic> diagnostics;  // every diagnostic line, in order
  QString text;  // the rest, the report as the translator words it for a person

  // The first error, which is where the translation stopped.
  std::optional<TranslatorDiagnostic> firstError() const;
};

// Splits the translator's standard error into its diagnostics and its report text.
TranslatorReport parseTranslatorOutput(const QString& standardError);

// The same for the bytes the translator wrote. Its report quotes the model line as the file holds
// it, so the report text of a Latin-1 model is Latin-1; the diagnostic lines carry the model path
// in the file system's encoding.
TranslatorReport parseTranslatorOutput(const QByteArray& standardError, bool latin1);

// The translator counts a column in bytes of the line as the file holds it: UTF-8, or Latin-1
// where every byte is a character. Returns the index in `line` (from 0) of the character that
// begins at byte `column` (from 1); a column inside a character gives that character, and one
// past the end the end of the line.
int characterIndex(const QString& line, int column, bool latin1);
