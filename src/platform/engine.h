// Ties the platform layer together and steps it a frame at a time. There is one engine at a time;
// game code reaches it through the functions of services.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>

#include "platform/backend.h"
#include "platform/draw/sprite.h"
#include "platform/input/pointer_router.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/stage.h"
#include "platform/storage/achievements.h"
#include "platform/storage/file_saver.h"
#include "platform/storage/localization.h"
#include "platform/storage/preferences.h"
#include "platform/text/typesetter.h"

namespace oska {

class Engine {
 public:
  Engine(Backend& backend, const std::filesystem::path& assetFolder, std::uint32_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current_; }

  // One frame: input, the components' updates, the pointer's events, routines, a scene change.
  void Step(float seconds);
  // The frame as it stands.
  const DrawList& Compose();
  void Draw() { backend_.Present(Compose(), typesetter_); }

  void Quit() { hasQuit_ = true; }
  bool HasQuit() const { return hasQuit_; }

  Backend& backend() const { return backend_; }
  const std::filesystem::path& assetFolder() const { return assetFolder_; }
  const FileSaver& saver() const { return saver_; }
  Preferences& preferences() { return preferences_; }
  Achievements& achievements() { return achievements_; }
  Localization& localization() { return localization_; }
  SpriteLibrary& sprites() { return sprites_; }
  Typesetter& typesetter() { return typesetter_; }
  std::mt19937& random() { return random_; }
  const Input& input() const { return input_; }
  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return stage_; }

 private:
  void TakeEvents();
  void SaveAll();

  static inline Engine* current_ = nullptr;

  Backend& backend_;
  std::filesystem::path assetFolder_;
  FileSaver saver_;
  Preferences preferences_;
  Achievements achievements_;
  Localization localization_;
  SpriteLibrary sprites_;
  Typesetter typesetter_;
  std::mt19937 random_;
  Input input_;
  PointerRouter router_;
  DrawList frame_;
  bool hasQuit_ = false;
  Scheduler scheduler_;
  Stage stage_;  // last, so that its objects go while all the rest is still there
};

}  // namespace oska
