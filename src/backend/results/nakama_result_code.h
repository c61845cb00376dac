#pragma once

#include <cstdint>

#include "platform/runtime/enum_traits.h"

namespace Sunmeadow::Nakama {

// What a backend call came to. A code read from a server's JSON error message keeps its number,
// also when it is none of these.
enum class NakamaResultCode : std::int32_t {
    Unknown = -1,
    Success = 200,
    ClientError = 400,
    NotFound = 404,
    ClientAbortedError = 499,
    ServerError = 500,
};

RUNTIME_TYPE_NAME(NakamaResultCode, "Sunmeadow.Nakama.NakamaResultCode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(NakamaResultCode);

}  // namespace Sunmeadow::Nakama
