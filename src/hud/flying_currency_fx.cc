/*
 * Launches currency icons that burst from a point and land one by one on a target. ShowOptions
 * fills its gaps from the HUD's counter. The first Show validates the options and picks the
 * currency's pool, and the second takes an icon per count from the pool and builds one tween
 * sequence for each. Those sequences outlive the call, so they share the options through a Flight.
 * Each landing gives its icon back to the pool, and the landings that come last lower the counter
 * and run the final callback.
 */
#include "hud/flying_currency_fx.h"

#include <algorithm>
#include <map>
#include <utility>

#include "hud/icon_flight.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/screens/hud_manager.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/currency_control.h"

namespace Game {

namespace {

constexpr float kBurstRadiusMin = 30;
constexpr float kBurstRadiusMax = 150;
constexpr float kBurstSeconds = 0.2f;
// Icon i lands 0.2 + 0.03 * i + 0.7 seconds after the launch: the first at 0.9, the last of 30 at
// 1.77.
constexpr float kFlySeconds = 0.7f;
// Between two icons' departures from the burst, hence between their landings.
constexpr float kStep = 0.03f;
constexpr float kCurrencyFadeSeconds = 0.1f;
constexpr float kFadeHold = 0.75f;
constexpr int kFewIcons = 15;
constexpr int kManyIcons = 30;

// A new UI object with an image under `parent`, keeping its local placement.
Engine::Ref<Engine::UI::Image> NewIcon(const std::string& name, Engine::SceneObject& parent) {
    const Engine::Ref<Engine::SceneObject> object =
        Engine::SceneObject::Create(name, parent.Transform());
    object->AddComponent<Engine::UI::RectTransform>();
    return object->AddComponent<Engine::UI::Image>();
}

// Accepts an empty ref or an image without an object, so the pools can pass on whatever they are
// given.
void DestroyIcon(const Engine::Ref<Engine::UI::Image>& image) {
    if (image && image->SceneObject()) {
        Engine::Object::Destroy(image->SceneObject().Get());
    }
}

// Raising and lowering pass the same two tests, so a show that opted out or has no counter leaves
// the sorting alone both ways.
void SetCounterOnTop(const FlyingCurrencyFx::ShowOptions& options, bool onTop) {
    if (options.setCurrencyControlOnTop && options.CurrencyControl()) {
        options.CurrencyControl()->SetOnTop(onTop);
    }
}

void RunAction(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

// Without a HUD or a definition the icon is still returned, only with no sprite set. An empty ref
// would tell Show that the pool has run out and end the launch.
Engine::Ref<Engine::UI::Image> CurrencyDefinitionParticlesPool::Get(Engine::SceneObject& parent) {
    Engine::Ref<Engine::UI::Image> image = NewIcon("CurrencyParticle", parent);
    const Engine::Ref<Loomwork::UI::HudManager> hud = Loomwork::UI::HudManager::Instance();
    if (const Loomwork::CurrencyDefinition* definition =
            hud ? hud->GetCurrencyDefinition(static_cast<int>(_currency)) : nullptr) {
        image->SetSprite(definition->Icon());
    }
    return image;
}

void CurrencyDefinitionParticlesPool::Return(const Engine::Ref<Engine::UI::Image>& image) {
    DestroyIcon(image);
}

Engine::Ref<Engine::UI::Image> CustomImageParticlesPool::Get(Engine::SceneObject& parent) {
    // A failed lookup leaves the template empty, so the next call searches again.
    if (!_template) {
        _template = Engine::Prefab::Find(_path);
    }
    if (!_template) {
        Runtime::Console::LogError("Failed to load resource at path '" + _path + "'");
        return {};
    }
    const Engine::Ref<Engine::SceneObject> copy = _template->Instantiate(&parent.Transform());
    const Engine::Ref<Engine::UI::Image> image =
        copy ? copy->GetComponent<Engine::UI::Image>() : Engine::Ref<Engine::UI::Image>();
    // A template without an image gives no icon. Its copy already hangs under the parent, and
    // since the caller gets no ref to it, it has to be destroyed here.
    if (!image && copy) {
        Engine::Object::Destroy(copy.Get());
    }
    return image;
}

void CustomImageParticlesPool::Return(const Engine::Ref<Engine::UI::Image>& image) {
    DestroyIcon(image);
}

CustomSpriteParticlesPool::CustomSpriteParticlesPool(Engine::Ref<Engine::Sprite> sprite)
    : _sprite(std::move(sprite)) {}

Engine::Ref<Engine::UI::Image> CustomSpriteParticlesPool::Get(Engine::SceneObject& parent) {
    Engine::Ref<Engine::UI::Image> image = NewIcon("CustomParticle", parent);
    image->SetSprite(_sprite);
    return image;
}

void CustomSpriteParticlesPool::Return(const Engine::Ref<Engine::UI::Image>& image) {
    DestroyIcon(image);
}

// The counter is replaced at each call, but parent and target are filled only while empty. Values
// set by the caller therefore survive, and so do those taken from an earlier currency.
void FlyingCurrencyFx::ShowOptions::SetCurrency(Currency currency) {
    _currency = currency;
    const Engine::Ref<Loomwork::UI::HudManager> hud = Loomwork::UI::HudManager::Instance();
    _currencyControl = hud ? hud->GetCurrencyControl(static_cast<int>(currency))
                           : Engine::Ref<Loomwork::UI::CurrencyControl>();
    if (_currencyControl) {
        if (!_parent && _currencyControl->RectTransform()) {
            _parent = _currencyControl->RectTransform()->SceneObject();
        }
        // Read once, here: the icons fly to where the counter's icon stood at this call, even if
        // it moves before they land.
        if (!_targetPosition && _currencyControl->Image()) {
            _targetPosition = _currencyControl->Image()->Transform().Position();
        }
    }
    // With the amount still 0 this gives 0, which leaves the count open for SetCurrencyAmount.
    UpdateParticlesCount();
}

void FlyingCurrencyFx::ShowOptions::SetCurrencyAmount(int amount) {
    _currencyAmount = amount;
    UpdateParticlesCount();
}

// A counter is not required: a parent and a target set by hand are enough, and the show then runs
// without raising anything.
bool FlyingCurrencyFx::ShowOptions::Validate() const {
    return _parent && _targetPosition && _particlesCount > 0;
}

void FlyingCurrencyFx::ShowOptions::UpdateParticlesCount() {
    if (_particlesCount <= 0) {
        _particlesCount = GetParticlesCountFor(_currencyAmount, _currency);
    }
}

int FlyingCurrencyFx::GetParticlesCountFor(int value, Currency type) {
    // Zero and negative amounts pass through unchanged, and Validate then rejects the count.
    if (value < kFewIcons) {
        return value;
    }
    // The division drops the remainder: money gives 15 icons up to 1599 and 30 from 3000 on, other
    // currencies 15 up to 159 and 30 from 300 on.
    return std::clamp(value / (type == Currency::Money ? 100 : 10), kFewIcons, kManyIcons);
}

// Created at the first call, so a subscriber may come before or after the first show and still
// reach the same event.
Runtime::Event<Currency, int>& FlyingCurrencyFx::Launched() {
    static Runtime::Event<Currency, int> event;
    return event;
}

void FlyingCurrencyFx::Show(ShowOptions options) {
    if (!options.Validate()) {
        RunAction(options.callback);
        return;
    }
    // Raised before any icon is taken, so the number is the planned count even if the pool gives
    // fewer.
    Launched().Raise(options.GetCurrency(), options.ParticlesCount());
    // One pool per currency, kept for the program's life.
    static std::map<Currency, std::shared_ptr<IParticlesPool>> pools;
    // A currency seen for the first time gets an empty entry, which is filled in place through
    // this reference.
    std::shared_ptr<IParticlesPool>& pool = pools[options.GetCurrency()];
    if (!pool) {
        pool = std::make_shared<CurrencyDefinitionParticlesPool>(options.GetCurrency());
    }
    Show(std::move(options), pool);
}

void FlyingCurrencyFx::Show(ShowOptions options,
                            const std::shared_ptr<IParticlesPool>& particlesPool) {
    struct Flight {
        ShowOptions options;
        // The landing that puts the counter back: the last icon's, or the last launched one's
        // when the pool stopped giving icons.
        int lastLaunched = 0;
    };

    // Shared by the landing callbacks, which run long after this function has returned; each holds
    // a reference, so the options live as long as any of them.
    const auto flight = std::make_shared<Flight>(Flight{std::move(options), 0});
    const ShowOptions& show = flight->options;
    const Engine::Vector3 target = show.TargetPosition().value_or(Engine::Vector3::Zero());
    // Needs a count of at least 1: with 0 the loop is skipped and no callback runs.
    const int last = show.ParticlesCount() - 1;
    flight->lastLaunched = last;
    for (int i = 0; i <= last; ++i) {
        Engine::Ref<Engine::UI::Image> image =
            show.Parent() ? particlesPool->Get(*show.Parent()) : Engine::Ref<Engine::UI::Image>();
        if (!image) {
            // Landings read this value when they happen, so icons already launched see the change.
            // With 5 planned and 2 given, it becomes 1: icon 1 lowers the counter when it lands.
            // The callback runs now and not again, since index 4 never flies.
            flight->lastLaunched = i - 1;
            // Without any icon on its way the counter still moves to its value.
            if (i == 0) {
                RunAction(show.firstHitCallback);
                SetCounterOnTop(show, false);
            }
            RunAction(show.callback);
            return;
        }
        SetCounterOnTop(show, true);
        Engine::Transform& transform = image->Transform();
        transform.SetPosition(show.sourcePosition);
        const Engine::Vector3 burst = IconBurstPoint(
            show.sourcePosition, Engine::Random::Range(kBurstRadiusMin, kBurstRadiusMax));
        // Icons thrown to the right get the opposite arc sign to those thrown to the left or
        // straight up or down.
        const float arcDirection = burst.x - show.sourcePosition.x > 0 ? -1.0f : 1.0f;
        // All icons burst together and then wait in turn; icon 2 waits 0.06 s and lands at 0.96.
        const float shift = kStep * static_cast<float>(i);
        Engine::Sequence sequence = Engine::Tweens::Sequence();
        sequence
            .Append(Engine::TransformTweens::Move(transform, burst, kBurstSeconds)
                        .SetEase(Engine::Ease::OutExpo))
            .AppendInterval(shift)
            .Append(Loomwork::TweeningExtensions::DOFlyTo(transform, target, kFlySeconds,
                                                          arcDirection, 0)
                        .SetEase(Engine::Ease::InOutQuad));
        // Appended ahead of the landing callback, so the first hit is heard before the first
        // landing. An unset function is not appended.
        if (i == 0 && show.firstHitCallback) {
            sequence.AppendCallback(show.firstHitCallback);
        }
        // Holds the pool as well, which may have no other owner by now. The id is worked out from
        // the image, so the kill must come before Return destroys the icon's object. The counter
        // goes down before the final callback runs.
        sequence.AppendCallback([flight, particlesPool, image, last, i] {
            Engine::Tweens::Kill(IconTweenId(*image));
            particlesPool->Return(image);
            RunAction(flight->options.flyEndRepeatFx);
            if (i == flight->lastLaunched) {
                SetCounterOnTop(flight->options, false);
            }
            if (i == last) {
                RunAction(flight->options.callback);
            }
        });
        sequence.SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(IconTweenId(*image))
            .SetLink(image->SceneObject());
        // Hold and growth delay both include the icon's own wait. For icon 2 growth starts at 0.2
        // + 0.06 = 0.26 s, just as its flight begins.
        FadeIconInAndOut(*image, kCurrencyFadeSeconds, kFadeHold + shift, kCurrencyFadeSeconds);
        GrowIcon(*image, Engine::Random::Range(show.startingScaleMin, show.startingScaleMax),
                 kFlySeconds, kBurstSeconds + shift);
    }
}

}  // namespace Game
