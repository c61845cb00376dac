/*
 * Connects the hero's entering and leaving of zones with screens, which are found by type through
 * UIScreenLayout or asked for by name through BuildingScreens. Zones with a building button work
 * in two steps: entering shows the button if the kind offers it, and a press passes a check by
 * control type before the virtual ShowScreen picks the screen. Zones over screens of other areas
 * supply a ScreenRequest whose parameters are text. The research lab builds its blueprint order on
 * enable and uses it at the press. Callbacks given to a screen can outlast the zone or the save,
 * so they check their reference before using it.
 */
#include "buildings/screen_opening_triggers.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/shop_screen.h"
#include "buildings/upgrade_control_button.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

using Loomwork::UI::UIScreenLayout;

// Joins the names with single spaces, the form in which screen requests carry lists: Wood and
// Stone give "Wood Stone", and an empty list gives an empty text.
std::string TypesText(const std::vector<ResourceType>& types) {
    std::string text;
    for (ResourceType type : types) {
        text += (text.empty() ? "" : " ") + Runtime::EnumName(type);
    }
    return text;
}

// A forced zone is allowed even without a save; any other needs a save in which the multi
// converter is enabled.
bool MultiConverterAllowed(bool forced) {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    return forced || (save && save->IsMultiConverterEnabled());
}

}  // namespace

// The check comes before the haptic, so a further collider of the hero entering while the screen
// is open causes neither a second pulse nor a second opening.
void ScreenOpeningTrigger::OnBeginInteraction(ResourceCollector&) {
    if (IsScreenOpened()) {
        return;
    }
    BuildingScreens::Current().PlayHaptic(_hapticFeedbackType);
    OpenScreen();
}

// Kinds of building narrow the offer by overriding IsButtonAvailable, which is asked at every
// enter.
void SettlementBuildingTrigger::OnBeginInteraction(ResourceCollector&) {
    if (IsButtonAvailable()) {
        ShowButton();
    }
}

void SettlementBuildingTrigger::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

Engine::Ref<SettlementControlButton>
SettlementBuildingTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return SettlementControlButton::Create(_type, std::move(anchor));
}

// The type is taken from the button that was pressed, and nothing happens if the button is already
// gone. ShowScreen is virtual, so a derived zone decides what opens once the check has passed.
void SettlementBuildingTrigger::OnButtonProcessed() {
    if (Button() && IsButtonProcessingAvailable(Button()->Type())) {
        ShowScreen(Button()->Type());
    }
}

// Only two types have a condition: the clan screens must be enterable, and the library's overview
// must not be open already, which stops a repeated press from opening it twice. Other types pass,
// and their ShowScreen has the last word.
bool SettlementBuildingTrigger::IsButtonProcessingAvailable(ControlType type) const {
    switch (type) {
    case ControlType::Clan:
        return BuildingScreens::Current().CanEnterClanScreens();
    case ControlType::Library:
        return !UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
    default:
        return true;
    }
}

void SettlementBuildingTrigger::ShowScreen(ControlType type) {
    switch (type) {
    case ControlType::Clan:
        BuildingScreens::Current().TryOpenClansScreen();
        break;
    case ControlType::Library:
        GemsMineUpgradeScreen::Show(GemsMineUpgradeScreen::Input{});
        break;
    // Museum, research lab and other types open nothing here; their zones override this method.
    default:
        break;
    }
}

// The button is shown first and does not depend on the screen: a zone whose screen is already open
// still gets its button, but no haptic and no second opening.
void ScreenOpeningTriggerWithButton::OnBeginInteraction(ResourceCollector& collector) {
    SettlementBuildingTrigger::OnBeginInteraction(collector);
    if (!IsScreenOpened()) {
        BuildingScreens::Current().PlayHaptic(_hapticFeedbackType);
        OpenScreen();
    }
}

void ScreenOpeningTriggerWithButton::OnEndInteraction(ResourceCollector& collector) {
    SettlementBuildingTrigger::OnEndInteraction(collector);
    // HideScreen is empty in this class, so the flag takes effect only in a zone that overrides
    // it.
    if (_hideScreenOnEndInteraction) {
        HideScreen();
    }
}

