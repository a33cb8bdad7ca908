// Whole-number conversion of typed texts.
#include <gtest/gtest.h>

#include "search/wholenumber.h"

using namespace linkvane;

TEST(ParseWholeNumber, Table) {
  // Leading blanks, a sign and a hex prefix ($, x or 0x) are accepted; a trailing blank, hex
  // digits without a prefix and values outside 32 bits are not. The lowest value is written as a
  // subtraction because 2147483648 does not fit an int.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"25", 25},
      {"  25", 25},
      {"12 ", std::nullopt},
      {"$1A", 26},
      {"x1A", 26},
      {"0x10", 16},
      {"-$10", -16},
      {"+5", 5},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"1A", std::nullopt},
      {"0", 0},
      {"007", 7},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseWholeNumber(text), expected) << '"' << text << '"';
  // The fallback replaces only a text that fails to convert; a typed 0 is kept.
  EXPECT_EQ(WholeNumberOr("abc", 10), 10);
  EXPECT_EQ(WholeNumberOr("0", 10), 0);
}
