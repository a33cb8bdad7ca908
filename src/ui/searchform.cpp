// TSearchForm: controls, handlers and the history store.
#include "ui/searchform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "search/markup.h"
#include "search/profiles.h"
#include "ui/artwork.h"
#include "ui/cipybutton.h"
#include "ui/fonts.h"
#include "ui/lkvform_text.h"
#include "ui/messages.h"

namespace linkvane {

namespace {

// Builds the search dialog from fixed-position controls, keeps the link and keyword controls
// consistent with the chosen radio button, and carries the history lists and window placement
// between displays. Showing the window loads the stored state and then emits shown(); START adds
// the typed text to its list, sets Accepted and closes; the close event writes the state back. The
// caller then checks Accepted and reads Values() from the controls, so the dialog object must
// still exist at that point.
constexpr int LycosIndex = static_cast<int>(SearchEngine::Lycos);
constexpr int GoogleIndex = static_cast<int>(SearchEngine::Google);

TCIPYButton* MakeButton(QWidget* parent, ButtonArt art, const char* name) {
  auto* button = new TCIPYButton(parent);
  button->setObjectName(QLatin1String(name));
  AssignButtonPictures(*button, art);
  const ButtonArtInfo& info = ButtonArtInfoFor(art);
  button->setGeometry(info.x, info.y, info.width, info.height);
  // Clicking a picture button leaves the keyboard focus in the box being edited, and Tab skips the
  // buttons.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int width, int height) {
  auto* label = new QLabel(QLatin1String(text), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setGeometry(x, y, width, height);
  return label;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, bool typing, int x, int y, int width) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setEditable(typing);
  if (typing) {
    // Typed text stays in the box only; START decides what joins the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box gets a completer by default, which would alter the text while it is
    // typed. This needs the line edit that setEditable(true) creates.
    combo->setCompleter(nullptr);
  }
  combo->setMaxVisibleItems(8);
  combo->setGeometry(x, y, width, 21);
  return combo;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text, int x, int y, int width) {
  auto* radio = new QRadioButton(QLatin1String(text), parent);
  radio->setObjectName(QLatin1String(name));
  radio->setAttribute(Qt::WA_TranslucentBackground);
  radio->setGeometry(x, y, width, 17);
  return radio;
}

std::vector<std::string> Items(const QComboBox* combo) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(combo->count()));
  for (int i = 0; i < combo->count(); ++i) items.push_back(EightBitText(combo->itemText(i)));
  return items;
}

// The list is replaced; the box's own text stays as it was (empty in a fresh dialog).
void SetItems(QComboBox* combo, const std::vector<std::string>& items) {
  // The text is saved first because clear() empties the edit field too. Filling an empty box
  // selects its first item, so the selection is dropped again before the saved text is put back.
  // Only editable boxes can take the text back.
  const QString text = combo->currentText();
  combo->clear();
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.push_back(DisplayText(item));
  combo->addItems(list);
  combo->setCurrentIndex(-1);
  combo->setEditText(text);
}

ScreenMetrics MetricsOf(const QScreen* screen) {
  ScreenMetrics metrics;
  if (!screen) return metrics;
  metrics.width = screen->geometry().width();
  metrics.height = screen->geometry().height();
  metrics.pixelsPerInch = qRound(screen->logicalDotsPerInch());
  return metrics;
}

}  // namespace

