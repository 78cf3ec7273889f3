/*
 * Draws a frame straight through SDL: one picture stretched over the window, with 400 small
 * sprites on top. The constructor makes the window, a renderer for it and textures for that
 * renderer, and Draw then only copies those textures.
 */
#include "programs/bench/bare_sprites.h"

#include <stdexcept>

#include "build_settings.h"
#include "platform/sdl/draw/picture_file.h"

namespace oska {
namespace {

constexpr int kColumns = 25;
constexpr int kRows = 16;
constexpr int kSpriteSize = 32;

}  // namespace

// The pictures are the game's, and are filtered as the game filters them.
BareSprites::BareSprites()
    : window_(SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED)),
      picture_(Load("desk/body.jpg")),
      sprite_(Load("board/card.png")) {}

SdlPtr<SDL_Texture> BareSprites::Load(const char* picture) const {
  const auto file = std::filesystem::path(build::kAssetFolder) / "art" / picture;
  // The surface is a temporary and goes at the end of this statement; the texture has its own copy
  // of the pixels.
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTextureFromSurface(renderer_.get(), LoadSurface(file).get()));
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void BareSprites::Draw() {
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Sprite 26 is in column 1 and row 1, at 51, 45. The last ends at 1256, 707, still inside the
    // window.
    const SDL_Rect place{i % kColumns * 51, i / kColumns * 45, kSpriteSize, kSpriteSize};
    SDL_RenderCopy(renderer_.get(), sprite_.get(), nullptr, &place);
  }
  SDL_RenderPresent(renderer_.get());
}

}  // namespace oska
