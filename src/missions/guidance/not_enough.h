#pragma once

// What to do when the player lacks a resource or currency: every price button, buy control and
// purchase screen asks here. The help is one of: the trade port's hint, the quest that unlocks
// the missing resource's source, the store on the right section, a short alert, or the
// resources-hint screen, whose picked hint then moves the camera to the nearest place where the
// resource is found (or points the HUD arrow at a button for 2 s).
//
// The long forms take a start callback (true when something will be shown, false when nothing
// will) and an end callback (true after a focus or an arrow, false when nothing was shown); both
// are called on every path, the alerts' (with false) and the quest hint's included, so a caller
// that hid its screen always gets it back.

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/store_section_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_hint_settings.h"

namespace Engine {
class Transform;
}

namespace Game {

class IslandReceiver;

// Where the store opens, and what it searches for.
struct StoreSnapData {
    StoreSectionType Section = StoreSectionType::None;
    ResourceType OfferSearchResource = ResourceType::None;
    int RequiredAmount = 0;
    std::string ContainerId;

    bool operator==(const StoreSnapData&) const = default;
};

// What the resources-hint screen opens with.
struct ResourcesHintRequest {
    ResourceType Resource = ResourceType::None;
    int RequiredCount = 0;
    // The caller's source label, reported by the screen.
    std::string ProductId;
    bool ShowStore = false;
    bool ForwardPlacement = false;
};

class NotEnough {
public:
    using Callback = std::function<void(bool)>;
    using HintType = ResourcesHintScreenHintType;

    // Raised with the hint the player picked on the resources-hint screen (None when the screen
    // closed without one), before it is carried out.
    static Runtime::Event<HintType>& OnShowResourceSource();

    // The full decision, in order: the trade port, the quest that unlocks the resource's locked
    // factory, money, the ignore list, else the advanced hint with the store offered.
    static void Something(ResourceType type, int count, Callback start, Callback end,
                          const std::string& source = "unknown", bool forwardPlacement = false);
    // Money, the ignore list, else the advanced hint; no callbacks.
    static void Something(ResourceType type, int count, const std::string& source = "unknown",
                          bool forwardPlacement = false);

    // The store on its bank's coins while there is a session and the store can be shown; else
    // the alert "not_enough_money_key".
    static void Money();
    // The alert "not_enough_resources_key".
    static void Resources();

    // The section and container that sell `type`.
    static StoreSnapData StoreSectionFor(ResourceType type);
    static void DisplayShopOnValidSection(ResourceType type, const std::string& source);

    // Carries out one hint: a world target gets a camera focus, a HUD button a 2 s arrow.
    static void FocusOn(HintType hintType, ResourceType resourceType, int count,
                        Callback start = nullptr, Callback end = nullptr,
                        const std::string& sourcePlace = "");
    // Points the player at a quest giver (the quest's own when known, the princess first), at the
    // quest card when a quest runs, or at the trade ship off the home island; `callback` always
    // runs, also when there is nothing to point at.
    static void FocusOn(const std::optional<SettingsRecords::QuestMissionDescriptor>& quest,
                        std::function<void()> callback = nullptr);

    // The save, the settings and the publisher all allow the store.
    static bool CanShowStore();
    static bool IsResourceAvailableInTradePort(ResourceType type);
    static bool IsTradingPortPurchased();
    // The receiver that unlocks the first island factory making `type`; none without one.
    static IslandReceiver* GetResourceLockReceiver(ResourceType type);
    // By the current location: the trade ship's point, the raid ship, the portal home, the ship.
    static Engine::Transform* GetTradeShipFocusPoint();

    static void ShowTradingPortHint(Callback end);
    static void ShowQuestHint(const std::string& receiverProductId, Callback end);
    static void ShowAdvancedHint(ResourceType resource, int count, const std::string& productId,
                                 Callback start, Callback end, bool showStore = false,
                                 bool forwardPlacement = false);

private:
    static void ShowQuestInfo(std::optional<SettingsRecords::QuestMissionDescriptor> quest,
                              const std::string& titleKey, const std::string& descriptionKey,
                              Callback end);
    // The world target of a hint, or none.
    static Engine::Transform* HintTarget(HintType hintType, ResourceType resourceType);
    // A focus on `target` for the tutorials' focus time; `finished` when it ends.
    static void Focus(Engine::Transform& target, std::function<void()> finished);
};

}  // namespace Game
