// Model files are bytes. The editor shows them as UTF-8 when they are valid UTF-8 and as Latin-1
// otherwise, and writes them back in the same encoding, with the same line ends (LF or CRLF) and
// with the UTF-8 byte-order mark when the file began with one, so that opening and saving a model
// changes none of its bytes.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

struct ModelText {
  QString text;        // the text as the editor holds it, lines separated by "\n"
  bool latin1 = false; // the file was not valid UTF-8: every byte is one character
  bool crlf = false;   // the file's lines end with CR LF
  bool bom = false;    // the UTF-8 file began with a byte-order mark, which `text` leaves out
};

ModelText decodeModel(const QByteArray& bytes);

// What decodeModel() would say of the whole of `file` (its encoding, line ends and byte-order
// mark), found by reading it in pieces of `pieceSize` bytes from where it stands, for a file too
// large to hold; the text stays empty.
ModelText scanModel(QIODevice& file, qint64 pieceSize = 1 << 20);

// Every character of `text` is one Latin-1 can hold.
bool fitsLatin1(const QString& text);

// The file's bytes for `text`: every line ends with a line break, the last one too. A Latin-1
// text that has gained characters Latin-1 cannot hold is written as UTF-8 instead; a UTF-8 text
// with `bom` begins with the byte-order mark.
QByteArray encodeModel(const QString& text, bool latin1, bool crlf, bool bom = false);
