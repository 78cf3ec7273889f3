// The back end that players get: a window, the sound device, and the real clock.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/input_translator.h"
#include "platform/storage/folder_lock.h"

namespace oska {

class Renderer;
class Speaker;
class Window;

class WindowBackend final : public Backend {
 public:
  // Throws FatalError when there is no display, no icon, no data folder that can hold the game's
  // files, no lock on it, or another copy of the game on that folder.
  WindowBackend(const std::string& title, const std::filesystem::path& iconFile);
  ~WindowBackend() override;

  // Sleeps until the next frame is due. Returns the seconds since the last one, but never so many
  // that a stall would make the game leap.
  float WaitForNextFrame();

  std::filesystem::path DataFolder() const override { return dataFolder_; }
  // Makes the folder again, and locks it, if it went away during play.
  bool KeepDataFolder() override { return folderLock_.Keep(); }
  std::vector<InputEvent> PollEvents() override;
  void Present(const DrawList& frame, Typesetter& typesetter) override;
  void ReleaseSceneAssets() override;
  std::unique_ptr<Voice> NewVoice() override;
  std::shared_ptr<Film> OpenFilm(const std::filesystem::path& file) override;
  void SetTargetFrameRate(int framesPerSecond) override;
  bool IsFullScreen() const override;
  void SetFullScreen() override;
  void SetWindowed(int width, int height) override;
  void HideSystemPointer() override { wantsPointerHidden_ = true; }
  void OpenUrl(const std::string& url) override;

 private:
  using Clock = std::chrono::steady_clock;

  void DozeIfStill();
  void RestoreScreenAfter(const SDL_Event& event);

  std::filesystem::path dataFolder_;  // found once: saving later must never end the game
  FolderLock folderLock_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Speaker> speaker_;    // opened for the first voice, when the window is already up
  std::unique_ptr<Renderer> renderer_;  // after both, since it holds textures and films
  InputTranslator input_;
  bool wantsPointerHidden_ = false;
  Clock::duration framePeriod_{};
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point nextFrame_ = lastFrame_;
  Clock::time_point lastActivity_ = lastFrame_;  // the last frame with input, or a new picture
  bool isDozing_ = false;
};

}  // namespace oska
