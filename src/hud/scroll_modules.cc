/*
 * Keeps scene items in step with a ScrollRect and scrolls the rect itself. A module subscribes to
 * the rect's value changes, and UpdateView then places its own transform relative to the rect's
 * parent: pinned, following another item within a zone, or held at the zone's edge as a compass.
 * Configured positions and zones are multiplied by the canvas scale and cached, because the
 * placing is done with world positions. The smooth scroller turns a normalized distance into a
 * duration, keeps the handle of its latest tween and kills that before starting another.
 */
#include "hud/scroll_modules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ScrollDirection, None, Horizontal, Vertical, Both)
RUNTIME_RECORD_CONVERSIONS(ScrollPositionLocker)
ENGINE_COMPONENT_TYPE(ScrollPositionLocker)
RUNTIME_RECORD_CONVERSIONS(ScrollFollowerZoneLocker)
ENGINE_COMPONENT_TYPE(ScrollFollowerZoneLocker)
RUNTIME_RECORD_CONVERSIONS(ScrollZoneCompass)
ENGINE_COMPONENT_TYPE(ScrollZoneCompass)
RUNTIME_RECORD_CONVERSIONS(ScrollSmoothScroller)
ENGINE_COMPONENT_TYPE(ScrollSmoothScroller)
RUNTIME_RECORD_CONVERSIONS(ScrollDragForwarder)
ENGINE_COMPONENT_TYPE(ScrollDragForwarder)

namespace {

// The directions are used as a bit set, so a value of Both answers true for either single axis.
bool HasBit(ScrollDirection set, ScrollDirection bit) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(bit)) != 0;
}

// `value` mapped linearly from the zone to 0..1, unclamped; a zone of no width gives 0.
float MapIntoZone(float value, const Tarn::MinMax& zone) {
    // The zone 100..300 maps 200 to 0.5 and 350 to 1.25, so a listener can tell how far outside a
    // value lies.
    const float width = zone.Max - zone.Min;
    return width != 0 ? (value - zone.Min) / width : 0;
}

float Clamp(float value, const Tarn::MinMax& zone) {
    // The upper bound is applied first, so a zone whose Min lies above its Max yields Min.
    return std::max(zone.Min, std::min(value, zone.Max));
}

LockedZoneData Scaled(const LockedZoneData& data, float factor) {
    // Zone and offset are added and compared with each other later, so both take the same factor.
    return {data._lockedZone * factor, data._offset * factor};
}

}  // namespace

// The old rect is let go first; TrySubscribe would otherwise return early, as the module would
// still count as subscribed. A null rect leaves the module unsubscribed. StartOnEnable is not
// asked here.
void ScrollModule::SetScrollRect(Engine::Ref<Engine::UI::ScrollRect> scrollRect) {
    TryUnsubscribe();
    _scrollRect = std::move(scrollRect);
    TrySubscribe();
}

Engine::Vector3 ScrollModule::ParentPosition() const {
    // Positions are measured from the rect's parent, not from the rect or its moving content.
    // Without a rect or a parent the origin is used, which makes them plain world positions.
    const Engine::Transform* parent = _scrollRect ? _scrollRect->Transform().Parent() : nullptr;
    return parent != nullptr ? parent->Position() : Engine::Vector3{};
}

void ScrollModule::TrySubscribe() {
    // The flag keeps repeated enabling from subscribing a second time.
    if (!_scrollRect || _isSubscribed) {
        return;
    }
    _valueChanged = _scrollRect->OnValueChanged.Subscribe(
        [this](Engine::Vector2 value) { UpdateView(value, false); });
    _isSubscribed = true;
    // Places the module before the first scroll. The modules here work from transforms and ignore
    // the vector, so zeros will do; the forced flag makes the compass apply its look even if its
    // inside state has not changed.
    UpdateView({0, 0}, true);
}

void ScrollModule::TryUnsubscribe() {
    _valueChanged.Reset();
    _isSubscribed = false;
}

void ScrollModule::OnEnable() {
    if (StartOnEnable()) {
        TrySubscribe();
    }
}

void ScrollModule::OnDisable() {
    // A module that does not stop here stays subscribed while disabled, and its next OnEnable
    // finds the flag set and changes nothing.
    if (StopOnDisable()) {
        TryUnsubscribe();
    }
}

