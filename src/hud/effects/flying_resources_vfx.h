#pragma once

// Rewarded goods bursting out of a screen's source as a handful of resource icons that puff
// apart, fly along a bent path to the counter that will show the new total and vanish there,
// optionally with a rising count label at each puff point. Everything runs on the UI canvas in
// unscaled time, so it plays while the game is paused.
//
// - FlyingResourcesVfx: the pooled icon and the three effects: one product (CreateOneShot),
//   several resource sets paced by the icon's settings asset (CreateSet), and a staggered chain
//   along an arc (DoSequenceFlyingArc, stopped by KillArcTween).
// - FlyingResourceCounter: the label; it rises 75 units in its one second of life while it fades.
//
// Grants: a one-shot effect gives its product once, as its last icon lands; a set adds each
// icon's count to the player's storage (forced) as it lands. A flight that ends without landing
// (its icon returned or destroyed first) grants what it still owes at that moment, once, so no
// rewarded goods are lost. A one-shot effect with no target, or with nothing to fly, completes
// at once.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/factory.h"
#include "extensions/core/min_max.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class IProduct;

// The pacing of CreateSet ("FlyingResourcesVfxSettings" in the built-in resources).
class FlyingResourcesVfxSettings final : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "FlyingResourcesVfxSettings";

    const Tarn::MinMax& PuffRadius() const { return _puffRadius; }

    float PuffDuration() const { return _puffDuration; }

    Engine::Ease PuffEase() const { return _puffEase; }

    float FlyDelay() const { return _flyDelay; }

    float FlyShift() const { return _flyShift; }

    float FlyDuration() const { return _flyDuration; }

    const Tarn::MinMax& ArcPowerRange() const { return _arcPowerRange; }

    const Engine::AnimationCurve& FlyCurve() const { return _flyCurve; }

    const Tarn::MinMax& AppearScalingRange() const { return _appearScalingRange; }

    float ScalingDuration() const { return _scalingDuration; }

    const Engine::AnimationCurve& ScalingCurve() const { return _scalingCurve; }

    float FadeInDuration() const { return _fadeInDuration; }

    float FadeOutDuration() const { return _fadeOutDuration; }

    template <class Self = FlyingResourcesVfxSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_puffRadius", &Self::_puffRadius),
                          Field("_puffDuration", &Self::_puffDuration),
                          Field("_puffEase", &Self::_puffEase),
                          Field("_flyDelay", &Self::_flyDelay),
                          Field("_flyShift", &Self::_flyShift),
                          Field("_flyDuration", &Self::_flyDuration),
                          Field("_arcPowerRange", &Self::_arcPowerRange),
                          Field("_flyCurve", &Self::_flyCurve),
                          Field("_appearScalingRange", &Self::_appearScalingRange),
                          Field("_scalingDuration", &Self::_scalingDuration),
                          Field("_scalingCurve", &Self::_scalingCurve),
                          Field("_fadeInDuration", &Self::_fadeInDuration),
                          Field("_fadeOutDuration", &Self::_fadeOutDuration)};
    }

private:
    Tarn::MinMax _puffRadius{50, 170};
    float _puffDuration = 0.2f;
    Engine::Ease _puffEase = Engine::Ease::OutExpo;
    float _flyDelay = 0.1f;
    float _flyShift = 0.03f;
    float _flyDuration = 0.7f;
    Tarn::MinMax _arcPowerRange{0, 100};
    Engine::AnimationCurve _flyCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Tarn::MinMax _appearScalingRange{0.75f, 1};
    float _scalingDuration = 0.7f;
    Engine::AnimationCurve _scalingCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _fadeInDuration = 0.1f;
    float _fadeOutDuration = 0.1f;
};

RUNTIME_TYPE_NAME(FlyingResourcesVfxSettings, "Game.FlyingResourcesVfxSettings");

class FlyingResourcesVfx final : public FactoryProduct {
public:
    using TransformTarget = std::function<Engine::Transform*(ResourceType)>;
    using PositionTarget = std::function<Engine::Vector3(ResourceType)>;

    // The one-shot effect's fixed pacing.
    static constexpr float OneShotPuffSeconds = 0.2f;
    static constexpr float OneShotFlySeconds = 0.7f;
    static constexpr float OneShotShiftSeconds = 0.03f;

    // A pooled icon with the resource's icon, or the sprite; none without a factory.
    static Engine::Ref<FlyingResourcesVfx> Create(ResourceType resourceType);
    static Engine::Ref<FlyingResourcesVfx> Create(const Engine::Ref<Engine::Sprite>& sprite);

    // `set`'s amount split into at most `unitsNum` icons from `sourcePosition` to
    // `targetPosition(type)` (the product's resource type, None for other kinds); with
    // `addResources` the product is given once, as the last icon lands. `onComplete` after the
    // last landing, or at once when there is no target or nothing to fly.
    static void CreateOneShot(const Engine::Vector3& sourcePosition,
                              const TransformTarget& targetPosition, const std::string& placement,
                              std::shared_ptr<IProduct> set, bool addResources, int unitsNum,
                              bool useRadiusSpawn, float itemScale, float endScale,
                              bool showCounter, std::function<void()> onComplete);

