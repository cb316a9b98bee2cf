// The text of the status bar and the Go Line answer.
#pragma once

#include <QString>
#include <optional>

// "Line N Col M": the caret's line and column, both counted from 1.
QString caretStatusText(int CaretLine, int CaretCol);

// The whole number of a Go Line answer (blanks around it are allowed), or nothing.
std::optional<int> parseLineNumber(const QString& answer);
