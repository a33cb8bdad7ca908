// linkvane-gallery FOLDER: draws, through the real widgets, every button in each of its five
// looks on one sheet, the three window pictures, and the main window, the search dialog and
// the splash window assembled from them, and writes them as PNG files into FOLDER.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <cstdio>

#include "ui/artwork.h"
#include "ui/cipybutton.h"
#include "ui/fonts.h"
#include "ui/skinnedwindow.h"

using namespace linkvane;

namespace {

// The sheet uses one index for this list and for ButtonLookNames, so both must keep the same order
// and have ButtonLookCount entries.
constexpr TCIPYButton::Look Looks[] = {TCIPYButton::Look::Default, TCIPYButton::Look::Highlight,
                                       TCIPYButton::Look::Pressed, TCIPYButton::Look::Down,
                                       TCIPYButton::Look::Disabled};

// The window becomes the button's parent and deletes it, so callers need not keep the pointer. The
// position comes from the same table as the picture size.
TCIPYButton* PlaceButton(QWidget* window, ButtonArt art, bool useDisabled) {
  auto* button = new TCIPYButton(window);
  AssignButtonPictures(*button, art);
  button->setUseDisabledBitmap(useDisabled);
  button->move(ButtonArtInfoFor(art).x, ButtonArtInfoFor(art).y);
  return button;
}

QLabel* PlaceLabel(QWidget* window, const QString& text, int x, int y, const QFont& font,
                   const QColor& colour) {
  auto* label = new QLabel(text, window);
  // Shows the text literally, so that a "<" in it is not taken for markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(x, y);
  // The size is worked out from the text and the font, so this has to follow setFont; without it
  // the label could clip its text.
  label->adjustSize();
  return label;
}

// Reports a failure and returns it instead of ending the program, so the remaining pictures are
// still written.
bool Write(const QImage& image, const QDir& folder, const QString& name) {
  const bool ok = image.save(folder.filePath(name));
  if (!ok) std::fprintf(stderr, "linkvane-gallery: cannot write %s\n", qPrintable(folder.filePath(name)));
  return ok;
}

// One row per button, one column per look, each picture as the button itself draws it.
QImage ButtonSheet() {
  const int cell = 160, nameWidth = 170, rowGap = 14;
  int height = 40;
  // The 40 pixels above hold the heading line; each button then adds its own height and a gap. The
  // drawing loop below advances y by the same step, so the two must change together.
  for (const ButtonArtInfo& info : ButtonArtTable) height += info.height + rowGap;
  QImage sheet(nameWidth + cell * ButtonLookCount, height, QImage::Format_RGB32);
  sheet.fill(QColor(0x3a, 0x40, 0x4a));
  QPainter p(&sheet);
  p.setFont(ProgramFont(11, true));
  p.setPen(Qt::white);
  for (int i = 0; i < ButtonLookCount; ++i)
    p.drawText(QRect(nameWidth + i * cell, 8, cell, 20), Qt::AlignCenter, QLatin1String(ButtonLookNames[i]));
  int y = 40;
  for (const ButtonArtInfo& info : ButtonArtTable) {
    p.setPen(Qt::white);
    p.drawText(QRect(8, y, nameWidth - 8, info.height), Qt::AlignVCenter, QLatin1String(info.fileStem));
    // Has no parent and is never shown: it only supplies the picture for each look.
    TCIPYButton button;
    AssignButtonPictures(button, info.art);
    for (int i = 0; i < ButtonLookCount; ++i) {
      // Centres the picture in its column: a button 100 wide in a cell of 160 starts 30 pixels in.
      // A picture wider than the cell would run into its neighbours.
      p.drawPixmap(nameWidth + i * cell + (cell - info.width) / 2, y, button.Bitmap(Looks[i]));
    }
    y += info.height + rowGap;
  }
  return sheet;
}

QImage MainWindow(bool busy) {
  TSkinnedWindow window;
  window.SetBackground(MainBackground());
  for (const ButtonArtInfo& info : ButtonArtTable) {
    if (info.onDialog) continue;
    // Relies on the order of the ButtonArt values: NewSearch and those after it count as commands,
    // and only they get a disabled picture and an enabled state. A value added in the wrong place
    // would change both.
    const bool command = info.art >= ButtonArt::NewSearch;
    TCIPYButton* button = PlaceButton(&window, info.art, command);
    // Shows the Incoming button held down, so the sheet of the main window includes that look in
    // its real surroundings.
    if (info.art == ButtonArt::Incoming) button->setDown(true);
    // While busy only Stop is enabled; when idle New Search, Open, Help and About are.
    if (command)
      button->setEnabled(busy ? info.art == ButtonArt::Stop
                              : (info.art == ButtonArt::NewSearch || info.art == ButtonArt::Open ||
                                 info.art == ButtonArt::Help || info.art == ButtonArt::About));
  }
  PlaceLabel(&window, busy ? QStringLiteral("Google") : QStringLiteral("No search performed yet."), 152, 88,
             ProgramFont(13, true), Qt::red);
  PlaceLabel(&window, busy ? QStringLiteral("Performing search...") : QStringLiteral("Welcome to Linkvane"),
             8, 580, ProgramFont(11, true), Qt::white);
  auto* arrow = new QLabel(&window);
  arrow->setPixmap(SortArrow(true));
  arrow->setGeometry(404, 168, 15, 15);
  // Renders the window and its children without showing it. The window is a local object, so the
  // labels and buttons made with new go with it on return.
  return window.grab().toImage();
}

QImage SearchDialog() {
  TSkinnedWindow window(nullptr, Qt::Dialog);
  window.SetBackground(SearchBackground());
  // The complement of the test in MainWindow: each button of the table lands in exactly one of the
  // two windows.
  for (const ButtonArtInfo& info : ButtonArtTable)
    if (info.onDialog) PlaceButton(&window, info.art, false);
  const QFont font = ProgramFont(11);
  PlaceLabel(&window, QStringLiteral("Search Engine:"), 16, 46, font, Qt::black);
  PlaceLabel(&window, QStringLiteral("Links:"), 16, 70, font, Qt::black);
  PlaceLabel(&window, QStringLiteral("Limit search to:"), 16, 94, font, Qt::black);
  PlaceLabel(&window, QStringLiteral("pages"), 200, 94, font, Qt::black);
  // The round choice buttons are only suggested by text, "( )" for the free one and "(o)" for the
  // chosen one.
  PlaceLabel(&window, QStringLiteral("( ) Search for Link:"), 16, 132, font, Qt::black);
  PlaceLabel(&window, QStringLiteral("(o) Search for Keywords:"), 16, 172, font, Qt::black);
  return window.grab().toImage();
}

QImage Splash() {
  TSkinnedWindow window(nullptr, Qt::SplashScreen);
  window.SetBackground(SplashPicture());
  PlaceLabel(&window, QStringLiteral("Built by"), 112, 134, ProgramFont(11), Qt::black);
  PlaceLabel(&window, QStringLiteral("Linkvane Software"), 112, 150, ProgramFont(11, true), Qt::black);
  return window.grab().toImage();
}

// The fast mode does not smooth, so with factor 2 each pixel becomes a sharp block of 2 by 2 and
// single pixels can be judged.
QImage ScaledUp(const QImage& image, int factor) {
  return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before any widget, pixmap or font. It also removes the options Qt knows, such as
  // -platform, from argc and argv, which is why the argument count is checked after it.
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: linkvane-gallery FOLDER\n");
    return 2;
  }
  RegisterApplicationFonts();
  app.setFont(ProgramFont(11));
  QDir folder(QString::fromLocal8Bit(argv[1]));
  // Creates the folder itself together with missing parents, and succeeds if it is already there.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "linkvane-gallery: cannot make %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  // The &= evaluates its right side even after a failure, where && would skip it. One picture that
  // cannot be written thus costs only itself, and the exit code still becomes 1.
  ok &= Write(ButtonSheet(), folder, QStringLiteral("buttons.png"));
  ok &= Write(MainBackground().toImage(), folder, QStringLiteral("main-background.png"));
  ok &= Write(SearchBackground().toImage(), folder, QStringLiteral("search-background.png"));
  ok &= Write(SplashPicture().toImage(), folder, QStringLiteral("splash.png"));
  ok &= Write(MainWindow(false), folder, QStringLiteral("main-window.png"));
  ok &= Write(MainWindow(true), folder, QStringLiteral("main-window-busy.png"));
  // Close-ups at twice the size, where the small text and glyphs are judged.
  ok &=
      Write(ScaledUp(MainWindow(false).copy(0, 0, 460, 200), 2), folder, QStringLiteral("main-title-x2.png"));
  // Starts at x 440 while the left close-up ends at 460, so the two overlap by 20 pixels and
  // nothing at the seam is lost. The result is 720 by 400.
  ok &= Write(ScaledUp(MainWindow(false).copy(440, 0, 360, 200), 2), folder,
              QStringLiteral("main-right-x2.png"));
  ok &= Write(SearchDialog(), folder, QStringLiteral("search-dialog.png"));
  ok &= Write(Splash(), folder, QStringLiteral("splash-window.png"));
  // Room for two arrows of 15 by 15 side by side; enlarged eight times this gives 240 by 120.
  QImage arrows(30, 15, QImage::Format_ARGB32_Premultiplied);
  arrows.fill(QColor(0xdc, 0xe6, 0xf2));
  {
    // The inner block ends the painter before the image is read for scaling.
    QPainter p(&arrows);
    p.drawPixmap(0, 0, SortArrow(true));
    p.drawPixmap(15, 0, SortArrow(false));
  }
  ok &= Write(ScaledUp(arrows, 8), folder, QStringLiteral("sort-arrows-x8.png"));
  ok &= Write(ApplicationIconImage(), folder, QStringLiteral("icon.png"));
  return ok ? 0 : 1;
}
