/*
 * Links an object's zone to its upgrade along two separate paths. Controller events, matched by
 * type and owner, start and stop the time bar and the construction view, whether or not the player
 * is near. The player's entering and leaving drive the button and the screen, with _isInteracted
 * telling late callbacks whether the player is still inside. The screen opens asynchronously, so
 * its callbacks hold a reference to the handler and check it before use.
 */
#include "buildings/upgrade_control_handler.h"

#include <algorithm>
#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/upgrade_controller.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

namespace {

// Without a save area nothing counts as unlocked.
bool IsGlobalUpgradeUnlocked(UpgradeType type) {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    return save && save->IsUpgradeUnlocked(type);
}

}  // namespace

// Returns a reference, so the empty id has to be a static that outlives the call.
const std::string& UpgradeControlHandler::Id() const {
    static const std::string kNoOwner;
    return _dedicatedId ? _dedicatedId->Id() : kNoOwner;
}

// Only stores the values. OnEnable looks up a running timer by id and type, so set these before
// the handler is enabled.
void UpgradeControlHandler::SetUp(Setup setup) {
    SetAnchor(std::move(setup.anchor));
    _dedicatedId = std::move(setup.dedicatedId);
    _upgradeType = setup.upgradeType;
    _workerUpgradeTypes = std::move(setup.workerUpgradeTypes);
    _houseId = std::move(setup.houseId);
    _forceUse = setup.forceUse;
    _upgradeTimeProgressBar = std::move(setup.upgradeTimeProgressBar);
    _upgradeViewType = setup.upgradeViewType;
    _upgradeViewLocalPosition = setup.upgradeViewLocalPosition;
    _upgradeViewForwardOffset = setup.upgradeViewForwardOffset;
    _hasButton = setup.hasButton;
}

// Forcing replaces both the mode and the list check, but never the unlock: a forced type that is
// still locked is not available, and None is refused even when forced.
bool UpgradeControlHandler::IsAvailable() const {
    if (_upgradeType == Game::UpgradeType::None) {
        return false;
    }
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    const std::vector<Game::UpgradeType>& factoryTypes = settings.UpgradeFactoryTypes();
    const bool listed =
        settings.NewFactoryUpgradeMode()
        && std::find(factoryTypes.begin(), factoryTypes.end(), _upgradeType) != factoryTypes.end();
    return (listed || _forceUse) && IsGlobalUpgradeUnlocked(_upgradeType);
}

void UpgradeControlHandler::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (!controller) {
        return;
    }
    // The controller reports upgrades of every owner, so both type and owner must match. Two
    // buildings can share a type and differ only in id.
    _started = controller->SubscribeUpgradeStarted(
        [this](Game::UpgradeType type, const std::string& owner, const TimeContainer& timer) {
            if (type == _upgradeType && owner == Id()) {
                StartUpgrading(timer);
            }
        });
    _applied = controller->UpgradeApplied.Subscribe(
        [this](Game::UpgradeType type, const std::string& owner) {
            if (type == _upgradeType && owner == Id()) {
                StopUpgrading();
            }
        });
    // Catches up with what happened while the handler was disabled: a timer already running raises
    // no new start event, and one that ended leaves a bar and a view to clear.
    if (const TimeContainer* timer = controller->TryGetUpgradeTimeContainer(Id(), _upgradeType)) {
        StartUpgrading(*timer);
    } else {
        StopUpgrading();
    }
}

void UpgradeControlHandler::OnDisable() {
    // Cleared first, so a screen that closes or finishes loading later does not bring the button
    // back.
    _isInteracted = false;
    WorldButtonZone<UpgradeControlButton>::OnDisable();
    // The listeners capture a bare `this`, so they must not stay subscribed past this point.
    _started.Reset();
    _applied.Reset();
}

