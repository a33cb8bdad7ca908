// linkvane-artwork FOLDER: draws every picture of the program into FOLDER, with the resource
// list linkvane_artwork.qrc naming them under the prefix /linkvane/art.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "art.h"
#include "ui/fonts.h"

namespace {

// Pictures are painted in memory by the art functions and go to disk through one helper, which
// notes the name of each picture it has written. Those names, in the order of writing, become the
// entries of the resource list, so the list cannot name a picture that failed. A failed picture
// does not end the run: the rest are still tried, but the list is then not written and the exit
// code is 1.
bool Save(const QImage& image, const QDir& folder, const QString& name, QStringList& files,
          int quality = -1) {
  // With a null format Qt picks the encoder from the suffix of the name; quality -1 means that
  // encoder's default.
  if (!image.save(folder.filePath(name), nullptr, quality)) {
    std::fprintf(stderr, "linkvane-artwork: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
  }
  files << name;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: linkvane-artwork FOLDER\n");
    return 2;
  }
  linkvane::RegisterApplicationFonts();
  QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") makes the folder itself with its missing parents, and succeeds if it already
  // exists.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "linkvane-artwork: cannot make %s\n", argv[1]);
    return 1;
  }
  QStringList files;
  bool ok = true;
  const QImage main = art::MainBackground();
  const QImage search = art::SearchBackground();
  // The figure button redraws the figure in each look, so it starts from the bare title area.
  const QImage mainBare = art::MainBackground(false);
  // &= does not short-circuit as && would, so each Save runs and reports its own failure.
  ok &= Save(main, folder, QStringLiteral("main-background.png"), files);
  ok &= Save(search, folder, QStringLiteral("search-background.png"), files);
  // JPEG has no alpha channel, so the picture is made opaque first.
  ok &= Save(art::SplashPicture().convertToFormat(QImage::Format_RGB32), folder, QStringLiteral("splash.jpg"),
             files, 92);
  ok &= Save(art::SortArrow(true), folder, QStringLiteral("sort-up.png"), files);
  ok &= Save(art::SortArrow(false), folder, QStringLiteral("sort-down.png"), files);
  ok &= Save(art::ApplicationIcon(), folder, QStringLiteral("icon.png"), files);
  for (const linkvane::ButtonArtInfo& info : linkvane::ButtonArtTable) {
    for (int look = 0; look < linkvane::ButtonLookCount; ++look) {
      const QString name =
          QStringLiteral("%1-%2.png")
              .arg(QLatin1String(info.fileStem), QLatin1String(linkvane::ButtonLookNames[look]));
      // The dialog test comes first: a dialog button gets the search background whatever its art
      // is.
      ok &= Save(art::ButtonPicture(info.art, static_cast<linkvane::ButtonLook>(look),
                                    info.onDialog                               ? search
                                    : info.art == linkvane::ButtonArt::Linkvane ? mainBare
                                                                                : main),
                 folder, name, files);
    }
  }
  QFile qrc(folder.filePath(QStringLiteral("linkvane_artwork.qrc")));
  // After a failed picture open() is not reached, so an existing list is left as it was.
  if (!ok || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "linkvane-artwork: cannot write the resource list\n");
    return 1;
  }
  QTextStream out(&qrc);
  out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/linkvane/art\">\n";
  for (const QString& file : files) out << "  <file>" << file << "</file>\n";
  out << "</qresource>\n</RCC>\n";
  return 0;
}
