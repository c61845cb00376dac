#pragma once

// The sea chart the hero opens at the ship: one island item per position of the chart, the ship
// on the island where the hero is, the black-hole button to a random wild island and counters of
// the resources that pay for trips. From the settings and the save it decides which islands are
// coming soon, locked, in progress or completed, focuses the chart (the asked island, else where
// the hero is, then the quest's or mission's island), plays the opening of islands that became
// reachable since the chart was last shown (once: the save keeps the islands opened on the map)
// and closes with the island the player chose to sail to; blank when the player only closed it.
// The first close stands.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/island_map_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

class IslandObject;
class MapIslandItem;
class ResourceIndicator;

struct IslandsMapInput {
    std::string FocusIslandId;
};

struct IslandsMapResult {
    std::string IslandID;
    // The trip price the player paid on the info popup; none for a free trip.
    ResourceSet PaidTrip;
};

// An island type's model on the chart.
struct IslandMapData {
    IslandMapType islandType = IslandMapType::None;
    Engine::Ref<IslandObject> islandTemplate;

    template <class Self = IslandMapData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("islandType", &Self::islandType),
                          Field("islandTemplate", &Self::islandTemplate)};
    }
};

class IslandsMapScreen final
    : public Loomwork::UI::UIScreen<IslandsMapScreen, IslandsMapInput, IslandsMapResult> {
public:
    static constexpr const char* SceneName = "IslandsMapScreen";
    static constexpr const char* LockedAlertKey = "island_locked_alert_key";
    static constexpr float LockedAlertSeconds = 0.8f;
    // Units per second of a focus move.
    static constexpr float MoveSpeed = 2500;

    IslandsMapScreen();
    ~IslandsMapScreen() override;

    // Closes with a blank result.
    void ForceClose() { Close(IslandsMapResult{}); }

    void GoToIsland(const std::string& islandId, const ResourceSet& paidTrip = {}) {
        Close(IslandsMapResult{islandId, paidTrip});
    }

    // Fades out, then closes through the framework; later closes are ignored.
    void Close(const IslandsMapResult& result) override;

    // Every item, in creation order (the chart's positions first).
    const std::vector<Engine::Ref<MapIslandItem>>& Items() const { return _allIslands; }

    const std::vector<Engine::Ref<ResourceIndicator>>& Counters() const { return _counters; }

    // The item the ship is drawn at; none when the ship is hidden.
    const MapIslandItem* ShipItem() const;

    bool IsInteractable() const;

    template <class Self = IslandsMapScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_BlackHoleButton", &Self::_blackHoleButton),
                          Field("_ship", &Self::_ship),
                          Field("_mapContentRT", &Self::_mapContentRT),
                          Field("_mapRT", &Self::_mapRT),
                          Field("_mapScrollRect", &Self::_mapScrollRect),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_blackHoleShipPosition", &Self::_blackHoleShipPosition),
                          Field("_resourceCountersParent", &Self::_resourceCountersParent),
                          Field("_resourceCounterTemplate", &Self::_resourceCounterTemplate),
                          Field("_islandTemplate", &Self::_islandTemplate),
                          Field("positions", &Self::_positions),
                          Field("_islandsMapData", &Self::_islandsMapData),
                          Field("_sunmeadowIslandTemplate", &Self::_sunmeadowIslandTemplate),
                          Field("_defaultIslandTemplate", &Self::_defaultIslandTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const IslandsMapInput& input) override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    using Container = SettingsRecords::IslandMapContainer;

    // The listed containers: those placed on the chart, in settings order.
    static std::vector<const Container*> ListedContainers();

    void SetupIslands();
    void SetupCounters();
    void Focus();
    void FocusNewlyOpened();
    void PlaceShip();
    void MoveTo(const std::string& islandId, float delay, std::function<void()> moved);
    void JumpTo(const MapIslandItem& item);
    Engine::Vector2 ContentTarget(const MapIslandItem& item) const;
    Engine::Routine IslandOpening(std::string island, std::function<void()> onComplete);
    void OnIslandSelected(const Container* container, bool isOpened);
    void OnWildIslandSelected();
    void OpenInfo(const std::string& islandId, std::function<void(const ResourceSet&)> go);
    void SetInteractable(bool interactable);

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _blackHoleButton;
    Engine::Ref<Engine::SceneObject> _ship;
    Engine::Ref<Engine::UI::RectTransform> _mapContentRT;
    Engine::Ref<Engine::UI::RectTransform> _mapRT;
    Engine::Ref<Engine::UI::ScrollRect> _mapScrollRect;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _blackHoleShipPosition;
    Engine::Ref<Engine::SceneObject> _resourceCountersParent;
    Engine::Ref<ResourceIndicator> _resourceCounterTemplate;
    Engine::Ref<MapIslandItem> _islandTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> _positions;
    std::vector<IslandMapData> _islandsMapData;
    Engine::Ref<IslandObject> _sunmeadowIslandTemplate;
    Engine::Ref<IslandObject> _defaultIslandTemplate;

    IslandsMapInput _parameters;
    std::string _questIsland;
    std::string _missionIsland;
    std::vector<std::string> _newlyOpenedIslands;
    std::map<IslandMapType, IslandMapData> _islandsTypesData;
    std::map<std::string, Engine::Ref<MapIslandItem>> _islandItems;
    std::vector<Engine::Ref<MapIslandItem>> _allIslands;
    std::vector<Engine::Ref<ResourceIndicator>> _counters;
    Engine::Ref<MapIslandItem> _shipItem;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(IslandMapData, "Game.IslandMapData");
RUNTIME_TYPE_NAME(IslandsMapScreen, "Game.IslandsMapScreen");
// The conversions of the screen's fields compile once, in islands_map_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandMapData);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandsMapScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandsMapScreen);

}  // namespace Game
