// Modal messages: ShowTaskMessage (title, instruction, content, buttons, icon -> the button
// pressed), the older-system mapping kept as pure functions, the plain message box and the
// error box, and MessageBoxHook, through which tests give every one of them a canned answer.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace linkvane {

// The title of the application object: the caption of the plain message box, the error box
// and the older-system dialog of an icon code it does not know.
inline constexpr char ApplicationTitle[] = "Linkvane";

// MessageButtons: a set of these bits.
namespace MessageButtons {
inline constexpr int OK = 1;
inline constexpr int Yes = 2;
inline constexpr int No = 4;
inline constexpr int Cancel = 8;
inline constexpr int Retry = 16;
inline constexpr int Close = 32;  // Abort on the older-system dialog
}  // namespace MessageButtons

// MessageIcon codes; any other code shows no icon.
namespace MessageIcon {
inline constexpr int Warning = 101;
inline constexpr int Question = 102;
inline constexpr int Error = 103;
inline constexpr int Information = 104;
}  // namespace MessageIcon

// DialogResult: what ShowTaskMessage returns.
namespace DialogResult {
inline constexpr int None = 0;  // nothing was shown
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;  // also the Close button
inline constexpr int Retry = 4;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace DialogResult

// The message box of ShowTaskMessage: buttons from the bits (Close for bit 32), the icon from
// the code, and the pressed button back as a DialogResult (an unknown button gives OK).
QMessageBox::StandardButtons TaskButtons(int messageButtons);
QMessageBox::Icon TaskIcon(int messageIcon);
int TaskResult(QMessageBox::StandardButton pressed);

// The older-system dialog: it shows the content alone under the caption of its type.
struct FallbackDialog {
  QString caption;  // "Warning", "Confirm", "Error", "Information", else ApplicationTitle
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;  // bit 32 becomes Abort
};
FallbackDialog FallbackFor(int messageButtons, int messageIcon);
int FallbackResult(QMessageBox::StandardButton pressed);

// Modal to owner (application-modal when owner is null). With no button bit set the box
// still offers OK, so it can always be dismissed.
int ShowTaskMessage(QWidget* owner, const QString& title, const QString& instruction, const QString& content,
                    int messageButtons, int messageIcon);
// The older-system form of the same call: the content under the caption of the icon's type.
int ShowFallbackMessage(const QString& content, int messageButtons, int messageIcon);
// The class library's plain message box: one OK, no icon, titled ApplicationTitle, centred on
// the screen.
void ShowPlainMessage(QWidget* owner, const QString& text);
// The standard error box: error icon, one OK, titled ApplicationTitle.
void ShowErrorBox(QWidget* owner, const QString& text);

// What a message call asked for; kept by MessageBoxHook for tests to read back.
struct MessageRequest {
  enum class Kind { Task, Fallback, Plain, Error };
  Kind kind = Kind::Task;
  QWidget* owner = nullptr;
  QString title;  // the caption that shows
  QString instruction;
  QString content;
  int buttons = 0;
  int icon = 0;
};

// A canned answer for the next message: when set, the next message call shows nothing,
// records its request and returns the answer (a DialogResult). One answer serves one call.
class MessageBoxHook {
 public:
  static void setNextAnswer(int dialogResult);
  static void clear();  // drops a pending answer and the last request
  static bool HasPendingAnswer();
  static std::optional<MessageRequest> LastRequest();

  // Used by the message functions: takes the pending answer, recording the request.
  static std::optional<int> Take(const MessageRequest& request);
};

}  // namespace linkvane
