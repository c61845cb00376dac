#pragma once

// Components that report or mirror whether their object's component is enabled:
// StateChangeDetector raises an event for enabling, disabling and destroying, StatusEventSender
// one with a flag, and StateSyncComponent keeps bound objects active exactly while it is enabled.

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

class StateChangeDetector final : public Engine::Behaviour {
public:
    // Each event carries exactly one flag.
    enum class State {
        Enabled = 1,
        Disabled = 2,
        Destroyed = 4
    };

    Runtime::Event<Engine::SceneObject&, State> OnStateChanged;
    Runtime::Event<Engine::SceneObject&> OnEnabled;
    Runtime::Event<Engine::SceneObject&> OnDisabled;
    Runtime::Event<Engine::SceneObject&> OnDestroyed;

protected:
    void OnEnable() override { Report(OnEnabled, State::Enabled); }

    void OnDisable() override { Report(OnDisabled, State::Disabled); }

    void OnDestroy() override { Report(OnDestroyed, State::Destroyed); }

private:
    void Report(Runtime::Event<Engine::SceneObject&>& event, State state) {
        Engine::SceneObject& object = *SceneObject();
        event.Raise(object);
        OnStateChanged.Raise(object, state);
    }
};

RUNTIME_FLAG_ENUM(StateChangeDetector::State)
RUNTIME_TYPE_NAME(StateChangeDetector, "Tarn.StateChangeDetector")

class StatusEventSender final : public Engine::Behaviour {
public:
    Runtime::Event<Engine::SceneObject&, bool> StatusChanged;

protected:
    void OnEnable() override { StatusChanged.Raise(*SceneObject(), true); }

    void OnDisable() override { StatusChanged.Raise(*SceneObject(), false); }
};

RUNTIME_TYPE_NAME(StatusEventSender, "Tarn.StatusEventSender")

class StateSyncComponent final : public Engine::Behaviour {
public:
    // Every entry must be set: a missing one is an error when the component is enabled or
    // disabled.
    explicit StateSyncComponent(std::vector<Engine::Ref<Engine::SceneObject>> bind)
        : _bind(std::move(bind)) {}

protected:
    void OnEnable() override { SetBoundActive(true); }

    void OnDisable() override { SetBoundActive(false); }

private:
    void SetBoundActive(bool active) {
        for (const auto& object : _bind) {
            object->SetActive(active);
        }
    }

    std::vector<Engine::Ref<Engine::SceneObject>> _bind;
};

RUNTIME_TYPE_NAME(StateSyncComponent, "Tarn.StateSyncComponent")

}  // namespace Tarn
