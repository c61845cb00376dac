#pragma once

// The base of buttons whose badge (a canvas group) fades in when something waits behind the
// button: hidden at creation, shown 0.2 s after the switch turns on and hidden at once when it
// turns off, both over 0.2 s.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ButtonWithBadge : public Engine::Behaviour {
public:
    virtual bool ShowBadge() const { return _showBadge; }

    // Nothing when the value is unchanged.
    virtual void SetShowBadge(bool value);

    // Scene configuration: the badge's group.
    void SetCanvasBadge(Engine::Ref<Engine::UI::CanvasGroup> canvasBadge) {
        _canvasBadge = std::move(canvasBadge);
    }

    template <class T = ButtonWithBadge>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasBadge", &T::_canvasBadge),
                          Field("_showBadge", &T::_showBadge)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasBadge;
    bool _showBadge = false;
};

RUNTIME_TYPE_NAME(ButtonWithBadge, "ButtonWithBadge")

// The conversions of ButtonWithBadge's fields compile once, in button_with_badge.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ButtonWithBadge);

}  // namespace Game