// The search starts at the parent, so a canvas on the module's own object is not the one asked
// for. Without a parent or a canvas the factor keeps its initial value.
void CanvasScalableScrollModule::Awake() {
    const Engine::Transform* parent = Transform().Parent();
    if (parent == nullptr) {
        return;
    }
    if (const auto canvas = parent->SceneObject()->GetComponentInParent<Engine::UI::Canvas>()) {
        const Engine::Vector3 scale = canvas->Transform().LocalScale();
        canvasScaleFactor = {scale.x, scale.y};
    }
}

void ScrollPositionLocker::Awake() {
    // The base must run first, since it finds the factor used below. Values set before Awake were
    // cached with the initial factor and are computed again here from the unscaled fields.
    CanvasScalableScrollModule::Awake();
    _cachedLockedPositionX = _lockedX * canvasScaleFactor.x;
    _cachedLockedPositionY = _lockedY * canvasScaleFactor.y;
}

bool ScrollPositionLocker::Locks(ScrollDirection axis) const {
    return HasBit(_lockAxis, axis);
}

void ScrollPositionLocker::SetLock(ScrollDirection axis, bool locked) {
    const auto bits = static_cast<std::uint8_t>(_lockAxis);
    const auto bit = static_cast<std::uint8_t>(axis);
    // Changes one axis and leaves the other: with both locked, unlocking Horizontal leaves
    // Vertical. An axis no longer locked stays where it was last placed.
    _lockAxis = static_cast<ScrollDirection>(locked ? bits | bit : bits & ~bit);
    UpdateView({0, 0}, true);
}

void ScrollPositionLocker::SetLockedX(float x) {
    // The unscaled value is kept as well, because Awake scales from it again. With a factor of
    // 0.5, an x of 100 is cached as 50.
    _lockedX = x;
    _cachedLockedPositionX = x * canvasScaleFactor.x;
    UpdateView({0, 0}, true);
}

void ScrollPositionLocker::SetLockedY(float y) {
    _lockedY = y;
    _cachedLockedPositionY = y * canvasScaleFactor.y;
    UpdateView({0, 0}, true);
}

void ScrollPositionLocker::UpdateView(const Engine::Vector2&, bool) {
    if (!_scrollRect || _lockAxis == ScrollDirection::None) {
        return;
    }
    const Engine::Vector3 parent = ParentPosition();
    // Starts from the current world position, so z and an unlocked axis keep their values. Writing
    // the locked axis anew on each update holds the item at a fixed distance from the rect's
    // parent.
    Engine::Vector3 position = Transform().Position();
    if (Locks(ScrollDirection::Horizontal)) {
        position.x = parent.x + _cachedLockedPositionX;
    }
    if (Locks(ScrollDirection::Vertical)) {
        position.y = parent.y + _cachedLockedPositionY;
    }
    Transform().SetPosition(position);
}

void ScrollFollowerZoneLocker::Awake() {
    // The base comes first here too, as both ends of each zone are scaled by the factor it finds.
    CanvasScalableScrollModule::Awake();
    _cachedLockedX = _lockedX * canvasScaleFactor.x;
    _cachedLockedY = _lockedY * canvasScaleFactor.y;
}

bool ScrollFollowerZoneLocker::HasAxis(ScrollDirection axis) const {
    return HasBit(_lockAxis, axis);
}

void ScrollFollowerZoneLocker::SetLock(ScrollDirection axis, bool locked) {
    const auto bits = static_cast<std::uint8_t>(_lockAxis);
    const auto bit = static_cast<std::uint8_t>(axis);
    _lockAxis = static_cast<ScrollDirection>(locked ? bits | bit : bits & ~bit);
    UpdateView({0, 0}, true);
}

void ScrollFollowerZoneLocker::SetLockedX(const Tarn::MinMax& zone) {
    _lockedX = zone;
    // Both ends are scaled: with a factor of 0.5 the zone 100..300 becomes 50..150.
    _cachedLockedX = zone * canvasScaleFactor.x;
    UpdateView({0, 0}, true);
}

void ScrollFollowerZoneLocker::SetLockedY(const Tarn::MinMax& zone) {
    _lockedY = zone;
    _cachedLockedY = zone * canvasScaleFactor.y;
    UpdateView({0, 0}, true);
}

