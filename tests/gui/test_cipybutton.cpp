// TCIPYButton on real widgets: which picture shows after each pointer and mouse reaction,
// read back from the window's screen image, and the property rules of the button.
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "ui/cipybutton.h"

using linkvane::RecordingSoundPlayer;
using linkvane::TCIPYButton;

namespace {

// A picture side of 20 puts the centre of the button at (10, 10). The button sits at (30, 30) in
// the window, so that point is window pixel (40, 40).
constexpr int Side = 20;
// These six colours all differ, so a single pixel read from the screen tells which picture was
// drawn, or that none was.
const QColor Background(0, 128, 128);  // the parent window's colour
const QColor DefaultColour(200, 0, 0);
const QColor DownColour(0, 160, 0);
const QColor HighlightColour(0, 0, 220);
const QColor PressedColour(230, 200, 0);
const QColor DisabledColour(150, 0, 150);

QPixmap Solid(const QColor& colour, int w = Side, int h = Side) {
  QPixmap p(w, h);
  p.fill(colour);
  return p;
}

// Letters used in the look scripts below.
QColor ColourOf(QChar look) {
  // A letter outside the five gives the window's colour, which none of the pictures set in init
  // contains, so a mistyped look fails the comparison instead of passing by chance.
  switch (look.toLatin1()) {
    case 'D':
      return DefaultColour;
    case 'W':
      return DownColour;
    case 'H':
      return HighlightColour;
    case 'P':
      return PressedColour;
    case 'X':
      return DisabledColour;
    default:
      return Background;
  }
}

}  // namespace

// Each test drives a fresh button inside a small shown window: init builds both, the helpers send
// pointer and mouse events through the window, and Shown reads back one pixel to learn which
// picture is up. Qt Test runs init and cleanup around every test function and every data row, so
// only sounds_ lives on between tests and has to be cleared. Some tests also build a local button
// named fresh to check properties that need no screen.
class TestCIPYButton : public QObject {
  Q_OBJECT

 private:
  // The window owns the button as its Qt parent, so deleting window_ in cleanup also deletes
  // button_. The next init sets both pointers again.
  QWidget* window_ = nullptr;
  TCIPYButton* button_ = nullptr;
  RecordingSoundPlayer sounds_;

  // What the screen shows at a point of the button: the window's backing store, read
  // without repainting anything.
  QColor Shown(QPoint at = QPoint(Side / 2, Side / 2)) {
    // mapTo needs window_ to be an ancestor of the button. Only one pixel is grabbed, and no paint
    // is asked for, because a repaint would replace the highlight with the resting look.
    const QPoint p = button_->mapTo(window_, at);
    return QColor(window_->screen()->grabWindow(window_->winId(), p.x(), p.y(), 1, 1).toImage().pixel(0, 0));
  }
  // The events go through the window, as the platform delivers them: Qt then does its own
  // enter and leave dispatch, mouse grab and double-click detection.
  QWindow* Win() const { return window_->windowHandle(); }
  QPoint At(QPoint onButton) const { return button_->mapTo(window_, onButton); }
  void Move(QPoint onButton) { QTest::mouseMove(Win(), At(onButton)); }
  QPoint Centre() const { return QPoint(Side / 2, Side / 2); }
  // This is x = 50 in the button's coordinates, so window point (80, 40): well off the button, yet
  // inside the 120 x 100 window, which therefore still receives the move.
  QPoint Outside() const { return QPoint(Side + 30, Side / 2); }

