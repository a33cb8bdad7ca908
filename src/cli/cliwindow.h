// The search window of the headless front end: status texts go to stderr, pauses sleep, and
// Ctrl-C is the Stop Search button.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "search/window.h"

namespace linkvane::cli {

class CliWindow : public SearchWindow {
 public:
  // values: what AskSearchRequest answers, once. quiet: no status lines on stderr.
  CliWindow(std::optional<SearchDialogValues> values, bool quiet);

  // Called from ProcessPendingEvents after the first Ctrl-C (the run's btnStopClick).
  void SetStopHandler(std::function<void()> stop) { stop_ = std::move(stop); }
  // First SIGINT: a stop request at the next pending-events pass; second: exit 130 at once.
  static void InstallInterruptHandler();

  // The engine label is printed once, before the first status line; the run's own setting
  // of it then prints nothing more.
  void AnnounceEngineLabel(const std::string& text);

  void SetStatusText(const std::string& text) override;
  void SetEngineLabel(const std::string& text) override;
  void ProcessPendingEvents() override;
  void Pause(int milliseconds) override;
  void SetCommandEnabled(Command command, bool enabled) override;
  bool IsCommandEnabled(Command command) const override;
  void ShowTable(TableId table) override { shown_ = table; }
  std::optional<SearchDialogValues> AskSearchRequest() override;
  ResultTable& Table(TableId table) override { return table == TableId::Incoming ? incoming_ : outgoing_; }

  TableId ShownTable() const { return shown_; }

 private:
  std::optional<SearchDialogValues> values_;
  bool quiet_;
  bool engineLabelShown_ = false;
  bool stopDelivered_ = false;
  std::function<void()> stop_;
  std::array<bool, std::size(AllCommands)> enabled_{};
  TableId shown_ = TableId::Incoming;
  ResultTable incoming_;
  ResultTable outgoing_;
};

}  // namespace linkvane::cli
