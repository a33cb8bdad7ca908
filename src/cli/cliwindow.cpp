// CliWindow: stderr status lines, sleeping pauses and the Ctrl-C stop.
#include "cli/cliwindow.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace linkvane::cli {

namespace {

// A signal handler can only reach a flag of static storage; it is read on the one thread.
volatile std::sig_atomic_t interruptCount = 0;

extern "C" void OnInterrupt(int) {
  if (interruptCount >= 1) _exit(130);  // the second Ctrl-C does not wait for the row
  interruptCount = interruptCount + 1;
}

}  // namespace

CliWindow::CliWindow(std::optional<SearchDialogValues> values, bool quiet)
    : values_(std::move(values)), quiet_(quiet) {
  // As the main window starts: New Search, Open, Help and About enabled.
  SetCommandEnabled(Command::NewSearch, true);
  SetCommandEnabled(Command::Open, true);
  SetCommandEnabled(Command::Help, true);
  SetCommandEnabled(Command::About, true);
}

void CliWindow::InstallInterruptHandler() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a fetch or a pause goes on; the stop is seen after it
  sigaction(SIGINT, &action, nullptr);
}

void CliWindow::SetStatusText(const std::string& text) {
  if (quiet_) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void CliWindow::AnnounceEngineLabel(const std::string& text) {
  SetEngineLabel(text);
}

void CliWindow::SetEngineLabel(const std::string& text) {
  if (quiet_ || engineLabelShown_) return;
  engineLabelShown_ = true;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void CliWindow::ProcessPendingEvents() {
  // Ctrl-C is the one event a headless run has; it is handled here, where the window would
  // dispatch a click on Stop Search.
  if (interruptCount > 0 && !stopDelivered_) {
    stopDelivered_ = true;
    if (stop_) stop_();
  }
}

void CliWindow::Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void CliWindow::SetCommandEnabled(Command command, bool enabled) {
  enabled_[static_cast<std::size_t>(command)] = enabled;
}

bool CliWindow::IsCommandEnabled(Command command) const {
  return enabled_[static_cast<std::size_t>(command)];
}

std::optional<SearchDialogValues> CliWindow::AskSearchRequest() {
  std::optional<SearchDialogValues> values = std::move(values_);
  values_.reset();
  return values;
}

}  // namespace linkvane::cli
