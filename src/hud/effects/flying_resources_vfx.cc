/*
 * Flies resource icons from a source point to a target and hands over the resources as they land.
 * CreateOneShot and CreateSet split an amount into icons, take an effect for each from the factory
 * and build a tween sequence of puff, pause and arc, whose last callback destroys the effect,
 * raises Landed and settles the grant. The grant and a landed flag are shared with the sequence's
 * kill handler, so a flight cut short still pays out, and pays once. DoSequenceFlyingArc moves
 * icons for show, with no grant, and FlyingResourceCounter is the rising, fading number shown at a
 * puff.
 */
#include "hud/effects/flying_resources_vfx.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "hud/icon_flight.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "ui/tweening/tweening_extensions.h"
#include "world/helpers.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// The puff distance is drawn between these two when CreateOneShot is asked for a radius spawn;
// otherwise it is 0.
constexpr float kOneShotRadiusMin = 30;
constexpr float kOneShotRadiusMax = 150;
constexpr float kOneShotFadeSeconds = 0.1f;
// Added to the icon's own shift to give the hold between fade-in and fade-out, so icons that leave
// later stay visible longer.
constexpr float kOneShotFadeHold = 0.75f;
// Outlines take this share of the text's alpha: at a text alpha of 0.5 they get 0.1.
constexpr float kCounterOutlineShare = 0.2f;

// What one flight still owes: given once, by its landing or by the flight's end without one.
class PendingGrant {
public:
    explicit PendingGrant(std::function<void()> give) : _give(std::move(give)) {}

    // The function is moved out and the member cleared before the call, so a second Settle, even
    // one made from inside give(), finds nothing to do. The explicit nullptr matters because a
    // moved-from std::function need not be empty.
    void Settle() {
        if (_give) {
            std::function<void()> give = std::move(_give);
            _give = nullptr;
            give();
        }
    }

private:
    std::function<void()> _give;
};

// The address of a static is an id nothing else can share. All arc chains carry this same one,
// which lets KillArcTween reach them together.
Engine::TweenId ArcId() {
    static const char tag = 0;
    return Engine::TweenId(&tag);
}

Engine::EaseFunction CurveEase(const Engine::AnimationCurve& curve) {
    // The curve is captured by copy, so the ease doesn't depend on the settings object staying
    // alive.
    return [curve](float t) {
        return curve.Evaluate(t);
    };
}

// The flight's sequence ends in its landing; killed before that, it settles what it owes.
void Fly(Engine::Sequence& sequence, const std::shared_ptr<PendingGrant>& grant,
         const std::shared_ptr<bool>& landed) {
    // Unscaled time keeps icons flying while the game's time scale is 0. The landed check matters
    // when several icons share one grant: the first of three lands without settling, and if its
    // sequence is then killed, the product must still wait for the last icon.
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).OnKill([grant, landed] {
        if (!*landed && grant) {
            grant->Settle();
        }
    });
}

}  // namespace

// One event for all effects, raised once per landed icon with that icon's share and not the total.
Runtime::Event<ResourceType, int>& FlyingResourcesVfx::Landed() {
    static Runtime::Event<ResourceType, int> event;
    return event;
}

// Returns an empty reference when the scene has no factory, so callers must test the result before
// using it.
Engine::Ref<FlyingResourcesVfx> FlyingResourcesVfx::Create(ResourceType resourceType) {
    const Engine::Ref<FlyingResourcesVfxFactory>& factory = FlyingResourcesVfxFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FlyingResourcesVfx> vfx = factory->Create();
    if (vfx) {
        vfx->Initialize(resourceType);
    }
    return vfx;
}

// For a given picture; the other overload looks the icon up by resource type.
Engine::Ref<FlyingResourcesVfx>
FlyingResourcesVfx::Create(const Engine::Ref<Engine::Sprite>& sprite) {
    const Engine::Ref<FlyingResourcesVfxFactory>& factory = FlyingResourcesVfxFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FlyingResourcesVfx> vfx = factory->Create();
    if (vfx) {
        vfx->Initialize(sprite);
    }
    return vfx;
}

