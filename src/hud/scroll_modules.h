#pragma once

// Modules beside a scroll view that follow its scrolling (the view's value-changed event):
// - ScrollPositionLocker pins its element at a fixed offset (layout units, times the canvas
//   scale) from the scroll view's parent on the locked axes, however the content moves;
// - ScrollFollowerZoneLocker keeps an element that follows a content item inside a zone of the
//   view and reports the item's unclamped 0..1 place in the zone;
// - ScrollZoneCompass sticks to the zone's edge while its item is out of the zone, with that
//   edge's look, raises EdgeCrossed once per leaving and fades in with the distance;
// - ScrollSmoothScroller scrolls to a normalised position at a speed (SmoothScrollDynamic: 1000
//   layout units a second, InOutSine, at least the minimal duration), a new request replacing
//   the running one where it stands;
// - ScrollDragForwarder passes the drags an overlay receives on to a scroll view.
// A zone of no width maps to 0, and a compass whose opaque distance is 0 or less is opaque
// outside the zone and clear inside, so no lengths are divided by zero.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "extensions/core/min_max.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

// As a lock setting a bit set: bit 0 locks X, bit 1 locks Y.
enum class ScrollDirection : std::uint8_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
};
RUNTIME_TYPE_NAME(ScrollDirection, "Game.ScrollDirection");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ScrollDirection);

class ScrollModule : public Engine::Behaviour {
public:
    // Unsubscribes from the old view, subscribes to the new one.
    virtual void SetScrollRect(Engine::Ref<Engine::UI::ScrollRect> scrollRect);

    const Engine::Ref<Engine::UI::ScrollRect>& ScrollRect() const { return _scrollRect; }

    // The scroll view's parent's world position: where the modules measure from.
    Engine::Vector3 ParentPosition() const;

protected:
    virtual bool StartOnEnable() const { return true; }

    virtual bool StopOnDisable() const { return true; }

    virtual void UpdateView(const Engine::Vector2& scrollValue, bool force) {
        (void)scrollValue;
        (void)force;
    }

    virtual void TrySubscribe();
    virtual void TryUnsubscribe();

    void OnEnable() override;
    void OnDisable() override;

    void Start() override { UpdateView({0, 0}, true); }

    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;

private:
    Runtime::ScopedSubscription _valueChanged;
    bool _isSubscribed = false;
};

class CanvasScalableScrollModule : public ScrollModule {
protected:
    // Reads the local scale of the nearest canvas above.
    void Awake() override;

    Engine::Vector2 canvasScaleFactor{1, 1};
};

class ScrollPositionLocker final : public CanvasScalableScrollModule {
public:
    bool IsLockedHorizontal() const { return Locks(ScrollDirection::Horizontal); }

    void SetIsLockedHorizontal(bool locked) { SetLock(ScrollDirection::Horizontal, locked); }

    bool IsLockedVertical() const { return Locks(ScrollDirection::Vertical); }

    void SetIsLockedVertical(bool locked) { SetLock(ScrollDirection::Vertical, locked); }

    float LockedX() const { return _lockedX; }

    void SetLockedX(float x);

    float LockedY() const { return _lockedY; }

    void SetLockedY(float y);

    template <class Self = ScrollPositionLocker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_scrollRect", &Self::_scrollRect),
                          Field("_lockAxis", &Self::_lockAxis), Field("_lockedX", &Self::_lockedX),
                          Field("_lockedY", &Self::_lockedY)};
    }

protected:
    void Awake() override;
    void UpdateView(const Engine::Vector2& scrollValue, bool force) override;

private:
    bool Locks(ScrollDirection axis) const;
    void SetLock(ScrollDirection axis, bool locked);

    ScrollDirection _lockAxis = ScrollDirection::None;
    float _lockedX = 0;
    float _lockedY = 0;
    float _cachedLockedPositionX = 0;
    float _cachedLockedPositionY = 0;
};

class ScrollFollowerZoneLocker final : public CanvasScalableScrollModule {
public:
    // The item's place in the zone per locked axis, unclamped (outside 0..1 it is out).
    Runtime::Event<Engine::Vector2> OnPositionChanged;

    void SetFollowed(Engine::Ref<Engine::UI::RectTransform> followed,
                     const Engine::Vector2& offset) {
        _followedTransform = std::move(followed);
        _offset = offset;
    }

    bool IsLockedHorizontal() const { return HasAxis(ScrollDirection::Horizontal); }

    void SetIsLockedHorizontal(bool locked) { SetLock(ScrollDirection::Horizontal, locked); }

    bool IsLockedVertical() const { return HasAxis(ScrollDirection::Vertical); }

    void SetIsLockedVertical(bool locked) { SetLock(ScrollDirection::Vertical, locked); }

