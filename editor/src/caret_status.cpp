// Status text and line numbers.
#include "caret_status.h"

QString caretStatusText(int CaretLine, int CaretCol) {
  return QString("Line %1 Col %2").arg(CaretLine).arg(CaretCol);
}

std::optional<int> parseLineNumber(const QString& answer) {
  bool ok = false;
  const int number = answer.trimmed().toInt(&ok, 10);
  // Empty, non-numeric and out-of-range text all clear ok; zero and negative numbers pass, so
  // callers check the range.
  if (!ok)
    return std::nullopt;
  return number;
}
