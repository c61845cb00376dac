/*
 * Declares the popup that shows a pet awarded by an event's pass. Its scene references come in as
 * fields named by Fields(), or as a Views bundle handed to SetViews. The input of one opening
 * arrives in OnLoaded and stays readable through Parameters(), since the button's click needs it
 * long after loading. ApplyEventLooks and ApplyColorScheme then paint the views from the running
 * event, and the public getters let a caller look at the outcome without changing which objects
 * the screen holds.
 */
#pragma once

// The screen of a pet that a live event's pass awards, opened by the pet's event-pass trigger as
// the hero walks up (never a second one) and closed as the hero walks away: the hero model riding
// the pet, the event's badge and time left, and a button that opens the event on the pass item
// that awards the pet. The screen dresses in the running event's looks; without a running event
// it keeps the scene's own look, runs no timer and offers no event button.

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "level/pets/pet_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

// Both types appear here only behind a Ref or a reference, so forward declarations do. Code that
// calls into them includes their own headers, as the test does for the controller.
class CharacterPetController;
struct GameEventPetLockedColorSchemeData;

// A default-made result carries DoNothing, so a close that passes no choice asks for no pet
// action.
struct PetEventLockedScreenResult {
    PetScreenResult::Action PetAction = PetScreenResult::Action::DoNothing;
};