void FlyingResourcesVfx::Initialize(const Engine::Ref<Engine::Sprite>& sprite) {
    if (_icon) {
        _icon->SetSprite(sprite);
    }
}

void FlyingResourcesVfx::Initialize(ResourceType resourceType) {
    if (_icon) {
        SetResourceIcon(*_icon, resourceType);
    }
}

// Without assigned settings the built-in defaults apply. They are static so that the returned
// reference stays valid.
const FlyingResourcesVfxSettings& FlyingResourcesVfx::Config() const {
    static const FlyingResourcesVfxSettings defaults;
    return _config ? *_config : defaults;
}

// Stops everything tagged with the icon's id, including the flight sequence itself. Killing a
// flight that hasn't landed runs its kill handler, so this can hand over resources.
void FlyingResourcesVfx::KillIconTweens() {
    if (_icon) {
        Engine::Tweens::Kill(IconTweenId(*_icon));
    }
}

// Disabling an effect in mid-air ends its flight here, and what it still owes is given at that
// moment.
void FlyingResourcesVfx::OnDisable() {
    KillIconTweens();
}

void FlyingResourcesVfx::OnDestroy() {
    if (_icon) {
        // A fade cut off halfway leaves the icon partly transparent; white makes it opaque again.
        _icon->SetColor(Engine::Color::White());
    }
    KillIconTweens();
}

