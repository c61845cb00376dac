#pragma once

// The screen base. Every screen is a scene of its own, loaded additively through
// UIScreenLayout::ScreenManager() when it opens and unloaded when it closes; one root object of
// the scene carries the screen component, which derives from
//
//     class ShopScreen : public UIScreen<ShopScreen, ShopScreen::Parameters, bool> { ... };
//
// naming itself first. `Show` opens one (from the scene named after the type unless told): an
// optional transit shadow, the load, then OnLoaded with the opener's parameters; the base
// OnLoaded makes the screen interactable, runs the shown callbacks, plays the opening sound and
// haptic feedback and announces the screen. `Close(result)` unloads the scene and hands the
// result to the opener once the scene is gone. While enabled the screen is listed in the
// UIScreenLayout, which places it above the other screens and registers it with the back-button
// chain; the base holds a back press that reaches it.
//
// A screen that fails to open (the scene cannot be loaded, or no root object carries the screen)
// hides the transit shadow it showed, logs the error and hands the opener the default result, so
// nothing waits for it for ever. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extensions/sound/haptic_feedback_type.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Loomwork::UI {

enum class ScreenState : std::int32_t {
    None = 0,  // created, opening not finished
    Active = 1,
    Closing = 2,
    Closed = 3,
};

// The parameters or result of a screen that has no typed ones: null unless the opener or the
// screen passes something.
using UntypedScreenValue = std::shared_ptr<void>;

// What every screen shares, whatever its types: the scene's settings, the state, the input
// switch, the canvas's order and plane distance, and the layout membership from enable to
// disable.
class UIScreenBase : public Engine::Behaviour, public IUIScreen {
public:
    // What the screen's scene sets, before the screen is enabled.
    struct Parts {
        // Never listed in the layout: no automatic order or plane distance, not found by
        // FindScreen, no back-button calls.
        bool excludeFromLayout = false;
        // Taken from the screen's own object when empty.
        Engine::Ref<Engine::UI::Canvas> canvas;
        Engine::Ref<Engine::UI::CanvasGroup> rootCanvasGroup;
        // The framework's default opening sound when empty.
        Engine::Ref<Engine::AudioClip> openedSfx;
        bool muteOpenSfx = false;
        HapticFeedbackType openedHaptic = HapticFeedbackType::RigidImpact;
        // The canvas keeps its authored sorting order / plane distance.
        bool lockSortingOrder = false;
        bool lockPlaneDistance = false;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }

    ScreenState State() const { return _state; }

    bool IsActive() const { return _state == ScreenState::Active; }

    // Copied from the layout when the screen is created; applies to this screen's close.
    bool UnloadUnusedAssetsAfterClose() const { return _unloadUnusedAssetsAfterClose; }

    void SetUnloadUnusedAssetsAfterClose(bool value) { _unloadUnusedAssetsAfterClose = value; }

    // Off until the screen has opened; switches the root canvas group's input.
    bool Interactable() const { return _interactable; }

    void SetInteractable(bool value);

    [[deprecated("Method is deprecated. Use property Interactable instead.")]] void
    SetInputActive(bool value) {
        SetInteractable(value);
    }

    // The canvas's sorting order and plane distance; the setters do nothing when locked.
    int Order() const override;
    void SetOrder(int order) override;
    float PlaneDistance() const override;
    void SetPlaneDistance(float distance) override;

    Engine::Scene Scene() const override;

    // Holds the press: the chain stays at this screen until it leaves the chain.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    std::string ToString() const override;

    // Has the UI layout rebuild the canvas's rectangle at once.
    void ForceRebuildLayoutImmediate();

protected:
    UIScreenBase();

    // The concrete screen type, for messages.
    virtual Runtime::TypeKey ScreenType() const = 0;

    // Takes the canvas and canvas group of the object where none is set, draws the canvas with
    // the UI camera and joins the layout.
    void OnEnable() override;

    void OnDisable() override;

    void OnDestroy() override;

    // The sound and the haptic feedback of an opened screen.
    void PlayOpenedFeedback() const;

    // Hides the HUD's transit shadow (after an opening that showed it).
    static void HideTransitShadow();

    // Shows the HUD's transit shadow, then runs `then`.
    static void ShowTransitShadow(std::function<void()> then);

    // The opening failed: hides the shadow it showed and logs the error.
    static void ReportOpenFailure(const std::exception_ptr& error, bool shadowShown);

