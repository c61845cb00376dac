#include "settings/resource_extensions.h"

#include "platform/engine/random.h"

namespace Game::ResourceExtensions {

std::vector<std::pair<ResourceType, int>> GetRandomRunesSet(int count) {
    std::vector<std::pair<ResourceType, int>> runes;
    runes.reserve(RunesList.size());
    for (ResourceType rune : RunesList) {
        runes.emplace_back(rune, 0);
    }
    for (int i = 0; i < count; ++i) {
        ++runes[static_cast<std::size_t>(
                    Engine::Random::Range(0, static_cast<int>(RunesList.size())))]
              .second;
    }
    return runes;
}

}  // namespace Game::ResourceExtensions
