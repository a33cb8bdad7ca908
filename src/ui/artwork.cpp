// The embedded pictures, read from the resources the artwork generator wrote.
#include "ui/artwork.h"

#include <QImageReader>

#include "ui/cipybutton.h"

// Outside any namespace, as Q_INIT_RESOURCE requires. Calling it also keeps the linker from
// dropping the resource data out of the static library.
static void InitArtworkResources() {
  // The initialiser of a local static runs once, even with several threads, so later calls cost
  // almost nothing.
  static const bool done = [] {
    Q_INIT_RESOURCE(linkvane_artwork);
    return true;
  }();
  (void)done;
}

namespace linkvane {

namespace {

// Every picture path is built here, which registers the resources before a caller can open the
// path, even one that never loads a picture through this code.
QString ArtPath(const QString& file) {
  InitArtworkResources();
  return QStringLiteral(":/linkvane/art/") + file;
}

QPixmap Load(const QString& path) {
  // The result of load is not checked: on failure the pixmap stays null, and that is what the
  // caller receives.
  QPixmap picture;
  picture.load(path);
  return picture;
}

}  // namespace

QString ButtonPicturePath(ButtonArt art, ButtonLook look) {
  // Open with Down gives ":/linkvane/art/main-btnOpen-down.png". Both enum values serve as array
  // indexes, so their order must match ButtonArtTable and ButtonLookNames.
  return ArtPath(QStringLiteral("%1-%2.png")
                     .arg(QLatin1String(ButtonArtInfoFor(art).fileStem),
                          QLatin1String(ButtonLookNames[static_cast<int>(look)])));
}

QString MainBackgroundPath() {
  return ArtPath(QStringLiteral("main-background.png"));
}
QString SearchBackgroundPath() {
  return ArtPath(QStringLiteral("search-background.png"));
}
QString SplashPicturePath() {
  return ArtPath(QStringLiteral("splash.jpg"));
}
QString SortArrowPath(bool up) {
  return ArtPath(up ? QStringLiteral("sort-up.png") : QStringLiteral("sort-down.png"));
}

QPixmap ButtonPicture(ButtonArt art, ButtonLook look) {
  return Load(ButtonPicturePath(art, look));
}
QPixmap MainBackground() {
  return Load(MainBackgroundPath());
}
QPixmap SearchBackground() {
  return Load(SearchBackgroundPath());
}
QPixmap SplashPicture() {
  return Load(SplashPicturePath());
}
QPixmap SortArrow(bool up) {
  return Load(SortArrowPath(up));
}

QImage ApplicationIconImage() {
  return QImage(ArtPath(QStringLiteral("icon.png")));
}

QIcon ApplicationIcon() {
  // QPixmap needs a running QGuiApplication, so the icon does too; ApplicationIconImage returns a
  // QImage, which does not.
  return QIcon(QPixmap::fromImage(ApplicationIconImage()));
}

// Loads all five looks on each call; a missing one is passed on as a null pixmap.
void AssignButtonPictures(TCIPYButton& button, ButtonArt art) {
  button.setDefaultBitmap(ButtonPicture(art, ButtonLook::Default));
  button.setDownBitmap(ButtonPicture(art, ButtonLook::Down));
  button.setHighlightBitmap(ButtonPicture(art, ButtonLook::Highlight));
  button.setPressedBitmap(ButtonPicture(art, ButtonLook::Pressed));
  button.setDisabledBitmap(ButtonPicture(art, ButtonLook::Disabled));
}

}  // namespace linkvane
