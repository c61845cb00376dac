/*
 * Decides what the player is shown when a resource runs short: a brief message, the store, a quest
 * or harbour screen, or the hint screen listing sources. The Something overloads choose the route.
 * A source picked on the hint screen goes through FocusOn, which asks HintTarget for a world
 * object and moves the camera there, or else puts an arrow on a button. The `start` callback tells
 * whether a hint follows and `end` reports that it is over; both may be empty and are passed along
 * until a branch calls them. Screens and many targets come from MissionServices, while levels and
 * purchases are read from the save.
 */
#include "missions/guidance/not_enough.h"

#include <algorithm>
#include <memory>

#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/nearest.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_receiver.h"
#include "missions/story/mission_services.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "settings/resource_extensions.h"
#include "settings/trade_port_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr float kAlertSeconds = 0.8F;
constexpr float kUIArrowSeconds = 2.0F;

// Calling an empty std::function throws, so the optional callbacks are invoked through this check.
void Call(const NotEnough::Callback& callback, bool value) {
    if (callback) {
        callback(value);
    }
}

// Resources the hint screen has nothing to say about.
bool IsIgnored(ResourceType type) {
    const auto& ignored = GameSettings::Get().ResourceHintSettingsData().SearchResourceIgnoreList();
    return std::ranges::find(ignored, type) != ignored.end();
}

// Reads the place from the save, not from the loaded Location. Without a save the result is empty
// and matches none of the level names compared below.
std::string NotEnoughLocation() {
    const auto save = CurrentSaveArea<LocationArea>();
    return save ? save->CurrentLocation() : std::string();
}

}  // namespace

// The static local gives the whole program one event, created on first use.
Runtime::Event<NotEnough::HintType>& NotEnough::OnShowResourceSource() {
    static Runtime::Event<HintType> shown;
    return shown;
}

// The first matching route wins: trade port, then a locked receiver that some quest unlocks, then
// a plain message or the store, then the hint screen. A resource that is both sold in the port and
// locked thus gets the port hint.
void NotEnough::Something(ResourceType type, int count, Callback start, Callback end,
                          const std::string& source, bool forwardPlacement) {
    if (IsResourceAvailableInTradePort(type)) {
        Call(start, true);
        ShowTradingPortHint(std::move(end));
        return;
    }
    // A locked receiver with no quest for its product does not end the search; control falls
    // through to the checks below.
    if (IslandReceiver* receiver = GetResourceLockReceiver(type);
        receiver != nullptr && receiver->IsLocked()) {
        const auto& quests = GameSettings::Get().Quests();
        if (std::ranges::any_of(quests, [&](const GameSettings::QuestMissionDescriptor& quest) {
                return quest.Blueprint() == receiver->ProductId();
            })) {
            Call(start, true);
            ShowQuestHint(receiver->ProductId(), std::move(end));
            return;
        }
    }
    // Nothing to wait for on this route, so both callbacks get false before the method returns,
    // `start` first.
    if (type == ResourceType::Money || IsIgnored(type)) {
        if (type == ResourceType::Money) {
            Money();
        } else {
            Resources();
        }
        Call(start, false);
        Call(end, false);
        return;
    }
    ShowAdvancedHint(type, count, source, std::move(start), std::move(end), true, forwardPlacement);
}

// Unlike the overload with callbacks, this one skips the trade port and the locked receiver.
void NotEnough::Something(ResourceType type, int count, const std::string& source,
                          bool forwardPlacement) {
    if (type == ResourceType::Money) {
        Money();
    } else if (IsIgnored(type)) {
        Resources();
    } else {
        ShowAdvancedHint(type, count, source, nullptr, nullptr, true, forwardPlacement);
    }
}

void NotEnough::Money() {
    MissionServices& services = MissionServices::Current();
    // Opening the store needs a running session as well as CanShowStore; failing either, the
    // player gets just the message.
    if (services.HasGameSession() && CanShowStore()) {
        services.ShowStore("not_enough", ActionInitiator::Game,
                           StoreSnapData{StoreSectionType::Bank, ResourceType::None, 0, "coins"});
        return;
    }
    services.ShowMessage("not_enough_money_key", kAlertSeconds);
}

void NotEnough::Resources() {
    MissionServices::Current().ShowMessage("not_enough_resources_key", kAlertSeconds);
}

