// The common dialogs and their canned answers.
#include "ui/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace linkvane {

namespace {

// Asks the user for file names and print approval, or takes the answer from one shared store of
// prepared replies. The hook's setters fill that store, and the next question of the matching kind
// uses its reply up and shows no dialog. A file question also records its setup there, and names
// from either source pass through the same default-extension step. With no reply waiting, a modal
// Qt dialog is run.
struct Canned {
  std::optional<QString> fileName;
  std::optional<bool> printAccepted;
  QString pdfFile;
  std::optional<FileDialogSetup> lastFileDialog;
};

Canned& Answers() {
  static Canned canned;
  return canned;
}

}  // namespace

// With "lkv", both "results" and "results." become "results.lkv", while "results.txt" is returned
// unchanged. An empty name stays empty rather than turning into a bare extension.
QString WithDefaultSuffix(const QString& fileName, const char* defaultSuffix) {
  if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  QString named = fileName;
  if (!named.endsWith(QLatin1Char('.'))) named += QLatin1Char('.');
  return named + QLatin1String(defaultSuffix);
}

std::optional<QString> AskFileName(QWidget* owner, const FileDialogSetup& setup) {
  Canned& canned = Answers();
  // Recorded before any answer is known, so a cancelled dialog is remembered too.
  canned.lastFileDialog = setup;
  QString chosen;
  if (canned.fileName) {
    chosen = *canned.fileName;
    canned.fileName.reset();
  } else {
    QFileDialog dialog(owner, QString::fromLatin1(setup.title), QString(), QString::fromLatin1(setup.filter));
    dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // the open dialog also takes a name that does not exist
    dialog.setDefaultSuffix(QString::fromLatin1(setup.defaultSuffix));
    // Replacing without a question is how these dialogs have always behaved.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    chosen = dialog.selectedFiles().constFirst();
  }
  // An engaged but empty canned name ends here, giving the caller the same result as a real
  // cancel.
  if (chosen.isEmpty()) return std::nullopt;
  return WithDefaultSuffix(chosen, setup.defaultSuffix);
}

bool AskPrint(QWidget* owner, QPrinter& printer) {
  Canned& canned = Answers();
  if (canned.printAccepted) {
    const bool accepted = *canned.printAccepted;
    canned.printAccepted.reset();
    if (accepted && !canned.pdfFile.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(canned.pdfFile);
    }
    // The path is dropped with its answer, even after a refusal that never used it.
    canned.pdfFile.clear();
    return accepted;
  }
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

void FileDialogHook::setNextFileName(const QString& fileName) {
  Answers().fileName = fileName;
}

void FileDialogHook::setNextPrintAccepted(bool accepted, const QString& pdfFile) {
  Answers().printAccepted = accepted;
  Answers().pdfFile = pdfFile;
}

void FileDialogHook::clear() {
  Answers() = Canned{};
}

std::optional<FileDialogSetup> FileDialogHook::LastFileDialog() {
  return Answers().lastFileDialog;
}

}  // namespace linkvane
