#pragma once

// The home's levels as a road of stops: `HomeUpgradeScreen` shows the current level's number,
// name and picture, a stop per level of the settings' home upgrade visuals (reached, or locked
// with what the next level brings) and a price button that buys the next level with money. A
// purchase raises the saved home level, after which the screen redraws in place: the picture
// swaps with a shrink and grow and the road slides to the new stop; at the last level an OK
// button replaces the price button. It closes with whether the home was upgraded while it was
// open.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

enum class HomeUpgradeRoadLevelState : std::int32_t {
    None = -1,
    Active = 0,
    Locked = 1,
};
RUNTIME_TYPE_NAME(HomeUpgradeRoadLevelState, "Game.HomeUpgradeRoadLevelState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HomeUpgradeRoadLevelState);

// The road's holder in the scene.
class HomeUpgradeRoad final : public Engine::Behaviour {};

// One stop of the road: reached (its check) or locked (its lock, its picture dimmed, and for the
// next level what it brings, a room or more space).
class HomeUpgradeRoadLevel final : public Engine::Behaviour {
public:
    static constexpr const char* RoomInfoKey = "home_upgrade_info_room_key";
    static constexpr const char* SizeInfoKey = "home_upgrade_info_size_key";

    void Initialize(int level, Engine::Ref<Engine::Sprite> sprite, bool isLast, bool room,
                    bool size);
    // Locked while the saved home level is below this stop's level, else reached.
    void UpdateState();

    HomeUpgradeRoadLevelState State() const { return _state; }

    void SetState(HomeUpgradeRoadLevelState state);

    int Level() const { return _level; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    // The panel telling what the level brings, shown on the next locked stop.
    [[nodiscard]] bool InfoShown() const;

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& InfoText() const {
        return _infoText;
    }

    template <class Self = HomeUpgradeRoadLevel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas),
                          Field("_icon", &Self::_icon),
                          Field("_iconCanvas", &Self::_iconCanvas),
                          Field("_check", &Self::_check),
                          Field("_lock", &Self::_lock),
                          Field("_points", &Self::_points),
                          Field("_infoText", &Self::_infoText)};
    }

private:
    void Redraw();
    void ShowInfo(bool shown);

    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::CanvasGroup> _iconCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _check;
    Engine::Ref<Engine::UI::CanvasGroup> _lock;
    Engine::Ref<Engine::SceneObject> _points;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _infoText;
    int _level = 0;
    bool _infoUse = false;
    HomeUpgradeRoadLevelState _state = HomeUpgradeRoadLevelState::None;
};

struct HomeUpgradeScreenInput {
    int Places = 0;
    int Time = 0;
};

struct HomeUpgradeScreenResult {
    bool OfferAccepted = false;
};

class HomeUpgradeScreen final
    : public Loomwork::UI::UIScreen<HomeUpgradeScreen, HomeUpgradeScreenInput,
                                    HomeUpgradeScreenResult> {
public:
    static constexpr const char* Placement = "home_upgrade";
    static constexpr const char* NotEnoughPlacement = "Home_upgrade";
    static constexpr float kRoadSlideSeconds = 0.4f;

    // Closes with whether the home was upgraded; a second close does nothing.
    void Close() { Close(HomeUpgradeScreenResult{_offerAccepted}); }

    void Close(const HomeUpgradeScreenResult& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    const std::vector<Engine::Ref<HomeUpgradeRoadLevel>>& Levels() const { return _levels; }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& UpgradeButton() const {
        return _upgradeButton;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& OkButton() const { return _okButton; }

    const Engine::Ref<Engine::UI::UIText>& LevelText() const { return _levelText; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& NextLevelText() const {
        return _nextLevelText;
    }

    const Engine::Ref<Engine::UI::GridLayoutGroup>& LevelsGrid() const { return _levelsGrid; }

    const Engine::Ref<Engine::UI::CanvasGroup>& IconCanvasGroup() const { return _iconCanvasGroup; }

    template <class Self = HomeUpgradeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_closeButton", &Self::_closeButton),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_upgradeButton", &Self::_upgradeButton),
            Field("_okButton", &Self::_okButton),
            Field("_levelText", &Self::_levelText),
            Field("_nextLevelText", &Self::_nextLevelText),
            Field("_levelNameText", &Self::_levelNameText),
            Field("_iconCanvasGroup", &Self::_iconCanvasGroup),
            Field("_icon", &Self::_icon),
            Field("_iconOutline", &Self::_iconOutline),
            Field("_lightBack", &Self::_lightBack),
            Field("_levelsGrid", &Self::_levelsGrid),
            Field("_homeUpgradeRoadLevelTemplate", &Self::_homeUpgradeRoadLevelTemplate)};
    }

protected:
    void OnLoaded(const HomeUpgradeScreenInput& input) override;
    void OnDestroy() override;

private:
    void Refresh(int level);
    void ShowPrice(int level);
    void ShowIcon(int level, bool animated);
    void ShowTexts(int level);
    void ShowButtons(int level);
    void ScrollRoad(int level, bool animated);
    void Upgrade();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _upgradeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _okButton;
    Engine::Ref<Engine::UI::UIText> _levelText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _nextLevelText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _levelNameText;
    Engine::Ref<Engine::UI::CanvasGroup> _iconCanvasGroup;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _iconOutline;
    Engine::Ref<Engine::UI::CanvasGroup> _lightBack;
    Engine::Ref<Engine::UI::GridLayoutGroup> _levelsGrid;
    Engine::Ref<HomeUpgradeRoadLevel> _homeUpgradeRoadLevelTemplate;
    std::vector<Engine::Ref<HomeUpgradeRoadLevel>> _levels;
    bool _offerAccepted = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    Runtime::ScopedSubscription _homeWasUpgraded;
};

RUNTIME_TYPE_NAME(HomeUpgradeRoad, "Game.HomeUpgradeRoad");
RUNTIME_TYPE_NAME(HomeUpgradeRoadLevel, "Game.HomeUpgradeRoadLevel");
RUNTIME_TYPE_NAME(HomeUpgradeScreen, "Game.HomeUpgradeScreen");

// The conversions of the fields compile once, in home_upgrade_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeUpgradeRoadLevel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeUpgradeRoadLevel);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeUpgradeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeUpgradeScreen);

}  // namespace Game