    const Tarn::MinMax& LockedX() const { return _lockedX; }

    void SetLockedX(const Tarn::MinMax& zone);

    const Tarn::MinMax& LockedY() const { return _lockedY; }

    void SetLockedY(const Tarn::MinMax& zone);

    template <class Self = ScrollFollowerZoneLocker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_scrollRect", &Self::_scrollRect),
                          Field("_followedTransform", &Self::_followedTransform),
                          Field("_lockAxis", &Self::_lockAxis),
                          Field("_lockedX", &Self::_lockedX),
                          Field("_lockedY", &Self::_lockedY),
                          Field("_offset", &Self::_offset)};
    }

protected:
    void Awake() override;
    void UpdateView(const Engine::Vector2& scrollValue, bool force) override;

private:
    bool HasAxis(ScrollDirection axis) const;
    void SetLock(ScrollDirection axis, bool locked);

    Engine::Ref<Engine::UI::RectTransform> _followedTransform;
    ScrollDirection _lockAxis = ScrollDirection::None;
    Tarn::MinMax _lockedX;
    Tarn::MinMax _lockedY;
    Engine::Vector2 _offset{0, 0};
    Tarn::MinMax _cachedLockedX;
    Tarn::MinMax _cachedLockedY;
};

// Where a compass may stand on one axis and the item's extent around its pivot.
struct LockedZoneData {
    Tarn::MinMax _lockedZone;
    Tarn::MinMax _offset;

    template <class Self = LockedZoneData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_lockedZone", &Self::_lockedZone),
                          Runtime::Field("_offset", &Self::_offset)};
    }
};

// The compass's look at an edge.
struct TransformData {
    Engine::Quaternion _rotation = Engine::Quaternion::Identity();
    Engine::Vector3 _scale{1, 1, 1};

    template <class Self = TransformData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rotation", &Self::_rotation),
                          Runtime::Field("_scale", &Self::_scale)};
    }
};

struct CompassAxisData {
    LockedZoneData _lockData;
    TransformData _lockedMinTransform;
    TransformData _lockedMaxTransform;

    template <class Self = CompassAxisData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_lockData", &Self::_lockData),
                          Runtime::Field("_lockedMinTransform", &Self::_lockedMinTransform),
                          Runtime::Field("_lockedMaxTransform", &Self::_lockedMaxTransform)};
    }
};

class ScrollZoneCompass final : public CanvasScalableScrollModule {
public:
    // Raised when the item leaves the zone: past the top (bottom) edge, past the right (left).
    Runtime::Event<bool, bool> EdgeCrossed;
    // The item's place in the zone per locked axis, 0..1 inside.
    Runtime::Event<Engine::Vector2> OnPositionChanged;

    void Set(Engine::Ref<Engine::UI::RectTransform> followed,
             Engine::Ref<Engine::UI::CanvasGroup> canvasGroup, ScrollDirection lockAxis,
             CompassAxisData lockedX, CompassAxisData lockedY, float alphaZone);

    const CompassAxisData& LockedX() const { return _lockedX; }

    void SetLockedX(const CompassAxisData& data);

    const CompassAxisData& LockedY() const { return _lockedY; }

    void SetLockedY(const CompassAxisData& data);

    // For a list that recycles the item.
    void ResetStates() { _wasInsideZone = true; }

    template <class Self = ScrollZoneCompass>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_scrollRect", &Self::_scrollRect),
                          Field("_followedTransform", &Self::_followedTransform),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_lockAxis", &Self::_lockAxis),
                          Field("_lockedX", &Self::_lockedX),
                          Field("_lockedY", &Self::_lockedY),
                          Field("_alphaZone", &Self::_alphaZone)};
    }

protected:
    void Awake() override;
    void UpdateView(const Engine::Vector2& scrollValue, bool force) override;

private:
    void CacheZones();

    Engine::Ref<Engine::UI::RectTransform> _followedTransform;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    ScrollDirection _lockAxis = ScrollDirection::None;
    CompassAxisData _lockedX;
    CompassAxisData _lockedY;
    float _alphaZone = 10;
    LockedZoneData _cachedLockedX;
    LockedZoneData _cachedLockedY;
    bool _wasInsideZone = true;
    Engine::Vector3 _parentPosition;
};

class IScrollDynamic {
public:
    virtual ~IScrollDynamic() = default;

    // A tween of the view to `position` along `direction`; none for None and Both.
    virtual std::optional<Engine::Tween> ScrollTo(Engine::UI::ScrollRect& view, float position,
                                                  ScrollDirection direction,
                                                  float minimalDuration) = 0;
    virtual std::optional<Engine::Tween> ScrollTo(Engine::UI::ScrollRect& view,
                                                  const Engine::Vector2& position,
                                                  float minimalDuration) = 0;
};

