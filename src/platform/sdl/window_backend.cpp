#include "platform/sdl/window_backend.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/sdl/draw/renderer.h"
#include "platform/sdl/film/theora_film.h"
#include "platform/sdl/heap.h"
#include "platform/sdl/sound/speaker.h"
#include "platform/sdl/window.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

constexpr int kUsualFrameRate = 60;
constexpr float kLongestFrameSeconds = 0.1f;

// A player who is thinking leaves the screen still for minutes, and the game then takes fewer
// steps. Few of the pauses within a sequence are this long, and input is answered at once.
constexpr std::chrono::seconds kStillnessBeforeDozing{3};
constexpr int kDozeMilliseconds = 50;

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// An empty or relative path counts as unset, by the rule of the standard that defines it. The
// folder is then in the home, which is the account's own where HOME is no absolute path either:
// the saves must not land in whatever folder the game was started from.
void IgnoreInvalidDataHome() {
  if (IsAbsolute(std::getenv("XDG_DATA_HOME"))) return;
  unsetenv("XDG_DATA_HOME");
  if (IsAbsolute(std::getenv("HOME"))) return;
  const passwd* account = getpwuid(getuid());
  if (account == nullptr || !IsAbsolute(account->pw_dir)) {
    throw FatalError("No folder to save in: HOME is not an absolute path");
  }
  setenv("XDG_DATA_HOME", fmt::format("{}/.local/share", account->pw_dir).c_str(), 1);
}

FatalError NoFolder(const std::filesystem::path& folder, std::string_view lack) {
  return FatalError(fmt::format("No folder to save in: {}: {}", folder.string(), lack));
}

// What a folder at the path plainly lacks to hold the game's files, or nothing. Whether it can
// hold them is told only by trying, under the lock.
std::optional<std::string> Unusable(const std::filesystem::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || access(folder.c_str(), W_OK | X_OK) != 0) {
    return std::error_code(errno, std::generic_category()).message();
  }
  if (!S_ISDIR(status.st_mode)) return "Not a directory";
  return std::nullopt;
}

// Makes the folder if it is missing.
std::filesystem::path FindDataFolder() {
  IgnoreInvalidDataHome();
  const SdlPtr<char> found(SDL_GetPrefPath("", "oska"));
  if (!found) throw FatalError(fmt::format("No folder to save in: {}", SDL_GetError()));
  const std::filesystem::path folder = found.get();
  if (const auto lack = Unusable(folder)) throw NoFolder(folder, *lack);
  return folder;
}

// A game that could save nothing must not begin. Only the copy that holds the lock tries.
void TrySaving(const std::filesystem::path& folder) {
  if (const auto lack = WhyCannotSaveIn(folder)) throw NoFolder(folder, *lack);
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title, const std::filesystem::path& iconFile)
    : dataFolder_(FindDataFolder()), folderLock_(dataFolder_) {
  TrySaving(dataFolder_);
  KeepFreedMemory();
  window_ = std::make_unique<Window>(title, iconFile);
  SetTargetFrameRate(kUsualFrameRate);
}

WindowBackend::~WindowBackend() = default;

float WindowBackend::WaitForNextFrame() {
  DozeIfStill();
  // A late frame is not made up for by hurrying the next ones.
  nextFrame_ = std::max(nextFrame_ + framePeriod_, Clock::now());
  std::this_thread::sleep_until(nextFrame_);

  const Clock::time_point now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;
  if (speaker_) speaker_->Advance(seconds);
  return std::min(seconds, kLongestFrameSeconds);
}

void WindowBackend::DozeIfStill() {
  const bool wasDozing =
      std::exchange(isDozing_, lastFrame_ - lastActivity_ > kStillnessBeforeDozing);
  if (!isDozing_) return;
  if (!wasDozing) ReturnFreedMemory();
  SDL_WaitEventTimeout(nullptr, kDozeMilliseconds);
}

std::vector<InputEvent> WindowBackend::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    input_.Read(event, window_->Size());
    RestoreScreenAfter(event);
    lastActivity_ = lastFrame_;
  }
  SDL_ShowCursor(wantsPointerHidden_ && !input_.IsUsingMouse() ? SDL_DISABLE : SDL_ENABLE);
  return input_.TakeEvents();
}

void WindowBackend::RestoreScreenAfter(const SDL_Event& event) {
  switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
    case SDL_APP_LOWMEMORY: renderer_.reset(); break;
    // Uncovered, resized, restored, on another screen: none is frequent enough to tell apart.
    case SDL_WINDOWEVENT:
    case SDL_APP_DIDENTERFOREGROUND:
      if (renderer_) renderer_->Invalidate();
      break;
    default: break;
  }
}

void WindowBackend::Present(const DrawList& frame, Typesetter& typesetter) {
  if (!window_->FitsDevice()) return;
  if (!renderer_) renderer_ = std::make_unique<Renderer>(window_->GetDevice());
  const Viewport viewport = Viewport::Letterboxed(window_->SizeInPixels());
  if (renderer_->Render(frame, viewport, typesetter)) lastActivity_ = lastFrame_;
}

void WindowBackend::ReleaseSceneAssets() { renderer_.reset(); }

std::unique_ptr<Voice> WindowBackend::NewVoice() {
  if (!speaker_) speaker_ = std::make_unique<Speaker>();
  return speaker_->NewVoice();
}

std::shared_ptr<Film> WindowBackend::OpenFilm(const std::filesystem::path& file) {
  return TheoraFilm::Open(file, NewVoice());
}

void WindowBackend::SetTargetFrameRate(int framesPerSecond) {
  const Clock::duration second = std::chrono::seconds(1);
  framePeriod_ = second / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate);
}

bool WindowBackend::IsFullScreen() const { return window_->HasFlag(SDL_WINDOW_FULLSCREEN); }

void WindowBackend::SetFullScreen() {
  SDL_SetWindowFullscreen(window_->Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowBackend::SetWindowed(int width, int height) {
  SDL_SetWindowFullscreen(window_->Handle(), 0);
  if (window_->Size() == PixelSize{width, height}) return;
  SDL_RestoreWindow(window_->Handle());
  SDL_SetWindowSize(window_->Handle(), width, height);
  SDL_SetWindowPosition(window_->Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowBackend::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace oska
