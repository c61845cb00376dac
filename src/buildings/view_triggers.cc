/*
 * Places, shows and animates canvases as the hero enters and leaves a zone. Both view triggers
 * follow one path: a direction from zone to hero picks the canvas position, the canvas is enabled,
 * and PopIn scales it up; leaving runs Shrink, which disables the canvas at its end. The initial
 * scale has to be recorded before any animation, since PopIn and RestoreScale both return to it.
 * The remaining two components take their collider sizes from the game settings, and one of them
 * passes the hero's presence on to search buttons.
 */
#include "buildings/view_triggers.h"

#include <algorithm>
#include <cmath>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Compared with a squared length, so a scale vector shorter than about 0.00001 counts as not
// recorded yet.
constexpr float kZeroScaleSquared = 1e-10f;

// +1 or -1 by the sign of `value` (0 counts as positive).
float Side(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

Engine::Vector3 ViewCanvasLocalPosition(const Engine::Vector3& direction, float offsetX,
                                        float offsetZ, float childShrink, int childCount,
                                        const Engine::Vector3& canvasOffset) {
    const float ax = std::abs(direction.x);
    const float az = std::abs(direction.z);
    // The dominant axis always shifts; the other one only when the approach is diagonal enough.
    const float factorX = ax >= az ? Side(direction.x) : (ax / az > 0.5f ? Side(direction.x) : 0);
    // Direction (3, 0, -1) gives a ratio of 0.33 and no Z shift; (3, 0, -2) gives 0.67 and shifts
    // towards -Z. When both parts are 0, the division yields NaN, the comparison fails and Z stays
    // 0, while X takes the positive side.
    const float factorZ = ax < az ? Side(direction.z) : (az / ax > 0.5f ? Side(direction.z) : 0);
    // An X offset of 2 with a shrink of 0.5 and three children leaves 2 - 0.5 * 2 = 1.
    const float shiftX = std::max(offsetX - childShrink * static_cast<float>(childCount - 1), 0.0f);
    return {shiftX * factorX + canvasOffset.x, canvasOffset.y, offsetZ * factorZ + canvasOffset.z};
}

float ViewCanvasHeight(float canvasOffsetY, float centreHeight) {
    // A centre at 4 gives 2.67, so 2 steps and a height of 3 above the offset; a centre at -2
    // gives -1 step, not -2.
    const float steps = std::trunc(centreHeight / ViewTriggerBase::LevelHeight);
    return canvasOffsetY + steps * ViewTriggerBase::LevelHeight;
}

void ViewTriggerBase::SetIsPriceVisible(bool visible) {
    // Returning when nothing changes keeps the event to real changes, so callers may set the same
    // state repeatedly.
    if (!_canvas || _canvas->Enabled() == visible) {
        return;
    }
    _canvas->SetEnabled(visible);
    RaiseVisibilityChanged();
}

// Only ever raises the offsets, so running it again on each enable changes nothing further. An
// `_offset` of 1 turns offsets 0 and 2 into 1 and 2.
void ViewTriggerBase::ApplyOffsetBound() {
    _offsetX = std::max(_offsetX, _offset);
    _offsetZ = std::max(_offsetZ, _offset);
}

void ViewTriggerBase::PlaceCanvas(const Engine::Vector3& direction) {
    if (!_canvas) {
        return;
    }
    Engine::Transform& canvas = _canvas->Transform();
    // With both offsets at 0 the canvas keeps its own X and Z, and the X and Z of `_canvasOffset`
    // go unused.
    if (_offsetX > 0 || _offsetZ > 0) {
        canvas.SetLocalPosition(ViewCanvasLocalPosition(direction, _offsetX, _offsetZ, _offset2,
                                                        canvas.ChildCount(), _canvasOffset));
    }
    // Runs after the sideways placement because it overwrites only the height; without a box that
    // height stays as it is.
    if (auto box = SceneObject()->GetComponent<Engine::BoxCollider>()) {
        Engine::Vector3 local = canvas.LocalPosition();
        local.y = ViewCanvasHeight(_canvasOffset.y, box->Center().y);
        canvas.SetLocalPosition(local);
    }
    // Comes last so that listeners to the visibility event find the canvas already in place.
    SetIsPriceVisible(true);
}

// Needs a recorded initial scale: from a zero one both steps would end at 0 and the canvas would
// stay invisible. Earlier tweens are killed so that a shrink still running doesn't fight over the
// same scale. Unscaled time lets the animation run while game time is paused.
void ViewTriggerBase::PopIn() {
    if (!_canvas) {
        return;
    }
    Engine::Transform& canvas = _canvas->Transform();
    canvas.SetLocalScale(Engine::Vector3::Zero());
    KillTweens();
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(canvas, _initialScale * kPopScale, kPopDuration)
                    .SetEase(Engine::Ease::OutQuint))
        .Append(Engine::TransformTweens::Scale(canvas, _initialScale, kPopDuration)
                    .SetEase(Engine::Ease::OutQuint))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Doesn't stop a running pop-in itself; callers kill the tweens first.
void ViewTriggerBase::Shrink(float seconds) {
    if (!_canvas) {
        return;
    }
    Engine::TransformTweens::Scale(_canvas->Transform(), Engine::Vector3::Zero(), seconds)
        .SetEase(Engine::Ease::InQuint)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<ViewTriggerBase>::From(this)] {
            if (self) {
                self->SetIsPriceVisible(false);
            }
        });
}

