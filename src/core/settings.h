// What follows from the player's settings, and how they come from the preferences store.
#pragma once

#include <array>
#include <string_view>

namespace oska {

// By GameController::LanguageIndex.
inline constexpr std::array<std::string_view, 4> kLanguages{"English", "Korean", "Chinese",
                                                            "Japanese"};
// Their names for themselves.
inline constexpr std::array<std::string_view, 4> kLanguageTerms{"LANG_ENGLISH", "LANG_KOREAN",
                                                                "LAN_CHINESE", "LANG_JAPANESE"};
inline constexpr int kChinese = 2;
inline constexpr int kJapanese = 3;
// Of the music and the effects, whose quietest step is 0.
inline constexpr int kLoudestStep = 5;

// Reads the settings, the volumes brought into their range, and the progress if there is any.
void LoadStoredState();
// Deletes every setting and the progress, both or neither: true once the disk holds a first run.
// A stop between the two writes leaves a first run for the next start.
bool DeleteStoredState();
// An index that names no language changes nothing.
void ApplyLanguageIndex();
// Writes one setting and saves the store.
void StoreSetting(std::string_view key, int value);

// Each effect has a factor of its own; 1 or more plays at full volume.
float EffectVolume(float factor);
float ClickVolume();
float FilmVolume();

// Seconds for each character: to type it, and to hold the finished line.
float TextSpeed();
float TextDelay();

}  // namespace oska
