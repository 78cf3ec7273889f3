// What game code asks of the running engine.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/draw/sprite.h"
#include "platform/input/input.h"
#include "platform/storage/achievements.h"
#include "platform/storage/file_saver.h"
#include "platform/storage/localization.h"
#include "platform/storage/preferences.h"

namespace oska {

class Node;

// Writes into the data folder, and catches up with those that failed.
const FileSaver& Saver();
Preferences& Prefs();
Achievements& AchievementService();
Localization& Texts();
const Input& PlayerInput();
Backend& System();

// A term in the player's language.
std::string Translate(std::string_view term);
const Sprite* SpriteNamed(std::string_view name);

void LoadScene(std::string_view name);
void KeepAcrossScenes(Node& node);
void QuitApplication();

// From `min` up to, but not including, `max`.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

// Opens an http or https address in the system's browser; any other is logged and opens nothing.
void OpenLink(std::string_view address);

}  // namespace oska
