// The back end of the tests: no display, no sound device, and a clock that is stepped by hand. It
// records what the game asks of the machine, and draws, in software, just what the window would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/draw/pixels.h"
#include "platform/sdl/draw/software_device.h"
#include "platform/sdl/sound/silent_output.h"

namespace oska {

class Renderer;

struct PlayedSound {
  std::string name;  // the file's stem; a film's sound track has the film's
  float volume = 1;  // this and `loop` as they were when it started
  bool loop = false;

  friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

class HeadlessBackend final : public Backend {
 public:
  // Frames are drawn at this size, whatever screen mode the game asks for later. The data folder is
  // not locked, as each test has one of its own.
  explicit HeadlessBackend(std::filesystem::path dataFolder, int width = 1280, int height = 720);
  ~HeadlessBackend() override;

  // For the next PollEvents.
  void Push(InputEvent event) { events_.push_back(event); }
  // Moves the voices' clock.
  void Advance(float seconds) { output_.Advance(seconds); }

  const std::vector<PlayedSound>& Sounds() const { return sounds_; }
  void ClearSounds() { sounds_.clear(); }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  PixelSize WindowSize() const { return windowSize_; }
  // As the window answers while another copy of the game holds the folder now at its path.
  void SetDataFolderKept(bool kept) { isDataFolderKept_ = kept; }

  // Of the last frame that was drawn: the canvas, without a letterbox. Before the first, SavePng
  // throws FatalError and every pixel is black.
  void SavePng(const std::filesystem::path& file) const;
  Color PixelAt(Vec2 canvasPoint) const;
  int DrawCalls() const { return drawCalls_; }
  int FramesDrawn() const { return framesDrawn_; }

  std::filesystem::path DataFolder() const override { return dataFolder_; }
  bool KeepDataFolder() override { return isDataFolderKept_; }
  std::vector<InputEvent> PollEvents() override;
  void Present(const DrawList& frame, Typesetter& typesetter) override;
  void ReleaseSceneAssets() override;
  std::unique_ptr<Voice> NewVoice() override { return output_.NewVoice(); }
  std::shared_ptr<Film> OpenFilm(const std::filesystem::path& file) override;
  void SetTargetFrameRate(int /*framesPerSecond*/) override {}
  bool IsFullScreen() const override { return isFullScreen_; }
  void SetFullScreen() override { isFullScreen_ = true; }
  void SetWindowed(int width, int height) override;
  void HideSystemPointer() override {}
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

 private:
  std::filesystem::path dataFolder_;
  std::vector<InputEvent> events_;
  std::vector<PlayedSound> sounds_;
  std::vector<std::string> openedUrls_;
  PixelSize windowSize_;
  bool isFullScreen_ = false;
  bool isDataFolderKept_ = true;
  SilentOutput output_;
  Viewport viewport_;
  SoftwareDevice device_;
  std::unique_ptr<Renderer> renderer_;
  int drawCalls_ = 0;
  int framesDrawn_ = 0;
};

}  // namespace oska
