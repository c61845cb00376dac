#pragma once

// An island's drawn map panel: one button per teleport point, which shows only once its teleport
// is built, and an optional spawn-point button, which always shows. The in-island teleport screen
// shows the current island's panel; the fast-travel map holds every island's and shows the chosen
// one. A panel with map data tells from the save alone what is built on its island.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "level/travel/level_map_data.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

using TeleportSelected = std::function<void(const std::string&)>;

// A teleport point's button; its press hands its teleport id to the panel's selection action.
class TeleportScreenButton : public Engine::Behaviour {
public:
    virtual const std::string& TeleportId() const { return _teleportId; }

    // Hidden when `active` is false; marks the point the hero stands on when it is `current`.
    virtual void Initialize(bool active, const std::string& current, TeleportSelected onSelected);

    bool IsCurrent() const { return _isCurrent; }

    template <class Self = TeleportScreenButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_teleportId", &Self::_teleportId)};
    }

protected:
    void Bind(const std::string& current, TeleportSelected onSelected);
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Ref<Engine::UI::Button> _button;
    std::string _teleportId;
    bool _isCurrent = false;
    TeleportSelected _onSelected;
    Runtime::ScopedSubscription _clicked;
};

// The island's spawn point on the panel: always shown, its id is "SpawnPointTeleport".
class TeleportToSpawnPointButton final : public TeleportScreenButton {
public:
    const std::string& TeleportId() const override;

    void Initialize(bool active, const std::string& current, TeleportSelected onSelected) override;

    template <class Self = TeleportToSpawnPointButton>
    static constexpr auto Fields() {
        return TeleportScreenButton::Fields<Self>();
    }
};

class MapResourceIndicator;
class PlayerPositionTracker;

class TeleportScreenMap final : public Engine::Behaviour {
public:
    const std::string& Level() const { return _level; }

    const LevelMapData* MapData() const { return _mapData ? &*_mapData : nullptr; }

    // The map data's flag; false without map data.
    bool UseStartPointAsTeleport() const { return _mapData && _mapData->UseStartPointAsTeleport(); }

    // For its own level: every teleport button shown when its teleport is built, the spawn-point
    // button always; `onSelected` hears the chosen id. A panel of another level hides itself.
    // Either way the resource indicators show whether their sources are built.
    void Initialize(const std::string& levelName, const std::string& currentTeleportId,
                    TeleportSelected onSelected);

    const std::vector<Engine::Ref<TeleportScreenButton>>& TeleportButtons() const {
        return _teleportButtons;
    }

    const Engine::Ref<TeleportToSpawnPointButton>& SpawnPointButton() const {
        return _teleportToSpawnPointButton;
    }

    const std::vector<Engine::Ref<MapResourceIndicator>>& ResourceIndicators() const {
        return _mapResourceIndicators;
    }

    // The layers that the fast-travel map fades in as it shows the panel; either may be none.
    const Engine::Ref<Engine::UI::CanvasGroup>& TeleportLayer() const {
        return _teleportCanvasGroup;
    }

    const Engine::Ref<Engine::UI::CanvasGroup>& ResourcesLayer() const {
        return _resourcesCanvasGroup;
    }

    // The map rectangle, which carries the fast-travel map's marker of the hero.
    const Engine::Ref<Engine::UI::RectTransform>& Map() const { return _map; }

    // The place of the panel's marker of that world tracker; the zero vector without one.
    [[nodiscard]] Engine::Vector3 GetGPSPoint(const std::string& key) const;

    // More than one marker: enough to place the hero between them.
    bool HasPositionTrackingMarkers() const { return _positionTrackers.size() > 1; }

    bool HasShipButtons() const { return static_cast<bool>(_teleportToSpawnPointButton); }

    [[nodiscard]] bool IsThereAnyUnlockedTeleport() const;

    // The spawn-point button's place, else the first teleport button's; the panel's own place
    // (with a warning) when it has neither.
    [[nodiscard]] Engine::Vector3 GetSpawnPointPosition() const;

    // The place of the button of that id; the panel's own place (with a warning) for an id
    // without a button.
    [[nodiscard]] Engine::Vector3 GetTeleportPositionById(const std::string& teleportId) const;

    const Engine::Color& FastTravelMapBacgroundShadeColor() const {
        return _fastTravelMapBacgroundShadeColor;
    }

