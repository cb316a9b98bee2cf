// Printing the model as plain text: 6 empty lines, then every line of the model preceded by
// 9 blanks, in the editor's font and in black, over as many pages as it takes.
#pragma once

#include <QStringList>

class QFont;
class QPrinter;

// The editor's tab stops, in columns; the printed lines have theirs at the same places.
constexpr int TabColumns = 8;

// The lines as they go to the printer, with their tabs expanded to blanks.
QStringList printedLines(const QStringList& modelLines);

// Prints `modelLines` on `printer` in `font` (the editor's); the print job ends on return.
// False when the printer cannot be opened (a PDF file that cannot be written, a printer that is
// gone): nothing is printed then.
bool printModel(QPrinter& printer, const QStringList& modelLines, const QFont& font);
