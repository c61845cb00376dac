#pragma once

// The panel of the home upgrade: a screen without request or result whose content is laid out
// in its scene. It opens with its shade and panel fading in (the panel growing, ease-out-back)
// in 0.3 s and closes in 0.2 s, on unscaled time; a watched rewarded advert or spent ticket of a
// control on the panel closes it. A scene call of the panel's own offers ("AddHomeXP") adds their
// home XP.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class UpgradeHomeScreen final : public Loomwork::UI::UIScreen<UpgradeHomeScreen> {
public:
    static constexpr float ShadeAlpha = 0.6f;

    void SetViews(Engine::Ref<Engine::UI::Image> shade,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::Button> closeButton) {
        _shade = std::move(shade);
        _canvasGroup = std::move(canvasGroup);
        _closeButton = std::move(closeButton);
    }

    void Close() { Close(nullptr); }

    // Once: the closing animation, then the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes when the advert was watched (or the ticket spent); nothing otherwise.
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);

    // The reward of an offer laid out on the panel (a scene call): home XP added to the save,
    // saturated; none for 0 or less.
    static void AddHomeXP(float xp);

    // Closes while the panel is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = UpgradeHomeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Runtime::ScopedSubscription _closeClicked;
};

RUNTIME_TYPE_NAME(UpgradeHomeScreen, "Game.UpgradeHomeScreen");

// The conversions of its fields compile once, in upgrade_home_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeHomeScreen);

}  // namespace Game