    // Each set's count split into at most `numberOfUnits` icons (the stagger restarts per set),
    // flying to `getTargetPosition(type)`; `onComplete` as each icon arrives, before its count
    // is added to the player's storage under `placement` when `addResources`.
    static void CreateSet(const Engine::Vector3& sourcePosition,
                          const PositionTarget& getTargetPosition, const std::string& placement,
                          bool addResources, int numberOfUnits, std::function<void()> onComplete,
                          std::span<const ResourceSet> sets);

    // `count` icons of `icon` one after another, each flight `delayBetween` seconds long and
    // starting as the previous lands, under `parent` (the icon's own parent when none), through
    // the middle point shifted by `arcOffset` in x, scaled from `startScale` to `midPointScale`
    // over the first half and to `endScale` over the second. `onLanded` after each,
    // `onComplete` after the last.
    static void DoSequenceFlyingArc(const Engine::Ref<Engine::Sprite>& icon,
                                    const Engine::Vector3& startPosition,
                                    const Engine::Vector3& endPosition, int count,
                                    float delayBetween, float startScale, float midPointScale,
                                    float endScale, float arcOffset, Engine::Transform* parent,
                                    std::function<void(Engine::Transform&)> onLanded,
                                    std::function<void()> onComplete);

    // Stops every running arc chain.
    static void KillArcTween();

    void Initialize(const Engine::Ref<Engine::Sprite>& sprite);
    void Initialize(ResourceType resourceType);

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    // Scene configuration: the image and the pacing of CreateSet (its defaults when none).
    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<FlyingResourcesVfxSettings> config = {}) {
        _icon = std::move(icon);
        _config = std::move(config);
    }

    // Raised as an icon lands, with its resource type (None for a sprite's icon) and count;
    // the headless front end follows it.
    static Runtime::Event<ResourceType, int>& Landed();

    template <class Self = FlyingResourcesVfx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_config", &Self::_config)};
    }

protected:
    // A flight cut short by the icon's return grants what it owes.
    void OnDisable() override;
    void OnDestroy() override;

private:
    const FlyingResourcesVfxSettings& Config() const;
    void KillIconTweens();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<FlyingResourcesVfxSettings> _config;
};

RUNTIME_TYPE_NAME(FlyingResourcesVfx, "Game.FlyingResourcesVfx");

class FlyingResourcesVfxFactory final
    : public Factory<FlyingResourcesVfxFactory, FlyingResourcesVfx> {
public:
    template <class Self = FlyingResourcesVfxFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(FlyingResourcesVfxFactory, "Game.FlyingResourcesVfxFactory");

class FlyingResourceCounter final : public FactoryProduct {
public:
    static constexpr float RiseUnits = 75;
    static constexpr float LifeSeconds = 1;

    // A label at the world position, counting from 0 (plus `count`); none without a factory.
    static Engine::Ref<FlyingResourceCounter> Create(const Engine::Vector3& position,
                                                     int count = 0);

    void AddCount(int count);

    int Value() const { return _value; }

    void SetValue(int value);

    bool IsShowing() const { return _isShowing; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    // Scene configuration: the label, the value widget that writes it and its outlines.
    void SetParts(Engine::Ref<Engine::UI::UIText> text,
                  Engine::Ref<Loomwork::UI::UIIntTextValue> amountText,
                  std::vector<Engine::Ref<Engine::UI::Outline>> outline) {
        _text = std::move(text);
        _amountText = std::move(amountText);
        _outline = std::move(outline);
    }

    template <class Self = FlyingResourceCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_amountText", &Self::_amountText),
                          Field("_outline", &Self::_outline)};
    }

protected:
    // A label hidden while it shows goes back to its pool.
    void OnDisable() override;

private:
    void Initialize(const Engine::Vector3& position);
    Engine::Routine Showing();
    void SetAlpha(float alpha);

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Loomwork::UI::UIIntTextValue> _amountText;
    std::vector<Engine::Ref<Engine::UI::Outline>> _outline;
    bool _isShowing = false;
    int _value = 0;
    Engine::RoutineHandle _show;
};

RUNTIME_TYPE_NAME(FlyingResourceCounter, "Game.FlyingResourceCounter");

class FlyingResourceCounterFactory final
    : public Factory<FlyingResourceCounterFactory, FlyingResourceCounter> {
public:
    template <class Self = FlyingResourceCounterFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(FlyingResourceCounterFactory, "Game.FlyingResourceCounterFactory");

// The conversions of these types' fields compile once, in flying_resources_vfx.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlyingResourcesVfxSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlyingResourcesVfx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlyingResourcesVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlyingResourcesVfxFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlyingResourcesVfxFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlyingResourceCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlyingResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlyingResourceCounterFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FlyingResourceCounterFactory);

}  // namespace Game
