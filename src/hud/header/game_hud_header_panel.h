#pragma once

// The HUD header: the island level bar, the currency counters and the island flag. It starts its
// parts once, picks the flag to show (the settings' custom flag of the level, else the saved
// flag of the island) and raises its canvas above open screens while at least one screen asks
// for it.

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "game/play/hud_header_counters.h"
#include "game/play/hud_header_on_top.h"
#include "hud/flag_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Object;
}

namespace Engine::UI {
class Canvas;
}

namespace Game {

class HeaderResourceCountersController;
class LevelProgressBar;

class GameHudHeaderPanel final : public Loomwork::DeferredSceneBehaviour,
                                 public HudHeaderOnTop,
                                 public HudHeaderCounters {
public:
    int OnTopSorting() const override { return _onTopSorting; }

    // Starts the bar and the counters and takes the first flag view among the children.
    void ForceInitialize();
    // `locker` (as a rule a screen) wants the header on top, or no longer; destroyed lockers are
    // dropped first. On top while any remains.
    void SetOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) override;

    bool IsOnTop() const { return !_topSortingLockers.empty(); }

    // Through the resource counters; nothing without them.
    void HoldCurrency(int currency, int shown) override;
    void ReleaseCurrency(int currency) override;

    const Engine::Ref<LevelProgressBar>& LevelBar() const { return _levelProgressBar; }

    const Engine::Ref<HeaderResourceCountersController>& Counters() const {
        return _headerResourceCountersController;
    }

    // Scene configuration.
    struct Parts {
        bool initializeOnAwake = true;
        Engine::Ref<LevelProgressBar> levelProgressBar;
        Engine::Ref<HeaderResourceCountersController> counters;
        std::string locationName;
        Engine::Ref<Engine::UI::Canvas> childCanvas;
        int defaultSorting = 0;
        int onTopSorting = 50;
    };

    void SetParts(Parts parts);

    void SetFlag(FlagView* flag) { _levelFlag = flag; }

    template <class Self = GameHudHeaderPanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_initializeOnAwake", &Self::_initializeOnAwake),
            Field("_levelProgressBar", &Self::_levelProgressBar),
            Field("_headerResourceCountersController", &Self::_headerResourceCountersController),
            Field("locationName", &Self::_locationName),
            Field("_childCanvas", &Self::_childCanvas),
            Field("_defaultSorting", &Self::_defaultSorting),
            Field("_onTopSorting", &Self::_onTopSorting)};
    }

protected:
    void DeferredAwake() override;

private:
    void StartParts();
    void FindLevelFlag();
    void ConfigureLevelFlag();

    bool _initializeOnAwake = true;
    Engine::Ref<LevelProgressBar> _levelProgressBar;
    Engine::Ref<HeaderResourceCountersController> _headerResourceCountersController;
    // The flag view is an interface of another area's component: held for the header's life,
    // which its children share.
    FlagView* _levelFlag = nullptr;
    std::string _locationName;
    Engine::Ref<Engine::UI::Canvas> _childCanvas;
    int _defaultSorting = 0;
    int _onTopSorting = 50;
    std::vector<Engine::Ref<Engine::Object>> _topSortingLockers;
};

RUNTIME_TYPE_NAME(GameHudHeaderPanel, "GameHudHeaderPanel")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameHudHeaderPanel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameHudHeaderPanel);

}  // namespace Game
