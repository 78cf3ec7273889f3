/*
 * Draws small frames through the headless backend and checks the colours that come out. A sprite
 * starts as a bitmap, is written to a numbered PNG in a temporary folder and is opened again
 * through the sprite library, so the way from file to screen is covered too. Show presents a draw
 * list, and reading pixels afterwards tells of the frame shown last, so each expectation must
 * follow its own Show.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "platform/base/fatal_error.h"
#include "platform/draw/sprite.h"
#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/text/typesetter.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

// The backend is 640 x 360 and the canvas 480 x 270 units, so 480 / 640 = 0.75. Change it together
// with the size given to backend_.
constexpr float kPixel = 0.75f;  // in canvas units, at the size that these tests draw
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Corners run counter-clockwise from the bottom left, as y points up.
Quad QuadOf(Rect area, Color color, const Sprite* sprite = nullptr) {
  return {.sprite = sprite,
          .corners = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}},
          .bottom = color,
          .top = color};
}

class DrawingTest : public testing::Test {
 protected:
  // `pixelAt` gives straight alpha, as a file holds it.
  template <class PixelAt>
  const Sprite* NewSprite(PixelSize size, PixelAt pixelAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) bitmap.Row(y)[x] = pixelAt(x, y);
    }
    // Names count up from 0 in each test, and the last test relies on that when it expects "0.png"
    // and "1.png".
    const std::string name = std::to_string(spriteCount_++);
    WritePng(bitmap, folder_.path() / (name + ".png"));
    return &sprites_.Get(name);
  }

  const Sprite* NewFlatSprite(PixelSize size, Color color) {
    return NewSprite(size, [color](int, int) { return ToPixel(color); });
  }

  // The infinite width keeps a line from wrapping; the run starts wholly revealed and clipped only
  // to the canvas.
  TextRun TextOf(std::string_view markup, float size, Vec2 topLeft) {
    const auto layout = std::make_shared<TextLayout>(typesetter_.Layout(
        markup, {.size = size}, std::numeric_limits<float>::infinity(), "English"));
    return {layout, topLeft, 1, kWhite, layout->characterCount, kCanvas};
  }

  void Show(const DrawList& frame) { backend_.Present(frame, typesetter_); }

  // Samples one point per screen pixel, row by row upwards from area.min; area.max is left out.
  std::vector<Color> PixelsIn(Rect area) const {
    std::vector<Color> pixels;
    for (int row = 0; row * kPixel < area.Size().y; ++row) {
      for (int column = 0; column * kPixel < area.Size().x; ++column) {
        pixels.push_back(backend_.PixelAt(area.min + Vec2{column * kPixel, row * kPixel}));
      }
    }
    return pixels;
  }

  // Declared before the library and the backend, which take its path as they are built.
  TempFolder folder_;
  int spriteCount_ = 0;
  SpriteLibrary sprites_{folder_.path()};
  Typesetter typesetter_{kFonts};
  HeadlessBackend backend_{folder_.path(), 640, 360};
};

TEST_F(DrawingTest, QuadsShowTheirPartOfThePictureUprightTintedAndBlended) {
  const Sprite* redOverBlue =
      NewSprite({64, 32}, [](int, int y) { return ToPixel(y < 16 ? kRed : kBlue); });
  // Four pixels of the file make one canvas unit: 64 x 32 becomes 16 x 8.
  EXPECT_EQ(redOverBlue->size, (Vec2{16, 8}));
  Quad lowerHalf = QuadOf({{50, 0}, {90, 40}}, kGrey, redOverBlue);
  // Source fractions count from the bottom of the picture, so this half is the blue one, and the
  // grey tint halves it to 0.5.
  lowerHalf.source = {{0, 0}, {1, 0.5f}};
  Quad gradient = QuadOf({{-100, -100}, {-50, 100}}, kRed);
  gradient.top = kBlue;
  Show({QuadOf({{0, 0}, {40, 40}}, kWhite, redOverBlue), lowerHalf, gradient,
        QuadOf({{0, -60}, {60, 0}}, kWhite.WithAlpha(0.5f))});

  EXPECT_THAT(backend_.PixelAt({20, 30}), LooksLike(kRed));
  EXPECT_THAT(backend_.PixelAt({20, 10}), LooksLike(kBlue));
  EXPECT_THAT(backend_.PixelAt({70, 30}), LooksLike({0, 0, 0.5f}));
  // y = 50 is three quarters of the way from -100 to 100, hence a quarter of red and three of
  // blue.
  EXPECT_THAT(backend_.PixelAt({-75, 50}), LooksLike({0.25f, 0, 0.75f}));
  // The diagonal between its two triangles is blended neither twice nor never.
  EXPECT_THAT(PixelsIn({{1, -59}, {59, -1}}), testing::Each(LooksLike(kGrey)));
}

TEST_F(DrawingTest, EdgesTakeNothingFromNeighboursOrFromClearPixels) {
  const Sprite* tile = NewFlatSprite({8, 8}, kRed);
  const Sprite* neighbour = NewFlatSprite({8, 8}, kBlue);
  const Sprite* halfClear =
      NewSprite({8, 8}, [](int x, int) { return x < 4 ? kWhitePixel : kClearPixel; });
  // The tiles meet at 20.3, which is no multiple of 0.75, so the seam falls within a pixel; a gap
  // there would let the white beneath show through.
  Show({QuadOf(kCanvas, kWhite), QuadOf({{-50, 0}, {-40, 9}}, kWhite, neighbour),
        QuadOf({{0, 0}, {20.3f, 20}}, kWhite, tile), QuadOf({{20.3f, 0}, {41, 20}}, kWhite, tile),
        QuadOf({{0, 50}, {40, 70}}, kWhite, halfClear)});

  EXPECT_THAT(PixelsIn({{1, 1}, {40, 19}}), testing::Each(LooksLike(kRed)));
  EXPECT_THAT(PixelsIn({{0, 50}, {40, 70}}), testing::Each(LooksLike(kWhite)));
}

TEST_F(DrawingTest, FineDetailIsAveragedWhenDrawnSmall) {
  // 240 stripes over 60 units are 80 screen pixels, three stripes to each, so picking single
  // stripes would give black or white instead of grey.
  const Sprite* stripes =
      NewSprite({240, 24}, [](int x, int) { return x % 2 == 0 ? kWhitePixel : kBlackPixel; });
  Show({QuadOf({{}, stripes->size}, kWhite, stripes)});
  EXPECT_THAT(PixelsIn({{1, 1}, {59, 5}}), testing::Each(LooksLike(kGrey)));
}

TEST_F(DrawingTest, TextIsColouredClippedAndRevealed) {
  TextRun text = TextOf("<#ff0000>HH</color>HH", 40, {0, 50});
  // Four equal letters, so half the width parts the red pair from the pair that takes the run's
  // own colour.
  const float middle = text.layout->size.x / 2;
  const auto left = [&] { return PixelsIn({{0, 0}, {middle, 50}}); };
  const auto right = [&] { return PixelsIn({{middle + 1, 0}, {2 * middle, 50}}); };
  text.color = kBlue;
  Show({text});
  EXPECT_THAT(left(), testing::Contains(kRed));
  EXPECT_THAT(right(), testing::Contains(kBlue));
  const std::vector<Color> upperPart = PixelsIn({{0, 28}, {middle, 50}});

  text.visibleCharacters = 2;
  // The clip's lower edge at 27 lies between the areas checked, which stop at 26 and start at 28,
  // so pixels on the edge itself don't count.
  text.clip = {{0, 27}, {200, 50}};
  Show({text});
  EXPECT_THAT(right(), testing::Each(kBlack));
  EXPECT_THAT(PixelsIn({{0, 0}, {middle, 26}}), testing::Each(kBlack));
  EXPECT_EQ(PixelsIn({{0, 28}, {middle, 50}}), upperPart);
}

TEST_F(DrawingTest, TheAtlasKeepsWhatIsShownWhileItGrowsAndWhenItIsFull) {
  const Quad sprite = QuadOf({{-200, -100}, {-180, -80}}, kWhite, NewFlatSprite({8, 8}, kRed));
  const TextRun label = TextOf("Oska", 20, {-170, -80});
  const Rect both{{-200, -110}, {-100, -80}};
  Show({sprite, label});
  const std::vector<Color> expected = PixelsIn(both);

  // Together some five times what the atlas is allowed. The clip only spares the drawing.
  for (int size = 200; size < 260; size += 2) {
    TextRun huge = TextOf("MW@&\nQ%GO", size, {-100, 135});
    huge.clip = {{0, 0}, {1, 1}};
    Show({huge, sprite, label});
    // Compared exactly with the first frame: a glyph or sprite that lost its place in the atlas
    // would change these pixels.
    ASSERT_EQ(PixelsIn(both), expected) << size;
  }
}

TEST_F(DrawingTest, SmallSpritesColoursAndTextsAreOneDrawCall) {
  DrawList frame{QuadOf(kCanvas, kWhite, NewFlatSprite({1920, 400}, kGrey))};
  for (int column = -20; column < 20; ++column) {
    const float x = 10.0f * column;
    frame.emplace_back(QuadOf({{x, 0}, {x + 22, 22}}, kWhite, NewFlatSprite({88, 88}, kBlue)));
    frame.emplace_back(QuadOf({{x, 0}, {x + 5, 5}}, kRed));
    frame.emplace_back(TextOf("A", 12, {x, 20}));
  }
  Show(frame);
  // The frame holds 121 items. The 120 small ones alternate between sprite, plain colour and text,
  // so a new call at each change of kind would make 121; here they share one, beside the
  // background's.
  EXPECT_EQ(backend_.DrawCalls(), 2);
}

TEST_F(DrawingTest, BlurSoftensWhatLiesUnderItExceptInASharpWindow) {
  const Quad rightHalf = QuadOf({{0, -135}, {240, 135}}, kWhite);
  // Order matters: the blur acts on what comes before it in the list, so the red quad after it
  // keeps its hard edge.
  Show({rightHalf, BlurPass{kWhite}, SharpWindow{{{-30, 60}, {30, 90}}},
        QuadOf({{-30, -90}, {0, -60}}, kRed)});
  // A single row of 24 samples across the edge, which must brighten steadily from left to right.
  const std::vector<Color> slope = PixelsIn({{-9, 0}, {9, kPixel}});
  EXPECT_TRUE(std::ranges::is_sorted(slope, {}, &Color::r));
  EXPECT_NEAR(backend_.PixelAt({-1.5f, 0}).r, 0.27f, 0.1f);
  EXPECT_THAT(backend_.PixelAt({-9, 0}), LooksLike(kBlack));
  // The corner stays white, so the blur draws in no black from beyond the screen.
  EXPECT_THAT(backend_.PixelAt({239.9f, 134.9f}), LooksLike(kWhite));
  EXPECT_EQ(backend_.PixelAt({-0.5f, 75}), kBlack);
  EXPECT_EQ(backend_.PixelAt({0.5f, 75}), kWhite);
  EXPECT_EQ(backend_.PixelAt({-0.5f, -75}), kRed);

  Show({rightHalf, BlurPass{kRed.WithAlpha(0.5f)}, BlurPass{kGrey}});
  // Half-strength red turns white into {1, 0.5, 0.5}, and the second pass halves that.
  EXPECT_THAT(backend_.PixelAt({100, 0}), LooksLike({0.5f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, AnUnchangedFrameIsNotDrawnAgain) {
  const Rect area{{0, 0}, {9, 9}};
  // Four frames with one change of colour: the first and third are drawn, the repeats are not.
  for (const Color color : {kRed, kRed, kBlue, kBlue}) Show({QuadOf(area, color)});
  EXPECT_EQ(backend_.FramesDrawn(), 2);
}

TEST_F(DrawingTest, AMissingOrDamagedPictureIsNamed) {
  const auto failsNaming = [](const char* name) {
    return testing::ThrowsMessage<FatalError>(testing::HasSubstr(name));
  };
  std::ofstream(folder_.path() / "short.jpg") << "\xff\xd8\xff\xe0";
  EXPECT_THAT([&] { sprites_.Get("absent"); }, failsNaming("absent.png"));
  // Fails already in Get, which needs the size from the header, and these four bytes hold none.
  EXPECT_THAT([&] { sprites_.Get("short"); }, failsNaming("short.jpg"));

  const Sprite* cut = NewFlatSprite({64, 64}, kRed);
  // Cut after the library has read its size; 50 bytes still hold the PNG's header, so the failure
  // comes when Show needs the pixels.
  std::filesystem::resize_file(cut->file, 50);
  EXPECT_THAT([&] { Show({QuadOf(kCanvas, kWhite, cut)}); }, failsNaming("0.png"));

  // A sliver of it, shown large, so that it is not drawn from a halved copy.
  Quad tooWide = QuadOf(kCanvas, kWhite, NewFlatSprite({4100, 2}, kRed));
  // A tenth of 4100 is 410 pixels of the file, spread over 640 on the screen.
  tooWide.source = {{0, 0}, {0.1f, 1}};
  EXPECT_THAT([&] { Show({tooWide}); },
              testing::ThrowsMessage<FatalError>(
                  testing::AllOf(testing::HasSubstr("1.png"), testing::HasSubstr("4100 x 2"))));
}

}  // namespace
}  // namespace oska
