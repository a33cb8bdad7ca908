// The main window as the search run, the scrapers and result recording see it. The Qt main
// window, the command line and the tests each implement it.
#pragma once

#include <optional>
#include <string>

#include "results/table.h"

namespace linkvane {

// The eight command buttons, in the order in which they are enabled and disabled.
enum class Command { NewSearch, Stop, Open, Save, Csv, Print, Help, About };
inline constexpr Command AllCommands[] = {Command::NewSearch, Command::Stop, Command::Open, Command::Save,
                                          Command::Csv,       Command::Print, Command::Help, Command::About};

enum class TableId { Incoming, Outgoing };  // listIncoming (keywords), listOutgoing (links)

// The six values the run reads from an accepted search dialog, exactly as the controls hold them.
struct SearchDialogValues {
  int engineIndex = 0;      // comboSE's selected index
  bool linkChecked = false; // radioLink
  std::string results = "10";
  std::string limit = "10";
  std::string link;
  std::string keyword;
};

class SearchWindow {
 public:
  virtual ~SearchWindow() = default;
  virtual void SetStatusText(const std::string& text) = 0;   // lblStatus
  virtual void SetEngineLabel(const std::string& text) = 0;  // lblSE
  // Handle every window event already queued, then return at once.
  virtual void ProcessPendingEvents() = 0;
  // Block the thread; no window events run meanwhile.
  virtual void Pause(int milliseconds) = 0;
  virtual void SetCommandEnabled(Command command, bool enabled) = 0;
  virtual bool IsCommandEnabled(Command command) const = 0;
  // btnIncomingClick / btnOutgoingClick.
  virtual void ShowTable(TableId table) = 0;
  // Shows a fresh search dialog modally; the values when START was pressed, nothing otherwise.
  virtual std::optional<SearchDialogValues> AskSearchRequest() = 0;
  virtual ResultTable& Table(TableId table) = 0;
};

}  // namespace linkvane
