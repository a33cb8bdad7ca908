// The main window driven as a user drives it: New Search through the real dialog against a
// loopback web of Google-shaped pages, Stop, clicks on the column titles and the view tabs
// while the search runs, the result files, CSV, print, close during a run.
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <map>

#include "results/resultsfile.h"
#include "search/profiles.h"
#include "support.h"
#include "ui/cipybutton.h"
#include "ui/filedialogs.h"
#include "ui/lkvform.h"
#include "ui/lkvform_sort.h"
#include "ui/messages.h"
#include "ui/resultview.h"
#include "ui/searchform.h"
#include "ui/splashform.h"

using namespace linkvane;

namespace {

// The figures are kept as text, with the thousands comma, as they appear in the served pages and
// later in the table cells.
struct Site {
  const char* host;
  const char* alexaRank;
  const char* linkPopularity;
};
// The values make each order distinct. By Alexa rank as numbers the order is beta 20, alpha 300,
// gamma 1,000; compared as text, "1,000" would come first, so a text sort would fail the column
// test.
const Site Sites[] = {
    {"www.alpha.example", "300", "1,230"},
    {"www.beta.example", "20", "45"},
    {"www.gamma.example", "1,000", "7"},
};

// One loopback server stands for Google and Alexa: keyword and "link:" result pages (three
// results on the first page, none after), link-popularity pages and site-information pages.
class LoopbackWeb {
 public:
  // Both handlers are registered before the server starts, so no request can arrive at a path that
  // is not yet served.
  LoopbackWeb() {
    server_.Http().Get("/search", [](const httplib::Request& req, httplib::Response& res) {
      const std::string q = req.get_param_value("q");
      std::string page = "<html><body>";
      // The presence of the start parameter separates the two kinds of query: result pages carry
      // it and link-popularity queries do not, although both may have a q beginning with "link:".
      if (!req.has_param("start")) {  // a link-popularity query
        for (const Site& site : Sites)
          if (q == std::string("link:") + site.host)
            page += std::string("<div id=resultStats>About ") + site.linkPopularity + " results</div>";
      } else if (req.get_param_value("start") == "0") {
        // Searching backwards from position 0 can match only at the very beginning, so this is a
        // prefix test.
        const bool linkSearch = q.rfind("link:", 0) == 0;
        for (const Site& site : Sites) {
          page += linkSearch
                      ? std::string("<h3 class=\"r\"><a href=\"http://") + site.host + "/page\">x</a></h3>"
                      : std::string("<li><span class=f><cite>") + site.host + "/path</cite></span>";
        }
      }
      res.set_content(page + "</body></html>", "text/html");
    });
    server_.Http().Get(R"(/siteinfo/(.*))", [](const httplib::Request& req, httplib::Response& res) {
      // A host that is not in Sites gets rank 0, still on a well-formed page.
      std::string rank = "0";
      for (const Site& site : Sites)
        if (req.matches[1].str() == site.host) rank = site.alexaRank;
      // The address is served with " [at] " and is expected in the table as webmaster@ plus the
      // host. The rank stands between the two marker constants, so the page changes along with
      // them.
      res.set_content(" contact: webmaster [at] " + req.matches[1].str() + "<br><td>" +
                          std::string(AlexaGlobeMarker) + " " + rank + " </a>\n" +
                          std::string(AlexaLabelMarker),
                      "text/html");
    });
    server_.Start();
  }

  // Both host names lead to the one server, which tells the services apart by path. The pauses are
  // zero to keep the runs short, and the maker's address is https because that is the scheme whose
  // handler initTestCase replaces.
  Settings MakeSettings() const {
    Settings settings;
    settings.hosts.Google = server_.HostPort();
    settings.hosts.Alexa = server_.HostPort();
    settings.pagePauseMs = 0;
    settings.rowPauseMs = 0;
    settings.makerWebAddress = "https://maker.example/";
    return settings;
  }