// Replaces the base's choice by type: even a zone of type Library or Clan opens its own screen
// here. The condition for the type has already been checked in OnButtonProcessed.
void ScreenOpeningTriggerWithButton::ShowScreen(ControlType type) {
    if (type == Type()) {
        OpenScreen();
    }
}

// The request is built anew at each enter, so it carries the zone's current fields. CanOpen is
// asked only when no screen of that name is open.
void ForeignScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    const ScreenRequest request = Request();
    BuildingScreens& screens = BuildingScreens::Current();
    if (!screens.IsScreenOpen(request.screen) && CanOpen()) {
        screens.ShowScreen(request, {});
    }
}

// Leaving uses only the name from the request and does not ask CanOpen, so a screen of that name
// is closed even if the zone would not open it now.
void ForeignScreenTrigger::OnEndInteraction(ResourceCollector&) {
    BuildingScreens::Current().CloseIfOpen(Request().screen);
}

// The black market is the shop screen with a parameter, so an ordinary shop that is open also
// keeps it from opening.
void BlackMarketScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    if (!UIScreenLayout::FindScreen<ShopScreen>()) {
        ShopScreen::Show(ShopScreen::Parameters{.IsBlackMarket = true});
    }
}

void BlackMarketScreenTrigger::OnEndInteraction(ResourceCollector&) {
    if (Engine::Ref<ShopScreen> screen = UIScreenLayout::FindScreen<ShopScreen>()) {
        screen->Close();
    }
}

void ShopScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    // The flag covers the time between the request and the moment the screen can be found; from
    // then on FindScreen blocks a second opening.
    if (_screenShowing || UIScreenLayout::FindScreen<ShopScreen>()
        || !MultiConverterAllowed(_forceMultyConverter)) {
        return;
    }
    // Set before Show: if the callback ran inside the call, setting the flag afterwards would
    // leave it true with nothing to clear it.
    _screenShowing = true;
    // The callback holds a reference, not a bare pointer, because the zone may be gone by the time
    // the screen arrives.
    ShopScreen::Show(ShopScreen::Parameters{}, {}, false, {},
                     [self = Engine::Ref<ShopScreenTrigger>::From(this)](ShopScreen&) {
                         if (self) {
                             self->_screenShowing = false;
                         }
                     });
}

void ShopScreenTrigger::OnEndInteraction(ResourceCollector&) {
    _screenShowing = false;
    if (Engine::Ref<ShopScreen> screen = UIScreenLayout::FindScreen<ShopScreen>()) {
        screen->Close();
    }
}

// Enum values travel by name. A zone whose fields were never set sends an empty ResourceTypes, the
// name of None as the type to convert, and the default caption key.
ScreenRequest ChangeScreenTrigger::Request() const {
    return {"ExchangeShellScreen",
            {{"ResourceTypes", TypesText(_resourceTypes)},
             {"ResourceTypeToConvert", Runtime::EnumName(_resourceTypeToConvert)},
             {"CaptionText", _captionText}}};
}

// The same condition as for the shop zone, asked when the hero enters.
bool ChangeScreenTrigger::CanOpen() const {
    return MultiConverterAllowed(_forceMultyConverter);
}

// Unlike ChangeScreenTrigger this zone sends no caption and keeps the default CanOpen, so it does
// not depend on the multi converter.
ScreenRequest ExchangeScreenTrigger::Request() const {
    return {"ExchangeScreen",
            {{"ResourceTypes", TypesText(_resourceTypes)},
             {"ResourceTypeToConvert", Runtime::EnumName(_resourceTypeToConvert)}}};
}

// A disabled zone destroys its button, where leaving only hides it. Clearing the reference lets
// the next enter create a new one.
void HavenloftScreenTrigger::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    if (_button) {
        DestroyOwnedButton(*_button, std::move(_processed), this);
        _button = {};
    }
}

void HavenloftScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    // Each of the hero's colliders enters on its own; the later ones keep the button of the first.
    if (_button) {
        return;
    }
    _button = FlagNameScreenButton::Create(SceneObject());
    // If no button could be created there is nothing to subscribe to, and the next enter tries
    // again.
    if (_button) {
        _processed = _button->Processed.Subscribe([this] { ShowFlagNameScreen(); });
    }
}