// Keeps no copy of the timer: the bar is given its address, so the timer has to live until
// StopUpgrading detaches it.
void UpgradeControlHandler::StartUpgrading(const TimeContainer& timer) {
    if (_upgradeTimeProgressBar) {
        _upgradeTimeProgressBar->Initialize(&timer);
    } else {
        // A missing bar is logged but does not stop the construction view below.
        Runtime::Console::LogError("UpgradeControlHandler for " + Runtime::EnumName(_upgradeType)
                                   + " " + Id() + " has no time progress bar.");
    }
    // An existing view is kept. The view outlives OnDisable, so enabling again during the same
    // upgrade would otherwise place a second one.
    if (GameSettings::Get().GetUpgradeSettings().DisableUpgradeConstructions()
        || _upgradeViewType == BuildingUpgradeViewType::None || _view) {
        return;
    }
    _view = BuildingUpgradeView::Create(_upgradeViewType, _upgradeViewLocalPosition,
                                        _upgradeViewForwardOffset, Transform());
}

void UpgradeControlHandler::StopUpgrading() {
    // The save frees a completed upgrade's timer: the bar must not read it again.
    if (_upgradeTimeProgressBar) {
        _upgradeTimeProgressBar->Initialize(nullptr);
    }
    // Clearing the reference lets the next StartUpgrading build a new view. With no view the step
    // is skipped, so stopping twice does no harm.
    if (_view) {
        _view->Destroy();
        _view = {};
    }
}

// Availability is checked on entry only: an upgrade unlocked while the player stands inside shows
// its button at the next visit.
void UpgradeControlHandler::OnBeginInteraction(ResourceCollector&) {
    if (!IsAvailable()) {
        return;
    }
    _isInteracted = true;
    ShowButton();
}

void UpgradeControlHandler::OnEndInteraction(ResourceCollector&) {
    // Must come before Close: closing leads to OnScreenClosed, which would show the button again
    // if the player still counted as inside.
    _isInteracted = false;
    HideButton();
    if (_screen) {
        _screen->Close();
    }
    _screen = {};
}

Engine::Ref<UpgradeControlButton>
UpgradeControlHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    // An empty result means the zone simply has no button to show.
    if (!_hasButton) {
        return {};
    }
    return UpgradeControlButton::Create(std::move(anchor), Id(), _upgradeType);
}

// Builds the screen's parameters, then waits for two callbacks: one when the screen has opened, to
// remember it or close it, and one when it closes.
void UpgradeControlHandler::OnButtonProcessed() {
    HideButton();
    UpgradeScreen::Parameters parameters;
    parameters.Id = Id();
    parameters.HouseId = _houseId;
    parameters.UpgradeType = _upgradeType;
    // Only the first worker type is tested; once it is unlocked, the whole list is passed on.
    if (!_workerUpgradeTypes.empty() && IsGlobalUpgradeUnlocked(_workerUpgradeTypes.front())) {
        parameters.AdditionalUpgradeTypes = _workerUpgradeTypes;
        const std::shared_ptr<ExperienceArea> save = CurrentSaveArea<ExperienceArea>();
        if (save
            && std::find(_workerUpgradeTypes.begin(), _workerUpgradeTypes.end(),
                         save->TutorialUpgradeType())
                   != _workerUpgradeTypes.end()) {
            // Index 1 is the workers' tab. It is preselected when the tutorial's upgrade is one of
            // the worker types; otherwise the index keeps its default.
            parameters.TabIndex = 1;
        }
    }
    // A reference rather than `this`, because the handler may be destroyed while the screen loads
    // or is open; the callbacks then find it empty and do nothing.
    auto self = Engine::Ref<UpgradeControlHandler>::From(this);
    UpgradeScreen::Show(
        std::move(parameters),
        [self](const Loomwork::UI::UntypedScreenValue&) {
            if (self) {
                self->OnScreenClosed();
            }
        },
        false, {},
        [self](UpgradeScreen& screen) {
            if (!self) {
                return;
            }
            // Only a screen that arrives while the player is inside is remembered, so
            // OnEndInteraction can close it.
            if (self->_isInteracted) {
                self->_screen = Engine::Ref<UpgradeScreen>::From(&screen);
            } else {
                screen.Close();  // the player left while it loaded
            }
        });
}

// Runs for any way of closing. After leaving the zone the flag is already false, so just the
// reference is dropped.
void UpgradeControlHandler::OnScreenClosed() {
    _screen = {};
    if (_isInteracted) {
        ShowButton();
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradeControlHandler)

void RegisterUpgradeControlHandlerComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeControlHandler>();
}

}  // namespace Game
