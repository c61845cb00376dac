/*
 * Runs one conversion routine per occupied pack, each polling a timer kept in the save. Enabling
 * works out the interval, sets the storage limits and restarts the packs that still hold a unit;
 * adding a unit picks an empty pack, zeroes its timer and starts it. The routine shows progress
 * until the timer reaches the interval, then swaps the input unit for output. Since the timer
 * lives in the save, a routine can be stopped and restarted without losing progress.
 */
#include "production/pipeline_processing_factory.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr float kPipelineFadeSeconds = 0.2f;

}  // namespace

bool PipelineProcessingFactoryPack::IsEmpty() const {
    // A missing storage counts as empty.
    return (!_from || _from->GetResourcesTotal() == 0) && (!_to || _to->GetResourcesTotal() == 0);
}

void PipelineProcessingFactoryPack::Initialize() {
    if (_progressGroup) {
        // A fade still running would overwrite the alpha set next.
        Engine::Tweens::KillTarget(_progressGroup.Get());
        _progressGroup->SetAlpha(0);
    }
    // Must match the hidden group, or the next ShowProgress(true) would return early and show
    // nothing.
    _showProress = false;
}

void PipelineProcessingFactoryPack::Deinitialize() {
    if (_progressGroup) {
        Engine::Tweens::KillTarget(_progressGroup.Get());
    }
}

void PipelineProcessingFactoryPack::ShowProgress(bool value) {
    // A conversion restarted while its progress is shown keeps its fill instead of dropping to 0.
    if (value == _showProress) {
        return;
    }
    if (_progressBar) {
        _progressBar->SetValue(0);
    }
    if (_progressGroup) {
        Engine::Tweens::KillTarget(_progressGroup.Get());
        Engine::UI::UiTweens::Fade(*_progressGroup, value ? 1.0f : 0.0f, kPipelineFadeSeconds);
    }
    _showProress = value;
}

void PipelineProcessingFactoryPack::UpdateProgress(float fill) {
    if (_progressBar) {
        _progressBar->SetValue(fill);
    }
}

int PipelineProcessingFactory::GetResourceCount() const {
    int total = 0;
    for (const auto& pack : _packs) {
        if (pack && pack->From()) {
            total = Runtime::SafePlus(total, pack->From()->GetResourcesTotal());
        }
    }
    return total;
}

int PipelineProcessingFactory::GetAvailablePlace() const {
    return static_cast<int>(std::count_if(
        _packs.begin(), _packs.end(), [](const auto& pack) { return pack && pack->IsEmpty(); }));
}

ResourceMineContainer*
PipelineProcessingFactory::PackContainer(const PipelineProcessingFactoryPack& pack) {
    auto save = CurrentSaveArea<ProductionArea>();
    if (save == nullptr || !pack.From()) {
        return nullptr;
    }
    // The timer is found by the input storage's id, so packs need distinct ids to have separate
    // timers.
    return &save->GetResourceMineContainer(pack.From()->Id());
}

void PipelineProcessingFactory::OnEnable() {
    _interval = ConversionInterval(_to);
    if (_interval <= 0 && !_configurationErrorLogged) {
        _configurationErrorLogged = true;
        Runtime::Console::LogError("Pipeline factory '" + SceneObject()->Name()
                                   + "' converts nothing: its resources per minute are not a "
                                     "positive number");
    }
    int outputLimit = GameSettings::Get().PipelineFactoryOutcomeLimit();
    for (const auto& pack : _packs) {
        if (!pack) {
            continue;
        }
        pack->Initialize();
        // One unit per input, because one timer serves the whole pack.
        if (pack->From()) {
            pack->From()->SetResourceLimit(1);
        }
        if (pack->To()) {
            pack->To()->SetResourceLimit(outputLimit);
        }
    }
    RestartConvertingRoutine();
}

void PipelineProcessingFactory::OnDisable() {
    for (const auto& pack : _packs) {
        if (pack) {
            pack->Deinitialize();
        }
    }
}

void PipelineProcessingFactory::OnApplicationPause(bool paused) {
    if (!paused) {
        RestartConvertingRoutine();
    }
}

void PipelineProcessingFactory::StartConvert(std::size_t index) {
    auto found = _convertingRoutines.find(index);
    // The old routine goes first, even when the interval then forbids a new one. Two routines on
    // one pack would both take from its input and deliver.
    if (found != _convertingRoutines.end()) {
        StopRoutine(found->second);
        _convertingRoutines.erase(found);
    }
    // Convert needs a positive interval: it divides by it, and a zero interval would count as
    // already reached.
    if (_interval <= 0) {
        return;
    }
    _convertingRoutines[index] = StartRoutine(Convert(_packs[index]));
}

void PipelineProcessingFactory::RestartConvertingRoutine() {
    for (std::size_t i = 0; i < _packs.size(); ++i) {
        const auto& pack = _packs[i];
        // The timer is left alone here, so a unit resumes from its saved time.
        if (pack && pack->From() && pack->From()->GetResourcesTotal() > 0) {
            StartConvert(i);
        }
    }
}

void PipelineProcessingFactory::AddAnimal() {
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < _packs.size(); ++i) {
        if (_packs[i] && _packs[i]->IsEmpty()) {
            empty.push_back(i);
        }
    }
    if (empty.empty()) {
        return;
    }
    std::size_t index =
        empty[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(empty.size())))];
    const auto& pack = _packs[index];
    // Nothing accepted means nothing to convert, so the timer and the routine stay untouched.
    if (!pack->From() || pack->From()->AddResource(_from, 1) < 1) {
        return;
    }
    if (ResourceMineContainer* container = PackContainer(*pack)) {
        // Without this the new unit would inherit whatever time had built up on the pack's timer.
        container->UpdateLastIterationTime(0);
    }
    StartConvert(index);
}

Engine::Routine
PipelineProcessingFactory::Convert(Engine::Ref<PipelineProcessingFactoryPack> pack) {
    pack->ShowProgress(true);
    // Announced on each start of the routine, so a unit resumed after a pause is announced again.
    InvokeStartProcess();
    while (true) {
        // Looked up again each frame, so no pointer into the save is held across a yield. Without
        // a container the routine ends and the unit stays in the input.
        ResourceMineContainer* container = PackContainer(*pack);
        if (container == nullptr) {
            co_return;
        }
        double elapsed = container->Timer();
        // Checked before the first yield, so an overdue unit finishes without waiting a frame.
        // With an interval of 5, an elapsed 2 shows a fill of 0.4.
        if (elapsed >= _interval) {
            container->UpdateLastIterationTime(0);
            break;
        }
        pack->UpdateProgress(static_cast<float>(std::clamp(elapsed / _interval, 0.0, 1.0)));
        co_yield nullptr;
    }
    pack->From()->RemoveResource(_from, 1);
    if (pack->To()) {
        // A bonus of 1 delivers 2 units. The accepted amount is ignored, so output that does not
        // fit is not retried.
        static_cast<void>(pack->To()->AddResource(_to, 1 + GetFactoryProduceBonus(_to)));
    }
    InvokeFinishedProcess();
    pack->ShowProgress(false);
}

RUNTIME_RECORD_CONVERSIONS(PipelineProcessingFactory)
RUNTIME_RECORD_CONVERSIONS(PipelineProcessingFactoryPack)

void RegisterPipelineProcessingFactoryComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PipelineProcessingFactory>();
    ComponentTypes::Register<PipelineProcessingFactoryPack>();
}

}  // namespace Game