// Fills in where the store should open; the amount stays 0 until FocusOn sets it. Gold gives the
// Bank section with container "gems", while a type that is neither a gem nor in the switch keeps
// Packs with no container.
StoreSnapData NotEnough::StoreSectionFor(ResourceType type) {
    StoreSnapData data{StoreSectionType::Packs, type, 0, ""};
    // Comes before the switch, so a gem leaves with the Special section and no container.
    if (ResourceExtensions::IsGem(type)) {
        data.Section = StoreSectionType::Special;
        return data;
    }
    const char* container = nullptr;
    switch (type) {
    case ResourceType::Money:
        container = "coins";
        break;
    case ResourceType::Gold:
        container = "gems";
        break;
    case ResourceType::Ticket:
        container = "tickets";
        break;
    case ResourceType::Scroll:
        container = "scrolls";
        break;
    default:
        return data;
    }
    data.Section = StoreSectionType::Bank;
    data.ContainerId = container;
    return data;
}

void NotEnough::DisplayShopOnValidSection(ResourceType type, const std::string& source) {
    MissionServices::Current().ShowStore(source, ActionInitiator::Game, StoreSectionFor(type));
}

// The save, the settings and the services must all agree; a missing store save counts as no.
bool NotEnough::CanShowStore() {
    const auto save = CurrentSaveArea<StoreArea>();
    return save && save->IsStoreAvailable() && GameSettings::Get().IapStoreAvailable()
           && MissionServices::Current().PurchasesEnabled();
}

// Looks at the settings' reward list alone. Whether the player owns the port is settled later, in
// ShowTradingPortHint.
bool NotEnough::IsResourceAvailableInTradePort(ResourceType type) {
    const auto& items = GameSettings::Get().TradePortRewardItems();
    return std::ranges::any_of(items, [type](const GameSettings::TradePortRewardItem& item) {
        return item.ResourceType() == type;
    });
}

// Without a save the port counts as not purchased, which leads to the quest screen.
bool NotEnough::IsTradingPortPurchased() {
    const auto save = CurrentSaveArea<PurchasesArea>();
    return save && save->IsProductPurchased("TradingPortPurchase");
}

IslandReceiver* NotEnough::GetResourceLockReceiver(ResourceType type) {
    return MissionServices::Current().FactoryLockReceiver(type);
}

// Picks the way to the trade ship from the saved location: on the home level the ship's own hint
// target, from "UndergroundLevel" the portal back, from the hub the raid ship. The result can be
// null, which callers must handle.
Engine::Transform* NotEnough::GetTradeShipFocusPoint() {
    const std::string location = NotEnoughLocation();
    if (location == "Level") {
        return MissionServices::Current().FindHintTarget(HintType::TradeShip, ResourceType::None,
                                                         "");
    }
    if (location == "Hub") {
        return Nearest::RaidShip();
    }
    if (location == "UndergroundLevel") {
        return Nearest::LevelPortal("Level");
    }
    return Nearest::Ship();
}

void NotEnough::ShowTradingPortHint(Callback end) {
    if (!IsTradingPortPurchased()) {
        GameSettings::QuestMissionDescriptor quest;
        // The lookup fills `quest` on success only, so the optional keeps "no such quest" apart
        // from a default descriptor.
        std::optional<GameSettings::QuestMissionDescriptor> found;
        if (GameSettings::Get().GetQuestSettings().TryGetQuestWithBlueprint("TradingPort", quest)) {
            found = quest;
        }
        ShowQuestInfo(std::move(found), "quest_info_screen_caption_2",
                      "quest_info_screen_description_2", std::move(end));
        return;
    }
    // `end` is captured by copy so the callback does not depend on this call's locals. It receives
    // true on each path: when the player declines, when no target exists, and when the camera has
    // finished.
    MissionServices::Current().ShowHarbourResourceInfoScreen([end](bool focusOn) {
        Engine::Transform* target = focusOn ? GetTradeShipFocusPoint() : nullptr;
        if (target == nullptr) {
            Call(end, true);
            return;
        }
        Focus(*target, [end] { Call(end, true); });
    });
}

void NotEnough::ShowQuestHint(const std::string& receiverProductId, Callback end) {
    GameSettings::QuestMissionDescriptor quest;
    std::optional<GameSettings::QuestMissionDescriptor> found;
    if (GameSettings::Get().GetQuestSettings().TryGetQuestWithBlueprint(receiverProductId, quest)) {
        found = quest;
    }
    ShowQuestInfo(std::move(found), "quest_info_screen_caption_2",
                  "quest_info_screen_description_2", std::move(end));
}

void NotEnough::ShowQuestInfo(std::optional<GameSettings::QuestMissionDescriptor> quest,
                              const std::string& titleKey, const std::string& descriptionKey,
                              Callback end) {
    MissionServices::Current().ShowQuestInfoScreen(
        titleKey, descriptionKey, quest, [quest, end](bool focusOnQuest) {
            if (focusOnQuest) {
                // Also reached when no quest was found: FocusOn then looks for another quest giver
                // by itself.
                FocusOn(quest, [end] { Call(end, true); });
            } else {
                Call(end, true);
            }
        });
}

