#pragma once

// The home editor: a full screen over the home with four tabs of bought home parts (interior,
// floor, walls, decor). A part's button places its piece in the current room or takes it out
// again, or dresses the room's floor or walls; a selected piece can be turned, placed or removed
// on the placement panel, and moved under the finger. Closing fixes every piece in place, writes
// every room to the save and goes back to the game.

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/home_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class Button;
class CanvasGroup;
class Graphic;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class InteriorDragController;
class InteriorObject;
class RoomObjectSelectTab;

// A tab of the editor: raised and coloured while its page shows, with a badge while parts of its
// kind are newly bought, and the hand while it holds the first part to place.
class HomeScreenTab final : public Engine::Behaviour {
public:
    Runtime::Event<HomeScreenType> TabWasPressed;

    HomeScreenType Type() const { return _type; }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    bool ShowBadge() const { return _showBadge; }

    void SetShowBadge(bool show);

    void ActiveState(bool active);

    template <class Self = HomeScreenTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_back", &Self::_back),
                          Field("_lightBack", &Self::_lightBack),
                          Field("_button", &Self::_button),
                          Field("_backColor", &Self::_backColor),
                          Field("_lightBackColor", &Self::_lightBackColor),
                          Field("_activeBackColor", &Self::_activeBackColor),
                          Field("_activeLightBackColor", &Self::_activeLightBackColor),
                          Field("_parentActive", &Self::_parentActive),
                          Field("_canvasBadge", &Self::_canvasBadge),
                          Field("_startHeight", &Self::_startHeight)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshBadge();

    HomeScreenType _type = HomeScreenType::None;
    Engine::Ref<Engine::UI::Graphic> _back;
    Engine::Ref<Engine::UI::Graphic> _lightBack;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Color _backColor = Engine::Color::White();
    Engine::Color _lightBackColor = Engine::Color::White();
    Engine::Color _activeBackColor = Engine::Color::White();
    Engine::Color _activeLightBackColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _parentActive;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasBadge;
    bool _tutorialFingerActive = false;
    bool _showBadge = false;
    Engine::Transform* _startParent = nullptr;
    float _startHeight = -36;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _newProducts;
};

// A panel whose groups show one after another and hide last to first.
class HomeScreenPageContainer final : public Engine::Behaviour {
public:
    static constexpr float kGroupSpacing = 0.07f;
    static constexpr float kFadeSeconds = 0.2f;

    void SetInitialState();
    void Show(float startDelay);
    // The panel goes inactive once the first group has faded, cutting the others short.
    void Hide(float startDelay);

    template <class Self = HomeScreenPageContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvases", &Self::_canvases),
                          Field("_onlyAlpha", &Self::_onlyAlpha)};
    }

protected:
    void OnDestroy() override;

private:
    void KillTweens();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _canvases;
    bool _onlyAlpha = false;
};

// The downloadable icons of the home's parts: the atlas, a prefix of sprite paths, each sprite
// named after its part.
class HomePartIconAtlas final : public Engine::Behaviour {
public:
    const std::string& Atlas() const { return _atlas; }

    template <class Self = HomePartIconAtlas>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_atlas", &Self::_atlas)};
    }

private:
    std::string _atlas;
};

class HomeScreen final : public Loomwork::UI::UIScreen<HomeScreen> {
public:
    static constexpr const char* kCleanedAndPlacedHint = "first_home_cleaning_3_key";
    static constexpr const char* kFirstProductMission = "PurchaseHome";
    static constexpr float kBannerLift = 100;

    InteriorObject* Selected() const;

    HomeScreenType CurrentType() const { return _homeScreenType; }

    const std::vector<Engine::Ref<RoomObjectSelectTab>>& Pages() const { return _pages; }

    const Engine::Ref<InteriorDragController>& Controller() const {
        return _interiorDragController;
    }

    void TabButton(HomeScreenType type);
    void SwitchPanels(bool selected);

    [[nodiscard]] bool IsFloorSelected(const std::string& id) const;
    void AddOrRemoveInteriorObject(const std::string& id);
    void SetFloor(const std::string& id);
    void SetWalls(const std::string& id);
    void Rotate(float angle);

