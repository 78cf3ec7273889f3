#include "platform/sdl/draw/batcher.h"

namespace oska {
namespace {

// The atlas's height at which it is emptied of all but what the frame needs.
constexpr int kLeastAtlasBudget = 2048;
constexpr int kSmallestLevel = 2;

bool IsSeen(const Quad& quad) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(quad.corners, {}, &Vec2::y);
  const Rect bounds{{left.x, bottom.y}, {right.x, top.y}};
  return (quad.bottom.a > 0 || quad.top.a > 0) && !bounds.Intersection(kCanvas).IsEmpty();
}

// The filter reads two texels by two, and skips some of a picture shown at under half its size.
PictureKey KeyOf(const Quad& quad, float pixelsPerUnit) {
  const Vec2 part = quad.source.Size();
  const Vec2 size = quad.sprite->size;
  const float across = Distance(quad.corners[0], quad.corners[1]) / std::abs(part.x * size.x);
  const float upwards = Distance(quad.corners[0], quad.corners[3]) / std::abs(part.y * size.y);
  // The less distorted side decides: a flipping card, or a frame's stretched edge, keeps its level.
  const float scale = std::clamp(1.0f, std::min(across, upwards), std::max(across, upwards));
  constexpr float kHalf = 0.501f;  // rounding must not send equal tiles to different levels
  int level = 0;
  for (float pixelsPerTexel = scale * pixelsPerUnit / kPixelsPerUnit;
       pixelsPerTexel < kHalf && level < kSmallestLevel; pixelsPerTexel *= 2) {
    ++level;
  }
  return {quad.sprite, level};
}

bool IsTurned(const Patch& patch) {
  const Vec2 side = patch[1].position - patch[0].position;
  return std::min(std::abs(side.x), std::abs(side.y)) > 0.01f;
}

// A rim one pixel wide that fades outwards, which takes the steps out of slanting edges.
std::array<Patch, 4> SoftRim(const Patch& patch) {
  const auto away = [&](std::size_t corner, std::size_t neighbour) {
    const Vec2 from = patch[neighbour % 4].position;
    const Vec2 to = patch[corner].position;
    return (to - from) * (1 / std::max(Distance(from, to), 0.001f));
  };
  Patch outer;
  for (std::size_t i = 0; i < 4; ++i) {
    outer[i] = {patch[i].position + away(i, i + 1) + away(i, i + 3), patch[i].texel, kClearPixel};
  }
  std::array<Patch, 4> rim;
  for (std::size_t i = 0; i < 4; ++i) {
    rim[i] = {patch[i], patch[(i + 1) % 4], outer[(i + 1) % 4], outer[i]};
  }
  return rim;
}

// Scenes leave things at round scales; any other is a moment of some motion.
bool IsAtRest(float scale) { return std::abs(scale * 100 - std::round(scale * 100)) < 0.001f; }

Rect TexelsUnder(const Rect& area, const GlyphPatch& glyph) {
  const Vec2 texels = glyph.texels.Size();
  const Vec2 pixels = glyph.area.Size();
  const auto texelAt = [&](Vec2 point) {
    const Vec2 offset = point - glyph.area.min;
    return glyph.texels.min + Vec2{offset.x * texels.x / pixels.x, offset.y * texels.y / pixels.y};
  };
  return {texelAt(area.min), texelAt(area.max)};
}

}  // namespace

Batcher::Batcher(Device& device)
    : atlas_(device), glyphs_(atlas_), pictures_(device, atlas_), atlasBudget_(kLeastAtlasBudget) {}

std::span<const DrawStep> Batcher::Build(const DrawList& frame, const Affine& toPixels,
                                         Typesetter& typesetter) {
  toPixels_ = toPixels;
  Collect(frame, typesetter);
  if (atlas_.HasOverflowed() || atlas_.UsedHeight() > atlasBudget_) {
    atlas_.Clear();
    glyphs_.Clear();
    pictures_.ForgetAtlasPictures();
    Collect(frame, typesetter);
    // With room to spare, so that a crowded scene does not start afresh at every new glyph.
    atlasBudget_ = std::max(kLeastAtlasBudget, atlas_.UsedHeight() * 3 / 2);
  }

  const Texture& atlas = atlas_.Upload();
  for (DrawStep& step : steps_) {
    Batch* batch = std::get_if<Batch>(&step);
    if (batch && !batch->texture) batch->texture = &atlas;
  }
  return steps_;
}

