#include "core/settings.h"

#include <algorithm>
#include <utility>

#include "core/game_controller.h"
#include "core/save_control.h"
#include "platform/base/log.h"

namespace oska {
namespace {

bool IsEnglish() { return Texts().CurrentLanguage() == kLanguages[0]; }

// The arrows move a step at a time, so a stored step far outside them could never be turned back.
int StoredVolume(std::string_view key) {
  return std::clamp(Prefs().GetInt(key, kLoudestStep), 0, kLoudestStep);
}

}  // namespace

void LoadStoredState() {
  GameController& game = Game();
  game.LanguageIndex = Prefs().GetInt("LanguageIndex", 0);
  ApplyLanguageIndex();
  Log("Current language is {}", Texts().CurrentLanguage());
  game.MusicIndex = StoredVolume("MusicIndex");
  game.SFXIndex = StoredVolume("SFXIndex");
  game.Subtitle = Prefs().GetInt("Subtitle", 1);
  game.ResolutionIndex = Prefs().GetInt("ResolutionIndex", 0);

  // Losing the preferences must not lose the progress too: the next save would overwrite it.
  const int whenUnknown = SaveControl::HasFile() ? 1 : 0;
  if (Prefs().GetInt("ProgressShouldBeLoaded", whenUnknown) == 1) SaveControl::me->ProgressLoad();
}

// The settings go first, saying that the progress left on the disk is not to be loaded: until it
// is replaced, the next start is a first run, and not the old progress under a first run's
// settings. If it can't be replaced, the settings are put back.
bool DeleteStoredState() {
  if (!Prefs().DeleteAll({{"ProgressShouldBeLoaded", 0}})) return false;
  if (SaveControl::me->ResetAllEpisodeResults()) return true;
  if (!Prefs().UndoDeleteAll()) Log("The settings are put back at the next save");
  return false;
}

void ApplyLanguageIndex() {
  const int index = Game().LanguageIndex;
  if (index >= 0 && std::cmp_less(index, kLanguages.size())) Texts().SetLanguage(kLanguages[index]);
}

void StoreSetting(std::string_view key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

float EffectVolume(float factor) { return static_cast<float>(Game().SFXIndex) * factor; }
float ClickVolume() { return EffectVolume(GameController::Volume_Button); }
float FilmVolume() { return static_cast<float>(Game().MusicIndex) * 0.1f; }

float TextSpeed() {
  return IsEnglish() ? GameController::TextSpeed_Eng : GameController::TextSpeed_Kor;
}

float TextDelay() {
  return IsEnglish() ? GameController::TextDelay_Eng : GameController::TextDelay_Kor;
}

}  // namespace oska