TSearchForm::TSearchForm(QWidget* owner, const std::string& historyFolder)
    : TSkinnedWindow(owner, Qt::Dialog), store_(historyFolder) {
  setObjectName(QStringLiteral("SearchForm"));
  setWindowTitle(QStringLiteral("SearchForm"));
  setFont(ProgramFont(11));
  SetBackground(SearchBackground());
  setFixedSize(SearchBackgroundSize);

  btnClose = MakeButton(this, ButtonArt::DialogClose, "btnClose");
  CIPYButton1 = MakeButton(this, ButtonArt::DialogStart, "CIPYButton1");
  btnCancel = MakeButton(this, ButtonArt::DialogCancel, "btnCancel");
  Label1 = MakeLabel(this, "Label1", "Search Engine:", 16, 46, 72, 13);
  Label2 = MakeLabel(this, "Label2", "Links:", 16, 70, 27, 13);
  Label3 = MakeLabel(this, "Label3", "Limit search to:", 16, 94, 73, 13);
  Label4 = MakeLabel(this, "Label4", "pages", 200, 94, 29, 13);

  comboSE = MakeCombo(this, "comboSE", false, 96, 42, 217);
  // The order must match the SearchEngine values, because item positions are compared with
  // LycosIndex and GoogleIndex and handed out as engineIndex.
  comboSE->addItems({QStringLiteral("Google"), QStringLiteral("AllTheWeb"), QStringLiteral("AltaVista"),
                     QStringLiteral("MSN"), QStringLiteral("Lycos"), QStringLiteral("Yahoo")});
  comboSE->setCurrentIndex(GoogleIndex);

  comboResults = MakeCombo(this, "comboResults", true, 96, 66, 97);
  comboResults->addItems(
      {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")});
  comboResults->setCurrentIndex(0);

  comboLimit = MakeCombo(this, "comboLimit", true, 96, 90, 97);
  comboLimit->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                        QStringLiteral("50"), QStringLiteral("100")});
  comboLimit->setCurrentIndex(0);
  comboLimit->setEnabled(false);

  comboLink = MakeCombo(this, "comboLink", true, 32, 149, 353);
  comboLink->setEnabled(false);
  radioLink = MakeRadio(this, "radioLink", "Search for Link:", 16, 132, 115);
  radioKeywords = MakeRadio(this, "radioKeywords", "Search for Keywords:", 16, 172, 145);
  // The radio signals are not connected yet, so radioLinkChange does not run here; comboLink and
  // comboLimit are disabled by hand above to match the keyword mode.
  radioKeywords->setChecked(true);
  comboKeyword = MakeCombo(this, "comboKeyword", true, 32, 189, 353);

  setTabOrder(comboSE, comboResults);
  setTabOrder(comboResults, comboLimit);
  setTabOrder(comboLimit, comboLink);
  setTabOrder(comboLink, radioLink);
  setTabOrder(radioLink, radioKeywords);
  setTabOrder(radioKeywords, comboKeyword);

  connect(btnClose, &TCIPYButton::clicked, this, &TSearchForm::btnCloseClick);
  connect(CIPYButton1, &TCIPYButton::clicked, this, &TSearchForm::CIPYButton1Click);
  connect(btnCancel, &TCIPYButton::clicked, this, &TSearchForm::btnCancelClick);
  // Switching modes toggles both buttons, so the handler runs twice; it works from the current
  // radio state, and the second run changes nothing.
  connect(radioLink, &QRadioButton::toggled, this, &TSearchForm::radioLinkChange);
  connect(radioKeywords, &QRadioButton::toggled, this, &TSearchForm::radioLinkChange);
  // activated, not currentIndexChanged: only the user's own choice runs the handler.
  connect(comboSE, &QComboBox::activated, this, &TSearchForm::comboSEChange);

  FormCreate();
}

TSearchForm::~TSearchForm() = default;

void TSearchForm::FormCreate() {
  Accepted = false;
}

// Returns the box texts as they stand, without checking them: results and limit can be typed
// freely, so they may be empty or not numeric.
SearchDialogValues TSearchForm::Values() const {
  SearchDialogValues values;
  values.engineIndex = comboSE->currentIndex();
  values.linkChecked = radioLink->isChecked();
  values.results = EightBitText(comboResults->currentText());
  values.limit = EightBitText(comboLimit->currentText());
  values.link = EightBitText(comboLink->currentText());
  values.keyword = EightBitText(comboKeyword->currentText());
  return values;
}

// Takes the box that belongs to the checked radio button. Text that trims to nothing is not added
// to the list, yet the dialog is still accepted. Trimming serves only that test: the comparison
// and the new entry use the text as typed, so "Foo" matches a listed "foo", but "foo" with a
// trailing space becomes its own entry. The entry must be added before close(), whose close event
// saves the lists.
void TSearchForm::CIPYButton1Click() {
  QComboBox* box = radioKeywords->isChecked() ? comboKeyword : comboLink;
  const QString text = box->currentText();
  if (!TrimText(EightBitText(text)).empty()) {
    bool known = false;
    for (int i = 0; i < box->count() && !known; ++i)
      known = box->itemText(i).compare(text, Qt::CaseInsensitive) == 0;
    if (!known) {
      box->addItem(text);
      // Adding to an empty list selects the new entry; the box keeps showing what was typed.
      box->setCurrentIndex(-1);
      box->setEditText(text);
    }
  }
  Accepted = true;
  close();
}

