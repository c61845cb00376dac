/*
 * Completes missions from flags and events of the save, setting the value to 1 instead of
 * counting. Most kinds follow one pattern: on start they fetch their save area, check whether the
 * thing has already happened, then subscribe for later changes, and on stop they drop the
 * subscription. The exceptions matter: the island-name and rescue kinds only listen, the
 * store-place kind only checks at the start, and the mine grades kind does neither.
 */
#include "missions/conditions/flag_mission_conditions.h"

#include <algorithm>

#include "missions/story/island_mission_link.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/rescue_npc_mission_set.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/home_containers.h"
#include "save/islands_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

namespace {

// The mission's default focus; without one, the first preview object of the mission's link.
Engine::Transform* DefaultElsePreview(MissionCondition& condition,
                                      Engine::Transform* defaultTarget) {
    if (defaultTarget != nullptr) {
        return defaultTarget;
    }
    // A mission without a link has nothing to show, so the result can be null and callers have to
    // allow for that.
    IslandMissionLink* link = condition.Link();
    return link != nullptr ? link->GetPreviewObject() : nullptr;
}

}  // namespace

void RescuePrincessMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ProductionArea>();
    // A mission already done, for instance from its kept progress, needs no subscription.
    if (!save || WasPerformed()) {
        return;
    }
    // Catches an escape from before the mission started, which the subscription below would not
    // report.
    Check();
    _escaped = save->PrincessEscaped.Subscribe([this] { Check(); });
}

void RescuePrincessMissionCondition::Check() {
    const auto save = CurrentSaveArea<ProductionArea>();
    // The saved flag decides, not the event itself, so the same check serves the start and every
    // report.
    if (save && save->PrincessWasEscaped()) {
        SetCurrentValue(1);
    }
}

Engine::Transform*
RescuePrincessMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return DefaultElsePreview(*this, defaultTarget);
}

void IslandNameFlagMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<IslandsArea>();
    if (!save) {
        return;
    }
    // There is no check at the start, so only a showing reported while the mission runs completes
    // it.
    _shown = save->HavenloftScreenWasShown.Subscribe([this] { ForceComplete(); });
}

Engine::Transform*
IslandNameFlagMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* flag = GetCameraFocusByMask("FlagStuff");
    return flag != nullptr ? flag : defaultTarget;
}

void PlaceHomeProductMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<HomeArea>();
    if (!save) {
        return;
    }
    // Marked as the start, so that a mission without a product id is not completed before anything
    // has been placed.
    Check(true);
    // The reported id is ignored; Check looks up the wanted product in the rooms itself, so
    // placing a Table does not complete a mission that asks for a priced Chair.
    _placed = save->HomeProductWasPlaced.Subscribe([this](const std::string&) { Check(false); });
}

void PlaceHomeProductMissionCondition::Check(bool initial) {
    if (_productId.empty()) {
        // With no product id there is nothing to look up, so the call's origin decides: the start
        // proves nothing, while a report means some product was just placed.
        if (!initial) {
            SetCurrentValue(1);
        }
        return;
    }
    const auto save = CurrentSaveArea<HomeArea>();
    // A product without an economy entry counts as placed, so the mission does not wait for
    // something the settings do not price.
    bool placed = GameSettings::Get().GetHomePartEconomyDescriptor(_productId) == nullptr;
    if (!placed && save) {
        for (const auto& [type, room] : save->HomeRooms()) {
            // A room's entry can be null and is passed over; one room holding the product is
            // enough.
            if (room != nullptr && room->InteriorObjects().contains(_productId)) {
                placed = true;
                break;
            }
        }
    }
    if (placed) {
        SetCurrentValue(1);
    }
}

void PurchaseHomeProductMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<HomeArea>();
    if (!save) {
        return;
    }
    // Raised before the check, so the flag is up even for a mission that completes as it starts.
    // It stays up until OnDeInitialize, not merely until completion.
    save->SetHomeProductMissionActive(true);
    Check(true);
    _purchased =
        save->HomeProductWasPurchased.Subscribe([this](const std::string&) { Check(false); });
}

void PurchaseHomeProductMissionCondition::OnDeInitialize() {
    // Reports are cut off first, then the flag is lowered. Without this step the save would go on
    // treating home purchases as part of a running mission.
    _purchased.Reset();
    if (const auto save = CurrentSaveArea<HomeArea>()) {
        save->SetHomeProductMissionActive(false);
    }
}

void PurchaseHomeProductMissionCondition::Check(bool initial) {
    if (_productId.empty()) {
        if (!initial) {
            SetCurrentValue(1);
        }
        return;
    }
    const auto save = CurrentSaveArea<HomeArea>();
    // Same shape as the place kind but with other sources: the content settings instead of the
    // economy ones, and the save's purchase record instead of the rooms.
    if (GameSettings::Get().GetHomePartContentDescriptor(_productId) == nullptr
        || (save && save->WasHomeProductPurchased(_productId))) {
        SetCurrentValue(1);
    }
}

void PurchaseHomeStorePlaceMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<PurchasesArea>();
    // An empty list is tested before the save, so it completes even with no save loaded. Otherwise
    // one bought id is enough: of Place1 and Place2, having Place2 will do. Nothing is subscribed,
    // so a later purchase has to arrive through PerformCondition.
    if (_productIds.empty()
        || (save && std::ranges::any_of(_productIds, [&](const std::string& id) {
                return save->IsProductPurchased(id);
            }))) {
        SetCurrentValue(1);
    }
}

void RescueNPCMissionCondition::OnInitialize() {
    // Replaces any target from the mission's data, as one rescue yields a value of 1 and a higher
    // target could not be reached.
    SetTargetValue(1);
    _completed = RescueNPCMissionSet::Completed().Subscribe([this](const std::string& id) {
        // The event is shared by all rescue sets, so reports for other missions' settlers arrive
        // here too and must be dropped.
        if (id == MissionId()) {
            SetCurrentValue(1);
        }
    });
}

Engine::Transform*
SetResourceMinesGradesLevelMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return DefaultElsePreview(*this, defaultTarget);
}

RUNTIME_RECORD_CONVERSIONS(RescuePrincessMissionCondition)
RUNTIME_RECORD_CONVERSIONS(IslandNameFlagMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PlaceHomeProductMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PurchaseHomeProductMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PurchaseHomeStorePlaceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SetResourceMinesGradesLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(RescueNPCMissionCondition)

void RegisterFlagMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    // Every kind declared in the header has its line here and its conversions line above; a new
    // kind needs both.
    ComponentTypes::Register<RescuePrincessMissionCondition>();
    ComponentTypes::Register<IslandNameFlagMissionCondition>();
    ComponentTypes::Register<PlaceHomeProductMissionCondition>();
    ComponentTypes::Register<PurchaseHomeProductMissionCondition>();
    ComponentTypes::Register<PurchaseHomeStorePlaceMissionCondition>();
    ComponentTypes::Register<SetResourceMinesGradesLevelMissionCondition>();
    ComponentTypes::Register<RescueNPCMissionCondition>();
}

}  // namespace Game
