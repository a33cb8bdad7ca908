// TLKVForm: creating the main window and its controls, FormCreate, and closing.
#include "ui/lkvform.h"

#include <QCloseEvent>
#include <QLabel>

#include "search/fetcher.h"
#include "search/rankformat.h"
#include "ui/artwork.h"
#include "ui/cipybutton.h"
#include "ui/fonts.h"
#include "ui/lkvform_sort.h"
#include "ui/resulttablemodel.h"
#include "ui/resultview.h"

namespace linkvane {

namespace {

// Builds the main window from picture buttons, two status labels and two result tables, and
// handles its closing. The constructor sets up the search run, then the background and fixed size,
// then the controls, and last the initial enabled states, which need the buttons to exist. Each
// table is read by a model that feeds its own view, and both views share one place in the window.
// Button clicks are wired to the form's handlers. A close request during a search is only noted,
// since the run is still on the call stack.
TCIPYButton* MakeButton(QWidget* parent, ButtonArt art, const char* name, const char* hint, bool command) {
  auto* button = new TCIPYButton(parent);
  button->setObjectName(QLatin1String(name));
  AssignButtonPictures(*button, art);
  const ButtonArtInfo& info = ButtonArtInfoFor(art);
  // Comes after the pictures because the button's picture setters can resize it through AutoSize.
  // While AutoSize is on, a repaint returns the button to its default picture's size, so the width
  // and height here need to agree with that picture.
  button->setGeometry(info.x, info.y, info.width, info.height);
  button->setFocusPolicy(Qt::NoFocus);
  // The eight command buttons show their disabled pictures; the others are never disabled.
  button->setUseDisabledBitmap(command);
  if (hint) button->setToolTip(QLatin1String(hint));
  return button;
}

QLabel* MakeStatusLabel(QWidget* parent, const char* name, const char* text, int x, int y, int pixelHeight,
                        const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);  // progress texts carry host names cut from pages
  label->setFont(ProgramFont(pixelHeight, true));
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(x, y);
  label->setText(QLatin1String(text));
  // Measured last, since the size depends on both the font and the text set above.
  label->adjustSize();
  return label;
}

FetchFunction NetworkFetch(const Settings& settings) {
  // The options are copied into the returned function, so it stays usable after the settings
  // object it was made from is gone.
  const FetchOptions options = settings.network;
  return [options](const std::string& address) { return FetchPage(address, options); };
}

}  // namespace

// The settings are passed to run_ without a move because NetworkFetch reads them in the same
// argument list, where the order of evaluation is not fixed. run_ also receives the window itself
// at a point where no control has been created yet.
TLKVForm::TLKVForm(Settings settings, std::string historyFolder, QWidget* parent)
    : TSkinnedWindow(parent, Qt::Window),
      run_(*this, settings, NetworkFetch(settings), EnvironmentRankFormatter()),
      historyFolder_(std::move(historyFolder)) {
  setObjectName(QStringLiteral("LKVForm"));
  setWindowTitle(QStringLiteral("Linkvane"));
  setFont(ProgramFont(11));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  SetBackground(MainBackground());
  setFixedSize(MainBackgroundSize);
  CreateControls();
  FormCreate();
}

// Left to Qt, the views would be deleted as children by the QWidget base destructor, which runs
// only after this class's members, the models included, have been destroyed.
TLKVForm::~TLKVForm() {
  // The views go before the models they show, the models before the tables they listen to.
  delete listIncoming;
  delete listOutgoing;
  listIncoming = listOutgoing = nullptr;
}

