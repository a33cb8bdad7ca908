// The embedded artwork: every picture is there, decodes, has its size, and the five looks of
// each button differ from one another.
#include <QImageReader>
#include <QtTest>

#include "ui/artwork.h"
#include "ui/cipybutton.h"

using namespace linkvane;

class TestArtwork : public QObject {
  Q_OBJECT

 private slots:
  void WindowPictures() {
    QCOMPARE(MainBackground().size(), QSize(800, 600));
    QCOMPARE(SearchBackground().size(), QSize(400, 220));
    QCOMPARE(SplashPicture().size(), QSize(336, 204));
    QCOMPARE(QImageReader(SplashPicturePath()).format(), QByteArray("jpeg"));
    QVERIFY(!ApplicationIcon().isNull());
  }

  void ButtonPictures_data() {
    QTest::addColumn<int>("art");
    for (const ButtonArtInfo& info : ButtonArtTable)
      QTest::newRow(info.fileStem) << static_cast<int>(info.art);
  }
  void ButtonPictures() {
    QFETCH(int, art);
    const ButtonArtInfo& info = ButtonArtTable[art];
    QList<QImage> looks;
    for (int look = 0; look < ButtonLookCount; ++look) {
      const QPixmap picture = ButtonPicture(info.art, static_cast<ButtonLook>(look));
      QCOMPARE(picture.size(), QSize(info.width, info.height));
      QVERIFY(!picture.hasAlpha());  // drawn without a colour key, over the window's own picture
      const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
      for (const QImage& other : looks) QVERIFY(image != other);
      looks << image;
    }
    TCIPYButton button;
    AssignButtonPictures(button, info.art);
    QCOMPARE(button.size(), QSize(info.width, info.height));
  }

  // A small triangle, 5 pixels wide and 4 high, centred in 15 x 15, the rest transparent.
  void SortArrows() {
    for (bool up : {true, false}) {
      const QImage arrow = SortArrow(up).toImage();
      QCOMPARE(arrow.size(), QSize(15, 15));
      QRect inked;
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
          if (qAlpha(arrow.pixel(x, y)) > 96) inked |= QRect(x, y, 1, 1);
      QCOMPARE(inked.size(), QSize(5, 4));
      QVERIFY(qAbs(inked.center().x() - 7) <= 1 && qAbs(inked.center().y() - 7) <= 1);
      // Wide at the bottom when pointing up, at the top when pointing down.
      const int wideRow = up ? inked.bottom() : inked.top(), narrowRow = up ? inked.top() : inked.bottom();
      QVERIFY(qAlpha(arrow.pixel(inked.left(), wideRow)) > qAlpha(arrow.pixel(inked.left(), narrowRow)));
      const QRgb middle = arrow.pixel(7, inked.center().y());
      QVERIFY(qBlue(middle) > 2 * qRed(middle));
    }
  }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