    const Engine::Color& FastTravelMapSideShadeColor() const {
        return _fastTravelMapSideShadeColor;
    }

    // While this panel shows, the screen around it takes its colours: each side frame its side
    // shade, the background shade its background shade.
    void ApplyShadeColors(const std::vector<Engine::Ref<Engine::UI::Graphic>>& sideFrames,
                          Engine::UI::Graphic* shadeBackground) const;

    // The fast-travel map's entrance of the panel's layers: the teleport layer, then the map,
    // to the front, and the teleport and resource layers clear for their fades.
    void SetTeleportsAsLastSibling();
    void SetupAnimatedCanvasgroups();

    // The teleport (resource) layer's fade in over `duration` after `delay`, on unscaled time,
    // which bounces its buttons (indicators) as it ends; none without that layer.
    [[nodiscard]] Engine::Tween DoShowTeleports(float duration, float delay, Engine::Ease ease);
    [[nodiscard]] Engine::Tween DoShowResources(float duration, float delay, Engine::Ease ease);

    // Shows the panel (faded in), or hides it. The names say the reverse of what they do, as
    // the map's designers know them.
    void FadeOut();
    void FadeIn();

    template <class Self = TeleportScreenMap>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_level", &Self::_level),
            Field("_teleportButtons", &Self::_teleportButtons),
            Field("_teleportToSpawnPointButton", &Self::_teleportToSpawnPointButton),
            Field("_mapData", &Self::_mapData),
            Field("_fadeDuration", &Self::_fadeDuration),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_mapResourceIndicators", &Self::_mapResourceIndicators),
            Field("_fastTravelMapBacgroundShadeColor", &Self::_fastTravelMapBacgroundShadeColor),
            Field("_fastTravelMapSideShadeColor", &Self::_fastTravelMapSideShadeColor),
            Field("_map", &Self::_map),
            Field("_positionTrackers", &Self::_positionTrackers),
            Field("_teleportCanvasGroup", &Self::_teleportCanvasGroup),
            Field("_resourcesCanvasGroup", &Self::_resourcesCanvasGroup),
            Field("_questsCanvasGroup", &Self::_questsCanvasGroup),
            Field("_pointsOfInterestCanvasGroup", &Self::_pointsOfInterestCanvasGroup)};
    }

protected:
    void OnDestroy() override;

private:
    void InitializeResourceIndicators();
    Engine::Tween ShowLayer(const Engine::Ref<Engine::UI::CanvasGroup>& layer, float duration,
                            float delay, Engine::Ease ease, void (TeleportScreenMap::*bounce)());
    void BounceAllTeleports();
    void BounceResources();

    std::string _level;
    std::vector<Engine::Ref<TeleportScreenButton>> _teleportButtons;
    Engine::Ref<TeleportToSpawnPointButton> _teleportToSpawnPointButton;
    std::optional<LevelMapData> _mapData;
    float _fadeDuration = 0.2f;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<MapResourceIndicator>> _mapResourceIndicators;
    Engine::Color _fastTravelMapBacgroundShadeColor;
    Engine::Color _fastTravelMapSideShadeColor;
    Engine::Ref<Engine::UI::RectTransform> _map;
    std::vector<Engine::Ref<PlayerPositionTracker>> _positionTrackers;
    // The layers that the fast-travel map fades in; either may be absent.
    Engine::Ref<Engine::UI::CanvasGroup> _teleportCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _resourcesCanvasGroup;
    // Layers of the layout that nothing fades: the quest marks and the landmarks.
    Engine::Ref<Engine::UI::CanvasGroup> _questsCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _pointsOfInterestCanvasGroup;
};

RUNTIME_TYPE_NAME(TeleportScreenButton, "Game.TeleportScreenButton");
RUNTIME_TYPE_NAME(TeleportToSpawnPointButton, "Game.TeleportToSpawnPointButton");
RUNTIME_TYPE_NAME(TeleportScreenMap, "Game.TeleportScreenMap");
// The conversions of these components' fields compile once, in teleport_screen_map.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TeleportScreenButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TeleportScreenButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TeleportToSpawnPointButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TeleportToSpawnPointButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TeleportScreenMap);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TeleportScreenMap);

}  // namespace Game
