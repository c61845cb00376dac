#pragma once

// The main event screen's footer below its pages: the pass's elements (a single pass's or, when
// the event lists a mega pass section, the mega pass's), shown only on the sections it supports,
// its info blocks only on the pass's sections. It makes room for the advert banner (or, on a
// screen no taller than 9:16 whose event's looks ask for it, gives its height to the passes
// raised above the banner), shrinks by the unsafe bottom of a wide screen when the looks ask for
// it, and stretches its view down to the screen's bottom edge. Its travel button shows on the
// sections whose configuration asks for it.

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class GameEventSettings;
class GameEventTravelButton;
class GameEventViewContent;
class GameEventsController;

class GameEventScreenFooter final : public Engine::Behaviour,
                                    public Engine::UI::RectTransformDimensionsListener {
public:
    // A width-to-height ratio of 9:16: a screen below it is tall.
    static constexpr float TargetScreenHeight = 0.5625f;
    // What the advert banner takes at the screen's bottom.
    static constexpr float kBannerHeight = 150;

    void Initialize(const std::shared_ptr<GameEventsController>& controller);
    // What Initialize reads of the running event: its sections and its looks (either may be
    // missing).
    void Initialize(const GameEventSettings* settings, const GameEventViewContent* looks);
    void HandleSelectedSection(GameEventScreenSectionType section);

    // A mission's purchase button for the tier its flags name (super, else mega, else the
    // premium pass): the footer's own button of that tier offers it, or, without one, the
    // tier's popup opens as it would. False when nothing opened.
    bool OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium, bool isSuperPremium);

    bool IsMegaPassUsed() const { return _isMegaPassUsed; }

    const Engine::Ref<GameEventTravelButton>& IslandTravelButton() const {
        return _islandTravelButton;
    }

    // What the scene sets.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> passesContainer,
                  Engine::Ref<Engine::SceneObject> singlePassElementsRoot,
                  Engine::Ref<Engine::SceneObject> megaPassElementsRoot,
                  std::vector<Engine::Ref<Engine::UI::RectTransform>> freeInfos) {
        _passesContainer = std::move(passesContainer);
        _singlePassElementsRoot = std::move(singlePassElementsRoot);
        _megaPassElementsRoot = std::move(megaPassElementsRoot);
        _freeInfos = std::move(freeInfos);
    }

    template <class Self = GameEventScreenFooter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewRect", &Self::_viewRect),
                          Field("_freeInfos", &Self::_freeInfos),
                          Field("_islandTravelButton", &Self::_islandTravelButton),
                          Field("_supportedSections", &Self::_supportedSections),
                          Field("_passInfoSections", &Self::_passInfoSections),
                          Field("_passesContainer", &Self::_passesContainer),
                          Field("_singlePassElementsRoot", &Self::_singlePassElementsRoot),
                          Field("_megaPassElementsRoot", &Self::_megaPassElementsRoot),
                          Field("_skipBannerCheck", &Self::_skipBannerCheck),
                          Field("_isIgnoreResize", &Self::_isIgnoreResize)};
    }

protected:
    void OnRectTransformDimensionsChange() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _viewRect;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _freeInfos;
    Engine::Ref<GameEventTravelButton> _islandTravelButton;
    std::vector<GameEventScreenSectionType> _supportedSections;
    std::vector<GameEventScreenSectionType> _passInfoSections;
    Engine::Ref<Engine::UI::RectTransform> _passesContainer;
    Engine::Ref<Engine::SceneObject> _singlePassElementsRoot;
    Engine::Ref<Engine::SceneObject> _megaPassElementsRoot;
    bool _isMegaPassUsed = false;
    bool _skipBannerCheck = false;
    bool _isIgnoreResize = false;
    // The manager owns the controller; the footer only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    GameEventScreenSectionType _selectedSection = GameEventScreenSectionType::None;
};

RUNTIME_TYPE_NAME(GameEventScreenFooter, "Game.GameEventScreenFooter");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenFooter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenFooter);

}  // namespace Game
