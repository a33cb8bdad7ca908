// The message functions over QMessageBox, the two button and icon mappings, and the hook.
#include "ui/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace linkvane {

namespace {

// Shows modal messages and translates the pressed button into a DialogResult. Each of the four
// message functions first offers its request to MessageBoxHook::Take; if an answer is pending, no
// box is built. Otherwise it sets up a QMessageBox and runs it through RunBox, and the task and
// fallback forms map the button back. The two variables here are the state behind the hook, shared
// by all message calls and not guarded by a lock.
std::optional<int> pendingAnswer;
std::optional<MessageRequest> lastRequest;

struct ButtonBit {
  int bit;
  QMessageBox::StandardButton task;
  QMessageBox::StandardButton fallback;
};

// TaskButtons and FallbackFor both walk this table, and the two button columns differ only for
// Close. A new button needs a row here and a case in PressedToResult, or pressing it would count
// as OK.
constexpr ButtonBit ButtonBits[] = {
    {MessageButtons::OK, QMessageBox::Ok, QMessageBox::Ok},
    {MessageButtons::Yes, QMessageBox::Yes, QMessageBox::Yes},
    {MessageButtons::No, QMessageBox::No, QMessageBox::No},
    {MessageButtons::Cancel, QMessageBox::Cancel, QMessageBox::Cancel},
    {MessageButtons::Retry, QMessageBox::Retry, QMessageBox::Retry},
    {MessageButtons::Close, QMessageBox::Close, QMessageBox::Abort},
};

// Serves both dialog forms, which is why Close and Abort share a result. The default also takes
// NoButton, so a box that ends without a clicked button reports OK.
int PressedToResult(QMessageBox::StandardButton pressed) {
  switch (pressed) {
    case QMessageBox::Cancel:
      return DialogResult::Cancel;
    case QMessageBox::Retry:
      return DialogResult::Retry;
    case QMessageBox::Yes:
      return DialogResult::Yes;
    case QMessageBox::No:
      return DialogResult::No;
    case QMessageBox::Close:
    case QMessageBox::Abort:
      return DialogResult::Abort;
    default:
      return DialogResult::OK;
  }
}

// Runs the box modally and gives the standard button pressed. Escape or the window's own
// close gives the escape button Qt chose (Cancel, No, Close... or the only button there is).
QMessageBox::StandardButton RunBox(QMessageBox& box) {
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return QMessageBox::NoButton;
  // standardButton wants a non-const pointer but only looks the button up.
  return box.standardButton(const_cast<QAbstractButton*>(clicked));
}

void CentreOnScreen(QMessageBox& box) {
  // The box has not been shown yet, so it needs its size settled before its centre means anything.
  // With an available area of 1920 x 1040 at the origin and a 300 x 120 box, the centres are (959,
  // 519) and (149, 59), which puts the corner at (810, 460).
  box.adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  box.move(screen->availableGeometry().center() - box.rect().center());
}

}  // namespace

// Collects the buttons bit by bit: 6 is Yes (2) plus No (4). Unknown bits are ignored, and 0 gives
// an empty set, which ShowTaskMessage replaces with OK.
QMessageBox::StandardButtons TaskButtons(int messageButtons) {
  QMessageBox::StandardButtons buttons;
  for (const ButtonBit& b : ButtonBits) {
    if (messageButtons & b.bit) buttons |= b.task;
  }
  return buttons;
}

