/*
 * Ties a timer zone to its floating button and to the skip-time screen. Collectors entering or
 * leaving the zone show or hide the button, but only between initialising and deinitialising; a
 * click opens the screen for the current timer, and the screen's closing comes back through a
 * callback that plays the effect after a full skip.
 */
#include "buildings/skip_button.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "world/custom_vfx_type.h"

namespace Game {

Engine::Ref<SkipButton> SkipButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<SkipButtonFactory>& factory = SkipButtonFactory::Instance();
    // Without a factory the result is empty, so callers must check it before use.
    if (!factory) {
        return {};
    }
    Engine::Ref<SkipButton> button = factory->Create();
    button->Initialize(std::move(anchor));
    return button;
}

Engine::Transform& SkipButtonHandler::Anchor() {
    return _anchor ? _anchor->Transform() : Transform();
}

void SkipButtonHandler::Initialize(TimeContainer& container) {
    _container = &container;
    // A collector already inside has made its entry, which was ignored while uninitialised, so the
    // button is shown here instead of waiting for another.
    if (!Targets().empty()) {
        ShowButton();
    }
    _isInitialized = true;
}

void SkipButtonHandler::Deinitialize() {
    HideButton();
    _isInitialized = false;
}

void SkipButtonHandler::OnBeginInteraction(ResourceCollector&) {
    if (_isInitialized) {
        ShowButton();
    }
}

void SkipButtonHandler::OnEndInteraction(ResourceCollector&) {
    if (_isInitialized) {
        HideButton();
    }
}

void SkipButtonHandler::ShowButton() {
    if (_skipButton) {
        return;
    }
    _skipButton = SkipButton::Create(_anchor ? _anchor : SceneObject());
    if (_skipButton) {
        _clicked = _skipButton->Processed.Subscribe([this] { OnButtonClicked(); });
    }
}

void SkipButtonHandler::HideButton() {
    if (!_skipButton) {
        return;
    }
    // Stops a pop-in still running and drops the click subscription before the button is released,
    // so a released button can no longer reach this handler.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(_skipButton.Get());
    _clicked.Reset();
    _skipButton->HideAndDestroy();
    _skipButton = {};
}

void SkipButtonHandler::OnButtonClicked() {
    if (_container == nullptr) {
        return;
    }
    ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(
        *_container, _placement,
        [self = Engine::Ref<SkipButtonHandler>::From(this)](bool fullySkipped) {
            if (self) {
                self->OnScreenClosed(fullySkipped);
            }
        }));
    if (OnShowSkipScreen) {
        OnShowSkipScreen();
    }
}

void SkipButtonHandler::OnScreenClosed(bool fullySkipped) {
    if (fullySkipped) {
        const Engine::Transform& root = _vfxRoot ? _vfxRoot->Transform() : Transform();
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTimeSkipped, root.Position(),
                                            Engine::Quaternion::Identity());
    }
    if (OnCloseSkipScreen) {
        OnCloseSkipScreen(fullySkipped);
    }
}

RUNTIME_RECORD_CONVERSIONS(SkipButton)
RUNTIME_RECORD_CONVERSIONS(SkipButtonFactory)
RUNTIME_RECORD_CONVERSIONS(SkipButtonHandler)

void RegisterSkipButtonComponentTypes() {
    using Engine::ComponentTypes;
    // Registration lets scene files create these components by their type names.
    ComponentTypes::Register<SkipButton>();
    ComponentTypes::Register<SkipButtonFactory>();
    ComponentTypes::Register<SkipButtonHandler>();
}

}  // namespace Game