void Batcher::Collect(const DrawList& frame, Typesetter& typesetter) {
  std::vector<PictureKey> keys;
  for (const DrawCommand& command : frame) {
    const Quad* quad = std::get_if<Quad>(&command);
    if (quad && quad->sprite && IsSeen(*quad)) keys.push_back(KeyOf(*quad, toPixels_.xAxis.x));
  }
  pictures_.Prepare(keys);

  steps_.clear();
  const auto add = [&]<class Command>(const Command& command) {
    if constexpr (std::is_same_v<Command, Quad>) {
      AddQuad(command);
    } else if constexpr (std::is_same_v<Command, TextRun>) {
      AddText(command, typesetter);
    } else {
      steps_.emplace_back(command);
    }
  };
  for (const DrawCommand& command : frame) std::visit(add, command);
}

void Batcher::AddQuad(const Quad& quad) {
  if (!IsSeen(quad)) return;
  const Picture* picture = quad.sprite ? &pictures_.Get(KeyOf(quad, toPixels_.xAxis.x)) : nullptr;
  const Texture* texture = picture ? picture->texture.get() : nullptr;
  const Rect whole = picture ? picture->texels : atlas_.WhiteTexels();
  const auto texelAt = [&](Vec2 fraction) {
    return Vec2{Lerp(whole.min.x, whole.max.x, fraction.x),
                Lerp(whole.max.y, whole.min.y, fraction.y)};
  };

  Patch patch =
      UprightPatch({}, {texelAt(quad.source.min), texelAt(quad.source.max)}, ToPixel(quad.bottom));
  patch[2].color = patch[3].color = ToPixel(quad.top);
  for (std::size_t i = 0; i < patch.size(); ++i) patch[i].position = toPixels_(quad.corners[i]);
  AddPatch(texture, patch);

  // The slices of a picture get no rim, which would lie over their neighbours.
  if (IsTurned(patch) && quad.source == kWholeSprite) {
    for (const Patch& side : SoftRim(patch)) AddPatch(texture, side);
  }
}

void Batcher::AddText(const TextRun& run, Typesetter& typesetter) {
  const Rect canvasClip = run.clip.Intersection(kCanvas);
  if (run.color.a <= 0 || run.scale <= 0 || canvasClip.IsEmpty()) return;
  const Rect clip = toPixels_(canvasClip);
  const bool isAtRest = IsAtRest(run.scale);

  for (const PlacedGlyph& glyph : run.layout->glyphs) {
    if (glyph.character >= run.visibleCharacters) continue;
    const Vec2 pen = toPixels_(run.topLeft + glyph.pen * run.scale);
    const float size = glyph.size * run.scale * toPixels_.xAxis.x;
    // What is scrolled out of sight is not even rasterised.
    if (!clip.Grown(2 * size).Contains(pen)) continue;

    const GlyphPatch whole = isAtRest ? glyphs_.Sharp(glyph, size, pen, typesetter)
                                      : glyphs_.Stretched(glyph, size, pen, typesetter);
    const Rect area = whole.area.Intersection(clip);
    if (area.IsEmpty()) continue;
    const Color color =
        glyph.color ? glyph.color->WithAlpha(glyph.color->a * run.color.a) : run.color;
    AddPatch(nullptr, UprightPatch(area, TexelsUnder(area, whole), ToPixel(color)));
  }
}

void Batcher::AddPatch(const Texture* texture, const Patch& patch) {
  Batch* batch = steps_.empty() ? nullptr : std::get_if<Batch>(&steps_.back());
  if (!batch || batch->texture != texture) {
    batch = &std::get<Batch>(steps_.emplace_back(Batch{texture}));
  }
  batch->patches.push_back(patch);
}

}  // namespace oska
