/*
 * Fills the popup shown for a pet that is locked behind a game event. OnLoaded seats the pet on
 * the hero, adjusts its placement, sets the title and then takes the look of the running event:
 * ApplyEventLooks places the logo and decor and starts the countdown, and ApplyColorScheme sets
 * texts, sprites and colours. The event is looked up afresh through RunningEvents where it is
 * needed, so its end while the popup is open leaves no stale pointer behind. The get button leads
 * to the event's screen and closes this one.
 */
#include "hero_screens/pets/pet_event_locked_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_event_looks.h"
#include "game/play/game_manager.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/pets/pet_screen_model.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/string_utils.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// A view the scene does not have is skipped, so callers can pass their references unchecked.
void PaintLocked(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

// The running event's controller; none without one.
const IGameEventsController* RunningEvents() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    // The pointer is borrowed from the manager, so callers use it right away and do not store it.
    const IGameEventsController* events = manager ? manager->GameEventsController().get() : nullptr;
    return events != nullptr && events->IsEventActive() ? events : nullptr;
}

// Destroys every child of `root`.
void Clear(const Engine::Ref<Engine::SceneObject>& root) {
    if (!root) {
        return;
    }
    // The children are collected first and destroyed afterwards, so the hierarchy does not change
    // while it is being walked.
    std::vector<Engine::SceneObject*> children;
    Tarn::Extensions::EngineClassesExtensions::IterateChildren(
        *root, [&children](Engine::SceneObject& child) { children.push_back(&child); });
    for (Engine::SceneObject* child : children) {
        Engine::Object::Destroy(child);
    }
}

}  // namespace

// The header has one top and one bottom, but its sides and outlines are lists, and all parts of a
// list share one colour.
void PetEventLockedScreen::HeaderGraphics::SetColors(const Engine::Color& top,
                                                     const Engine::Color& bottom,
                                                     const Engine::Color& side,
                                                     const Engine::Color& outline) const {
    PaintLocked(_top, top);
    PaintLocked(_bottom, bottom);
    for (const auto& each : _sides) {
        PaintLocked(each, side);
    }
    for (const auto& each : _outlines) {
        PaintLocked(each, outline);
    }
}

// Awake reads the buttons and the touch blocker from these fields, so the views have to be set
// before the screen wakes.
void PetEventLockedScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _titleText = std::move(views.titleText);
    _descriptionText = std::move(views.descriptionText);
    _timerView = std::move(views.timerView);
    _gameEventBadge = std::move(views.gameEventBadge);
    _background = std::move(views.background);
    _closeButtonImage = std::move(views.closeButtonImage);
    _glow = std::move(views.glow);
    _buttonIconImage = std::move(views.buttonIconImage);
    _bluredImageBackground = std::move(views.bluredImageBackground);
    _topGradient = std::move(views.topGradient);
    _bottomGradient = std::move(views.bottomGradient);
    _darkBackgroundFrame = std::move(views.darkBackgroundFrame);
    _lightBackgroundFrame = std::move(views.lightBackgroundFrame);
    _mainBackgroundFrame = std::move(views.mainBackgroundFrame);
    _bottomLightSpot = std::move(views.bottomLightSpot);
    _getButton = std::move(views.getButton);
    _closeButton = std::move(views.closeButton);
    _touchBlocker = std::move(views.touchBlocker);
    _hero = std::move(views.hero);
    _characterPetController = std::move(views.characterPetController);
    _characterAnimator = std::move(views.characterAnimator);
    _shadowElement = std::move(views.shadowElement);
    _raysShine = std::move(views.raysShine);
    _headerGraphics = std::move(views.headerGraphics);
    _rayMaskRoot = std::move(views.rayMaskRoot);
    _defaultHeaderContainer = std::move(views.defaultHeaderContainer);
    _backGroundDecorRoot = std::move(views.backGroundDecorRoot);
    _logoRoot = std::move(views.logoRoot);
    _customSettingsViews = std::move(views.customSettingsViews);
}

// Asks for the state in the hierarchy, so the button also counts as hidden while a parent of it is
// inactive.
bool PetEventLockedScreen::EventButtonShown() const {
    return _getButton && _getButton->SceneObject()->ActiveInHierarchy();
}

bool PetEventLockedScreen::DefaultHeaderShown() const {
    return _defaultHeaderContainer && _defaultHeaderContainer->ActiveInHierarchy();
}

