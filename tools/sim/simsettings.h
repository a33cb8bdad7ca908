// The settings file that points linkvane at the simulated web.
#pragma once

#include <string>
#include <vector>

namespace linkvane::sim {

// [Hosts] with one "address:port" per host setting (ports in HostSettingNames order) and
// [Timing] with both pauses 0, or 500 when the real pauses are wanted; CR LF line ends.
std::string SettingsText(const std::string& address, const std::vector<int>& ports, bool realPauses);

// Writes beside the target and renames, so a reader never sees half a file. The error text,
// or empty on success.
std::string WriteSettingsFile(const std::string& path, const std::string& text);

}  // namespace linkvane::sim
