/*
 * Starts whole games with chosen preferences or with damaged files on disk, and checks what the
 * running game made of them. A Player must first run far enough, to a scene or for a second,
 * before the values are read from the shared Game().
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/save_control.h"
#include "platform/storage/files.h"
#include "support/player.h"

namespace oska {
namespace {

std::array<int, 4> Settings() {
  return {Game().LanguageIndex, Game().MusicIndex, Game().SFXIndex, Game().Subtitle};
}

TEST(Settings, ComeFromThePreferences) {
  Player player({.language = kJapanese,
                 .preferences = {{"MusicIndex", 2}, {"SFXIndex", 0}, {"Subtitle", 0}}});
  player.WaitForScene("Logo");
  EXPECT_EQ(Settings(), (std::array{kJapanese, 2, 0, 0}));
  EXPECT_EQ(Texts().CurrentLanguage(), "Japanese");
  EXPECT_EQ(TextSpeed(), GameController::TextSpeed_Kor);
  EXPECT_EQ(ClickVolume(), 0);
}

TEST(Settings, ThatNameNoLanguageLeaveTheGameInEnglish) {
  // These lie just outside 0 to 3, the indices of the four languages.
  for (const int index : {-1, 4}) {
    Player player({.language = index});
    player.WaitForScene("Menu");
    EXPECT_EQ(Texts().CurrentLanguage(), "English");
  }
}

TEST(Settings, ThatAreDamagedGiveTheDefaultsAndDoNotCostTheProgress) {
  const TempFolder folder;
  WriteFileAtomically(folder.path() / "progressSave.dat", EncodeProgress({{"CHAPTER_OPEN", 6}}));
  // The text breaks off after a complete MusicIndex of 1, yet 5 is expected below: nothing is kept
  // from a damaged file.
  WriteFileAtomically(folder.path() / "preferences.json", R"({"MusicIndex": 1, "Progr)");
  Player player({.dataFolder = folder.path()});
  player.Wait(1);

  EXPECT_EQ(Settings(), (std::array{0, 5, 5, 1}));
  EXPECT_EQ(Saved("CHAPTER_OPEN"), 6);
}

}  // namespace
}  // namespace oska