void PetEventLockedScreen::Awake() {
    if (_getButton) {
        // The subscription is kept with the screen's others, because the handler captures this and
        // must not outlive it.
        _subscriptions.push_back(_getButton->OnClick.Subscribe([this] { OnGetButtonClicked(); }));
    }
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void PetEventLockedScreen::OnLoaded(const Input& input) {
    // Kept for OnGetButtonClicked, which needs the pet's type long after this call has returned.
    _parameters = input;
    const PetScreenModel model{_hero, _characterPetController, _characterAnimator};
    // Comes first because the steps below work on the pet that the controller holds after it.
    model.Ride(input.petType, ObjectLayer::Render3Dto2D(), true);
    if (_characterPetController) {
        if (const Engine::Ref<CharacterPet>& pet = _characterPetController->CharacterPetModel()) {
            // Whole objects are switched off, not just the emission, so whatever hangs below a
            // particle system disappears with it.
            for (const auto& system :
                 pet->SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
                system->SceneObject()->SetActive(false);
            }
        }
        // Some pets have their own placement for this popup. The first entry with the pet's type
        // counts; a pet without an entry stays where the scene puts it.
        const auto view = std::find_if(
            _customSettingsViews.begin(), _customSettingsViews.end(),
            [&input](const PetViewSettings& each) { return each.PetType == input.petType.type; });
        if (view != _customSettingsViews.end()) {
            Engine::Transform& transform = _characterPetController->Transform();
            // Position and rotation have separate switches, so an entry can change one and leave
            // the other as it is. Both are applied to the controller's transform, not to the pet
            // model's.
            if (view->IsChangePosition) {
                transform.SetLocalPosition(view->LocalPosition);
            }
            if (view->IsChangeRotation) {
                // The setting holds Euler angles, which the transform takes as a quaternion.
                transform.SetLocalRotation(Engine::Quaternion::Euler(view->LocalRotation));
            }
        }
    }
    model.SetAnimatorSpeeds(1);
    UIScreen::OnLoaded(input);
    PopWindowIn();
    // Without a running event there is nothing to go to.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _getButton, input.freePet && RunningEvents() != nullptr);
    if (_titleText) {
        // The key is derived from the enum's name in lower case: Dragon gives "dragon_key". A new
        // pet type therefore needs a text under the key formed this way.
        _titleText->SetKey(Runtime::ToLowerAscii(Runtime::EnumName(input.petType.type)) + "_key",
                           true);
    }
    ApplyEventLooks();
}

void PetEventLockedScreen::ApplyEventLooks() {
    const IGameEventsController* events = RunningEvents();
    const GameEventLooks* content =
        events != nullptr ? events->GetActiveGameEventViewContent() : nullptr;
    // With no event running, or one without content, the popup keeps the look of its scene and no
    // timer is created.
    if (content == nullptr) {
        return;
    }
    const GameEventPetLockedColorSchemeData& scheme = content->LockedPetScreenColorScheme;
    // The event's logo takes the place of the default header; without a template the header stays
    // as it is.
    if (scheme.LogoTemplate) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_defaultHeaderContainer,
                                                                      false);
        // Whatever the root already holds goes first, or the new logo would be drawn together with
        // it.
        Clear(_logoRoot);
        if (_logoRoot) {
            Engine::Ref<Engine::SceneObject> logo =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*scheme.LogoTemplate,
                                                                       &_logoRoot->Transform());
            if (logo) {
                // The logo is put at the root's origin in scale 1, whatever the template carried.
                // The decor below gets no such reset and keeps the placement of its template.
                logo->Transform().SetLocalScale(Engine::Vector3::One());
                logo->Transform().SetLocalPosition({});
            }
        }
    }
    if (scheme.BackgroundDecor && _backGroundDecorRoot) {
        Clear(_backGroundDecorRoot);
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*scheme.BackgroundDecor,
                                                               &_backGroundDecorRoot->Transform());
    }
    // The screen and the view share this timer; the view is attached before the start, so it is
    // there for the first value.
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    _timer->Start(
        [] {
            // Asked anew on every call instead of capturing the controller from above. Once the
            // event is over this yields an empty time span rather than reading through an old
            // pointer.
            const IGameEventsController* running = RunningEvents();
            return running != nullptr ? running->GetEventRemainingTime() : Runtime::TimeSpan();
        },
        Runtime::TimeSpan(), false);
    ApplyColorScheme(scheme);
    // The badge picture belongs to the event's general content, not to the colour scheme, which is
    // why it is set here. Keeping the aspect stops an icon of other proportions from being
    // stretched.
    if (_gameEventBadge) {
        _gameEventBadge->SetSprite(content->hudIcon);
        _gameEventBadge->SetPreserveAspect(true);
    }
}

