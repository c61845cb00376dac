#pragma once

// How a sound effect lowers the other sources while it plays. A header of its own, so that the
// callers that only pass one do not read the sound manager's (sound_tarnger.h), which is heavy.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Tarn::SoundTarnger {

enum class SoundDuckType : std::int32_t {
    None = 0,
    MusicOnly = 1,
    AllSources = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(SoundDuckType);
RUNTIME_TYPE_NAME(SoundDuckType, "Tarn.SoundTarnger.SoundTarnger.DuckType")

}  // namespace Tarn::SoundTarnger
