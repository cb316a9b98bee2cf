// Decoding and encoding of model files.
#include "model_text.h"

#include <QStringDecoder>

namespace {

const QByteArray utf8Bom = "\xef\xbb\xbf";

}  // namespace

ModelText decodeModel(const QByteArray& bytes) {
  ModelText model;
  // The decoder drops a leading byte-order mark; the flag puts it back on saving.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  model.text = utf8.decode(bytes);
  model.bom = bytes.startsWith(utf8Bom);
  if (utf8.hasError()) {
    model.latin1 = true;
    model.bom = false;
    model.text = QString::fromLatin1(bytes);
  }
  model.crlf = model.text.contains("\r\n");
  if (model.crlf)
    model.text.replace("\r\n", "\n");
  return model;
}

ModelText scanModel(QIODevice& file, qint64 pieceSize) {
  ModelText model;
  model.bom = file.peek(utf8Bom.size()) == utf8Bom;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QByteArray carried;  // the start of a character that the previous piece cut
  char last = 0;       // the last byte of the previous piece, for a CR LF across two pieces
  for (;;) {
    const QByteArray read = file.read(pieceSize);
    if (!read.isEmpty()) {
      model.crlf = model.crlf || (last == '\r' && read.front() == '\n') || read.contains("\r\n");
      last = read.back();
    }
    if (!model.latin1) {
      QByteArray piece = carried + read;
      carried.clear();
      // A piece may end inside a character: its lead byte and what follows it go with the next
      // piece, so that every piece is decoded whole. The last piece keeps what it has.
      const qsizetype stop = read.isEmpty() ? piece.size() : qMax<qsizetype>(0, piece.size() - 4);
      for (qsizetype i = piece.size() - 1; i >= stop; --i) {
        const auto byte = static_cast<unsigned char>(piece.at(i));
        if ((byte & 0xC0) == 0x80)
          continue;
        if (byte >= 0xC0) {
          carried = piece.mid(i);
          piece.truncate(i);
        }
        break;
      }
      const QString decoded = utf8.decode(piece);  // the decoding happens on the conversion
      (void)decoded;
      model.latin1 = utf8.hasError();
    }
    // Nothing more to learn once the file is known to be Latin-1 with CR LF line ends.
    if (read.isEmpty() || (model.latin1 && model.crlf))
      break;
  }
  model.bom = model.bom && !model.latin1;
  return model;
}

bool fitsLatin1(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 256; });
}

QByteArray encodeModel(const QString& text, bool latin1, bool crlf, bool bom) {
  QString written = text;
  if (!written.isEmpty() && !written.endsWith('\n'))
    written += '\n';
  if (crlf)
    written.replace("\n", "\r\n");
  if (latin1 && fitsLatin1(written))
    return written.toLatin1();
  return bom ? utf8Bom + written.toUtf8() : written.toUtf8();
}