void HavenloftScreenTrigger::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

// The subscription is handed over together with the button. A second collider leaving finds no
// button and does nothing.
void HavenloftScreenTrigger::HideButton() {
    if (_button) {
        HideOwnedButton(*_button, std::move(_processed), this);
        _button = {};
    }
}

void HavenloftScreenTrigger::ShowFlagNameScreen() {
    const std::shared_ptr<IslandsArea> save = CurrentSaveArea<IslandsArea>();
    const std::shared_ptr<LocationArea> locations = CurrentSaveArea<LocationArea>();
    if (!save) {
        return;
    }
    // The island of the opening: the result belongs to it even if the player travels meanwhile.
    const std::string location = locations->CurrentLocation();
    FlagNameData data{save->GetIslandName(location), save->GetIslandFlagData(location), false};
    // The callback holds the save weakly, so an open screen does not keep a replaced save alive.
    // If that save is gone or the player cancelled, the result is dropped and no event is raised.
    BuildingScreens::Current().ShowFlagNameScreen(
        data, [weak = std::weak_ptr<IslandsArea>(save), location](const FlagNameData& result) {
            const std::shared_ptr<IslandsArea> kept = weak.lock();
            if (!kept || result.wasChangesCancelled) {
                return;
            }
            // Each value is stored before its event, so listeners that read the save see the new
            // one. Both events are raised on every confirmed result, even if only the name or only
            // the flag changed.
            kept->SetIslandName(location, result.islandName);
            kept->IslandNameUpdateEvent();
            kept->SetIslandFlagData(location, result.flagData);
            kept->FlagUpdateEvent();
        });
}

// Clans switched off in the settings withhold the button whatever the base says.
bool ClanSettlementBuildingTrigger::IsButtonAvailable() const {
    return GameSettings::Get().ClansSettings().IsEnabled()
           && SettlementBuildingTrigger::IsButtonAvailable();
}

void SettlementMuseumTrigger::ShowScreen(ControlType type) {
    if (type != ControlType::Museum) {
        return;
    }
    // The hero may have left while the museum was open, so both the zone and its button are
    // checked before the refresh.
    BuildingScreens::Current().ShowScreen(
        {"MuseumScreen"}, [self = Engine::Ref<SettlementMuseumTrigger>::From(this)](int) {
            if (self && self->ControlButton()) {
                self->ControlButton()->UpdateInfo();
            }
        });
}

// The order comes from the level's mission list, not from _blueprints: missions Blueprint_B,
// Gather, Blueprint_A list the blueprint locked by Blueprint_B first, then that of Blueprint_A.
// The list is cleared up front, so without a location or missions it ends up empty and keeps
// nothing from an earlier enable.
void SettlementResearchLabTrigger::OnEnable() {
    SettlementBuildingTrigger::OnEnable();
    _orderedBlueprints.clear();
    const Engine::Ref<Location>& location = Location::Instance();
    const GameSettings::MissionsList* missions =
        location ? GameSettings::Get().GetMissionsListFor(location->LevelName()) : nullptr;
    if (missions == nullptr || !missions->Missions()) {
        return;
    }
    for (const std::string& id : *missions->Missions()) {
        // The mask may stand anywhere in the id, not just at its start.
        if (id.find(BlueprintMissionMask) == std::string::npos) {
            continue;
        }
        // Empty references are skipped, and of several blueprints with the same lock mission the
        // first one wins. A blueprint whose mission is not in the level's list is left out.
        auto found = std::find_if(_blueprints.begin(), _blueprints.end(),
                                  [&id](const Engine::Ref<ResearchLabBlueprint>& blueprint) {
                                      return blueprint && blueprint->LockMissionId() == id;
                                  });
        if (found != _blueprints.end()) {
            _orderedBlueprints.push_back(*found);
        }
    }
}

// One blueprint not yet purchased is enough. Empty references do not count, and without a save
// every blueprint counts as not purchased, so a zone with at least one offers its button.
bool SettlementResearchLabTrigger::IsButtonAvailable() const {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    return std::any_of(
        _blueprints.begin(), _blueprints.end(),
        [&save](const Engine::Ref<ResearchLabBlueprint>& blueprint) {
            return blueprint
                   && !(save && save->IsProductBlueprintPurchased(blueprint->BlueprintToUnlock()));
        });
}

