#pragma once

// What the store's product preview shows of a live event's reward: one item on a character, a
// pet, a building skin or a blueprint when `IsPreviewEnabled`, else the grid of
// `ProductRewards` when `IsRewardsEnabled`. Without rewards enabled the preview waits for the
// player's tap instead of closing when its show ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class IProduct;
enum class CharacterPetType : std::int32_t;
enum class WardrobeCharacterType : std::int32_t;

struct GameEventStorePreviewParameters {
    bool IsPreviewEnabled = false;
    // None (0): no character.
    WardrobeCharacterType CharacterType{};
    std::vector<std::string> OutfitItems;
    std::vector<std::string> BackPackItems;
    std::vector<std::string> EquipmentItems;
    // The character's pose.
    std::string AnimationTrigger;
    // The skin and the blueprint the preview shows; the screen takes the skin's model from the
    // buildings' views and the blueprint's icon from its content settings.
    std::string BuildingSkinId;
    std::string BlueprintId;
    // -1: no pet.
    CharacterPetType PetType = static_cast<CharacterPetType>(-1);
    bool PetWithCharacter = true;
    bool IsRewardsEnabled = false;
    std::vector<std::shared_ptr<IProduct>> ProductRewards;
};

}  // namespace Game
