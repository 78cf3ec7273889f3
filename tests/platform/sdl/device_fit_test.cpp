#include "platform/sdl/device_fit.h"

#include <gmock/gmock.h>

namespace oska {
namespace {

constexpr int kLongest = 16384;

TEST(DeviceFitTest, AWindowFitsOnlyWhileNeitherSideIsLongerThanTheTextures) {
  struct Case {
    PixelSize pixels;
    bool fits;
  };
  const Case cases[] = {
      {{0, 0}, true},
      {{1, 1}, true},
      {{1280, 720}, true},
      {{kLongest, kLongest}, true},
      {{kLongest + 1, 720}, false},
      {{1280, kLongest + 1}, false},
      {{32767, 1}, false},
      {{1, 32767}, false},
      {{32767, 32767}, false},
  };
  for (const auto& [pixels, fits] : cases) {
    DeviceFit fit(kLongest);
    EXPECT_EQ(fit.Check(pixels).fits, fits) << pixels.width << " x " << pixels.height;
  }
}

// A window manager that keeps a size it was asked to leave is not asked again on every frame.
TEST(DeviceFitTest, AsksOnceForEachSizeThatDoesNotFit) {
  DeviceFit fit(kLongest);
  const auto asks = [&fit](PixelSize pixels) { return fit.Check(pixels).asks; };
  EXPECT_FALSE(asks({1280, 720}));
  EXPECT_TRUE(asks({32767, 32767}));
  EXPECT_FALSE(asks({32767, 32767}));
  EXPECT_FALSE(asks({32767, 32767}));
  EXPECT_TRUE(asks({32767, 720}));
  EXPECT_FALSE(asks({32767, 720}));
  EXPECT_FALSE(asks({kLongest, kLongest}));
  EXPECT_TRUE(asks({32767, 720}));  // again, once it has fitted in between
}

}  // namespace
}  // namespace oska
