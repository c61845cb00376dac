#pragma once

// The small world-space canvases over things that can be bought or ordered (a price tag, an
// order card) and the zones that show them when the hero comes close:
// - CanvasViewTrigger: the price of a receiver; it pops in when the hero enters and shrinks away
//   when the hero leaves, shows nothing while the receiver is locked (unless told to ignore the
//   lock) and pops in for a hero already inside once the receiver's last parent is full. With
//   `_alwaysShowPrice` it is placed once, as for a hero in a fixed direction, and stays.
// - ObjectViewTrigger: any canvas, shown by the zone or by its owner (ShowCanvas); with
//   `_ignoreEndInteractionEvent` only the owner shows and hides it.
// Both slide their canvas sideways towards the side the hero comes from, and snap its height to
// the zone's box in steps of LevelHeight.
// - ViewTriggerResizer sizes a box zone and SearchButtonsTrigger a sphere zone from the settings'
//   search-button show distance; the latter tells its search buttons whether the hero is near.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "production/price_view_gate.h"
#include "production/resource_collector_trigger.h"
#include "production/search_button_handlers.h"
#include "settings/resource_hint_settings.h"
#include "world/behaviour_trigger.h"

namespace Game {

// The sideways shift of a view's canvas: the side factors of `direction` (from the zone to the
// hero, height ignored) times the offsets, the X offset shrunk by `childShrink` for each child
// of the canvas beyond the first (never below 0), plus `canvasOffset`.
[[nodiscard]] Engine::Vector3 ViewCanvasLocalPosition(const Engine::Vector3& direction,
                                                      float offsetX, float offsetZ,
                                                      float childShrink, int childCount,
                                                      const Engine::Vector3& canvasOffset);

// The canvas's local height over a box zone centred at `centreHeight`: the offset plus whole
// steps of LevelHeight, truncated towards zero.
[[nodiscard]] float ViewCanvasHeight(float canvasOffsetY, float centreHeight);

// What both views share: the canvas, its placement, the pop-in and the shrink. The trigger is
// the id of its tweens.
class ViewTriggerBase : public ResourceCollectorTrigger {
public:
    static constexpr float LevelHeight = 1.5f;
    static constexpr float kPopDuration = 0.3f;
    static constexpr float kPopScale = 1.3f;
    static constexpr float kHideDuration = 0.3f;

    // The canvas's enabled flag; a change raises the view's event.
    bool IsPriceVisible() const { return _canvas && _canvas->Enabled(); }

    void SetIsPriceVisible(bool visible);

    const Engine::Ref<Engine::UI::Canvas>& Canvas() const { return _canvas; }

    void SetCanvas(Engine::Ref<Engine::UI::Canvas> canvas) { _canvas = std::move(canvas); }

    void SetOffsets(float offset, float offsetX, float offsetZ, float childShrink = 0.5f) {
        _offset = offset;
        _offsetX = offsetX;
        _offsetZ = offsetZ;
        _offset2 = childShrink;
    }

    void SetCanvasOffset(const Engine::Vector3& offset) { _canvasOffset = offset; }

    const Engine::Vector3& InitialScale() const { return _initialScale; }

    template <class Self = ViewTriggerBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Field("_canvas", &Self::_canvas), Field("_offset", &Self::_offset),
                       Field("_offset2", &Self::_offset2), Field("_offsetX", &Self::_offsetX),
                       Field("_offsetZ", &Self::_offsetZ),
                       Field("_canvasOffset", &Self::_canvasOffset)});
    }

protected:
    virtual void RaiseVisibilityChanged() = 0;

    // Both sideways offsets raised to at least `_offset`.
    void ApplyOffsetBound();

    // Places the canvas for a hero in `direction` and shows it.
    void PlaceCanvas(const Engine::Vector3& direction);

    // Scale 0, then 1.3 times the initial scale and back, 0.3 s each (quintic ease-out).
    void PopIn();

    // To scale 0 in `seconds` (quintic ease-in); hidden once the shrink completes.
    void Shrink(float seconds);

    void KillTweens();

    void RestoreScale();

    Engine::Vector3 DirectionTo(const ResourceCollector& collector) const;

    Engine::Ref<Engine::UI::Canvas> _canvas;
    float _offset = 0;
    float _offset2 = 0.5f;
    float _offsetX = 0;
    float _offsetZ = 0;
    Engine::Vector3 _canvasOffset;
    Engine::Vector3 _initialScale;
};

// The gate of its receiver's price: a receiver naming this trigger counts its price as shown
// only while the canvas is.
class CanvasViewTrigger final : public ViewTriggerBase, public PriceViewGate {
public:
    Runtime::Event<CanvasViewTrigger&> PriceVisibilityChanged;

    bool IsPriceInView() const override { return IsPriceVisible(); }

