/*
 * Runs the hint popups from loading to answer and finds the scene object an answer leads to. On
 * load the screen subscribes to its place buttons and its two closing buttons; they all end in one
 * Close, which accepts a single caller and hands the answer to the base class after the pop-out.
 * The banner variant loads the base screen first, then listens to the banner, then starts its
 * season lookup. Callbacks that may run in a later frame hold an Engine::Ref and test it before
 * use.
 */
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"

#include <optional>
#include <utility>

#include "buildings/raid_hub_triggers.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_session.h"
#include "hero_screens/popup_motion.h"
#include "level/travel/ship_gate.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/back_button_handler.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

template <class T>
Engine::Ref<Engine::SceneObject> FirstLoaded() {
    const Engine::Ref<T> found = Engine::FindAnyObjectByType<T>();
    return found ? found->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

Engine::Ref<Engine::SceneObject> PlaceOf(ResourceHintResult result) {
    switch (result) {
    case ResourceHintResult::ShowRaidsPortal:
        return FirstLoaded<GlyphSelectionScreenTrigger>();
    case ResourceHintResult::ShowRebornPlate:
        return FirstLoaded<SphereRebornScreenTrigger>();
    case ResourceHintResult::ShowHubTrader:
        return FirstLoaded<SpheresStoreScreenTrigger>();
    case ResourceHintResult::ShowShardsStore:
        return FirstLoaded<RaidOrbsShardsShopScreenTrigger>();
    // None ends here, and so does a number outside the enum, which can arrive because the value
    // also travels as an int: 9 gives an empty reference.
    default:
        return {};
    }
}

bool OnBaseIsland() {
    const Engine::Ref<Location>& location = Location::Instance();
    // With no Location present the name is not read and the answer is false, so the ship is not
    // looked for.
    return location && location->LevelName() == "Level";
}

}  // namespace

void ResourceHintControl::SetParts(ResourceHintResult result,
                                   Engine::Ref<Loomwork::UI::LoomButton> actionButton) {
    _resourceHintResult = result;
    _actionButton = std::move(actionButton);
    // An enabled control is already past its OnEnable, so the pair is run again to move the
    // subscription to the new button. A disabled one subscribes at its next OnEnable.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void ResourceHintControl::OnEnable() {
    if (_actionButton) {
        // The place is read at the press, not at the subscription.
        _pressed = _actionButton->OnClick.Subscribe(
            [this] { ActionButtonPressed.Raise(_resourceHintResult); });
    }
}

void ResourceHintControl::OnDisable() {
    _pressed.Reset();
}

// Only stores the parts. They are read when the season lookup answers, so they must be set by
// then; a button set later gets no press handler until Initialize runs again.
void BattlePassHintControl::SetParts(
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> seasonName,
    Engine::Ref<Loomwork::UI::LoomButton> seasonButton) {
    _seasonName = std::move(seasonName);
    _seasonButton = std::move(seasonButton);
}

// Goes back to the hidden, empty state before asking, so a repeated call leaves no press handler
// that opens the former season. The banner shows again only if the lookup brings a season that
// passes the test below.
void BattlePassHintControl::Initialize() {
    SceneObject()->SetActive(false);
    _battlePassSet = nullptr;
    _season = nullptr;
    _pressed.Reset();
    const std::shared_ptr<PassSeasonsArea> passes = CurrentSaveArea<PassSeasonsArea>();
    if (passes) {
        // The lookup may answer in a later frame, after the popup has gone.
        passes->TryGetActiveBattlePassSeason(
            [self = Engine::Ref<BattlePassHintControl>::From(this)](
                const SettingsRecords::BattlePassSet* set, BattlePassSeason* season) {
                // The order matters: self is empty once the banner is destroyed, and set must be
                // there before its days are read. A season started 7.5 days ago on a 7-day pass is
                // refused, and the banner stays hidden.
                if (!self || !set || !season || !season->IsActive(set->Days())) {
                    return;
                }
                self->_battlePassSet = set;
                self->_season = season;
                if (self->_seasonName) {
                    self->_seasonName->SetKey(set->PassNameKey());
                }
                self->SceneObject()->SetActive(true);
                if (self->_seasonButton) {
                    self->_pressed = self->_seasonButton->OnClick.Subscribe(
                        [raw = self.Get()] { raw->OpenPassScreen(); });
                }
                // Raised last, so a listener finds the banner active with its season and name in
                // place.
                self->AvailabilityChanged.Raise();
            },
            false);
    }
    // Raised whatever the lookup does. If the lookup answers at once, this comes after the raise
    // for showing, so a listener must look at the banner's state and not count raises.
    AvailabilityChanged.Raise();
}

// Reached only by a press, and the button is subscribed after both pointers are set, so neither is
// null here.
void BattlePassHintControl::OpenPassScreen() {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->ShowSeasonPassScreen(_battlePassSet, _season, false, {});
    }
}

void BattlePassHintControl::OnDestroy() {
    _pressed.Reset();
    AvailabilityChanged.Clear();
    Engine::Behaviour::OnDestroy();
}

// Reads the button once, at enabling. SetButton only stores it, so a button given to an enabled
// control works from the next enabling on.
void IAPStoreHintControl::OnEnable() {
    if (!_button) {
        return;
    }
    _pressed = _button->OnClick.Subscribe([this] {
        const Engine::Ref<GameSession>& session = GameSession::Instance();
        if (!session) {
            return;
        }
        // Disabling the control ends the button's subscription but not this callback, so
        // OnStoreClosed can still be raised on a disabled control; only a destroyed one is
        // skipped.
        session->ShowStore("not_specified", ActionInitiator::User, std::nullopt, false,
                           [self = Engine::Ref<IAPStoreHintControl>::From(this)] {
                               if (self) {
                                   self->OnStoreClosed.Raise();
                               }
                           });
    });
}

