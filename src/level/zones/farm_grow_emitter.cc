/*
 * Runs one plot as a state machine whose state is derived from two facts: whether the seed
 * receiver is full and whether the saved timer has reached its interval. Start binds the settings
 * and the saved timer, then InitializeFarm picks up a running or finished growth. From then on the
 * receiver's Full event rewinds the timer and starts the Growth routine, which polls the timer and
 * ends in FinishGrowth, while the tree's Collected event undoes the payment. The skip screen stops
 * that routine, and a tween drives the display until growth resumes. The ready and planted events
 * are shared by all plots.
 */
#include "level/zones/farm_grow_emitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// One event for the whole process, created on first use, so a subscriber hears every plot and
// tells them apart by the argument.
Runtime::Event<FarmGrowEmitter&>& EmitterReady() {
    static Runtime::Event<FarmGrowEmitter&> event;
    return event;
}

Runtime::Event<FarmGrowEmitter&>& PlantedReady() {
    static Runtime::Event<FarmGrowEmitter&> event;
    return event;
}

}  // namespace

// The events outlive a scene, so handlers left from one run have to be dropped here or they would
// still be called in the next.
RUNTIME_PROCESS_RESET(Game, [] {
    EmitterReady().Clear();
    PlantedReady().Clear();
});

// Calls GetPartsCount, so the parts must be known before this runs. Passing no settings keeps the
// earlier amounts, but DropCount then ignores them.
void FarmTreeResourceEmitter::ApplySettings(
    const std::optional<GameSettings::SpecialResourceEmitterSettings>& settings) {
    _settings = settings;
    if (!settings) {
        return;
    }
    _totalResourceAmount = settings->TotalResourceAmountPerEmitter();
    int parts = GetPartsCount();
    // 10 units over 4 parts give 2.5, rounded to 2; 14 over 4 give 3.5, rounded to 4. The test for
    // parts avoids a division by zero.
    int perPart = parts > 0 ? Engine::Mathf::RoundToInt(static_cast<float>(_totalResourceAmount)
                                                        / static_cast<float>(parts))
                            : 0;
    _resCountPerPart = perPart < 2 ? 1 : perPart;
}

// Swaps the caller's count for the part's share before the base class makes the drops.
BaseResourceEmitter::Drops FarmTreeResourceEmitter::DropContents(const Engine::Vector3& position,
                                                                 int count,
                                                                 const std::string& placement) {
    return ResourceEmitter::DropContents(position, DropCount(count), placement);
}

Runtime::Event<FarmGrowEmitter&>& FarmGrowEmitter::OnEmitterReady() {
    return EmitterReady();
}

Runtime::Event<FarmGrowEmitter&>& FarmGrowEmitter::OnPlantedReady() {
    return PlantedReady();
}

// Call it before the plot is enabled: OnInstantEnable subscribes to the receiver, tree and skip
// button it finds at that moment, and parts set later stay unconnected until the next enable.
void FarmGrowEmitter::SetParts(Parts parts) {
    _isStartReady = parts.isStartReady;
    _isInvertedTimerProgress = parts.isInvertedTimerProgress;
    _lockingPurchaseResourceReceiver = std::move(parts.seedReceiver);
    _unlockOnTimerComplete = std::move(parts.tree);
    _plantRoot = std::move(parts.plantRoot);
    _growingRoot = std::move(parts.growingRoot);
    _growingStates = std::move(parts.growingStates);
    _reviveTimer = std::move(parts.reviveTimer);
    _reviveTimerText = std::move(parts.reviveTimerText);
    _seedBasement = std::move(parts.seedBasement);
    _timerCanvasRoot = std::move(parts.timerCanvasRoot);
    _skipButtonHandler = std::move(parts.skipButtonHandler);
    _arrowTarget = std::move(parts.arrowTarget);
}

double FarmGrowEmitter::Timer() const {
    return _resourceMine ? _resourceMine->Timer() : 0;
}

float FarmGrowEmitter::Interval() const {
    return _resourceMine ? _resourceMine->Interval() : 0;
}

bool FarmGrowEmitter::IsSeedPaid() const {
    return _lockingPurchaseResourceReceiver && _lockingPurchaseResourceReceiver->IsFull();
}

// Also true before Start has bound the container, when both sides are 0, and after a harvest, so
// it does not by itself mean a grown tree; PlantIsReady adds the paid seed.
bool FarmGrowEmitter::IsTimerReady() const {
    return Timer() >= Interval();
}

