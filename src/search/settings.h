// The settings file: every host the program contacts, the pauses, the fetcher's limits and
// the maker's address and name. Every key has a default; see the README for the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/fetcher.h"

namespace linkvane {

struct HostSettings {  // [Hosts]: "host" or "host:port", put after "http://"
  std::string Google;
  std::string AllTheWeb;
  std::string AltaVista;
  std::string AltaVistaLinkPopularity;
  std::string MSN;
  std::string Bing;
  std::string Lycos;
  std::string Yahoo;
  std::string YahooSiteExplorer;
  std::string Alexa;
};

struct Settings {
  HostSettings hosts;      // defaults: the services' own public host names
  int pagePauseMs = 500;   // [Timing] PagePauseMs: the Google pause after each result page
  int rowPauseMs = 500;    // [Timing] RowPauseMs: between a row's two figure requests
  FetchOptions network;    // [Network]
  std::string makerWebAddress;  // [Maker] WebAddress
  std::string makerName;        // [Maker] Name

  Settings();  // every default
};

// --settings FILE, else $LINKVANE_SETTINGS, else $XDG_CONFIG_HOME/Linkvane/settings.ini
// (~/.config when XDG_CONFIG_HOME is unset).
std::string ResolveSettingsPath(const std::optional<std::string>& commandLinePath);
// The folder that holds the settings file (the search dialog's history file lives there too).
std::string SettingsFolder(const std::string& settingsPath);

// A missing file or key gives the default; a malformed number gives the default and a
// warning text appended to warnings.
Settings LoadSettings(const std::string& path, std::vector<std::string>* warnings = nullptr);

}  // namespace linkvane
