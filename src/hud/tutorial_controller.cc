/*
 * Keeps one shared reference to the tutorial layer that woke last, lends out its click pointer by
 * owner id, and turns points of the world or the HUD into points on a surface. Awake fills the
 * shared reference and OnDestroy empties it, and the static conversions fall back on it when the
 * caller names no surface. The extension functions at the end touch none of that state: each packs
 * its arguments into a fresh parameters object and hands it to the overlay's Show.
 */
#include "hud/tutorial_controller.h"

#include <memory>
#include <string>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

// A function-local static is built on its first use, so code that runs during static
// initialization can reach it in any order.
Engine::Ref<TutorialController>& Current() {
    static Engine::Ref<TutorialController> current;
    return current;
}

}  // namespace

// The shared reference has static storage and would otherwise carry a controller over a reset.
RUNTIME_PROCESS_RESET(Game, [] { Current() = {}; });

// Returns the shared reference itself, not a copy: a caller that holds on to it sees it change or
// empty when controllers wake and go.
const Engine::Ref<TutorialController>& TutorialController::Instance() {
    return Current();
}

void TutorialController::SetParts(Parts parts) {
    _canvas = std::move(parts.canvas);
    _shade = std::move(parts.shade);
    _clickTutorial = std::move(parts.clickTutorial);
    _slideTutorial = std::move(parts.slideTutorial);
    _lockTutorial = std::move(parts.lockTutorial);
}

// The last controller to wake becomes the current one, replacing any earlier one. The click
// template is switched off because it is there to be copied, not seen.
void TutorialController::Awake() {
    Current() = Engine::Ref<TutorialController>::From(this);
    _surface = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (_clickTutorial) {
        _clickTutorial->SceneObject()->SetActive(false);
    }
}

void TutorialController::OnDestroy() {
    // A controller may be destroyed after another has already taken its place; without the test it
    // would clear its successor.
    if (Current().Get() == this) {
        Current() = {};
    }
}

Engine::Ref<ClickTutorial> TutorialController::CurrentClickTutorial() {
    // The held reference tests false before the first use and again once the pointer was destroyed
    // along with its parent, so both cases make a new copy. With no template the result is empty.
    if (!_currentClickTutorial && _clickTutorial) {
        _currentClickTutorial =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_clickTutorial, &Transform());
        _currentClickTutorial->SetOriginalParent(&Transform());
        _currentClickTutorial->HideImmediate();
        // The old id belonged to a pointer that is gone, so its owner must call GetClick again
        // before HideClick works for it.
        _currentClickId = nullptr;
    }
    return _currentClickTutorial;
}

// A null id still moves the pointer but leaves it without an owner: no HideClick will match it,
// and HideAll or HideAllImmediate has to hide it.
Engine::Ref<ClickTutorial> TutorialController::GetClick(const void* id, Engine::Transform* parent) {
    const Engine::Ref<ClickTutorial> click = CurrentClickTutorial();
    if (!click) {
        return {};
    }
    // Set after CurrentClickTutorial, which clears the id whenever it makes a new pointer.
    _currentClickId = id;
    click->Transform().SetParent(parent != nullptr ? parent : &Transform(), true);
    return click;
}

void TutorialController::HideClick(const void* id) {
    // The null test is needed because the stored id is null while nobody owns the pointer, and a
    // null argument would then match.
    if (id == nullptr || id != _currentClickId || !_currentClickTutorial) {
        return;
    }
    _currentClickId = nullptr;
    // Back under the layer, the pointer no longer goes down with the screen that borrowed it.
    _currentClickTutorial->Transform().SetParent(&Transform(), false);
    _currentClickTutorial->Hide();
}

// Reads the held pointer directly, as CurrentClickTutorial would make one just to hide it.
// Ownership and parent stay as they were, so IsClickOwner remains true for the last owner, and the
// lock image is not touched.
void TutorialController::HideAll() {
    if (_shade) {
        _shade->Hide();
    }
    if (_currentClickTutorial) {
        _currentClickTutorial->Hide();
    }
    if (_slideTutorial) {
        _slideTutorial->Hide();
    }
}

