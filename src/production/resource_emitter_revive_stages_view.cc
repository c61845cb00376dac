/*
 * Shows how far an emitter's revival has come by switching on one object out of a list of stages.
 * The emitter's OnReviveStart starts a routine that polls its progress each frame until it falls
 * to 0 or below, then hides the root. _prevState remembers the stage last chosen, so the switching
 * animation starts only on a change.
 */
#include "production/resource_emitter_revive_stages_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

// At most one stage is left active; an index outside the list turns them all off.
void ResourceEmitterReviveStagesView::UpdateStages(int stage) {
    for (int i = 0; i < static_cast<int>(_stages.size()); ++i) {
        if (_stages[static_cast<std::size_t>(i)]) {
            _stages[static_cast<std::size_t>(i)]->SetActive(i == stage);
        }
    }
}

void ResourceEmitterReviveStagesView::ShowStagesRoot() {
    UpdateStages(0);
    _prevState = 0;
    if (_stagesRoot) {
        _stagesRoot->SetActive(true);
    }
}

void ResourceEmitterReviveStagesView::HideStagesRoot() {
    UpdateStages(0);
    _prevState = 0;
    if (_stagesRoot) {
        _stagesRoot->SetActive(false);
    }
}

void ResourceEmitterReviveStagesView::OnEnable() {
    HideStagesRoot();
    if (_emitter) {
        _reviveStarted = _emitter->OnReviveStart.Subscribe(
            this, &ResourceEmitterReviveStagesView::StartUpdateStages);
    }
}

void ResourceEmitterReviveStagesView::OnDisable() {
    _reviveStarted.Reset();
    // The sequence's callback holds a plain `this`, so it must not outlive the view's active time.
    _switch.Kill();
}

void ResourceEmitterReviveStagesView::StartUpdateStages() {
    // A revival that starts during another replaces its routine, so two never drive the stages at
    // once.
    if (_reviveRoutine.IsRunning()) {
        StopRoutine(_reviveRoutine);
    }
    _reviveRoutine = StartRoutine(ProgressRoutine());
}

Engine::Routine ResourceEmitterReviveStagesView::ProgressRoutine() {
    ShowStagesRoot();
    while (true) {
        const float progress = _emitter ? _emitter->GetProgress() : 0;
        if (progress <= 0) {
            HideStagesRoot();
            co_return;
        }
        UpdateEmitterProgress(progress);
        co_yield nullptr;
    }
}

void ResourceEmitterReviveStagesView::UpdateEmitterProgress(float progress) {
    const int last = static_cast<int>(_stages.size()) - 1;
    // Halves go to the even neighbour (1.5 -> 2, 2.5 -> 2).
    const int stage =
        std::clamp(static_cast<int>(std::nearbyint(static_cast<float>(last) * progress)), 0,
                   std::max(last, 0));
    if (stage == _prevState) {
        return;
    }
    // Set before the animation ends; otherwise the next frame would start it over.
    _prevState = stage;
    if (!_stagesRoot) {
        UpdateStages(stage);
        return;
    }
    Engine::Transform& root = _stagesRoot->Transform();
    _switch.Kill();
    _switch = Engine::Tweens::Sequence();
    _switch.Append(Engine::TransformTweens::Scale(root, 0.85f, kStepTime));
    _switch.Append(Engine::TransformTweens::Scale(root, 1.1f, kStepTime));
    _switch.Append(Engine::TransformTweens::Scale(root, 0, kStepTime));
    // The swap happens while the root is scaled to 0, so the change itself is not seen.
    _switch.AppendCallback([this, stage] { UpdateStages(stage); });
    _switch.Append(Engine::TransformTweens::Scale(root, 1.1f, kStepTime));
    _switch.Append(Engine::TransformTweens::Scale(root, 0.85f, kStepTime));
    _switch.Append(Engine::TransformTweens::Scale(root, 1, kStepTime));
    // Unscaled time keeps the animation running at its own pace when game time is slowed or
    // stopped.
    _switch.SetTimeMode(Engine::TimeMode::Unscaled);
}

RUNTIME_RECORD_CONVERSIONS(ResourceEmitterReviveStagesView)

void RegisterResourceEmitterReviveStagesViewComponentTypes() {
    Engine::ComponentTypes::Register<ResourceEmitterReviveStagesView>();
}

}  // namespace Game
