// The search request dialog: its controls as it opens, the radio pair, Lycos kept out of link
// mode, START's history rule, and the history and placement file across dialogs.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "results/history.h"
#include "support.h"
#include "ui/cipybutton.h"
#include "ui/messages.h"
#include "ui/searchform.h"

using namespace linkvane;

namespace {

// Drives the search dialog with simulated clicks and keys, then reads its controls, its Accepted
// flag and its Values. A new temporary folder is made for each test function and data row, and
// Open hands it to the dialog. Dialogs opened within one test therefore share a history and
// placement file, while separate tests start without one. Messages the dialog shows are answered
// and recorded by MessageBoxHook, which has to be given its answer before the action that triggers
// the message.
void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// The user picks an engine with the keyboard, which runs comboSEChange like a mouse pick.
void ChooseEngine(TSearchForm& dialog, int index) {
  dialog.comboSE->setFocus();
  // The step count is fixed before the first key, so a handler that resets the index does not
  // prolong the loop. Going from 0 to 4 sends four Down keys and passes through entries 1 to 3; an
  // index at or above the current entry in the list sends none.
  for (int steps = index - dialog.comboSE->currentIndex(); steps > 0; --steps)
    QTest::keyClick(dialog.comboSE, Qt::Key_Down);
}

// Measured from the live screen, so that a placement written with these values matches what the
// dialog finds when it opens.
ScreenMetrics PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return {screen->geometry().width(), screen->geometry().height(), qRound(screen->logicalDotsPerInch())};
}

}  // namespace

