// The click areas over the column titles and the ten sort arrows of the main window.
#include "ui/lkvform_sort.h"

#include <QMouseEvent>

#include "ui/artwork.h"
#include "ui/cipybutton.h"
#include "ui/lkvform.h"

namespace linkvane {

// Turns clicks on the column titles into sorts and keeps the arrow images in step. Each click area
// reports a left click to its own handler, which hands a column code from -1 to 3 to
// ClickColumnArea; that sorts the table on show and refreshes the arrows. CreateSortControls has
// to run first, because it creates the labels that ShowArrowImages dereferences.
TClickArea::TClickArea(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
}

void TClickArea::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Each press overwrites the flag, so pressing another button while the left one is held cancels
  // the click.
  pressed_ = event->button() == Qt::LeftButton;
}

void TClickArea::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool clicks =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (clicks) emit clicked();
}

QLabel* MakeSortArrowImage(QWidget* parent, const char* name, bool up, int x, int y) {
  auto* arrow = new QLabel(parent);
  arrow->setObjectName(QLatin1String(name));
  arrow->setPixmap(SortArrow(up));
  arrow->setGeometry(x, y, SortArrowSize.width(), SortArrowSize.height());
  arrow->setAttribute(Qt::WA_TranslucentBackground);
  // The arrows lie inside the click areas' columns; clicks go through them to the area.
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  return arrow;
}

void TLKVForm::CreateSortControls() {
  struct Area {
    TClickArea** area;
    const char* name;
    int x, width;
    void (TLKVForm::*click)();
  };
  // Neighbouring areas overlap by one pixel: Image1 covers x 152 to 368 and Image2 starts at 368.
  // Qt stacks later siblings on top, so the shared pixel belongs to the area on the right.
  const Area areas[] = {
      {&Image1, "Image1", 152, 217, &TLKVForm::Image1Click},
      {&Image2, "Image2", 368, 57, &TLKVForm::Image2Click},
      {&Image3, "Image3", 424, 161, &TLKVForm::Image3Click},
      {&Image4, "Image4", 584, 97, &TLKVForm::Image4Click},
      {&Image5, "Image5", 680, 97, &TLKVForm::Image5Click},
  };
  for (const Area& a : areas) {
    *a.area = new TClickArea(this);
    (*a.area)->setObjectName(QLatin1String(a.name));
    (*a.area)->setGeometry(a.x, 160, a.width, 33);
    connect(*a.area, &TClickArea::clicked, this, a.click);
  }

  struct Arrow {
    QLabel** image;
    const char* name;
    bool up;
    int x, y;
  };
  // Both arrows of a column sit at the same position, so visibility alone decides which one is
  // seen.
  const Arrow arrows[] = {
      {&upLinks, "upLinks", true, 200, 168},     {&downLinks, "downLinks", false, 200, 168},
      {&upSERank, "upSERank", true, 404, 168},   {&downSERank, "downSERank", false, 404, 168},
      {&upEmail, "upEmail", true, 504, 171},     {&downEmail, "downEmail", false, 504, 171},
      {&upAlexa, "upAlexa", true, 656, 171},     {&downAlexa, "downAlexa", false, 656, 171},
      {&upLinkPop, "upLinkPop", true, 744, 171}, {&downLinkPop, "downLinkPop", false, 744, 171},
  };
  for (const Arrow& a : arrows) *a.image = MakeSortArrowImage(this, a.name, a.up, a.x, a.y);
  ShowArrowImages();
}

// The images follow the arrow state that CompareResultRows reads.
void TLKVForm::ShowArrowImages() {
  QLabel* const up[] = {upLinks, upSERank, upEmail, upAlexa, upLinkPop};
  QLabel* const down[] = {downLinks, downSERank, downEmail, downAlexa, downLinkPop};
  // Column codes start at -1, so code + 1 is the array index: -1 picks upLinks at 0 and 3 picks
  // upLinkPop at 4.
  for (int code = -1; code <= 3; ++code) {
    up[code + 1]->setVisible(arrows_.UpVisible(code));
    down[code + 1]->setVisible(arrows_.DownVisible(code));
  }
}

void TLKVForm::ClickColumnArea(int columnCode) {
  // While a search runs (Stop Search enabled) the titles sort nothing.
  if (btnStop->isEnabled()) return;
  // One arrow state serves both result tables, while the sort reaches only the table on show.
  ClickColumn(arrows_, ShownResultTable(), columnCode);
  ShowArrowImages();
}

void TLKVForm::Image1Click() {
  ClickColumnArea(-1);
}
void TLKVForm::Image2Click() {
  ClickColumnArea(0);
}
void TLKVForm::Image3Click() {
  ClickColumnArea(1);
}
void TLKVForm::Image4Click() {
  ClickColumnArea(2);
}
void TLKVForm::Image5Click() {
  ClickColumnArea(3);
}

}  // namespace linkvane