void IAPStoreHintControl::OnDisable() {
    _pressed.Reset();
}

Engine::Ref<Engine::SceneObject>
HubResourceHintScreen::GetTargetHintObject(ResourceHintResult result) {
    Engine::Ref<Engine::SceneObject> target = PlaceOf(result);
    // None is ruled out by name because PlaceOf gives it an empty reference too, and it would
    // otherwise lead to the ship.
    if (!target && result != ResourceHintResult::None && OnBaseIsland()) {
        target = FirstLoaded<RaidHubShipMarker>();
    }
    return target;
}

void HubResourceHintScreen::PostProcessResult(ResourceHintResult result) {
    Engine::Ref<Engine::SceneObject> target = GetTargetHintObject(result);
    if (!target) {
        return;
    }
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        camera->FocusFromPlayerTo(std::move(target));
    }
}

// Must run before OnLoaded, the one place where these buttons and controls are subscribed.
void HubResourceHintScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _touchBlocker = std::move(views.touchBlocker);
    _closeButton = std::move(views.closeButton);
    _titleLayoutGroup = std::move(views.titleLayoutGroup);
    _hintControls = std::move(views.hintControls);
}

void HubResourceHintScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _subscriptions.clear();
    for (const Engine::Ref<ResourceHintControl>& control : _hintControls) {
        if (control) {
            _subscriptions.push_back(control->ActionButtonPressed.Subscribe(
                [this](ResourceHintResult result) { Close(result); }));
        }
    }
    for (const Engine::Ref<Loomwork::UI::LoomButton>& button : {_closeButton, _touchBlocker}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(parameters);
    if (_titleLayoutGroup) {
        // The title lays itself out again once its texts have their sizes.
        _titleLayoutGroup->SetEnabled(false);
        // The callback keeps its own reference to the group, since the popup may be gone a frame
        // later.
        Tarn::Extensions::EngineClassesExtensions::DelayedFrames(
            *this,
            [group = _titleLayoutGroup] {
                if (group) {
                    group->SetEnabled(true);
                }
            },
            1);
    }
    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          OpenSeconds);
}

// A press during the pop-out is turned away by the checks below: the raids portal followed by the
// touch blocker still answers ShowRaidsPortal.
void HubResourceHintScreen::Close(const ResourceHintResult& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The result is captured by value, as the parameter is a reference and the callback runs only
    // when the animation is over.
    PopOut(this, _shade, _canvasGroup, CloseSeconds,
           [self = Engine::Ref<HubResourceHintScreen>::From(this), result] {
               if (self) {
                   // The qualified name reaches the base version; a plain Close would come back to
                   // this override and be turned away.
                   self->UIScreen::Close(result);
               }
           });
}

void HubResourceHintScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Without a canvas group the press is suppressed as well.
    if (_canvasGroup && _canvasGroup->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void HubResourceHintScreen::OnDestroy() {
    _subscriptions.clear();
    // Ends the tweens registered under this screen, so none keeps running for a destroyed popup.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void HintWithBattlePassScreen::SetBanner(Engine::Ref<Engine::UI::RectTransform> popupRootTransform,
                                         Engine::Ref<BattlePassHintControl> battlePassHintControl) {
    _popupRootTransform = std::move(popupRootTransform);
    _battlePassHintControl = std::move(battlePassHintControl);
}

void HintWithBattlePassScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    HubResourceHintScreen::OnLoaded(parameters);
    if (!_battlePassHintControl) {
        return;
    }
    _availabilityChanged = _battlePassHintControl->AvailabilityChanged.Subscribe([this] {
        // Each raise schedules a rebuild of its own, so a banner that hides and then shows causes
        // two.
        Tarn::Extensions::EngineClassesExtensions::DelayedFrames(
            *this,
            [root = _popupRootTransform] {
                if (root) {
                    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
                }
            },
            1);
    });
    // Comes after the subscription because Initialize raises AvailabilityChanged before it
    // returns, and that raise would otherwise be missed.
    _battlePassHintControl->Initialize();
}

// A place added to the enum needs an entry here and a case in PlaceOf, without which it finds no
// object of its own.
RUNTIME_ENUM_MEMBERS(ResourceHintResult, None, ShowRaidsPortal, ShowRebornPlate, ShowHubTrader,
                     ShowShardsStore)

RUNTIME_RECORD_CONVERSIONS(ResourceHintControl)
ENGINE_COMPONENT_TYPE(ResourceHintControl)
RUNTIME_RECORD_CONVERSIONS(BattlePassHintControl)
ENGINE_COMPONENT_TYPE(BattlePassHintControl)
RUNTIME_RECORD_CONVERSIONS(IAPStoreHintControl)
ENGINE_COMPONENT_TYPE(IAPStoreHintControl)
RUNTIME_RECORD_CONVERSIONS(HubResourceHintScreen)
ENGINE_COMPONENT_TYPE(HubResourceHintScreen)
RUNTIME_RECORD_CONVERSIONS(HintWithBattlePassScreen)
ENGINE_COMPONENT_TYPE(HintWithBattlePassScreen)

}  // namespace Game
