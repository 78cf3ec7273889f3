// Fuzzes the progress file's reader: any bytes give a table or an NrbfError, and a table survives
// being saved again.
//
//   cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build-fuzz/corpus
//   build-fuzz/oska-fuzz-progress -max_total_time=600 build-fuzz/corpus tests/data/saves

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  oska::ProgressTable table;
  try {
    table = oska::DecodeProgress({reinterpret_cast<const char*>(data), size});
  } catch (const oska::NrbfError&) {
    return 0;
  }
  if (oska::DecodeProgress(oska::EncodeProgress(table)) != table) std::abort();
  return 0;
}
