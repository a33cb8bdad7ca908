// A window for the fuzz targets: records the status line, never pauses, holds both tables.
#pragma once

#include <optional>
#include <string>

#include "search/window.h"

namespace linkvane::fuzz {

class RecordingWindow : public SearchWindow {
 public:
  void SetStatusText(const std::string& text) override { status = text; }
  void SetEngineLabel(const std::string& text) override { engine = text; }
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  void SetCommandEnabled(Command, bool) override {}
  bool IsCommandEnabled(Command) const override { return true; }
  void ShowTable(TableId) override {}
  std::optional<SearchDialogValues> AskSearchRequest() override { return std::nullopt; }
  ResultTable& Table(TableId table) override { return table == TableId::Incoming ? incoming : outgoing; }

  std::string status;
  std::string engine;
  ResultTable incoming;
  ResultTable outgoing;
};

}  // namespace linkvane::fuzz
