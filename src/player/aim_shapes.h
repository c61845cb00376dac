#pragma once

// The warnings an enemy attack draws on the ground during its wind-up: a line whose foreground
// fills from one end as the attack comes (BaseAimLine, several at once with BaseAimMultyLine), a
// circle with a growing dot (EnemyAimCircle), a line that follows the first character in reach
// (EnemyAimLine) or a fixed one (EnemyAttackLine). Nothing is drawn while the settings switch
// the void zones off; the timing is the same either way. BeginAttack lasts the given time; a
// time of 0 or less ends at once, full.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CharacterHealthTrigger;

class BaseAimLine : public Engine::Behaviour {
public:
    bool Available() const { return _available; }

    void Enable(bool value);
    void UpdateFill(float fill);
    void UpdateAim(float distance);
    void UpdateAim(const Engine::Vector3& point);

    void SetSprites(Engine::Ref<Engine::SpriteRenderer> foreground,
                    Engine::Ref<Engine::SpriteRenderer> background, float scale = 2) {
        _foreground = std::move(foreground);
        _background = std::move(background);
        _scale = scale;
    }

    template <class Self = BaseAimLine>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_foreground", &Self::_foreground),
                          Field("_background", &Self::_background), Field("_scale", &Self::_scale)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _foreground;
    Engine::Ref<Engine::SpriteRenderer> _background;
    float _scale = 2;
    bool _available = true;
};

RUNTIME_TYPE_NAME(BaseAimLine, "Game.BaseAimLine");

class BaseAimMultyLine : public Engine::Behaviour {
public:
    Engine::Routine BeginAttack(float time);

    template <class Action>
    void ForEachAimLine(Action&& action) {
        for (const auto& line : _aimLines) {
            if (line) {
                action(*line);
            }
        }
    }

    void SetAimLines(std::vector<Engine::Ref<BaseAimLine>> lines) { _aimLines = std::move(lines); }

    template <class Self = BaseAimMultyLine>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_aimLines", &Self::_aimLines)};
    }

private:
    std::vector<Engine::Ref<BaseAimLine>> _aimLines;
};

RUNTIME_TYPE_NAME(BaseAimMultyLine, "Game.BaseAimMultyLine");

class EnemyAimShape : public Engine::Behaviour {
public:
    virtual Engine::Routine BeginAttack(float time) = 0;
    virtual void Enable(bool value) = 0;
};

RUNTIME_TYPE_NAME(EnemyAimShape, "Game.EnemyAimShape");

class EnemyAimCircle : public EnemyAimShape {
public:
    Engine::Routine BeginAttack(float time) override;
    // Scaled to the attack zone's radius (1 without one); the circle shows exactly while on.
    void Enable(bool value) override;

    void SetParts(Engine::Ref<Engine::SceneObject> indicator, Engine::Ref<Engine::SceneObject> dot,
                  Engine::Ref<CharacterHealthTrigger> attackTrigger = {});

    template <class Self = EnemyAimCircle>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_explosionIndicator", &Self::_explosionIndicator),
                          Field("_explosionIndicatorDot", &Self::_explosionIndicatorDot),
                          Field("_attackTrigger", &Self::_attackTrigger)};
    }

protected:
    void OnEnable() override { Enable(false); }

private:
    Engine::Ref<Engine::SceneObject> _explosionIndicator;
    Engine::Ref<Engine::SceneObject> _explosionIndicatorDot;
    Engine::Ref<CharacterHealthTrigger> _attackTrigger;
};

RUNTIME_TYPE_NAME(EnemyAimCircle, "Game.EnemyAimCircle");

// A line along the attack; with a trigger it points at the first character in reach.
class EnemyAimLine : public EnemyAimShape {
public:
    Engine::Routine BeginAttack(float time) override;
    void Enable(bool value) override;
    void UpdateAim(float distance);

    void SetParts(Engine::Ref<BaseAimLine> line, Engine::Ref<CharacterHealthTrigger> trigger = {}) {
        _aimLine = std::move(line);
        _trigger = std::move(trigger);
    }

    template <class Self = EnemyAimLine>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_aimLine", &Self::_aimLine),
                          Runtime::Field("_trigger", &Self::_trigger)};
    }

private:
    Engine::Ref<BaseAimLine> _aimLine;
    Engine::Ref<CharacterHealthTrigger> _trigger;
};

RUNTIME_TYPE_NAME(EnemyAimLine, "Game.EnemyAimLine");

// EnemyAimLine without the aim.
class EnemyAttackLine : public EnemyAimLine {};

RUNTIME_TYPE_NAME(EnemyAttackLine, "Game.EnemyAttackLine");

// The conversions of these components' fields compile once, in aim_shapes.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BaseAimLine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BaseAimMultyLine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemyAimCircle);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemyAimLine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemyAttackLine);

}  // namespace Game
