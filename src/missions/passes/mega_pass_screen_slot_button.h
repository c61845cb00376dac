#pragma once

// The reward cell of a live event's mega pass: one tier on one track (free, premium or super
// premium) holding a list of rewards, each drawn by a reward item made inside the cell from one
// of two templates (one for resources, one for every other kind). The last reward of a special
// kind (an outfit or backpack, a building skin, an equipment item, a pet) names the cell's
// special kind: the special layer and that kind's icon show, and only the items made before
// that reward show their own special mark. The cell loads until every reward's view is
// available. It gives nothing itself: a claim runs the owner's take-reward step. The event
// screens derive it to name their texts and refine the lock.

#include <functional>
#include <optional>
#include <vector>

#include "missions/passes/pass_reward_cell.h"
#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/color.h"
#include "platform/runtime/event.h"
#include "resources/reward_settings.h"

namespace Game {

// A reward item made inside a mega pass cell for one of its rewards.
struct MegaPassRewardItem {
    // The reward's place in the cell's list.
    int productIndex = 0;
    // Made from the resource template (else from the one for every other kind).
    bool fromResourceTemplate = false;
    // The item shows the reward's own special mark: no earlier reward had a special kind.
    bool displaySpecialIcon = false;
};

class MegaPassScreenSlotButton : public PassRewardCell {
public:
    using TakeReward = std::function<void(MegaPassScreenSlotButton&)>;

    // A designer-set icon of the special layer and the kind it stands for.
    struct SpecialRewardIcon {
        RewardType reward = RewardType::None;
        bool shown = false;
    };

    struct Setup : Placement {
        // The tier's rewards on this track, or none: the default reward alone then, if any.
        const std::vector<RewardSettings>* products = nullptr;
        std::optional<RewardSettings> defaultProduct;
        bool isSuperPremium = false;
        TakeReward takeReward;
        // The track's colours; none keeps the designer's.
        std::optional<PassScreenSlotButton::SlotButtonColorScheme> colorScheme;
    };

    // The colours the cell's parts take from its scheme: a one-reward cell's four, its
    // background's outline and its special layer's.
    struct Colors {
        PassScreenSlotButton::Colors cell;
        std::optional<Engine::Color> background;
        std::optional<Engine::Color> specialLayer;
    };

    Runtime::Event<MegaPassScreenSlotButton&> RewardClaimed;

    // The icons the special layer holds, by the kind each stands for (all hidden).
    void SetSpecialRewardIcons(const std::vector<RewardType>& rewards);

    void Initialize(Setup setup);

    const std::vector<RewardSettings>& Products() const { return _products; }

    bool IsSuperPremium() const { return _isSuperPremium; }

    // The items in the order they stand in the cell.
    const std::vector<MegaPassRewardItem>& RewardItems() const { return _rewardItems; }

    // The item made for `product` (one of Products()), or none.
    const MegaPassRewardItem* GetProductIcon(const RewardSettings& product) const;

    // None while no reward has a special kind.
    RewardType SpecialRewardType() const { return _specialRewardType; }

    bool SpecialRewardLayerShown() const { return _specialRewardType != RewardType::None; }

    // Shown when one of the icons stands for the special kind.
    bool SpecialRewardIconsLayerShown() const;

    const std::vector<SpecialRewardIcon>& SpecialRewardIcons() const { return _specialRewardIcons; }

    const Colors& GetColors() const { return _colors; }

protected:
    void OnClaimed() override;

private:
    std::vector<RewardSettings> _products;
    std::vector<MegaPassRewardItem> _rewardItems;
    std::vector<SpecialRewardIcon> _specialRewardIcons;
    RewardType _specialRewardType = RewardType::None;
    bool _isSuperPremium = false;
    TakeReward _takeReward;
    Colors _colors;
};

}  // namespace Game
