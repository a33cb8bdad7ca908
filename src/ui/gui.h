// The window front end: start-up with the splash window, then the main window's event loop.
#pragma once

#include <optional>
#include <string>

namespace linkvane {

int RunGui(int argc, char** argv, const std::optional<std::string>& settingsPath);

}  // namespace linkvane
