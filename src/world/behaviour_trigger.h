#pragma once

// The trigger-zone framework: a zone (a component beside a trigger collider) that turns the
// physics step's enter and exit messages into typed interactions with the `T` components that
// come inside, and keeps the list of those inside right when one is switched off or destroyed
// instead of leaving.
//
// - The component inspected for a collider is the `T` of its attached body's object, else of the
//   collider's own object; none, or one that IsValid refuses, is ignored.
// - Enter subscribes to the target's Disabled and appends it once; exit unsubscribes and removes
//   it. The begin or end hook runs in both cases, also for a second collider of one object or an
//   exit without an enter, which derived zones rely on.
// - A target switched off inside ends its interaction (unsubscribed, removed, end hook). While
//   the application is paused that is put off: on resume the zone ends the interactions of the
//   targets switched off or destroyed during the pause, so no dead target stays listed.
// - Enabling the zone empties its list; disabling it unsubscribes from every target and empties
//   the list without calling the end hook.
//
// BehaviourTriggerTarget<T> is a component that decides and acts for a zone;
// BehaviourTargetedTrigger<T, TTarget> is a zone that hands its decisions to such a target.

#include <algorithm>
#include <concepts>
#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/event.h"
#include "world/trigger_target.h"

namespace Game {

template <class T>
concept TriggerTrackable =
    std::derived_from<T, Engine::Component> && std::derived_from<T, ITriggerTarget>;

template <TriggerTrackable T>
class BehaviourTrigger : public Engine::Behaviour, public Engine::TriggerListener {
public:
    // The targets inside, in order of entry. A target destroyed during a pause reads as empty
    // until the resume ends its interaction.
    const std::vector<Engine::Ref<T>>& Targets() const { return _targets; }

protected:
    void OnEnable() override { _targets.clear(); }

    void OnDisable() override {
        _targetsDisabled.clear();
        _targets.clear();
        _disabledWhilePaused.clear();
    }

    void OnApplicationPause(bool paused) override {
        _appActive = !paused;
        if (!paused) {
            EndTargetsDisabledWhilePaused();
        }
    }

    void OnTriggerEnter(Engine::Collider& other) override { ProcessInteraction(other, true); }

    void OnTriggerExit(Engine::Collider& other) override { ProcessInteraction(other, false); }

    virtual bool IsValid(T& target) {
        (void)target;
        return true;
    }

    virtual void OnBeginInteraction(T& target) { (void)target; }

    virtual void OnEndInteraction(T& target) { (void)target; }

private:
    void ProcessInteraction(Engine::Collider& collider, bool enter) {
        Engine::Ref<Engine::Rigidbody> body = collider.AttachedRigidbody();
        Engine::Ref<Engine::SceneObject> inspected =
            body ? body->SceneObject() : collider.SceneObject();
        Engine::Ref<T> target = inspected ? inspected->template GetComponent<T>() : nullptr;
        if (!target || !IsValid(*target)) {
            return;
        }
        auto found = Find(*target);
        if (enter && found == _targets.end()) {
            _targetsDisabled[target.Get()] =
                target->Disabled().Subscribe(this, &BehaviourTrigger::TargetDisabled);
            _targets.push_back(target);
        } else if (!enter && found != _targets.end()) {
            Unsubscribe(*target);
            _targets.erase(found);
        }
        if (enter) {
            OnBeginInteraction(*target);
        } else {
            OnEndInteraction(*target);
        }
    }

    void TargetDisabled(ITriggerTarget& disabled) {
        if (!_appActive) {
            _disabledWhilePaused.push_back(&disabled);
            return;
        }
        EndInteraction(disabled);
    }

    void EndInteraction(ITriggerTarget& disabled) {
        auto found = std::find_if(_targets.begin(), _targets.end(), [&](const Engine::Ref<T>& t) {
            return static_cast<ITriggerTarget*>(t.Get()) == &disabled;
        });
        if (found == _targets.end()) {
            return;
        }
        Engine::Ref<T> target = *found;
        Unsubscribe(*target.Get());
        _targets.erase(found);
        OnEndInteraction(*target.Get());
    }

    void EndTargetsDisabledWhilePaused() {
        std::vector<ITriggerTarget*> disabled;
        disabled.swap(_disabledWhilePaused);
        for (ITriggerTarget* target : disabled) {
            EndInteraction(*target);
        }
    }

    void Unsubscribe(T& target) { _targetsDisabled.erase(&target); }

    typename std::vector<Engine::Ref<T>>::iterator Find(const T& target) {
        return std::find_if(_targets.begin(), _targets.end(),
                            [&](const Engine::Ref<T>& t) { return t.Get() == &target; });
    }

    std::vector<Engine::Ref<T>> _targets;
    std::map<const T*, Runtime::ScopedSubscription> _targetsDisabled;
    // Targets that announced Disabled while the application was paused, in order.
    std::vector<ITriggerTarget*> _disabledWhilePaused;
    bool _appActive = true;
};

// A behaviour that zones can track: it announces Disabled with itself when switched off.
class TrackableBehaviour : public Engine::Behaviour, public ITriggerTarget {
public:
    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

protected:
    void OnDisable() override { _disabled.Raise(*this); }

private:
    Runtime::Event<ITriggerTarget&> _disabled;
};

// A component that decides and acts for the zones that forward to it.
template <TriggerTrackable T>
class BehaviourTriggerTarget : public TrackableBehaviour {
public:
    virtual bool IsValidTarget(T& target) = 0;
    virtual void OnBeginInteraction(T& target) = 0;
    virtual void OnEndInteraction(T& target) = 0;
};

// A zone whose decisions are its target's; a zone without a target accepts nothing.
template <TriggerTrackable T, std::derived_from<BehaviourTriggerTarget<T>> TTarget>
class BehaviourTargetedTrigger : public BehaviourTrigger<T>, public ITriggerTarget {
public:
    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    const Engine::Ref<TTarget>& Target() const { return _target; }

    void SetTarget(Engine::Ref<TTarget> target) { _target = std::move(target); }

protected:
    bool IsValid(T& target) override { return _target && _target->IsValidTarget(target); }

    void OnBeginInteraction(T& target) override {
        if (_target) {
            _target->OnBeginInteraction(target);
        }
    }

    void OnEndInteraction(T& target) override {
        if (_target) {
            _target->OnEndInteraction(target);
        }
    }

    void OnDisable() override {
        BehaviourTrigger<T>::OnDisable();
        _disabled.Raise(*this);
    }

private:
    Engine::Ref<TTarget> _target;
    Runtime::Event<ITriggerTarget&> _disabled;
};

}  // namespace Game
