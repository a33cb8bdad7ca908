// The markup text functions, from tables of cases.
#include <gtest/gtest.h>

#include "search/markup.h"

using namespace linkvane;

// Checks the text helpers that cut figures and names out of web pages. Positions count from 1, and
// 0 means not found, so a result of FindFrom can go straight into DropThrough or DropThroughView.
// The last test chains the View forms, which return slices of the page instead of copies. The
// other helpers turn one text into another, and their tables pair an input with the expected
// output.
TEST(FindFrom, Table) {
  struct Case {
    const char* pattern;
    const char* text;
    std::size_t start;
    std::size_t expected;
  };
  // The start position is itself searched: "ab" in "xabab" from 4 gives 4, but from 5 only "b" is
  // left and the result is 0. An empty pattern or a start past the end also gives 0.
  const Case cases[] = {
      {"ab", "xabab", 1, 2}, {"ab", "xabab", 3, 4}, {"ab", "xabab", 5, 0}, {"ab", "xabab", 4, 4},
      {"abc", "ab", 1, 0},   {"", "abc", 1, 0},     {"a", "", 1, 0},       {"aa", "aaa", 2, 2},
      {"a", "abc", 99, 0},   {"c", "abc", 3, 3},    {"C", "abc", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFrom(c.pattern, c.text, c.start), c.expected) << c.pattern << " in " << c.text;
}

TEST(TextBeforeAndDropThrough, Table) {
  EXPECT_EQ(TextBefore("abc</cite>def", "</cite>"), "abc");
  // A missing marker and a marker at the very start both give "", so a caller cannot tell them
  // apart from the result.
  EXPECT_EQ(TextBefore("abc", "</cite>"), "");
  EXPECT_EQ(TextBefore("</cite>abc", "</cite>"), "");  // marker at 1
  EXPECT_EQ(TextBefore("abc", ""), "");
  EXPECT_EQ(DropThrough("12<cite>host", "<cite>"), "host");
  EXPECT_EQ(DropThrough("12<cite>", "<cite>"), "");
  EXPECT_EQ(DropThrough("12host", "<cite>"), "");
  // At a given occurrence, not the first one.
  EXPECT_EQ(DropThrough("<b>one<b>two", "<b>", 7), "two");
  // Position 0 is what FindFrom returns for no match; it must give nothing rather than cut at the
  // start.
  EXPECT_EQ(DropThroughView("<b>one<b>two", "<b>", 0), "");
}

TEST(TrimText, KeepsInsideAndHighBytes) {
  EXPECT_EQ(TrimText("\r\n a b\t  "), "a b");
  // The length is passed so that the string is exactly these six bytes. Control characters go like
  // blanks, but 0x7f is above the space and stays.
  EXPECT_EQ(TrimText(std::string("\x01\x1f x \x7f", 6)), "x \x7f");
  // Bytes from 0x80 up are negative where char is signed; a plain comparison with the space would
  // trim them.
  EXPECT_EQ(TrimText("\xa0x\xa0"), "\xa0x\xa0");
  EXPECT_EQ(TrimText(" \t\r\n"), "");
  EXPECT_EQ(TrimText(""), "");
}

TEST(ReplaceAllNoCase, Table) {
  struct Case {
    const char* text;
    const char* old;
    const char* replacement;
    const char* expected;
  };
  // In "aaAab" the match starts at the third letter, so a search that skipped past the failed
  // attempt would miss it. An empty search text leaves the input alone, and text outside a match
  // keeps its case.
  const Case cases[] = {
      {"http://a.com HTTP://b.com HtTp://c", "http://", "", "a.com b.com c"},
      {"https://a.com", "http://", "", "https://a.com"},
      {"aaaa", "aa", "a", "aa"},           // no overlap, inserted text not searched again
      {"aaAab-AAB", "aab", "X", "aaX-X"},  // a near-miss falls back inside the pattern
      {"abababc", "ABABC", "", "ab"},
      {"x [AT] y [at] z", " [at] ", "@", "x@y@z"},
      {"<<WORDS>>&n=<<numid>>", "<<NUMID>>", "10", "<<WORDS>>&n=10"},
      {"", "a", "b", ""},
      {"abc", "", "x", "abc"},
      {"ab", "abc", "x", "ab"},
      {"%URL%+-domain:%url%", "%URL%", "a.com", "a.com+-domain:a.com"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceAllNoCase(c.text, c.old, c.replacement), c.expected) << c.text;
}

TEST(StripTags, Table) {
  // A tag runs from "<" to the next ">", whatever lies between: "a<b<c>d>e" loses "<b<c>" and
  // keeps the later ">", giving "ad>e".
  const std::pair<const char*, const char*> cases[] = {
      {"<b>abc.</b>def<i>.gh</i>", "abc.def.gh"},
      {"a > b <i>c</i>", "a > b c"},
      {"a<b<c>d>e", "ad>e"},
      {"<>x<>", "x"},
      {"abc<def", "abc"},  // a "<" that no ">" follows drops the rest
      {"no tags", "no tags"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StripTags(text), expected) << text;
}

TEST(KeepDigits, Table) {
  // Signs and decimal points are dropped too, so "12.5" becomes "125". The split literal keeps the
  // 3 out of the hex escape before it.
  const std::pair<const char*, const char*> cases[] = {{"1,234", "1234"},
                                                       {"12.5", "125"},
                                                       {"-7", "7"},
                                                       {"Unavailable", ""},
                                                       {"a1\xb2"
                                                        "3",
                                                        "13"},
                                                       {"", ""}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(KeepDigits(text), expected) << text;
}

TEST(Cutting, ViewsPointIntoThePage) {
  const std::string page = "x<cite> host.com </cite>y";
  const std::size_t at = FindFrom("<cite>", page, 1);
  // The views refer to page's own memory, so page has to be a named string that outlives them.
  // Here at is 2, and the cut yields " host.com " before trimming.
  const std::string_view host = TrimTextView(TextBeforeView(DropThroughView(page, "<cite>", at), "</cite>"));
  EXPECT_EQ(host, "host.com");
  // The two pointer checks show that the result lies inside page; equal text alone would also pass
  // for a copy.
  EXPECT_GE(host.data(), page.data());
  EXPECT_LT(host.data(), page.data() + page.size());
}
