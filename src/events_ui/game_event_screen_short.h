#pragma once

// The short main event screen: a compact panel over the island with the event's logo, its logo
// pattern and its header background; a tap outside the panel closes it, as its close button
// does, and the back button leaves it alone. The panel's body fades in after the screen. While
// the advert banner would cover the panel's bottom, the screen hides the banner and shows it
// again as it closes; a banner it did not hide it leaves alone.
//
//     GameEventScreenBase::Show("GameEventScreenShort", parameters, closed, false, {}, shown);

#include <tuple>

#include "events_ui/game_event_screen_base.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Game {

class GameEventScreenShort final : public GameEventScreenBase {
public:
    // How close to the screen root's bottom edge the panel may reach beside the banner.
    static constexpr float kBannerClearance = 200;
    static constexpr float kBodyShowDelaySeconds = 0.2f;
    static constexpr float kBodyShowSeconds = 0.2f;

    GameEventScreenShort();
    ~GameEventScreenShort() override;

    bool IsBannerHid() const { return _isBannerHid; }

    // The holders of the event's logo and header background, and its logo pattern.
    const Engine::Ref<Engine::SceneObject>& Logo() const { return _logo; }

    const Engine::Ref<Engine::SceneObject>& HeaderBack() const { return _headerBack; }

    const Engine::Ref<Engine::UI::Image>& LogoPattern() const { return _iapLogoPattern; }

    const Engine::Ref<Engine::UI::CanvasGroup>& BodyCanvasGroup() const { return _bodyCanvasGroup; }

    // The back button is not the short screen's: it neither closes nor stops it.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventScreenShort>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventScreenBase::Fields<Self>(),
                              std::tuple{Field("_touchBlocker", &Self::_touchBlocker),
                                         Field("_logo", &Self::_logo),
                                         Field("_iapLogoPattern", &Self::_iapLogoPattern),
                                         Field("_headerBack", &Self::_headerBack),
                                         Field("_bodyCanvasGroup", &Self::_bodyCanvasGroup),
                                         Field("_contentTransform", &Self::_contentTransform)});
    }

protected:
    // Announced as the variant, not as the base it opens through.
    Runtime::TypeKey ScreenType() const override { return Runtime::TypeOf<GameEventScreenShort>(); }

    void Start() override;
    void InitializeExtendedElements(GameEventScreenSectionType section) override;

    void UpdateSectionSettings(GameEventScreenSectionType /*section*/) override {}

    void PrepareElementsBeforeShow() override;
    void ShowElements() override;
    void EnableInteraction(bool enable) override;
    void InternalClose() override;
    void OnDestroy() override;

private:
    // Whether the panel's bottom edge stands lower than kBannerClearance above the root's.
    bool ReachesTheBannerBand() const;

    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _logo;
    Engine::Ref<Engine::UI::Image> _iapLogoPattern;
    Engine::Ref<Engine::SceneObject> _headerBack;
    Engine::Ref<Engine::UI::CanvasGroup> _bodyCanvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _contentTransform;
    bool _isBannerHid = false;
    Runtime::ScopedSubscription _blockerTap;
};

RUNTIME_TYPE_NAME(GameEventScreenShort, "Game.GameEventScreenShort");

// The conversions of the screen's fields compile once, in game_event_screen_short.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenShort);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenShort);

}  // namespace Game
