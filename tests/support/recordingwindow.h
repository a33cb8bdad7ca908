// A SearchWindow for tests: it records every call in order, runs a test's handler where the
// real window would dispatch pending events, and answers the search dialog with canned values.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "search/window.h"

namespace linkvane::test {

class RecordingWindow : public SearchWindow {
 public:
  std::vector<std::string> log;
  std::function<void()> onEvents;  // a click handled inside a pending-events pass
  std::optional<SearchDialogValues> answer;
  ResultTable incoming, outgoing;
  // As the main window is created: New Search, Open, Help and About enabled.
  std::array<bool, 8> enabled{true, false, true, false, false, false, true, true};
  std::string status = "Welcome to Linkvane";
  std::string label;

  void SetStatusText(const std::string& text) override {
    status = text;
    log.push_back("status:" + text);
  }
  void SetEngineLabel(const std::string& text) override {
    label = text;
    log.push_back("label:" + text);
  }
  void ProcessPendingEvents() override {
    log.push_back("events");
    if (onEvents) onEvents();
  }
  void Pause(int ms) override { log.push_back("pause:" + std::to_string(ms)); }
  void SetCommandEnabled(Command c, bool on) override { enabled[static_cast<std::size_t>(c)] = on; }
  bool IsCommandEnabled(Command c) const override { return enabled[static_cast<std::size_t>(c)]; }
  void ShowTable(TableId t) override {
    log.push_back(t == TableId::Incoming ? "show:incoming" : "show:outgoing");
  }
  std::optional<SearchDialogValues> AskSearchRequest() override {
    log.push_back("dialog");
    return answer;
  }
  ResultTable& Table(TableId t) override { return t == TableId::Incoming ? incoming : outgoing; }

  // The log without the pending-events passes, for tests about what is shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& entry : log)
      if (entry != "events") shown.push_back(entry);
    return shown;
  }

  std::string EnabledNames() const {
    static const char* names[] = {"new", "stop", "open", "save", "csv", "print", "help", "about"};
    std::string text;
    for (std::size_t i = 0; i < enabled.size(); ++i)
      if (enabled[i]) text += std::string(text.empty() ? "" : " ") + names[i];
    return text;
  }
};

}  // namespace linkvane::test
