// linkvane parse on the recorded 2011 pages and on small pages of our own.
#include <gtest/gtest.h>

#include "search/profiles.h"
#include "support.h"

namespace linkvane {
namespace {

test::ProcessResult Parse(const std::string& profile, const std::string& file) {
  return test::RunProcess({LINKVANE_BIN, "parse", "--profile", profile, file});
}

TEST(ParseCli, RecordedPages) {
  const auto pages = test::FixturePages();
  if (pages.empty()) GTEST_SKIP() << "no recorded pages at " << LINKVANE_FIXTURE_PAGES;
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"google-keyword", "google-link-2011-10-08.html",
       "1\twww.google.nl\n2\twww.irishtimes.com\n3\twww.linuxpackages.net\n4\twww.quefuede.com\n"
       "5\twww.google.com.br\n6\twww.heroines.ca\n7\twww.thuraya.com\n8\trconversation.blogs.com\n"
       "9\twww.google.com\n10\tbulletins.psu.edu\n"},
      {"msn-link", "bing-noresults-2011-10-08.html", ""},
      {"linkpop-google", "google-link-2011-10-08.html", "34,900\n"},
      {"linkpop-msn", "bing-link-2011-10-08.html", "37,300\n"},
      {"linkpop-yahoo", "yse-2011-10-08.html", "189,011,090\n"},
      {"linkpop-yahoo", "yse-noresults-2011-10-08.html", "Unavailable\n"},
  };
  for (const auto& [profile, file, out] : cases) {
    const auto result = Parse(profile, (pages / file).string());
    EXPECT_EQ(result.exitCode, 0) << profile << " " << result.err;
    EXPECT_EQ(result.out, out) << profile << " " << file;
  }
  const auto yahoo = Parse("yahoo-keyword", (pages / "yahoo-inbody-2011-12-26.html").string());
  EXPECT_EQ(yahoo.out.substr(0, 35), "1\ten.wikipedia.org\n2\ten.wikipedia.org");
}

TEST(ParseCli, AlexaAndErrors) {
  test::TempDir dir;
  const auto page = dir / "alexa.html";
  test::WriteFile(page, "<p>Contact: ann [at] shop.example</p>" + std::string(AlexaGlobeMarker) +
                            " 9,876 </a>\n" + std::string(AlexaLabelMarker));
  const auto alexa = Parse("alexa", page.string());
  EXPECT_EQ(alexa.exitCode, 0);
  EXPECT_EQ(alexa.out, "ann@shop.example\t9,876\n");

  EXPECT_EQ(Parse("bing-keyword", page.string()).exitCode, 2);  // no such profile
  const auto missing = Parse("alexa", (dir / "none.html").string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("none.html"), std::string::npos);
}

}  // namespace
}  // namespace linkvane
