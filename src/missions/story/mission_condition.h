#pragma once

// The base of every mission condition: a component beside the mission (BaseMission) that measures
// the player's progress toward a target number. A kind reports progress only by setting
// CurrentValue (an absolute value); the base keeps the mission's cached state and its task card
// up to date and marks the condition performed once the target is reached, which tells the
// mission. Kinds subscribe to what moves their counter in OnInitialize and let go of it in
// OnDeInitialize; they never complete the mission themselves.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"

namespace Engine {
class Transform;

namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

namespace Detail {

// The live `T` on the same object as `self`, looked up again when the cached one is gone.
template <class T>
T* LiveSibling(const Engine::Component& self, std::weak_ptr<T>& cached) {
    if (const auto found = cached.lock(); found && !found->IsDestroyed()) {
        return found.get();
    }
    const Engine::Ref<T> found = self.SceneObject()->template GetComponent<T>();
    cached = found.Shared();
    return found ? found.Get() : nullptr;
}

}  // namespace Detail

class BaseMission;
class IslandMissionLink;

class MissionCondition : public Engine::Behaviour {
public:
    // Where the camera and the hint point: by default the mission's default target.
    virtual Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) {
        return defaultTarget;
    }

    // A HUD element to point at instead; none by default.
    virtual Engine::UI::RectTransform* GetCameraFocusUI() { return nullptr; }

    // The number the card's text shows: the target unless a kind says otherwise.
    virtual int DescriptionTargetValue() const { return TargetValue(); }

    virtual int TargetValue() const { return _targetValue; }

    virtual void SetTargetValue(int value) { _targetValue = value; }

    virtual void ForceComplete() { SetCurrentValue(TargetValue()); }

    // Runs again on every show of the mission: the kind's preparation, the cached progress
    // restored (which may perform the condition at once), then the kind's subscriptions.
    void Initialize();
    // Only when initialized.
    void DeInitialize();

    bool Initialized() const { return _initialized; }

    int CurrentValue() const { return _currentValue; }

    // The one way progress is reported.
    void SetCurrentValue(int value);

    bool WasPerformed() const { return _wasPerformed; }

    // The mission on the same object (looked up once), or none.
    BaseMission* Mission();
    // The mission's id, or "" without a mission.
    const std::string& MissionId();
    // The mission's island link, or none.
    IslandMissionLink* Link();
    // A mission exists and keeps its condition's progress in the save.
    bool UseCachedState();
    // The mission's flag: count only what happens after the start. A mission is required.
    bool IgnorePreviousReachedTarget();

    // The first receiver of the island set whose product id equals `name` (or contains `mask`);
    // none without an island set.
    static Engine::Transform* GetCameraFocusByName(std::string_view name);
    static Engine::Transform* GetCameraFocusByMask(std::string_view mask);

    // Forwarded to the mission: its hints are shown again, or removed.
    void UpdateHintArrow();
    void HideHintArrow();

    template <class Self = MissionCondition>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_targetValue", &Self::_targetValue)};
    }

protected:
    virtual void OnPreInitialize() {}

    virtual void OnInitialize() = 0;
    virtual void OnDeInitialize() = 0;

private:
    // Only rises; the rise tells the mission.
    void SetWasPerformed(bool value);

    int _targetValue = 1;
    int _currentValue = 0;
    // Not owned: the mission and its condition live and go together.
    std::weak_ptr<BaseMission> _mission;
    bool _wasPerformed = false;
    bool _initialized = false;
};

}  // namespace Game
