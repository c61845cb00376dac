/*
 * Carries a screen through opening, closing and its time in the layout, whatever its parameter and
 * result types. An opening runs from StartOpening through LoadScene to SceneLoaded, which finds
 * the screen and calls Open; the base OnLoaded then ends it in CompleteOpening. A missing manager,
 * a load error or a scene without the screen ends in FailOpening. A close runs from UnloadScene
 * through ClosingStarted to UnloadCompleted. The handle tells whether the screen still holds its
 * scene, the state whether its closing was announced.
 */
#include "ui/screens/ui_screen.h"

#include "extensions/sound/haptic_service.h"
#include "extensions/sound/sound_tarnger.h"
#include "host/framework/audio_library.h"
#include "platform/engine/missing_exceptions.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/screens/hud_manager.h"
#include "ui/screens/ui_camera.h"

namespace Loomwork::UI {

UIScreenBase::UIScreenBase()
    : _unloadUnusedAssetsAfterClose(UIScreenLayout::UnloadUnusedAssetsAfterClose()) {}

// The flag is stored even without a canvas group; OnEnable reads it once it has looked for one.
void UIScreenBase::SetInteractable(bool value) {
    _interactable = value;
    if (_parts.rootCanvasGroup) {
        _parts.rootCanvasGroup->SetInteractable(value);
    } else {
        Runtime::Console::LogWarning(SceneObject()->Name()
                                     + " doesn't have root CanvasGroup! Please, fix!");
    }
}

// Needs a canvas, given by SetParts or found in OnEnable; so does PlaneDistance.
int UIScreenBase::Order() const {
    return _parts.canvas->SortingOrder();
}

// With an authored order of 5 and the lock set, SetOrder(20) leaves Order() at 5.
void UIScreenBase::SetOrder(int order) {
    if (!_parts.lockSortingOrder) {
        _parts.canvas->SetSortingOrder(order);
    }
}

float UIScreenBase::PlaneDistance() const {
    return _parts.canvas->PlaneDistance();
}

void UIScreenBase::SetPlaneDistance(float distance) {
    if (!_parts.lockPlaneDistance) {
        _parts.canvas->SetPlaneDistance(distance);
    }
}

// Gives an empty scene before SceneLoaded stores the handle, and again once UnloadScene has given
// it up.
Engine::Scene UIScreenBase::Scene() const {
    return _screenHandle ? _screenHandle->Scene() : Engine::Scene();
}

void UIScreenBase::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    (void)args;
}

std::string UIScreenBase::ToString() const {
    return SceneObject()->Name() + " (" + ScreenType()->FullName() + ")";
}