 private:
  test::LoopbackServer server_;
};

// A click that waits in the event queue until the run lets pending events run, as a user's
// click during a search does.
void PostClick(QWidget* widget) {
  const QPointF at = QPointF(widget->rect().center());
  const QPointF global = QPointF(widget->mapToGlobal(widget->rect().center()));
  // The events are allocated with new because postEvent passes their ownership to the queue. Press
  // and release are posted together, so the whole click is waiting when the run next handles
  // events.
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

// Unlike PostClick this delivers the click at once and returns after it has been handled. On
// btnNewSearch that means after the dialog and the entire run, so tests can check results on the
// next line.
void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

std::vector<std::string> Links(const ResultTable& table) {
  std::vector<std::string> links;
  for (std::size_t i = 0; i < table.Count(); ++i) links.push_back(table.Row(i).link);
  return links;
}

QString EnabledCommands(const TLKVForm& form) {
  // The names are indexed by the value of the Command, so their order must match that enumeration;
  // a new command needs a name at its own place.
  static const char* Names[] = {"NewSearch", "Stop", "Open", "Save", "Csv", "Print", "Help", "About"};
  QStringList on;
  for (const Command command : AllCommands)
    if (form.IsCommandEnabled(command)) on << Names[static_cast<int>(command)];
  return on.join(QLatin1Char(' '));
}

// The order of words must be that of AllCommands, as the lists are compared as plain strings.
// Save, Csv and Print are what the first search adds to the fresh state.
const char* const IdleCommands = "NewSearch Open Save Csv Print Help About";
const char* const FreshCommands = "NewSearch Open Help About";

}  // namespace

// A search blocks inside the click that starts it, so each test first arranges what is to happen
// during the run: AnswerDialog fills in the dialog, and AtStatus hangs an action on a status text,
// which serves as a marker for how far the run has got. Such actions post clicks or note the
// state, and the checks follow once the click has returned. Every test gets its own server, folder
// and form, while the message and file dialog hooks are static and are cleared in init.
class TestLKVForm : public QObject {
  Q_OBJECT

 public slots:
  // QDesktopServices calls this by name through the meta-object, so it must remain an invokable
  // slot with this exact name.
  void OpenUrl(const QUrl& url) { openedUrls_ << url.toString(); }

 private:
  std::unique_ptr<LoopbackWeb> web_;
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<TLKVForm> form_;
  QStringList statuses_;
  QStringList openedUrls_;

  // The next dialog is filled in by fill and left with START (or CLOSE).
  void AnswerDialog(std::function<void(TSearchForm&)> fill, bool start = true) {
    // The connection is single-shot, so each call answers one dialog and must come before the
    // click that opens it. fill is captured by value because it runs long after this function has
    // returned.
    connect(
        form_.get(), &TLKVForm::searchFormShown, this,
        [fill, start](TSearchForm* dialog) {
          // The zero timer moves the filling out of the signal and into the dialog's event loop.
          // With the dialog as its context, the timer is dropped if the dialog is destroyed first.
          QTimer::singleShot(0, dialog, [dialog, fill, start] {
            fill(*dialog);
            Click(start ? dialog->CIPYButton1 : dialog->btnCancel);
          });
        },
        Qt::SingleShotConnection);
  }

  static void Keywords(TSearchForm& dialog) {
    dialog.comboKeyword->setEditText(QStringLiteral("garden tools"));
  }

  // Runs action once, inside the run, when the status line first reads text.
  void AtStatus(const QString& text, std::function<void()> action) {
    // The flag is shared, not local, because the slot outlives this call. It is set before the
    // action runs, so an action that brings up the same text again cannot start itself a second
    // time.
    auto done = std::make_shared<bool>(false);
    connect(form_.get(), &TLKVForm::statusTextChanged, this, [text, action, done](const QString& shown) {
      if (*done || shown != text) return;
      *done = true;
      action();
    });
  }

  // Returns only when the run has ended, so any AtStatus action has to be registered before this
  // call.
  void RunKeywordSearch() {
    AnswerDialog(Keywords);
    Click(form_->btnNewSearch);
  }

 private slots:
  // While the handler is installed, opening an https address reaches OpenUrl and no browser is
  // started.
  void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl"); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

  void init() {
    web_ = std::make_unique<LoopbackWeb>();
    dir_ = std::make_unique<test::TempDir>();
    // The form comes last because its settings need the server's address and it is given the
    // folder's path.
    form_ = std::make_unique<TLKVForm>(web_->MakeSettings(), dir_->Path().string());
    form_->show();
    statuses_.clear();
    openedUrls_.clear();
    // Connected after the form is built and shown, so statuses_ holds only texts set later and not
    // the welcome text.
    connect(form_.get(), &TLKVForm::statusTextChanged, this,
            [this](const QString& text) { statuses_ << text; });
    // Answers and file names left over from one test would otherwise be used up by the dialogs of
    // the next.
    MessageBoxHook::clear();
    FileDialogHook::clear();
  }

