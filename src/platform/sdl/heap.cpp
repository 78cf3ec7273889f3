#include "platform/sdl/heap.h"

#include <cstdlib>  // defines __GLIBC__

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace oska {

void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kLargestBlock = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlock);
  mallopt(M_ARENA_MAX, 1);  // the threads that decode pictures share in it
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace oska
