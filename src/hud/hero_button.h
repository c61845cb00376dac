#pragma once

// The HUD's hero button: its badge shows while something new waits on the hero screen: newly
// collected equipment, backpacks of interest, or else unseen major medals. It first decides one
// second (game time) after it is enabled, unless news arrives earlier; a manager the game does
// not have counts as nothing new. The backpacks manager lives above the HUD kit: the game's
// composition tells the button how to reach it (SetBackpacks).

#include <functional>
#include <tuple>

#include "hud/button_with_badge.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class HeroButton final : public ButtonWithBadge {
public:
    // The first decision waits this long after enabling.
    static constexpr float kFirstCheckSeconds = 1;

    // Raised after each change of the badge; the headless front end follows it.
    static Runtime::Event<const HeroButton&>& BadgeChanged();

    // How the button reaches the backpacks manager: whether backpacks of interest wait, and a
    // subscription to its notification state. Unset or answering nothing: no backpacks news.
    struct Backpacks {
        std::function<bool()> haveInterest;
        std::function<Runtime::ScopedSubscription(std::function<void(bool)>)> subscribe;
    };

    static void SetBackpacks(Backpacks backpacks);

    int NewEquipmentItemsCount() const;
    bool HaveNewBackpacks() const;

    // No medals in this game yet: never.
    static bool HasUnseenMajorMedals() { return false; }

    // The badge rule.
    void UpdateState(int newEquipmentItemsCount, bool haveNewBackpacks);

    void SetShowBadge(bool value) override;

    template <class Self = HeroButton>
    static constexpr auto Fields() {
        return ButtonWithBadge::Fields<Self>();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine FirstCheck();

    Engine::RoutineHandle _initRoutine;
    Runtime::ScopedSubscription _itemsChanged;
    Runtime::ScopedSubscription _backpacksChanged;
};

RUNTIME_TYPE_NAME(HeroButton, "HeroButton")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HeroButton);

}  // namespace Game
