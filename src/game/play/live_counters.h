#pragma once

// Self-updating counter texts: a resource's count in the player's storages, and a short
// countdown on the game clock that shows one number and its unit (days, hours, minutes or
// seconds, always rounded up) and redraws only when that number changes.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class LiveCounterBase : public Engine::Behaviour {
public:
    void SetText(Engine::Ref<Engine::UI::UIText> text) { _text = std::move(text); }

    virtual void UpdateCounter() = 0;

protected:
    // Redraws whenever enabled.
    void OnEnable() override { UpdateCounter(); }

    void Show(std::string text) {
        if (_text) {
            _text->SetText(std::move(text));
        }
    }

private:
    Engine::Ref<Engine::UI::UIText> _text;
};

class ResourceLiveCounter final : public LiveCounterBase {
public:
    void Init(ResourceType resource);

    // The player's count of the tracked resource.
    void UpdateCounter() override;

protected:
    // Listens to the player's storages while enabled; other types are ignored.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceUpdated(ResourceType type, int amount, int previousValue,
                           const std::string& placement);

    ResourceType _trackedResource = ResourceType::None;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

class ShortTimerLiveCounter final : public LiveCounterBase {
public:
    // Raised when the end is reached (the counter has disabled itself), and after every redraw.
    Runtime::Event<> OnTimerEnded;
    Runtime::Event<> OnTimerUpdated;

    // Counts down to `endTime` from `specificStartTime` (the game clock's now by default),
    // redraws and activates the object.
    void Init(Runtime::DateTime endTime, std::optional<Runtime::DateTime> specificStartTime = {});

    // The share of the time left, not clamped; 0 without both times.
    float GetNormalizedTimeLeft() const;

    // Forgets the times, empties the text and deactivates the object.
    void Disable();

    // The four unit suffixes from the localization service (when it is ready).
    void UpdateLocalization();

    void UpdateCounter() override;

    // Seconds until the shown number changes.
    float UpdateInterval() const { return _updateInterval; }

protected:
    void Awake() override { UpdateLocalization(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::optional<Runtime::DateTime> _endTime;
    std::optional<Runtime::DateTime> _startTime;
    std::string _daysStr;
    std::string _hoursStr;
    std::string _minutesStr;
    std::string _secondsStr;
    float _updateInterval = 1;
    Runtime::DateTime _nextUpdate;
    Runtime::ScopedSubscription _cultureChanged;
};

RUNTIME_TYPE_NAME(ResourceLiveCounter, "ResourceLiveCounter")
RUNTIME_TYPE_NAME(ShortTimerLiveCounter, "ShortTimerLiveCounter")

}  // namespace Game
