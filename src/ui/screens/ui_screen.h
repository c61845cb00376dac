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
    // The steps of one opening that depend on the screen's types: the typed screen below fills
    // them in, and the load, its failures and the transit shadow run here, compiled once for
    // every screen type.
    class Opening {
    public:
        Opening(std::string sceneName, bool showTransitShadow,
                std::function<void()> transitCallback)
            : _sceneName(std::move(sceneName))
            , _showTransitShadow(showTransitShadow)
            , _transitCallback(std::move(transitCallback)) {}

        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        virtual ~Opening() = default;

    private:
        friend class UIScreenBase;

        // The opened type's screen on one root object of the loaded scene; unset when the
        // object carries none.
        virtual Engine::Ref<UIScreenBase> FindOn(const Engine::SceneObject& root) const = 0;

        // Hands the found screen the opener's result callback, then its parameters (OnLoaded).
        virtual void Open(UIScreenBase& screen) const = 0;

        // Runs the opener's shown callback, once the screen has opened.
        virtual void Shown(UIScreenBase& screen) const = 0;

        // Hands the opener the default result of an opening that failed.
        virtual void Failed() const = 0;

        std::string _sceneName;
        bool _showTransitShadow;
        std::function<void()> _transitCallback;
    };

    UIScreenBase();

    // Opens the screen that `opening` describes, from its scene or, when it names none, from
    // the scene named after `type`.
    static void StartOpening(std::unique_ptr<Opening> opening, Runtime::TypeKey type);

    // The end of an opening (the base OnLoaded): makes the screen interactable, runs the shown
    // callbacks, plays the opening feedback and announces the screen.
    void CompleteOpening();

    // Throws "Screen '<type>' is already closed." unless the screen holds its scene.
    void CheckNotClosed() const;

    // Announces the start of closing, then unloads the screen's scene and, once it is gone,
    // hands over the result (RaiseClosed). The screen must hold its scene (CheckNotClosed).
    void UnloadScene();

    // Announces the start of closing, once per opening.
    void ClosingStarted();

    // The close-once guard of a screen whose close animates or is asked for from several places
    // (its buttons, the back button, the world): true the first time, false once the screen is
    // closing, so a second close changes nothing. It marks the close before ClosingStarted, which
    // an animated close may call only as its fade begins.
    [[nodiscard]] bool BeginClosing() { return !std::exchange(_closing, true); }

    // Whether BeginClosing has run: the screen takes no more taps, presses or late callbacks.
    bool IsClosing() const { return _closing; }

    // The concrete screen type, for messages.
    virtual Runtime::TypeKey ScreenType() const = 0;

    // Raise the typed screen's own closing event / its closed event with the close's result.
    virtual void RaiseClosing() = 0;
    virtual void RaiseClosed() = 0;

    // Takes the canvas and canvas group of the object where none is set, draws the canvas with
    // the UI camera and joins the layout.
    void OnEnable() override;

    void OnDisable() override;

    void OnDestroy() override;

    ScreenState _state = ScreenState::None;
    std::shared_ptr<IUIScreenHandle> _screenHandle;

private:
    static void LoadScene(const std::shared_ptr<const Opening>& opening);
    static void SceneLoaded(const std::shared_ptr<const Opening>& opening,
                            std::shared_ptr<IUIScreenHandle> handle);
    static void FailOpening(const Opening& opening, const std::exception_ptr& error);

    // The last step of a close.
    void UnloadCompleted();

    // The sound and the haptic feedback of an opened screen.
    void PlayOpenedFeedback() const;

    std::shared_ptr<IUIScreen> AsScreen();

    Parts _parts;
    bool _interactable = false;
    bool _closing = false;
    bool _unloadUnusedAssetsAfterClose;
    // The openings whose shown callbacks wait for the screen to finish opening.
    std::vector<std::shared_ptr<const Opening>> _openings;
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
        StartOpening(std::make_unique<TypedOpening>(
                         std::move(sceneName), showTransitShadow, std::move(transitCallback),
                         std::move(parameters), std::move(callback), std::move(shownCallback)),
                     Runtime::TypeOf<TScreen>());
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
        CompleteOpening();
    }

    // Closes the screen with a result. An override that animates its exit calls ClosingStarted()
    // first, runs its tweens with the screen as their id and calls this when they end. A second
    // call fails with "Screen '<type>' is already closed.".
    virtual void Close(const TResult& result) {
        CheckNotClosed();
        _closeResult = result;
        UnloadScene();
    }

    void OnDestroy() override {
        UIScreenBase::OnDestroy();
        _screenClosing.Clear();
    }

    Runtime::TypeKey ScreenType() const override { return Runtime::TypeOf<TScreen>(); }

private:
    class TypedOpening final : public Opening {
    public:
        TypedOpening(std::string sceneName, bool showTransitShadow, TransitCallback transitCallback,
                     TParameters parameters, ResultCallback callback, ShownCallback shownCallback)
            : Opening(std::move(sceneName), showTransitShadow, std::move(transitCallback))
            , _parameters(std::move(parameters))
            , _callback(std::move(callback))
            , _shownCallback(std::move(shownCallback)) {}

    private:
        Engine::Ref<UIScreenBase> FindOn(const Engine::SceneObject& root) const override {
            return root.GetComponent<TScreen>();
        }

        void Open(UIScreenBase& screen) const override {
            UIScreen& opened = static_cast<TScreen&>(screen);
            opened._screenClosed.Add(_callback);
            opened.OnLoaded(_parameters);
        }

        void Shown(UIScreenBase& screen) const override {
            if (_shownCallback) {
                _shownCallback(static_cast<TScreen&>(screen));
            }
        }

        void Failed() const override {
            if (_callback) {
                _callback(TResult{});
            }
        }

        TParameters _parameters;
        ResultCallback _callback;
        ShownCallback _shownCallback;
    };

    void RaiseClosing() override { _screenClosing.Raise(static_cast<TScreen&>(*this)); }

    void RaiseClosed() override {
        _screenClosed.Raise(_closeResult);
        _screenClosed.Clear();
        // Held only until the opener has it.
        _closeResult = TResult{};
    }

    Runtime::Event<TScreen&> _screenClosing;
    Runtime::Event<const TResult&> _screenClosed;
    TResult _closeResult{};
};

template <class TScreen, class TParameters = UntypedScreenValue, class TResult = UntypedScreenValue>
using UiScreen [[deprecated("Use UIScreen instead.")]] = UIScreen<TScreen, TParameters, TResult>;

}  // namespace Loomwork::UI
