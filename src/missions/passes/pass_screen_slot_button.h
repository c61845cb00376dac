#pragma once

// The reward cell of a pass track with one reward: one reward of one tier on one track (free,
// premium, super premium). A claim sets the state, then runs the owner's take-reward step, then
// raises RewardClaimed. Each pass screen derives a small kind that names its analytics event,
// its placement and its two alert keys.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "missions/passes/pass_reward_cell.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "resources/reward_settings.h"
#include "settings/wardrobe_character_type.h"

namespace Game {

class OutfitOwnerIconSelector;

// The kind of loot screen a reward opens with (shared with the loot screens).
enum class LootType : std::int32_t {
    Resource = 0,
    RewardChest = 1,
    Equipment = 2,
    Backpack = 3,
    WardrobeItem = 4,
    BuildingSkin = 5,
    Blueprint = 6,
    Pet = 7,
};
RUNTIME_TYPE_NAME(LootType, "Game.LootType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(LootType);

class PassScreenSlotButton : public PassRewardCell {
public:
    using TakeReward = std::function<void(PassScreenSlotButton&)>;

    // The colours an owner gives the cells of a track; a one-reward cell reads the first four.
    struct SlotButtonColorScheme {
        Engine::Color topColor0;
        Engine::Color topColor1;
        Engine::Color sideColor0;
        Engine::Color glowColor;
        Engine::Color backgroundOutlineColor;
        Engine::Color extraColor0;
        Engine::Color extraColor1;
        Engine::Color extraColor2;
    };

    // The colours the cell's side, tops and shine take; none keeps the designer's colour.
    struct Colors {
        std::optional<Engine::Color> side;
        std::optional<Engine::Color> top;
        std::optional<Engine::Color> top2;
        std::optional<Engine::Color> shine;
    };

    static constexpr const char* SeasonRewardsKey = "season_rewards_key";

    struct Setup : Placement {
        // The tier's reward on this track, or none: the default reward is used then.
        const RewardSettings* reward = nullptr;
        RewardSettings defaultReward;
        TakeReward takeReward;
        std::optional<SlotButtonColorScheme> colorScheme;
        // Outfits, equipment and backpacks take the colours of their own look, not the scheme.
        bool isRewardDependedColorScheme = false;
        // The cell's mark of an outfit's character, when it has one.
        Engine::Ref<OutfitOwnerIconSelector> outfitOwnerIconSelector;
    };

    Runtime::Event<PassScreenSlotButton&> RewardClaimed;

    // The cell loads while the products area prepares its reward's view. A backpack reward is
    // marked seen (and new) in the save: the player has now seen it offered.
    void Initialize(Setup setup);

    const RewardSettings& Reward() const { return _reward; }

    // Set by the kinds of reward a cell shows with a mark of their own (a resource, a
    // backpack, an outfit, a building skin, a blueprint); other kinds keep the earlier value.
    LootType GetLootType() const { return _lootType; }

    // The amount written on the cell: a resource's only.
    bool AmountShown() const { return _amountShown; }

    bool BuildingSkinMarkShown() const { return _buildingSkinMark; }

    bool BlueprintMarkShown() const { return _blueprintMark; }

    // The character an outfit reward is marked for (None: several); none for other rewards, or
    // while the wardrobe does not say.
    std::optional<WardrobeCharacterType> OutfitOwnerShown() const { return _outfitOwner; }

    const Colors& GetColors() const { return _colors; }

    // Gives the cell's reward with its placement and opens the loot screen of its kind: the
    // chest loot screen for a chest, the plain one otherwise.
    static void GetReward(PassScreenSlotButton& button);

protected:
    void OnClaimed() override;

private:
    void ShowRewardKind();
    void UpdateColorView(const std::optional<SlotButtonColorScheme>& scheme,
                         bool isRewardDependedColorScheme);

    RewardSettings _reward;
    TakeReward _takeReward;
    LootType _lootType = LootType::Resource;
    bool _amountShown = false;
    bool _buildingSkinMark = false;
    bool _blueprintMark = false;
    Engine::Ref<OutfitOwnerIconSelector> _outfitOwnerIconSelector;
    std::optional<WardrobeCharacterType> _outfitOwner;
    Colors _colors;
};

}  // namespace Game
