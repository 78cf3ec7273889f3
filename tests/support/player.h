// The scripted player. It runs the real game without a window, on a stepped clock, and touches it
// only as a person could: at places on the screen, through the real hit test.
//
// Objects are named by path, as for Node::Find: "Memo/Close" is a "Close" somewhere under "Memo".
// Whatever goes wrong throws PlayerError, which says what was being tried.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/sdl/headless_backend.h"
#include "support/temp_folder.h"

namespace oska {

class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Launch {
  std::filesystem::path dataFolder;  // kept; if empty, a fresh one that goes with the player
  std::string firstScene = "Language";
  // Put into the data folder before the game starts.
  std::optional<int> language;
  std::vector<std::pair<std::string, int>> progress;  // as changes to the defaults
  std::vector<std::pair<std::string, int>> preferences;
  std::uint32_t seed = 1;
  PixelSize screen{1280, 720};
};

// Straight at the desk with that episode in progress, for a player who has met every tutorial of
// the episodes before it.
Launch AtEpisode(int episode, int language = 0);

class Player {
 public:
  using Condition = std::function<bool()>;

  explicit Player(const Launch& launch = {});

  // Called after every frame.
  std::function<void()> onFrame;
  // The length of the next frame.
  std::function<float()> frameSeconds = [] { return 1.0f / 60; };

  void Frame();
  void Wait(float seconds);
  void WaitUntil(std::string_view what, const Condition& condition, float patience = 30);
  void WaitForScene(std::string_view name, float patience = 30);

  // These wait until the object is the one that a finger at its middle would hit.
  void Tap(std::string_view path);
  void Drag(std::string_view path, Vec2 by);

  void TapAt(Vec2 point);
  void DragAt(Vec2 from, Vec2 to);
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void PressBack();

  Node& Find(std::string_view path);
  Vec2 PlaceOf(std::string_view path) { return Find(path).CanvasRect().Centre(); }
  bool CanReach(std::string_view path);
  // The text of the first label on or under that object.
  std::string TextOf(std::string_view path);

  const std::string& Scene() { return engine_.stage().sceneName(); }
  const std::vector<std::string>& LogLines() const { return log_; }
  void ClearLog() { log_.clear(); }
  int CountLogged(std::string_view part) const;
  int CountHeard(std::string_view sound) const;
  void Screenshot(const std::filesystem::path& file);

  Engine& engine() { return engine_; }
  HeadlessBackend& backend() { return backend_; }

 private:
  Vec2 Reach(std::string_view path);

  std::vector<std::string> log_;
  LogCapture capture_;
  TempFolder freshFolder_;
  HeadlessBackend backend_;
  Engine engine_;
  Vec2 finger_;
};

// How much of a node shows: the product of its own and its ancestors' alphas; 0 if inactive.
float Visibility(const Node& node);

}  // namespace oska
