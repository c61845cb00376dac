#pragma once

// The flags every settings member declares in its Fields(): whether it is authored in the
// settings asset and whether remote configuration may overwrite it. A list read from a document
// always replaces the member's list (authored or remote alike), never extends it.

#include "platform/runtime/data_record.h"

namespace Game {

// Authored in the asset; remote configuration may overwrite it.
inline constexpr Runtime::FieldFlags kAuthored =
    Runtime::kStoredInAsset | Runtime::kRemoteWritable | Runtime::kReplace;

// Authored in the asset; remote configuration never writes it.
inline constexpr Runtime::FieldFlags kAuthoredNotRemote =
    Runtime::kStoredInAsset | Runtime::kReplace;

}  // namespace Game
