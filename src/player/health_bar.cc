/*
 * Shows a character's health as a main fill and an additional fill that trails behind it, and
 * keeps the bar over its target on screen. Create takes a bar from the factory and initializes it;
 * later values come through SetValue or UpdateHealthValue. Two animations fill the bar from empty:
 * GrowHealth with tweens and ShowHealthGrow with a routine. They write to the same images as
 * SetValue, so the tweens share one id per bar and the routine is stopped through its handle.
 */
#include "player/health_bar.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

namespace {

constexpr float kTrailTime = 0.5f;
// Applies to the tweens of GrowHealth; HealthGrowRoutine takes one second of game time instead.
constexpr float kGrowTime = 2;

}  // namespace

// Returns an empty reference when there is no factory or it yields no bar, so callers must check
// the result.
Engine::Ref<BaseHealthBar> BaseHealthBar::Create(HealthBarType type,
                                                 Engine::Ref<Engine::SceneObject> target,
                                                 const Engine::Vector3& offset,
                                                 const std::string& name) {
    HealthBarFactory* factory = HealthBarFactory::Instance().Get();
    if (factory == nullptr) {
        return {};
    }
    Engine::Ref<BaseHealthBar> bar = factory->Create(type);
    if (bar) {
        bar->Initialize(std::move(target), offset, name);
    }
    return bar;
}

void BaseHealthBar::Awake() {
    // The instance id keeps the tween id unique, so killing this bar's tweens leaves those of
    // other bars running.
    _valueFillId = Runtime::Format("Value{0}", InstanceId());
}

void BaseHealthBar::OnDestroy() {
    // A tween left running would go on writing to the images of a destroyed bar.
    KillTweens();
}

void BaseHealthBar::SetParts(Engine::Ref<Loomwork::UI::RoundedRectFillImage> image,
                             Engine::Ref<Loomwork::UI::RoundedRectFillImage> additionalImage,
                             Engine::Ref<Loomwork::Localization::LocalizedTextModule> ownerName) {
    _image = std::move(image);
    _additionalImage = std::move(additionalImage);
    _ownerName = std::move(ownerName);
}

// A bar starts full whatever it showed before. The name is used as a localization key, and an
// empty one hides the label.
void BaseHealthBar::Initialize(Engine::Ref<Engine::SceneObject> target,
                               const Engine::Vector3& offset, const std::string& ownerName) {
    _target = std::move(target);
    _offset = offset;
    SetValue(1);
    if (_ownerName) {
        _ownerName->SceneObject()->SetActive(!ownerName.empty());
        if (!ownerName.empty()) {
            _ownerName->SetKey(ownerName);
        }
    }
}

void BaseHealthBar::SetValue(float value) {
    _value = value;
    // The routine writes both fills each frame and would overwrite the new value, so it is stopped
    // first.
    StopHealthGrow();
    if (_image) {
        _image->SetFillAmount(value);
    }
    if (_additionalImage) {
        // Ends the previous trail, so two tweens never pull at the same fill. On a drop from 1 to
        // 0.4 the main fill jumps while this one follows over half a second.
        KillTweens();
        _additionalImage->DOFillAmount(value, kTrailTime).SetId(_valueFillId);
    }
}

// 30 of 120 gives 0.25 and 150 of 120 is capped at 1. An initial value of zero or less gives an
// empty bar instead of a division by zero.
void BaseHealthBar::UpdateHealthValue(float value, float initialValue) {
    SetValue(initialValue > 0 ? std::clamp(value / initialValue, 0.0f, 1.0f) : 0.0f);
}

// Both fills rise from zero to the stored value in unscaled time, so the animation also runs while
// the game is paused by its time scale.
void BaseHealthBar::GrowHealth() {
    KillTweens();
    SetFills(0, 0);
    for (const auto& fill : {_image, _additionalImage}) {
        if (fill) {
            fill->DOFillAmount(_value, kGrowTime)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(_valueFillId);
        }
    }
}

void BaseHealthBar::ShowHealthGrow() {
    KillTweens();
    if (_healthGrowRoutine.IsRunning()) {
        StopRoutine(_healthGrowRoutine);
    }
    _healthGrowRoutine = StartRoutine(HealthGrowRoutine());
}

// Tweens are killed only if the routine was running; otherwise the call changes nothing.
void BaseHealthBar::StopHealthGrow() {
    if (_healthGrowRoutine.IsRunning()) {
        KillTweens();
        StopRoutine(_healthGrowRoutine);
    }
}

Engine::Routine BaseHealthBar::HealthGrowRoutine() {
    for (float t = 0; t < 1;) {
        t += Engine::Time::DeltaTime();
        SetFills(t, t * _value);
        co_yield nullptr;
    }
}

void BaseHealthBar::KillTweens() {
    Engine::Tweens::Kill(_valueFillId);
}

void BaseHealthBar::SetFills(float main, float additional) {
    if (_image) {
        _image->SetFillAmount(main);
    }
    if (_additionalImage) {
        _additionalImage->SetFillAmount(additional);
    }
}

void HealthBar::Initialize(Engine::Ref<Engine::SceneObject> target, const Engine::Vector3& offset,
                           const std::string& ownerName) {
    BaseHealthBar::Initialize(std::move(target), offset, ownerName);
    // Parks the bar a screen width to the side until LateUpdate places it.
    Transform().SetLocalPosition({static_cast<float>(Engine::Screen::Width()), 0, 0});
    Transform().SetAsFirstSibling();
}

// Runs after the frame's updates, so the bar follows where the target has moved to. Without an
// active target it stays at its last place.
void HealthBar::LateUpdate() {
    const Engine::Ref<Engine::SceneObject>& target = Target();
    auto* element = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
    if (target && target->ActiveInHierarchy() && element != nullptr) {
        PlayerServices::Current().PlaceWorldToRectPoint(*element,
                                                        target->Transform().Position() + Offset());
    }
}

RUNTIME_ENUM_MEMBERS(HealthBarType, Player, Enemy, Fish, Tentacle, AnimalRed, Cthulhu, StoneGolem,
                     Kraken, AnimalBlue, EnemySmall, Boss, ResourceEmitter)

RUNTIME_RECORD_CONVERSIONS(HealthBar)
RUNTIME_RECORD_CONVERSIONS(UIHealthBar)
RUNTIME_RECORD_CONVERSIONS(HealthBarFactory)

void RegisterHealthBarComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<HealthBar>();
    ComponentTypes::Register<UIHealthBar>();
    ComponentTypes::Register<HealthBarFactory>();
}

}  // namespace Game
