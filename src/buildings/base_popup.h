#pragma once

// The base of the small world-anchored panels (an animal purchase, a tool offer, a construction
// choice): a pooled product on the HUD canvas that follows a world anchor every late frame, pops
// in (fade and ease-out-back scale in 0.3 s, interactable at the end) and out (0.2 s, then back
// to its pool), all on unscaled time and tagged with the popup. Unless told otherwise it hides
// itself when the player lets go of the joystick after touching it while the popup was enabled,
// so a release whose touch began before the popup showed does not hide it.
//
//     class AnimalPurchasePopup final : public BasePopup<AnimalPurchasePopup> { ... };
//     _popupClosed =
//         popup->PopupClosed.Subscribe([this](AnimalPurchasePopup&) { ShowButton(); });

#include <tuple>

#include "content/factories/base_factory_product.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

// What every BasePopup<T> shares; the typed closing event is the template's.
class WorldPopup : public FactoryProduct {
public:
    // Clears the hiding state, follows `anchor` (placed at once) and shows.
    void Initialize(Engine::Ref<Engine::SceneObject> anchor);

    // The popup moves there on the next late frame.
    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor) { _anchor = std::move(anchor); }

    void Show();

    virtual void Hide() { Hide(true); }

    // Ignored while a hide runs (it keeps its own choice). With `autoDestroy` the popup ends with
    // its closing event and goes back to its pool; without, it stays, invisible and not
    // interactable.
    void Hide(bool autoDestroy);

    // Follows the anchor once: nothing with `_dontUseAnchor` or without a live anchor.
    void UpdatePosition();

    // The joystick's press (true) and release (false).
    void OnJoystickPointerDown(bool pressed);

    bool IsHiding() const { return _isHiding; }

    const Engine::Ref<Engine::UI::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup) {
        _canvasGroup = std::move(canvasGroup);
    }

    void SetDontUseAnchor(bool value) { _dontUseAnchor = value; }

    void SetDisableAutohide(bool value) { _disableAutohide = value; }

    template <class Self = WorldPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_dontUseAnchor", &Self::_dontUseAnchor),
                          Field("_disableAutohide", &Self::_disableAutohide)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    virtual void RaisePopupClosed() = 0;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    bool _dontUseAnchor = false;
    bool _disableAutohide = false;
    bool _joystickWasPressed = false;
    bool _isHiding = false;
    Engine::Ref<Engine::SceneObject> _anchor;
    Runtime::ScopedSubscription _joystickSubscription;
};

template <class T>
class BasePopup : public WorldPopup {
public:
    // When a hide with destruction completes, just before the popup goes back to its pool.
    Runtime::Event<T&> PopupClosed;

protected:
    void RaisePopupClosed() final { PopupClosed.Raise(static_cast<T&>(*this)); }
};

}  // namespace Game