  void cleanup() {
    // The form goes first, while the server and the folder it uses still exist.
    form_.reset();
    dir_.reset();
    web_.reset();
  }

  void ControlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("hint");
    const auto row = [](const char* name, QRect rect, bool enabled, bool visible, const char* hint) {
      QTest::newRow(name) << QString::fromLatin1(name) << rect << enabled << visible
                          << QString::fromLatin1(hint);
    };
    row("btnClose", {770, 7, 23, 24}, true, true, "");
    row("CIPYButton1", {742, 7, 23, 23}, true, true, "");
    row("btnLinkvane", {2, 2, 113, 153}, true, true, "");
    row("btnIncoming", {167, 125, 137, 35}, true, true, "");
    row("btnOutgoing", {304, 125, 137, 35}, true, true, "");
    row("btnNewSearch", {10, 154, 67, 70}, true, true, "New Search");
    row("btnStop", {75, 154, 67, 70}, false, true, "Stop Search");
    row("btnOpen", {15, 225, 61, 58}, true, true, "Open Saved Results");
    row("btnSave", {75, 223, 65, 65}, false, true, "Save Results");
    row("btnCSV", {10, 290, 66, 66}, false, true, "Save To CSV");
    row("btnPrint", {75, 290, 66, 63}, false, true, "Print Results");
    row("btnHelp", {10, 357, 67, 65}, true, true, "Help");
    row("btnAbout", {75, 359, 62, 65}, true, true, "About");
    row("listIncoming", {150, 198, 640, 372}, true, true, "");
    // Both tables take up the same rectangle, so exactly one may be visible; the view tabs choose
    // which.
    row("listOutgoing", {150, 198, 640, 372}, true, false, "");
    row("Image1", {152, 160, 217, 33}, true, true, "");
    row("Image2", {368, 160, 57, 33}, true, true, "");
    row("Image3", {424, 160, 161, 33}, true, true, "");
    row("Image4", {584, 160, 97, 33}, true, true, "");
    row("Image5", {680, 160, 97, 33}, true, true, "");
    row("upLinks", {200, 168, 15, 15}, true, false, "");
    row("downLinks", {200, 168, 15, 15}, true, false, "");
    // The two arrows of a column share one place, and of all ten only this one is visible at the
    // start: rows arrive in search engine order.
    row("upSERank", {404, 168, 15, 15}, true, true, "");
    row("downSERank", {404, 168, 15, 15}, true, false, "");
    row("upEmail", {504, 171, 15, 15}, true, false, "");
    row("downEmail", {504, 171, 15, 15}, true, false, "");
    row("upAlexa", {656, 171, 15, 15}, true, false, "");
    row("downAlexa", {656, 171, 15, 15}, true, false, "");
    row("upLinkPop", {744, 171, 15, 15}, true, false, "");
    row("downLinkPop", {744, 171, 15, 15}, true, false, "");
  }

