// Model files are bytes. The editor shows them as UTF-8 when they are valid UTF-8 and as Latin-1
// otherwise, and writes them back in the same encoding and with the same line ends (LF or CRLF),
// so that opening and saving a model changes none of its bytes.
#pragma once

#include <QByteArray>
#include <QString>

struct ModelText {
  QString text;        // the text as the editor holds it, lines separated by "\n"
  bool latin1 = false; // the file was not valid UTF-8: every byte is one character
  bool crlf = false;   // the file's lines end with CR LF
};

ModelText decodeModel(const QByteArray& bytes);

// The file's bytes for `text`: every line ends with a line break, the last one too. A Latin-1
// text that has gained characters Latin-1 cannot hold is written as UTF-8 instead.
QByteArray encodeModel(const QString& text, bool latin1, bool crlf);
