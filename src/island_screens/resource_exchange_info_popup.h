#pragma once

// An explanation popup inside a resources screen: a shade and a panel that pop in, and two
// buttons (the shade's and "next") that close it. It stands inactive until opened.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class ResourceExchangeInfoPopup final : public Engine::Behaviour {
public:
    static constexpr float Seconds = 0.2f;
    static constexpr float ShadeAlpha = 0.5f;

    // Shows the popup and pops it in; it takes input once it stands.
    void Open();

    // Pops it out, then hides it.
    void Close() { Close(false); }

    void Close(bool immediately);

    [[nodiscard]] bool IsOpen() const;

    template <class Self = ResourceExchangeInfoPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_content", &Self::_content), Field("_shade", &Self::_shade),
                          Field("_shadeButton", &Self::_shadeButton),
                          Field("_nextButton", &Self::_nextButton)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _content;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _shadeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _nextButton;
    Runtime::ScopedSubscription _shadePressed;
    Runtime::ScopedSubscription _nextPressed;
};

RUNTIME_TYPE_NAME(ResourceExchangeInfoPopup, "Game.ResourceExchangeInfoPopup");

// The conversions of the popup's fields compile once, in resource_exchange_info_popup.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangeInfoPopup);

}  // namespace Game