// Accepted stays false, but the close event still saves the history and placement.
void TSearchForm::btnCancelClick() {
  close();
}

void TSearchForm::btnCloseClick() {
  close();
}

void TSearchForm::radioLinkChange() {
  // This line comes first because the next two derive their state from comboLink: link mode
  // enables the link and limit boxes, keyword mode only the keyword box.
  comboLink->setEnabled(radioLink->isChecked());
  comboLimit->setEnabled(comboLink->isEnabled());
  comboKeyword->setEnabled(!comboLink->isEnabled());
  // Runs on a switch in either direction. Setting the index in code does not emit activated, so no
  // message appears.
  if (comboSE->currentIndex() == LycosIndex) comboSE->setCurrentIndex(GoogleIndex);
}

void TSearchForm::comboSEChange() {
  if (radioLink->isChecked() && comboSE->currentIndex() == LycosIndex) {
    ShowPlainMessage(this, QStringLiteral("Lycos does not offer this feature!"));
    comboSE->setCurrentIndex(GoogleIndex);
  }
}

void TSearchForm::showEvent(QShowEvent* event) {
  TSkinnedWindow::showEvent(event);
  if (event->spontaneous()) return;  // a window manager restoring a minimised window
  // Rearms the single write, so a dialog that is shown again saves again when it closes.
  storeWritten_ = false;
  ReadStore();
  emit shown();
}

void TSearchForm::closeEvent(QCloseEvent* event) {
  // The widget is hidden only after the close event has been handled, so the window state and
  // geometry read here are still those on display.
  WriteStore();
  TSkinnedWindow::closeEvent(event);
}

void TSearchForm::ReadStore() {
  const QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
  FormPlacement current;
  current.left = x();
  current.top = y();
  // Right and bottom lie one past the last pixel: at x 100 and width 400 this gives 500, where
  // QRect::right() would give 499.
  current.right = x() + width();
  current.bottom = y() + height();
  StoredFormState state;
  try {
    state = store_.Read(MetricsOf(screen), current);
  } catch (...) {
    // A file that cannot be read leaves the lists as they are and the dialog centred.
  }
  if (state.placed) {
    move(state.left, state.top);
  } else {
    CentreOnScreen();
  }
  if (state.show == FormShowState::Minimised) {
    setWindowState(windowState() | Qt::WindowMinimized);
  } else if (state.show == FormShowState::Maximised) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  // A list missing from the stored state leaves the box's items alone; one that is present but
  // empty clears them.
  if (state.keywordItems) SetItems(comboKeyword, *state.keywordItems);
  if (state.linkItems) SetItems(comboLink, *state.linkItems);
}

void TSearchForm::WriteStore() {
  if (storeWritten_) return;
  // Set before the write, so a failed write is not tried again by a second close event of the same
  // display.
  storeWritten_ = true;
  const QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
  FormPlacement placement;
  // 1 is normal, 2 minimised and 3 maximised; a window that is both minimised and maximised is
  // stored as 2.
  placement.showCmd = isMinimized() ? 2 : (isMaximized() ? 3 : 1);
  // For a maximised window this is the rectangle it returns to, not the one filling the screen.
  const QRect rect = normalGeometry().isValid() ? normalGeometry() : geometry();
  placement.left = rect.left();
  placement.top = rect.top();
  placement.right = rect.left() + rect.width();
  placement.bottom = rect.top() + rect.height();
  const std::string error = store_.Write(placement, MetricsOf(screen), Items(comboKeyword), Items(comboLink));
  // The dialog still closes and an accepted search still goes ahead.
  if (!error.empty()) ShowErrorBox(this, DisplayText(error));
}

}  // namespace linkvane
