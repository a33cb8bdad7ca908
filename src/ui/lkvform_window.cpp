// TLKVForm as the search run sees it: status texts, pending events, pauses, button states,
// the view switch, the search dialog and the two tables.
#include <QCoreApplication>
#include <QLabel>
#include <QThread>

#include "ui/cipybutton.h"
#include "ui/lkvform.h"
#include "ui/lkvform_text.h"
#include "ui/resultview.h"
#include "ui/searchform.h"

namespace linkvane {

void TLKVForm::SetStatusText(const std::string& text) {
  lblStatus->setText(DisplayText(text));
  lblStatus->adjustSize();
  emit statusTextChanged(lblStatus->text());
}

void TLKVForm::SetEngineLabel(const std::string& text) {
  lblSE->setText(DisplayText(text));
  lblSE->adjustSize();
  emit statusTextChanged(lblSE->text());
}

void TLKVForm::ProcessPendingEvents() {
  // Returns at once when nothing is queued; the handlers it runs are nested inside the run.
  QCoreApplication::processEvents();
}

void TLKVForm::Pause(int milliseconds) {
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

TCIPYButton* TLKVForm::CommandButton(Command command) const {
  switch (command) {
    case Command::NewSearch:
      return btnNewSearch;
    case Command::Stop:
      return btnStop;
    case Command::Open:
      return btnOpen;
    case Command::Save:
      return btnSave;
    case Command::Csv:
      return btnCSV;
    case Command::Print:
      return btnPrint;
    case Command::Help:
      return btnHelp;
    case Command::About:
      return btnAbout;
  }
  return btnNewSearch;
}

void TLKVForm::SetCommandEnabled(Command command, bool enabled) {
  CommandButton(command)->setEnabled(enabled);
}

bool TLKVForm::IsCommandEnabled(Command command) const {
  return CommandButton(command)->isEnabled();
}

void TLKVForm::ShowTable(TableId table) {
  if (table == TableId::Incoming) {
    btnIncomingClick();
  } else {
    btnOutgoingClick();
  }
}

std::optional<SearchDialogValues> TLKVForm::AskSearchRequest() {
  // A fresh dialog for every search, destroyed before the scraper runs.
  auto dialog = std::make_unique<TSearchForm>(this, historyFolder_);
  connect(dialog.get(), &TSearchForm::shown, this,
          [this, form = dialog.get()] { emit searchFormShown(form); });
  dialog->ShowModal();
  if (!dialog->Accepted) return std::nullopt;
  return dialog->Values();
}

ResultTable& TLKVForm::Table(TableId table) {
  return table == TableId::Incoming ? incoming_ : outgoing_;
}

TableId TLKVForm::ShownTable() const {
  return btnIncoming->Down() ? TableId::Incoming : TableId::Outgoing;
}

void TLKVForm::btnIncomingClick() {
  btnIncoming->setDown(true);
  btnOutgoing->setDown(false);
  listIncoming->show();
  listOutgoing->hide();
}

void TLKVForm::btnOutgoingClick() {
  btnIncoming->setDown(false);
  btnOutgoing->setDown(true);
  listIncoming->hide();
  listOutgoing->show();
}

}  // namespace linkvane
