// Plays a film over the whole canvas. One that cannot be played is logged, and simply never plays.
#pragma once

#include <memory>
#include <string_view>

#include "platform/media/film.h"
#include "platform/widgets/graphic.h"

namespace oska {

class VideoPlayer : public Graphic {
 public:
  using Graphic::Graphic;

  // `film` is a file in the assets' films folder, without its ending.
  void Play(std::string_view film, float volume);
  bool IsPlaying() const { return film_ && film_->IsPlaying(); }

  void Update() override;
  void Draw(const Painter& painter) const override;

 private:
  std::shared_ptr<Film> film_;
};

}  // namespace oska
