/*
 * Decides what a site locked by a blueprint tells the player and where the bubble's button turns
 * the camera. OnBeginInteraction filters the hero's arrival and asks for the message;
 * GetMessageInfoData builds it from the source's icon and text and gives the camera action a
 * function that finds the target later. Text, mask and target are separate switches over the
 * source, so a new source needs a look at each of them.
 */
#include "island_screens/blueprint_tip_bubbles.h"

#include <utility>

#include "island_screens/island_screens_component_types.h"
#include "island_screens/resource_tip_bubbles.h"
#include "missions/actions/focus_camera_info_action.h"
#include "missions/guidance/nearest.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/offer_settings.h"
#include "settings/resource_view_settings.h"

namespace Game {

namespace {

constexpr float kBlueprintTipIconScale = 0.7f;

// The default value stands for a source without a bubble. The keys are string literals, so the
// plain pointer stays valid.
struct BlueprintTipLook {
    IconType icon = IconType::None;
    const char* key = nullptr;
};

// The bubble's icon and text of a source; no key: no bubble.
BlueprintTipLook BlueprintTipLookOf(BlueprintSourceType source) {
    switch (source) {
    case BlueprintSourceType::ResearchLab:
        return {IconType::Blueprint, "research_lab_tip_key"};
    case BlueprintSourceType::Museum:
        return {IconType::ArtifactBlueprint, "museum_tip_key"};
    case BlueprintSourceType::FarmerHouse:
        return {IconType::FarmerHouseBlueprint, "farmer_house_tip_key"};
    case BlueprintSourceType::MineMiniGame:
        return {IconType::MineMiniGame,
                GameSettings::Get().GetMineMiniGameSettings().MineMiniGameEnabled()
                    ? "mine_mini_game_tip_key"
                    : "hint_coming_soon_key"};
    case BlueprintSourceType::Quest:
    case BlueprintSourceType::None:
        break;
    }
    return {};
}

// The camera target of the island's first receiver whose product id holds `mask`.
Engine::Transform* BlueprintTipReceiverTarget(std::string_view mask) {
    const auto set = IslandMissionsSet::Instance();
    IslandReceiver* receiver = set ? set->GetResourceReceiverByMask(mask) : nullptr;
    if (receiver == nullptr) {
        return nullptr;
    }
    // An adapter only stands for the real receiver, whose own camera target is preferred. Other
    // receivers, and an adapter with no receiver set, are looked at by their own transform.
    if (const auto* adapter = dynamic_cast<IslandResourceReceiver*>(receiver);
        adapter != nullptr && adapter->Receiver()) {
        return &adapter->Receiver()->CameraTarget();
    }
    return &receiver->Transform();
}

}  // namespace

RUNTIME_ENUM_MEMBERS(BlueprintSourceType, None, ResearchLab, Museum, Quest, FarmerHouse,
                     MineMiniGame)

std::string_view MessageInfoHandlerBlueprints::BlueprintSourceMask(BlueprintSourceType source) {
    switch (source) {
    case BlueprintSourceType::ResearchLab:
        return "SettlementResearchLab";
    case BlueprintSourceType::Museum:
        return "SettlementMuseum";
    case BlueprintSourceType::FarmerHouse:
        return "SettlementFarmerHouseNew";
    // The mini-game, quests and no source have no mask. BlueprintSourceTarget searches by mask
    // only for the three sources above, so an empty mask is never searched for.
    default:
        return {};
    }
}

Engine::Transform* MessageInfoHandlerBlueprints::BlueprintSourceTarget(BlueprintSourceType source) {
    switch (source) {
    case BlueprintSourceType::Museum: {
        // The museum may not be on this island, so the target falls back in steps: its receiver,
        // then the nearest ship, then, in the underground level only, the nearest level gates.
        // Elsewhere without a ship there is no target.
        if (Engine::Transform* museum = BlueprintTipReceiverTarget(BlueprintSourceMask(source))) {
            return museum;
        }
        if (Engine::Transform* ship = Nearest::Ship()) {
            return ship;
        }
        const auto location = CurrentSaveArea<LocationArea>();
        return location && location->CurrentLocation() == "UndergroundLevel"
                   ? Nearest::Gates("Level")
                   : nullptr;
    }
    case BlueprintSourceType::MineMiniGame:
        // This source is not tied to a building, so the camera goes to the nearest diggable hole.
        return MissionServices::Current().WatchNearestDiggableHole({}).Hole;
    case BlueprintSourceType::ResearchLab:
    case BlueprintSourceType::FarmerHouse:
        return BlueprintTipReceiverTarget(BlueprintSourceMask(source));
    case BlueprintSourceType::Quest:
    case BlueprintSourceType::None:
        break;
    }
    return nullptr;
}

void MessageInfoHandlerBlueprints::OnBeginInteraction(ResourceCollector& /*collector*/) {
    // The order matters: the receiver is tested for presence before the conditions that call it.
    // The settings can switch the tip off altogether.
    if (!GameSettings::Get().ResourceOfferSettings().ShowResourceCollectTip()
        || !_limitedResourceReceiver || _limitedResourceReceiver->IsLockedByParent()
        || !_limitedResourceReceiver->IsLockedByBlueprint()
        || !_limitedResourceReceiver->SceneObject()->ActiveInHierarchy()) {
        return;
    }
    ShowMessage(MessageInfoType::BaseButton);
}

std::optional<MessageInfoData> MessageInfoHandlerBlueprints::GetMessageInfoData() {
    const BlueprintTipLook look = BlueprintTipLookOf(_blueprintSourceType);
    // A quest or an unset source ends here, before any settings are read for the icon.
    if (look.key == nullptr) {
        return std::nullopt;
    }
    MessageInfoData data;
    data.DescriptionKey = look.key;
    // A missing icon entry or sprite leaves the icon empty; the text is still shown.
    if (const GameSettings::BlueprintIcon* icon = GameSettings::Get().GetBlueprintIcon(look.icon);
        icon != nullptr && icon->Sprite().Asset()) {
        data.Icon = Engine::Ref<Engine::Sprite>(icon->Sprite().Asset());
    }
    data.IconScale = kBlueprintTipIconScale;
    // With the mini-game off the text says "coming soon", so the bubble gets no camera action:
    // there is nothing to lead the player to yet.
    const bool mineOff = _blueprintSourceType == BlueprintSourceType::MineMiniGame
                         && !GameSettings::Get().GetMineMiniGameSettings().MineMiniGameEnabled();
    if (_focusCameraInfoAction && !mineOff) {
        // The source is copied into the lambda, so it does not depend on this handler, and the
        // target is searched for when the action asks, not when the bubble is built.
        const BlueprintSourceType source = _blueprintSourceType;
        _focusCameraInfoAction->SetTarget([source] { return BlueprintSourceTarget(source); });
        // Assigning the member also lets go of the action made for the previous message.
        _focus = MakeTipFocusAction(_focusCameraInfoAction);
        data.FocusCameraInfoAction = _focus;
    }
    return data;
}

RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerBlueprints)

void RegisterBlueprintTipBubblesComponentTypes() {
    Engine::ComponentTypes::Register<MessageInfoHandlerBlueprints>();
}

}  // namespace Game
