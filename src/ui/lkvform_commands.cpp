// The main window's commands: New Search and Stop Search through the run, the result files,
// CSV export, printing, the maker's web page, About, close, minimise.
#include <QDesktopServices>
#include <QPointer>
#include <QPrinter>
#include <QUrl>

#include "results/csv.h"
#include "results/printlayout.h"
#include "results/resultsfile.h"
#include "ui/filedialogs.h"
#include "ui/lkvform.h"
#include "ui/lkvform_text.h"
#include "ui/messages.h"
#include "ui/printcanvas_qt.h"
#include "ui/splashform.h"

namespace linkvane {

void TLKVForm::btnNewSearchClick() {
  // New Search is disabled for the whole run, so this never nests in itself.
  if (searchInProgress_) return;
  searchInProgress_ = true;
  run_.btnNewSearchClick();
  searchInProgress_ = false;
  emit searchFinished();
  if (closeRequested_) {
    closeRequested_ = false;
    close();
  }
}

void TLKVForm::btnStopClick() {
  run_.btnStopClick();
}

void TLKVForm::btnOpenClick() {
  const std::optional<QString> name = AskFileName(this, OpenDialog);
  if (!name) return;
  LoadResultsFile(FilePathText(*name), ShownResultTable());
}

void TLKVForm::btnSaveClick() {
  ResultTable& table = ShownResultTable();
  const std::optional<QString> name = AskFileName(this, SaveDialogLKV);
  if (!name) return;
  const std::string error = SaveResultsFile(FilePathText(*name), table);
  if (!error.empty()) {
    ShowErrorBox(this, DisplayText(error));
    return;
  }
  const QString done = QStringLiteral("Results were saved successfully!");
  ShowTaskMessage(this, QStringLiteral("Save Complete"), done, done, MessageButtons::OK,
                  MessageIcon::Information);
}

void TLKVForm::btnCSVClick() {
  ResultTable& table = ShownResultTable();
  const std::optional<QString> name = AskFileName(this, SaveDialogCSV);
  if (!name) return;
  const std::string error = ExportCsv(FilePathText(*name), table);
  if (!error.empty()) {
    ShowErrorBox(this, DisplayText(error));
    return;
  }
  const QString done = QStringLiteral("Export to CSV file has been completed!");
  ShowTaskMessage(this, QStringLiteral("Export Complete"), done, done, MessageButtons::OK,
                  MessageIcon::Information);
}

void TLKVForm::btnPrintClick() {
  const ResultTable& table = ShownResultTable();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Search Results"));
  if (!AskPrint(this, printer)) return;
  QtPrintCanvas canvas(printer);
  const ResultTableReport report(table);
  const PrintSummary summary = PrintListView(canvas, "Search Results", report, true, true);
  // A printer that could not take the document (an unwritable PDF file, a stopped queue)
  // must not pass for a printout.
  if (!summary.printed) ShowErrorBox(this, QStringLiteral("Unable to print the results."));
}

void TLKVForm::btnHelpClick() {
  QDesktopServices::openUrl(QUrl(DisplayText(CurrentSettings().makerWebAddress)));
}

void TLKVForm::btnLinkvaneClick() {
  QDesktopServices::openUrl(QUrl(DisplayText(CurrentSettings().makerWebAddress)));
}

void TLKVForm::btnAboutClick() {
  // The splash window's timer never stops: the display ends at its next tick.
  if (splash_) splash_->ShowModal();
}

void TLKVForm::btnCloseClick() {
  close();
}

void TLKVForm::CIPYButton1Click() {
  showMinimized();
}

}  // namespace linkvane
