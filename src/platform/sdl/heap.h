// When freed memory goes back to the system. Touching fresh pages costs more than decoding a
// picture into them, so while the game is busy, what one picture has freed is kept for the next.
//
// Both do nothing but with glibc; other allocators are left to their own ways.
#pragma once

namespace oska {

// Before any thread is started.
void KeepFreedMemory();
// Takes a few milliseconds: for a moment when nothing moves.
void ReturnFreedMemory();

}  // namespace oska
