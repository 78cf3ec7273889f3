/*
 * Checks the text that log calls produce: one line per entry, control characters spelled out, long
 * runs and long excerpts shortened, and nested captures kept apart.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/logged_lines.h"

namespace oska {
namespace {

using testing::ElementsAre;

TEST(Log, WritesEachEntryAsOneLineOfStandardError) {
  testing::internal::CaptureStderr();
  Log("{} and {}", "one\ntwo", 3);
  Log("four");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "one\\ntwo and 3\nfour\n");
}

TEST(Log, NamesWhatWouldDriveATerminalAndPassesOtherTextAsItIs) {
  // The second entry gives its length, 12, because a plain literal would end at the embedded zero.
  // Bytes that are not valid UTF-8 are shown one by one, while U+00A0, just past the last control
  // character U+009F, passes unchanged.
  const struct {
    std::string entry;
    std::string line;
  } cases[] = {
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {std::string("nul\0tab\tdel\x7f", 12), "nul\\x00tab\\tdel\\x7f"},
      {"\xc2\x9b[31m \xc2\x85", "U+009B[31m U+0085"},
      {"\xc2\x80 \xc2\x9f", "U+0080 U+009F"},
      {"\xff \xc0\xaf \xed\xa0\x80 \xe2\x82", "\\xff \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},
      {"Größe 크기 大小 \xc2\xa0 \xf0\x9f\x94\x91", "Größe 크기 大小 \xc2\xa0 \xf0\x9f\x94\x91"},
  };
  for (const auto& [entry, line] : cases) {
    LoggedLines log;
    WriteLogEntry(entry);
    EXPECT_THAT(log.Take(), ElementsAre(line));
  }
}

TEST(Log, ShowsTheFirstFewOfARunAndThenHowManyMoreThereWere) {
  LoggedLines log;
  {
    // The count is written when limited goes out of scope, hence the block: five calls with a
    // limit of 2 leave 3.
    LimitedLog limited("bad values in F", 2);
    for (int n = 1; n <= 5; ++n) limited("bad value {}", n);
  }
  { LimitedLog("none", 2)("only {}", 1); }
  EXPECT_THAT(log.Take(),
              ElementsAre("bad value 1", "bad value 2", "… and 3 more bad values in F", "only 1"));
  EXPECT_EQ(Excerpt("short"), "short");
  // Each syllable takes 3 bytes, so 7 bytes hold two whole ones and the third is dropped rather
  // than split.
  EXPECT_EQ(Excerpt("가나다라", 7), "가나…");
}

TEST(Log, GoesToTheNewestCaptureAlone) {
  LoggedLines outer;
  Log("before");
  {
    LoggedLines inner;
    Log("inside");
    EXPECT_THAT(inner.Take(), ElementsAre("inside"));
  }
  Log("after");
  EXPECT_THAT(outer.Take(), ElementsAre("before", "after"));
}

}  // namespace
}  // namespace oska
