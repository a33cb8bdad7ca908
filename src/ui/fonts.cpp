// Registering the Tahoma files and building the program's font.
#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace linkvane {

namespace {

constexpr const char* TahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                       "/usr/share/wine/fonts/tahomabd.ttf"};

}  // namespace

void RegisterApplicationFonts() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const char* file : TahomaFiles) {
    if (QFile::exists(QString::fromLatin1(file)))
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
}

QString ProgramFontFamily() {
  const QString tahoma = QStringLiteral("Tahoma");
  if (QFontDatabase::hasFamily(tahoma)) return tahoma;
  return QStringLiteral("DejaVu Sans");
}

QFont ProgramFont(int pixelHeight, bool bold) {
  // The Tahoma of fonts-wine draws its bold face at the window's small sizes from built-in
  // bitmaps of regular weight, so bold labels would not look bold. Its outlines are drawn
  // from the same design as DejaVu Sans, whose bold face matches it and reads as bold.
  QFont font(bold ? QStringLiteral("DejaVu Sans") : ProgramFontFamily());
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace linkvane