// Follows the item along the locked axes but stops at the zone's ends, while listeners get the
// unclamped share. With the zone 0..200, an offset of 10 and the item 250 right of the parent,
// relX is 260: this transform stops at 200 and the event reports 1.3. An unlocked axis is not
// moved and reports 0.
void ScrollFollowerZoneLocker::UpdateView(const Engine::Vector2&, bool) {
    if (!_scrollRect || !_followedTransform || _lockAxis == ScrollDirection::None) {
        return;
    }
    const bool lockX = HasAxis(ScrollDirection::Horizontal);
    const bool lockY = HasAxis(ScrollDirection::Vertical);
    const Engine::Vector3 parent = ParentPosition();
    const Engine::Vector3 item = _followedTransform->Transform().Position();
    // The offset is added before clamping, so the final place, offset included, stays within the
    // zone.
    const float relX = _offset.x + (item.x - parent.x);
    const float relY = _offset.y + (item.y - parent.y);
    Engine::Vector3 position = Transform().Position();
    if (lockX) {
        position.x = parent.x + Clamp(relX, _cachedLockedX);
    }
    if (lockY) {
        position.y = parent.y + Clamp(relY, _cachedLockedY);
    }
    Transform().SetPosition(position);
    if (!OnPositionChanged.Empty()) {
        // (rel - offset) over the zone less the offset is rel over the zone.
        OnPositionChanged.Raise({lockX ? MapIntoZone(relX, _cachedLockedX) : 0.0f,
                                 lockY ? MapIntoZone(relY, _cachedLockedY) : 0.0f});
    }
}

void ScrollZoneCompass::Set(Engine::Ref<Engine::UI::RectTransform> followed,
                            Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                            ScrollDirection lockAxis, CompassAxisData lockedX,
                            CompassAxisData lockedY, float alphaZone) {
    _followedTransform = std::move(followed);
    _canvasGroup = std::move(canvasGroup);
    _lockAxis = lockAxis;
    _lockedX = std::move(lockedX);
    _lockedY = std::move(lockedY);
    _alphaZone = alphaZone;
    // The zones are cached but the view is not updated, unlike in SetLockedX and SetLockedY; the
    // new setup shows at the next UpdateView, such as the one made on subscribing.
    CacheZones();
}

void ScrollZoneCompass::SetLockedX(const CompassAxisData& data) {
    _lockedX = data;
    CacheZones();
    UpdateView({0, 0}, true);
}

void ScrollZoneCompass::SetLockedY(const CompassAxisData& data) {
    _lockedY = data;
    CacheZones();
    UpdateView({0, 0}, true);
}

void ScrollZoneCompass::Awake() {
    CanvasScalableScrollModule::Awake();
    // Set may have run before the canvas factor was known, so the zones are scaled again.
    CacheZones();
}

void ScrollZoneCompass::CacheZones() {
    // Scaling starts from the unscaled data each time, so repeated calls do not compound the
    // factor.
    _cachedLockedX = Scaled(_lockedX._lockData, canvasScaleFactor.x);
    _cachedLockedY = Scaled(_lockedY._lockData, canvasScaleFactor.y);
}

