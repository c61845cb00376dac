#pragma once

// One cell of a list of resources to look for: the resource's icon and localized name, or the
// lock look of an empty cell. A press asks where the resource comes from; while that answer
// points the camera at a world object the cell reports its focus off, and on again once it ends,
// so that the owning screen steps aside meanwhile.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class InventoryResourceFinderElement final : public Engine::Behaviour {
public:
    // Called with false as a hint focuses the camera on a world object, with true as it ends.
    using FocusCallback = std::function<void(bool)>;

    // The button's object takes "Guide_" + the resource's name, or this one while locked.
    static constexpr const char* ButtonPrefix = "Guide_";
    static constexpr const char* LockedName = "Locked";
    // The where-to-get request's source.
    static constexpr const char* HintSource = "unknown";

    // A None type locks the cell. The count is not shown: the list only names resources.
    void UpdateElement(ResourceType resourceType, int count, FocusCallback onFocusChange);

    ResourceType GetResourceType() const { return _resourceType; }

    bool IsLocked() const { return _resourceType == ResourceType::None; }

    // The name's key (empty for an empty cell).
    std::string NameKey() const { return _localizedName ? _localizedName->Key() : std::string(); }

    // The press, as the cell's button gives it.
    void Click();

    struct Parts {
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> localizedName;
        Engine::Ref<Engine::SceneObject> lock;
        Engine::Ref<Loomwork::UI::LoomButton> button;
    };

    // For cells built in code.
    void SetParts(Parts parts);

    template <class Self = InventoryResourceFinderElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_localizedName", &Self::_localizedName),
                          Field("_lock", &Self::_lock), Field("_button", &Self::_button)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _localizedName;
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    ResourceType _resourceType = ResourceType::None;
    FocusCallback _onFocusChange;
    Runtime::ScopedSubscription _pressed;
};

RUNTIME_TYPE_NAME(InventoryResourceFinderElement, "Game.InventoryResourceFinderElement");

// The conversions of the cell's fields compile once, in inventory_resource_finder_element.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryResourceFinderElement);

}  // namespace Game
