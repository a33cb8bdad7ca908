// The program's pictures: the three backgrounds, the five pictures of every button, the sort
// arrows and the application icon. They are drawn by the generator in assets/artwork at build
// time and embedded as Qt resources; the table below is shared with that generator.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

namespace linkvane {

class TCIPYButton;

// Every picture button of the two windows.
enum class ButtonArt {
  MainClose,     // btnClose of the main window: close glyph
  MainMinimise,  // CIPYButton1 of the main window: minimise glyph
  Linkvane,      // btnLinkvane: the figure of the title area
  Incoming,      // btnIncoming: tab reading INCOMING LINKS
  Outgoing,      // btnOutgoing: tab reading OUTGOING LINKS
  NewSearch,     // btnNewSearch
  Stop,          // btnStop
  Open,          // btnOpen
  Save,          // btnSave
  CSV,           // btnCSV
  Print,         // btnPrint
  Help,          // btnHelp
  About,         // btnAbout
  DialogClose,   // btnClose of the search dialog: close cross
  DialogStart,   // CIPYButton1 of the search dialog: START
  DialogCancel,  // btnCancel of the search dialog: CLOSE
};
inline constexpr int ButtonArtCount = 16;

// The five looks of a button, in the order of the picture files.
enum class ButtonLook { Default, Highlight, Pressed, Down, Disabled };
inline constexpr int ButtonLookCount = 5;

struct ButtonArtInfo {
  ButtonArt art;
  const char* fileStem;  // resource and file name stem, e.g. "main-btnNewSearch"
  int x, y;              // the button's place on its window
  int width, height;
  bool onDialog;  // on the search dialog rather than the main window
};

inline constexpr std::array<ButtonArtInfo, ButtonArtCount> ButtonArtTable{{
    {ButtonArt::MainClose, "main-btnClose", 770, 7, 23, 24, false},
    {ButtonArt::MainMinimise, "main-CIPYButton1", 742, 7, 23, 23, false},
    {ButtonArt::Linkvane, "main-btnLinkvane", 2, 2, 113, 153, false},
    {ButtonArt::Incoming, "main-btnIncoming", 167, 125, 137, 35, false},
    {ButtonArt::Outgoing, "main-btnOutgoing", 304, 125, 137, 35, false},
    {ButtonArt::NewSearch, "main-btnNewSearch", 10, 154, 67, 70, false},
    {ButtonArt::Stop, "main-btnStop", 75, 154, 67, 70, false},
    {ButtonArt::Open, "main-btnOpen", 15, 225, 61, 58, false},
    {ButtonArt::Save, "main-btnSave", 75, 223, 65, 65, false},
    {ButtonArt::CSV, "main-btnCSV", 10, 290, 66, 66, false},
    {ButtonArt::Print, "main-btnPrint", 75, 290, 66, 63, false},
    {ButtonArt::Help, "main-btnHelp", 10, 357, 67, 65, false},
    {ButtonArt::About, "main-btnAbout", 75, 359, 62, 65, false},
    {ButtonArt::DialogClose, "search-btnClose", 372, 4, 23, 24, true},
    {ButtonArt::DialogStart, "search-CIPYButton1", 328, 40, 60, 24, true},
    {ButtonArt::DialogCancel, "search-btnCancel", 328, 72, 60, 24, true},
}};

inline constexpr std::array<const char*, ButtonLookCount> ButtonLookNames{
    {"default", "highlight", "pressed", "down", "disabled"}};

inline constexpr QSize MainBackgroundSize{800, 600};
inline constexpr QSize SearchBackgroundSize{400, 220};
inline constexpr QSize SplashSize{336, 204};
inline constexpr QSize SortArrowSize{15, 15};

constexpr const ButtonArtInfo& ButtonArtInfoFor(ButtonArt art) {
  return ButtonArtTable[static_cast<int>(art)];
}
inline QSize ButtonArtSize(ButtonArt art) {
  return QSize(ButtonArtInfoFor(art).width, ButtonArtInfoFor(art).height);
}

// Resource paths (":/linkvane/...") of the pictures, for code that wants the file itself.
QString ButtonPicturePath(ButtonArt art, ButtonLook look);
QString MainBackgroundPath();    // PNG
QString SearchBackgroundPath();  // PNG
QString SplashPicturePath();     // JPEG
QString SortArrowPath(bool up);  // PNG

// The pictures. A picture missing from the resources gives a null pixmap.
QPixmap ButtonPicture(ButtonArt art, ButtonLook look);
QPixmap MainBackground();       // 800 x 600
QPixmap SearchBackground();     // 400 x 220
QPixmap SplashPicture();        // 336 x 204, decoded from its JPEG
QPixmap SortArrow(bool up);     // 15 x 15, a small blue triangle pointing up or down
QImage ApplicationIconImage();  // 64 x 64
QIcon ApplicationIcon();

// Gives button its five pictures of art: DefaultBitmap, DownBitmap, HighlightBitmap and
// PressedBitmap, then DisabledBitmap. The button's other properties are left as they are.
void AssignButtonPictures(TCIPYButton& button, ButtonArt art);

}  // namespace linkvane
