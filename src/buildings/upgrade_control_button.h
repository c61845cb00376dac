#pragma once

// The upgrade road of an upgradable object in the world:
// - UpgradeControlButton: the floating button that opens the object's upgrade screen, with an
//   upgrading icon while a timed upgrade of the object runs;
// - BuildingUpgradeView: the construction dressing placed on a building while its timed upgrade
//   runs, one template per look.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradeControlButton final : public WorldControlButton {
public:
    // A shown button from the scene's factory following `anchor`, its upgrading icon on exactly
    // while an upgrade of (ownerId, type) runs; none without a factory.
    static Engine::Ref<UpgradeControlButton> Create(Engine::Ref<Engine::SceneObject> anchor,
                                                    const std::string& ownerId, UpgradeType type);

    void SetUpgradingIcon(Engine::Ref<Engine::SceneObject> icon) {
        _upgradingIcon = std::move(icon);
    }

    const Engine::Ref<Engine::SceneObject>& UpgradingIcon() const { return _upgradingIcon; }

    template <class Self = UpgradeControlButton>
    static constexpr auto Fields() {
        return std::tuple_cat(WorldControlButton::Fields<Self>(),
                              std::tuple{Runtime::Field("_upgradingIcon", &Self::_upgradingIcon)});
    }

private:
    Engine::Ref<Engine::SceneObject> _upgradingIcon;
};

// The zone's listener on the button's Processed ends; the tweens tagged with the zone and with
// the button stop.
void ReleaseOwnedButton(Runtime::ScopedSubscription processed, const Engine::TweenId& owner,
                        const Engine::TweenId& button);

// Takes a button from the zone that showed it: the zone's listener goes, the tweens tagged with
// the zone and with the button stop, and the button hides back into its pool.
template <class TProduct>
void HideOwnedButton(BasicWorldControlButton<TProduct>& button,
                     Runtime::ScopedSubscription processed, const Engine::TweenId& owner) {
    ReleaseOwnedButton(std::move(processed), owner, &button);
    button.HideAndDestroy();
}

// The same without the hide: the button goes back to its pool at once (a zone being disabled).
template <class TProduct>
void DestroyOwnedButton(BasicWorldControlButton<TProduct>& button,
                        Runtime::ScopedSubscription processed, const Engine::TweenId& owner) {
    ReleaseOwnedButton(std::move(processed), owner, &button);
    button.Destroy();
}

// Its one template is authored in the scene (the field is read, never written).
class UpgradeControlButtonFactory final
    : public Factory<UpgradeControlButtonFactory, UpgradeControlButton> {
public:
    template <class Self = UpgradeControlButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

enum class BuildingUpgradeViewType : std::int32_t {
    None = -1,
    Factory1 = 0,
    Factory2 = 1,
    Factory3 = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(BuildingUpgradeViewType);
RUNTIME_TYPE_NAME(BuildingUpgradeViewType, "Game.BuildingUpgradeViewType");

class BuildingUpgradeView final : public TypedFactoryProduct<BuildingUpgradeViewType> {
public:
    // The view of `type` under `parent` at `localPosition`, unrotated and at unit scale, its
    // forward mark at `forwardOffset`; none without a factory or a template of the type.
    static Engine::Ref<BuildingUpgradeView> Create(BuildingUpgradeViewType type,
                                                   const Engine::Vector3& localPosition,
                                                   const Engine::Vector3& forwardOffset,
                                                   Engine::Transform& parent);

    void SetForward(Engine::Ref<Engine::SceneObject> forward) { _forward = std::move(forward); }

    const Engine::Ref<Engine::SceneObject>& Forward() const { return _forward; }

    template <class Self = BuildingUpgradeView>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<BuildingUpgradeViewType>, Self>(),
            std::tuple{Runtime::Field("_forward", &Self::_forward)});
    }

private:
    Engine::Ref<Engine::SceneObject> _forward;
};

class BuildingUpgradeViewFactory final
    : public TypedFactory<BuildingUpgradeViewFactory, BuildingUpgradeView,
                          BuildingUpgradeViewType> {};

RUNTIME_TYPE_NAME(UpgradeControlButton, "Game.UpgradeControlButton");
RUNTIME_TYPE_NAME(UpgradeControlButtonFactory, "Game.UpgradeControlButtonFactory");
RUNTIME_TYPE_NAME(BuildingUpgradeView, "Game.BuildingUpgradeView");
RUNTIME_TYPE_NAME(BuildingUpgradeViewFactory, "Game.BuildingUpgradeViewFactory");

// The conversions of these components' fields compile once, in upgrade_control_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeControlButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingUpgradeView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingUpgradeViewFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeControlButtonFactory);

}  // namespace Game
