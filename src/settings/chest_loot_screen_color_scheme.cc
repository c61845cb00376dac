#include "settings/chest_loot_screen_color_scheme.h"

#include <string_view>

#include "platform/engine/resources.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// A scheme's name names a file of the schemes' folder, never a path.
bool IsPlainAssetName(std::string_view name) {
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of("/\\") == std::string_view::npos
           && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::shared_ptr<ChestLootScreenColorScheme>
ChestLootScreenColorScheme::Find(const ChestLootScreenColorSchemeReference& reference) {
    if (reference.Asset() || !IsPlainAssetName(reference.Name())) {
        return reference.Asset();
    }
    return Engine::Resources::Load<ChestLootScreenColorScheme>(std::string(kFolder) + "/"
                                                               + reference.Name())
        .Shared();
}

std::shared_ptr<ChestLootScreenColorScheme>
ChestLootScreenColorScheme::Resolve(ChestLootScreenColorSchemeReference& reference) {
    if (!reference.Asset()) {
        reference.Resolve(Find(reference));
    }
    return reference.Asset();
}

RUNTIME_RECORD_CONVERSIONS(ChestLootScreenColorScheme)

}  // namespace Game