// The icons only divide the amount for show: the product is given whole, by one grant shared among
// them, and onComplete goes with the last icon's landing.
void FlyingResourcesVfx::CreateOneShot(const Engine::Vector3& sourcePosition,
                                       const TransformTarget& targetPosition,
                                       const std::string& placement, std::shared_ptr<IProduct> set,
                                       bool addResources, int unitsNum, bool useRadiusSpawn,
                                       float itemScale, float endScale, bool showCounter,
                                       std::function<void()> onComplete) {
    // The cast gives null for a product that isn't a resource, and for a null set. The type is
    // then None, which is also what the target function is asked about.
    const auto* resource = dynamic_cast<const ResourceProduct*>(set.get());
    const ResourceType type = resource != nullptr ? resource->Type() : ResourceType::None;
    Engine::Transform* target = targetPosition ? targetPosition(type) : nullptr;
    // A missing set or target gives an empty list, so past the early return below both pointers
    // are known to be non-null.
    const std::vector<int> counts = target != nullptr && set
                                        ? Helpers::CalculateCounts(set->Amount(), unitsNum)
                                        : std::vector<int>{};
    if (counts.empty()) {
        // Without a target, or with nothing to fly, whoever waits goes on at once.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Read once, before the flights start: the icons don't follow a target that moves later.
    const Engine::Vector3 end = target->Position();
    Engine::Ref<Engine::Sprite> sprite;
    // The product's own icon comes first; without one, the loop below falls back to the icon of
    // the resource type.
    if (const auto& view = set->View(); view && view->Icon) {
        sprite = Engine::Ref<Engine::Sprite>(view->Icon->Asset());
    }
    // One product, given once, as the last icon lands (or as a flight is cut short).
    std::shared_ptr<PendingGrant> grant;
    if (addResources) {
        // The closure holds the product by shared pointer, so it lives until it is given, even if
        // the caller lets go of it.
        grant = std::make_shared<PendingGrant>(
            [set, placement] { set->Give(nullptr, placement, false); });
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Engine::Ref<FlyingResourcesVfx> vfx = sprite ? Create(sprite) : Create(type);
        if (!vfx || !vfx->_icon) {
            continue;
        }
        const bool last = i + 1 == counts.size();
        const int count = counts[i];
        // All icons puff out together, but icon i waits i shifts before flying, so they arrive one
        // after another.
        const float shift = static_cast<float>(i) * OneShotShiftSeconds;
        Engine::Transform& transform = vfx->Transform();
        transform.SetPosition(sourcePosition);
        const float radius =
            useRadiusSpawn ? Engine::Random::Range(kOneShotRadiusMin, kOneShotRadiusMax) : 0.0f;
        const Engine::Vector3 puff = IconBurstPoint(sourcePosition, radius);
        // A puff to the right of the source bends the arc with -1, a puff to the left or straight
        // on it with 1. An offset of 20 gives -1. CreateSet uses the opposite signs.
        const float arcDirection = puff.x - sourcePosition.x > 0 ? -1.0f : 1.0f;
        const auto landed = std::make_shared<bool>(false);
        Engine::UI::Image& image = *vfx->_icon;
        Engine::Sequence sequence = Engine::Tweens::Sequence();
        sequence.Append(Engine::TransformTweens::Move(transform, puff, OneShotPuffSeconds)
                            .SetEase(Engine::Ease::OutExpo));
        if (showCounter) {
            sequence.AppendCallback([puff, count] { FlyingResourceCounter::Create(puff, count); });
        }
        sequence.AppendInterval(shift)
            .Append(Loomwork::TweeningExtensions::DOFlyTo(transform, end, OneShotFlySeconds,
                                                          arcDirection, 0)
                        .SetEase(Engine::Ease::InOutQuad))
            .AppendCallback([vfx, type, count, last, grant, landed, onComplete] {
                *landed = true;
                // The flag has to be set before this line. The sequence carries the icon's id, so
                // it is killed here too, and its handler would otherwise take the landing for an
                // interrupted flight and settle the shared grant too early.
                vfx->KillIconTweens();
                vfx->Destroy();
                // Listeners hear of the landing before the product is given, so they can't yet
                // count on the new amount being in the storage.
                Landed().Raise(type, count);
                // The icon with the highest index has the longest shift and the same flight time
                // as the others, so it is the last to arrive.
                if (last && grant) {
                    grant->Settle();
                }
                if (last && onComplete) {
                    onComplete();
                }
            })
            .SetId(IconTweenId(image));
        Fly(sequence, grant, landed);
        FadeIconInAndOut(image, kOneShotFadeSeconds, shift + kOneShotFadeHold, kOneShotFadeSeconds);
        const float scale = Engine::Random::Range(0.6f, 1.0f) * itemScale;
        // A scale this close to 1 isn't worth a tween. A draw of 0.8 with an itemScale of 1.25
        // gives 1, and the icon keeps its size.
        if (std::abs(scale - 1) > 0.01f) {
            transform.SetLocalScale(Engine::Vector3::One() * scale);
            Engine::TransformTweens::Scale(transform, 1.0f, scale * endScale)
                .SetEase(Engine::Ease::InSine)
                .SetDelay(shift + OneShotPuffSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(IconTweenId(image));
        }
    }
}

// Here each icon carries its own share: it has its own grant, and onComplete runs at every landing
// and not just the last. Every set starts from the same point and at the same time.
void FlyingResourcesVfx::CreateSet(const Engine::Vector3& sourcePosition,
                                   const PositionTarget& getTargetPosition,
                                   const std::string& placement, bool addResources,
                                   int numberOfUnits, std::function<void()> onComplete,
                                   std::span<const ResourceSet> sets) {
    for (const ResourceSet& set : sets) {
        const ResourceType type = set.Type();
        // Without a target function the icons fly to the origin.
        const Engine::Vector3 end =
            getTargetPosition ? getTargetPosition(type) : Engine::Vector3::Zero();
        const std::vector<int> counts = Helpers::CalculateCounts(set.Count(), numberOfUnits);
        for (std::size_t j = 0; j < counts.size(); ++j) {
            Engine::Ref<FlyingResourcesVfx> vfx = Create(type);
            if (!vfx || !vfx->_icon) {
                continue;
            }
            const FlyingResourcesVfxSettings& config = vfx->Config();
            const int count = counts[j];
            Engine::Transform& transform = vfx->Transform();
            transform.SetPosition(sourcePosition);
            const Engine::Vector3 puff =
                IconBurstPoint(sourcePosition, config.PuffRadius().GetRandomBetween());
            // The index restarts with each set, so different resources leave side by side. With a
            // delay of 0.2 and a shift of 0.1, the third icon of a set (j = 2) waits 0.4 s after
            // its puff.
            const float interval = config.FlyDelay() + config.FlyShift() * static_cast<float>(j);
            const float arcFlexion = config.ArcPowerRange().GetRandomBetween();
            const float arcDirection = puff.x - sourcePosition.x > 0 ? 1.0f : -1.0f;
            std::shared_ptr<PendingGrant> grant;
            if (addResources) {
                grant = std::make_shared<PendingGrant>([type, count, placement] {
                    // The save is looked up on landing and not at the start, so the share goes to
                    // whichever save is current then; with none, nothing is added.
                    if (const auto save = CurrentSave()) {
                        SaveArea<ResourceStorageArea>(save)->AddResource(
                            std::string(ResourceStorage::PlayerStorageName), type, count, placement,
                            true);
                    }
                });
            }
            const auto landed = std::make_shared<bool>(false);
            Engine::UI::Image& image = *vfx->_icon;
            Engine::Sequence sequence = Engine::Tweens::Sequence();
            sequence
                .Append(Engine::TransformTweens::Move(transform, puff, config.PuffDuration())
                            .SetEase(config.PuffEase()))
                .AppendCallback([puff, count] { FlyingResourceCounter::Create(puff, count); })
                .AppendInterval(interval)
                .Append(Loomwork::TweeningExtensions::DOFlyTo(transform, end, config.FlyDuration(),
                                                              arcDirection, arcFlexion)
                            .SetEase(CurveEase(config.FlyCurve())))
                .AppendCallback([vfx, type, count, grant, landed, onComplete] {
                    *landed = true;
                    // Runs ahead of the clean-up, the event and the grant, so the callback must
                    // not expect this icon's share in the storage yet.
                    if (onComplete) {
                        onComplete();
                    }
                    vfx->KillIconTweens();
                    vfx->Destroy();
                    Landed().Raise(type, count);
                    if (grant) {
                        grant->Settle();
                    }
                })
                .SetId(IconTweenId(image));
            Fly(sequence, grant, landed);
            FadeIconInAndOut(image, config.FadeInDuration(), interval + config.FlyDuration(),
                             config.FadeOutDuration());
            const float scale = config.AppearScalingRange().GetRandomBetween();
            // The icon appears at the drawn scale and returns to 1. This tween runs beside the
            // sequence and not inside it, so it needs its own delay, time mode and id to be killed
            // with the rest.
            if (std::abs(scale - 1) > 0.01f) {
                transform.SetLocalScale(Engine::Vector3::One() * scale);
                Engine::TransformTweens::Scale(transform, 1.0f, config.ScalingDuration())
                    .SetEase(CurveEase(config.ScalingCurve()))
                    .SetDelay(interval)
                    .SetTimeMode(Engine::TimeMode::Unscaled)
                    .SetId(IconTweenId(image));
            }
        }
    }
}

// delayBetween is both the gap between starts and the length of a flight, so an icon leaves as the
// one before it lands: with 0.5, the first flies from 0 to 0.5 s and the second from 0.5 to 1 s.
// Nothing is granted here.
void FlyingResourcesVfx::DoSequenceFlyingArc(
    const Engine::Ref<Engine::Sprite>& icon, const Engine::Vector3& startPosition,
    const Engine::Vector3& endPosition, int count, float delayBetween, float startScale,
    float midPointScale, float endScale, float arcOffset, Engine::Transform* parent,
    std::function<void(Engine::Transform&)> onLanded, std::function<void()> onComplete) {
    // The path bends through the midpoint, pushed sideways. From x = 0 to x = 10 with an arcOffset
    // of 3, it passes through x = 8.
    Engine::Vector3 middle = (startPosition + endPosition) * 0.5f;
    middle.x += arcOffset;
    for (int k = 0; k < count; ++k) {
        Engine::Ref<FlyingResourcesVfx> vfx = Create(icon);
        if (!vfx || !vfx->_icon) {
            continue;
        }
        const bool last = k + 1 == count;
        Engine::Ref<Engine::UI::Image> image = vfx->_icon;
        image->SetColor(Engine::Color::White());
        vfx->Transform().SetLocalScale(Engine::Vector3::One());
        // The image's own transform flies, not the effect's. It is moved under the given parent,
        // or beside the effect when there is none.
        Engine::Transform& flying = image->Transform();
        flying.SetParent(parent != nullptr ? parent : vfx->Transform().Parent());
        flying.SetPosition(startPosition);
        flying.SetLocalScale(Engine::Vector3::One());
        // Hidden until its turn, so that waiting icons don't pile up in view at the start point.
        image->SetEnabled(false);
        const float startDelay = static_cast<float>(k) * delayBetween;
        Engine::Sequence sequence = Engine::Tweens::Sequence();
        sequence.AppendInterval(startDelay)
            .AppendCallback([image] { image->SetEnabled(true); })
            .Append(Engine::TransformTweens::Path(flying, {middle, endPosition}, delayBetween, 10)
                        .SetEase(Engine::Ease::InOutQuad))
            .AppendCallback([vfx, image, last, onLanded, onComplete] {
                // This stops tweens under the icon's id; the chain itself runs under ArcId and is
                // not touched.
                vfx->KillIconTweens();
                vfx->Destroy();
                if (onLanded) {
                    onLanded(image->Transform());
                }
                if (last && onComplete) {
                    onComplete();
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(ArcId());
        // The scale follows the chain's clock: the start before the flight, then through the
        // middle scale to the end scale, a half of the flight each.
        sequence.OnUpdate([sequence, image, startDelay, delayBetween, startScale, midPointScale,
                           endScale]() mutable {
            // Negative while the icon waits, which leaves it at startScale. With a flight of 1 s
            // and scales 1, 2 and 0.5, t = 0.25 gives 1.5 and t = 0.75 gives 1.25.
            const float t = static_cast<float>(sequence.Elapsed()) - startDelay;
            const float half = delayBetween / 2;
            float scale = startScale;
            // A flight of no length goes straight to the end scale, which also avoids dividing by
            // a half of 0.
            if (t >= 0 && half <= 0) {
                scale = endScale;
            } else if (t >= 0 && t <= half) {
                scale = std::lerp(startScale, midPointScale, t / half);
            } else if (t > half) {
                // The last update can run past the end of the flight; the limit of 1 keeps the
                // scale from overshooting.
                scale = std::lerp(midPointScale, endScale, std::min((t - half) / half, 1.0f));
            }
            image->Transform().SetLocalScale(Engine::Vector3::One() * scale);
        });
    }
}

// Stops the arcs of every DoSequenceFlyingArc call, not just the latest. These chains have no kill
// handler, so nothing stands in for the landing callbacks that are skipped.
void FlyingResourcesVfx::KillArcTween() {
    Engine::Tweens::Kill(ArcId());
}

Engine::Ref<FlyingResourceCounter> FlyingResourceCounter::Create(const Engine::Vector3& position,
                                                                 int count) {
    const Engine::Ref<FlyingResourceCounterFactory>& factory =
        FlyingResourceCounterFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FlyingResourceCounter> counter = factory->Create();
    if (counter) {
        // Initialize has to come first: it resets the value to 0 and would wipe out a count added
        // before it.
        counter->Initialize(position);
        counter->AddCount(count);
    }
    return counter;
}

void FlyingResourceCounter::AddCount(int count) {
    SetValue(Tarn::Extensions::NumericExtensions::SafePlus(_value, count));
}

void FlyingResourceCounter::SetValue(int value) {
    // The value is kept even without a text, so later AddCount calls still add up correctly.
    _value = value;
    if (_amountText) {
        _amountText->SetValue(value);
    }
}

// Puts the counter in its starting state, fully transparent and at 0, and leaves it to the routine
// to make it visible.
void FlyingResourceCounter::Initialize(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    if (_text) {
        // Each counter gets a random tint between white and beige.
        Engine::Color color = Engine::Color::Lerp(Engine::Color::White(), Palette::TextBeige,
                                                  Engine::Random::Value());
        color.a = 0;
        _text->SetColor(color);
    }
    for (const auto& outline : _outline) {
        if (outline) {
            Engine::Color color = outline->EffectColor();
            color.a = 0;
            outline->SetEffectColor(color);
        }
    }
    SetValue(0);
    // A routine still running from an earlier use would move and fade the same text, so it is
    // stopped before a new one starts.
    StopRoutine(_show);
    _show = StartRoutine(Showing());
}

void FlyingResourceCounter::SetAlpha(float alpha) {
    if (_text) {
        Engine::Color color = _text->Color();
        color.a = alpha;
        _text->SetColor(color);
    }
    for (const auto& outline : _outline) {
        if (outline) {
            Engine::Color color = outline->EffectColor();
            color.a = alpha * kCounterOutlineShare;
            outline->SetEffectColor(color);
        }
    }
}

// Runs on unscaled time, so the number also rises and fades while the game is paused. It moves the
// text inside the counter, and the counter stays where it was placed.
Engine::Routine FlyingResourceCounter::Showing() {
    _isShowing = true;
    const double start = Engine::Time::UnscaledTime();
    for (;;) {
        // Held at LifeSeconds, so a long last frame still ends exactly at full height and zero
        // alpha, and the exit test below is met.
        const float t =
            std::min(static_cast<float>(Engine::Time::UnscaledTime() - start), LifeSeconds);
        if (_text) {
            _text->Transform().SetLocalPosition({0, RiseUnits * t, 0});
        }
        // InExpo changes little at first and fast at the end: halfway through its life the number
        // is still at about 0.97 alpha, and most of the fade falls in the last part.
        SetAlpha(Engine::Easing::Evaluate(Engine::Easing::Function::InExpo, 1, 0, t / LifeSeconds));
        if (t >= LifeSeconds) {
            break;
        }
        co_yield nullptr;
    }
    // Cleared before Destroy, because OnDisable destroys a counter that is still marked as showing
    // and would do it a second time.
    _isShowing = false;
    Destroy();
}

// A counter switched off in mid-show is removed instead of being left half faded. The flag is
// cleared first here too, so that a repeated OnDisable does nothing.
void FlyingResourceCounter::OnDisable() {
    if (_isShowing) {
        _isShowing = false;
        Destroy();
    }
}

// The settings are plain data and get the record conversions alone; the effect, the counter and
// their factories are declared as component types as well.
RUNTIME_RECORD_CONVERSIONS(FlyingResourcesVfxSettings)
RUNTIME_RECORD_CONVERSIONS(FlyingResourcesVfx)
ENGINE_COMPONENT_TYPE(FlyingResourcesVfx)
RUNTIME_RECORD_CONVERSIONS(FlyingResourcesVfxFactory)
ENGINE_COMPONENT_TYPE(FlyingResourcesVfxFactory)
RUNTIME_RECORD_CONVERSIONS(FlyingResourceCounter)
ENGINE_COMPONENT_TYPE(FlyingResourceCounter)
RUNTIME_RECORD_CONVERSIONS(FlyingResourceCounterFactory)
ENGINE_COMPONENT_TYPE(FlyingResourceCounterFactory)

}  // namespace Game