// Neither callback runs while the hint screen is being opened; they are kept for the moment a
// source is picked.
void NotEnough::ShowAdvancedHint(ResourceType resource, int count, const std::string& productId,
                                 Callback start, Callback end, bool showStore,
                                 bool forwardPlacement) {
    const auto save = CurrentSaveArea<CavesArea>();
    const bool storeOffered =
        showStore && CanShowStore() && save && save->IsDungeonStoreResourceAvailable();
    MissionServices& services = MissionServices::Current();
    // Gold and scrolls get no hint screen unless the store can be offered. Other resources still
    // get one, with the store left out.
    if ((resource == ResourceType::Gold || resource == ResourceType::Scroll) && !storeOffered) {
        services.ShowMessage("not_enough_progress_key", kAlertSeconds);
        Call(start, false);
        Call(end, false);
        return;
    }
    services.ShowResourcesHintScreen(
        ResourcesHintRequest{resource, count, productId, storeOffered, forwardPlacement},
        [resource, count, start, end](HintType picked) {
            // Raised before focusing, so listeners hear of the pick even when no target is found
            // for it.
            OnShowResourceSource().Raise(picked);
            FocusOn(picked, resource, count, start, end, "");
        });
}

// Finds the world object for a source. Kinds that have none, such as the store or fast travel, end
// in the default branch with null, and FocusOn relies on that to go on to its other means.
Engine::Transform* NotEnough::HintTarget(HintType hintType, ResourceType resourceType) {
    MissionServices& services = MissionServices::Current();
    const auto found = [&](HintType kind, const std::string& id = "") {
        return services.FindHintTarget(kind, resourceType, id);
    };
    switch (hintType) {
    case HintType::Ship: {
        // A write inside a lookup: the resource is saved as the last island hint before the ship
        // is searched, so it is stored even if no ship turns up. Call this for real hints, not to
        // test whether a target exists.
        if (const auto save = CurrentSaveArea<IslandsArea>()) {
            save->SaveLastIslandHintResource(resourceType);
        }
        Engine::Transform* ship = Nearest::Ship();
        return ship != nullptr ? ship : Nearest::RaidShip();
    }
    case HintType::Dungeons:
        return Nearest::Cave();
    case HintType::Lighthouse:
        return Nearest::Lighthouse();
    case HintType::UnderLevelPortal:
        return Nearest::LevelPortal("UndergroundLevel");
    case HintType::LevelPortal:
        // Null here is deliberate. FocusOn asks the same question and points at the fast travel
        // button, so the two conditions must stay in step.
        return services.RecommendFastTravelInsteadShip() ? nullptr : Nearest::LevelPortal("Level");
    case HintType::MiniGame: {
        Engine::Transform* mine = found(HintType::MiniGame);
        return mine != nullptr ? mine : Nearest::LevelPortal("Level");
    }
    // Tries the character itself, then the nearest gate to the running event's island, then the
    // ordinary ship. A resource with no character hint gives none at once, without these
    // substitutes.
    case HintType::EventCharacter: {
        const auto event = services.ActiveGameEvent();
        const auto* hint = GameSettings::Get()
                               .ResourceHintSettingsData()
                               .UnlimitedUnlockableHintSettings()
                               .FindEventCharacterHint(resourceType, event ? event->Id : "");
        if (hint == nullptr) {
            return nullptr;
        }
        if (Engine::Transform* character = found(HintType::EventCharacter, hint->CharacterId())) {
            return character;
        }
        Engine::Transform* gate = event ? Nearest::Gates(event->IslandName) : nullptr;
        return gate != nullptr ? gate : Nearest::Ship();
    }
    case HintType::ResourceSeller: {
        const auto event = services.ActiveGameEvent();
        const auto* hint = GameSettings::Get()
                               .ResourceHintSettingsData()
                               .GetResourceSellersHintSettings()
                               .GetValidSellerHint(resourceType);
        // A seller hint counts when no event is running or when it is valid for the running one;
        // otherwise the player is sent to the ship.
        Engine::Transform* seller = hint != nullptr && (!event || hint->IsValidEvent(event->Id))
                                        ? found(HintType::ResourceSeller, hint->Id())
                                        : nullptr;
        return seller != nullptr ? seller : Nearest::Ship();
    }
    case HintType::LiquidEmitter: {
        Engine::Transform* zone = found(HintType::LiquidEmitter);
        return zone != nullptr ? zone : Nearest::Ship();
    }
    case HintType::Factory:
    case HintType::TradeShip:
    case HintType::HuntPlace:
    case HintType::Market:
    case HintType::FishingPlace:
    case HintType::Emitter:
    case HintType::Mine:
    case HintType::ResourceExchanger:
    case HintType::Hole:
    case HintType::GemsExchanger:
    case HintType::NPCOffer:
    case HintType::RabbitHole:
        return found(hintType);
    default:
        return nullptr;
    }
}

