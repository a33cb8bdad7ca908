// TSplashForm: picture, the two labels and the timer.
#include "ui/splashform.h"

#include <QLabel>
#include <QTimer>

#include "ui/artwork.h"
#include "ui/fonts.h"

namespace linkvane {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height, bool bold) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(ProgramFont(11, bold));
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setGeometry(x, y, width, height);
  label->setText(text);
  return label;
}

}  // namespace

TSplashForm::TSplashForm(const QString& makerName, QWidget* parent)
    : TSkinnedWindow(parent, Qt::SplashScreen) {
  setObjectName(QStringLiteral("SplashForm"));
  setFont(ProgramFont(11));
  SetDragMoves(false);
  const QPixmap picture = SplashPicture();
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(picture);
  Image1->setGeometry(0, 0, SplashSize.width(), SplashSize.height());
  setFixedSize(SplashSize);

  Label1 = MakeLabel(this, QStringLiteral("Built by"), 112, 134, 35, 13, false);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The maker's name can be longer than the designed 140 pixels; the label grows to its text.
  Label2 = MakeLabel(this, makerName, 112, 150, 140, 13, true);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->resize(std::max(140, Label2->sizeHint().width()), 13);

  Timer1 = new QTimer(this);
  Timer1->setInterval(TimerInterval);
  connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  Timer1->start();
  CentreOnScreen();
}

// Hiding rather than closing: a close of the only visible window could end the program
// before the main window is shown.
void TSplashForm::Timer1Timer() {
  hide();
}

}  // namespace linkvane
