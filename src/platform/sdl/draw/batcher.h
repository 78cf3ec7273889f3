// Turns a draw list into patches, in as few runs of one texture as its order allows, and keeps the
// textures that they need from frame to frame.
#pragma once

#include <span>
#include <variant>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/sdl/draw/glyph_cache.h"
#include "platform/sdl/draw/picture_cache.h"

namespace oska {

// One draw call.
struct Batch {
  const Texture* texture = nullptr;
  std::vector<Patch> patches;
};

using DrawStep = std::variant<Batch, BlurPass, SharpWindow, FilmFrame>;

class Batcher {
 public:
  explicit Batcher(Device& device);

  // The steps hold until the next call. Changes the device's target.
  std::span<const DrawStep> Build(const DrawList& frame, const Affine& toPixels,
                                  Typesetter& typesetter);

 private:
  void Collect(const DrawList& frame, Typesetter& typesetter);
  void AddQuad(const Quad& quad);
  void AddText(const TextRun& run, Typesetter& typesetter);
  // Null stands for the atlas, whose texture may yet be replaced by a larger one.
  void AddPatch(const Texture* texture, const Patch& patch);

  Atlas atlas_;
  GlyphCache glyphs_;
  PictureCache pictures_;
  int atlasBudget_;
  Affine toPixels_;
  std::vector<DrawStep> steps_;
};

}  // namespace oska