void TLKVForm::CreateControls() {
  btnClose = MakeButton(this, ButtonArt::MainClose, "btnClose", nullptr, false);
  CIPYButton1 = MakeButton(this, ButtonArt::MainMinimise, "CIPYButton1", nullptr, false);
  btnLinkvane = MakeButton(this, ButtonArt::Linkvane, "btnLinkvane", nullptr, false);
  btnIncoming = MakeButton(this, ButtonArt::Incoming, "btnIncoming", nullptr, false);
  btnOutgoing = MakeButton(this, ButtonArt::Outgoing, "btnOutgoing", nullptr, false);
  btnNewSearch = MakeButton(this, ButtonArt::NewSearch, "btnNewSearch", "New Search", true);
  btnStop = MakeButton(this, ButtonArt::Stop, "btnStop", "Stop Search", true);
  btnOpen = MakeButton(this, ButtonArt::Open, "btnOpen", "Open Saved Results", true);
  btnSave = MakeButton(this, ButtonArt::Save, "btnSave", "Save Results", true);
  btnCSV = MakeButton(this, ButtonArt::CSV, "btnCSV", "Save To CSV", true);
  btnPrint = MakeButton(this, ButtonArt::Print, "btnPrint", "Print Results", true);
  btnHelp = MakeButton(this, ButtonArt::Help, "btnHelp", "Help", true);
  btnAbout = MakeButton(this, ButtonArt::About, "btnAbout", "About", true);
  // Matches the starting view: the incoming list is visible and the outgoing one hidden.
  btnIncoming->setDown(true);

  lblSE = MakeStatusLabel(this, "lblSE", "No search performed yet.", 152, 88, 13, QColor(255, 0, 0));
  lblStatus = MakeStatusLabel(this, "lblStatus", "Welcome to Linkvane", 8, 580, 11, QColor(255, 255, 255));

  // The models come first because the views below are handed raw pointers to them; ownership stays
  // with the form.
  incomingModel_ = std::make_unique<ResultTableModel>(incoming_);
  outgoingModel_ = std::make_unique<ResultTableModel>(outgoing_);
  listIncoming = new ResultView(this);
  listIncoming->setObjectName(QStringLiteral("listIncoming"));
  listIncoming->SetResultModel(incomingModel_.get());
  listIncoming->setGeometry(150, 198, 640, 372);
  listOutgoing = new ResultView(this);
  listOutgoing->setObjectName(QStringLiteral("listOutgoing"));
  listOutgoing->SetResultModel(outgoingModel_.get());
  listOutgoing->setGeometry(150, 198, 640, 372);
  // Both lists fill the same rectangle, x 150 to 790 and y 198 to 570, and a later sibling is
  // stacked on top, so without this the outgoing list would cover the incoming one.
  listOutgoing->hide();

  CreateSortControls();

  connect(btnClose, &TCIPYButton::clicked, this, &TLKVForm::btnCloseClick);
  connect(CIPYButton1, &TCIPYButton::clicked, this, &TLKVForm::CIPYButton1Click);
  connect(btnLinkvane, &TCIPYButton::clicked, this, &TLKVForm::btnLinkvaneClick);
  connect(btnIncoming, &TCIPYButton::clicked, this, &TLKVForm::btnIncomingClick);
  connect(btnOutgoing, &TCIPYButton::clicked, this, &TLKVForm::btnOutgoingClick);
  connect(btnNewSearch, &TCIPYButton::clicked, this, &TLKVForm::btnNewSearchClick);
  connect(btnStop, &TCIPYButton::clicked, this, &TLKVForm::btnStopClick);
  connect(btnOpen, &TCIPYButton::clicked, this, &TLKVForm::btnOpenClick);
  connect(btnSave, &TCIPYButton::clicked, this, &TLKVForm::btnSaveClick);
  connect(btnCSV, &TCIPYButton::clicked, this, &TLKVForm::btnCSVClick);
  connect(btnPrint, &TCIPYButton::clicked, this, &TLKVForm::btnPrintClick);
  connect(btnHelp, &TCIPYButton::clicked, this, &TLKVForm::btnHelpClick);
  connect(btnAbout, &TCIPYButton::clicked, this, &TLKVForm::btnAboutClick);
}

// At the start there is no search to stop and there are no results to save, export or print, so
// those four buttons begin disabled and show their disabled pictures.
void TLKVForm::FormCreate() {
  ApplyDropShadowClassStyle(this);
  btnStop->setEnabled(false);
  btnSave->setEnabled(false);
  btnCSV->setEnabled(false);
  btnPrint->setEnabled(false);
}

void TLKVForm::closeEvent(QCloseEvent* event) {
  // The run is on the stack below this handler: the program ends once it has returned.
  if (searchInProgress_) {
    // The request is kept in this flag because ignoring the event leaves the window open and Qt
    // does not repeat the close by itself.
    closeRequested_ = true;
    event->ignore();
    return;
  }
  TSkinnedWindow::closeEvent(event);
}

}  // namespace linkvane
