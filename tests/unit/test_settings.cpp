// The settings file: defaults, every key read, malformed numbers, and where the file is found.
#include <gtest/gtest.h>

#include <cstdlib>

#include "search/settings.h"
#include "support.h"

namespace linkvane {
namespace {

TEST(Settings, MissingFileGivesDefaults) {
  test::TempDir dir;
  std::vector<std::string> warnings;
  // The folder is fresh and nothing is written to it. A missing file is a normal case, so it must
  // produce no warning.
  const Settings s = LoadSettings((dir / "none.ini").string(), &warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(s.hosts.Google, "www.google.com");
  EXPECT_EQ(s.hosts.AltaVistaLinkPopularity, "altavista.com");
  EXPECT_EQ(s.hosts.YahooSiteExplorer, "siteexplorer.search.yahoo.com");
  EXPECT_EQ(s.hosts.Alexa, "www.alexa.com");
  EXPECT_EQ(s.pagePauseMs, 500);
  EXPECT_EQ(s.rowPauseMs, 500);
  EXPECT_EQ(s.network.connectTimeoutSeconds, 30);
  EXPECT_EQ(s.network.stallTimeoutSeconds, 60);
  EXPECT_EQ(s.network.maxRedirects, 10);
  // 64 MiB: 64 * 1024 * 1024.
  EXPECT_EQ(s.network.maxBodyBytes, 67108864u);
  EXPECT_EQ(s.network.proxy, "");
  EXPECT_EQ(s.makerWebAddress, "https://linkvane.example.com/");
  EXPECT_EQ(s.makerName, "Linkvane Software");
}

TEST(Settings, EveryKeyRead) {
  test::TempDir dir;
  const auto path = dir / "settings.ini";
  // Lines end in CR LF, so the reader must drop the CR or it would stick to hosts and spoil the
  // numbers. Each value differs from its default, so a key that is not read shows up. The Google
  // host also holds a colon and a port, which must survive.
  test::WriteFile(
      path,
      "[Hosts]\r\nGoogle=127.0.0.1:9000\r\nAllTheWeb=h1\r\nAltaVista=h2\r\nAltaVistaLinkPopularity=h3\r\n"
      "MSN=h4\r\nBing=h5\r\nLycos=h6\r\nYahoo=h7\r\nYahooSiteExplorer=h8\r\nAlexa=h9\r\n"
      "[Timing]\r\nPagePauseMs=0\r\nRowPauseMs=25\r\n"
      "[Network]\r\nConnectTimeout=3\r\nStallTimeout=4\r\nMaxRedirects=0\r\nMaxBodyBytes=1024\r\n"
      "Proxy=http://127.0.0.1:3128\r\n[Maker]\r\nWebAddress=https://maker.example/\r\nName=Maker\r\n");
  std::vector<std::string> warnings;
  const Settings s = LoadSettings(path.string(), &warnings);
  EXPECT_TRUE(warnings.empty());
  const HostSettings& h = s.hosts;
  // The numbered hosts make two swapped keys visible, which equal values would hide.
  EXPECT_EQ(
      (std::vector<std::string>{h.Google, h.AllTheWeb, h.AltaVista, h.AltaVistaLinkPopularity, h.MSN, h.Bing,
                                h.Lycos, h.Yahoo, h.YahooSiteExplorer, h.Alexa}),
      (std::vector<std::string>{"127.0.0.1:9000", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"}));
  // Zero is a valid pause, and a valid redirect limit below, unlike the stall timeout, which the
  // next test sees refused.
  EXPECT_EQ(s.pagePauseMs, 0);
  EXPECT_EQ(s.rowPauseMs, 25);
  EXPECT_EQ(s.network.connectTimeoutSeconds, 3);
  EXPECT_EQ(s.network.stallTimeoutSeconds, 4);
  EXPECT_EQ(s.network.maxRedirects, 0);
  EXPECT_EQ(s.network.maxBodyBytes, 1024u);
  EXPECT_EQ(s.network.proxy, "http://127.0.0.1:3128");
  EXPECT_EQ(s.makerWebAddress, "https://maker.example/");
  EXPECT_EQ(s.makerName, "Maker");
}

TEST(Settings, MalformedValuesFallBackWithWarning) {
  test::TempDir dir;
  const std::string path = (dir / "bad.ini").string();
  // "10 " has a trailing blank and equals the default, so the value alone proves nothing; it is
  // the absence of a MaxRedirects warning that shows the blank was accepted. The empty Google host
  // falls back without a warning as well.
  test::WriteFile(
      path, "[Timing]\nPagePauseMs=fast\nRowPauseMs=-5\n[Network]\nMaxRedirects=10 \nStallTimeout=0\n[Hosts]\nGoogle=\n");
  std::vector<std::string> warnings;
  const Settings s = LoadSettings(path, &warnings);
  EXPECT_EQ(s.pagePauseMs, 500);
  EXPECT_EQ(s.rowPauseMs, 500);
  EXPECT_EQ(s.network.maxRedirects, 10);
  EXPECT_EQ(s.network.stallTimeoutSeconds, 60);  // 0 would wait for ever
  EXPECT_EQ(s.hosts.Google, "www.google.com");  // an empty host would give addresses without one
  // Compared as a whole, so the order and the exact wording count. Each text names the file,
  // section, key, refused value and the default used instead.
  const std::vector<std::string> expected = {
      "linkvane: settings " + path + ": [Timing] PagePauseMs: 'fast' is not a whole number; using 500",
      "linkvane: settings " + path + ": [Timing] RowPauseMs: '-5' is below 0; using 500",
      "linkvane: settings " + path + ": [Network] StallTimeout: '0' is below 1; using 60",
  };
  EXPECT_EQ(warnings, expected);
}

// Sets environment variables for the lifetime of the object and puts the old state back at its
// end; a null value means the variable is unset. The environment belongs to the whole process, so
// no other thread should use it meanwhile.
class Environment {
 public:
  explicit Environment(std::vector<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      // The old text is copied before the change, because setenv may invalidate the pointer from
      // getenv. A variable that was absent is kept as nullopt, apart from an empty one, so that it
      // is unset again and not left as "".
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

 private:
  // Holds the name pointers, not copies, so the names must outlive the object, as string literals
  // do. List a name just once: a second entry would save the changed value and restore that last.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Settings, WhereTheFileIsFound) {
  {
    Environment env({{"LINKVANE_SETTINGS", "/env/s.ini"}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/u"}});
    // A path from the command line beats the environment variable, which is used when no such path
    // is given.
    EXPECT_EQ(ResolveSettingsPath(std::string("/cli/s.ini")), "/cli/s.ini");
    EXPECT_EQ(ResolveSettingsPath(std::nullopt), "/env/s.ini");
  }
  {
    Environment env({{"LINKVANE_SETTINGS", nullptr}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/u"}});
    EXPECT_EQ(ResolveSettingsPath(std::nullopt), "/xdg/Linkvane/settings.ini");
  }
  {
    // An empty LINKVANE_SETTINGS counts as unset, and without XDG_CONFIG_HOME the path falls back
    // to .config under HOME.
    Environment env({{"LINKVANE_SETTINGS", ""}, {"XDG_CONFIG_HOME", nullptr}, {"HOME", "/home/u"}});
    EXPECT_EQ(ResolveSettingsPath(std::nullopt), "/home/u/.config/Linkvane/settings.ini");
  }
  EXPECT_EQ(SettingsFolder("/xdg/Linkvane/settings.ini"), "/xdg/Linkvane");
  // A bare file name has no folder part, so the result is the current folder, not an empty text.
  EXPECT_EQ(SettingsFolder("settings.ini"), ".");
}

}  // namespace
}  // namespace linkvane
