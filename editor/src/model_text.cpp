// Decoding and encoding of model files.
#include "model_text.h"

#include <QStringDecoder>

// Decoding records which encoding and line ends the bytes had, and encodeModel needs both flags
// back to restore that form.
ModelText decodeModel(const QByteArray& bytes) {
  ModelText model;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  model.text = utf8.decode(bytes);
  if (utf8.hasError()) {
    model.latin1 = true;
    model.text = QString::fromLatin1(bytes);
  }
  model.crlf = model.text.contains("\r\n");
  if (model.crlf)
    model.text.replace("\r\n", "\n");
  return model;
}

QByteArray encodeModel(const QString& text, bool latin1, bool crlf) {
  QString written = text;
  // Empty text stays zero bytes, while "a" becomes "a\n", or "a\r\n" with crlf, since this break
  // is added before the conversion.
  if (!written.isEmpty() && !written.endsWith('\n'))
    written += '\n';
  if (crlf)
    written.replace("\n", "\r\n");
  const bool fitsLatin1 =
      std::all_of(written.cbegin(), written.cend(), [](QChar c) { return c.unicode() < 256; });
  return latin1 && fitsLatin1 ? written.toLatin1() : written.toUtf8();
}