// After HideAll the shade can stay active until its fade ends, and AnyTutorialActive stays true
// that long; use this form when the layer must be clear at once.
void TutorialController::HideAllImmediate() {
    if (_shade) {
        _shade->HideImmediate();
    }
    if (_currentClickTutorial) {
        _currentClickTutorial->HideImmediate();
    }
    if (_slideTutorial) {
        _slideTutorial->HideImmediate();
    }
}

bool TutorialController::Visible() const {
    return SceneObject()->ActiveSelf();
}

void TutorialController::SetVisible(bool visible) {
    SceneObject()->SetActive(visible);
}

// Looks at the parts' own active flags, not the layer's, and leaves the lock out. A part that was
// not set counts as inactive.
bool TutorialController::AnyTutorialActive() const {
    const auto active = [](const auto& part) {
        return part && part->SceneObject()->ActiveSelf();
    };
    return active(_shade) || active(_currentClickTutorial) || active(_slideTutorial);
}

// A plain switch, not a count: one call with false undoes any number with true. Without a lock
// image nothing happens and IsUILocked stays false.
void TutorialController::LockUIByTutorial(bool isLock) {
    if (_lockTutorial) {
        _lockTutorial->SceneObject()->SetActive(isLock);
    }
}

bool TutorialController::IsUILocked() const {
    return _lockTutorial && _lockTutorial->SceneObject()->ActiveSelf();
}

// A game camera that has since been destroyed tests as empty too, so it falls back in the same
// way. The main camera is looked up on each call and not stored.
Engine::Ref<Engine::Camera> TutorialController::GameCamera() const {
    return _gameCamera ? _gameCamera : Engine::Camera::Main();
}

std::optional<Engine::Vector2>
TutorialController::WorldToSurfacePoint(const Engine::Vector3& point,
                                        const Engine::Camera* srcCamera,
                                        const Engine::UI::RectTransform& dstSurface) {
    Engine::Vector3 screen = point;
    if (srcCamera != nullptr) {
        screen = srcCamera->WorldToScreenPoint(point);
        // A depth of 0 or less is in or behind the camera's plane, where a projected point would
        // mislead: z = -2 gives no result. Written as a negation so that a NaN depth is refused as
        // well.
        if (!(screen.z > 0)) {
            return std::nullopt;
        }
    }
    return Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        dstSurface, {screen.x, screen.y});
}

std::optional<Engine::Vector2>
TutorialController::GameCameraToSurfacePoint(const Engine::Vector3& point,
                                             const Engine::UI::RectTransform* surface) {
    const Engine::Ref<TutorialController>& controller = Instance();
    // A controller is not required: with a surface given and a main camera present the conversion
    // works without one.
    const Engine::Ref<Engine::Camera> camera =
        controller ? controller->GameCamera() : Engine::Camera::Main();
    const Engine::UI::RectTransform* target =
        surface != nullptr ? surface : (controller ? controller->Surface() : nullptr);
    if (!camera || target == nullptr) {
        return std::nullopt;
    }
    return WorldToSurfacePoint(point, camera.Get(), *target);
}

std::optional<Engine::Vector2>
TutorialController::UiToSurfacePoint(const Engine::Vector3& point,
                                     const Engine::UI::RectTransform* surface) {
    const Engine::Ref<TutorialController>& controller = Instance();
    const Engine::UI::RectTransform* target =
        surface != nullptr ? surface : (controller ? controller->Surface() : nullptr);
    // No camera is needed here, so a missing surface is the one reason to stop before the
    // conversion.
    if (target == nullptr) {
        return std::nullopt;
    }
    // The HUD's canvases are screen overlays: their world units are the screen's pixels.
    return WorldToSurfacePoint(point, nullptr, *target);
}

// ---- extensions

