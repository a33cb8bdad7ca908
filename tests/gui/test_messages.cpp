// The message functions: both button and icon mappings, the canned-answer hook, and one real
// message box shown on the offscreen platform and answered by pressing its button.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/messages.h"

using namespace linkvane;

// Checks the functions that turn button bits, icon codes and pressed buttons into QMessageBox
// values and back, then the functions that show a message. The mapping tests are table driven, and
// the metatype declarations here let the QMessageBox types serve as column types. The message
// tests share the state of MessageBoxHook: an answer set beforehand takes the place of a box, and
// the request is kept for inspection. The last test sets no answer, so a real box opens and a
// timer presses its button.
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestMessages : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function and each data row, so an answer left over by a
  // failed test cannot reply to a later call.
  void cleanup() { MessageBoxHook::clear(); }

  void ButtonBits_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<QMessageBox::StandardButtons>("task");
    QTest::addColumn<QMessageBox::StandardButtons>("fallback");
    // A single button is an enum value, so it is wrapped to match the column's flags type; two
    // buttons joined with | already have that type.
    QTest::newRow("OK") << 1 << QMessageBox::StandardButtons(QMessageBox::Ok)
                        << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("Yes and No") << 6 << (QMessageBox::Yes | QMessageBox::No)
                                << (QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("Cancel and Retry")
        << 24 << (QMessageBox::Cancel | QMessageBox::Retry) << (QMessageBox::Cancel | QMessageBox::Retry);
    // The same bit gives different buttons in the two mappings, which is why the table has two
    // expected columns.
    QTest::newRow("Close is Abort on the older dialog")
        << 32 << QMessageBox::StandardButtons(QMessageBox::Close)
        << QMessageBox::StandardButtons(QMessageBox::Abort);
    QTest::newRow("unknown bits are dropped")
        << 64 << QMessageBox::StandardButtons() << QMessageBox::StandardButtons();
  }
  void ButtonBits() {
    QFETCH(int, bits);
    QFETCH(QMessageBox::StandardButtons, task);
    QFETCH(QMessageBox::StandardButtons, fallback);
    QCOMPARE(TaskButtons(bits), task);
    QCOMPARE(FallbackFor(bits, MessageIcon::Information).buttons, fallback);
  }

  void Icons_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("caption");
    QTest::newRow("101") << 101 << QMessageBox::Warning << "Warning";
    QTest::newRow("102") << 102 << QMessageBox::Question << "Confirm";
    QTest::newRow("103") << 103 << QMessageBox::Critical << "Error";
    QTest::newRow("104") << 104 << QMessageBox::Information << "Information";
    // A code without an icon takes the application name as its caption.
    QTest::newRow("100 has none") << 100 << QMessageBox::NoIcon << "Linkvane";
    QTest::newRow("0 has none") << 0 << QMessageBox::NoIcon << "Linkvane";
  }
  void Icons() {
    QFETCH(int, code);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, caption);
    QCOMPARE(TaskIcon(code), icon);
    QCOMPARE(FallbackFor(MessageButtons::OK, code).icon, icon);
    QCOMPARE(FallbackFor(MessageButtons::OK, code).caption, caption);
  }

  void Results_data() {
    QTest::addColumn<QMessageBox::StandardButton>("pressed");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QMessageBox::Ok << 1;
    QTest::newRow("Cancel") << QMessageBox::Cancel << 2;
    QTest::newRow("Close") << QMessageBox::Close << 3;
    // Close and Abort share result 3, so bit 32 reports the same number whichever of the two
    // dialogs showed it.
    QTest::newRow("Abort") << QMessageBox::Abort << 3;
    QTest::newRow("Retry") << QMessageBox::Retry << 4;
    QTest::newRow("Yes") << QMessageBox::Yes << 6;
    QTest::newRow("No") << QMessageBox::No << 7;
    QTest::newRow("anything else") << QMessageBox::Help << 1;
  }
  void Results() {
    QFETCH(QMessageBox::StandardButton, pressed);
    QFETCH(int, result);
    QCOMPARE(TaskResult(pressed), result);
    QCOMPARE(FallbackResult(pressed), result);
  }

  // One canned answer serves exactly one call, of any of the message functions.
  void HookAnswersOnceAndRecords() {
    QWidget owner;
    // The answer has to be in place before the call, or a real box would open and wait.
    MessageBoxHook::setNextAnswer(DialogResult::No);
    QCOMPARE(ShowTaskMessage(&owner, "Save Complete", "Results were saved successfully!",
                             "Results were saved successfully!", MessageButtons::Yes | MessageButtons::No,
                             MessageIcon::Question),
             DialogResult::No);
    QVERIFY(!MessageBoxHook::HasPendingAnswer());
    auto request = MessageBoxHook::LastRequest();
    QVERIFY(request);
    QCOMPARE(request->kind, MessageRequest::Kind::Task);
    QCOMPARE(request->owner, &owner);
    QCOMPARE(request->title, QString("Save Complete"));
    // The request keeps the raw numbers: Yes and No together are 6, and the question icon is 102.
    QCOMPARE(request->buttons, 6);
    QCOMPARE(request->icon, 102);

    MessageBoxHook::setNextAnswer(DialogResult::OK);
    ShowPlainMessage(&owner, "Lycos does not offer this feature!");
    QCOMPARE(MessageBoxHook::LastRequest()->kind, MessageRequest::Kind::Plain);
    QCOMPARE(MessageBoxHook::LastRequest()->title, QString("Linkvane"));
    QCOMPARE(MessageBoxHook::LastRequest()->content, QString("Lycos does not offer this feature!"));

    MessageBoxHook::setNextAnswer(DialogResult::OK);
    ShowErrorBox(&owner, "Unable to write to Linkvane.");
    QCOMPARE(MessageBoxHook::LastRequest()->kind, MessageRequest::Kind::Error);
    QCOMPARE(MessageBoxHook::LastRequest()->title, QString("Linkvane"));
    QCOMPARE(MessageBoxHook::LastRequest()->icon, MessageIcon::Error);

    MessageBoxHook::setNextAnswer(DialogResult::Abort);
    // No title is passed here; the recorded one comes from icon code 104, and the Abort answer
    // comes back as 3.
    QCOMPARE(ShowFallbackMessage("Results were saved successfully!", MessageButtons::Close, 104), 3);
    QCOMPARE(MessageBoxHook::LastRequest()->title, QString("Information"));
  }

  // A real box, found once it is up and answered with its Yes button.
  void RealBoxShowsTheTextsAndReportsThePress() {
    QWidget owner;
    owner.show();
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QTimer poll;
    // ShowTaskMessage does not return until the box is answered, so the press has to come from a
    // timer that runs in the box's own event loop.
    connect(&poll, &QTimer::timeout, this, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // The owner is a top-level widget too, and a box may exist before it is on screen.
        if (!box || !box->isVisible()) continue;
        // Stopped before the click, so no further tick handles the box a second time.
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        buttonCount = static_cast<int>(box->buttons().size());
        // Pressed last, because the click ends the box and its texts have to be copied out first.
        box->button(QMessageBox::Yes)->click();
      }
    });
    poll.start(10);
    const int result = ShowTaskMessage(&owner, "Confirm it", "Main instruction", "Content text",
                                       MessageButtons::Yes | MessageButtons::No, MessageIcon::Warning);
    QCOMPARE(result, DialogResult::Yes);
    QCOMPARE(title, QString("Confirm it"));
    QCOMPARE(text, QString("Main instruction"));
    QCOMPARE(informative, QString("Content text"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttonCount, 2);
  }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
