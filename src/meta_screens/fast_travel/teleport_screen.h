#pragma once

// The selection screen a teleport pad opens on an island with more than two pads: the island's
// map panel with its built pads, the pad the hero stands on marked. Tapping another pad closes
// with its id, which the pad then carries the hero to; the pad the hero stands on, the close
// button, the touch blocker, the back button and the hero stepping off close without one. A hint
// fades in over the map on the first opening of each run. The first close stands.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Graphic;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class TeleportScreenMap;

// A hint over the map: fades in after a delay, stays, fades out and goes.
class FastTravelHint final : public Engine::Behaviour {
public:
    void Show(float delayBeforeShow);
    void Hide();

    bool IsShown() const;

    template <class Self = FastTravelHint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fadeTime", &Self::_fadeTime),
                          Field("_showTime", &Self::_showTime),
                          Field("_canvasGroup", &Self::_canvasGroup)};
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _fadeTime = 1;
    float _showTime = 4;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

struct TeleportScreenParameters {
    std::string Level;
    std::string CurrentTeleportId;
};

struct TeleportScreenResult {
    std::optional<std::string> Selected;
};

class TeleportScreen final : public Loomwork::UI::UIScreen<TeleportScreen, TeleportScreenParameters,
                                                           TeleportScreenResult> {
public:
    static constexpr const char* SceneName = "TeleportScreen";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float HintDelaySeconds = 0.25f;

    TeleportScreen();
    ~TeleportScreen() override;

    // Closes without a choice.
    void Close() { Close(TeleportScreenResult{}); }

    void Close(const TeleportScreenResult& result) override;

    // The panel of the island shown.
    [[nodiscard]] Engine::Ref<TeleportScreenMap> ShownMap() const;

    const Engine::Ref<FastTravelHint>& Hint() const { return _hint; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Caption() const {
        return _caption;
    }

    // Tinted with the shown panel's colours.
    const std::vector<Engine::Ref<Engine::UI::Graphic>>& SidesFrameBorders() const {
        return _sidesFrameBorders;
    }

    const Engine::Ref<Engine::UI::Graphic>& ShadeBackground() const { return _shadeBackground; }

    // A new run of the game shows the hint again.
    static void ForgetHintShown();

    template <class Self = TeleportScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootContent", &Self::_rootContent),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_maps", &Self::_maps),
                          Field("_caption", &Self::_caption),
                          Field("_hint", &Self::_hint),
                          Field("_sidesFrameBorders", &Self::_sidesFrameBorders),
                          Field("_shadeBackground", &Self::_shadeBackground)};
    }

protected:
    void Awake() override;
    void OnLoaded(const TeleportScreenParameters& parameters) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    void OnTeleportSelected(const std::string& id);

    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    std::vector<Engine::Ref<TeleportScreenMap>> _maps;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _caption;
    Engine::Ref<FastTravelHint> _hint;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _sidesFrameBorders;
    Engine::Ref<Engine::UI::Graphic> _shadeBackground;

    TeleportScreenParameters _parameters;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(FastTravelHint, "Game.FastTravelHint");
RUNTIME_TYPE_NAME(TeleportScreen, "Game.TeleportScreen");
// The conversions of these components' fields compile once, in teleport_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FastTravelHint);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FastTravelHint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TeleportScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TeleportScreen);

}  // namespace Game
