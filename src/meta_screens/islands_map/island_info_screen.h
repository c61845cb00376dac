#pragma once

// The popup the islands map opens for an opened island other than home and the current one, and
// for the black-hole button: the island's flag (or an unknown flag), its name, the resources it
// yields (seven locked slots for a wild island not chosen yet) and either a free go button or,
// before the first trip, a price button that pays the trip. Its result tells the map whether to
// sail there. Short of the price, the not-enough flow runs and the popup closes without a trip.
// The first close stands; back presses during the appearance are swallowed.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}  // namespace Loomwork::Localization

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}  // namespace Sunmeadow::UI

namespace Game {

class Flag;

// One resource slot of the popup: the resource's icon, or a lock.
class IslandResourceItem final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Locked = 1,
        Default = 2
    };

    void SetState(State state);
    void SetResourceIcon(ResourceType type);

    State CurrentState() const { return _state; }

    ResourceType Resource() const { return _resource; }

    template <class Self = IslandResourceItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceIconImage", &Self::_resourceIconImage),
                          Field("_lockImage", &Self::_lockImage)};
    }

private:
    Engine::Ref<Engine::UI::Image> _resourceIconImage;
    Engine::Ref<Engine::UI::Image> _lockImage;
    State _state = State::None;
    ResourceType _resource = ResourceType::None;
};

struct IslandInfoInput {
    std::string IslandId;
};

struct IslandInfoResult {
    bool GoToIsland = false;
    // The trip price the price button took; none for the go button.
    ResourceSet PaidTrip;
};

class IslandInfoScreen final
    : public Loomwork::UI::UIScreen<IslandInfoScreen, IslandInfoInput, IslandInfoResult> {
public:
    static constexpr const char* SceneName = "IslandInfoScreen";
    static constexpr const char* TripPlacement = "island_trip";
    static constexpr const char* NotEnoughSource = "Island_info";
    static constexpr int RandomIslandSlots = 7;
    static constexpr int RandomIslandFirstRow = 4;
    static constexpr int MaxSlots = 14;

    IslandInfoScreen();
    ~IslandInfoScreen() override;

    void Close(const IslandInfoResult& result) override;

    const std::vector<Engine::Ref<IslandResourceItem>>& Slots() const { return _resourcesItems; }

    // Slots in the first row.
    int FirstRowCount() const { return _firstRowCount; }

    bool IsGoButtonShown() const;
    bool IsPriceButtonShown() const;
    bool IsUnknownFlagShown() const;

    const std::optional<ResourceSet>& Price() const { return _price; }

    template <class Self = IslandInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_shadeGroup", &Self::_shadeGroup),
            Field("_popupGroup", &Self::_popupGroup),
            Field("_islandNameGroup", &Self::_islandNameGroup),
            Field("_availableResourcesTextGroup", &Self::_availableResourcesTextGroup),
            Field("_buttonsGroup", &Self::_buttonsGroup),
            Field("_flagsGroup", &Self::_flagsGroup),
            Field("_closeButtonGroup", &Self::_closeButtonGroup),
            Field("_goButton", &Self::_goButton),
            Field("_closeButton", &Self::_closeButton),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_resourceButton", &Self::_resourceButton),
            Field("_flag", &Self::_flag),
            Field("_unknownFlag", &Self::_unknownFlag),
            Field("_islandNameLocalizedModule", &Self::_islandNameLocalizedModule),
            Field("_resourcesParent1", &Self::_resourcesParent1),
            Field("_resourcesParent2", &Self::_resourcesParent2),
            Field("_resourceItemTemplate", &Self::_resourceItemTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const IslandInfoInput& input) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    void SetupData(const std::string& islandId, bool isEventIsland);
    void SetResources(const std::vector<ResourceType>& types, bool isRandomIsland);
    void PlayAppearance();
    void OnNotEnough(ResourceType type, int missing);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _shadeGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _popupGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _islandNameGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _availableResourcesTextGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonsGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _flagsGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _closeButtonGroup;
    Engine::Ref<Engine::UI::Button> _goButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _resourceButton;
    Engine::Ref<Flag> _flag;
    Engine::Ref<Flag> _unknownFlag;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _islandNameLocalizedModule;
    Engine::Ref<Engine::SceneObject> _resourcesParent1;
    Engine::Ref<Engine::SceneObject> _resourcesParent2;
    Engine::Ref<IslandResourceItem> _resourceItemTemplate;

    std::vector<Engine::Ref<IslandResourceItem>> _resourcesItems;
    int _firstRowCount = 0;
    std::optional<ResourceSet> _price;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(IslandResourceItem, "Game.IslandResourceItem");
RUNTIME_TYPE_NAME(IslandInfoScreen, "Game.IslandInfoScreen");
// The conversions of these components' fields compile once, in island_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandResourceItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandResourceItem);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandInfoScreen);

}  // namespace Game
