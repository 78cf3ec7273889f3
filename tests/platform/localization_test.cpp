/*
 * Checks how Localization finds a text by key in one JSON file per language, and what it does when
 * the term or the file is missing. The fixture writes small English, Korean and cipher files; the
 * tests then switch language, look up terms and compare the log.
 */
#include "platform/storage/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() {
    Write("en.json", R"({"YES": "Yes", "NO": "No", "PAGE": "{0} of {0} {1}"})");
    Write("ko.json", R"({"YES": "예"})");
    Write("cipher.json", R"({"YES": "XDR"})");
  }

  void Write(const char* file, std::string_view text) const {
    WriteFileAtomically(folder.path() / file, text);
  }

  TempFolder folder;
  // Built before the constructor body writes the files, so the folder is still empty here; the
  // files have to exist only by the first lookup.
  Localization texts{folder.path()};
  LoggedLines log;
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageOrAGivenOne) {
  EXPECT_EQ(texts.Translate("YES"), "Yes");
  texts.SetLanguage("Korean");
  EXPECT_EQ(texts.Translate("YES", "CIPHER"), "XDR");
  EXPECT_EQ(texts.Translate("YES"), "예");
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(LocalizationTest, MissingTermFallsBackToEnglishThenToItsKey) {
  texts.SetLanguage("Korean");
  EXPECT_EQ(texts.Translate("NO"), "No");
  EXPECT_EQ(texts.Translate("MAYBE"), "MAYBE");
  EXPECT_THAT(log.Take(),
              ElementsAre(StartsWith("Missing term NO"), StartsWith("Missing term MAYBE")));
}

TEST_F(LocalizationTest, FormatFillsEveryPlaceholderOnce) {
  // Both {0} are filled, the {0} inside the inserted text is not filled again, and {1}, which has
  // no argument, stays as it stands.
  EXPECT_EQ(texts.Format("PAGE", "<{0}>"), "<{0}> of <{0}> {1}");
}

TEST_F(LocalizationTest, MissingOrDamagedFileIsFatalAndNamed) {
  const auto translate = [this] { texts.Translate("YES", "Japanese"); };
  EXPECT_THAT(translate, ThrowsMessage<FatalError>(HasSubstr("ja.json")));
  // Cut short, a value that is no string, and an array of pairs in place of an object.
  for (const char* damaged : {R"({"YES": )", R"({"YES": 1})", R"([["YES", "a"]])"}) {
    Write("ja.json", damaged);
    EXPECT_THAT(translate, ThrowsMessage<FatalError>(HasSubstr("ja.json"))) << damaged;
  }
}

}  // namespace
}  // namespace oska