// Works in stages: the switch opens a screen or picks a button, then a world target is tried, then
// the button. For Store and ActiveGameEvent there is neither target nor button, so both callbacks
// get false although a screen was requested; false means that nothing was focused.
void NotEnough::FocusOn(HintType hintType, ResourceType resourceType, int count, Callback start,
                        Callback end, const std::string& sourcePlace) {
    MissionServices& services = MissionServices::Current();
    Engine::UI::RectTransform* rect = nullptr;
    switch (hintType) {
    case HintType::Store: {
        StoreSnapData data = StoreSectionFor(resourceType);
        data.RequiredAmount = count;
        // An empty `sourcePlace`, which is what the hint screen's callback passes, becomes
        // "not_enough".
        services.ShowStore(sourcePlace.empty() ? "not_enough" : sourcePlace, ActionInitiator::Game,
                           data);
        break;
    }
    case HintType::ActiveGameEvent:
        services.ShowActiveGameEventHint();
        break;
    case HintType::FastTravel:
        rect = services.GameSessionCanvas(GameSessionCanvasKind::FastTravelButton);
        break;
    case HintType::LevelPortal:
        if (services.RecommendFastTravelInsteadShip()) {
            rect = services.GameSessionCanvas(GameSessionCanvasKind::FastTravelButton);
        }
        break;
    default:
        break;
    }
    // A world target takes precedence over a button; `end` then waits until the camera has
    // finished.
    if (Engine::Transform* target = HintTarget(hintType, resourceType)) {
        Call(start, true);
        Focus(*target, [end] { Call(end, true); });
        return;
    }
    if (rect != nullptr) {
        Call(start, true);
        auto arrow = HintArrowUI::Create(rect->Transform().Position());
        auto timer = Engine::Tweens::Sequence()
                         .AppendInterval(kUIArrowSeconds)
                         .AppendCallback([arrow, end] {
                             // The arrow may already be gone when the timer ends, so its handle is
                             // checked first.
                             if (arrow) {
                                 arrow->Destroy();
                             }
                             Call(end, true);
                         })
                         .SetTimeMode(Engine::TimeMode::Unscaled);
        if (void* session = services.GameSessionTweenId()) {
            timer.SetId(session);
        }
        return;
    }
    Call(start, false);
    Call(end, false);
}

// Off the home level this leads to the trade ship. At home a quest in progress shows its card and
// finishes at once; otherwise the camera goes to a quest giver. `callback` may be empty.
void NotEnough::FocusOn(const std::optional<GameSettings::QuestMissionDescriptor>& quest,
                        std::function<void()> callback) {
    // Holds its own copy of `callback`, since the camera may call it after this method has
    // returned.
    const auto done = [callback] {
        if (callback) {
            callback();
        }
    };
    const auto save = CurrentSaveArea<QuestsArea>();
    if (NotEnoughLocation() != "Level") {
        if (Engine::Transform* target = GetTradeShipFocusPoint()) {
            Focus(*target, done);
        } else {
            done();
        }
        return;
    }
    if (save && save->HasCurrentQuest()) {
        MissionServices::Current().FocusOnAdditionalTaskCard();
        done();
        return;
    }
    QuestMissionTrigger* target = nullptr;
    std::string owner;
    // The quest's own giver is preferred. If the quest, the save, the owner or its instance is
    // missing, an available Princess is next, then an available giver of whatever type.
    if (quest && save && save->TryGetQuestOwner(quest->Id(), owner)) {
        target = QuestMissionTrigger::TryGetInstance(owner);
    }
    if (target == nullptr) {
        target = QuestMissionTrigger::FirstAvailableForPlayer(AINPCType::Princess);
    }
    if (target == nullptr) {
        target = QuestMissionTrigger::FirstAvailableForPlayer(std::nullopt);
    }
    if (target != nullptr) {
        Focus(target->Transform(), done);
    } else {
        done();
    }
}

// `finished` must not be empty, as it is called unchecked. Without a camera it runs at once, so a
// caller waiting for the end of the focus is not left hanging.
void NotEnough::Focus(Engine::Transform& target, std::function<void()> finished) {
    const auto camera = GameplayCamera::Instance();
    if (!camera) {
        finished();
        return;
    }
    // The cast discards the returned value on purpose: completion is reported through `finished`
    // instead.
    static_cast<void>(
        camera->FocusTarget(target.SceneObject(), 0,
                            GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
                            nullptr, std::move(finished), nullptr, false));
}

}  // namespace Game
