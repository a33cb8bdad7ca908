// Text conversions at the Qt boundary.
#include "ui/lkvform_text.h"

#include <QFile>
#include <QStringDecoder>

namespace linkvane {

// Converts between the program's byte strings and QString, for display, typed text and file names.
QString DisplayText(std::string_view text) {
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  // Stateless makes a sequence cut off at the end count as an error, so it too falls back to
  // Latin-1.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder.decode(bytes);
  if (!decoder.hasError()) return decoded;
  return QString::fromLatin1(bytes);
}

std::string EightBitText(const QString& text) {
  return text.toUtf8().toStdString();
}

std::string FilePathText(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

}  // namespace linkvane
