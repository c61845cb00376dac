#pragma once

// The skip road of a running timer in the world. While an admitted collector stands in the
// timer's zone, a SkipButton floats over the timer's owner; tapping it opens the skip-time
// screen for that timer. SkipButtonHandler owns the timer: its owner calls Initialize(timer)
// while the timer runs and Deinitialize() when it stops, and may react to the screen through
// OnShowSkipScreen and OnCloseSkipScreen. A full skip plays the time-skipped effect at the
// handler's effect root.

#include <functional>
#include <string>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "save/time_container.h"

namespace Game {

class SkipButton final : public WorldControlButton {
public:
    // A button from the scene's factory following `anchor`, shown; none without a factory.
    static Engine::Ref<SkipButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = SkipButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

// Its template is authored in the scene (the field is read, never written).
class SkipButtonFactory final : public Factory<SkipButtonFactory, SkipButton> {
public:
    template <class Self = SkipButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class SkipButtonHandler : public ResourceCollectorTrigger {
public:
    // After the skip-time screen was opened from this handler.
    std::function<void()> OnShowSkipScreen;
    // When that screen closes, with true when the timer was fully skipped.
    std::function<void(bool)> OnCloseSkipScreen;

    const std::string& Placement() const { return _placement; }

    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    // Where the button floats: the anchor when set, else the handler itself.
    Engine::Transform& Anchor();

    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor) { _anchor = std::move(anchor); }

    void SetVfxRoot(Engine::Ref<Engine::SceneObject> root) { _vfxRoot = std::move(root); }

    // Takes the timer, which must outlive the handler's use of it, and shows the button at once
    // when a collector already stands inside. Again with another timer: the shown button stays
    // and the next click uses the new timer.
    void Initialize(TimeContainer& container);

    // Hides the button; the zone is ignored until the next Initialize.
    void Deinitialize();

    bool IsInitialized() const { return _isInitialized; }

    const Engine::Ref<SkipButton>& Button() const { return _skipButton; }

    // One live button at most.
    virtual void ShowButton();

    void HideButton();

    template <class Self = SkipButtonHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_placement", &Self::_placement),
                                         Field("_anchor", &Self::_anchor),
                                         Field("_vfxRoot", &Self::_vfxRoot)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    // One leaving collector hides the button, even while another stays inside.
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void OnButtonClicked();
    void OnScreenClosed(bool fullySkipped);

    std::string _placement;
    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<Engine::SceneObject> _vfxRoot;
    Engine::Ref<SkipButton> _skipButton;
    Runtime::ScopedSubscription _clicked;
    TimeContainer* _container = nullptr;
    bool _isInitialized = false;
};

RUNTIME_TYPE_NAME(SkipButton, "Game.SkipButton");
RUNTIME_TYPE_NAME(SkipButtonFactory, "Game.SkipButtonFactory");
RUNTIME_TYPE_NAME(SkipButtonHandler, "Game.SkipButtonHandler");

// The conversions of these components' fields compile once, in skip_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkipButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkipButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkipButtonHandler);

}  // namespace Game
