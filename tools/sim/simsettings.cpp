// The settings file of the simulated web.
#include "simsettings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "routes.h"

namespace linkvane::sim {

std::string SettingsText(const std::string& address, const std::vector<int>& ports, bool realPauses) {
  std::string text = "[Hosts]\r\n";
  // Stops at the shorter list: three ports give lines for Google, AllTheWeb and AltaVista only,
  // and ports beyond the tenth are ignored.
  for (std::size_t i = 0; i < HostSettingNames.size() && i < ports.size(); ++i) {
    text += std::string(HostSettingNames[i]) + "=" + address + ":" + std::to_string(ports[i]) + "\r\n";
  }
  const std::string pause = realPauses ? "500" : "0";
  text += "\r\n[Timing]\r\nPagePauseMs=" + pause + "\r\nRowPauseMs=" + pause + "\r\n";
  return text;
}

std::string WriteSettingsFile(const std::string& path, const std::string& text) {
  // Staying in the target's directory lets the rename replace it in one step; the process id keeps
  // concurrent processes off each other's partial file.
  const std::string partial = path + ".partial." + std::to_string(getpid());
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return "cannot write the settings file " + path + ": " + std::strerror(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Closing flushes buffered bytes, so a full disk may show only here; it runs even after a short
  // write, to release the handle.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(partial.c_str(), path.c_str()) != 0) {
    // Taken before the cleanup, since std::remove can overwrite errno.
    const std::string reason = std::strerror(errno);
    std::remove(partial.c_str());
    return "cannot write the settings file " + path + ": " + reason;
  }
  return {};
}

}  // namespace linkvane::sim