void ViewTriggerBase::KillTweens() {
    Engine::Tweens::Kill(this);
}

void ViewTriggerBase::RestoreScale() {
    if (_canvas) {
        _canvas->Transform().SetLocalScale(_initialScale);
    }
}

Engine::Vector3 ViewTriggerBase::DirectionTo(const ResourceCollector& collector) const {
    Engine::Vector3 direction = collector.Transform().Position() - Transform().Position();
    // Height is dropped so that a hero above or below the zone doesn't affect the side. The length
    // is left as it is, since placement uses only signs and ratios.
    direction.y = 0;
    return direction;
}

// Records the scale once. Later calls must not read it again, as the canvas may then be in the
// middle of an animation or shrunk to 0.
void CanvasViewTrigger::CaptureInitialScale() {
    if (_canvas && _initialScale.SqrMagnitude() < kZeroScaleSquared) {
        _initialScale = _canvas->Transform().LocalScale();
    }
}

bool CanvasViewTrigger::IgnoresInteraction() const {
    // A trigger without a receiver is never treated as locked.
    return _alwaysShowPrice || (!_ignoreLockedState && _reciever && _reciever->IsLocked());
}

void CanvasViewTrigger::OnEnable() {
    ViewTriggerBase::OnEnable();
    ApplyOffsetBound();
    CaptureInitialScale();
    SetIsPriceVisible(false);
    if (!_ignoreLockedState && _reciever) {
        _listened = _reciever;
        _allParentsFull =
            _listened->AllParentsFull.Subscribe(this, &CanvasViewTrigger::OnAllParentsFull);
    }
    // Comes after the offsets are bounded and the canvas hidden; earlier, the price would be
    // placed with unbounded offsets and then hidden again.
    if (_alwaysShowPrice) {
        ShowPrice(_alwaysShowPriceDirection);
    }
}

void CanvasViewTrigger::OnDisable() {
    ViewTriggerBase::OnDisable();
    KillTweens();
    // A killed tween leaves the canvas at some in-between scale. For an always shown price the
    // HidePrice below does nothing, so this scale is the one that remains.
    RestoreScale();
    if (_listened) {
        _allParentsFull.Reset();
        _listened = nullptr;
    }
    HidePrice(0);
}

void CanvasViewTrigger::ShowPrice(const Engine::Vector3& direction) {
    PlaceCanvas(direction);
    // An always shown price appears at its present scale, without the pop-in.
    if (!_alwaysShowPrice) {
        CaptureInitialScale();
        PopIn();
    }
}

void CanvasViewTrigger::HidePrice(float seconds) {
    if (_alwaysShowPrice) {
        return;
    }
    CaptureInitialScale();
    KillTweens();
    Shrink(seconds);
}

void CanvasViewTrigger::OnBeginInteraction(ResourceCollector& collector) {
    if (!IgnoresInteraction()) {
        ShowPrice(DirectionTo(collector));
    }
}

void CanvasViewTrigger::OnEndInteraction(ResourceCollector&) {
    if (!IgnoresInteraction()) {
        HidePrice(kHideDuration);
    }
}

