#include "buildings/resource_emitter_time_skip_handler.h"

#include <algorithm>
#include <cmath>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

Runtime::DateTime GameNow() {
    return GameSaveServices::Current().UtcNow();
}

}  // namespace

BaseResourceEmitter* ResourceEmitterTimeSkipHandler::Lead() const {
    return !_skipableEmitter.empty() && _skipableEmitter.front() ? _skipableEmitter.front().Get()
                                                                 : nullptr;
}

Runtime::TimeSpan ResourceEmitterTimeSkipHandler::GetTimeLeft() const {
    BaseResourceEmitter* lead = Lead();
    return Runtime::TimeSpan::FromSeconds(lead != nullptr ? lead->GetTimeLeft() : 0);
}

void ResourceEmitterTimeSkipHandler::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _timerEnded = _timer->Ended().Subscribe([this] { OnRevived(); });
    if (_timerView) {
        _timerView->Attach(_timer);
    }
}

void ResourceEmitterTimeSkipHandler::OnDestroy() {
    if (_timer) {
        _timerEnded.Reset();
        _timer->Dispose();
    }
}

void ResourceEmitterTimeSkipHandler::OnEnable() {
    HideReviveElements();
    BaseResourceEmitter* lead = Lead();
    if (lead == nullptr || lead->DontRevive()) {
        return;
    }
    _reviveStarted =
        lead->OnReviveStart.Subscribe(this, &ResourceEmitterTimeSkipHandler::OnStartTimers);
    if (lead->Health() != lead->GetInitialHealth()) {
        InitializeContainerData();
    }
    if (_skipButtonHandler) {
        _skipButtonHandler->Initialize(_container);
        _skipButtonHandler->OnShowSkipScreen = [this] {
            OnTimeSkipOpened();
        };
        _skipButtonHandler->OnCloseSkipScreen = [this](bool result) {
            OnTimeSkipClosed(result);
        };
    }
}

void ResourceEmitterTimeSkipHandler::OnDisable() {
    if (_skipButtonHandler) {
        _skipButtonHandler->Deinitialize();
        _skipButtonHandler->OnShowSkipScreen = nullptr;
        _skipButtonHandler->OnCloseSkipScreen = nullptr;
    }
    _reviveStarted.Reset();
}

void ResourceEmitterTimeSkipHandler::InitializeContainerData() {
    BaseResourceEmitter* lead = Lead();
    if (lead == nullptr) {
        return;
    }
    _container.SetInterval(lead->GetReviveInterval());
    _container.UpdateLastIterationTime(_container.Interval() - lead->GetTimeLeft());
}

void ResourceEmitterTimeSkipHandler::HideReviveElements() {
    if (_skipButtonHandler) {
        _skipButtonHandler->SceneObject()->SetActive(false);
    }
    if (_timerView) {
        _timerView->SceneObject()->SetActive(false);
    }
}

void ResourceEmitterTimeSkipHandler::OnStartTimers() {
    InitializeContainerData();
    if (_skipButtonHandler) {
        _skipButtonHandler->SceneObject()->SetActive(true);
    }
    if (_timerView) {
        _timerView->SceneObject()->SetActive(true);
    }
    _timer->Start([this] { return GetTimeLeft(); });
}

void ResourceEmitterTimeSkipHandler::OnRevived() {
    if (_skipButtonHandler) {
        _skipButtonHandler->HideButton();
    }
    HideReviveElements();
}

void ResourceEmitterTimeSkipHandler::OnTimeSkipOpened() {
    _screenOpened = GameNow();
    prev_timer = _container.Timer();
}

void ResourceEmitterTimeSkipHandler::OnTimeSkipClosed(bool /*result*/) {
    BaseResourceEmitter* lead = Lead();
    if (lead == nullptr) {
        return;
    }
    _timeOnSkipScreen = GameNow() - _screenOpened;
    const double onScreen = std::ceil(_timeOnSkipScreen.TotalSeconds());
    new_timer = _container.Timer();
    // The screen adds the skipped time to the mirror; the time it stayed open ran there too.
    const double skipped = std::floor(new_timer) - std::floor(prev_timer);
    if (onScreen >= skipped) {
        return;
    }
    const double seconds =
        std::clamp(skipped - onScreen, 0.0, std::floor(static_cast<double>(lead->GetTimeLeft())));
    if (seconds < 1) {
        return;
    }
    for (const Engine::Ref<BaseResourceEmitter>& emitter : _skipableEmitter) {
        if (emitter) {
            emitter->TrySkipReviveTime(static_cast<float>(seconds));
        }
    }
    _container.UpdateLastIterationTime(_container.Interval() - lead->GetTimeLeft());
}

RUNTIME_RECORD_CONVERSIONS(ResourceEmitterTimeSkipHandler)

void RegisterResourceEmitterTimeSkipHandlerComponentTypes() {
    Engine::ComponentTypes::Register<ResourceEmitterTimeSkipHandler>();
}

}  // namespace Game
