#pragma once

// The fast-travel map's confirmation bubble: it opens at the chosen point with the price, and its
// confirm button asks the map to travel. A second point hides it at once and opens it again
// there. On the first trip the map's pointing hand moves onto the confirm button a second after
// the bubble opens; hiding the bubble or confirming first cancels that.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game {

class ClickTutorial;

class EnterTeleportView final : public Engine::Behaviour {
public:
    // Holds `clickTutorial` (may be none) and hides it; with `isTutorialEnabled` it points at the
    // confirm button 1 s (unscaled) after the opening.
    void Show(const Engine::Vector3& position, int fastTravelPrice,
              Engine::Ref<ClickTutorial> clickTutorial, bool isTutorialEnabled);
    void Hide();

    [[nodiscard]] bool IsShown() const;

    // "x<price>".
    const std::string& PriceText() const { return _priceText; }

    Runtime::Event<> EnterRequested;

    template <class Self = EnterTeleportView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_txtPrice", &Self::_txtPrice),
                          Field("_btnClose", &Self::_btnClose),
                          Field("_btnConfirm", &Self::_btnConfirm),
                          Field("_viewRoot", &Self::_viewRoot), Field("_canvas", &Self::_canvas)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The id of the opening's tweens, the hand's delay among them.
    [[nodiscard]] const void* TweenId() const;
    void OnClosePressed();
    void OnConfirmPressed();

    Engine::Ref<Engine::UI::UIText> _txtPrice;
    Engine::Ref<Engine::UI::Button> _btnClose;
    Engine::Ref<Engine::UI::Button> _btnConfirm;
    Engine::Ref<Engine::UI::RectTransform> _viewRoot;
    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Ref<ClickTutorial> _clickTutorial;
    // The hand's wait before it points at the confirm button.
    Engine::Sequence _handDelay;
    std::string _priceText;
    Runtime::ScopedSubscription _closed;
    Runtime::ScopedSubscription _confirmed;
};

RUNTIME_TYPE_NAME(EnterTeleportView, "Game.EnterTeleportView");
// The conversions of the view's fields compile once, in enter_teleport_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnterTeleportView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(EnterTeleportView);

}  // namespace Game
