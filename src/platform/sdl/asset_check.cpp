/*
 * Chooses a check by the file's extension and decodes the file with it. A FatalError on the way
 * becomes the returned message; nullopt means that the decoding went through.
 */
#include "platform/sdl/asset_check.h"

#include <array>

#include "platform/base/fatal_error.h"
#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/film/theora_file.h"
#include "platform/sdl/sound/vorbis_file.h"

namespace oska {
namespace {

void CheckPicture(const std::filesystem::path& file) { LoadSurface(file); }

void CheckSound(const std::filesystem::path& file) {
  VorbisFile sound(file);
  std::array<StereoSample, 4096> block;
  std::size_t decoded = 0;
  while (const std::size_t count = sound.Read(block)) decoded += count;
  // Read ends the loop by returning 0, which a file that opens but holds no samples does at once.
  if (decoded == 0 || sound.EndedEarly()) throw FatalError("its sound ends too soon");
}

void CheckFilm(const std::filesystem::path& file) {
  TheoraFile film(file);
  for (int frame = 0; frame < film.FrameCount(); ++frame) {
    if (!film.DecodeUpTo(frame)) throw FatalError("frame " + std::to_string(frame) + " is damaged");
  }
  // A film may be silent, so its sound is checked only if there is a Vorbis stream.
  if (VorbisFile::IsIn(file)) CheckSound(file);
}

struct Check {
  std::string_view extension;
  void (*run)(const std::filesystem::path&);
};

constexpr Check kChecks[] = {
    {".png", CheckPicture}, {".jpg", CheckPicture}, {".ogg", CheckSound}, {".ogv", CheckFilm}};

}  // namespace

std::optional<std::string> FindFault(const std::filesystem::path& file) {
  // The comparison is exact: ".PNG" does not match ".png" and is reported as no picture.
  const auto* check = std::ranges::find(kChecks, file.extension().string(), &Check::extension);
  if (check == std::end(kChecks)) return "it is no picture, sound or film";
  try {
    check->run(file);
  } catch (const FatalError& fault) {
    // Only FatalError is turned into a message; other exceptions reach the caller.
    return fault.what();
  }
  return std::nullopt;
}

}  // namespace oska