class SmoothScrollDynamic final : public IScrollDynamic {
public:
    explicit SmoothScrollDynamic(float speed = 1000, Engine::Ease ease = Engine::Ease::InOutSine)
        : _speed(speed)
        , _ease(ease) {}

    std::optional<Engine::Tween> ScrollTo(Engine::UI::ScrollRect& view, float position,
                                          ScrollDirection direction,
                                          float minimalDuration) override;
    std::optional<Engine::Tween> ScrollTo(Engine::UI::ScrollRect& view,
                                          const Engine::Vector2& position,
                                          float minimalDuration) override;

private:
    // Seconds to cover `distance` layout units, at least the minimal duration.
    float DurationOf(float distance, float minimalDuration) const;

    float _speed;
    Engine::Ease _ease;
};

class TweeningScrollExtensions {
public:
    // The view's normalised position along `direction` to `position` in `duration` seconds,
    // tagged with the view; none for None. Both is refused with an argument error.
    static std::optional<Engine::Tween> SmoothScrollTo(Engine::UI::ScrollRect& view, float position,
                                                       float duration, ScrollDirection direction,
                                                       bool isIndependentUpdate);
    static Engine::Tween SmoothScrollTo(Engine::UI::ScrollRect& view,
                                        const Engine::Vector2& position, float duration,
                                        bool isIndependentUpdate);
};

class ScrollSmoothScroller final : public ScrollModule {
public:
    ScrollSmoothScroller();

    // The scroll's seconds without the delay; 0 when nothing scrolls. None scrolls the axis the
    // view scrolls on, horizontal first.
    float SmoothScrollTo(float normalizedPosition, float minimalDuration, ScrollDirection direction,
                         float delay = 0, std::function<void()> callback = nullptr);
    float SmoothScrollTo(const Engine::Vector2& normalizedPosition, float minimalDuration,
                         float delay = 0, std::function<void()> callback = nullptr);
    // At once.
    void ScrollTo(float normalizedPosition, ScrollDirection direction);
    void ScrollTo(const Engine::Vector2& normalizedPosition);
    // Stops the scroll where it is and the view's inertia.
    void StopSmoothScroll();
    // None becomes the axis the view scrolls on; false when it scrolls on neither.
    bool VerifyDirection(ScrollDirection& direction) const;

    IScrollDynamic& ScrollDynamic() { return *_scrollDynamic; }

    template <class Self = ScrollSmoothScroller>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_scrollRect", &Self::_scrollRect)};
    }

protected:
    void OnDestroy() override { StopSmoothScroll(); }

private:
    float Run(std::optional<Engine::Tween> tween, float delay, std::function<void()> callback);

    std::unique_ptr<IScrollDynamic> _scrollDynamic;
    std::optional<Engine::Tween> _tweener;
};

class ScrollDragForwarder final : public Engine::Behaviour,
                                  public Engine::UI::IBeginDragHandler,
                                  public Engine::UI::IDragHandler,
                                  public Engine::UI::IEndDragHandler {
public:
    void SetForwardTo(Engine::Ref<Engine::UI::ScrollRect> view) { _forwardTo = std::move(view); }

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    template <class Self = ScrollDragForwarder>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_forwardTo", &Self::_forwardTo)};
    }

private:
    Engine::Ref<Engine::UI::ScrollRect> _forwardTo;
};

RUNTIME_TYPE_NAME(ScrollModule, "Game.ScrollModule");
RUNTIME_TYPE_NAME(CanvasScalableScrollModule, "Game.CanvasScalableScrollModule");
RUNTIME_TYPE_NAME(ScrollPositionLocker, "Game.ScrollPositionLocker");
RUNTIME_TYPE_NAME(ScrollFollowerZoneLocker, "Game.ScrollFollowerZoneLocker");
RUNTIME_TYPE_NAME(LockedZoneData, "Game.LockedZoneData");
RUNTIME_TYPE_NAME(TransformData, "Game.TransformData");
RUNTIME_TYPE_NAME(CompassAxisData, "Game.CompassAxisData");
RUNTIME_TYPE_NAME(ScrollZoneCompass, "Game.ScrollZoneCompass");
RUNTIME_TYPE_NAME(ScrollSmoothScroller, "Game.ScrollSmoothScroller");
RUNTIME_TYPE_NAME(ScrollDragForwarder, "Game.ScrollDragForwarder");

// The conversions of these types' fields compile once, in scroll_modules.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollPositionLocker);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollPositionLocker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollFollowerZoneLocker);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollFollowerZoneLocker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollZoneCompass);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollZoneCompass);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollSmoothScroller);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollSmoothScroller);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollDragForwarder);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollDragForwarder);

}  // namespace Game
