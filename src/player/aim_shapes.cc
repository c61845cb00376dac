/*
 * Draws the warnings that enemies show while they wind up an attack: lines that fill and circles
 * whose dot grows. Each BeginAttack is a routine that switches its shape on, moves t from 0 to 1
 * over the given time, one step per frame, and switches the shape off at the end. The line shapes
 * hand their drawing to BaseAimLine, which shows nothing unless the enemy settings allow void
 * zones.
 */
#include "player/aim_shapes.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/character_health_trigger.h"
#include "player/player_component_types.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// The next step of a wind-up of `time` seconds.
float AimAdvance(float t, float time) {
    // With a time of 2 s and a frame of 0.5 s, t grows by 0.25 and the wind-up takes four steps.
    // The callers step only when time is above 0, which keeps the division valid.
    return t + Engine::Time::DeltaTime() / time;
}

}  // namespace

void BaseAimLine::OnEnable() {
    // Read once per enabling: settings that are not ready yet leave the line unavailable until it
    // is enabled again.
    _available = GameSettings::IsReady() && GameSettings::Get().GetEnemySettings().EnemyVoidZones();
    Enable(false);
}

void BaseAimLine::Enable(bool value) {
    for (const auto& sprite : {_foreground, _background}) {
        if (sprite) {
            sprite->SetEnabled(value && _available);
        }
    }
    // Every switch, on or off, empties the line, so a starting fill has to be set after Enable.
    UpdateFill(0);
}

void BaseAimLine::UpdateFill(float fill) {
    if (!_available || !_foreground || !_background) {
        return;
    }
    const float height = _background->Size().y;
    _foreground->SetSize({_foreground->Size().x, height * fill});
    Engine::Transform& transform = _foreground->Transform();
    Engine::Vector3 position = transform.LocalPosition();
    // Shifts the foreground so that it grows from one end and not from its middle. With height 8
    // and fill 0.25 it is 2 tall and sits at -3, covering -4 to -2 around a centred pivot.
    position.y = (fill - 1) * 0.5f * height;
    transform.SetLocalPosition(position);
}

void BaseAimLine::UpdateAim(float distance) {
    if (!_available || !_background) {
        return;
    }
    _background->SetSize({_background->Size().x, _scale * distance});
    Engine::Transform& transform = _background->Transform();
    Engine::Vector3 position = transform.LocalPosition();
    // Half the distance puts the middle of the background midway to the target: a distance of 6
    // gives 3.
    position.z = distance * 0.5f;
    transform.SetLocalPosition(position);
}

void BaseAimLine::UpdateAim(const Engine::Vector3& point) {
    if (_available) {
        UpdateAim(Engine::Vector3::Distance(Transform().Position(), point));
    }
}

Engine::Routine BaseAimMultyLine::BeginAttack(float time) {
    ForEachAimLine([](BaseAimLine& line) { line.Enable(true); });
    // A wind-up of 0 or less is over at once, full.
    float t = time > 0 ? 0.0f : 1.0f;
    ForEachAimLine([t](BaseAimLine& line) { line.UpdateFill(t); });
    while (t < 1) {
        t = AimAdvance(t, time);
        ForEachAimLine([t](BaseAimLine& line) { line.UpdateFill(t); });
        co_yield nullptr;
    }
    ForEachAimLine([](BaseAimLine& line) { line.Enable(false); });
}

void EnemyAimCircle::SetParts(Engine::Ref<Engine::SceneObject> indicator,
                              Engine::Ref<Engine::SceneObject> dot,
                              Engine::Ref<CharacterHealthTrigger> attackTrigger) {
    _explosionIndicator = std::move(indicator);
    _explosionIndicatorDot = std::move(dot);
    _attackTrigger = std::move(attackTrigger);
}

void EnemyAimCircle::Enable(bool value) {
    if (value) {
        // The circle takes the size of the attack trigger's radius, so it marks the area that the
        // trigger covers; without a trigger the scale is 1. It is read at each switch-on, so a
        // changed radius shows at the next attack.
        Transform().SetLocalScale(Engine::Vector3::One()
                                  * (_attackTrigger ? _attackTrigger->Radius() : 1.0f));
    }
    if (_explosionIndicator) {
        _explosionIndicator->SetActive(value);
    }
}

Engine::Routine EnemyAimCircle::BeginAttack(float time) {
    Enable(true);
    // A wind-up of 0 or less is over at once, full.
    float t = time > 0 ? 0.0f : 1.0f;
    if (_explosionIndicatorDot) {
        _explosionIndicatorDot->Transform().SetLocalScale(Engine::Vector3::One() * t);
    }
    while (t < 1) {
        t = AimAdvance(t, time);
        if (_explosionIndicatorDot) {
            _explosionIndicatorDot->Transform().SetLocalScale(Engine::Vector3::One() * t);
        }
        co_yield nullptr;
    }
    Enable(false);
}

void EnemyAimLine::Enable(bool value) {
    if (_aimLine) {
        _aimLine->Enable(value);
    }
}

void EnemyAimLine::UpdateAim(float distance) {
    if (_aimLine) {
        _aimLine->UpdateAim(distance);
    }
}

Engine::Routine EnemyAimLine::BeginAttack(float time) {
    Enable(true);
    // A wind-up of 0 or less is over at once, full.
    float t = time > 0 ? 0.0f : 1.0f;
    if (_aimLine) {
        _aimLine->UpdateFill(t);
    }
    while (t < 1) {
        t = AimAdvance(t, time);
        if (_aimLine) {
            if (_trigger && !_trigger->Targets().empty() && _trigger->Targets().front()) {
                // Follows the first target on each frame; with no target the line keeps its last
                // length. This comes before UpdateFill, which takes its height from the background
                // resized here.
                _aimLine->UpdateAim(_trigger->Targets().front()->Transform().Position());
            }
            _aimLine->UpdateFill(t);
        }
        co_yield nullptr;
    }
    Enable(false);
}

RUNTIME_RECORD_CONVERSIONS(BaseAimLine)
RUNTIME_RECORD_CONVERSIONS(BaseAimMultyLine)
RUNTIME_RECORD_CONVERSIONS(EnemyAimCircle)
RUNTIME_RECORD_CONVERSIONS(EnemyAimLine)
RUNTIME_RECORD_CONVERSIONS(EnemyAttackLine)

void RegisterAimShapesComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BaseAimLine>();
    ComponentTypes::Register<BaseAimMultyLine>();
    ComponentTypes::Register<EnemyAimCircle>();
    ComponentTypes::Register<EnemyAimLine>();
    // EnemyAttackLine has no method bodies here but is registered with the other shapes.
    ComponentTypes::Register<EnemyAttackLine>();
}

}  // namespace Game
