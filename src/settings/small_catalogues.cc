/*
 * Looks up flag pictures by name and lists their names. GetSprite builds on FindFlag, so both
 * follow the same matching rule, and neither changes the collection.
 */
#include "settings/small_catalogues.h"

#include <algorithm>

#include "platform/engine/resources.h"
#include "platform/runtime/string_utils.h"
#include "settings/first_match.h"
#include "settings/sprite_reference.h"

namespace Game {

const SpriteReference* FlagsCollection::FindFlag(std::string_view iconName) const {
    // Returning early keeps an empty query from matching an entry that has an empty name.
    if (iconName.empty()) {
        return nullptr;
    }
    const std::string lower = Runtime::ToLowerAscii(iconName);
    return FirstMatch(_flags,
                      [&lower](const SpriteReference& flag) { return flag.Name() == lower; });
}

Engine::Ref<Engine::Sprite> FlagsCollection::GetSprite(const std::string& iconName) const {
    const SpriteReference* flag = FindFlag(iconName);
    if (flag == nullptr) {
        return nullptr;
    }
    return flag->Asset() ? Engine::Ref<Engine::Sprite>(flag->Asset())
                         : Engine::Resources::Load<Engine::Sprite>(flag->Name());
}

std::vector<std::string> FlagsCollection::GetIconsNames(int skipFirstN) const {
    std::vector<std::string> names;
    // Clamping comes before the cast: -1 turned straight into an unsigned index would be huge and
    // the list would come back empty.
    const auto skip = static_cast<std::size_t>(std::max(skipFirstN, 0));
    for (std::size_t index = skip; index < _flags.size(); ++index) {
        names.push_back(_flags[index].Name());
    }
    return names;
}

}  // namespace Game
