// The main window's common dialogs: OpenDialog, SaveDialogLKV, SaveDialogCSV and PrintDialog,
// each a thin wrapper over the Qt dialog with its title, filter and default extension. Tests
// give them canned answers instead of showing them.
#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace linkvane {

struct FileDialogSetup {
  const char* title;
  const char* filter;         // Qt form: "Description (*.ext)"
  const char* defaultSuffix;  // without the dot
  bool save;
};

inline constexpr FileDialogSetup OpenDialog{"Open Saved Results", "Saved Results (*.lkv)", "lkv", false};
inline constexpr FileDialogSetup SaveDialogLKV{"Save Search Results", "Results (*.lkv)", "lkv", true};
inline constexpr FileDialogSetup SaveDialogCSV{"Export to CSV", "CSV files (*.csv)", "csv", true};

// A name without an extension gets the dialog's default one; a name with one keeps it.
QString WithDefaultSuffix(const QString& fileName, const char* defaultSuffix);

// Shows the dialog modally: the chosen name (default extension applied), nothing on cancel.
// The open dialog accepts names of files that do not exist; the save dialogs replace an
// existing file without asking.
std::optional<QString> AskFileName(QWidget* owner, const FileDialogSetup& setup);

// The system's print dialog with its default options, on printer; true when accepted.
bool AskPrint(QWidget* owner, QPrinter& printer);

// Canned answers: each serves the next call of its kind and is then gone.
class FileDialogHook {
 public:
  // The next file dialog shows nothing and returns this name; an empty name is a cancel.
  static void setNextFileName(const QString& fileName);
  // The next print dialog shows nothing; accepted prints to pdfFile (a PDF file).
  static void setNextPrintAccepted(bool accepted, const QString& pdfFile = QString());
  static void clear();
  // The setup of the last file dialog asked for (canned or shown).
  static std::optional<FileDialogSetup> LastFileDialog();
};

}  // namespace linkvane
