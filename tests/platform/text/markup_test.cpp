/*
 * Parses short markup strings and compares the resulting characters with their font, size and
 * colour.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

namespace oska {
namespace {

// The first </size> closes nothing and vanishes. Each closing tag undoes the innermost open tag of
// its own kind, so d is yellow again but still 6.5 in size.
TEST(Markup, TagsNestAndHoldToTheEndWhenLeftOpen) {
  const auto text = ParseMarkup(
      "</size>a<color=#f7cf2a>b<size=6.5><#48A1FC00><b>c</b></color>d</size></color>e<size=20>語",
      {.font = Font::Serif});
  const Color yellow = Color::Rgb(0xf7cf2a);
  const StyledCharacter expected[] = {
      {'a', Font::Serif, 12},
      {'b', Font::Serif, 12, yellow},
      {'c', Font::Bold, 6.5f, Color::Rgb(0x48a1fc, 0)},
      {'d', Font::Serif, 6.5f, yellow},
      {'e', Font::Serif, 12},
      {U'語', Font::Serif, 20},
  };
  EXPECT_EQ(text, std::vector(std::begin(expected), std::end(expected)));
}

TEST(Markup, WhatIsNoTagIsText) {
  for (const std::string_view markup : {"<i>", "<>", "a < b > c", "<b", "<size=>", "<size=-3>",
                                        "<size=nan>", "<size=9px>", "<#12345>", "<color=red>"}) {
    // Sizes count bytes, which equal characters as these strings are ASCII.
    EXPECT_EQ(ParseMarkup(markup, {}).size(), markup.size()) << markup;
  }
  EXPECT_EQ(ParseMarkup("<<b>>", {}).size(), 2u);
}

}  // namespace
}  // namespace oska
