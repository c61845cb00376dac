#include "save/world_object_containers.h"

#include "platform/runtime/map_lookup.h"

namespace Game {

std::int32_t LastTimeSaveData::GetLastTime(const std::string& key) const {
    return Runtime::GetValueOrDefault(_lastTime, key, 0);
}

}  // namespace Game
