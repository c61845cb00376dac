/*
 * Turns stored input into output at a fixed interval, both while the factory is active and for
 * time that passed while it was not. Enabling it works out the interval and starts
 * ConvertingRoutine, which first credits the elapsed time through ProcessOfflineResources and then
 * checks every 0.1 s whether an Iteration can run. The interval and the timer live in the
 * ResourceMineContainer in the save, so a stopped factory picks up from the time already passed.
 * RestartConvertingRoutine is the way back to a known state after enabling and after an
 * application pause. Progress display, capacity subscription and output indicators hang on the
 * same object.
 */
#include "production/base_resource_processing_factory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

constexpr float kFactoryFadeSeconds = 0.2f;
constexpr float kFactoryCheckSeconds = 0.1f;

// A whole count worked out in double, clamped into [0, largest int].
int ClampCount(double value) {
    // Written as a negated comparison so that NaN also ends up as 0. Larger values are limited
    // before the cast, because converting a double outside the range of int is undefined: 3e9
    // becomes 2147483647.
    if (!(value > 0)) {
        return 0;
    }
    return static_cast<int>(std::min(value, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

bool BaseResourceProcessingFactory::ProgressBarActive() const {
    // Reads the actual alpha, so it stays false during a fade although _showProgress has already
    // changed.
    return _progressGroup && Engine::Mathf::Approximately(_progressGroup->Alpha(), 1);
}

// Null when there is no save area or no target storage id. The routines look it up again after a
// wait instead of keeping the pointer, because either can change in between.
ResourceMineContainer* BaseResourceProcessingFactory::Container() const {
    auto save = CurrentSaveArea<ProductionArea>();
    std::string id = TargetStorageId();
    if (save == nullptr || id.empty()) {
        return nullptr;
    }
    return &save->GetResourceMineContainer(id);
}

// Every part may be missing; the methods that use one test it first.
void BaseResourceProcessingFactory::SetParts(Parts parts) {
    _animator = std::move(parts.animator);
    _actor = std::move(parts.actor);
    _workVFx = std::move(parts.workVfx);
    _progressGroup = std::move(parts.progressGroup);
    _progressBar = std::move(parts.progressBar);
    _outResourceIndicator = std::move(parts.outResourceIndicator);
    _dedicatedId = std::move(parts.dedicatedId);
}

const BaseResourceProcessingFactory::ResourceMineSettings*
BaseResourceProcessingFactory::GetResourceMineSettings() const {
    return GameSettings::Get().GetResourceMineSettings(GetResourceType());
}

// ApplyInterval stores 0 to stop production, and this is the test that recognises it. It also
// guards the division by the interval in ProcessOfflineResources.
bool BaseResourceProcessingFactory::HasValidInterval() const {
    ResourceMineContainer* container = Container();
    return container != nullptr && std::isfinite(container->Interval())
           && container->Interval() > 0;
}

// One flag serves every message, so after the first error a different one is not printed either.
void BaseResourceProcessingFactory::LogConfigurationErrorOnce(const std::string& message) {
    if (_configurationErrorLogged) {
        return;
    }
    _configurationErrorLogged = true;
    Runtime::Console::LogError(message);
}

void BaseResourceProcessingFactory::ApplyInterval() {
    const ResourceMineSettings* settings = GetResourceMineSettings();
    ResourceMineContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    std::string name = SceneObject() ? SceneObject()->Name() : std::string();
    if (settings == nullptr) {
        container->SetInterval(0);
        LogConfigurationErrorOnce("Factory '" + name + "' has no production settings for "
                                  + std::string(Runtime::EnumName(GetResourceType())));
        return;
    }
    double rate = settings->ResourcesPerMinute();
    // A rate of 4 per minute gives 15 s, and a multiplier of 0.5 makes that 7.5 s. A rate of 0
    // gives infinity here, which the check below rejects along with NaN and negative results.
    double interval = 60.0 / rate * ProduceTimeMultiplier(GetResourceType());
    if (!std::isfinite(rate) || rate <= 0 || !std::isfinite(interval) || interval <= 0) {
        // An interval of 0 stops production; the saved timer's start stays.
        container->SetInterval(0);
        LogConfigurationErrorOnce("Factory '" + name
                                  + "' produces nothing: its resources per minute are not a "
                                    "positive number");
        return;
    }
    container->SetInterval(static_cast<float>(interval));
}

void BaseResourceProcessingFactory::OnEnable() {
    ApplyInterval();
    if (_progressGroup) {
        // A fade still running would overwrite the alpha set on the next line.
        Engine::Tweens::KillTarget(_progressGroup.Get());
        _progressGroup->SetAlpha(0);
    }
    // Set directly, so the ShowProgress(false) in RestartConvertingRoutine finds nothing to change
    // and raises no event.
    _showProgress = false;
    // The settings can be null here, so SetupAdditionalParameters has to cope with that.
    SetupAdditionalParameters(GetResourceMineSettings());
    SetupResourceIndicators();
    SubscribeToStorageCapacityChanged();
    RestartConvertingRoutine();
    if (_hasWorkToIdleTransition && _animator) {
        _animator->SetBool(Engine::Animator::StringToHash("HasWorkToIdleTransition"), true);
    }
}

void BaseResourceProcessingFactory::OnDisable() {
    // An iteration cut off here leaves its timer start in the save. On the next enable the time
    // since then is credited by ProcessOfflineResources.
    StopConvertingRoutine();
    UnsubscribeToStorageCapacityChanged();
}

void BaseResourceProcessingFactory::OnDestroy() {
    if (_progressGroup) {
        Engine::Tweens::KillTarget(_progressGroup.Get());
    }
}

void BaseResourceProcessingFactory::OnApplicationPause(bool paused) {
    // Coming back from a pause restarts the routine, because its first step is the one that
    // credits the time spent in the background.
    if (!paused && IsActiveAndEnabled()) {
        RestartConvertingRoutine();
    }
}

void BaseResourceProcessingFactory::RestartConvertingRoutine() {
    // A routine stopped in mid iteration does not reach the line that clears this flag, and with
    // the flag left set the loop would start no further iteration.
    _isWorking = false;
    StopWorkVfx();
    StartRoutine(PlayAction(ResourceProcessingFactoryAction::StopWork));
    ShowProgress(false);
    StopConvertingRoutine();
    _convertingRoutine = StartRoutine(ConvertingRoutine());
}

void BaseResourceProcessingFactory::StopConvertingRoutine() {
    StopRoutine(_convertingRoutine);
    _convertingRoutine = {};
}

Engine::Routine BaseResourceProcessingFactory::ConvertingRoutine() {
    co_yield nullptr;
    // Runs one frame after the start and before the loop, whose idle branch would otherwise reset
    // the timer and lose the elapsed time.
    ProcessOfflineResources(true);
    while (true) {
        StartPesultBoarding();
        if (UseBuffer()) {
            // The loop waits for Iteration to end, so this point is reached only between
            // iterations and does not take away a batch in work.
            MoveResourcesFromBuffer();
        }
        if (HasValidInterval() && _toCount > 0 && HasResourcesToConvert() && HasAvailablePlace()
            && !_isWorking) {
            co_yield Iteration();
        } else if (ResourceMineContainer* container = Container()) {
            // Holds the timer at 0 while there is no input, no room or no valid interval, so idle
            // time is not counted as production later.
            container->UpdateLastIterationTime(0);
        }
        // The timer was already reset, so after a finished iteration this pause counts towards the
        // next interval and does not lengthen it.
        co_yield Engine::WaitForSeconds{kFactoryCheckSeconds};
    }
}

// Runs one production cycle against the saved timer. The actions are waited for, but the timer
// runs on meanwhile, so a StartWork action shorter than the interval does not delay the output.
// The timer is not reset at the start, which lets a remainder left by ProcessOfflineResources
// shorten the first cycle.
Engine::Routine BaseResourceProcessingFactory::Iteration() {
    ShowProgress(true);
    if (_progressBar) {
        _progressBar->SetValue(0);
    }
    InvokeStartProcess();
    _isWorking = true;
    co_yield PlayAction(ResourceProcessingFactoryAction::StartWork);
    PlayWorkVfx();
    if (UseBuffer()) {
        MoveResourcesToBuffer();
    }
    ResourceMineContainer* container = Container();
    double interval = container != nullptr ? container->Interval() : 0;
    // With an interval of 10 and a _processingInterval of 3, the Process action starts at 7 s and
    // the output appears at 10 s. The interval is the value read at the start, so a later change
    // applies from the next cycle.
    co_yield ProgressUntil(interval - _processingInterval);
    co_yield PlayAction(ResourceProcessingFactoryAction::Process);
    StopWorkVfx();
    co_yield ProgressUntil(interval);
    if (UseBuffer()) {
        MoveResourcesFromBufferToOut();
    } else {
        MoveResourcesFromInToOut(1);
    }
    if ((container = Container()) != nullptr) {
        container->UpdateLastIterationTime(0);
    }
    // The progress display stays up while input is left, so it does not blink between consecutive
    // cycles.
    if (!HasResourcesToConvert()) {
        ShowProgress(false);
        if (_useStopWorkTrigger) {
            co_yield PlayAction(ResourceProcessingFactoryAction::StopWork);
        }
    }
    // Cleared before the finish is announced, so code run by that call finds the factory idle.
    _isWorking = false;
    InvokeFinishedProcess();
}

Engine::Routine BaseResourceProcessingFactory::ProgressUntil(double seconds) {
    while (true) {
        ResourceMineContainer* container = Container();
        // A container that has vanished ends the wait early, which is why Iteration looks it up
        // again before touching the timer.
        if (container == nullptr || container->Timer() >= seconds) {
            co_return;
        }
        UpdateProgressBar();
        co_yield nullptr;
    }
}

// Finishes at once without an actor; otherwise a caller that yields on it waits for the actor's
// action.
Engine::Routine BaseResourceProcessingFactory::PlayAction(ResourceProcessingFactoryAction action) {
    SetTrigger(action);
    if (_actor) {
        co_yield _actor->DoAction(action);
    }
}

void BaseResourceProcessingFactory::SetTrigger(ResourceProcessingFactoryAction action) {
    if (_animator) {
        // The animator's trigger names have to match the text EnumName returns for the action.
        _animator->SetTrigger(Runtime::EnumName(action));
    }
}

void BaseResourceProcessingFactory::PlayWorkVfx() {
    if (_workVFx) {
        _workVFx->Play();
    }
}

void BaseResourceProcessingFactory::StopWorkVfx() {
    if (_workVFx) {
        _workVFx->Stop();
    }
}

void BaseResourceProcessingFactory::UpdateProgressBar() {
    ResourceMineContainer* container = Container();
    float fill = 0;
    if (container != nullptr && container->Interval() > 0) {
        fill = static_cast<float>(std::clamp(container->Timer() / container->Interval(), 0.0, 1.0));
    }
    if (_progressBar) {
        _progressBar->SetValue(fill);
    }
    ProgressBarValueChanged.Raise(fill);
}

void BaseResourceProcessingFactory::ShowProgress(bool value) {
    // Repeated calls with the same value neither restart the fade nor raise the event again.
    if (value == _showProgress) {
        return;
    }
    if (_progressGroup) {
        Engine::Tweens::KillTarget(_progressGroup.Get());
        Engine::UI::UiTweens::Fade(*_progressGroup, value ? 1.0f : 0.0f, kFactoryFadeSeconds);
    }
    _showProgress = value;
    ProgressBarStateChanged.Raise(value);
}

int BaseResourceProcessingFactory::GetTotalResourceIterationsToConvert() const {
    // Added up in 64 bits: 2,000,000,000 plus 1,000,000,000 would overflow an int, but here it is
    // clamped to 2147483647.
    std::int64_t total = GetResourceIterationsToConvert();
    if (UseBuffer()) {
        total += GetBufferResourceIterationsToConvert();
    }
    return ClampCount(static_cast<double>(total));
}

void BaseResourceProcessingFactory::ProcessOfflineResources(bool useFinishEvent) {
    if (_disableOfflineProcessing) {
        return;
    }
    SetupAdditionalParameters(GetResourceMineSettings());
    ResourceMineContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    double elapsed = container->Timer();
    double interval = container->Interval();
    double remainder = elapsed;
    if (HasValidInterval() && _toCount > 0 && elapsed > interval) {
        if (UseBuffer()) {
            // Buffered input goes back first, because the moves below take from the input and not
            // from the buffer.
            MoveResourcesFromBuffer();
        }
        // The smallest of input, free room and elapsed time decides. With 65 s elapsed, an
        // interval of 15 and enough input and room, 4 iterations run and 5 s remain; with room for
        // 3, the remainder is 20 s.
        int iterations =
            std::min({GetTotalResourceIterationsToConvert(), GetTargetResourceIterationsToConvert(),
                      ClampCount(std::floor(elapsed / interval))});
        remainder = std::max(0.0, elapsed - interval * iterations);
        if (iterations > 0) {
            // The fast way moves everything in one call and announces one finish, while the other
            // announces a finish for each iteration.
            if (_fastOfflineProcessing) {
                MoveResourcesFromInToOut(iterations);
                if (useFinishEvent) {
                    InvokeFinishedProcess();
                }
            } else {
                for (int i = 0; i < iterations; ++i) {
                    MoveResourcesFromInToOut(1);
                    if (useFinishEvent) {
                        InvokeFinishedProcess();
                    }
                }
            }
        }
    }
    if ((container = Container()) != nullptr) {
        // The argument is the time already passed in the current cycle, so a remainder of 5 leaves
        // 10 of 15 s to wait.
        container->UpdateLastIterationTime(remainder);
    }
    UpdateProgressBar();
}

// Milk, honey and energy factories have a capacity per building, found by the dedicated id; other
// types share one value per resource. Null means that there is no gameplay data, no dedicated id
// or no shared value.
BaseValueContainer* BaseResourceProcessingFactory::CapacityValue() const {
    auto data = GameplayData::Instance();
    if (!data) {
        return nullptr;
    }
    UpgradeType dedicated = UpgradeType::None;
    switch (GetResourceType()) {
    case ResourceType::Milk:
        dedicated = UpgradeType::MilkFactoryCapacity;
        break;
    case ResourceType::Honey:
        dedicated = UpgradeType::HoneyFactoryCapacity;
        break;
    case ResourceType::Energy:
        dedicated = UpgradeType::EnergyFactoryCapacity;
        break;
    default:
        return data->GetCapacityValue(GetResourceType());
    }
    if (!_dedicatedId) {
        return nullptr;
    }
    return &data->GetUpgradeValue(_dedicatedId->Id(), dedicated);
}

// When a capacity value exists, the limits come through onChanged and setDefaultLimits is not
// called. Both wool types use the defaults without looking for one, and a missing value falls back
// to them too, with an error unless _disableCapacityError is set.
void BaseResourceProcessingFactory::SubscribeUpgradeEvents(
    std::function<void(float)> onChanged, const std::function<void()>& setDefaultLimits) {
    ResourceType type = GetResourceType();
    if (type == ResourceType::Wool || type == ResourceType::AlpacaWool) {
        setDefaultLimits();
        return;
    }
    UnsubscribeUpgradeEvents();
    if (BaseValueContainer* value = CapacityValue()) {
        // The subscription is kept in a member so that UnsubscribeUpgradeEvents can end it; the
        // previous one was dropped above.
        _capacitySubscription = value->SubscribeOnChanged(std::move(onChanged));
        return;
    }
    if (!_disableCapacityError) {
        Runtime::Console::LogError(MissingCapacityError);
    }
    setDefaultLimits();
}

void BaseResourceProcessingFactory::UnsubscribeUpgradeEvents() {
    _capacitySubscription.Reset();
}

void BaseResourceProcessingFactory::ClearFromResourceIndicators() {
    if (!_outResourceIndicator) {
        return;
    }
    Engine::Transform* parent = _outResourceIndicator->Transform().Parent();
    if (parent == nullptr) {
        return;
    }
    // Counts down because moving a child out shifts the indices of those after it. The template
    // itself is spared, since AddResourceIndicator copies it.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        Engine::Ref<Engine::SceneObject> child = parent->GetChild(i).SceneObject();
        if (child && child != _outResourceIndicator->SceneObject()
            && child->GetComponent<ResourceIndicator>()) {
            // Moved out first, so the rebuilt row does not count it before the frame ends.
            child->Transform().SetParent(nullptr);
            Engine::Object::Destroy(child.Get());
        }
    }
}

void BaseResourceProcessingFactory::AddResourceIndicator(ResourceType type, int count) {
    if (!_outResourceIndicator) {
        return;
    }
    auto copy = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_outResourceIndicator, _outResourceIndicator->Transform().Parent());
    copy->Init(type, count);
    // Each copy goes to the front, so the row shows the reverse of the order of the calls: adding
    // A and then B gives B, A.
    copy->Transform().SetAsFirstSibling();
}

}  // namespace Game