// Measures how far the followed item lies outside the zone, picks the look of the edge it passed,
// fades by that distance and places the compass. The distance must be known before the alpha is
// set, and the new inside state is compared with the one kept from the previous update.
void ScrollZoneCompass::UpdateView(const Engine::Vector2&, bool force) {
    if (!_scrollRect || !_followedTransform || _lockAxis == ScrollDirection::None) {
        return;
    }
    const bool lockX = HasBit(_lockAxis, ScrollDirection::Horizontal);
    const bool lockY = HasBit(_lockAxis, ScrollDirection::Vertical);
    _parentPosition = ParentPosition();
    const Engine::Vector3 item = _followedTransform->Transform().Position();
    const float relX = item.x - _parentPosition.x;
    const float relY = item.y - _parentPosition.y;

    Engine::Quaternion rotation = Transform().Rotation();
    Engine::Vector3 scale = Transform().LocalScale();
    float distance = 0;
    bool isTop = false;
    bool isRight = false;
    // How far past the zone's edge an item of extent `offset` at `rel` is, and which edge.
    const auto past = [](const LockedZoneData& zone, float rel, bool& upper) -> float {
        // The item counts as past an edge once its whole extent is beyond it. With the zone 0..100
        // and the offset -10..10, an item at -30 is 20 below, one at 130 is 20 above, and one at
        // 105 still gives 0 because its near side is at 95. `upper` is written just when the
        // result is above zero.
        if (rel + zone._offset.Max < zone._lockedZone.Min) {
            upper = false;
            return zone._lockedZone.Min - (rel + zone._offset.Max);
        }
        if (rel + zone._offset.Min > zone._lockedZone.Max) {
            upper = true;
            return rel + zone._offset.Min - zone._lockedZone.Max;
        }
        return 0;
    };
    bool insideX = true;
    if (lockX) {
        bool upper = false;
        if (const float d = past(_cachedLockedX, relX, upper); d > 0) {
            insideX = false;
            distance = d;
            isRight = upper;
            const TransformData& look =
                upper ? _lockedX._lockedMaxTransform : _lockedX._lockedMinTransform;
            rotation = look._rotation;
            scale = look._scale;
        }
    }
    bool insideY = true;
    if (lockY) {
        bool upper = false;
        if (const float d = past(_cachedLockedY, relY, upper); d > 0) {
            insideY = false;
            // When both axes are past their zones, the farther one decides distance and look: 20
            // on x and 35 on y take the look of y. On a tie x keeps it.
            if (d > distance) {
                distance = d;
                isTop = upper;
                const TransformData& look =
                    upper ? _lockedY._lockedMaxTransform : _lockedY._lockedMinTransform;
                rotation = look._rotation;
                scale = look._scale;
            }
        }
    }
    const bool inside = insideX && insideY;
    // Look and event belong to the moment of leaving the zone, or to a forced update; further
    // updates outside leave them alone. Coming back inside records the state and raises no
    // EdgeCrossed.
    if (inside != _wasInsideZone || force) {
        _wasInsideZone = inside;
        if (!inside) {
            Transform().SetRotation(rotation);
            Transform().SetLocalScale(scale);
            EdgeCrossed.Raise(isTop, isRight);
        }
    }
    // The distance is 0 inside the zone, so the compass is invisible there. With `_alphaZone` 50,
    // an item 20 past the edge gives an alpha of 0.4.
    if (_canvasGroup) {
        // Without a fading distance the compass is simply shown outside the zone.
        _canvasGroup->SetAlpha(_alphaZone > 0 ? distance / _alphaZone : (inside ? 0.0f : 1.0f));
    }
    // Placed in both states: over an item within the zone, at the nearest edge otherwise. The
    // item's extent plays no part in this clamp.
    Engine::Vector3 position = Transform().Position();
    if (lockX) {
        position.x = _parentPosition.x + Clamp(relX, _cachedLockedX._lockedZone);
    }
    if (lockY) {
        position.y = _parentPosition.y + Clamp(relY, _cachedLockedY._lockedZone);
    }
    Transform().SetPosition(position);
    // Reports the unclamped share, below 0 or above 1 when the item's position lies outside the
    // zone.
    OnPositionChanged.Raise({lockX ? MapIntoZone(relX, _cachedLockedX._lockedZone) : 0.0f,
                             lockY ? MapIntoZone(relY, _cachedLockedY._lockedZone) : 0.0f});
}

float SmoothScrollDynamic::DurationOf(float distance, float minimalDuration) const {
    // The distance may be negative when scrolling back, hence the absolute value. The speed counts
    // as at least 1, which rules out dividing by zero. At speed 2000 a distance of 500 takes 0.25
    // s, which a minimum of 0.3 raises to 0.3.
    return std::max(minimalDuration, std::abs(distance) / std::max(_speed, 1.0f));
}

