#pragma once

// A zone that floats a pooled world control button over its anchor (the zone itself while the
// anchor is unset) for the player standing in it. The zone decides when to show the button
// (ShowButton does nothing while one is shown) and makes it (CreateButton); a click runs
// OnButtonProcessed. HideButton stops the tweens tagged with the zone and with the button and
// lets the button shrink back into its pool; disabling the zone returns a shown button at once.

#include <tuple>
#include <utility>

#include "buildings/upgrade_control_button.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "production/resource_collector_trigger.h"

namespace Game {

// TButton: a world control button (BasicWorldControlButton).
template <class TButton>
class WorldButtonZone : public ResourceCollectorTrigger {
public:
    // Where the button floats.
    Engine::SceneObject& Anchor() { return _anchor ? *_anchor : *SceneObject(); }

    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor) { _anchor = std::move(anchor); }

    // The shown button, or none.
    const Engine::Ref<TButton>& Button() const { return _button; }

    template <class Self = WorldButtonZone>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_anchor", &Self::_anchor)});
    }

protected:
    // A shown button following `anchor`, or none (no factory, nothing to show).
    virtual Engine::Ref<TButton> CreateButton(Engine::Ref<Engine::SceneObject> anchor) = 0;

    // A click on the shown button; nothing unless the zone listens.
    virtual void OnButtonProcessed() {}

    void ShowButton() {
        if (_button) {
            return;
        }
        _button = CreateButton(Engine::Ref<Engine::SceneObject>::From(&Anchor()));
        if (_button) {
            _processed = _button->Processed.Subscribe([this] { OnButtonProcessed(); });
        }
    }

    void HideButton() {
        if (_button) {
            HideOwnedButton(*_button, std::move(_processed), this);
            _button = {};
        }
    }

    void OnDisable() override {
        if (_button) {
            DestroyOwnedButton(*_button, std::move(_processed), this);
            _button = {};
        }
        ResourceCollectorTrigger::OnDisable();
    }

private:
    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<TButton> _button;
    Runtime::ScopedSubscription _processed;
};

}  // namespace Game