 private slots:
  void init() {
    window_ = new QWidget;
    window_->resize(120, 100);
    // The window must paint its own palette colour, since the tests compare against Background
    // wherever the button draws nothing.
    window_->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Background);
    window_->setPalette(palette);
    button_ = new TCIPYButton(window_);
    button_->move(30, 30);
    // With AutoSize on by default, this shrinks the button from 100 x 100 to 20 x 20, the size
    // that Centre, Outside and the edge releases in LookTable count on.
    button_->setDefaultBitmap(Solid(DefaultColour));
    button_->setDownBitmap(Solid(DownColour));
    button_->setHighlightBitmap(Solid(HighlightColour));
    button_->setPressedBitmap(Solid(PressedColour));
    button_->setDisabledBitmap(Solid(DisabledColour));
    button_->setSoundClick(QStringLiteral("click.wav"));
    button_->setSoundMouseOver(QStringLiteral("over.wav"));
    sounds_.Clear();
    // The override is static, hence shared by every button. It is installed before the window is
    // shown, so pointer events during the test are recorded rather than played.
    TCIPYButton::SetSoundPlayerOverride(&sounds_);
    window_->show();
    // The screen can be read only once the window has been exposed. Win() also depends on the show
    // above, as a widget has no window handle before its native window exists.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // Parks the pointer in the window's corner, off the button, so that the first move to the
    // centre is a true enter even if the previous test ended over the button.
    QTest::mouseMove(Win(), QPoint(2, 2));
    QCoreApplication::processEvents();
  }

  void cleanup() {
    // The static override would otherwise go on pointing at sounds_ after the test object is gone.
    TCIPYButton::SetSoundPlayerOverride(nullptr);
    delete window_;
    window_ = nullptr;
  }

  void NewButtonDefaults() {
    TCIPYButton fresh;
    QCOMPARE(fresh.size(), QSize(100, 100));
    QVERIFY(fresh.AutoSize());
    QVERIFY(!fresh.UseDisabledBitmap());
    QVERIFY(!fresh.Transparent());
    QCOMPARE(fresh.TransparentColor(), QColor(255, 255, 255));
    QVERIFY(!fresh.Down());
    QVERIFY(fresh.SoundClick().isEmpty() && fresh.SoundMouseOver().isEmpty());
    for (auto look : {TCIPYButton::Look::Default, TCIPYButton::Look::Down, TCIPYButton::Look::Highlight,
                      TCIPYButton::Look::Pressed, TCIPYButton::Look::Disabled})
      QCOMPARE(fresh.Bitmap(look).size(), QSize(100, 100));
  }

  // Each script step is "action=look": the look letter is what the screen must show after
  // the action (D default, W down, H highlight, P pressed, X disabled).
  void LookTable_data() {
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("useDisabled");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enter and leave") << false << true << false << "enter=H leave=D" << 0;
    QTest::newRow("repaint while hovered shows the resting look")
        << false << true << false << "enter=H repaint=D" << 0;
    QTest::newRow("press and release inside") << false << true << false << "enter=H press=P release=H" << 1;
    QTest::newRow("drag off and back")
        << false << true << false << "enter=H press=P off=D back=P release=H" << 1;
    QTest::newRow("release off the button")
        << false << true << false << "enter=H press=P off=D releaseoff=D" << 0;
    // The button's own pixels run from 0 to 19. A release at x = 20 still brings back the
    // highlight but gives no click, so the look and the click do not share the same edge; at x =
    // 21 the resting look returns as well.
    QTest::newRow("release one pixel beyond the right edge")
        << false << true << false << "enter=H press=P releaseright=H" << 0;
    QTest::newRow("release one pixel beyond the bottom edge")
        << false << true << false << "enter=H press=P releasebottom=H" << 0;
    QTest::newRow("release two pixels beyond the right edge")
        << false << true << false << "enter=H press=P releasefar=D" << 0;
    QTest::newRow("right button does nothing")
        << false << true << false << "enter=H rightpress=H rightrelease=H" << 0;
    QTest::newRow("right button while pressed")
        << false << true << false << "enter=H press=P rightpress=P rightrelease=P release=H" << 1;
    QTest::newRow("down button under the pointer")
        << true << true << false << "repaint=W enter=H leave=W" << 0;
    QTest::newRow("down set while hovered") << false << true << false << "enter=H setdown=W" << 0;
    QTest::newRow("down button released off") << true << true << false << "enter=H press=P releaseoff=W" << 0;
    // mouseDClick sends the full press, release, press, release in one step. The first release
    // gives the one click, and the second press arrives as a double-click, which leads to none.
    QTest::newRow("double-click: second press gives no click")
        << false << true << false << "enter=H dblclick=H" << 1;
    QTest::newRow("disabled with its picture")
        << false << false << true << "repaint=X enter=X press=X release=X leave=X" << 0;
    QTest::newRow("disabled without its picture")
        << false << false << false << "repaint=D enter=D leave=D" << 0;
    // Disabled wins over down: with both set, the disabled picture shows at rest and under the
    // pointer.
    QTest::newRow("disabled and down") << true << false << true << "repaint=X enter=X leave=X" << 0;
  }

  void LookTable() {
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(bool, useDisabled);
    QFETCH(QString, script);
    QFETCH(int, clicks);
    button_->setDown(down);
    button_->setEnabled(enabled);
    button_->setUseDisabledBitmap(useDisabled);
    // The spy is made after the properties are set, so it counts only the clicks the script
    // causes.
    QSignalSpy clicked(button_, &TCIPYButton::OnClick);
    QCoreApplication::processEvents();
    // For "enter=H press=P release=H" the loop runs three times; "press=P" splits into the action
    // press and the look P. An action matching no branch does nothing, and only its look is
    // checked.
    for (const QString& step : script.split(QLatin1Char(' '))) {
      const QString action = step.section(QLatin1Char('='), 0, 0);
      const QChar look = step.section(QLatin1Char('='), 1, 1).at(0);
      if (action == "enter" || action == "back") Move(Centre());
      if (action == "leave" || action == "off") Move(Outside());
      if (action == "press") QTest::mousePress(Win(), Qt::LeftButton, {}, At(Centre()));
      if (action == "dblclick") QTest::mouseDClick(Win(), Qt::LeftButton, {}, At(Centre()));
      if (action == "release") QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(Centre()));
      if (action == "releaseoff") QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(Outside()));
      if (action == "releaseright")
        QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(QPoint(Side, Side / 2)));
      if (action == "releasebottom")
        QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(QPoint(Side / 2, Side)));
      if (action == "releasefar")
        QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(QPoint(Side + 1, Side / 2)));
      if (action == "rightpress") QTest::mousePress(Win(), Qt::RightButton, {}, At(Centre()));
      if (action == "rightrelease") QTest::mouseRelease(Win(), Qt::RightButton, {}, At(Centre()));
      if (action == "repaint") button_->repaint();
      if (action == "setdown") {
        // setDown does not have to paint at once, so the pending paint event is run before the
        // pixel is read. The pointer actions get no such help.
        button_->setDown(true);
        QCoreApplication::processEvents();
      }
      QCOMPARE(Shown(), ColourOf(look));
    }
    QCOMPARE(clicked.count(), clicks);
  }

  // The click sound starts and the highlight is on screen before OnClick runs; a release off
  // the button gives neither.
  void ClickOrderAndSounds() {
    QColor shownAtClick;
    QStringList playedAtClick;
    // The handler runs while OnClick is being emitted, so it captures the screen and the sounds as
    // they stand at that moment, not after the release has been fully handled.
    connect(button_, &TCIPYButton::OnClick, this, [&] {
      shownAtClick = Shown();
      playedAtClick = sounds_.Played();
    });
    QColor shownAtEnter;
    connect(button_, &TCIPYButton::OnMouseEnter, this, [&] { shownAtEnter = Shown(); });
    Move(Centre());
    QCOMPARE(shownAtEnter, HighlightColour);
    QTest::mouseClick(Win(), Qt::LeftButton, {}, At(Centre()));
    QCOMPARE(shownAtClick, HighlightColour);
    QCOMPARE(playedAtClick, QStringList({"over.wav", "click.wav"}));
    // A press dragged off and released outside must leave the list as it was: no click sound, and
    // no second mouse-over sound, since the pointer was already inside.
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(Centre()));
    Move(Outside());
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(Outside()));
    QCOMPARE(sounds_.Played(), QStringList({"over.wav", "click.wav"}));
  }

  void MouseOverSoundPlaysWhileDisabled() {
    button_->setEnabled(false);
    QSignalSpy entered(button_, &TCIPYButton::OnMouseEnter);
    QSignalSpy left(button_, &TCIPYButton::OnMouseLeave);
    Move(Centre());
    Move(Outside());
    QCOMPARE(sounds_.Played(), QStringList({"over.wav"}));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
  }

  // Setting Transparent or TransparentColor to the value it has draws nothing, so the
  // highlight stays; a change paints the resting look at once, with the key colour left out.
  void TransparencyAndRedundantSets() {
    QPixmap halves = Solid(DefaultColour);
    {
      // The inner scope ends the painter before the pixmap is handed to the button. Columns 0 to 9
      // become white and columns 10 to 19 keep the default colour.
      QPainter p(&halves);
      p.fillRect(0, 0, Side / 2, Side, Qt::white);
    }
    button_->setDefaultBitmap(halves);
    Move(Centre());
    QCOMPARE(Shown(), HighlightColour);
    // False and white are the values a new button starts with, so neither call is a change.
    button_->setTransparent(false);
    button_->setTransparentColor(Qt::white);
    QCOMPARE(Shown(), HighlightColour);
    // White is now the key colour: the left half, read at x = 2, lets the window show through,
    // while the right half, read at x = 17, stays. Changing the key below swaps the two.
    button_->setTransparent(true);
    QCOMPARE(Shown(QPoint(2, 5)), Background);
    QCOMPARE(Shown(QPoint(Side - 3, 5)), DefaultColour);
    button_->setTransparentColor(DefaultColour);
    QCOMPARE(Shown(QPoint(2, 5)), QColor(Qt::white));
    QCOMPARE(Shown(QPoint(Side - 3, 5)), Background);
  }

  void AutoSizeOffShowsTopLeftOfLargePictures() {
    QPixmap large = Solid(DownColour, 60, 60);
    {
      QPainter p(&large);
      p.fillRect(0, 0, 10, 10, DefaultColour);
    }
    // AutoSize has to be off before the picture is assigned, or the button would grow to 60 x 60.
    button_->setAutoSize(false);
    button_->resize(10, 10);
    button_->setDefaultBitmap(large);
    QCOMPARE(button_->size(), QSize(10, 10));
    button_->repaint();
    QCOMPARE(Shown(QPoint(5, 5)), DefaultColour);
    // The picture has ink at x = 12 but the button is only 10 wide, so the window's colour there
    // proves that the drawing is clipped.
    QCOMPARE(Shown(QPoint(12, 5)), Background);
    button_->setAutoSize(true);
    QCOMPARE(button_->size(), QSize(60, 60));
  }

  void DefaultBitmapGoesIntoDisabledUntilOneIsAssigned() {
    TCIPYButton fresh;
    fresh.setDefaultBitmap(Solid(DefaultColour));
    QCOMPARE(fresh.size(), QSize(Side, Side));
    QImage disabled = fresh.DisabledBitmap().toImage();
    // The disabled picture keeps its 100 x 100 size and gets the default picture drawn into its
    // top left corner: pixel (19, 19) is the last one covered, and (20, 20) is still white.
    QCOMPARE(disabled.size(), QSize(100, 100));
    QCOMPARE(QColor(disabled.pixel(Side - 1, Side - 1)), DefaultColour);
    QCOMPARE(QColor(disabled.pixel(Side, Side)), QColor(Qt::white));
    // The button's size follows the default picture, so a 30 x 30 disabled picture leaves it at 20
    // x 20. From here on a new default picture no longer touches the disabled one.
    fresh.setDisabledBitmap(Solid(DisabledColour, 30, 30));
    QCOMPARE(fresh.size(), QSize(Side, Side));
    fresh.setDefaultBitmap(Solid(HighlightColour, 40, 40));
    QCOMPARE(fresh.DisabledBitmap().size(), QSize(30, 30));
    QCOMPARE(QColor(fresh.DisabledBitmap().toImage().pixel(0, 0)), DisabledColour);
  }

  void PicturesAreCopies() {
    QPixmap source = Solid(DefaultColour);
    TCIPYButton fresh;
    fresh.setDefaultBitmap(source);
    source.fill(HighlightColour);
    QCOMPARE(QColor(fresh.DefaultBitmap().toImage().pixel(0, 0)), DefaultColour);
  }
};

// The macro supplies main with the application object. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCIPYButton)
#include "test_cipybutton.moc"
