// The bytes of the progress file: an [MS-NRBF] stream of a list whose first entry holds the table
// of saved variables.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/nrbf/nrbf_error.h"

namespace oska {

// The saved variables, in the file's order. No key appears twice.
using ProgressTable = std::vector<std::pair<std::string, int>>;

std::string EncodeProgress(const ProgressTable& table);

// Throws NrbfError for anything but a progress file.
ProgressTable DecodeProgress(std::string_view bytes);

}  // namespace oska