  void ControlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, hint);
    auto* control = form_->findChild<QWidget*>(name);
    // The lookup goes by object name and gives null when no control has it; the check stops the
    // row before the pointer is used.
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->toolTip(), hint);
    if (name.startsWith(QLatin1String("Image"))) QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
  }

  void WindowAtStart() {
    QCOMPARE(form_->size(), QSize(800, 600));
    QVERIFY(form_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Linkvane"));
    QCOMPARE(form_->lblSE->text(), QStringLiteral("No search performed yet."));
    QCOMPARE(form_->lblSE->pos(), QPoint(152, 88));
    QCOMPARE(form_->lblSE->font().pixelSize(), 13);
    QVERIFY(form_->lblSE->font().bold());
    QCOMPARE(form_->lblSE->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(form_->lblStatus->text(), QStringLiteral("Welcome to Linkvane"));
    QCOMPARE(form_->lblStatus->pos(), QPoint(8, 580));
    QCOMPARE(form_->lblStatus->font().pixelSize(), 11);
    QVERIFY(form_->lblStatus->font().bold());
    QCOMPARE(form_->lblStatus->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(form_->btnIncoming->Down());
    QVERIFY(!form_->btnOutgoing->Down());
    QCOMPARE(EnabledCommands(*form_), QString::fromLatin1(FreshCommands));
    QVERIFY(form_->btnSave->UseDisabledBitmap());
    // The tables: no header, grid lines, one whole row selected at a time, no editing, no border.
    ResultView* view = form_->listIncoming;
    QVERIFY(view->horizontalHeader()->isHidden());
    QVERIFY(view->verticalHeader()->isHidden());
    QVERIFY(view->showGrid());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->frameShape(), QFrame::NoFrame);
    QCOMPARE(view->font().pixelSize(), 11);
    // The columns add up to 615 of the table's 640 pixels, which leaves 25 beside them.
    const int widths[] = {225, 50, 160, 100, 80};
    for (int column = 0; column < 5; ++column) QCOMPARE(view->columnWidth(column), widths[column]);
  }

  // Rows appear and fill in while the search runs; the buttons go Running, then Idle.
  void KeywordSearchThroughTheDialog() {
    QString whileRunning;
    // The value -1 cannot be a row count, so it shows up in the check if the status text never
    // came and the action never ran.
    int rowsWhileSecondRowFetched = -1;
    QString firstRowLinkPopularity;
    // The action only notes values. A failing QCOMPARE in here would return from the lambda and
    // let the test go on, so the comparisons wait until the run is over.
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.beta.example\"..."), [&] {
      whileRunning = EnabledCommands(*form_);
      const QAbstractItemModel* model = form_->listIncoming->model();
      rowsWhileSecondRowFetched = model->rowCount();
      firstRowLinkPopularity = model->index(0, 4).data().toString();
    });
    RunKeywordSearch();

    QCOMPARE(whileRunning, QStringLiteral("Stop"));
    // When beta's rank is being fetched its row is already in the model, and alpha's row is
    // complete down to its last column, so rows are shown as they fill and not at the end.
    QCOMPARE(rowsWhileSecondRowFetched, 2);
    QCOMPARE(firstRowLinkPopularity, QStringLiteral("1,230"));
    QVERIFY(statuses_.contains(QStringLiteral("Performing search...")));
    QVERIFY(statuses_.contains(QStringLiteral("Searching Google for keyword \"garden tools\"...")));
    QCOMPARE(form_->lblStatus->text(), QStringLiteral("Search has finished!"));
    QCOMPARE(form_->lblSE->text(), QStringLiteral("Selected search engine: Google"));
    QCOMPARE(EnabledCommands(*form_), QString::fromLatin1(IdleCommands));
    const ResultTable& table = form_->Table(TableId::Incoming);
    QCOMPARE(Links(table),
             (std::vector<std::string>{"www.alpha.example", "www.beta.example", "www.gamma.example"}));
    const ResultRow& beta = table.Row(1);
    // The link is kept apart from the cells, which hold position, e-mail, Alexa rank and link
    // popularity. Model column 0 is the link, so cell 1 appears as model column 2, as checked
    // below.
    QCOMPARE(beta.cells, (std::vector<std::string>{"2", "webmaster@www.beta.example", "20", "45"}));
    QCOMPARE(form_->listIncoming->model()->index(1, 2).data().toString(),
             QStringLiteral("webmaster@www.beta.example"));
  }

  void LinkSearchFillsTheOutgoingTable() {
    AnswerDialog([](TSearchForm& dialog) {
      Click(dialog.radioLink);
      dialog.comboLink->setEditText(QStringLiteral("www.target.example"));
      // The server offers three results, so ending with alpha and beta shows the cap at work.
      dialog.comboLimit->setEditText(QStringLiteral("2"));  // the row cap of a link search
    });
    Click(form_->btnNewSearch);
    // Nothing clicked the tab: starting a link search brings the outgoing table into view by
    // itself.
    QVERIFY(form_->btnOutgoing->Down());
    QVERIFY(form_->listOutgoing->isVisible());
    QVERIFY(!form_->listIncoming->isVisible());
    QCOMPARE(Links(form_->Table(TableId::Outgoing)),
             (std::vector<std::string>{"www.alpha.example", "www.beta.example"}));
    QCOMPARE(form_->lblStatus->text(), QStringLiteral("Search has finished!"));
  }

  void LeavingTheDialogChangesNothing() {
    // The keyword is filled in but the dialog is left by its cancel button, so the typed text must
    // have no effect.
    AnswerDialog([](TSearchForm& dialog) { Keywords(dialog); }, false);
    Click(form_->btnNewSearch);
    QCOMPARE(form_->lblStatus->text(), QStringLiteral("Welcome to Linkvane"));
    QCOMPARE(form_->lblSE->text(), QStringLiteral("No search performed yet."));
    QCOMPARE(EnabledCommands(*form_), QString::fromLatin1(FreshCommands));
  }

  // The row in progress completes, nothing after it is added, no closing text.
  void StopDuringTheRun() {
    QString whileStopping;
    // The Stop click is queued while beta's rank is about to be fetched, and is obeyed when the
    // run next handles events. By the next status text it has taken effect, yet beta still gets
    // its second figure.
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.beta.example\"..."),
             [&] { PostClick(form_->btnStop); });
    // The row in progress goes on to its second figure with every command disabled.
    AtStatus(QStringLiteral("Getting Google link popularity for \"www.beta.example\"..."),
             [&] { whileStopping = EnabledCommands(*form_); });
    RunKeywordSearch();
    QCOMPARE(whileStopping, QString());
    const ResultTable& table = form_->Table(TableId::Incoming);
    QCOMPARE(Links(table), (std::vector<std::string>{"www.alpha.example", "www.beta.example"}));
    // Four cells mean that beta's row was finished and not cut off halfway. Gamma, third in the
    // results, was never added.
    QCOMPARE(table.Row(1).cells.size(), std::size_t(4));
    QVERIFY(!statuses_.contains(QStringLiteral("Search has finished!")));
    QVERIFY(statuses_.contains(QStringLiteral("Search stopped by user!")));
    QCOMPARE(EnabledCommands(*form_), QString::fromLatin1(IdleCommands));
  }

  void ColumnClickRefusedDuringTheRunObeyedAfter() {
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.beta.example\"..."),
             [&] { PostClick(form_->Image1); });
    RunKeywordSearch();
    // The refused click must leave the arrow as well as the rows alone, otherwise the arrow would
    // announce an order the table does not have.
    QVERIFY(!form_->upSERank->isHidden());
    QVERIFY(form_->upLinks->isHidden());
    const std::vector<std::string> arrival{"www.alpha.example", "www.beta.example", "www.gamma.example"};
    QCOMPARE(Links(form_->Table(TableId::Incoming)), arrival);

    // This is the first click on Links that counts; had the refused one been remembered, the arrow
    // would now point down.
    Click(form_->Image1);  // Links, up arrow: Z to A
    QVERIFY(!form_->upLinks->isHidden());
    QVERIFY(form_->upSERank->isHidden());
    QCOMPARE(Links(form_->Table(TableId::Incoming)),
             (std::vector<std::string>{"www.gamma.example", "www.beta.example", "www.alpha.example"}));
    // The view's model is checked as well as the table, since sorting one without telling the
    // other would show stale rows.
    QCOMPARE(form_->listIncoming->model()->index(0, 0).data().toString(),
             QStringLiteral("www.gamma.example"));
    // The order is 20, 300, 1,000, so the comma is read as part of a number. The up arrow means
    // smallest first here but Z to A for Links.
    Click(form_->Image4);  // Alexa Rank, up arrow: smallest first
    QCOMPARE(Links(form_->Table(TableId::Incoming)),
             (std::vector<std::string>{"www.beta.example", "www.alpha.example", "www.gamma.example"}));
    Click(form_->Image4);  // and down: largest first
    QVERIFY(!form_->downAlexa->isHidden());
    QCOMPARE(Links(form_->Table(TableId::Incoming)),
             (std::vector<std::string>{"www.gamma.example", "www.alpha.example", "www.beta.example"}));
  }

  // The other table comes into view while the run keeps filling its own; the figure button
  // opens the maker's page meanwhile.
  void ViewSwitchAndFigureDuringTheRun() {
    // Both clicks are posted from the same status text, so they are handled in this order once the
    // run lets events through.
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.alpha.example\"..."), [&] {
      PostClick(form_->btnOutgoing);
      PostClick(form_->btnLinkvane);
    });
    RunKeywordSearch();
    QVERIFY(form_->btnOutgoing->Down());
    QVERIFY(!form_->btnIncoming->Down());
    QVERIFY(form_->listOutgoing->isVisible());
    QVERIFY(!form_->listIncoming->isVisible());
    // The run stays bound to the table it began with: all three rows land in the incoming one
    // although the outgoing one is in view.
    QCOMPARE(form_->Table(TableId::Incoming).Count(), std::size_t(3));
    QCOMPARE(form_->Table(TableId::Outgoing).Count(), std::size_t(0));
    QCOMPARE(openedUrls_, QStringList{QStringLiteral("https://maker.example/")});
    Click(form_->btnHelp);
    QCOMPARE(openedUrls_.size(), 2);
  }

  void CloseDuringTheRunWaitsForIt() {
    bool visibleAfterClose = false;
    // The close is asked for during the first row. The form must still be visible at the second
    // row, and the run then goes on to all three rows and its closing text, unlike after Stop.
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.alpha.example\"..."),
             [&] { PostClick(form_->btnClose); });
    AtStatus(QStringLiteral("Getting Alexa ranking for \"www.beta.example\"..."),
             [&] { visibleAfterClose = form_->isVisible(); });
    RunKeywordSearch();
    QVERIFY(visibleAfterClose);
    QCOMPARE(form_->Table(TableId::Incoming).Count(), std::size_t(3));
    QVERIFY(statuses_.contains(QStringLiteral("Search has finished!")));
    QVERIFY(!form_->isVisible());
  }

  void FileCommandsStayDisabledUntilTheFirstSearch() {
    // An opened file changes no button state.
    ResultTable rows;
    rows.AppendRow("www.saved.example");
    const std::string path = (dir_->Path() / "saved.lkv").string();
    // SaveResultsFile returns an error text, so an empty result means that the file was written.
    QVERIFY(SaveResultsFile(path, rows).empty());
    // The hook hands this name to the next file dialog in place of a user's choice, so it has to
    // be set before the click.
    FileDialogHook::setNextFileName(QString::fromStdString(path));
    Click(form_->btnOpen);
    QCOMPARE(Links(form_->Table(TableId::Incoming)), (std::vector<std::string>{"www.saved.example"}));
    QCOMPARE(EnabledCommands(*form_), QString::fromLatin1(FreshCommands));
    QCOMPARE(QString::fromLatin1(FileDialogHook::LastFileDialog()->title),
             QStringLiteral("Open Saved Results"));
  }

  // Save, reopen into the other table, CSV and print, with their dialogs and confirmations.
  void SaveOpenExportPrint() {
    RunKeywordSearch();
    Click(form_->Image4);  // Alexa Rank, smallest first: the saved order
    const std::vector<std::string> sorted{"www.beta.example", "www.alpha.example", "www.gamma.example"};

    // The name has no extension on purpose: the file is looked for below as results.lkv, so saving
    // must add it.
    FileDialogHook::setNextFileName(QString::fromStdString((dir_->Path() / "results").string()));
    // The answer is queued ahead because the confirmation comes up inside the Click on Save.
    MessageBoxHook::setNextAnswer(DialogResult::OK);
    Click(form_->btnSave);
    QCOMPARE(QString::fromLatin1(FileDialogHook::LastFileDialog()->title),
             QStringLiteral("Save Search Results"));
    auto saved = MessageBoxHook::LastRequest();
    QVERIFY(saved);
    QCOMPARE(saved->kind, MessageRequest::Kind::Task);
    QCOMPARE(saved->title, QStringLiteral("Save Complete"));
    QCOMPARE(saved->instruction, QStringLiteral("Results were saved successfully!"));
    QCOMPARE(saved->content, QStringLiteral("Results were saved successfully!"));
    QCOMPARE(saved->buttons, MessageButtons::OK);
    QCOMPARE(saved->icon, MessageIcon::Information);
    QVERIFY(std::filesystem::exists(dir_->Path() / "results.lkv"));

    // Opening fills the table in view, so the switch sends the saved rows to the outgoing table
    // and makes the comparison independent of the rows already in the incoming one.
    Click(form_->btnOutgoing);
    FileDialogHook::setNextFileName(QString::fromStdString((dir_->Path() / "results.lkv").string()));
    Click(form_->btnOpen);
    QCOMPARE(Links(form_->Table(TableId::Outgoing)), sorted);
    // The first cell is still 2 although beta is now the top row: it is the position from the
    // search and is not renumbered by sorting, saving or opening.
    QCOMPARE(form_->Table(TableId::Outgoing).Row(0).cells,
             (std::vector<std::string>{"2", "webmaster@www.beta.example", "20", "45"}));
    QVERIFY(!form_->upAlexa->isHidden());  // opening leaves the arrows alone

    FileDialogHook::setNextFileName(QString::fromStdString((dir_->Path() / "rows").string()));
    MessageBoxHook::setNextAnswer(DialogResult::OK);
    Click(form_->btnCSV);
    QCOMPARE(QString::fromLatin1(FileDialogHook::LastFileDialog()->title), QStringLiteral("Export to CSV"));
    QCOMPARE(MessageBoxHook::LastRequest()->title, QStringLiteral("Export Complete"));
    QCOMPARE(MessageBoxHook::LastRequest()->content,
             QStringLiteral("Export to CSV file has been completed!"));
    // The first line is 51 characters, its CR LF makes 53, and the "www" of the next line makes
    // 56. So there is no heading line, and the rows come in the sorted order.
    QCOMPARE(test::ReadFile(dir_->Path() / "rows.csv").substr(0, 56),
             std::string("www.beta.example,2,webmaster@www.beta.example,20,45\r\nwww"));

    const std::filesystem::path pdf = dir_->Path() / "print.pdf";
    // The hook accepts the print dialog and directs the output to a PDF file, whose first five
    // bytes are then enough to show that something was printed.
    FileDialogHook::setNextPrintAccepted(true, QString::fromStdString(pdf.string()));
    Click(form_->btnPrint);
    QCOMPARE(test::ReadFile(pdf).substr(0, 5), std::string("%PDF-"));
  }

  void SaveFailureShowsTheErrorAndNoConfirmation() {
    RunKeywordSearch();
    // The folder in the middle of the path does not exist, so the file cannot be created and the
    // save has to fail.
    const std::string path = (dir_->Path() / "no-such-folder" / "x.lkv").string();
    FileDialogHook::setNextFileName(QString::fromStdString(path));
    MessageBoxHook::setNextAnswer(DialogResult::OK);
    Click(form_->btnSave);
    auto shown = MessageBoxHook::LastRequest();
    QVERIFY(shown);
    // A confirmation after the error would have replaced it as the last request, so finding the
    // error here also shows that none followed.
    QCOMPARE(shown->kind, MessageRequest::Kind::Error);
    QCOMPARE(shown->title, QStringLiteral("Linkvane"));
    QCOMPARE(shown->content, QString::fromStdString("Unable to write to " + path));
    QVERIFY(!MessageBoxHook::HasPendingAnswer());  // only the error box was asked for

    // An empty name stands for a cancelled dialog. The message hook is cleared as well, since
    // LastRequest would otherwise still return the error box from above.
    FileDialogHook::setNextFileName(QString());  // cancelled: nothing written, nothing shown
    MessageBoxHook::clear();
    Click(form_->btnCSV);
    QVERIFY(!MessageBoxHook::LastRequest());
  }

  void AboutShowsTheSplashUntilTheNextTick() {
    TSplashForm splash(QStringLiteral("Maker"));
    // The short interval lets the tick that ends the splash come soon, as the click on About does
    // not return before then.
    splash.Timer1->setInterval(50);
    form_->SetSplashForm(&splash);
    bool shownModally = false;
    // The click blocks while the splash is shown modally, so the look at it has to come from a
    // timer that fires inside that modal loop.
    QTimer::singleShot(0, &splash, [&] { shownModally = splash.isVisible() && splash.IsShownModally(); });
    Click(form_->btnAbout);
    QVERIFY(shownModally);
    QVERIFY(!splash.isVisible());
    // The tick hides the splash but does not stop the timer.
    QVERIFY(splash.Timer1->isActive());
  }
};

// As in the button test, this gives main its application object, and the moc file has to follow
// the class.
QTEST_MAIN(TestLKVForm)
#include "test_lkvform.moc"
