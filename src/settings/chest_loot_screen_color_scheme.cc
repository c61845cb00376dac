/*
 * Turns a reference to a colour scheme into the loaded asset. Find only looks it up, while Resolve
 * also stores the result in the reference, so later calls skip the load.
 */
#include "settings/chest_loot_screen_color_scheme.h"

#include <string_view>

#include "platform/engine/resources.h"
#include "platform/runtime/data_value.h"
#include "settings/plain_asset_name.h"

namespace Game {

std::shared_ptr<ChestLootScreenColorScheme>
ChestLootScreenColorScheme::Find(const ChestLootScreenColorSchemeReference& reference) {
    // One return serves both cases: for an unresolved reference with a bad name, Asset() is itself
    // null.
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