void ClickTutorialExtensions::ShowBindedToObject(ClickTutorial& tutorial,
                                                 const Engine::Ref<Engine::SceneObject>& target,
                                                 Engine::Vector3 offset, bool tracking,
                                                 float delay) {
    // Each call makes its own parameters, so a later call cannot alter what an earlier Show was
    // given.
    auto parameters = std::make_shared<ClickTutorialParams::BindToObject>();
    parameters->Target = target;
    parameters->Offset = offset;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void ClickTutorialExtensions::ShowBindedToUiObject(ClickTutorial& tutorial,
                                                   const Engine::Ref<Engine::SceneObject>& target,
                                                   Engine::Vector3 offset, bool tracking,
                                                   float delay) {
    // The number of taps has no argument here; a caller who wants to set ClicksCount builds these
    // parameters itself.
    auto parameters = std::make_shared<ClickTutorialParams::BindToUiObject>();
    parameters->Target = target;
    parameters->Offset = offset;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void ClickTutorialExtensions::ShowBindedToUiPosition(ClickTutorial& tutorial,
                                                     Engine::Vector3 position,
                                                     Engine::Vector3 offset, float delay) {
    auto parameters = std::make_shared<ClickTutorialParams::BindToUiPosition>();
    parameters->Position = position;
    parameters->Offset = offset;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void ClickTutorialExtensions::ShowBindedToWorldPosition(ClickTutorial& tutorial,
                                                        Engine::Vector3 position,
                                                        Engine::Vector3 offset, float delay) {
    // The arguments have the same types as in the UI form, so the compiler will not notice a
    // mix-up; the parameters' type alone tells the two kinds of position apart.
    auto parameters = std::make_shared<ClickTutorialParams::BindToWorldPosition>();
    parameters->Position = position;
    parameters->Offset = offset;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void TutorialShadeExtensions::ShowBindedToRectTransform(
    TutorialShade& shade, const Engine::Ref<Engine::UI::RectTransform>& target, bool tracking,
    float delay, bool hideClicked) {
    auto parameters = std::make_shared<TutorialShadeParams::BindToRectTransform>();
    parameters->Target = target;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    parameters->HideClicked = hideClicked;
    shade.Show(std::move(parameters));
}

void TutorialShadeExtensions::ShowBindedToTransform(TutorialShade& shade,
                                                    const Engine::Ref<Engine::SceneObject>& target,
                                                    Engine::Vector2 size, bool tracking,
                                                    float delay) {
    // The size comes from the caller, unlike in the rect form. Alpha and canvas sorting have no
    // arguments and keep their defaults.
    auto parameters = std::make_shared<TutorialShadeParams::BindToTransform>();
    parameters->Target = target;
    parameters->Size = size;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    shade.Show(std::move(parameters));
}

void SlideTutorialExtensions::ShowBindedToObject(SlideTutorial& tutorial,
                                                 const Engine::Ref<Engine::SceneObject>& target,
                                                 Engine::Vector3 fromOffset,
                                                 Engine::Vector3 toOffset, float delay) {
    // One target serves both ends of the slide, which the two offsets tell apart.
    auto parameters = std::make_shared<SlideTutorialParams::BindToObject>();
    parameters->Target = target;
    parameters->FromOffset = fromOffset;
    parameters->ToOffset = toOffset;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void SlideTutorialExtensions::ShowBindedToObjectPair(
    SlideTutorial& tutorial, const Engine::Ref<Engine::SceneObject>& source,
    Engine::Vector3 sourceOffset, const Engine::Ref<Engine::SceneObject>& destination,
    Engine::Vector3 destinationOffset, float delay) {
    auto parameters = std::make_shared<SlideTutorialParams::BindToObjectsPair>();
    parameters->Source = source;
    parameters->SourceOffset = sourceOffset;
    parameters->Destination = destination;
    parameters->DestinationOffset = destinationOffset;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void SlideTutorialExtensions::ShowBindedToWorldPosition(SlideTutorial& tutorial,
                                                        Engine::Vector3 from, Engine::Vector3 to,
                                                        float delay) {
    auto parameters = std::make_shared<SlideTutorialParams::BindToWorldPosition>();
    parameters->From = from;
    parameters->To = to;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

// The counterpart of the header's two ELSEWHERE lines, which promise these definitions to the
// files that include it.
RUNTIME_RECORD_CONVERSIONS(TutorialController)
ENGINE_COMPONENT_TYPE(TutorialController)

}  // namespace Game
