#pragma once

// What fast travel is, explained over the fast-travel map: a shade fades in and the panel grows
// in; either close button (or the back button) fades and shrinks it away, once.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace Game {

class FastTravelMapInfoScreen final : public Loomwork::UI::UIScreen<FastTravelMapInfoScreen> {
public:
    static constexpr const char* SceneName = "FastTravelMapInfoScreen";
    static constexpr float AnimationTime = 0.2f;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Runs once, when the screen starts closing.
    std::function<void()> OnClosed;

    template <class Self = FastTravelMapInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shadeCloseButton", &Self::_shadeCloseButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    Engine::Ref<Engine::UI::Button> _shadeCloseButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(FastTravelMapInfoScreen, "Game.FastTravelMapInfoScreen");
// The conversions of the screen's fields compile once, in fast_travel_map_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FastTravelMapInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FastTravelMapInfoScreen);

}  // namespace Game
