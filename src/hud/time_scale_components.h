#pragma once

// The time scale in scenes: a component that applies its factor while it is enabled, when
// its optional condition source holds at that moment (conditions are read at enable only), and
// the condition sources: settings assets of conditions, all or any of which must hold. An empty
// list of conditions never holds.

#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "hud/time_scale_manager.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ITimeScaleCondition {
public:
    virtual ~ITimeScaleCondition() = default;

    virtual bool IsMet() const = 0;
};

// A condition kept as a settings asset.
class ScriptableTimeScaleCondition : public Engine::ScriptableObject, public ITimeScaleCondition {};

RUNTIME_TYPE_NAME(ScriptableTimeScaleCondition, "Game.ScriptableTimeScaleCondition")

enum class ConditionsBehavior : std::int32_t {
    All = 0,
    Any = 1,
};

RUNTIME_TYPE_NAME(ConditionsBehavior, "Game.ConditionsBehavior")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConditionsBehavior);

class TimeScaleConditionSource : public Engine::Behaviour {
public:
    // All: every condition in order, up to the first that fails; Any: up to the first that holds.
    virtual bool IsMet() const;

    virtual std::vector<const ITimeScaleCondition*> GetConditions() const = 0;

    void SetConditionsBehavior(ConditionsBehavior behavior) { _conditionsBehavior = behavior; }

    template <class Self = TimeScaleConditionSource>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_conditionsBehavior", &Self::_conditionsBehavior)};
    }

private:
    ConditionsBehavior _conditionsBehavior = ConditionsBehavior::All;
};

RUNTIME_TYPE_NAME(TimeScaleConditionSource, "Game.TimeScaleConditionSource")

class ScriptableTimeScaleConditionSource final : public TimeScaleConditionSource {
public:
    std::vector<const ITimeScaleCondition*> GetConditions() const override;

    void SetConditions(std::vector<Engine::Ref<ScriptableTimeScaleCondition>> conditions) {
        _conditions = std::move(conditions);
    }

    template <class Self = ScriptableTimeScaleConditionSource>
    static constexpr auto Fields() {
        return std::tuple_cat(TimeScaleConditionSource::Fields<Self>(),
                              std::tuple{Runtime::Field("_conditions", &Self::_conditions)});
    }

private:
    std::vector<Engine::Ref<ScriptableTimeScaleCondition>> _conditions;
};

RUNTIME_TYPE_NAME(ScriptableTimeScaleConditionSource, "Game.ScriptableTimeScaleConditionSource")

class TimeScaleComponentModifier final : public Engine::Behaviour, public ITimeScaleModifier {
public:
    float TimeScale() const override { return _modifier; }

    void SetModifier(float modifier) { _modifier = modifier; }

    void SetConditionSource(Engine::Ref<TimeScaleConditionSource> source) {
        _conditionSource = std::move(source);
    }

    // The host's manager by default.
    void SetTimeScaleManager(std::shared_ptr<TimeScaleManager> manager) {
        _timeScaleManager = std::move(manager);
    }

    template <class Self = TimeScaleComponentModifier>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_modifier", &Self::_modifier),
                          Runtime::Field("_conditionSource", &Self::_conditionSource)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The manager holds its modifiers shared; this one shares the component's lifetime.
    std::shared_ptr<ITimeScaleModifier> AsModifier();

    float _modifier = 1;
    Engine::Ref<TimeScaleConditionSource> _conditionSource;
    std::shared_ptr<TimeScaleManager> _timeScaleManager;
};

RUNTIME_TYPE_NAME(TimeScaleComponentModifier, "Game.TimeScaleComponentModifier")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScriptableTimeScaleConditionSource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimeScaleComponentModifier);

void RegisterTimeScaleComponentTypes();

}  // namespace Game
