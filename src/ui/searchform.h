// TSearchForm: the search request dialog. A fresh one is shown modally for every New Search;
// START accepts it, CLOSE and the cross leave it. Its link and keyword history lists and its
// place on the screen are kept in the file "Linkvane" beside the settings file, read each time
// the dialog is shown and written each time it closes.
#pragma once

#include <QString>
#include <string>

#include "results/history.h"
#include "search/window.h"
#include "ui/skinnedwindow.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace linkvane {

class TCIPYButton;

class TSearchForm : public TSkinnedWindow {
  Q_OBJECT

 public:
  // historyFolder holds the history file.
  TSearchForm(QWidget* owner, const std::string& historyFolder);
  ~TSearchForm() override;

  // False until START is pressed.
  bool Accepted = false;

  // What the run reads from the dialog once it has closed.
  SearchDialogValues Values() const;

  TCIPYButton* btnClose = nullptr;
  TCIPYButton* CIPYButton1 = nullptr;  // START
  TCIPYButton* btnCancel = nullptr;    // CLOSE
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* comboSE = nullptr;
  QComboBox* comboResults = nullptr;
  QComboBox* comboLimit = nullptr;
  QComboBox* comboLink = nullptr;
  QRadioButton* radioLink = nullptr;
  QRadioButton* radioKeywords = nullptr;
  QComboBox* comboKeyword = nullptr;

  void CIPYButton1Click();
  void btnCancelClick();
  void btnCloseClick();
  void radioLinkChange();
  void comboSEChange();

 signals:
  // The dialog is on screen and has read its history (it now takes input).
  void shown();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void ReadStore();
  void WriteStore();

  SearchHistoryStore store_;
  bool storeWritten_ = false;  // one write per display, however the dialog was closed
};

}  // namespace linkvane