void UIScreenBase::ForceRebuildLayoutImmediate() {
    if (!_parts.canvas) {
        _parts.canvas = SceneObject()->GetComponent<Engine::UI::Canvas>();
    }
    const auto rect = _parts.canvas
                          ? _parts.canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                          : Engine::Ref<Engine::UI::RectTransform>();
    if (!rect) {
        Runtime::Console::LogError("Failed to find canvas of screen '"
                                   + std::string(ScreenType()->Name()) + "' in scene '"
                                   + SceneObject()->Scene().Name() + "'.");
        return;
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIScreenBase::OnEnable() {
    const auto& object = SceneObject();
    if (!_parts.canvas) {
        _parts.canvas = object->GetComponent<Engine::UI::Canvas>();
    }
    if (!_parts.rootCanvasGroup) {
        _parts.rootCanvasGroup = object->GetComponent<Engine::UI::CanvasGroup>();
    }
    // A screen whose scene is still loading takes no taps: its buttons would close or use a
    // screen that is not open yet.
    if (_parts.rootCanvasGroup && !_interactable) {
        _parts.rootCanvasGroup->SetInteractable(false);
    }
    if (_parts.canvas) {
        _parts.canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
        if (const auto& camera = UICamera::Instance()) {
            _parts.canvas->SetWorldCamera(camera->Camera());
        }
    }
    if (!_parts.excludeFromLayout) {
        UIScreenLayout::AddScreen(AsScreen());
    }
}

// Tests the same flag as OnEnable, so excludeFromLayout must not change in between, or joining and
// leaving no longer pair up.
void UIScreenBase::OnDisable() {
    if (!_parts.excludeFromLayout) {
        UIScreenLayout::RemoveScreen(AsScreen());
    }
}

// Drops shown callbacks still waiting and kills tweens that have the screen as their id. The typed
// closed event is left alone, since UnloadCompleted has yet to raise it.
void UIScreenBase::OnDestroy() {
    _state = ScreenState::Closed;
    _openings.clear();
    Engine::Tweens::Kill(this);
}

void UIScreenBase::PlayOpenedFeedback() const {
    const auto sound = Tarn::SoundTarnger::SoundTarnger::Instance();
    // Muting stops the sound only; the haptic below still runs. With neither an own clip nor a
    // library default, nothing plays.
    if (sound && !_parts.muteOpenSfx) {
        Engine::Ref<Engine::AudioClip> clip = _parts.openedSfx;
        if (!clip) {
            if (const auto library = AudioLibrary::Instance()) {
                clip = library->DefaultScreenOpening();
            }
        }
        if (clip) {
            sound->PlaySfx(clip, Tarn::SoundTarnger::SoundTarnger::DuckType::MusicOnly);
        }
    }
    // The service ignores None; skipping it spares a host without haptics the lookup.
    if (_parts.openedHaptic != HapticFeedbackType::None) {
        HapticService::Instance()->DoFeedback(_parts.openedHaptic);
    }
}

void UIScreenBase::StartOpening(std::unique_ptr<Opening> opening, Runtime::TypeKey type) {
    if (opening->_sceneName.empty()) {
        opening->_sceneName = UIScreenLayout::SceneNameOf(type);
    }
    // Shared from here on, because the shadow's callback and both load callbacks each keep the
    // opening alive.
    std::shared_ptr<const Opening> started = std::move(opening);
    if (started->_showTransitShadow) {
        HudManager::Instance()->ShowTransitShadow([started] { LoadScene(started); }, 0);
    } else {
        LoadScene(started);
    }
}

void UIScreenBase::LoadScene(const std::shared_ptr<const Opening>& opening) {
    // Without a manager (a program that composed none, or one already taken down) nothing can
    // load the scene: the opening fails as a missing scene does, and the opener gets its answer.
    const std::shared_ptr<IUIScreenManager>& manager = UIScreenLayout::ScreenManager();
    if (!manager) {
        FailOpening(*opening,
                    std::make_exception_ptr(Runtime::InvalidOperationException(
                        "No screen manager to load scene '" + opening->_sceneName + "'.")));
        return;
    }
    if (opening->_transitCallback) {
        opening->_transitCallback();
    }
    manager->Load(
        opening->_sceneName,
        [opening](std::shared_ptr<IUIScreenHandle> handle) {
            SceneLoaded(opening, std::move(handle));
        },
        [opening](std::exception_ptr error) { FailOpening(*opening, error); });
}

void UIScreenBase::SceneLoaded(const std::shared_ptr<const Opening>& opening,
                               std::shared_ptr<IUIScreenHandle> handle) {
    const Engine::Scene scene = handle->Scene();
    Engine::Ref<UIScreenBase> screen;
    for (const auto& root : scene.GetRootSceneObjects()) {
        if ((screen = opening->FindOn(*root)).IsSet()) {
            break;
        }
    }
    if (!screen.IsSet()) {
        FailOpening(*opening, std::make_exception_ptr(Engine::MissingComponentException(
                                  "Missing component derived from UIScreen on scene '"
                                  + scene.Name() + "'.")));
        return;
    }
    if (!screen) {
        return;
    }
    UIScreenBase& opened = *screen;
    // All of this precedes Open, since OnLoaded may complete the opening or close the screen at
    // once: Close needs the handle, ClosingStarted the Active state, and CompleteOpening the entry
    // in _openings. Input goes off first because CompleteOpening turns it on.
    opened._state = ScreenState::Active;
    opened._screenHandle = std::move(handle);
    opened._openings.push_back(opening);
    opened.SetInteractable(false);
    opening->Open(opened);
    if (opening->_showTransitShadow) {
        HudManager::Instance()->HideTransitShadow(nullptr, 0);
    }
}

// The opener is told last, so that a new opening started from its callback can show a shadow
// without this one's hide following it.
void UIScreenBase::FailOpening(const Opening& opening, const std::exception_ptr& error) {
    if (opening._showTransitShadow) {
        HudManager::Instance()->HideTransitShadow(nullptr, 0);
    }
    Runtime::Console::LogException(error);
    opening.Failed();
}

void UIScreenBase::CompleteOpening() {
    SetInteractable(true);
    // The list is emptied before the callbacks run, so a CompleteOpening called from inside one
    // doesn't run them again.
    const auto openings = std::move(_openings);
    _openings.clear();
    for (const auto& opening : openings) {
        opening->Shown(*this);
    }
    PlayOpenedFeedback();
    UIScreenLayout::ScreenLoaded().Raise(ScreenType());
}

// Tests the handle and not the state: after an animated close has called ClosingStarted, the state
// is Closing, yet the final Close must still pass.
void UIScreenBase::CheckNotClosed() const {
    if (!_screenHandle) {
        throw Runtime::InvalidOperationException("Screen '" + ScreenType()->FullName()
                                                 + "' is already closed.");
    }
}

void UIScreenBase::UnloadScene() {
    const std::shared_ptr<IUIScreenManager>& manager = UIScreenLayout::ScreenManager();
    // Checked before the handle is given up, so the screen keeps its scene and the base Close can
    // be called again.
    if (!manager) {
        Runtime::Console::LogError("No screen manager to unload screen '" + ScreenType()->FullName()
                                   + "': it stays open.");
        return;
    }
    // Moved out before anything is raised here, so a closing listener that calls the base Close
    // gets the already-closed exception instead of a second unload.
    auto handle = std::move(_screenHandle);
    _screenHandle.reset();
    ClosingStarted();
    manager->Unload(std::move(handle),
                    [self = Engine::Ref<UIScreenBase>::From(this)] { self->UnloadCompleted(); });
}

void UIScreenBase::ClosingStarted() {
    // Lets an animated close announce early: the later call from UnloadScene finds Closing and
    // raises nothing again.
    if (_state != ScreenState::Active) {
        return;
    }
    _state = ScreenState::Closing;
    SetInteractable(false);
    RaiseClosing();
    UIScreenLayout::ScreenClosing().Raise(ScreenType());
}

// The state changes first, so the opener's result callback sees a closed screen; unused assets are
// unloaded only after the callbacks.
void UIScreenBase::UnloadCompleted() {
    _state = ScreenState::Closed;
    RaiseClosed();
    if (_unloadUnusedAssetsAfterClose) {
        Engine::Resources::UnloadUnusedAssets();
    }
}

std::shared_ptr<IUIScreen> UIScreenBase::AsScreen() {
    return std::static_pointer_cast<UIScreenBase>(shared_from_this());
}

}  // namespace Loomwork::UI
