#pragma once

// The skip button and countdown beside a regrowing emitter. The button opens the skip-time
// screen over a mirror of the lead emitter's revival (its interval and the time already passed,
// on the game clock); the seconds skipped there, less the time the screen stayed open (rounded
// up), are skipped for every emitter of the group, never beyond the lead's time left.

#include <memory>
#include <tuple>
#include <vector>

#include "buildings/skip_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "save/time_container.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

class ResourceEmitterTimeSkipHandler final : public Engine::Behaviour {
public:
    // The lead emitter's time left.
    Runtime::TimeSpan GetTimeLeft() const;

    // The mirror the skip-time screen adds the skipped time to.
    TimeContainer& Container() { return _container; }

    // The mirror follows the lead: its elapsed time is the revive time already passed.
    void InitializeContainerData();

    void HideReviveElements();

    void OnStartTimers();
    void OnRevived();
    void OnTimeSkipOpened();
    void OnTimeSkipClosed(bool result);

    void SetParts(std::vector<Engine::Ref<BaseResourceEmitter>> emitters,
                  Engine::Ref<SkipButtonHandler> skipButtonHandler,
                  Engine::Ref<Loomwork::Timer::TextTimerView> timerView) {
        _skipableEmitter = std::move(emitters);
        _skipButtonHandler = std::move(skipButtonHandler);
        _timerView = std::move(timerView);
    }

    template <class Self = ResourceEmitterTimeSkipHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_skipableEmitter", &Self::_skipableEmitter),
                          Field("_skipButtonHandler", &Self::_skipButtonHandler),
                          Field("_timerView", &Self::_timerView)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BaseResourceEmitter* Lead() const;

    std::vector<Engine::Ref<BaseResourceEmitter>> _skipableEmitter;
    Engine::Ref<SkipButtonHandler> _skipButtonHandler;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;

    TimeContainer _container;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _timerEnded;
    double prev_timer = 0;
    double new_timer = 0;
    Runtime::DateTime _screenOpened;
    Runtime::TimeSpan _timeOnSkipScreen;
    Runtime::ScopedSubscription _reviveStarted;
};

RUNTIME_TYPE_NAME(ResourceEmitterTimeSkipHandler, "Game.ResourceEmitterTimeSkipHandler")

// The conversions of ResourceEmitterTimeSkipHandler's fields compile once, in
// resource_emitter_time_skip_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceEmitterTimeSkipHandler);

}  // namespace Game
