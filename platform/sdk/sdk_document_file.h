#pragma once

// The stand-ins' files in the persistent data folder: what the platform would keep between runs,
// as one JSON document each.

#include <string>
#include <string_view>

#include "platform/runtime/data_value.h"

namespace Sdk {

// Fills `document` from the JSON file at `path`; false, with `document` untouched, when there is
// no such file. An unreadable file is logged and moved aside (named after `what`) rather than
// overwritten, and also answers false.
bool ReadDocumentFile(const std::string& path, Runtime::RecordRef document, std::string_view what);

}  // namespace Sdk
