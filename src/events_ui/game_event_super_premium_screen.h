#pragma once

// The super-premium screen: a dimming shade with one premium popup on it, chosen by the tier
// offered. The popup templates come from the event's view content, or, for an event that
// downloads none, from the screen's own scene; among the templates of the tier the one named by
// the event's premium preview template wins, else the first. The screen becomes interactable
// once the popup's show completes; the back button then closes the popup (which closes the
// screen) and is swallowed before; a tap on the touch blocker closes the screen at once.
//
//     GameEventSuperPremiumScreen::Show("GameEventSuperPremiumScreen", {type, productId, content});

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Image;
}

namespace Loomwork {
class IBackButtonPressedEventArgs;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventsController;
class GameEventViewContent;
struct AIPPremiumPopupsSettings;

struct GameEventSuperPremiumScreenParameters {
    IAPPremiumPassType PremiumType = IAPPremiumPassType::None;
    std::string ProductId;
    // The running event's downloaded looks; null for an event that downloads none.
    Engine::Ref<GameEventViewContent> ViewContent;
};

// What every premium popup of the screen offers: shown once initialised, closed by its own
// buttons, the screen's back button or the end of the event. `ClosingStarted` comes when its
// close animation begins, `Closed` once it is gone.
class GameEventSuperPremiumPopupBase : public Engine::Behaviour {
public:
    Runtime::Event<> ClosingStarted;
    Runtime::Event<> Closed;

    virtual void Initialize(const GameEventSuperPremiumScreenParameters& parameters) = 0;
    virtual void Show(std::function<void()> onShown) = 0;
    virtual void Close() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void NotifyScreenClosingStarted() { ClosingStarted.Raise(); }

    void NotifyScreenClosed() { Closed.Raise(); }

    // The manager owns the controller; popups only look at it.
    std::weak_ptr<GameEventsController> _gameEventsController;

private:
    Runtime::ScopedSubscription _eventCompleted;
};

RUNTIME_TYPE_NAME(GameEventSuperPremiumPopupBase, "Game.GameEventSuperPremiumPopupBase");

class GameEventSuperPremiumScreen final
    : public Loomwork::UI::UIScreen<GameEventSuperPremiumScreen,
                                    GameEventSuperPremiumScreenParameters> {
public:
    using Parameters = GameEventSuperPremiumScreenParameters;

    static constexpr float kShadeAlpha = 0.88f;
    static constexpr float kShadeSeconds = 0.2f;

    GameEventSuperPremiumScreen();
    ~GameEventSuperPremiumScreen() override;

    // The template for `type`: among its entries the first whose template is named
    // `variantName`, else the first; null without an entry.
    [[nodiscard]] static const AIPPremiumPopupsSettings*
    ChoosePopupTemplate(const std::vector<AIPPremiumPopupsSettings>& popups,
                        IAPPremiumPassType type, std::string_view variantName);

    // Fades the whole screen to `target` over `duration` seconds; input is off meanwhile.
    Engine::Tween DoFade(float target, float duration, std::function<void()> callback);

    const Engine::Ref<GameEventSuperPremiumPopupBase>& Popup() const { return _popup; }

    // The name of the template the popup was made from; empty without a popup.
    const std::string& PopupTemplateName() const { return _popupTemplateName; }

    const Parameters& ScreenParameters() const { return _parameters; }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventSuperPremiumScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade), Field("_touchBlocker", &Self::_touchBlocker),
            Field("_popupRoot", &Self::_popupRoot), Field("_builtInPopups", &Self::_builtInPopups)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnDestroy() override;

private:
    void InternalClose();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _popupRoot;
    // The templates of an event without view content.
    std::vector<AIPPremiumPopupsSettings> _builtInPopups;

    Engine::Ref<GameEventSuperPremiumPopupBase> _popup;
    std::string _popupTemplateName;
    Parameters _parameters;
    bool _isClosed = false;
    Runtime::ScopedSubscription _touchBlockerTap;
    std::vector<Runtime::ScopedSubscription> _popupEvents;
};

RUNTIME_TYPE_NAME(GameEventSuperPremiumScreen, "Game.GameEventSuperPremiumScreen");

// The conversions of the screen's fields compile once, in game_event_super_premium_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSuperPremiumScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSuperPremiumScreen);

}  // namespace Game
