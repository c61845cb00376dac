#pragma once

// A button with a notification badge, the base of several HUD buttons (the farm pass's among
// them): the badge is switched through the button.

#include <tuple>
#include <utility>

#include "hud/notification_badge.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class ButtonWithBadgeExtended : public Engine::Behaviour {
public:
    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    const Engine::Ref<NotificationBadge>& Badge() const { return _badge; }

    // Active: shown (animated 0.2 s later) and bouncing once shown; inactive: hidden, animated
    // or at once.
    void SetBadgeActive(bool active, bool animated);

    // Scene configuration.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<NotificationBadge> badge) {
        _button = std::move(button);
        _badge = std::move(badge);
    }

    template <class T = ButtonWithBadgeExtended>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &T::_button), Field("_badge", &T::_badge)};
    }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<NotificationBadge> _badge;
};

RUNTIME_TYPE_NAME(ButtonWithBadgeExtended, "ButtonWithBadgeExtended")

// The conversions of ButtonWithBadgeExtended's fields compile once, in
// button_with_badge_extended.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ButtonWithBadgeExtended);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ButtonWithBadgeExtended);

}  // namespace Game
