#pragma once

// One island on a map: its small model drawn into the UI (a coloured one for the opened look, a
// flat inactive one for the locked look), a lock that dissolves when the island opens, and an
// info block with the island's name, flag, progress and the icons of its resources. The item
// knows nothing about why an island is in a state: its owner sets state, progress, name, flag,
// resources and quest marker, and listens to `OnSelected`.
//
// `IslandObject` is the island model the item instantiates twice.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class Material;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}  // namespace Loomwork::Localization

namespace Game {

class Flag;
class IslandCharactersSlotsContainer;
class UI3DScene;

class IslandObject final : public Engine::Behaviour {
public:
    // The material property whose lost alpha the start-up puts back.
    static constexpr const char* kMainColor = "_MainColor";

    // The locked look: every renderer under the island (but the clouds) draws with the inactive
    // material, keeping its slot count.
    void SetInactive();

    template <class Self = IslandObject>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_inactiveMaterial", &Self::_inactiveMaterial),
                          Field("_cloudsObject", &Self::_cloudsObject)};
    }

protected:
    // A shared material whose main colour is transparent but not black is drawn opaque through
    // the renderer's own copy.
    void Awake() override;

private:
    Engine::Ref<Engine::Material> _inactiveMaterial;
    Engine::Ref<Engine::SceneObject> _cloudsObject;
};

RUNTIME_TYPE_NAME(IslandObject, "Game.IslandObject");

// An island's state on the map.
enum class MapIslandState {
    None = 0,
    ComingSoon = 1,
    Locked = 2,
    Unexplored = 3,
    InPorgress = 4,
    Completed = 5
};

// The state's name, as the code spells it.
[[nodiscard]] const char* MapIslandStateName(MapIslandState state);

class MapIslandItem final : public Engine::Behaviour {
public:
    using State = MapIslandState;

    // The lock material's dissolve property.
    static constexpr const char* kDissolveAmount = "_DisolveAmount";
    static constexpr float kOpeningTime = 0.4f;

    // The same state changes nothing; else the lock, info, progress bar and the coloured model's
    // tint follow the state.
    void SetState(State state);
    // 0 to 1.
    void SetProgress(float progress);
    void SetIslandName(const std::string& islandName);
    void SetLocalizationKeyName(const std::string& key);
    // The designer's flag of the island when there is one, else its saved flag.
    void InitializeFlag(const std::string& islandId);
    // One icon per resource, the last hinted resource first. Called once per item: icons of an
    // earlier call stay.
    void SetResources(const std::vector<ResourceType>& resources);
    void SetQuestIndicatorActive(bool active);
    // The coloured model, and with `createImmediate` the opened look at once; else also the
    // inactive model.
    void SetIsland(const IslandObject& islandTemplate, bool createImmediate);
    // The map's culling: hidden items draw no model.
    void SetVisible(bool isVisible);
    void ForceOpen();
    // The lock dissolves and the coloured model fades in; ends `InPorgress`.
    void AnimateIslandOpening();

    State CurrentState() const { return _currentState; }

    bool IsOpened() const { return _isOpened; }

    bool IsVisible() const { return _isVisible; }

    const std::string& IslandId() const { return _islandId; }

    // The shown resource icons, in order.
    const std::vector<ResourceType>& Resources() const { return _resources; }

    bool IsLockShown() const;
    bool IsInfoShown() const;

    Engine::Vector3 ShipPosition() const;

    // The portraits of the event characters met on the island; none on an island without them.
    const Engine::Ref<IslandCharactersSlotsContainer>& CharactersSlots() const {
        return _charactersSlots;
    }

    Runtime::Event<> OnSelected;

    template <class Self = MapIslandItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_flag", &Self::_flag),
                          Field("_islandNameLocalizedModule", &Self::_islandNameLocalizedModule),
                          Field("_resourceIconTemplate", &Self::_resourceIconTemplate),
                          Field("_progressImage", &Self::_progressImage),
                          Field("_resourcesParent", &Self::_resourcesParent),
                          Field("_button", &Self::_button),
                          Field("_shipPosition", &Self::_shipPosition),
                          Field("_questIndicator", &Self::_questIndicator),
                          Field("_islandInfo", &Self::_islandInfo),
                          Field("_progressBarObject", &Self::_progressBarObject),
                          Field("_lockObject", &Self::_lockObject),
                          Field("_activeObjectUI3DScene", &Self::_activeObjectUI3DScene),
                          Field("_shadowUI3DScene", &Self::_shadowUI3DScene),
                          Field("_charactersSlots", &Self::_charactersSlots),
                          Field("_fader", &Self::_fader)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetActiveSceneAlpha(float alpha);
    void ShowModels();
    // The parts that scale in during an opening: the progress bar, flag, name and icons.
    std::vector<Engine::Transform*> InfoParts() const;
    // The lock's own material copy, made once (every opening reuses it).
    Engine::Material* LockMaterial();

    Engine::Ref<Flag> _flag;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _islandNameLocalizedModule;
    Engine::Ref<Engine::UI::Image> _resourceIconTemplate;
    Engine::Ref<Engine::UI::Image> _progressImage;
    Engine::Ref<Engine::SceneObject> _resourcesParent;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _shipPosition;
    Engine::Ref<Engine::SceneObject> _questIndicator;
    Engine::Ref<Engine::SceneObject> _islandInfo;
    Engine::Ref<Engine::SceneObject> _progressBarObject;
    Engine::Ref<Engine::UI::Image> _lockObject;
    Engine::Ref<UI3DScene> _activeObjectUI3DScene;
    Engine::Ref<UI3DScene> _shadowUI3DScene;
    Engine::Ref<IslandCharactersSlotsContainer> _charactersSlots;
    Engine::Ref<Engine::SceneObject> _fader;

    Engine::Ref<IslandObject> _activeIslandObject;
    Engine::Ref<IslandObject> _inactiveIslandObject;
    Engine::Ref<Engine::Material> _lockMaterial;
    std::vector<Engine::Ref<Engine::UI::Image>> _resourceIcons;
    std::vector<ResourceType> _resources;
    bool _isOpened = false;
    bool _isVisible = true;
    std::string _islandId;
    State _currentState = State::None;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(MapIslandItem, "Game.MapIslandItem");

// The conversions of these components' fields compile once, in map_island_item.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandObject);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandObject);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapIslandItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapIslandItem);

}  // namespace Game
