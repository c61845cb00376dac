#pragma once

// The life of every world pickup (resources, tools, offers...): a pooled product of a typed
// factory, keyed by `T`, that collectors' zones track and take.
//
// A life starts with Initialize: no `Collected` listeners, no collector mask, not ready, at the
// given position with scale 1. A `Static` pickup is ready at once and raised 0.2 units; any
// other plays its landing motion, whose "ready" signal makes it ready (one without a motion is
// ready at once), except with `DontCollect`, where only SetReadyToCollect does. Collect marks it
// collected, stops the landing and flies it to the collector (0.2 s towards one unit above it); on
// arrival OnCollected runs and the pickup goes back to its pool, which ends every routine it runs.
//
// `TInterface` is the collectors' view of the kind (IBaseResource, or IResource for resources).

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "content/factories/typed_factory.h"
#include "level/objects/resource_behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/flags.h"
#include "production/base_resource.h"
#include "production/resource_behaviour_type.h"
#include "production/resource_collector.h"
#include "settings/game_settings.h"
#include "world/renderer_strokes.h"

namespace Game {

template <class T, class TInterface = IBaseResource>
class BaseResource : public TypedFactoryProduct<T, TInterface> {
    static_assert(std::is_base_of_v<IBaseResource, TInterface>);

public:
    static constexpr float kStaticLift = 0.2f;
    static constexpr float kCollectTime = 0.2f;
    static constexpr float kHideTime = 0.3f;

    // Raised at the end of each Initialize; a component of the pickup subscribes to Collected
    // again there for the new life.
    Runtime::Event<IBaseResource&> Initialized;

    bool WasCollected() const override { return _wasCollected; }

    bool IsReadyToCollect() const override { return _readyToCollect; }

    void SetReadyToCollect() { _readyToCollect = true; }

    const std::string& Placement() const override { return _placement; }

    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    // Only the collectors whose ids are listed may take it; an empty list admits every one.
    void SetCollectMask(std::vector<std::string> ids) { _allowCollectMask = std::move(ids); }

    bool CanCollect(const std::string& collectorId) const override {
        return _allowCollectMask.empty()
               || std::find(_allowCollectMask.begin(), _allowCollectMask.end(), collectorId)
                      != _allowCollectMask.end();
    }

    bool DontWaste(ResourceCollector& collector) override {
        (void)collector;
        return _dontWaste;
    }

    // The visible model's transform; null without one.
    Engine::Transform* MeshRoot() const { return _meshRoot ? &_meshRoot->Transform() : nullptr; }

    void SetMeshRoot(Engine::Ref<Engine::SceneObject> root) { _meshRoot = std::move(root); }

    void SetBehaviours(Engine::Ref<ResourceBehaviour> main,
                       Engine::Ref<ResourceBehaviour> alternative = {}) {
        _resourceBehaviour = std::move(main);
        _alternativeResourceBehaviour = std::move(alternative);
    }

    const Engine::Ref<ResourceBehaviour>& MainBehaviour() const { return _resourceBehaviour; }