QMessageBox::Icon TaskIcon(int messageIcon) {
  switch (messageIcon) {
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int TaskResult(QMessageBox::StandardButton pressed) {
  return PressedToResult(pressed);
}

FallbackDialog FallbackFor(int messageButtons, int messageIcon) {
  FallbackDialog dialog;
  // FallbackDialog gives icon no default value, so it has to be assigned on every path.
  dialog.icon = TaskIcon(messageIcon);
  switch (messageIcon) {
    case MessageIcon::Warning:
      dialog.caption = QStringLiteral("Warning");
      break;
    case MessageIcon::Question:
      dialog.caption = QStringLiteral("Confirm");
      break;
    case MessageIcon::Error:
      dialog.caption = QStringLiteral("Error");
      break;
    case MessageIcon::Information:
      dialog.caption = QStringLiteral("Information");
      break;
    default:
      dialog.caption = QString::fromLatin1(ApplicationTitle);
      break;
  }
  for (const ButtonBit& b : ButtonBits) {
    if (messageButtons & b.bit) dialog.buttons |= b.fallback;
  }
  return dialog;
}

int FallbackResult(QMessageBox::StandardButton pressed) {
  return PressedToResult(pressed);
}

int ShowTaskMessage(QWidget* owner, const QString& title, const QString& instruction, const QString& content,
                    int messageButtons, int messageIcon) {
  // The canned answer is returned as it is, without checking that its button was among those asked
  // for.
  if (auto answer = MessageBoxHook::Take(
          {MessageRequest::Kind::Task, owner, title, instruction, content, messageButtons, messageIcon}))
    return *answer;
  QMessageBox box(owner);
  box.setWindowTitle(title);
  box.setIcon(TaskIcon(messageIcon));
  // By default Qt guesses the format, and text that looks like tags would be rendered as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(instruction);
  box.setInformativeText(content);
  QMessageBox::StandardButtons buttons = TaskButtons(messageButtons);
  // A box without buttons could not be dismissed; the task dialog shows OK in that case too.
  box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  return TaskResult(RunBox(box));
}

int ShowFallbackMessage(const QString& content, int messageButtons, int messageIcon) {
  // Worked out before the hook is asked, so that a recorded request carries the caption the box
  // would show.
  const FallbackDialog dialog = FallbackFor(messageButtons, messageIcon);
  if (auto answer = MessageBoxHook::Take({MessageRequest::Kind::Fallback,
                                          nullptr,
                                          dialog.caption,
                                          {},
                                          content,
                                          messageButtons,
                                          messageIcon}))
    return *answer;
  QMessageBox box;
  box.setWindowTitle(dialog.caption);
  box.setIcon(dialog.icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(content);
  box.setStandardButtons(dialog.buttons ? dialog.buttons : QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  return FallbackResult(RunBox(box));
}

void ShowPlainMessage(QWidget* owner, const QString& text) {
  const QString title = QString::fromLatin1(ApplicationTitle);
  // The test is whether an answer exists, not its value: even a canned DialogResult::None
  // suppresses the box. The value is dropped, but the answer is used up.
  if (MessageBoxHook::Take({MessageRequest::Kind::Plain, owner, title, {}, text, MessageButtons::OK, 0}))
    return;
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // Has to follow the text settings, since the box's size depends on them.
  CentreOnScreen(box);
  RunBox(box);
}

void ShowErrorBox(QWidget* owner, const QString& text) {
  const QString title = QString::fromLatin1(ApplicationTitle);
  if (MessageBoxHook::Take(
          {MessageRequest::Kind::Error, owner, title, {}, text, MessageButtons::OK, MessageIcon::Error}))
    return;
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  RunBox(box);
}

// Answers do not queue: a second call before the next message replaces the first.
void MessageBoxHook::setNextAnswer(int dialogResult) {
  pendingAnswer = dialogResult;
}

void MessageBoxHook::clear() {
  pendingAnswer.reset();
  lastRequest.reset();
}

bool MessageBoxHook::HasPendingAnswer() {
  return pendingAnswer.has_value();
}

std::optional<MessageRequest> MessageBoxHook::LastRequest() {
  return lastRequest;
}

// Records the request even when no answer is pending, so LastRequest also describes boxes that
// were really shown. The answer is copied out before the reset, which leaves the following message
// call to show its box.
std::optional<int> MessageBoxHook::Take(const MessageRequest& request) {
  lastRequest = request;
  std::optional<int> answer = pendingAnswer;
  pendingAnswer.reset();
  return answer;
}

}  // namespace linkvane