// The class hands itself to its base as the first template argument, so the base knows the
// concrete screen, its input and its result at compile time.
class PetEventLockedScreen final
    : public PopupScreen<PetEventLockedScreen, PetEventLockedScreenInput,
                         PetEventLockedScreenResult> {
public:
    using Input = PetEventLockedScreenInput;
    using Result = PetEventLockedScreenResult;

    // Where one kind of pet sits in the window.
    struct PetViewSettings {
        // The key an entry is matched by. In the test the Dragon entry moves a dragon, while a
        // Pig, which has no entry, stays where the scene put it.
        CharacterPetType PetType = CharacterPetType::None;
        // Relative to the pet controller's parent, not to the world: the test's entry of {2, 0, 1}
        // becomes the controller's local position as it stands.
        Engine::Vector3 LocalPosition{};
        // Euler angles in degrees.
        Engine::Vector3 LocalRotation{};
        // Says whether LocalPosition is to be applied. Zero is a valid position, so the vector
        // alone could not tell "leave it" from "move it to the origin".
        bool IsChangePosition = false;
        // The same switch for LocalRotation, independent of the position's: an entry may move a
        // pet and leave its rotation as the scene has it.
        bool IsChangeRotation = false;

        // As a template the body is instantiated only when something asks for the list, by which
        // time the struct is complete. Each string is the field's name in data, paired with a
        // member pointer, so renaming a member in C++ need not change the string.
        template <class Self = PetViewSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("PetType", &Self::PetType),
                              Field("LocalPosition", &Self::LocalPosition),
                              Field("LocalRotation", &Self::LocalRotation),
                              Field("IsChangePosition", &Self::IsChangePosition),
                              Field("IsChangeRotation", &Self::IsChangeRotation)};
        }
    };

    // The header's graphics, painted as one.
    struct HeaderGraphics {
        // References may be unset and lists empty: the test fills only the top and one side, and
        // the screen still has to dress.
        Engine::Ref<Engine::UI::Graphic> _top;
        Engine::Ref<Engine::UI::Graphic> _bottom;
        std::vector<Engine::Ref<Engine::UI::Graphic>> _sides;
        std::vector<Engine::Ref<Engine::UI::Graphic>> _outlines;

        // Const because it changes the graphics behind the references, not the references. One
        // colour serves a whole list: the test's side colour {0, 1, 0, 1} ends up on its one entry
        // of _sides.
        void SetColors(const Engine::Color& top, const Engine::Color& bottom,
                       const Engine::Color& side, const Engine::Color& outline) const;

        template <class Self = HeaderGraphics>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_top", &Self::_top), Field("_bottom", &Self::_bottom),
                              Field("_sides", &Self::_sides), Field("_outlines", &Self::_outlines)};
        }
    };

    // Mirrors the private fields one for one, without the underscore. A new view belongs here,
    // among the private fields and in Fields(), or one of the two ways of configuring the screen
    // will lack it. The test leaves many of these unset, so code that uses a view has to allow for
    // an empty reference.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> titleText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> descriptionText;
        Engine::Ref<Loomwork::Timer::TextTimerView> timerView;
        Engine::Ref<Engine::UI::Image> gameEventBadge;
        Engine::Ref<Engine::UI::Image> background;
        Engine::Ref<Engine::UI::Image> closeButtonImage;
        Engine::Ref<Engine::UI::Image> glow;
        Engine::Ref<Engine::UI::Image> buttonIconImage;
        // Stays active when no event runs. When the running event's looks bring no blurred picture
        // it is switched off, and topGradient and bottomGradient go with it.
        Engine::Ref<Engine::UI::Image> bluredImageBackground;
        Engine::Ref<Engine::UI::Image> topGradient;
        Engine::Ref<Engine::UI::Image> bottomGradient;
        Engine::Ref<Engine::UI::Graphic> darkBackgroundFrame;
        Engine::Ref<Engine::UI::Graphic> lightBackgroundFrame;
        Engine::Ref<Engine::UI::Graphic> mainBackgroundFrame;
        Engine::Ref<Engine::SceneObject> bottomLightSpot;
        // The event button. Its click leads to OnGetButtonClicked.
        Engine::Ref<Engine::UI::Button> getButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::SceneObject> hero;
        Engine::Ref<CharacterPetController> characterPetController;
        Engine::Ref<Engine::Animator> characterAnimator;
        Engine::Ref<Engine::UI::Graphic> shadowElement;
        Engine::Ref<Engine::UI::Graphic> raysShine;
        HeaderGraphics headerGraphics;
        Engine::Ref<Engine::SceneObject> rayMaskRoot;
        Engine::Ref<Engine::SceneObject> defaultHeaderContainer;
        Engine::Ref<Engine::SceneObject> backGroundDecorRoot;
        // Parent for the event's logo. After dressing, the test finds one child here, made from
        // the looks' LogoTemplate.
        Engine::Ref<Engine::SceneObject> logoRoot;
        std::vector<PetViewSettings> customSettingsViews;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    // The request this screen was opened with. A pet walked up to while the screen is open does
    // not change it.
    const Input& Parameters() const { return _parameters; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& TitleText() const {
        return _titleText;
    }

    // Once the screen has loaded, the controller's PetType equals the requested spawn point id,
    // index included.
    const Engine::Ref<CharacterPetController>& PetController() const {
        return _characterPetController;
    }

    // Null without a running event, so check it before use. With one, its time span follows the
    // events controller: when the remaining time there drops from 3600 to 1800 seconds, the timer
    // shows 1800 a moment later.
    const std::shared_ptr<Loomwork::Timer::TweenTimerController>& Timer() const { return _timer; }

    // The event button shows; the event's logo stands in for the default header.
    bool EventButtonShown() const;
    // True without a running event; false in the event test, where the looks carry a logo.
    bool DefaultHeaderShown() const;

    // What the event's looks dress: the badge, the window's picture, its three frames, the
    // glow, the description, the time left, and the roots of the logo and the decor.
    const Engine::Ref<Engine::UI::Image>& GameEventBadge() const { return _gameEventBadge; }

    const Engine::Ref<Engine::UI::Image>& Background() const { return _background; }

    const Engine::Ref<Engine::UI::Image>& BlurredBackground() const {
        return _bluredImageBackground;
    }

    const Engine::Ref<Engine::UI::Graphic>& DarkBackgroundFrame() const {
        return _darkBackgroundFrame;
    }

    const Engine::Ref<Engine::UI::Graphic>& LightBackgroundFrame() const {
        return _lightBackgroundFrame;
    }

    const Engine::Ref<Engine::UI::Graphic>& MainBackgroundFrame() const {
        return _mainBackgroundFrame;
    }

    const Engine::Ref<Engine::UI::Image>& Glow() const { return _glow; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& DescriptionText() const {
        return _descriptionText;
    }

    const Engine::Ref<Loomwork::Timer::TextTimerView>& TimerView() const { return _timerView; }

    const Engine::Ref<Engine::SceneObject>& LogoRoot() const { return _logoRoot; }

    const Engine::Ref<Engine::SceneObject>& BackgroundDecorRoot() const {
        return _backGroundDecorRoot;
    }

    template <class Self = PetEventLockedScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_titleText", &Self::_titleText),
                          Field("_descriptionText", &Self::_descriptionText),
                          Field("_timerView", &Self::_timerView),
                          Field("_gameEventBadge", &Self::_gameEventBadge),
                          Field("_background", &Self::_background),
                          Field("_closeButtonImage", &Self::_closeButtonImage),
                          Field("_glow", &Self::_glow),
                          Field("_buttonIconImage", &Self::_buttonIconImage),
                          Field("_bluredImageBackground", &Self::_bluredImageBackground),
                          Field("_topGradient", &Self::_topGradient),
                          Field("_bottomGradient", &Self::_bottomGradient),
                          Field("_darkBackgroundFrame", &Self::_darkBackgroundFrame),
                          Field("_lightBackgroundFrame", &Self::_lightBackgroundFrame),
                          Field("_mainBackgroundFrame", &Self::_mainBackgroundFrame),
                          Field("_bottomLightSpot", &Self::_bottomLightSpot),
                          Field("_getButton", &Self::_getButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_hero", &Self::_hero),
                          Field("_characterPetController", &Self::_characterPetController),
                          Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_shadowElement", &Self::_shadowElement),
                          Field("_raysShine", &Self::_raysShine),
                          Field("_headerGraphics", &Self::_headerGraphics),
                          Field("_rayMaskRoot", &Self::_rayMaskRoot),
                          Field("_defaultHeaderContainer", &Self::_defaultHeaderContainer),
                          Field("_backGroundDecorRoot", &Self::_backGroundDecorRoot),
                          Field("_logoRoot", &Self::_logoRoot),
                          Field("_customSettingsViews", &Self::_customSettingsViews)};
    }

protected:
    // The base reaches the window through this override rather than holding its own reference, so
    // _canvasGroup has to be set before the screen opens.
    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    // Runs when the scene object becomes active, which is why the test calls SetViews first and
    // activates the root last.
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    // The looks come from the events controller, which returns null while no event runs. In that
    // case the scene's own look has to stay untouched.
    void ApplyEventLooks();
    // Copies the scheme's colours onto the views they belong to, for example GlowColor {1, 0, 0,
    // 1} onto the glow image.
    void ApplyColorScheme(const GameEventPetLockedColorSchemeData& scheme);
    // Finds the pass item through the locked-pet settings: an entry of type Dragon with lock id
    // "dragon_pass" makes a dragon's click open the event on "dragon_pass". The screen then
    // closes.
    void OnGetButtonClicked();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _titleText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _descriptionText;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    Engine::Ref<Engine::UI::Image> _gameEventBadge;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _closeButtonImage;
    Engine::Ref<Engine::UI::Image> _glow;
    Engine::Ref<Engine::UI::Image> _buttonIconImage;
    Engine::Ref<Engine::UI::Image> _bluredImageBackground;
    Engine::Ref<Engine::UI::Image> _topGradient;
    Engine::Ref<Engine::UI::Image> _bottomGradient;
    Engine::Ref<Engine::UI::Graphic> _darkBackgroundFrame;
    Engine::Ref<Engine::UI::Graphic> _lightBackgroundFrame;
    Engine::Ref<Engine::UI::Graphic> _mainBackgroundFrame;
    Engine::Ref<Engine::SceneObject> _bottomLightSpot;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _hero;
    // In the test this sits on a child of the hero object, so a view entry shifts the rider and
    // its pet within the hero rather than the hero itself.
    Engine::Ref<CharacterPetController> _characterPetController;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<Engine::UI::Graphic> _shadowElement;
    Engine::Ref<Engine::UI::Graphic> _raysShine;
    // Held by value, so it is stored as a nested record inside the screen's own fields.
    HeaderGraphics _headerGraphics;
    Engine::Ref<Engine::SceneObject> _rayMaskRoot;
    Engine::Ref<Engine::SceneObject> _defaultHeaderContainer;
    Engine::Ref<Engine::SceneObject> _backGroundDecorRoot;
    Engine::Ref<Engine::SceneObject> _logoRoot;
    std::vector<PetViewSettings> _customSettingsViews;

    // A copy, because OnLoaded receives its input by reference and the button may be clicked much
    // later.
    Input _parameters;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    // Members are destroyed in reverse order of declaration. Being last, the subscriptions go
    // first, while the views and the timer they may touch still exist.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The type's name in data is a literal and does not follow a rename of the C++ class.
RUNTIME_TYPE_NAME(PetEventLockedScreen, "Game.PetEventLockedScreen");
RUNTIME_TYPE_NAME(PetEventLockedScreen::PetViewSettings,
                  "Game.PetEventLockedScreen.PetViewSettings");
RUNTIME_TYPE_NAME(PetEventLockedScreen::HeaderGraphics, "Game.PetEventLockedScreen.HeaderGraphics");

// The conversions of PetEventLockedScreen's fields compile once, in pet_event_locked_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetEventLockedScreen);

}  // namespace Game