bool FarmGrowEmitter::PlantIsReady() const {
    return IsTimerReady() && IsSeedPaid();
}

bool FarmGrowEmitter::IsSkipTimeAvailable() const {
    return !IsTimerReady() && IsSeedPaid();
}

bool FarmGrowEmitter::IsLockerEmpty() const {
    return !IsSeedPaid();
}

// Negative once the timer has run past the interval; GetSkipPrice copes with that through its
// minimum of 1.
Runtime::TimeSpan FarmGrowEmitter::TimeLeft() const {
    return Runtime::TimeSpan::FromSeconds(Interval() - Timer());
}

float FarmGrowEmitter::GetProgress() const {
    return GetProgressFromValue(Timer());
}

// Takes the timer as an argument so that the skip animation can show values other than the real
// one. With an interval of 600, a timer of 150 gives 0.75; the clamp holds an overrun at 0.
float FarmGrowEmitter::GetProgressFromValue(double timer) const {
    double interval = Interval();
    if (interval <= 0) {
        return 0;
    }
    return static_cast<float>(std::clamp((interval - timer) / interval, 0.0, 1.0));
}

int FarmGrowEmitter::GetSkipPrice() const {
    if (!_settings) {
        return 1;
    }
    // 10.5 minutes left at 2 per minute cost floor(11.5 x 2) = 23; 0.2 minutes at 0.5 give 0.6,
    // which floors to 0 and is raised to 1.
    double price = std::floor((TimeLeft().TotalMinutes() + 1) * _settings->SkipPricePerMinute());
    return std::max(1, Tarn::Extensions::NumericExtensions::TruncateToInt(price));
}

ResourceType FarmGrowEmitter::GetSkipResource() const {
    return _settings ? _settings->TimeSkipResourceType() : ResourceType::Money;
}

void FarmGrowEmitter::Start() {
    _settings.reset();
    if (_unlockOnTimerComplete) {
        std::optional<ResourceType> treeType = _unlockOnTimerComplete->EmittedResourceType();
        // The settings are looked up by the resource the tree emits; a tree without a resource
        // matches no entry, and the plot then runs on the defaults.
        if (const auto* found = FirstMatch(
                GameSettings::Get().GetSpecialResourceEmitterSettings(),
                [&](const auto& entry) { return treeType && entry.ResourceType() == *treeType; })) {
            _settings = *found;
        }
        _unlockOnTimerComplete->ApplySettings(_settings);
    }
    _save = CurrentSaveArea<ProductionArea>();
    if (_save == nullptr) {
        return;
    }
    _resourceMine = &_save->GetResourceMineContainer(_resourceMineContainerId);
    // An interval that was never set marks a plot the save does not know yet. It has to be read
    // before SetInterval below, which would hide the difference.
    bool fresh = _resourceMine->Interval() <= 0;
    if (fresh && _lockingPurchaseResourceReceiver) {
        _lockingPurchaseResourceReceiver->UnPurchase();
    }
    // Rewritten at every start, so a change of the settings applies to a running growth.
    _resourceMine->SetInterval(_settings ? static_cast<float>(_settings->GrowingTimeMinutes()) * 60
                                         : kDefaultInterval);
    InitializeFarm();
    if (fresh && _isStartReady && _lockingPurchaseResourceReceiver) {
        // Set before the purchase, so that OnSeedPaid already sees it and does not announce a
        // planting if the purchase raises Full.
        _isFirstRunPurchase = true;
        _lockingPurchaseResourceReceiver->ForcePurchase();
        // Has to follow the purchase, because OnSeedPaid rewinds the timer to 0. FinishGrowth then
        // also stops the growth started there, untracked so that no ready event is raised.
        _resourceMine->UpdateLastIterationTime(_resourceMine->Interval());
        FinishGrowth(false);
    }
}

// Restores the plot from the save: a paid seed resumes growing or is shown grown, and the latter
// raises OnEmitterReady at each start until the harvest. An unpaid plot takes neither branch and
// waits for its receiver.
void FarmGrowEmitter::InitializeFarm() {
    ResetStages();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_timerCanvasRoot, false);
    if (!IsTimerReady() && IsSeedPaid()) {
        StartGrowth();
        UpdateVisibility();
    } else if (PlantIsReady()) {
        StopGrowth();
        FinishGrowth(true);
    }
}

