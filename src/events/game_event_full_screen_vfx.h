#pragma once

// The running live event's full-screen weather: a template per effect type in its factory, made
// by the live-events controller once an update finds an event that names one, held in front of
// the gameplay camera and given back when that event completes or is removed. Its particles show
// on the levels its event lists (kept as they are when it lists none) and never without a
// running event, checked after each of the controller's updates.

#include <tuple>
#include <utility>

#include "content/factories/typed_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Game {

class GameEventFullScreenVFX final : public TypedFactoryProduct<GameEventFullScreenVFXType> {
public:
    // A product of the factory (under `parent`, the factory when none) in front of the gameplay
    // camera; none without a factory or a template of the type.
    static Engine::Ref<GameEventFullScreenVFX> Create(GameEventFullScreenVFXType type,
                                                      const Engine::Vector3& position,
                                                      Engine::Transform* parent = nullptr);
    static Engine::Ref<GameEventFullScreenVFX> Create(GameEventFullScreenVFXType type,
                                                      const Engine::Vector3& position,
                                                      const Engine::Quaternion& rotation,
                                                      Engine::Transform* parent = nullptr);

    // Under the gameplay camera's camera at the local place given.
    void Initialize(const Engine::Vector3& localPosition, const Engine::Quaternion& localRotation);

    void CheckActivate();

    const Engine::Ref<Engine::SceneObject>& EffectRoot() const { return _effectRoot; }

    // What the scene sets.
    void SetEffectRoot(Engine::Ref<Engine::SceneObject> root) { _effectRoot = std::move(root); }

    template <class Self = GameEventFullScreenVFX>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Runtime::Field("_effectRoot", &Self::_effectRoot)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _effectRoot;
    Runtime::ScopedSubscription _eventsUpdated;
};

RUNTIME_TYPE_NAME(GameEventFullScreenVFX, "Game.GameEventFullScreenVFX");

class GameEventsFullScreenVFXFactory final
    : public TypedFactory<GameEventsFullScreenVFXFactory, GameEventFullScreenVFX,
                          GameEventFullScreenVFXType> {};

RUNTIME_TYPE_NAME(GameEventsFullScreenVFXFactory, "Game.GameEventsFullScreenVFXFactory");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventFullScreenVFX);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventsFullScreenVFXFactory);

}  // namespace Game