    void SetReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _reciever = std::move(receiver);
    }

    void SetIgnoreLockedState(bool ignore) { _ignoreLockedState = ignore; }

    void SetAlwaysShowPrice(bool always, const Engine::Vector3& direction) {
        _alwaysShowPrice = always;
        _alwaysShowPriceDirection = direction;
    }

    void ShowPrice(const Engine::Vector3& direction);

    void HidePrice(float seconds);

    template <class Self = CanvasViewTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ViewTriggerBase::Fields<Self>(),
            std::tuple{Field("_reciever", &Self::_reciever),
                       Field("_ignoreLockedState", &Self::_ignoreLockedState),
                       Field("_alwaysShowPrice", &Self::_alwaysShowPrice),
                       Field("_alwaysShowPriceDirection", &Self::_alwaysShowPriceDirection)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    void RaiseVisibilityChanged() override {
        PriceVisibilityChanged.Raise(*this);
        PriceViewChanged.Raise();
    }

private:
    bool IgnoresInteraction() const;
    void CaptureInitialScale();
    void OnAllParentsFull();

    Engine::Ref<LimitedResourceReceiverBase> _reciever;
    bool _ignoreLockedState = false;
    bool _alwaysShowPrice = false;
    Engine::Vector3 _alwaysShowPriceDirection;
    // The receiver listened to, so it is let go of even if the field changed meanwhile.
    Engine::Ref<LimitedResourceReceiverBase> _listened;
    Runtime::ScopedSubscription _allParentsFull;
};

class ObjectViewTrigger final : public ViewTriggerBase {
public:
    Runtime::Event<ObjectViewTrigger&> ObjectVisibilityChanged;

    void SetIgnoreEndInteractionEvent(bool ignore) { _ignoreEndInteractionEvent = ignore; }

    // Once: the offsets' lower bound, the canvas's scale as the initial one, hidden.
    void Init();

    // Places the canvas for a hero at `collectorPosition` and pops it in.
    void ShowCanvas(const Engine::Vector3& collectorPosition);

    template <class Self = ObjectViewTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ViewTriggerBase::Fields<Self>(),
            std::tuple{Field("_ignoreEndInteractionEvent", &Self::_ignoreEndInteractionEvent)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    void RaiseVisibilityChanged() override { ObjectVisibilityChanged.Raise(*this); }

private:
    bool _ignoreEndInteractionEvent = false;
    bool _isReady = false;
};

class ViewTriggerResizer final : public Engine::Behaviour {
public:
    void Set(SearchResourceButtonType type, Engine::Ref<Engine::BoxCollider> collider) {
        _triggerType = type;
        _collider = std::move(collider);
    }

    template <class Self = ViewTriggerResizer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_triggerType", &Self::_triggerType),
                          Field("_collider", &Self::_collider)};
    }

protected:
    void Start() override;

private:
    SearchResourceButtonType _triggerType = SearchResourceButtonType::Floor;
    Engine::Ref<Engine::BoxCollider> _collider;
};

class SearchButtonsTrigger final : public BehaviourTrigger<ResourceCollector> {
public:
    void Set(std::vector<Engine::Ref<SearchButtonHandlerBase>> handlers,
             Engine::Ref<Engine::SphereCollider> collider, SearchResourceButtonType type) {
        _handlers = std::move(handlers);
        _collider = std::move(collider);
        _searchButtonType = type;
    }

    void SetAllowCollectorMask(std::string mask) { _allowCollectorMask = std::move(mask); }

    // Tells every handler, in order, whether the hero is in view.
    void SetVisible(bool visible);

    template <class Self = SearchButtonsTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_handlers", &Self::_handlers),
                          Field("_collider", &Self::_collider),
                          Field("_allowCollectorMask", &Self::_allowCollectorMask),
                          Field("_searchButtonType", &Self::_searchButtonType)};
    }

protected:
    void OnEnable() override;
    // The mask is split afresh at single blanks on every call, empty words kept.
    bool IsValid(ResourceCollector& collector) override;

    void OnBeginInteraction(ResourceCollector&) override { SetVisible(true); }

    void OnEndInteraction(ResourceCollector&) override { SetVisible(false); }

private:
    std::vector<Engine::Ref<SearchButtonHandlerBase>> _handlers;
    Engine::Ref<Engine::SphereCollider> _collider;
    std::string _allowCollectorMask = "Player";
    SearchResourceButtonType _searchButtonType = SearchResourceButtonType::Floor;
};

RUNTIME_TYPE_NAME(ViewTriggerBase, "Game.ViewTriggerBase")
RUNTIME_TYPE_NAME(CanvasViewTrigger, "Game.CanvasViewTrigger")
RUNTIME_TYPE_NAME(ObjectViewTrigger, "Game.ObjectViewTrigger")
RUNTIME_TYPE_NAME(ViewTriggerResizer, "Game.ViewTriggerResizer")
RUNTIME_TYPE_NAME(SearchButtonsTrigger, "Game.SearchButtonsTrigger")

// The conversions of these components' fields compile once, in view_triggers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CanvasViewTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectViewTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ViewTriggerResizer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchButtonsTrigger);

}  // namespace Game
