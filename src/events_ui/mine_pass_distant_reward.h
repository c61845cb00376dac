#pragma once

// The running event's mine pass counts a distance, a step per loaded cart; each time it reaches
// the distant reward's target the player gets that reward. The widget shows the distance over
// the target as "{0}/{1}", and its chest button hands the reward out at once, whatever the
// distance. The reward is drawn by weight from the chosen entry, given, and the next entry and
// target are drawn right away, so a reward is never given twice; the chest loot screen then
// shows what came. Without distant rewards the widget hides.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class MinePassConfig;
class MinePassContainer;
class MinePassDistantRewards;

class MinePassDistantRewardComponent final : public Engine::Behaviour {
public:
    static constexpr const char* kRewardPlacement = "minepass_distant_reward";
    static constexpr const char* kPremiumRewardPlacement = "minepass_distant_premium_reward";

    // The chest button's tap, and the distance reaching the target.
    void GiveDistantReward();

    const Engine::Ref<Engine::UI::UIText>& Progress() const { return _progress; }

    template <class Self = MinePassDistantRewardComponent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progress", &Self::_progress),
                          Field("_chestButton", &Self::_chestButton)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    // The container's entry; one outside the list (changed settings) is drawn anew.
    [[nodiscard]] const MinePassDistantRewards* CurrentEntry();

    Engine::Ref<Engine::UI::UIText> _progress;
    Engine::Ref<Loomwork::UI::LoomButton> _chestButton;

    const MinePassConfig* _minePassConfig = nullptr;
    std::shared_ptr<MinePassContainer> _minePassContainer;
    Runtime::ScopedSubscription _distanceChanged;
    Runtime::ScopedSubscription _distanceReached;
    Runtime::ScopedSubscription _chestTap;
};

RUNTIME_TYPE_NAME(MinePassDistantRewardComponent, "Game.MinePassDistantRewardComponent");

// The conversions of the widget's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassDistantRewardComponent);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassDistantRewardComponent);

}  // namespace Game
