#pragma once

// Floating health bars drawn on the HUD over characters and other damageable objects. A bar is a
// pooled product of the scene's HealthBarFactory, keyed by HealthBarType; its owner creates it
// when it should show (BaseHealthBar::Create) and writes its value. The main fill jumps to each
// value; an optional second fill trails it over 0.5 s. The bar's tweens run under its own id
// ("Value" and the object's instance id), so each write or grow replaces the running ones.

#include <cstdint>
#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class RoundedRectFillImage;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

enum class HealthBarType : std::int32_t {
    Player = 0,
    Enemy = 1,
    Fish = 2,
    Tentacle = 3,
    AnimalRed = 4,
    Cthulhu = 5,
    StoneGolem = 6,
    Kraken = 7,
    AnimalBlue = 8,
    EnemySmall = 9,
    Boss = 10,
    ResourceEmitter = 11,
};
RUNTIME_TYPE_NAME(HealthBarType, "Game.HealthBarType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HealthBarType);

class BaseHealthBar : public TypedFactoryProduct<HealthBarType> {
public:
    // A bar of `type` from the scene's factory, initialised; none without a factory (or a
    // template of the type).
    static Engine::Ref<BaseHealthBar> Create(HealthBarType type,
                                             Engine::Ref<Engine::SceneObject> target,
                                             const Engine::Vector3& offset,
                                             const std::string& name);

    const Engine::Ref<Engine::SceneObject>& Target() const { return _target; }

    const Engine::Vector3& Offset() const { return _offset; }

    float Value() const { return _value; }

    // Stops a grow, sets the main fill at once and tweens the second fill to `value` in 0.5 s.
    void SetValue(float value);

    // value / initialValue within [0, 1]; an initial value of 0 (or less) shows an empty bar.
    void UpdateHealthValue(float value, float initialValue);

    // Both fills from 0 to the value over 2 s of real time.
    void GrowHealth();

    // Both fills from 0 over one second of game time, the second one scaled by the value.
    void ShowHealthGrow();

    void StopHealthGrow();

    const std::string& ValueFillId() const { return _valueFillId; }

    virtual void SetMaxValue(float maxHp) { (void)maxHp; }

    virtual void Initialize(Engine::Ref<Engine::SceneObject> target, const Engine::Vector3& offset,
                            const std::string& ownerName);

    void SetParts(Engine::Ref<Loomwork::UI::RoundedRectFillImage> image,
                  Engine::Ref<Loomwork::UI::RoundedRectFillImage> additionalImage,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> ownerName);

    template <class Self = BaseHealthBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<HealthBarType>, Self>(),
                              std::tuple{Field("_image", &Self::_image),
                                         Field("_additionalImage", &Self::_additionalImage),
                                         Field("_ownerName", &Self::_ownerName)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine HealthGrowRoutine();
    void KillTweens();
    void SetFills(float main, float additional);

    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _image;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _additionalImage;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _ownerName;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _offset;
    float _value = 0;
    std::string _valueFillId;
    Engine::RoutineHandle _healthGrowRoutine;
};

RUNTIME_TYPE_NAME(BaseHealthBar, "Game.BaseHealthBar");

// The bar that follows its target on the HUD.
class HealthBar : public BaseHealthBar {
public:
    // Parked off screen to the right and drawn under the other HUD elements until it is placed.
    void Initialize(Engine::Ref<Engine::SceneObject> target, const Engine::Vector3& offset,
                    const std::string& ownerName) override;

protected:
    // Over the target's position plus the offset, while the target is active in the hierarchy.
    void LateUpdate() override;
};

RUNTIME_TYPE_NAME(HealthBar, "Game.HealthBar");

// The bar shown inside a UI panel, where the panel's layout places it.
class UIHealthBar final : public BaseHealthBar {};

RUNTIME_TYPE_NAME(UIHealthBar, "Game.UIHealthBar");

class HealthBarFactory final : public TypedFactory<HealthBarFactory, BaseHealthBar, HealthBarType> {
};

RUNTIME_TYPE_NAME(HealthBarFactory, "Game.HealthBarFactory");

// The conversions of these components' fields compile once, in health_bar.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HealthBar);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIHealthBar);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HealthBarFactory);

}  // namespace Game