std::optional<Engine::Tween> SmoothScrollDynamic::ScrollTo(Engine::UI::ScrollRect& view,
                                                           float position,
                                                           ScrollDirection direction,
                                                           float minimalDuration) {
    if (direction == ScrollDirection::None) {
        return std::nullopt;
    }
    // Caught here with a log entry and an empty result, because the single-axis SmoothScrollTo
    // below throws for Both.
    if (direction == ScrollDirection::Both) {
        Runtime::Console::LogError(
            "SmoothScrollDynamic: ScrollDirection.Both is not supported, using this method, use "
            "Vector2 implementation instead!");
        return std::nullopt;
    }
    const bool horizontal = direction == ScrollDirection::Horizontal;
    // Normalized positions become a distance through the content's size: from 0.2 to 0.7 in
    // content 3000 wide is 1500 units. Without content the distance is 0 and the minimal duration
    // applies.
    const Engine::Rect content = view.Content() ? view.Content()->Rect() : Engine::Rect{};
    const float extent = horizontal ? content.width : content.height;
    const float current =
        horizontal ? view.HorizontalNormalizedPosition() : view.VerticalNormalizedPosition();
    // The last argument selects unscaled time, so the scroll also runs while the time scale is 0.
    std::optional<Engine::Tween> tween = TweeningScrollExtensions::SmoothScrollTo(
        view, position, DurationOf(extent * (position - current), minimalDuration), direction,
        true);
    if (tween) {
        tween->SetEase(_ease);
    }
    return tween;
}

std::optional<Engine::Tween> SmoothScrollDynamic::ScrollTo(Engine::UI::ScrollRect& view,
                                                           const Engine::Vector2& position,
                                                           float minimalDuration) {
    const Engine::Rect content = view.Content() ? view.Content()->Rect() : Engine::Rect{};
    const Engine::Vector2 current = view.NormalizedPosition();
    // Each axis is turned into content units before the two are combined; 300 across and 400 down
    // make a distance of 500.
    const float dx = (position.x - current.x) * content.width;
    const float dy = (position.y - current.y) * content.height;
    Engine::Tween tween = TweeningScrollExtensions::SmoothScrollTo(
        view, position, DurationOf(std::sqrt(dx * dx + dy * dy), minimalDuration), true);
    tween.SetEase(_ease);
    return tween;
}

std::optional<Engine::Tween> TweeningScrollExtensions::SmoothScrollTo(Engine::UI::ScrollRect& view,
                                                                      float position,
                                                                      float duration,
                                                                      ScrollDirection direction,
                                                                      bool isIndependentUpdate) {
    if (direction == ScrollDirection::None) {
        return std::nullopt;
    }
    if (direction == ScrollDirection::Both) {
        throw Runtime::ArgumentException(
            "SmoothScrollTo: ScrollDirection.Both is not supported, using this method, use "
            "Vector2 implementation instead, or scroll axes separately if you need to!");
    }
    // Getter and setter hold this raw pointer, so they must not run once the rect is gone. The
    // rect is also passed to the tween as its owner.
    Engine::UI::ScrollRect* target = &view;
    const Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(target);
    Engine::Tween tween =
        direction == ScrollDirection::Horizontal
            ? Engine::Tweens::To(
                owner, [target] { return target->HorizontalNormalizedPosition(); },
                [target](float value) { target->SetHorizontalNormalizedPosition(value); }, position,
                duration)
            : Engine::Tweens::To(
                owner, [target] { return target->VerticalNormalizedPosition(); },
                [target](float value) { target->SetVerticalNormalizedPosition(value); }, position,
                duration);
    // With the rect as its id, the tween can be killed through the rect as well as through the
    // returned handle.
    tween.SetId(target).SetTimeMode(isIndependentUpdate ? Engine::TimeMode::Unscaled
                                                        : Engine::TimeMode::Scaled);
    return tween;
}

Engine::Tween TweeningScrollExtensions::SmoothScrollTo(Engine::UI::ScrollRect& view,
                                                       const Engine::Vector2& position,
                                                       float duration, bool isIndependentUpdate) {
    Engine::UI::ScrollRect* target = &view;
    // One tween moves both axes, so they share start, duration and ease, and a single handle stops
    // them together.
    Engine::Tween tween =
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>::From(target),
            [target] { return target->NormalizedPosition(); },
            [target](Engine::Vector2 value) { target->SetNormalizedPosition(value); }, position,
            duration)
            .SetId(target)
            .SetTimeMode(isIndependentUpdate ? Engine::TimeMode::Unscaled
                                             : Engine::TimeMode::Scaled);
    return tween;
}

