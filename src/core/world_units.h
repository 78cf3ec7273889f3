// The camera moves in world units; everything else is laid out in canvas units.
#pragma once

namespace oska {

// The album hangs this far above the desk.
inline constexpr float kAlbumWorldHeight = 81.98f;
inline constexpr float kAlbumCanvasHeight = 274;

inline constexpr float kCanvasUnitsPerWorldUnit = kAlbumCanvasHeight / kAlbumWorldHeight;

}  // namespace oska
