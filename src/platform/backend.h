// All that the engine needs of a machine. There are two: the real window, and a headless one for
// tests (both in sdl/).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/input/input_event.h"
#include "platform/media/film.h"
#include "platform/media/voice.h"

namespace oska {

class Typesetter;

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::filesystem::path DataFolder() const = 0;
  // Asked before each write in the data folder: false, and logged, while nothing may be written
  // there, as when another copy of the game holds the folder now at that path.
  virtual bool KeepDataFolder() { return true; }

  // What the player has done since the last call, in order.
  virtual std::vector<InputEvent> PollEvents() = 0;

  // Shows a frame; one equal to the frame on the screen is not drawn again. `typesetter` is the one
  // that set the list's texts.
  virtual void Present(const DrawList& frame, Typesetter& typesetter) = 0;

  // The scene has gone: whatever was loaded for it may go too.
  virtual void ReleaseSceneAssets() = 0;

  // Voices and films do not outlive their back end.
  virtual std::unique_ptr<Voice> NewVoice() = 0;
  // Null, and logged, for a file that is missing or damaged.
  virtual std::shared_ptr<Film> OpenFilm(const std::filesystem::path& file) = 0;

  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen() = 0;
  virtual void SetWindowed(int width, int height) = 0;
  // Hides the system's pointer, except while the player is using a mouse.
  virtual void HideSystemPointer() = 0;
  // Hands an address, which the engine has checked, to the system's browser.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace oska
