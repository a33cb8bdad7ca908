// TLKVForm: the main window. It holds the controls, the two result tables and the sort arrows,
// and is the window that the search run works through. The command handlers live in
// lkvform_commands.cpp, the sort clicks in lkvform_sort.cpp, the window operations of the
// search in lkvform_window.cpp.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>

#include "results/table.h"
#include "search/run.h"
#include "search/settings.h"
#include "search/window.h"
#include "ui/skinnedwindow.h"

class QLabel;

namespace linkvane {

class ResultTableModel;
class ResultView;
class TCIPYButton;
class TClickArea;
class TSearchForm;
class TSplashForm;

class TLKVForm : public TSkinnedWindow, public SearchWindow {
  Q_OBJECT

 public:
  // historyFolder holds the search dialog's history file.
  TLKVForm(Settings settings, std::string historyFolder, QWidget* parent = nullptr);
  ~TLKVForm() override;

  // The splash window that About shows again (owned by the caller).
  void SetSplashForm(TSplashForm* splash) { splash_ = splash; }

  // --- SearchWindow
  void SetStatusText(const std::string& text) override;
  void SetEngineLabel(const std::string& text) override;
  void ProcessPendingEvents() override;
  void Pause(int milliseconds) override;
  void SetCommandEnabled(Command command, bool enabled) override;
  bool IsCommandEnabled(Command command) const override;
  void ShowTable(TableId table) override;
  std::optional<SearchDialogValues> AskSearchRequest() override;
  ResultTable& Table(TableId table) override;

  // --- handlers
  void FormCreate();
  void btnNewSearchClick();
  void btnStopClick();
  void btnOpenClick();
  void btnSaveClick();
  void btnCSVClick();
  void btnPrintClick();
  void btnHelpClick();
  void btnAboutClick();
  void btnLinkvaneClick();
  void btnCloseClick();
  void CIPYButton1Click();
  void btnIncomingClick();
  void btnOutgoingClick();
  void Image1Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();

  // The table on show: listIncoming while btnIncoming is down, listOutgoing otherwise.
  TableId ShownTable() const;
  ResultTable& ShownResultTable() { return Table(ShownTable()); }
  const SortArrows& Arrows() const { return arrows_; }
  bool SearchInProgress() const { return searchInProgress_; }
  const Settings& CurrentSettings() const { return run_.CurrentSettings(); }
  SearchRun& Run() { return run_; }

  // --- controls
  TCIPYButton* btnClose = nullptr;
  TCIPYButton* CIPYButton1 = nullptr;  // minimise
  TCIPYButton* btnLinkvane = nullptr;
  TCIPYButton* btnIncoming = nullptr;
  TCIPYButton* btnOutgoing = nullptr;
  TCIPYButton* btnNewSearch = nullptr;
  TCIPYButton* btnStop = nullptr;
  TCIPYButton* btnOpen = nullptr;
  TCIPYButton* btnSave = nullptr;
  TCIPYButton* btnCSV = nullptr;
  TCIPYButton* btnPrint = nullptr;
  TCIPYButton* btnHelp = nullptr;
  TCIPYButton* btnAbout = nullptr;
  QLabel* lblSE = nullptr;
  QLabel* lblStatus = nullptr;
  ResultView* listIncoming = nullptr;
  ResultView* listOutgoing = nullptr;
  TClickArea* Image1 = nullptr;
  TClickArea* Image2 = nullptr;
  TClickArea* Image3 = nullptr;
  TClickArea* Image4 = nullptr;
  TClickArea* Image5 = nullptr;
  QLabel* upLinks = nullptr;
  QLabel* downLinks = nullptr;
  QLabel* upSERank = nullptr;
  QLabel* downSERank = nullptr;
  QLabel* upEmail = nullptr;
  QLabel* downEmail = nullptr;
  QLabel* upAlexa = nullptr;
  QLabel* downAlexa = nullptr;
  QLabel* upLinkPop = nullptr;
  QLabel* downLinkPop = nullptr;

 signals:
  // A search dialog has been shown and takes input (tests and the screenshot script fill it).
  void searchFormShown(linkvane::TSearchForm* form);
  // The status line or the engine label got a new text.
  void statusTextChanged(const QString& text);
  // A search run has returned.
  void searchFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateSortControls();
  TCIPYButton* CommandButton(Command command) const;
  void ClickColumnArea(int columnCode);
  void ShowArrowImages();

  ResultTable incoming_;
  ResultTable outgoing_;
  std::unique_ptr<ResultTableModel> incomingModel_;
  std::unique_ptr<ResultTableModel> outgoingModel_;
  SortArrows arrows_;
  SearchRun run_;
  std::string historyFolder_;
  TSplashForm* splash_ = nullptr;
  bool searchInProgress_ = false;
  bool closeRequested_ = false;  // a close that waits for the run to return
};

}  // namespace linkvane
