#pragma once

// The middle-sized main event screen: the shared main screen in a panel with the event's logo
// and title, the section's gradients, a background behind the sections that list it, the info
// button only on the sections whose looks ask for it, and a body kept clear of the advert banner
// when the event's looks say so. Its pages' body keeps the scene's layout.
//
//     GameEventScreenBase::Show("GameEventScreenMiddleSized", parameters, closed, false, {},
//                               shown);

#include <tuple>
#include <vector>

#include "events_ui/game_event_screen_base.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class Graphic;
}
}  // namespace Engine

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}

namespace Game {

class BannerScalableArea;
class GameEventSectionBackgroundView;

class GameEventScreenMiddleSized final : public GameEventScreenBase {
public:
    GameEventScreenMiddleSized();
    ~GameEventScreenMiddleSized() override;

    // What a player sees of the variant's own parts; none when the scene has none.
    const Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule>& EventTitle() const {
        return _eventTitle;
    }

    const Engine::Ref<GameEventSectionBackgroundView>& SectionBackgroundView() const {
        return _sectionBackgroundView;
    }

    const Engine::Ref<BannerScalableArea>& BannerArea() const { return _bannerScalableArea; }

    const Engine::Ref<Engine::SceneObject>& Logo() const { return _logo; }

    const Engine::Ref<Engine::UI::Graphic>& TopGradient() const { return _topGradient; }

    // The holders of the header background, the premium decoration and the sections' decoration.
    const Engine::Ref<Engine::SceneObject>& HeaderBack() const { return _headerBack; }

    const std::vector<Engine::Ref<Engine::SceneObject>>& PremiumDecor() const {
        return _iapPremiumDecor;
    }

    const Engine::Ref<Engine::SceneObject>& SectionDecorRoot() const { return _sectionDecorRoot; }

    const Engine::Ref<Engine::SceneObject>& IapButtonsRoot() const { return _iapButtonsRoot; }

    // Raised once as the show starts when no info screen follows it and the event digs a mine
    // whose tutorial is on: the screen's mine walk-through starts then.
    Runtime::Event<> MineTutorialAsked;

    bool IsMineTutorialAsked() const { return _isMineTutorialAsked; }

    template <class Self = GameEventScreenMiddleSized>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            GameEventScreenBase::Fields<Self>(),
            std::tuple{Field("_logo", &Self::_logo), Field("_headerBack", &Self::_headerBack),
                       Field("_iapPremiumDecor", &Self::_iapPremiumDecor),
                       Field("_sectionDecorRoot", &Self::_sectionDecorRoot),
                       Field("_topGradient", &Self::_topGradient),
                       Field("_botGradient", &Self::_botGradient),
                       Field("_eventTitle", &Self::_eventTitle),
                       Field("_sectionBackgroundView", &Self::_sectionBackgroundView),
                       Field("_bannerScalableArea", &Self::_bannerScalableArea),
                       Field("_iapButtonsRoot", &Self::_iapButtonsRoot),
                       Field("_iapMegaPassRoot", &Self::_iapMegaPassRoot)});
    }

protected:
    // Announced as the variant, not as the base it opens through.
    Runtime::TypeKey ScreenType() const override {
        return Runtime::TypeOf<GameEventScreenMiddleSized>();
    }

    void InitializeExtendedElements(GameEventScreenSectionType section) override;
    void UpdateSectionSettings(GameEventScreenSectionType section) override;
    void ShowElements() override;

private:
    Engine::Ref<Engine::SceneObject> _logo;
    Engine::Ref<Engine::SceneObject> _headerBack;
    std::vector<Engine::Ref<Engine::SceneObject>> _iapPremiumDecor;
    Engine::Ref<Engine::SceneObject> _sectionDecorRoot;
    Engine::Ref<Engine::UI::Graphic> _topGradient;
    Engine::Ref<Engine::UI::Graphic> _botGradient;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _eventTitle;
    Engine::Ref<GameEventSectionBackgroundView> _sectionBackgroundView;
    Engine::Ref<BannerScalableArea> _bannerScalableArea;
    // The footer's premium buttons, shown on the sections whose looks use them.
    Engine::Ref<Engine::SceneObject> _iapButtonsRoot;
    Engine::Ref<Engine::SceneObject> _iapMegaPassRoot;
    bool _isMineTutorialAsked = false;
};

RUNTIME_TYPE_NAME(GameEventScreenMiddleSized, "Game.GameEventScreenMiddleSized");

// The conversions of the screen's fields compile once, in game_event_screen_middle_sized.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenMiddleSized);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenMiddleSized);

}  // namespace Game