    // The part's icon onto `image`: from the icons shipped with the game, else from the
    // downloaded atlas once it is there (the image spins while it waits); none when neither has
    // it. The atlas loads one attempt at a time, a failed attempt retried the next frame.
    void GetHomePartIcon(const std::string& id, Engine::UI::Image& image);

    // The first close wins: it saves the rooms once, then closes.
    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = HomeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_closeButton", &Self::_closeButton),
            Field("_objectPlacementPanel", &Self::_objectPlacementPanel),
            Field("_objectSelectPanel", &Self::_objectSelectPanel),
            Field("_interiorDragController", &Self::_interiorDragController),
            Field("_tabButtons", &Self::_tabButtons),
            Field("_pages", &Self::_pages),
            Field("_turnLeftButton", &Self::_turnLeftButton),
            Field("_turnRightButton", &Self::_turnRightButton),
            Field("_placeButton", &Self::_placeButton),
            Field("_removeButton", &Self::_removeButton),
            Field("_homePartSpriteAtlasLocal", &Self::_homePartSpriteAtlasLocal),
            Field("_homePartSpriteAtlasReference", &Self::_homePartSpriteAtlasReference)};
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;

private:
    Engine::Routine LoadHomePartSpriteAtlas();
    Engine::Routine WaitForIcon(Engine::Ref<Engine::UI::Image> image, std::string id);
    void StartPages();
    void Place();
    void Remove();
    void ShowVfx(InteriorObject& piece);
    void SetCurrentType(HomeScreenType type);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<HomeScreenPageContainer> _objectPlacementPanel;
    Engine::Ref<HomeScreenPageContainer> _objectSelectPanel;
    Engine::Ref<InteriorDragController> _interiorDragController;
    std::vector<Engine::Ref<HomeScreenTab>> _tabButtons;
    std::vector<Engine::Ref<RoomObjectSelectTab>> _pages;
    Engine::Ref<Loomwork::UI::LoomButton> _turnLeftButton;
    Engine::Ref<Loomwork::UI::LoomButton> _turnRightButton;
    Engine::Ref<Loomwork::UI::LoomButton> _placeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _removeButton;
    // Sprite path prefixes: the icons shipped with the game, and the content key of the full set.
    std::string _homePartSpriteAtlasLocal;
    std::string _homePartSpriteAtlasReference;
    // None: not loading; false: loading; true: loaded.
    std::optional<bool> _homePartSpriteAtlasStatus;
    std::string _homePartSpriteAtlas;
    Engine::RoutineHandle _loadHomePartSpriteAtlasRoutine;
    HomeScreenType _homeScreenType = HomeScreenType::None;
    // The ids whose pieces the factory has yet to deliver: a second press waits for them.
    std::set<std::string> _pendingCreations;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The place button's pulse while the first tutorial product, never placed yet, is the selected
// piece of the open editor: its scale swings between 1 and 1.25, four times every π seconds.
class HomeScreenPlaceButtonTutorialBounce final : public Engine::Behaviour {
public:
    // The scale at `seconds` since the level loaded.
    [[nodiscard]] static float PulseAt(double seconds);

protected:
    void OnEnable() override;

private:
    Engine::Routine Pulse();
};

RUNTIME_TYPE_NAME(HomeScreenTab, "Game.HomeScreenTab");
RUNTIME_TYPE_NAME(HomeScreenPlaceButtonTutorialBounce, "Game.HomeScreenPlaceButtonTutorialBounce");
RUNTIME_TYPE_NAME(HomeScreenPageContainer, "Game.HomeScreenPageContainer");
RUNTIME_TYPE_NAME(HomePartIconAtlas, "Game.HomePartIconAtlas");
RUNTIME_TYPE_NAME(HomeScreen, "Game.HomeScreen");

// The conversions of these components' fields compile once, in home_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeScreenTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeScreenTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeScreenPageContainer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeScreenPageContainer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomePartIconAtlas);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomePartIconAtlas);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeScreen);

}  // namespace Game
