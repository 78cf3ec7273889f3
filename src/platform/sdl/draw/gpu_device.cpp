#include "platform/sdl/draw/gpu_device.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

SDL_Color ToSdl(Pixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsOpaque(Pixel pixel) { return pixel >= kBlackPixel; }

class GpuTexture final : public Texture {
 public:
  GpuTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access)
      : size_(size),
        handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.width,
                                  size.height)) {
    if (!handle_) {
      throw FatalError(fmt::format("Cannot make a texture of {} x {}: {}", size.width, size.height,
                                   SDL_GetError()));
    }
    SDL_SetTextureScaleMode(handle_.get(), SDL_ScaleModeLinear);
  }

  static SDL_Texture* HandleOf(const Texture& texture) {
    return static_cast<const GpuTexture&>(texture).handle_.get();
  }

  PixelSize Size() const override { return size_; }
  bool isOpaque() const { return isOpaque_; }

  void Paste(const Bitmap& bitmap, PixelPoint corner) override {
    const SDL_Rect area{corner.x, corner.y, bitmap.Size().width, bitmap.Size().height};
    SDL_UpdateTexture(handle_.get(), &area, bitmap.Row(0), bitmap.BytesPerRow());
    isOpaque_ =
        bitmap.Size() == size_ && std::all_of(bitmap.Row(0), bitmap.Row(size_.height), IsOpaque);
  }

 private:
  PixelSize size_;
  SdlPtr<SDL_Texture> handle_;
  bool isOpaque_ = false;
};

class GpuDevice final : public Device {
 public:
  GpuDevice(SdlPtr<SDL_Renderer> renderer, std::function<bool()> mayShow)
      : renderer_(std::move(renderer)), mayShow_(std::move(mayShow)) {}

  std::unique_ptr<Texture> NewTexture(Bitmap bitmap) override {
    auto texture =
        std::make_unique<GpuTexture>(renderer_.get(), bitmap.Size(), SDL_TEXTUREACCESS_STATIC);
    texture->Paste(bitmap, {});
    return texture;
  }

  std::unique_ptr<Texture> NewTarget(PixelSize size) override {
    return std::make_unique<GpuTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
  }

  int LongestTextureSide() const override {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return std::min(info.max_texture_width, info.max_texture_height);
  }

  void BeginFrame(const Viewport& viewport) override {
    viewport_ = {viewport.corner.x, viewport.corner.y, viewport.size.width, viewport.size.height};
    isShowing_ = true;
  }

  void BeginTarget(Texture* target, Pixel background) override {
    if (!target && !BeginScreen()) return;
    SDL_SetRenderTarget(renderer_.get(), target ? GpuTexture::HandleOf(*target) : nullptr);
    SDL_RenderSetViewport(renderer_.get(), target ? nullptr : &viewport_);
    const SDL_Color color = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());  // all of it, so the letterbox too
    if (!target) SizeScreen();
  }

  void Draw(const Texture& texture, std::span<const Patch> patches) override {
    if (!isShowing_) return;
    const Vec2 size = texture.Size().Bounds().max;
    // SDL refuses a whole call for one coordinate that rounding has pushed out of range.
    const auto fraction = [](float part, float all) { return std::clamp(part / all, 0.0f, 1.0f); };
    bool isOpaque = static_cast<const GpuTexture&>(texture).isOpaque();
    vertices_.clear();
    indices_.clear();
    for (const Patch& patch : patches) {
      const int first = static_cast<int>(vertices_.size());
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
      for (const auto& [position, texel, color] : patch) {
        isOpaque = isOpaque && IsOpaque(color);
        vertices_.push_back({{position.x, position.y},
                             ToSdl(color),
                             {fraction(texel.x, size.x), fraction(texel.y, size.y)}});
      }
    }
    // A backdrop covers the most pixels, and need not read what lies under it.
    SDL_SetTextureBlendMode(GpuTexture::HandleOf(texture),
                            isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_RenderGeometry(renderer_.get(), GpuTexture::HandleOf(texture), vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }

  void EndFrame() override {
    if (isShowing_) SDL_RenderPresent(renderer_.get());
  }

 private:
  // A graphics driver on X asks the display for the window's size when it is first drawn on, and
  // on every change of viewport; drawn larger than its textures, it may crash. So the window is
  // asked for its size as late as can be, right before the driver asks, and the frame's first
  // drawing is done at once, which holds the driver to that size until the frame is shown. Until
  // then, nothing has touched the window.
  bool BeginScreen() {
    isShowing_ = mayShow_();
    return isShowing_;
  }

  void SizeScreen() {
    const SDL_Rect nothing{};
    SDL_RenderFillRect(renderer_.get(), &nothing);
    SDL_RenderFlush(renderer_.get());
  }

  SdlPtr<SDL_Renderer> renderer_;
  std::function<bool()> mayShow_;
  SDL_Rect viewport_{};
  bool isShowing_ = true;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

std::unique_ptr<Device> NewGpuDevice(SDL_Window& window, std::function<bool()> mayShow) {
  constexpr Uint32 kNeeds =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
  SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, kNeeds));
  // SDL's own software renderer, which its environment variables can force, fails the second test.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
    return nullptr;
  }
  return std::make_unique<GpuDevice>(std::move(renderer), std::move(mayShow));
}

}  // namespace oska