// With the shown stage back at -1, the next UpdateStages grows its stage in without shrinking an
// old one first.
void FarmGrowEmitter::ResetStages() {
    for (const auto& stage : _growingStates) {
        if (stage) {
            stage->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
    }
    _prevState = -1;
}

void FarmGrowEmitter::UpdateStages(float grownFraction) {
    // A plot authored without stages shows none.
    if (_growingStates.empty()) {
        return;
    }
    // Four stages have the last index 3, so a grown fraction of 0.5 gives 1.5 and rounds to stage
    // 2.
    int last = static_cast<int>(_growingStates.size()) - 1;
    int stage =
        std::clamp(Engine::Mathf::RoundToInt(static_cast<float>(last) * grownFraction), 0, last);
    // ShowTimer comes here every frame while growing; without this test each frame would start
    // another bounce.
    if (stage == _prevState) {
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // The id lets OnDestroy kill the sequence, and unscaled time keeps it moving while the game's
    // time scale is 0.
    sequence.SetId(&Transform()).SetTimeMode(Engine::TimeMode::Unscaled);
    if (_prevState >= 0 && _growingStates[_prevState]) {
        Engine::Transform& old = _growingStates[_prevState]->Transform();
        sequence.Append(Engine::TransformTweens::Scale(old, 0.85f, kStageStepTime))
            .Append(Engine::TransformTweens::Scale(old, 1.1f, kStageStepTime))
            .Append(Engine::TransformTweens::Scale(old, 0.0f, kStageStepTime));
    }
    if (_growingStates[stage]) {
        Engine::Transform& shown = _growingStates[stage]->Transform();
        sequence.Append(Engine::TransformTweens::Scale(shown, 1.1f, kStageStepTime))
            .Append(Engine::TransformTweens::Scale(shown, 0.85f, kStageStepTime))
            .Append(Engine::TransformTweens::Scale(shown, 1.0f, kStageStepTime));
    }
    sequence.Play();
    _prevState = stage;
}

void FarmGrowEmitter::ShowTimer(double timer) {
    float progress = GetProgressFromValue(timer);
    if (_reviveTimer) {
        _reviveTimer->SetFillAmount(_isInvertedTimerProgress ? 1 - progress : progress);
    }
    if (_reviveTimerText) {
        _reviveTimerText->SetText(Tarn::Extensions::TimeSpanExtensions::ToMMSS(
            Runtime::TimeSpan::FromSeconds(Interval() - timer)));
    }
    // Progress is the part remaining, so its complement is the part grown.
    UpdateStages(1 - progress);
}

// Stopping first keeps a second routine from running beside the one already held in the handle.
void FarmGrowEmitter::StartGrowth() {
    StopGrowth();
    _growthRoutine = StartRoutine(Growth());
}

void FarmGrowEmitter::StopGrowth() {
    StopRoutine(_growthRoutine);
}

// Drives the display until the interval is over. The timer is polled rather than awaited, so a
// skip or a jump of the clock is noticed on the next pass.
Engine::Routine FarmGrowEmitter::Growth() {
    if (_skipButtonHandler && _resourceMine) {
        _skipButtonHandler->Initialize(*_resourceMine);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_timerCanvasRoot, true);
    while (true) {
        if (IsTimerReady()) {
            FinishGrowth(true);
            co_return;
        }
        // While the skip screen or its animation is active the tween owns the display, and a
        // growth started meanwhile must not write the real timer over it.
        if (!_isAnimating) {
            ShowTimer(Timer());
        }
        co_yield nullptr;
    }
}

// Undoes what Growth set up, namely the skip button and the timer canvas. Pass false for `tracked`
// to finish without raising OnEmitterReady.
void FarmGrowEmitter::FinishGrowth(bool tracked) {
    if (_skipButtonHandler) {
        _skipButtonHandler->Deinitialize();
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_timerCanvasRoot, false);
    StopGrowth();
    if (tracked) {
        // Raised before UpdateVisibility, so subscribers run while the tree is not yet shown.
        OnEmitterReady().Raise(*this);
    }
    UpdateVisibility();
}

void FarmGrowEmitter::UpdateVisibility() {
    bool ready = PlantIsReady();
    if (_plantRoot) {
        // Starting from half size gives the tree its pop; each call on a ready plot plays it
        // again.
        _plantRoot->Transform().SetLocalScale(Engine::Vector3::One() * 0.5f);
        _plantRoot->SetActive(ready);
        if (ready) {
            Engine::TransformTweens::Scale(_plantRoot->Transform(), 1.0f, kPlantShowTime)
                .SetId(&Transform());
        }
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_growingRoot, !ready);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_seedBasement, !ready);
}

void FarmGrowEmitter::OnInstantEnable() {
    if (_unlockOnTimerComplete) {
        _treeCollected =
            _unlockOnTimerComplete->Collected.Subscribe(this, &FarmGrowEmitter::OnTreeCollected);
    }
    if (_lockingPurchaseResourceReceiver) {
        _seedPaid =
            _lockingPurchaseResourceReceiver->Full.Subscribe(this, &FarmGrowEmitter::OnSeedPaid);
        _seedEmptied = _lockingPurchaseResourceReceiver->Empty.Subscribe(
            this, &FarmGrowEmitter::OnSeedEmptied);
    }
    if (_skipButtonHandler) {
        // These callbacks hold a bare `this`, which is why OnDisable clears them.
        _skipButtonHandler->OnShowSkipScreen = [this] {
            OnShowSkipScreen();
        };
        _skipButtonHandler->OnCloseSkipScreen = [this](bool skipped) {
            OnCloseSkipScreen(skipped);
        };
    }
}

void FarmGrowEmitter::OnDisable() {
    ZoneElement::OnDisable();
    _treeCollected.Reset();
    if (_lockingPurchaseResourceReceiver.IsSet()) {
        _seedPaid.Reset();
        _seedEmptied.Reset();
    }
    if (_skipButtonHandler.IsSet()) {
        _skipButtonHandler->OnShowSkipScreen = nullptr;
        _skipButtonHandler->OnCloseSkipScreen = nullptr;
    }
}

// Two ids are in use: the transform for stages and plant, the plot itself for the skip animation,
// whose callbacks capture `this` and must not outlive it.
void FarmGrowEmitter::OnDestroy() {
    StopAllRoutines();
    Engine::Tweens::Kill(&Transform());
    Engine::Tweens::Kill(this);
}

void FarmGrowEmitter::OnSeedPaid() {
    ResetStages();
    if (_resourceMine) {
        // The rewind comes before StartGrowth, since a timer still full from the last cycle would
        // end the new growth at once.
        _resourceMine->UpdateLastIterationTime(0);
    }
    StartGrowth();
    UpdateVisibility();
    if (!_isFirstRunPurchase) {
        OnPlantedReady().Raise(*this);
    }
    _isFirstRunPurchase = false;
}

// The timer is left at its end; the unpaid seed alone makes PlantIsReady false, and the next
// payment rewinds the timer.
void FarmGrowEmitter::OnTreeCollected(BaseResourceEmitter& /*emitter*/,
                                      ResourceCollector& /*collector*/) {
    if (_lockingPurchaseResourceReceiver) {
        _lockingPurchaseResourceReceiver->UnPurchase();
    }
    StartRoutine(UpdateVisibilityAfterHarvest());
}

// Readiness is read after the wait, so a seed paid in between is taken into account.
Engine::Routine FarmGrowEmitter::UpdateVisibilityAfterHarvest() {
    co_yield Engine::WaitForSecondsRealtime{kHarvestViewDelay};
    UpdateVisibility();
}

// Stopping the routine freezes the display and holds back the ready event while the screen is
// open.
void FarmGrowEmitter::OnShowSkipScreen() {
    StopGrowth();
    _isAnimating = true;
    _oldTimer = static_cast<float>(Timer());
}

void FarmGrowEmitter::OnCloseSkipScreen(bool /*skipped*/) {
    // The animated value, from the timer when the screen opened to the timer now.
    auto shown = std::make_shared<float>(_oldTimer);
    // Runs the same way whether or not time was skipped: without a skip the value moves only by
    // the time the screen was open.
    Engine::Tweens::To(
        Engine::Ref<FarmGrowEmitter>::From(this), [shown] { return *shown; },
        [this, shown](float value) {
            *shown = value;
            ShowTimer(value);
        },
        static_cast<float>(Timer()), kSkipAnimationTime)
        .SetId(this)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([this] {
            // Cleared before the growth restarts so that the routine may draw again; if the skip
            // filled the timer, the routine then finishes the growth.
            _isAnimating = false;
            StartGrowth();
        });
}

}  // namespace Game
