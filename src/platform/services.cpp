/*
 * Looks up the engine through Engine::Current() on every call and hands the request to the part
 * that serves it, so no reference or state is kept here. Only the random numbers and the links get
 * rules of their own.
 */
#include "platform/services.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine.h"

namespace oska {
namespace {

// The scheme is matched in lower case only, and something must follow it, so a bare scheme fails.
// So does an address with a space, a control character or a byte beyond ASCII anywhere in it.
bool IsWebAddress(std::string_view address) {
  const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
  const auto hasScheme = [address](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::all_of(address, isPrintable);
}

}  // namespace

const FileSaver& Saver() { return Engine::Current().saver(); }
Preferences& Prefs() { return Engine::Current().preferences(); }
Achievements& AchievementService() { return Engine::Current().achievements(); }
Localization& Texts() { return Engine::Current().localization(); }
const Input& PlayerInput() { return Engine::Current().input(); }
Backend& System() { return Engine::Current().backend(); }

std::string Translate(std::string_view term) { return Texts().Translate(term); }
const Sprite* SpriteNamed(std::string_view name) { return &Engine::Current().sprites().Get(name); }

void LoadScene(std::string_view name) { Engine::Current().stage().LoadScene(std::string(name)); }
void KeepAcrossScenes(Node& node) { Engine::Current().stage().KeepAcrossScenes(node); }
void QuitApplication() { Engine::Current().Quit(); }

// The integer distribution includes both its ends, hence `max - 1`: 0 and 3 give 0, 1 or 2. `min`
// must be below `max`, as equal bounds would turn the range around.
int RandomRange(int min, int max) {
  return std::uniform_int_distribution(min, max - 1)(Engine::Current().random());
}

float RandomRange(float min, float max) {
  return std::uniform_real_distribution(min, max)(Engine::Current().random());
}

void OpenLink(std::string_view address) {
  if (IsWebAddress(address)) {
    System().OpenUrl(std::string(address));
  } else {
    Log("Not opened, as it is no http or https address: \"{}\"", address);
  }
}

}  // namespace oska