void CanvasViewTrigger::OnAllParentsFull() {
    // A hero already standing at the receiver sees its price without moving.
    const std::vector<Engine::Ref<ResourceCollector>> inside = Targets();
    // The loop runs over a local list, so targets changing during the calls don't disturb it.
    // Going through OnBeginInteraction keeps the lock and always-show checks; with several
    // collectors inside, the last one decides the side.
    for (const Engine::Ref<ResourceCollector>& collector : inside) {
        if (collector) {
            OnBeginInteraction(*collector);
        }
    }
}

// The guard keeps a later enable from recording a scale changed by an animation or from hiding a
// canvas already shown. ShowCanvas doesn't call this itself, so an owner must have run Init or
// enabled the trigger before it.
void ObjectViewTrigger::Init() {
    if (_isReady) {
        return;
    }
    ApplyOffsetBound();
    if (_canvas) {
        _initialScale = _canvas->Transform().LocalScale();
    }
    SetIsPriceVisible(false);
    _isReady = true;
}

void ObjectViewTrigger::ShowCanvas(const Engine::Vector3& collectorPosition) {
    Engine::Vector3 direction = collectorPosition - Transform().Position();
    direction.y = 0;
    PlaceCanvas(direction);
    PopIn();
}

void ObjectViewTrigger::OnEnable() {
    ViewTriggerBase::OnEnable();
    Init();
}

void ObjectViewTrigger::OnDisable() {
    ViewTriggerBase::OnDisable();
    KillTweens();
    RestoreScale();
}

void ObjectViewTrigger::OnBeginInteraction(ResourceCollector& collector) {
    if (!_ignoreEndInteractionEvent) {
        ShowCanvas(collector.Transform().Position());
    }
}

void ObjectViewTrigger::OnEndInteraction(ResourceCollector&) {
    KillTweens();
    if (!_ignoreEndInteractionEvent) {
        Shrink(kHideDuration);
    }
}

void ViewTriggerResizer::Start() {
    const float distance =
        GameSettings::Get().ResourceHintSettingsData().GetSearchButtonShowDistance(_triggerType);
    if (_collider) {
        // The distance reaches to each side of the centre, hence the doubling: a distance of 4
        // gives a box of 8 by 1 by 8.
        _collider->SetSize({2 * distance, 1, 2 * distance});
    }
}

void SearchButtonsTrigger::SetVisible(bool visible) {
    for (const Engine::Ref<SearchButtonHandlerBase>& handler : _handlers) {
        if (handler) {
            handler->SetIsPlayerInView(visible);
        }
    }
}

void SearchButtonsTrigger::OnEnable() {
    BehaviourTrigger<ResourceCollector>::OnEnable();
    // With type None the sphere keeps the radius it already has. The distance is used undoubled
    // here, being a radius.
    if (_searchButtonType != SearchResourceButtonType::None && _collider) {
        _collider->SetRadius(
            GameSettings::Get().ResourceHintSettingsData().GetSearchButtonShowDistance(
                _searchButtonType));
    }
}

bool SearchButtonsTrigger::IsValid(ResourceCollector& collector) {
    std::string_view rest = _allowCollectorMask;
    while (true) {
        const std::size_t blank = rest.find(' ');
        // Words must match the id whole and in the same case. For "Player Helper" the first blank
        // is at 6, so "Player" is compared, then 7 characters are dropped and "Helper" is
        // compared; with no blank left, the word is the entire rest.
        if (rest.substr(0, blank) == collector.Id()) {
            return true;
        }
        if (blank == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(blank + 1);
    }
}

RUNTIME_RECORD_CONVERSIONS(CanvasViewTrigger)
RUNTIME_RECORD_CONVERSIONS(ObjectViewTrigger)
RUNTIME_RECORD_CONVERSIONS(ViewTriggerResizer)
RUNTIME_RECORD_CONVERSIONS(SearchButtonsTrigger)

void RegisterViewTriggersComponentTypes() {
    using Engine::ComponentTypes;
    // ViewTriggerBase isn't registered: it has a pure virtual method, so no instance of it can
    // exist.
    ComponentTypes::Register<CanvasViewTrigger>();
    ComponentTypes::Register<ObjectViewTrigger>();
    ComponentTypes::Register<ViewTriggerResizer>();
    ComponentTypes::Register<SearchButtonsTrigger>();
}

}  // namespace Game
