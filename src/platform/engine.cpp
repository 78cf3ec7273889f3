/*
 * Builds the platform's parts, steps them frame by frame and saves on the way out. Step feeds time
 * and input to the scene before routines resume and the scene may change; Compose then paints into
 * a list that the next call overwrites.
 */
#include "platform/engine.h"

#include "platform/draw/painter.h"

namespace oska {
namespace {

// The check keeps a reference, so the back end must outlive the saver that holds it.
WriteCheck MayWrite(Backend& backend) {
  return [&backend] { return backend.KeepDataFolder(); };
}

}  // namespace

Engine::Engine(Backend& backend, const std::filesystem::path& assetFolder, std::uint32_t seed)
    : backend_(backend),
      assetFolder_(assetFolder),
      saver_(MayWrite(backend)),
      preferences_(backend.DataFolder() / "preferences.json", saver_),
      achievements_(backend.DataFolder() / "achievements.json", saver_),
      localization_(assetFolder / "text"),
      sprites_(assetFolder / "art"),
      typesetter_(assetFolder / "fonts"),
      random_(seed) {
  current_ = this;
  Clock::Reset();
}

Engine::~Engine() { SaveAll(); }

void Engine::Step(float seconds) {
  Clock::Advance(seconds);
  scheduler_.BeginFrame();
  TakeEvents();
  stage_.Update();
  router_.Dispatch(stage_.root(), input_);
  scheduler_.ResumeDue();
  if (stage_.EndFrame()) backend_.ReleaseSceneAssets();
}

const DrawList& Engine::Compose() {
  frame_.clear();
  Painter::Paint(stage_.root(), frame_);
  return frame_;
}

// As the game may not come back: the settings, and what failed to go in before.
void Engine::SaveAll() {
  preferences_.Save();
  saver_.WriteOverdue();
}

void Engine::TakeEvents() {
  for (const InputEvent& event : backend_.PollEvents()) {
    // Quit only sets a flag: this frame runs to its end, and the event is queued like the others.
    if (event.kind == InputEvent::Kind::Quit) Quit();
    if (event.kind == InputEvent::Kind::Background) SaveAll();
    input_.Queue(event);
  }
  input_.BeginFrame();
}

}  // namespace oska