    // The error of a loaded scene whose root objects carry no screen of the type.
    static std::exception_ptr MissingScreenError(const Engine::Scene& scene);

    std::shared_ptr<IUIScreen> AsScreen();

    // The last step of a close: frees unused assets when the screen asks for it.
    void FinishClose() const;

    ScreenState _state = ScreenState::None;
    std::shared_ptr<IUIScreenHandle> _screenHandle;

private:
    Parts _parts;
    bool _interactable = false;
    bool _unloadUnusedAssetsAfterClose;
};

RUNTIME_TYPE_NAME(UIScreenBase, "Loomwork.UI.UIScreen")

template <class TScreen, class TParameters = UntypedScreenValue, class TResult = UntypedScreenValue>
class UIScreen : public UIScreenBase {
public:
    using ResultCallback = std::function<void(const TResult&)>;
    using TransitCallback = std::function<void()>;
    using ShownCallback = std::function<void(TScreen&)>;

    // Raised once when the screen starts closing.
    Runtime::Event<TScreen&>& ScreenClosing() { return _screenClosing; }

    // Raised once with the result after the screen's scene has been unloaded; the opener's
    // callback runs first.
    Runtime::Event<const TResult&>& ScreenClosed() { return _screenClosed; }

    // Opens a screen of this type from the scene `sceneName` (the type's name when empty). With
    // `showTransitShadow` the HUD's shadow fades in first and out after OnLoaded;
    // `transitCallback` runs right before the load starts, `shownCallback` once the screen has
    // opened, `callback` with the result once it has closed. Each call opens one more screen.
    static void Show(std::string sceneName, TParameters parameters, ResultCallback callback = {},
                     bool showTransitShadow = false, TransitCallback transitCallback = {},
                     ShownCallback shownCallback = {}) {
        static_assert(std::is_base_of_v<UIScreen, TScreen>,
                      "A screen names itself as the first type argument of its base.");
        if (sceneName.empty()) {
            sceneName = UIScreenLayout::GetSceneName<TScreen>();
        }
        auto opening = std::make_shared<Opening>(
            Opening{std::move(sceneName), std::move(parameters), std::move(callback),
                    showTransitShadow, std::move(transitCallback), std::move(shownCallback)});
        if (showTransitShadow) {
            ShowTransitShadow([opening] { Load(opening); });
        } else {
            Load(opening);
        }
    }

    static void Show(std::string sceneName, ResultCallback callback = {},
                     bool showTransitShadow = false, TransitCallback transitCallback = {},
                     ShownCallback shownCallback = {}) {
        Show(std::move(sceneName), TParameters{}, std::move(callback), showTransitShadow,
             std::move(transitCallback), std::move(shownCallback));
    }

    static void Show(TParameters parameters, ResultCallback callback = {},
                     bool showTransitShadow = false, TransitCallback transitCallback = {},
                     ShownCallback shownCallback = {}) {
        Show(std::string(), std::move(parameters), std::move(callback), showTransitShadow,
             std::move(transitCallback), std::move(shownCallback));
    }

    static void Show(ResultCallback callback = {}, bool showTransitShadow = false,
                     TransitCallback transitCallback = {}, ShownCallback shownCallback = {}) {
        Show(std::string(), TParameters{}, std::move(callback), showTransitShadow,
             std::move(transitCallback), std::move(shownCallback));
    }

    // Closes the oldest open screen of this type (through its own Close, with the default
    // result) and opens it again in the same scene with new parameters; without one, Show.
    static void ReloadAndShow(TParameters parameters = {}, ResultCallback callback = {},
                              bool showTransitShadow = false, TransitCallback transitCallback = {},
                              ShownCallback shownCallback = {}) {
        Engine::Ref<TScreen> found = UIScreenLayout::FindScreen<TScreen>();
        if (!found) {
            Show(std::string(), std::move(parameters), std::move(callback), showTransitShadow,
                 std::move(transitCallback), std::move(shownCallback));
            return;
        }
        std::string sceneName = found->SceneObject()->Scene().Name();
        UIScreen& screen = *found;
        screen._screenClosed.Add([sceneName = std::move(sceneName),
                                  parameters = std::move(parameters),
                                  callback = std::move(callback), showTransitShadow,
                                  transitCallback = std::move(transitCallback),
                                  shownCallback = std::move(shownCallback)](const TResult&) {
            Show(sceneName, parameters, callback, showTransitShadow, transitCallback,
                 shownCallback);
        });
        screen.Close(TResult{});
    }

protected:
    UIScreen() = default;