void SettlementResearchLabTrigger::ShowScreen(ControlType type) {
    if (type != ControlType::ResearchLab) {
        return;
    }
    std::string ids;
    // Follows the order built on enable and skips references that are empty by now. Purchased
    // blueprints are passed as well, since nothing is filtered by the save here.
    for (const Engine::Ref<ResearchLabBlueprint>& blueprint : _orderedBlueprints) {
        if (blueprint) {
            ids += (ids.empty() ? "" : " ") + blueprint->ProductId();
        }
    }
    BuildingScreens::Current().ShowScreen({"ResearchLabScreen", {{"Blueprints", ids}}}, {});
}

// Each pair matches the two ELSEWHERE lines of the same type in the header. A new component needs
// all four lines and a Register call below; the shared base classes have none of these.
RUNTIME_RECORD_CONVERSIONS(BlackMarketScreenTrigger)
ENGINE_COMPONENT_TYPE(BlackMarketScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(ShopScreenTrigger)
ENGINE_COMPONENT_TYPE(ShopScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(ChangeScreenTrigger)
ENGINE_COMPONENT_TYPE(ChangeScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(ExchangeScreenTrigger)
ENGINE_COMPONENT_TYPE(ExchangeScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(MonumentBlueprintScreenTrigger)
ENGINE_COMPONENT_TYPE(MonumentBlueprintScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(TradePortUpgradeScreenTrigger)
ENGINE_COMPONENT_TYPE(TradePortUpgradeScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(UpgradeEquipmentScreenTrigger)
ENGINE_COMPONENT_TYPE(UpgradeEquipmentScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(MapScreenTrigger)
ENGINE_COMPONENT_TYPE(MapScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(UpgradeHomeScteenTrigger)
ENGINE_COMPONENT_TYPE(UpgradeHomeScteenTrigger)
RUNTIME_RECORD_CONVERSIONS(HavenloftScreenTrigger)
ENGINE_COMPONENT_TYPE(HavenloftScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(SettlementLibraryTrigger)
ENGINE_COMPONENT_TYPE(SettlementLibraryTrigger)
RUNTIME_RECORD_CONVERSIONS(ClanSettlementBuildingTrigger)
ENGINE_COMPONENT_TYPE(ClanSettlementBuildingTrigger)
RUNTIME_RECORD_CONVERSIONS(SettlementMuseumTrigger)
ENGINE_COMPONENT_TYPE(SettlementMuseumTrigger)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprint)
ENGINE_COMPONENT_TYPE(ResearchLabBlueprint)
RUNTIME_RECORD_CONVERSIONS(SettlementResearchLabTrigger)
ENGINE_COMPONENT_TYPE(SettlementResearchLabTrigger)

void RegisterScreenOpeningTriggersComponentTypes() {
    using Engine::ComponentTypes;
    // Registers the same types as the list above, in the same order, which makes a forgotten one
    // easy to spot.
    ComponentTypes::Register<BlackMarketScreenTrigger>();
    ComponentTypes::Register<ShopScreenTrigger>();
    ComponentTypes::Register<ChangeScreenTrigger>();
    ComponentTypes::Register<ExchangeScreenTrigger>();
    ComponentTypes::Register<MonumentBlueprintScreenTrigger>();
    ComponentTypes::Register<TradePortUpgradeScreenTrigger>();
    ComponentTypes::Register<UpgradeEquipmentScreenTrigger>();
    ComponentTypes::Register<MapScreenTrigger>();
    ComponentTypes::Register<UpgradeHomeScteenTrigger>();
    ComponentTypes::Register<HavenloftScreenTrigger>();
    ComponentTypes::Register<SettlementLibraryTrigger>();
    ComponentTypes::Register<ClanSettlementBuildingTrigger>();
    ComponentTypes::Register<SettlementMuseumTrigger>();
    ComponentTypes::Register<ResearchLabBlueprint>();
    ComponentTypes::Register<SettlementResearchLabTrigger>();
}

}  // namespace Game
