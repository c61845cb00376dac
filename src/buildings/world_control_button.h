#pragma once

// The one-tap buttons that float over a point of the world while the player stands next to it
// (skip, upgrade, worker, boat, ship and offer buttons). Each is a pooled product on the HUD
// canvas under its factory; it follows its anchor every late frame, pops in between 0.15 s and
// 0.3 s after Show on game time (so it waits while the game is paused) and shrinks away in
// 0.15 s of unscaled time. The pop-in is tagged with the button like the hide, so a hide or a
// new show stops it and a pooled button is never driven by a stale pop. The click listener is
// attached once, when the button object is made; a click raises Processed.
//
// The mechanics sit over the button's product base: WorldControlButton is the product of a
// factory of one template, TypedWorldControlButton<K> that of a typed factory holding one
// template per key K (a kind, a seasonal look), stored as the product's "_type".

#include <functional>
#include <tuple>
#include <utility>

#include "content/factories/base_factory_product.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

// Places `root` at the HUD point over `position` as the game camera sees it; where the point
// cannot be projected the root keeps its last position.
void PlaceOverWorldPoint(Engine::UI::CanvasGroup& root, const Engine::Vector3& position);

namespace WorldControlButtonMotion {

// Stops the button's pop and plays it again from nothing: a wait of `showTime`, then `root`
// grows and fades in (ease-out-back) over `showTime`, tagged with `button` (only the stop
// without a root).
void PlayShow(Engine::UI::CanvasGroup* root, const Engine::TweenId& button, float showTime,
              bool unscaled);

// Stops the button's pop; `root` shrinks and fades out (ease-in-back) over `showTime` of
// unscaled time, tagged with `button`, then `callback` (at once without a root).
void PlayHide(Engine::UI::CanvasGroup* root, const Engine::TweenId& button, float showTime,
              std::function<void()> callback);

}  // namespace WorldControlButtonMotion

// Raised with each world control button as it shows, and the object it floats over (none when it
// aims at a point of its own), so that a front end can show what the player sees over the world.
Runtime::Event<Engine::SceneObject&, Engine::SceneObject*>& WorldControlButtonShown();

// TProduct: FactoryProduct, or a TypedFactoryProduct<K>.
template <class TProduct>
class BasicWorldControlButton : public TProduct {
public:
    // The length of each step of the show and hide animations.
    static constexpr float ShowTime = 0.15f;

    // A click, on buttons whose owner listens.
    Runtime::Event<> Processed;

    // Follows `anchor` and shows.
    void Initialize(Engine::Ref<Engine::SceneObject> anchor) {
        _anchor = std::move(anchor);
        Show();
    }

    // Placed over the anchor, then from nothing: a wait of ShowTime, then grows and fades in
    // (ease-out-back) over ShowTime on game time.
    void Show() {
        Place();
        WorldControlButtonMotion::PlayShow(_canvasGroup.Get(), this, ShowTime,
                                           ShowsOnUnscaledTime());
        WorldControlButtonShown().Raise(*this->SceneObject(), _anchor.Get());
    }

    // Shrinks and fades out (ease-in-back) over ShowTime on unscaled time, then `callback`.
    void Hide(std::function<void()> callback = {}) {
        WorldControlButtonMotion::PlayHide(_canvasGroup.Get(), this, ShowTime, std::move(callback));
    }

    // Hide, then back to the factory.
    void HideAndDestroy() {
        Hide([self = Engine::Ref<BasicWorldControlButton>::From(this)] {
            if (self) {
                self->Destroy();
            }
        });
    }

    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::Button> button) {
        _canvasGroup = std::move(canvasGroup);
        _button = std::move(button);
    }

    const Engine::Ref<Engine::UI::CanvasGroup>& VisualRoot() const { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Button>& ClickButton() const { return _button; }

    // The product base's stored fields (a typed product's key) first.
    template <class Self = BasicWorldControlButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        std::tuple own{Field("_canvasGroup", &Self::_canvasGroup),
                       Field("_button", &Self::_button)};
        if constexpr (requires { TProduct::Fields(); }) {
            return std::tuple_cat(Runtime::InheritedFields<TProduct, Self>(), own);
        } else {
            return own;
        }
    }

protected:
    void Awake() override {
        if (_button) {
            _clicked = _button->OnClick.Subscribe([this] { OnClicked(); });
        }
    }

    void LateUpdate() override { Place(); }

    // What a click does; raises Processed unless a button calls its owner directly.
    virtual void OnClicked() { Processed.Raise(); }

    // The world point followed; the anchor's position unless a button aims elsewhere.
    virtual bool TryGetAnchorPosition(Engine::Vector3& position) const {
        if (!_anchor) {
            return false;
        }
        position = _anchor->Transform().Position();
        return true;
    }

    // Whether the pop-in runs on unscaled time, as the hide does, rather than on game time.
    virtual bool ShowsOnUnscaledTime() const { return false; }

private:
    void Place() {
        Engine::Vector3 position;
        if (_canvasGroup && TryGetAnchorPosition(position)) {
            PlaceOverWorldPoint(*_canvasGroup, position);
        }
    }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _anchor;
    Runtime::ScopedSubscription _clicked;
};

// A world control button of a factory of one template.
using WorldControlButton = BasicWorldControlButton<FactoryProduct>;

// A world control button of a typed factory, keyed by its stored "_type".
template <class TType>
using TypedWorldControlButton = BasicWorldControlButton<TypedFactoryProduct<TType>>;

extern template class BasicWorldControlButton<FactoryProduct>;

// A button from the scene's factory `TFactory` (of the key's template for a typed factory), not
// initialised yet; none without a factory (or a template of the key).
template <class TFactory, class... TKey>
auto TakeWorldButton(const TKey&... key) -> decltype(TFactory::Instance()->Create(key...)) {
    const auto& factory = TFactory::Instance();
    if (!factory) {
        return {};
    }
    return factory->Create(key...);
}

// The same, initialised to follow `anchor` and shown.
template <class TFactory>
auto CreateShownWorldButton(Engine::Ref<Engine::SceneObject> anchor)
    -> decltype(TFactory::Instance()->Create()) {
    auto button = TakeWorldButton<TFactory>();
    if (button) {
        button->Initialize(std::move(anchor));
    }
    return button;
}

}  // namespace Game