    // Fills the screen from the opener's parameters; an override calls this base version once
    // the screen is ready to be seen, which completes the opening.
    virtual void OnLoaded(const TParameters& parameters) {
        (void)parameters;
        SetInteractable(true);
        auto shown = std::move(_screenShown);
        _screenShown.clear();
        for (const auto& callback : shown) {
            callback(Self());
        }
        PlayOpenedFeedback();
        UIScreenLayout::OnScreenLoaded<TScreen>();
    }

    // Closes the screen with a result. An override that animates its exit calls ClosingStarted()
    // first, runs its tweens with the screen as their id and calls this when they end. A second
    // call fails with "Screen '<type>' is already closed.".
    virtual void Close(const TResult& result) {
        if (!_screenHandle) {
            throw Runtime::InvalidOperationException("Screen '" + ScreenType()->FullName()
                                                     + "' is already closed.");
        }
        auto handle = std::move(_screenHandle);
        _screenHandle.reset();
        ClosingStarted();
        UIScreenLayout::ScreenManager()->Unload(
            std::move(handle),
            [self = Engine::Ref<UIScreen>::From(this), result] { self->UnloadCompleted(result); });
    }

    // Announces the start of closing, once per opening.
    void ClosingStarted() {
        if (_state != ScreenState::Active) {
            return;
        }
        _state = ScreenState::Closing;
        SetInteractable(false);
        _screenClosing.Raise(Self());
        UIScreenLayout::OnScreenClosing<TScreen>();
    }

    void OnDestroy() override {
        UIScreenBase::OnDestroy();
        _screenShown.clear();
        _screenClosing.Clear();
    }

    Runtime::TypeKey ScreenType() const override { return Runtime::TypeOf<TScreen>(); }

private:
    struct Opening {
        std::string sceneName;
        TParameters parameters;
        ResultCallback callback;
        bool showTransitShadow;
        TransitCallback transitCallback;
        ShownCallback shownCallback;
    };

    TScreen& Self() { return static_cast<TScreen&>(*this); }

    static void Load(const std::shared_ptr<Opening>& opening) {
        if (opening->transitCallback) {
            opening->transitCallback();
        }
        UIScreenLayout::ScreenManager()->Load(
            opening->sceneName,
            [opening](std::shared_ptr<IUIScreenHandle> handle) {
                LoadCompleted(*opening, std::move(handle));
            },
            [opening](std::exception_ptr error) { Fail(*opening, error); });
    }

    static void LoadCompleted(const Opening& opening, std::shared_ptr<IUIScreenHandle> handle) {
        const Engine::Scene scene = handle->Scene();
        Engine::Ref<TScreen> screen;
        for (const auto& root : scene.GetRootSceneObjects()) {
            if ((screen = root->template GetComponent<TScreen>()).IsSet()) {
                break;
            }
        }
        if (!screen.IsSet()) {
            Fail(opening, MissingScreenError(scene));
            return;
        }
        if (!screen) {
            return;
        }
        UIScreen& opened = *screen;
        opened._state = ScreenState::Active;
        opened._screenHandle = std::move(handle);
        if (opening.shownCallback) {
            opened._screenShown.push_back(opening.shownCallback);
        }
        opened._screenClosed.Add(opening.callback);
        opened.SetInteractable(false);
        opened.OnLoaded(opening.parameters);
        if (opening.showTransitShadow) {
            HideTransitShadow();
        }
    }

    static void Fail(const Opening& opening, const std::exception_ptr& error) {
        ReportOpenFailure(error, opening.showTransitShadow);
        if (opening.callback) {
            opening.callback(TResult{});
        }
    }

    void UnloadCompleted(const TResult& result) {
        _state = ScreenState::Closed;
        _screenClosed.Raise(result);
        _screenClosed.Clear();
        FinishClose();
    }

    Runtime::Event<TScreen&> _screenClosing;
    Runtime::Event<const TResult&> _screenClosed;
    std::vector<ShownCallback> _screenShown;
};

template <class TScreen, class TParameters = UntypedScreenValue, class TResult = UntypedScreenValue>
using UiScreen [[deprecated("Use UIScreen instead.")]] = UIScreen<TScreen, TParameters, TResult>;

}  // namespace Loomwork::UI