class TestSearchForm : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempDir> dir_;

  // Shown with show() rather than run modally, so the test keeps control while the dialog is up.
  // The caller owns the result.
  std::unique_ptr<TSearchForm> Open() {
    auto dialog = std::make_unique<TSearchForm>(nullptr, dir_->Path().string());
    dialog->show();
    return dialog;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    // Also forgets the last request, so a null LastRequest later means that this test showed no
    // message.
    MessageBoxHook::clear();
  }
  // Dialogs are locals of the test functions, so they are gone before the folder is released.
  void cleanup() { dir_.reset(); }

  void InitialStates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    // The name serves both as the row's tag and as the object name by which the control is looked
    // up.
    const auto row = [](const char* name, QRect rect, bool enabled, const char* text) {
      QTest::newRow(name) << QString::fromLatin1(name) << rect << enabled << QString::fromLatin1(text);
    };
    row("btnClose", {372, 4, 23, 24}, true, "");
    row("CIPYButton1", {328, 40, 60, 24}, true, "");
    row("btnCancel", {328, 72, 60, 24}, true, "");
    row("Label1", {16, 46, 72, 13}, true, "Search Engine:");
    row("Label2", {16, 70, 27, 13}, true, "Links:");
    row("Label3", {16, 94, 73, 13}, true, "Limit search to:");
    row("Label4", {200, 94, 29, 13}, true, "pages");
    row("comboSE", {96, 42, 217, 21}, true, "Google");
    row("comboResults", {96, 66, 97, 21}, true, "10");
    // The limit and link boxes start disabled because the dialog opens in keyword mode.
    row("comboLimit", {96, 90, 97, 21}, false, "10");
    row("comboLink", {32, 149, 353, 21}, false, "");
    row("radioLink", {16, 132, 115, 17}, true, "Search for Link:");
    row("radioKeywords", {16, 172, 145, 17}, true, "Search for Keywords:");
    row("comboKeyword", {32, 189, 353, 21}, true, "");
  }

  void InitialStates() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    auto dialog = Open();
    QWidget* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isEnabled(), enabled);
    // The text is compared just for labels, combo boxes and radio buttons; for other controls the
    // column is not used.
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* combo = qobject_cast<QComboBox*>(control)) QCOMPARE(combo->currentText(), text);
    if (auto* radio = qobject_cast<QRadioButton*>(control)) QCOMPARE(radio->text(), text);
  }

  void TheDialogAsItOpens() {
    auto dialog = Open();
    QCOMPARE(dialog->size(), QSize(400, 220));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("SearchForm"));
    QVERIFY(!dialog->Accepted);
    QCOMPARE(Items(dialog->comboSE),
             (QStringList{"Google", "AllTheWeb", "AltaVista", "MSN", "Lycos", "Yahoo"}));
    QVERIFY(!dialog->comboSE->isEditable());
    QCOMPARE(Items(dialog->comboResults), (QStringList{"10", "25", "50", "100"}));
    QCOMPARE(Items(dialog->comboLimit), (QStringList{"10", "20", "30", "50", "100"}));
    QVERIFY(dialog->radioKeywords->isChecked());
    QVERIFY(!dialog->radioLink->isChecked());
    // Checked apart from the order below, since Qt's focus chain also holds widgets that refuse
    // focus.
    for (TCIPYButton* button : {dialog->btnClose, dialog->CIPYButton1, dialog->btnCancel})
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // The focus order of the controls that can take it.
    const QStringList order{"comboSE",   "comboResults",  "comboLimit",  "comboLink",
                            "radioLink", "radioKeywords", "comboKeyword"};
    QStringList seen;
    QWidget* widget = dialog->comboSE;
    // The chain is a ring, so the walk ends on returning to comboSE. It also passes widgets not in
    // the list, such as the inner parts of combo boxes, and these are skipped by name.
    do {
      if (order.contains(widget->objectName()) && !seen.contains(widget->objectName()))
        seen << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != dialog->comboSE);
    QCOMPARE(seen, order);
  }

  void RadioPairSwitchesTheBoxes() {
    auto dialog = Open();
    Click(dialog->radioLink);
    QVERIFY(dialog->radioLink->isChecked());
    QVERIFY(!dialog->radioKeywords->isChecked());
    QVERIFY(dialog->comboLink->isEnabled());
    QVERIFY(dialog->comboLimit->isEnabled());
    QVERIFY(!dialog->comboKeyword->isEnabled());
    // The result count applies in both modes, so the switch leaves it enabled.
    QVERIFY(dialog->comboResults->isEnabled());
    Click(dialog->radioKeywords);
    QVERIFY(!dialog->comboLink->isEnabled());
    QVERIFY(!dialog->comboLimit->isEnabled());
    QVERIFY(dialog->comboKeyword->isEnabled());
  }

  // Chosen in keyword mode Lycos stays; switching to link mode drops it silently.
  void LycosDroppedWhenLinkModeIsChosen() {
    auto dialog = Open();
    ChooseEngine(*dialog, 4);
    QCOMPARE(dialog->comboSE->currentIndex(), 4);
    Click(dialog->radioLink);
    QCOMPARE(dialog->comboSE->currentIndex(), 0);
    // No answer was set either, so a message here would have opened a real box and stalled the
    // test.
    QVERIFY(!MessageBoxHook::LastRequest());
  }

  void LycosRefusedInLinkMode() {
    auto dialog = Open();
    Click(dialog->radioLink);
    // Set before the keys are sent, because the message appears during the fourth Down press.
    MessageBoxHook::setNextAnswer(DialogResult::OK);
    ChooseEngine(*dialog, 4);
    const auto shown = MessageBoxHook::LastRequest();
    QVERIFY(shown);
    QCOMPARE(shown->kind, MessageRequest::Kind::Plain);
    QCOMPARE(shown->title, QStringLiteral("Linkvane"));
    QCOMPARE(shown->content, QStringLiteral("Lycos does not offer this feature!"));
    // The refusal goes back to the first entry, not to MSN at index 3, which was current just
    // before.
    QCOMPARE(dialog->comboSE->currentIndex(), 0);
    QTest::keyClick(dialog->comboSE, Qt::Key_End);  // Yahoo is fine in link mode
    QCOMPARE(dialog->comboSE->currentIndex(), 5);
  }

  void StartHistoryRule_data() {
    QTest::addColumn<bool>("linkMode");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("keywordItems");
    QTest::addColumn<QStringList>("linkItems");
    QTest::newRow("blanks only are searched but not kept") << false << "   "
                                                           << "" << QStringList{"Shoes"} << QStringList{};
    QTest::newRow("same entry in other letter case") << false << "shoes"
                                                     << "" << QStringList{"Shoes"} << QStringList{};
    // Letter case is ignored when looking for an existing entry but blanks are not: "shoes"
    // matches "Shoes", " shoes" does not.
    QTest::newRow("a leading blank makes a new entry")
        << false << " shoes"
        << "" << QStringList{"Shoes", " shoes"} << QStringList{};
    QTest::newRow("new entry goes to the end") << false << "boots"
                                               << "" << QStringList{"Shoes", "boots"} << QStringList{};
    // The keyword box holds text here as well, which shows that the mode decides which list grows.
    QTest::newRow("link mode adds to the link list only")
        << true << "boots"
        << "www.a.example" << QStringList{"Shoes"} << QStringList{"www.a.example"};
  }

  void StartHistoryRule() {
    QFETCH(bool, linkMode);
    QFETCH(QString, keyword);
    QFETCH(QString, link);
    QFETCH(QStringList, keywordItems);
    QFETCH(QStringList, linkItems);
    auto dialog = Open();
    // Gives each row one known entry to match against, as the new folder holds no history.
    dialog->comboKeyword->addItem(QStringLiteral("Shoes"));
    if (linkMode) Click(dialog->radioLink);
    dialog->comboKeyword->setEditText(keyword);
    dialog->comboLink->setEditText(link);
    Click(dialog->CIPYButton1);
    QVERIFY(dialog->Accepted);
    // START hides the dialog without destroying it, so the lists and values can still be read
    // below.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Items(dialog->comboKeyword), keywordItems);
    QCOMPARE(Items(dialog->comboLink), linkItems);
    const SearchDialogValues values = dialog->Values();
    QCOMPARE(QString::fromStdString(values.keyword), keyword);  // read untrimmed
    QCOMPARE(QString::fromStdString(values.link), link);
    QCOMPARE(values.linkChecked, linkMode);
  }

  void HistoryKeptAcrossDialogs() {
    {
      // The inner blocks destroy each dialog before the next one opens and reads the file.
      auto first = Open();
      first->comboKeyword->setEditText(QStringLiteral("alpha"));
      Click(first->CIPYButton1);
    }
    {
      auto second = Open();
      QCOMPARE(Items(second->comboKeyword), QStringList{"alpha"});
      QCOMPARE(second->comboKeyword->currentText(), QString());  // the box itself starts empty
      second->comboKeyword->setEditText(QStringLiteral("beta"));
      Click(second->btnCancel);  // CLOSE adds nothing but still writes
      QVERIFY(!second->Accepted);
    }
    {
      auto third = Open();
      QCOMPARE(Items(third->comboKeyword), QStringList{"alpha"});
      // The dialog opens in keyword mode, so link mode must be chosen for the address to be kept.
      Click(third->radioLink);
      third->comboLink->setEditText(QStringLiteral("www.b.example"));
      Click(third->CIPYButton1);
    }
    const std::string file = test::ReadFile(dir_->Path() / "Linkvane");
    // If the keyword section were absent, find would return npos, the largest value, and the
    // comparison would fail.
    QVERIFY(file.find("[Linkvane.comboKeyword_Items]") < file.find("[Linkvane.comboLink_Items]"));
    auto fourth = Open();
    QCOMPARE(Items(fourth->comboKeyword), QStringList{"alpha"});
    QCOMPARE(Items(fourth->comboLink), QStringList{"www.b.example"});
    QCOMPARE(fourth->comboSE->currentIndex(), 0);
    // The third dialog was closed in link mode, yet this one opens in keyword mode: the lists are
    // kept, the mode is not.
    QVERIFY(fourth->radioKeywords->isChecked());
    Click(fourth->btnClose);  // the cross
    QVERIFY(!fourth->isVisible());
    QVERIFY(!fourth->Accepted);
  }

  void WriteFailureIsShownAndTheSearchGoesAhead() {
    // A plain file given as the folder makes the write fail without relying on file permissions.
    const std::filesystem::path notAFolder = dir_->Path() / "plain-file";
    test::WriteFile(notAFolder, "x");
    TSearchForm dialog(nullptr, notAFolder.string());
    dialog.show();
    dialog.comboKeyword->setEditText(QStringLiteral("alpha"));
    MessageBoxHook::setNextAnswer(DialogResult::OK);
    Click(dialog.CIPYButton1);
    const auto shown = MessageBoxHook::LastRequest();
    QVERIFY(shown);
    QCOMPARE(shown->kind, MessageRequest::Kind::Error);
    QCOMPARE(shown->content, QStringLiteral("Unable to write to Linkvane."));
    // The failed write costs the history but not the search: the dialog is accepted and closes as
    // usual.
    QVERIFY(dialog.Accepted);
    QVERIFY(!dialog.isVisible());
  }

  void PlacementRestoredOnlyAtTheSamePixelsPerInch() {
    ScreenMetrics screen = PrimaryScreen();
    FormPlacement placement;
    // The rectangle is 400 by 220, the dialog's own size: 523 - 123 and 297 - 77.
    placement.left = 123;
    placement.top = 77;
    placement.right = 523;
    placement.bottom = 297;
    const SearchHistoryStore store(dir_->Path().string());
    // Write returns an empty result on success.
    QVERIFY(store.Write(placement, screen, {}, {}).empty());
    {
      auto dialog = Open();
      QCOMPARE(dialog->pos(), QPoint(123, 77));
    }
    // Width and height stay the same, so the changed pixels per inch alone must make the dialog
    // ignore the placement; a 96 dpi screen would find 120 in the file.
    screen.pixelsPerInch += 24;
    // Written after the first dialog is gone, so nothing that dialog saves can replace this
    // record.
    QVERIFY(store.Write(placement, screen, {}, {}).empty());
    auto dialog = Open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Without a usable placement the dialog is centred in the available area: one of 800 by 600
    // starting at 0, 0 would give 200, 190.
    QCOMPARE(dialog->pos(),
             QPoint(area.x() + (area.width() - 400) / 2, area.y() + (area.height() - 220) / 2));
  }
};

QTEST_MAIN(TestSearchForm)
#include "test_searchform.moc"