// Created here because both SmoothScrollTo overloads use `_scrollDynamic` without a null check.
ScrollSmoothScroller::ScrollSmoothScroller()
    : _scrollDynamic(std::make_unique<SmoothScrollDynamic>()) {}

// Replaces None by the first axis the rect allows, horizontal before vertical, and writes it back
// to the caller's variable. A given direction passes unchanged, Both included. False means there
// is no rect or that it scrolls on neither axis.
bool ScrollSmoothScroller::VerifyDirection(ScrollDirection& direction) const {
    if (direction != ScrollDirection::None) {
        return true;
    }
    if (_scrollRect && _scrollRect->Horizontal()) {
        direction = ScrollDirection::Horizontal;
        return true;
    }
    if (_scrollRect && _scrollRect->Vertical()) {
        direction = ScrollDirection::Vertical;
        return true;
    }
    return false;
}

float ScrollSmoothScroller::Run(std::optional<Engine::Tween> tween, float delay,
                                std::function<void()> callback) {
    // Stored even when empty, which drops the handle of the tween the caller has just killed. In
    // that case the result is 0 and the callback is never attached.
    _tweener = tween;
    if (!tween) {
        return 0;
    }
    if (delay > 0) {
        tween->SetDelay(delay);
    }
    if (callback) {
        tween->OnComplete(std::move(callback));
    }
    return tween->Duration();
}

float ScrollSmoothScroller::SmoothScrollTo(float normalizedPosition, float minimalDuration,
                                           ScrollDirection direction, float delay,
                                           std::function<void()> callback) {
    if (!_scrollRect || !VerifyDirection(direction)) {
        return 0;
    }
    // The old tween is killed before the new one is built, so two tweens do not write the same
    // position. A call refused above leaves a running scroll untouched.
    if (_tweener) {
        _tweener->Kill();
    }
    return Run(
        _scrollDynamic->ScrollTo(*_scrollRect, normalizedPosition, direction, minimalDuration),
        delay, std::move(callback));
}

float ScrollSmoothScroller::SmoothScrollTo(const Engine::Vector2& normalizedPosition,
                                           float minimalDuration, float delay,
                                           std::function<void()> callback) {
    if (!_scrollRect) {
        return 0;
    }
    // No direction has to be resolved here, since both axes are moved; the earlier tween is killed
    // first for the same reason as above.
    if (_tweener) {
        _tweener->Kill();
    }
    return Run(_scrollDynamic->ScrollTo(*_scrollRect, normalizedPosition, minimalDuration), delay,
               std::move(callback));
}

// Sets the position at once, without a tween, and does not touch `_tweener`. None is resolved as
// for a smooth scroll.
void ScrollSmoothScroller::ScrollTo(float normalizedPosition, ScrollDirection direction) {
    if (!_scrollRect || !VerifyDirection(direction)) {
        return;
    }
    if (direction == ScrollDirection::Horizontal) {
        _scrollRect->SetHorizontalNormalizedPosition(normalizedPosition);
    } else {
        _scrollRect->SetVerticalNormalizedPosition(normalizedPosition);
    }
}

void ScrollSmoothScroller::ScrollTo(const Engine::Vector2& normalizedPosition) {
    if (_scrollRect) {
        _scrollRect->SetNormalizedPosition(normalizedPosition);
    }
}

// Ends both kinds of motion: the scroller's own tween and movement of the rect itself.
// StopMovement is therefore called even when no tween was started.
void ScrollSmoothScroller::StopSmoothScroll() {
    if (_tweener) {
        _tweener->Kill();
        _tweener.reset();
    }
    if (_scrollRect) {
        _scrollRect->StopMovement();
    }
}

// Passes the drag on to `_forwardTo`, and drops it when none is set. Begin, drag and end go to
// whatever target is set at that moment, so changing it during a drag would give the new one a
// drag without its beginning.
void ScrollDragForwarder::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    if (_forwardTo) {
        _forwardTo->OnBeginDrag(eventData);
    }
}

void ScrollDragForwarder::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_forwardTo) {
        _forwardTo->OnDrag(eventData);
    }
}

void ScrollDragForwarder::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    if (_forwardTo) {
        _forwardTo->OnEndDrag(eventData);
    }
}

}  // namespace Game