void PetEventLockedScreen::ApplyColorScheme(const GameEventPetLockedColorSchemeData& scheme) {
    if (_descriptionText) {
        _descriptionText->SetKey(scheme.DescriptionLocalizationKey);
        // Both keys are copied into the formatter, because it can run again after this call, when
        // the scheme reference is no longer to be relied on. The pass label is looked up inside
        // it, so the label matches the language in use at that time.
        const std::string passKey = scheme.PassButtonLocalizationKey;
        _descriptionText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [key = scheme.DescriptionLocalizationKey, passKey](const Runtime::CulturePtr& culture,
                                                               const std::string& text) {
                // The pass label as the player reads it.
                const std::string pass =
                    Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                        passKey);
                // The description's text takes the pass label as its argument.
                return FormatLocalized(key, culture, text, pass);
            }));
    }
    if (_background) {
        // Sprite and tint are independent: a scheme can bring a new picture, recolour the existing
        // one, do both or do neither.
        if (scheme.PopupBackground) {
            _background->SetSprite(scheme.PopupBackground);
        }
        if (scheme.IsUsePatternColor) {
            _background->SetColor(scheme.PatternColor);
        }
    }
    if (_buttonIconImage) {
        // Unlike the background, a missing sprite is not ignored here: the icon's object is
        // hidden, so no blank image is left on the button.
        _buttonIconImage->SetSprite(scheme.ButtonIconImage);
        _buttonIconImage->SceneObject()->SetActive(static_cast<bool>(scheme.ButtonIconImage));
    }
    // Without a sprite of its own the scheme keeps the scene's cross, which is still tinted with
    // CrossColor below.
    if (_closeButtonImage && scheme.CloseButtonSprite) {
        _closeButtonImage->SetSprite(scheme.CloseButtonSprite);
    }
    // This one sprite decides over three views: the blurred picture and both gradients appear
    // together or not at all.
    const bool blurred = static_cast<bool>(scheme.BackroundBluredImage);
    if (_bluredImageBackground) {
        _bluredImageBackground->SetSprite(scheme.BackroundBluredImage);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_bluredImageBackground, blurred);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_topGradient, blurred);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_bottomGradient, blurred);
    // The gradients are painted even when they were just hidden; the colours simply do not show
    // then.
    PaintLocked(_topGradient, scheme.BluredBackGradientColorOne);
    PaintLocked(_bottomGradient, scheme.BluredBackGradientColorTwo);
    PaintLocked(_darkBackgroundFrame, scheme.BackFrameColorDark);
    PaintLocked(_lightBackgroundFrame, scheme.BackFrameColorLight);
    PaintLocked(_mainBackgroundFrame, scheme.BackMainColor);
    PaintLocked(_glow, scheme.GlowColor);
    PaintLocked(_closeButtonImage, scheme.CrossColor);
    PaintLocked(_raysShine, scheme.StarGlowColor);
    PaintLocked(_shadowElement, scheme.ShadowColor);
    // These two parts are switched by plain flags of the scheme, so an event can turn them on as
    // well as off.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_rayMaskRoot,
                                                                  scheme.HasVertivalRays);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_bottomLightSpot,
                                                                  scheme.HasBottomLightSpot);
    _headerGraphics.SetColors(scheme.HeaderTopColor, scheme.HeaderBottomColor,
                              scheme.HeaderSideColor, scheme.HeaderOutlineColor);
}

void PetEventLockedScreen::OnGetButtonClicked() {
    // A second click while the popup is closing would otherwise open the event's screen again.
    if (IsClosing()) {
        return;
    }
    // The id of the item that unlocks this pet goes to the event's screen with the request.
    const std::string itemId = GameSettings::Get().GetLockedPetLockId(_parameters.petType.type);
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    // The conditional makes a temporary, which the const reference keeps alive for the whole
    // block. With no manager or no controller nothing is opened, but the popup closes all the
    // same.
    if (const auto& events = manager ? manager->GameEventsController() : nullptr) {
        events->OpenEventScreen(false, false, false, itemId);
    }
    Close();
}

void PetEventLockedScreen::OnDestroy() {
    // The timer exists only if an event's look was applied. It is disposed of before the base
    // class cleans up, so it does not go on ticking for a destroyed view.
    if (_timer) {
        _timer->Dispose();
    }
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(PetEventLockedScreen)

void RegisterPetEventLockedScreenComponentTypes() {
    // Scenes can hold both types, so each needs its registration before such a scene is loaded.
    Engine::ComponentTypes::Register<PetEventLockedScreen>();
    // The event's time left, which its scene writes on a rich-text label.
    Engine::ComponentTypes::Register<Loomwork::Timer::TextTimerView>();
}

}  // namespace Game
