#include "platform/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
