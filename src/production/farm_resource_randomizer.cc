/*
 * Picks a produce variant and shows it. When the picker is enabled it settles on an index, keeping
 * one it already has, and passes it to its view randomizers. Each of them clamps the index to its
 * own views, activates that view, hides the others and plays the pop. In both classes an index of
 * -1 means that nothing is chosen yet.
 */
#include "production/farm_resource_randomizer.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

void FarmResourceViewRandomizer::SetColorIndex(int index) {
    // The inner max keeps the upper bound at 0 when there are no views, as clamp needs bounds in
    // order. With four views, 7 becomes 3 and -1 becomes 0, so after this call Purchase no longer
    // picks at random.
    _colorIdx = std::clamp(index, 0, std::max(0, static_cast<int>(_views.size()) - 1));
    Purchase();
}

int FarmResourceViewRandomizer::GetId() const {
    return Engine::Random::Range(0, static_cast<int>(_views.size()) - 1);
}

void FarmResourceViewRandomizer::Purchase() {
    Engine::Transform& transform = Transform();
    // Ends a pop that is still running, so two sequences don't fight over the scale. The new one
    // starts from the current scale and still finishes at 1.
    Engine::Tweens::KillTarget(&transform);
    const int id =
        _colorIdx != -1 ? std::clamp(_colorIdx, 0, static_cast<int>(_views.size()) - 1) : GetId();
    EnableById(id);
    Engine::Sequence pop = Engine::Tweens::Sequence();
    pop.Append(Engine::TransformTweens::Scale(transform, 1.1f, kPopStepTime));
    pop.Append(Engine::TransformTweens::Scale(transform, 0.85f, kPopStepTime));
    pop.Append(Engine::TransformTweens::Scale(transform, 1, kPopStepTime));
    // Unscaled time lets the pop's 0.45 s play even while the game's time scale is zero.
    pop.SetTimeMode(Engine::TimeMode::Unscaled);
}

void FarmResourceViewRandomizer::EnableById(int id) {
    for (int i = 0; i < static_cast<int>(_views.size()); ++i) {
        // An empty slot is skipped but still counts as an index, so the other views keep their
        // numbers.
        if (_views[static_cast<std::size_t>(i)]) {
            _views[static_cast<std::size_t>(i)]->SetActive(i == id);
        }
    }
}

void FarmResourceViewRandomizer::OnDisable() {
    Engine::Tweens::KillTarget(&Transform());
    // The chosen index survives, but enabling again shows nothing by itself: the views stay hidden
    // until SetColorIndex, Purchase or EnableById is called.
    EnableById(-1);
}

int FarmResourceRandomizerColorPicker::GetId(int length) {
    return Engine::Random::Range(0, length);
}

void FarmResourceRandomizerColorPicker::Configure(Setup setup) {
    _referenceEmitter = std::move(setup.referenceEmitter);
    _colorRandomizer = std::move(setup.colorRandomizer);
    _maxVariations = setup.maxVariations;
    _startIdx = setup.startIdx;
    _initWithStartIdx = setup.initWithStartIdx;
}

void FarmResourceRandomizerColorPicker::Initialize() {
    // Only a negative index leads to a new choice; otherwise the current one is handed out again.
    if (_colorIndex < 0) {
        _colorIndex = _initWithStartIdx ? _startIdx : GetId(_maxVariations);
    }
    for (const Engine::Ref<FarmResourceViewRandomizer>& randomizer : _colorRandomizer) {
        if (randomizer) {
            // Randomizers may have fewer views than there are variations: index 4 shows the last
            // view, 2, in one with three views.
            randomizer->SetColorIndex(_colorIndex);
        }
    }
}

void FarmResourceRandomizerColorPicker::ResetColorState() {
    // Initialize would keep the old index without this.
    _colorIndex = -1;
    Initialize();
}

void FarmResourceRandomizerColorPicker::OnEnable() {
    // Runs on every enable because randomizers hide their views when disabled; the kept index
    // brings the same variant back.
    Initialize();
    if (_referenceEmitter) {
        _reviveStarted = _referenceEmitter->OnReviveStart.Subscribe(
            this, &FarmResourceRandomizerColorPicker::OnReviveStart);
    }
}

void FarmResourceRandomizerColorPicker::OnDisable() {
    // Ends the subscription, so a disabled picker doesn't react to its emitter; OnEnable
    // subscribes anew.
    _reviveStarted.Reset();
}

void FarmResourceRandomizerColorPicker::OnReviveStart() {
    if (_initWithStartIdx) {
        _initWithStartIdx = false;
        _colorIndex = -1;
    }
    Initialize();
}

RUNTIME_RECORD_CONVERSIONS(FarmResourceRandomizerColorPicker)
RUNTIME_RECORD_CONVERSIONS(FarmResourceViewRandomizer)

void RegisterFarmResourceRandomizerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<FarmResourceRandomizerColorPicker>();
    ComponentTypes::Register<FarmResourceViewRandomizer>();
}

}  // namespace Game
