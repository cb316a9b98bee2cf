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
