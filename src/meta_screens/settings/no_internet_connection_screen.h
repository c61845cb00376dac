#pragma once

// The notice that the device has no network route, which offer flows open before they need the
// network. Its close button and the touch over the whole screen close it; the opener's OnClose
// runs once, just before the screen closes. It opens and closes on real time.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct NoInternetConnectionScreenInput {
    std::function<void()> OnClose;
};

class NoInternetConnectionScreen final
    : public Loomwork::UI::UIScreen<NoInternetConnectionScreen, NoInternetConnectionScreenInput,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "NoInternetConnectionScreen";
    static constexpr float FirstDelaySeconds = 0.1f;
    static constexpr float DelayStepSeconds = 0.08f;
    static constexpr float TweenSeconds = 0.2f;

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = NoInternetConnectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_popup", &Self::_popup),
                          Field("_shade", &Self::_shade),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchButton", &Self::_touchButton),
                          Field("_animatedGroups", &Self::_animatedGroups),
                          Field("_items", &Self::_items)};
    }

protected:
    void Awake() override;
    void OnLoaded(const NoInternetConnectionScreenInput& input) override;
    void OnDestroy() override;

private:
    // The active animated groups, in the scene's order.
    std::vector<Engine::UI::CanvasGroup*> ActiveGroups() const;
    void AnimateIn();

    Engine::Ref<Engine::UI::CanvasGroup> _popup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchButton;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _animatedGroups;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _items;

    NoInternetConnectionScreenInput _input;
    Runtime::ScopedSubscription _close;
    Runtime::ScopedSubscription _touch;
};

RUNTIME_TYPE_NAME(NoInternetConnectionScreen, "Game.NoInternetConnectionScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NoInternetConnectionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(NoInternetConnectionScreen);

}  // namespace Game