    virtual void Initialize(const Engine::Vector3& position, ResourceBehaviourType behaviourType,
                            std::string placement) {
        using Runtime::HasFlag;
        _placement = std::move(placement);
        this->Collected.Clear();
        _allowCollectMask.clear();
        _readyToCollect = false;
        auto& transform = this->Transform();
        transform.SetPosition(position);
        transform.SetLocalScale(Engine::Vector3::One());
        if (_meshRoot) {
            _meshRoot->Transform().SetLocalPosition(Engine::Vector3::Zero());
        }
        if (HasFlag(behaviourType, ResourceBehaviourType::DownScaled)) {
            transform.SetLocalScale(Engine::Vector3::One()
                                    * GameSettings::Get().ResourceDownScale());
        }
        _wasCollected = false;
        if (HasFlag(behaviourType, ResourceBehaviourType::Static)) {
            _readyToCollect = true;
            transform.SetPosition(transform.Position() + Engine::Vector3::Up() * kStaticLift);
        } else {
            const bool alternative =
                HasFlag(behaviourType, ResourceBehaviourType::AlternativeBehavior)
                && _alternativeResourceBehaviour;
            Engine::Ref<ResourceBehaviour> behaviour =
                alternative ? _alternativeResourceBehaviour : _resourceBehaviour;
            const bool dontCollect = HasFlag(behaviourType, ResourceBehaviourType::DontCollect);
            if (behaviour) {
                _initializeRoutine =
                    behaviour->Initialize(position, [this, dontCollect](bool ready) {
                        _readyToCollect = ready && !dontCollect;
                    });
                _initializeBehaviour = behaviour;
            } else {
                // A template without a motion has nothing to wait for.
                _readyToCollect = !dontCollect;
            }
        }
        if (HasFlag(behaviourType, ResourceBehaviourType::DontWaste)) {
            _dontWaste = true;
        }
        Helpers::RemoveObjectStrokesWhenAsked(*this->SceneObject());
        Initialized.Raise(*this);
    }

    void Collect(ResourceCollector& collector) override {
        _wasCollected = true;
        this->Collected.Raise(*this, collector);
        StopLanding();
        this->StartRoutine(CollectRoutine(Engine::Ref<ResourceCollector>::From(&collector)));
    }

    // Shrinks it away over 0.3 s after `delay` seconds, then back to the pool; a collection
    // does not stop it.
    void HideAndDestroy(float delay) { this->StartRoutine(HideAndDestroyRoutine(delay)); }

    template <class Self = BaseResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<T, TInterface>, Self>(),
            std::tuple{Field("_resourceBehaviour", &Self::_resourceBehaviour),
                       Field("_alternativeResourceBehaviour", &Self::_alternativeResourceBehaviour),
                       Field("_meshRoot", &Self::_meshRoot),
                       Field("_dontWaste", &Self::_dontWaste)});
    }

protected:
    // The pickup reached `target`; the kinds grant their content here.
    virtual void OnCollected(Engine::Transform& target) { (void)target; }

    void StopLanding() {
        if (_initializeBehaviour && _initializeRoutine.IsRunning()) {
            _initializeBehaviour->StopRoutine(_initializeRoutine);
        }
        _initializeRoutine = {};
        _initializeBehaviour = {};
    }

private:
    // Towards the collector while it lives; a collector gone meanwhile gets nothing.
    Engine::Routine CollectRoutine(Engine::Ref<ResourceCollector> target) {
        const Engine::Vector3 start = this->Transform().Position();
        float t = 0;
        while (true) {
            if (t >= 1) {
                if (target) {
                    OnCollected(target->Transform());
                }
                this->Destroy();
                co_return;
            }
            t += Engine::Time::DeltaTime() / kCollectTime;
            if (target) {
                this->Transform().SetPosition(Engine::Vector3::Lerp(
                    start, target->Transform().Position() + Engine::Vector3::Up(), t));
            }
            co_yield nullptr;
        }
    }

    Engine::Routine HideAndDestroyRoutine(float delay) {
        co_yield Engine::WaitForSeconds{delay};
        float t = 0;
        while (true) {
            if (t >= 1) {
                this->Destroy();
                co_return;
            }
            t += Engine::Time::DeltaTime() / kHideTime;
            // Never below 0: the last step may overshoot.
            this->Transform().SetLocalScale(Engine::Vector3::One() * std::max(0.0f, 1 - t));
            co_yield nullptr;
        }
    }

    Engine::Ref<ResourceBehaviour> _resourceBehaviour;
    Engine::Ref<ResourceBehaviour> _alternativeResourceBehaviour;
    Engine::Ref<Engine::SceneObject> _meshRoot;
    bool _dontWaste = false;
    bool _readyToCollect = false;
    Engine::RoutineHandle _initializeRoutine;
    Engine::Ref<ResourceBehaviour> _initializeBehaviour;
    std::vector<std::string> _allowCollectMask;
    bool _wasCollected = false;
    std::string _placement;
};

}  // namespace Game
