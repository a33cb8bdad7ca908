// Loading the settings file and finding it.
#include "search/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "results/ini.h"
#include "search/wholenumber.h"

namespace linkvane {

// Fills in defaults, then lets the settings file override them key by key. LoadSettings constructs
// a Settings, which already holds every default, and passes its fields by reference to a Reader.
// The Reader writes a field only when the file supplies an acceptable value, so whatever the field
// held before serves as the fallback. The path helpers are separate: they decide which file to
// read and which folder holds it.
Settings::Settings() {
  hosts.Google = "www.google.com";
  hosts.AllTheWeb = "www.alltheweb.com";
  hosts.AltaVista = "www.altavista.com";
  hosts.AltaVistaLinkPopularity = "altavista.com";
  hosts.MSN = "search.msn.com";
  hosts.Bing = "www.bing.com";
  hosts.Lycos = "search.lycos.com";
  hosts.Yahoo = "search.yahoo.com";
  hosts.YahooSiteExplorer = "siteexplorer.search.yahoo.com";
  hosts.Alexa = "www.alexa.com";
  makerWebAddress = "https://linkvane.example.com/";
  makerName = "Linkvane Software";
}

namespace {

// Treats a variable that is set but empty like one that is unset, so callers need only a null
// check.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string HomeFolder() {
  if (const char* home = NonEmptyEnv("HOME")) return home;
  // The passwd entry lives in storage owned by the C library; returning a std::string copies the
  // folder out of it.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

class Reader {
 public:
  // The file is loaded once here, and each lookup then works on ini_. A null warnings pointer is
  // allowed and silences the messages.
  Reader(const std::string& path, std::vector<std::string>* warnings)
      : path_(path), ini_(IniFile::Load(path)), warnings_(warnings) {}

  // An empty host would give addresses without a host, so it counts as unset.
  void Host(const char* key, std::string& value) const {
    const std::optional<std::string> text = ini_.Get("Hosts", key);
    if (text && !text->empty()) value = *text;
  }

  void Text(const char* section, const char* key, std::string& value) const {
    // Unlike Host, this accepts an empty text, so a key present with no value replaces the default
    // with "".
    if (const std::optional<std::string> text = ini_.Get(section, key)) value = *text;
  }

  // On entry value must already hold the default, since rejected input leaves it untouched and the
  // warning prints it. PagePauseMs = -5 keeps 500 and reports "is below 0; using 500".
  template <typename Number>
  void WholeNumber(const char* section, const char* key, Number& value, std::int32_t minimum = 0) const {
    const std::optional<std::string> text = ini_.Get(section, key);
    if (!text) return;
    const std::optional<std::int32_t> number = ParseWholeNumber(*text);
    if (!number) {
      Warn(section, key, *text, "is not a whole number", value);
    } else if (*number < minimum) {
      Warn(section, key, *text, ("is below " + std::to_string(minimum)).c_str(), value);
    } else {
      // The number has passed the 32-bit parser and the minimum, so only the field's own type
      // differs here.
      value = static_cast<Number>(*number);
    }
  }

 private:
  template <typename Number>
  void Warn(const char* section, const char* key, const std::string& text, const char* problem,
            Number fallback) const {
    if (!warnings_) return;
    warnings_->push_back("linkvane: settings " + path_ + ": [" + section + "] " + key + ": '" + text + "' " +
                         problem + "; using " + std::to_string(fallback));
  }

  std::string path_;
  IniFile ini_;
  std::vector<std::string>* warnings_;
};

}  // namespace

std::string ResolveSettingsPath(const std::optional<std::string>& commandLinePath) {
  if (commandLinePath && !commandLinePath->empty()) return *commandLinePath;
  // Taken as a complete file path; the folder and file names below are not appended to it.
  if (const char* fromEnv = NonEmptyEnv("LINKVANE_SETTINGS")) return fromEnv;
  std::filesystem::path folder;
  if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME")) {
    folder = config;
  } else {
    folder = std::filesystem::path(HomeFolder()) / ".config";
  }
  return (folder / "Linkvane" / "settings.ini").string();
}

std::string SettingsFolder(const std::string& settingsPath) {
  const std::filesystem::path parent = std::filesystem::path(settingsPath).parent_path();
  // A bare "settings.ini" has an empty parent path, which becomes "." so the result always names a
  // folder.
  return parent.empty() ? std::string(".") : parent.string();
}

Settings LoadSettings(const std::string& path, std::vector<std::string>* warnings) {
  Settings settings;
  // The reader must follow the construction of settings, because the calls below overwrite
  // defaults in place.
  const Reader reader(path, warnings);
  HostSettings& hosts = settings.hosts;
  reader.Host("Google", hosts.Google);
  reader.Host("AllTheWeb", hosts.AllTheWeb);
  reader.Host("AltaVista", hosts.AltaVista);
  reader.Host("AltaVistaLinkPopularity", hosts.AltaVistaLinkPopularity);
  reader.Host("MSN", hosts.MSN);
  reader.Host("Bing", hosts.Bing);
  reader.Host("Lycos", hosts.Lycos);
  reader.Host("Yahoo", hosts.Yahoo);
  reader.Host("YahooSiteExplorer", hosts.YahooSiteExplorer);
  reader.Host("Alexa", hosts.Alexa);
  reader.WholeNumber("Timing", "PagePauseMs", settings.pagePauseMs);
  reader.WholeNumber("Timing", "RowPauseMs", settings.rowPauseMs);
  // A time-out of 0 would mean "wait for ever" to libcurl: a stalled server would hang a search.
  reader.WholeNumber("Network", "ConnectTimeout", settings.network.connectTimeoutSeconds, 1);
  reader.WholeNumber("Network", "StallTimeout", settings.network.stallTimeoutSeconds, 1);
  reader.WholeNumber("Network", "MaxRedirects", settings.network.maxRedirects);
  // Parsed as a 32-bit number like the others, so the file cannot set more than 2147483647.
  reader.WholeNumber("Network", "MaxBodyBytes", settings.network.maxBodyBytes);
  reader.Text("Network", "Proxy", settings.network.proxy);
  reader.Text("Maker", "WebAddress", settings.makerWebAddress);
  reader.Text("Maker", "Name", settings.makerName);
  return settings;
}

}  // namespace linkvane
