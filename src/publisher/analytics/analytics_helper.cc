/*
 * Turns game happenings into named analytics events and hands them to QuillKit. A typical method
 * gathers its arguments, enum names and the save's context, often as a JSON object with a fixed
 * key order, inside a body run by Send, which logs a failure and lets the game carry on. Some
 * methods depend on earlier calls through the State behind Current(): a level must be set before
 * level events go out, an arrival home times the later departure, and a purchase intention
 * supplies the context for its result. The island and quest records live in the save itself, where
 * they are completed, sent and followed by a clearing call.
 */
#include "publisher/analytics/analytics_helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "backend/cloudsave/cloud_save_service.h"
#include "game/clock/time_manager.h"
#include "liveops/mail/letter.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_analytics.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/rewards.h"
#include "save/analytics_contexts_area.h"
#include "save/currency.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/travel_type.h"
#include "save/wardrobe_data.h"
#include "settings/character_outfit_item.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "settings/upgrade_settings.h"
#include "settings/upgrade_type.h"
#include "store/purchases/iap_product_ids.h"
#include "world/location.h"

namespace Game {

namespace {

using Json = nlohmann::ordered_json;
using QuillKitInternal::QuillKit;
using QuillKitInternal::QuillKitAnalytics;

// Holds what one call leaves for a later one. A level of -1 means no level is being tracked and a
// stage of -1 means no stage has begun; the level and stage methods test for a negative value
// before they send. ResetState assigns a default State, so these initialisers are the reset values
// as well.
struct State {
    int level = -1;
    int stage = -1;
    // MinValue stands until the first arrival at the home or its shop. A departure with no
    // recorded arrival is measured from it, and HomeVisitSeconds holds the result inside 32 bits.
    Runtime::DateTime lastHomeVisitTime = Runtime::DateTime::MinValue();
    // The context for whatever store action comes next. Empty means nothing has set it, which
    // differs from holding an invalid one: TrySetPurchaseTrackingData looks only at presence,
    // GetPurchaseTrackingData at validity too.
    std::optional<PurchaseTrackingData> purchaseTrackingData;
    // Copied from the context above when a purchase is attempted, so the result is reported with
    // the same source and initiator even if that context is replaced or reset while the purchase
    // is under way.
    PurchaseTrackingData iapInProgress;
};

// Built on the first call, so code that runs during static initialisation can use it whatever the
// order of translation units. The reference stays good across ResetState, which assigns to the
// same object. The fields have no lock of their own, so calls that touch them belong on one
// thread.
State& Current() {
    static State state;
    return state;
}

// Lives outside State, so ResetState leaves the event and its subscribers alone.
Runtime::Event<>& LostItemsRestoredEvent() {
    static Runtime::Event<> event;
    return event;
}

// The one send point: whatever building or sending an event throws is logged and the event
// dropped, so the flow that reported it goes on.
template <class Body>
void Send(Body&& body) {
    // Covers exceptions derived from std::exception. The body runs at once, while the caller's
    // frame is still alive, which is why the lambdas may capture by reference. Work a method does
    // before it calls Send lies outside this guard, and what throws there reaches the caller.
    try {
        body();
    } catch (const std::exception& error) {
        AnalyticsHelper::LogError(error.what());
    }
}

// Compact, in the order the keys were added.
std::string Text(const Json& json) {
    // dump() throws when a string is not valid UTF-8. Inside a Send body that costs the one event;
    // a call made outside Send would pass the exception on to the game.
    return json.dump();
}

// Clamps while the value is still 64 bits wide, so the cast cannot wrap: 3000000000 becomes
// 2147483647, where a bare cast would give a negative number.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A floating-point amount in an integer field: truncated toward zero, NaN as 0, held inside the
// 32-bit range.
std::int32_t Truncated32(double value) {
    // Has to come before the clamp: clamp cannot order a NaN, and converting one to an integer is
    // undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits fit a double exactly, so after clamping the conversion is in range: 2.9 gives 2,
    // -2.9 gives -2 and 1e12 gives 2147483647.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, kLow, kHigh)));
}

// Can come back empty, so the small lookups after this one test it and fall back to a neutral
// value that still lets an event go out.
std::shared_ptr<GameSaveData> Save() {
    return GameSaveData::Instance();
}

// Without a save this is "", the same as for a save whose id is empty, so a caller cannot tell the
// two apart.
std::string CurrentMissionTrackId() {
    const auto save = Save();
    return save ? save->CurrentMissionTrackId() : std::string();
}

// The save's track id, or "" after a warning.
std::string CurrentMissionTrackIdOrWarn() {
    // The empty id is still returned after the warning, so the event goes out with a blank field.
    // OnCurrencyChanged uses this form for currencies other than Gold and Money; events that call
    // CurrentMissionTrackId directly send a blank id silently.
    std::string id = CurrentMissionTrackId();
    if (id.empty()) {
        AnalyticsHelper::LogWarning("CurrentMissionTrackId is null or empty.");
    }
    return id;
}

// The number held by the save, 0 without one. It is separate from State::level, which the level
// events send and which is -1 when no level is being tracked.
int LevelNumber() {
    const auto save = Save();
    return save ? save->LevelNumber() : 0;
}

std::string CurrentLocation() {
    const auto save = Save();
    return save ? save->CurrentLocation() : std::string();
}

// Returned by value, so TrackMissionStartState can add a key of its own without changing the save.
// Without a save it is an empty object, which GameContext() then turns into "{}" rather than empty
// text.
Json GameContextData() {
    const auto save = Save();
    return save ? save->GetGameContextData() : Json::object();
}

std::string GameContext() {
    return Text(GameContextData());
}

// A missing clans manager leaves the map as it is.
void AddClanDataTo(Json&) {}

// "Wood" for ResourceType::Wood.
template <class E>
std::string NameOf(E value) {
    return Runtime::EnumName(value);
}

// A loaded level's name, or "UnknownLevel".
std::string LoadedLevelName() {
    // Asks the location that is loaded, whereas CurrentLocation() asks the save. The fallbacks
    // differ too: this one gives a readable name, the other "".
    const auto location = Location::Instance();
    return location ? location->LevelName() : std::string(GameSaveData::UnknownLevelName);
}

// Sent once per installation, its preference flag set and saved at once.
void TrackOnce(const std::string& preference, const std::string& eventName) {
    if (Engine::PlayerPrefs::GetInt(preference) != 0) {
        return;
    }
    // The flag is written to storage before the event is sent. If the send fails or the game stops
    // in between, the event is lost rather than reported a second time on a later run.
    Engine::PlayerPrefs::SetInt(preference, 1);
    Engine::PlayerPrefs::Save();
    Send([&] { QuillKit::trackEvent(eventName); });
}

// The settings are not touched until IsReady says they can be. An upgrade reported earlier than
// that still goes out, with -1 as its position.
std::int32_t UpgradeScreenPosition(UpgradeType type) {
    if (!GameSettings::IsReady()) {
        return -1;
    }
    return GameSettings::Get().GetUpgradeSettings().UpgradeTypePosition(type);
}

// Whole seconds since the visit began, limited to 0 and the 32-bit range: a visit measured
// across a correction of the game clock backwards is 0.
std::int32_t HomeVisitSeconds() {
    // Divides whole ticks, so a part second is dropped: 12.9 seconds give 12. Clamp32 comes first
    // so the 64-bit quotient is narrowed without wrapping, and max then lifts a negative figure to
    // 0.
    const Runtime::TimeSpan elapsed = TimeManager::UTCNow() - Current().lastHomeVisitTime;
    return std::max(0, Clamp32(elapsed.Ticks() / Runtime::TimeSpan::TicksPerSecond));
}

// Completes a record that lives in the save with the current quest, its sequence and the loaded
// level, sends it as JSON, then runs `clear` on the save. Without a save nothing is sent. `clear`
// is a pointer to a CoreSaveArea member, which lets the two quest events share this path with
// different record types.
template <class Record>
void SendQuestRecord(const char* eventName, Record& record, void (CoreSaveArea::*clear)()) {
    const auto save = Save();
    if (!save) {
        return;
    }
    record.currentQuest = save->HasCurrentQuest() ? save->CurrentQuest() : std::string();
    // Emptied first because the record outlasts this call. With no quest, no settings or no
    // sequence found, the id from an earlier call would otherwise be sent again.
    record.currentQuestSequence.clear();
    if (save->HasCurrentQuest() && GameSettings::IsReady()) {
        if (const auto* sequence =
                GameSettings::Get().GetQuestSequenceOfQuest(record.currentQuest)) {
            record.currentQuestSequence = sequence->Id();
        }
    }
    record.currentLocation = LoadedLevelName();
    // The body serialises `record` in place, so the text is finished before `clear` runs. `clear`
    // also runs after a failed send, because Send has already swallowed the error.
    Send([&] {
        QuillKit::trackEvent(eventName, Runtime::ToJsonText(Runtime::ConstRecordRef(record)));
    });
    ((*save).*clear)();
}

// Resource type name → count, one entry per type in order of first appearance (counts of a type
// summed, saturating).
Json ResourceCounts(const std::vector<ResourceSet>& sets) {
    Json counts = Json::object();
    for (const ResourceSet& set : sets) {
        // Indexing with a new name adds a null entry, which is not a number and so counts as 0 in
        // the sum. Wood 3 followed by Wood 4 gives {"Wood":7}.
        Json& count = counts[NameOf(set.Type())];
        count = Runtime::SafePlus(count.is_number() ? count.get<std::int32_t>() : 0, set.Count());
    }
    return counts;
}

void TrackLetter(const char* eventName, const Loomwork::Mail::ILetter& letter) {
    // This check has to pass before the payload is dereferenced in the body. It also logs the
    // warning for a letter without one, so such a letter leaves a trace in the console but sends
    // no event. The payload goes out exactly as the letter carries it.
    if (!AnalyticsHelper::CheckLetterHasTrackingPayload(letter)) {
        return;
    }
    Send([&] { QuillKit::trackEvent(eventName, *letter.TrackingPayload()); });
}

// One layout for the three animal form offer events: the save's level number, 1 or 0 for a static
// offer, the form's name and the save's location. A change here changes all three.
void TrackAnimalFormOffer(const char* eventName, PlayerAnimalFormType type, bool staticOffer) {
    Send([&] {
        QuillKit::trackEvent(eventName, LevelNumber(), staticOffer ? 1 : 0, NameOf(type),
                             CurrentLocation());
    });
}

// Shared by the longer TrackItem and TrackItemLoss, so gains and losses describe where the item
// moved with the same two keys in the same order.
Json ItemCustomData(const std::string& placement, const std::string& location) {
    return Json{{"placement", placement}, {"location", location}};
}

}  // namespace

// Registers ResetState, so that a level, a home visit or a purchase context from before a reset
// does not leak into the events that follow it.
RUNTIME_PROCESS_RESET(Game, [] { AnalyticsHelper::ResetState(); });

// Logs missing values instead of refusing them. The data is valid as long as at least one of the
// two was given: a source with an undefined initiator passes, an initiator with an empty source
// passes with the source "undefined", and only the lack of both makes it invalid.
PurchaseTrackingData::PurchaseTrackingData(std::string actionSource,
                                           ActionInitiator actionInitiator)
    : _actionSource(std::move(actionSource))
    , _actionInitiator(actionInitiator) {
    // Remembered before the replacement below. Afterwards the source is no longer empty, and the
    // validity rule could not see that it had been missing.
    const bool hasSource = !_actionSource.empty();
    if (!hasSource) {
        AnalyticsHelper::LogError("Action source not specified.");
        _actionSource = "undefined";
    }
    if (_actionInitiator == ActionInitiator::Undefined) {
        AnalyticsHelper::LogError("Action initiator not specified.");
        _isValid = hasSource;
    } else {
        _isValid = true;
    }
}

// Neither OnCurrencyChanged nor TrackResource consults this list, so a caller that wants these
// placements left out has to check it before reporting. The vector is built once and the returned
// reference stays good for the rest of the run.
const std::vector<std::string>& AnalyticsHelper::IgnorePlacements() {
    static const std::vector<std::string> placements{"inventory_screen_dropped_resource",
                                                     "container_move", "inventory_screen_drop"};
    return placements;
}

Runtime::Event<>& AnalyticsHelper::LostItemsRestored() {
    return LostItemsRestoredEvent();
}

// Forgets the level, the stage, the home visit and both purchase contexts in one assignment. The
// flags that TrackOnce keeps in the player preferences are not part of State, so the one-time
// events stay sent.
void AnalyticsHelper::ResetState() {
    Current() = State{};
}

void AnalyticsHelper::LogMessage(std::string_view message) {
    Runtime::Console::Log("[Analytics] " + std::string(message));
}

void AnalyticsHelper::LogWarning(std::string_view message) {
    Runtime::Console::LogWarning("[Analytics] " + std::string(message));
}

// Send reports the exceptions it catches through here, so a dropped event shows up in the console
// as an error with this prefix.
void AnalyticsHelper::LogError(std::string_view message) {
    Runtime::Console::LogError("[Analytics] " + std::string(message));
}

// `diff` is signed and `total` is the balance after the change. Going from 100 to 70 arrives as
// total 70 and diff -30, and is sent as an outcome of 30 with 100 as the previous balance. A zero
// change, or one without a placement, is not reported.
void AnalyticsHelper::OnCurrencyChanged(Currency type, std::int64_t total, std::int64_t diff,
                                        const std::string& placement) {
    if (diff == 0 || placement.empty()) {
        return;
    }
    const std::int64_t amount = std::llabs(diff);
    const std::int64_t previous = total - diff;
    const bool outcome = diff < 0;
    Send([&] {
        // Gold and Money have dedicated QuillKit calls, hard and soft. Another currency becomes a
        // custom event named after its enum value with "_income" or "_outcome" appended, and only
        // that form carries the mission track id.
        switch (type) {
        case Currency::Gold:
            outcome ? QuillKit::trackHardOutcome(amount, previous, placement)
                    : QuillKit::trackHardIncome(amount, previous, placement);
            return;
        case Currency::Money:
            outcome ? QuillKit::trackSoftOutcome(amount, previous, placement)
                    : QuillKit::trackSoftIncome(amount, previous, placement);
            return;
        default:
            QuillKit::trackEvent(NameOf(type) + (outcome ? "_outcome" : "_income"), amount,
                                 previous, placement, CurrentMissionTrackIdOrWarn());
        }
    });
}

// Unlike OnCurrencyChanged, this sends a change with an empty placement too. "amount" is the size
// of the change without its sign, and "amount_total" is the count before the change: total 12 with
// diff 5 sends an amount of 5 and an amount_total of 7.
void AnalyticsHelper::TrackResource(ResourceType type, std::int64_t total, std::int64_t diff,
                                    const std::string& placement, const std::string& location) {
    Send([&] {
        const Json movement{{"movement", diff > 0 ? "income" : "outcome"},
                            {"resource", NameOf(type)},
                            {"amount", std::llabs(diff)},
                            {"amount_total", total - diff},
                            {"source", placement},
                            {"location", location}};
        QuillKit::trackEvent("resource_movement", Text(movement), CurrentMissionTrackId());
    });
    // Raised outside Send, so listeners hear that items were restored even when the analytics
    // event was dropped. The first pair of brackets fetches the event and the second raises it.
    if (placement == RestoreItemsPlacement) {
        LostItemsRestoredEvent()();
    }
}

// Replaces whatever context is pending. Data that lacks both values is stored as well, after the
// constructor has logged it, and GetPurchaseTrackingData then turns it down.
void AnalyticsHelper::SetPurchaseTrackingData(const std::string& source,
                                              ActionInitiator initiator) {
    Current().purchaseTrackingData = PurchaseTrackingData(source, initiator);
}

// The first context wins: one that is already present is kept, even if it is invalid. The result
// tells the caller whether its own source and initiator were taken.
bool AnalyticsHelper::TrySetPurchaseTrackingData(const std::string& source,
                                                 ActionInitiator initiator) {
    if (Current().purchaseTrackingData) {
        return false;
    }
    SetPurchaseTrackingData(source, initiator);
    return true;
}

// Returns a copy, so what the caller holds survives a later reset. When the context is missing or
// invalid, the message is logged and default data comes back; the store events still go out with
// it. Reading does not use the context up.
PurchaseTrackingData AnalyticsHelper::GetPurchaseTrackingData(std::string_view errorMessage) {
    const auto& pending = Current().purchaseTrackingData;
    if (pending && pending->IsValid()) {
        return *pending;
    }
    LogError(errorMessage);
    return {};
}

// Until this runs, the same context answers for later store events too, and
// TrySetPurchaseTrackingData keeps returning false.
void AnalyticsHelper::ResetPurchaseTrackingData() {
    Current().purchaseTrackingData.reset();
}

void AnalyticsHelper::TrackIntroLevelJoystickTouched() {
    TrackOnce("INTRO_LEVEL_JOYSTICK_TOUCHED", "Intro_Level_Joystick_Touched");
}

void AnalyticsHelper::TrackIntroBoatUse() {
    TrackOnce("INTRO_BOAT_USE", "intro_4_island_pier_boat_use");
}

// Sent on each call. Unlike the two intro events before it, there is no preference flag to hold
// back a repeat.
void AnalyticsHelper::TrackIntroZoneEvent(const std::string& eventName) {
    Send([&] { QuillKit::trackEvent(eventName); });
}

// Has to come before TrackLevelStarted, because a negative level silences the level events and the
// start of stages. The stage number is left alone here; TrackLevelStarted clears it.
void AnalyticsHelper::InitializeLevelTracking(int level) {
    Current().level = level;
}

// Stops level tracking without sending anything. The stage number stays, and stage completion and
// failure test only that number, so they can still report after this call.
void AnalyticsHelper::ResetLevelTracking() {
    Current().level = -1;
}

void AnalyticsHelper::TrackLevelStarted(const std::string& tag) {
    State& state = Current();
    if (state.level < 0) {
        return;
    }
    // Makes a fresh start or a retry number its stages from the startNumber of its first stage
    // instead of counting on from the previous run.
    state.stage = -1;
    Send([&] { QuillKit::trackLevelStarted(tag, state.level); });
}

// Ends the running stage first, so its chunk is reported as completed before the level that
// contains it. Dropping the level at the end means a second completion sends nothing until
// InitializeLevelTracking sets a level again.
void AnalyticsHelper::TrackLevelCompleted(int score, const std::string& tag) {
    State& state = Current();
    if (state.level < 0) {
        return;
    }
    TrackLevelStageCompleted(true);
    Send([&] { QuillKit::trackLevelCompleted(tag, state.level, score); });
    state.level = -1;
}

// Reports the stage failure ahead of the level failure. Unlike completion, this keeps the level,
// so TrackLevelStarted can report a retry without another InitializeLevelTracking.
void AnalyticsHelper::TrackLevelFailed(int score) {
    State& state = Current();
    if (state.level < 0) {
        return;
    }
    TrackLevelStageFailed();
    Send([&] { QuillKit::trackLevelFailed(state.level, score); });
}

void AnalyticsHelper::TrackLevelStageStarted(const std::string& name, int startNumber) {
    State& state = Current();
    if (state.level < 0) {
        return;
    }
    // A start without a name is logged and dropped before the stage number moves, so it leaves no
    // gap in the numbering.
    if (name.empty()) {
        LogError("Trying to log level chunk start without NAME!");
        return;
    }
    // The first stage takes startNumber, raised to at least 1; later ones count up and ignore it.
    // A first start with 3 gives 3, and the next gives 4 if the stage ended with resetSequence
    // false. A reset lets the next start use its own startNumber again. A failed stage keeps its
    // number, so after failing 4 the next start without a reset is 5.
    state.stage = state.stage < 0 ? std::max(startNumber, 1) : state.stage + 1;
    Send([&] { QuillKit::trackChunkStarted(name, state.stage); });
}

// Tests the stage and not the level, since only a running stage can be completed. With
// resetSequence false the number is kept for the next stage to count from; TrackLevelCompleted
// passes true to end the sequence.
void AnalyticsHelper::TrackLevelStageCompleted(bool resetSequence) {
    State& state = Current();
    if (state.stage < 0) {
        return;
    }
    Send([] { QuillKit::trackChunkCompleted(); });
    if (resetSequence) {
        state.stage = -1;
    }
}

void AnalyticsHelper::TrackLevelStageFailed() {
    if (Current().stage < 0) {
        return;
    }
    Send([] { QuillKit::trackChunkFailed(); });
}

void AnalyticsHelper::TrackExtraLevelStarted(const std::string& tag) {
    Send([&] { QuillKit::trackLevelExtraStarted(tag); });
}

void AnalyticsHelper::TrackExtraLevelCompleted(const std::string& tag) {
    Send([&] { QuillKit::trackLevelExtraCompleted(tag, 0); });
}

// Sends the tracked level from State, not the save's LevelNumber(), so the second number is -1
// when no level is being tracked.
void AnalyticsHelper::TrackMinesUpgrade(int minesLevel) {
    Send([&] { QuillKit::trackEvent("mines_upgrade", minesLevel, Current().level); });
}

void AnalyticsHelper::TrackMissionStartState(int missionIdx, const std::string& missionId,
                                             bool isQuestMission) {
    Send([&] {
        // This is the call's own copy, so the "type" added below stays out of the save. Without a
        // save the object starts empty and a quest mission is sent with {"type":"quest"}.
        Json context = GameContextData();
        context["type"] = isQuestMission ? "quest" : "level";
        AddClanDataTo(context);
        QuillKit::trackEvent("mission_start_state", missionIdx, missionId, Text(context));
    });
}

// Has the same layout as mission_start_state, but the context goes out without the "type" key.
void AnalyticsHelper::TrackSessionStartState(int missionIdx, const std::string& missionId) {
    Send([&] {
        Json context = GameContextData();
        AddClanDataTo(context);
        QuillKit::trackEvent("session_start_state", missionIdx, missionId, Text(context));
    });
}

void AnalyticsHelper::TrackSpecialQuestStarted(const std::string& id) {
    Send([&] { QuillKit::trackEvent("special_quest_started", id); });
}

void AnalyticsHelper::TrackSpecialQuestCompleted(const std::string& id) {
    Send([&] { QuillKit::trackEvent("special_quest_completed", id); });
}

// The caller picks both the event name and the parameter text. Neither is checked or wrapped here,
// so the text must already have the form its reader expects.
void AnalyticsHelper::TrackMedalEvent(const std::string& event, const std::string& parameters) {
    Send([&] { QuillKit::trackEvent(event, parameters); });
}

void AnalyticsHelper::TrackMedalWindowOpen(const std::string& event, int openCount,
                                           const std::string& shown) {
    // The two zeros fill number slots this event has no use for, which puts `shown` in the text
    // slot after them.
    Send([&] { QuillKitAnalytics::TrackEvent(event, openCount, 0, 0, shown); });
}

void AnalyticsHelper::TrackRegattaFinalRewardClicked(int place) {
    Send([&] { QuillKit::trackEvent("ui_regatta_show_reward_final", place); });
}

void AnalyticsHelper::TrackLeaderboardJoin(const std::string& gameEventId,
                                           const std::string& leaderboardId) {
    Send([&] {
        QuillKit::trackEvent("leaderboard_start", Text(Json{{"game_event_id", gameEventId},
                                                            {"leaderboard_id", leaderboardId}}));
    });
}

void AnalyticsHelper::TrackLeaderboardProgress(const std::string& gameEventId,
                                               const std::string& leaderboardId, int eventPoints,
                                               int place, int totalPlayers) {
    Send([&] {
        QuillKit::trackEvent("leaderboard_progress", Text(Json{{"game_event_id", gameEventId},
                                                               {"leaderboard_id", leaderboardId},
                                                               {"event_points", eventPoints},
                                                               {"leaderboard_place", place},
                                                               {"bucket_users", totalPlayers}}));
    });
}

// The stage number comes first, then the sequence id, then the quest id, and the completed event
// uses the same order. Both ids are plain strings, so swapping them would compile and quietly
// mislabel the data.
void AnalyticsHelper::TrackSpecialQuestStageStarted(const std::string& questSequenceId,
                                                    const std::string& questId, int stage) {
    Send([&] {
        QuillKit::trackEvent("special_quest_stage_started", stage, questSequenceId, questId);
    });
}

void AnalyticsHelper::TrackSpecialQuestStageCompleted(const std::string& questSequenceId,
                                                      const std::string& questId, int stage) {
    Send([&] {
        QuillKit::trackEvent("special_quest_stage_completed", stage, questSequenceId, questId);
    });
}

void AnalyticsHelper::TrackCancelQuestEvent(const std::string& questId) {
    Send([&] { QuillKitAnalytics::TrackEvent("cancel_quest", LevelNumber(), 0, 0, questId); });
}

// Both facts travel as text: "quest" with "1" is a quest card opened by the player, "level" with
// "0" is the other card opened without the player.
void AnalyticsHelper::TrackActiveTaskWindow(bool isQuestCard, bool byPlayer) {
    Send([&] {
        QuillKit::trackEvent("active_task_window", isQuestCard ? "quest" : "level",
                             byPlayer ? "1" : "0");
    });
}

// Acts on "mission_complete" alone. Another event type returns before the save is touched, so the
// record keeps what it holds for the mission that does complete.
void AnalyticsHelper::TrackIslandEvent(std::string_view eventType) {
    if (eventType != "mission_complete") {
        return;
    }
    const auto save = Save();
    if (!save) {
        return;
    }
    // A reference into the save, so the fields below are written to the save's own record. Because
    // that record outlasts the call, step is put back to 0 before the search instead of being
    // taken for blank.
    IslandStepData& record = save->GetIslandStepData();
    record.currentMission = save->CurrentMission();
    const auto missions = MissionsManager::Instance();
    record.currentMissionLevel = missions ? missions->MissionLevel() : std::string();
    record.currentLocation = LoadedLevelName();
    record.step = 0;
    if (GameSettings::IsReady()) {
        const auto* list = GameSettings::Get().GetMissionsListFor(record.currentMissionLevel);
        if (list != nullptr && list->Missions()) {
            const auto& keys = *list->Missions();
            const auto found = std::find(keys.begin(), keys.end(), record.currentMission);
            if (found != keys.end()) {
                // Counts from 1, so the third mission in the list gives 3. That leaves 0 for a
                // mission that was not found, a level without a list, or settings that are not
                // ready.
                record.step = static_cast<std::int32_t>(found - keys.begin()) + 1;
            }
        }
    }
    Send([&] {
        QuillKit::trackEvent("island_step", Runtime::ToJsonText(Runtime::ConstRecordRef(record)));
    });
    // Has to follow Send, whose body reads the record in place. It also runs after a failed send,
    // so this mission's figures are not carried into the next mission's event.
    save->ClearIslandStepData();
}

void AnalyticsHelper::TrackIslandQuestStepEvent() {
    // The save is tested here as well as in SendQuestRecord, because the record passed to it is
    // already a reference into the save.
    if (const auto save = Save()) {
        SendQuestRecord("island_quest_step", save->GetIslandQuestStepData(),
                        &CoreSaveArea::ClearIslandQuestStepData2);
    }
}

void AnalyticsHelper::TrackIslandInfoEvent() {
    if (const auto save = Save()) {
        SendQuestRecord("island_info", save->GetIslandInfoData(),
                        &CoreSaveArea::ClearIslandQuestStepData);
    }
}

// Uses the fixed first argument "main_funnel", while TrackTutorialQuest uses "tutorial_quests",
// which keeps the two series of steps apart. The overload with a step number sends a separate
// "tutor_step" event instead.
void AnalyticsHelper::TrackTutorialStep(const std::string& name) {
    Send([&] { QuillKit::trackTutorialStep("main_funnel", name); });
}

void AnalyticsHelper::TrackTutorialQuest(const std::string& id) {
    Send([&] { QuillKit::trackTutorialStep("tutorial_quests", id); });
}

void AnalyticsHelper::TrackTutorialStep(const std::string& name, int stepNumber,
                                        const std::string& stepName) {
    Send([&] { QuillKit::trackTagEvent("tutor_step", name, stepNumber, 0, stepName, ""); });
}

void AnalyticsHelper::TrackIslandInEvent(const std::string& targetLocation, TravelType travelType) {
    std::string type = NameOf(travelType);
    // Goes through unsigned char because tolower is undefined for negative values, which a plain
    // char may hold. The event carries the lower-case name, such as "homedoor" for HomeDoor, while
    // the log line keeps the enum's spelling.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    LogMessage("<color=yellow>island_in</color>: " + targetLocation + ", " + NameOf(travelType));
    Send([&] { QuillKit::trackEvent("island_in", targetLocation, type); });
}

// Picks an in or out event from the door used and from whether `location` is the place behind that
// door. HomeDoor with the home as location sends home_in with 0 seconds and notes the time;
// HomeDoor with another location sends home_out with the seconds since then, 90 for a visit of a
// minute and a half. Other travel types send nothing.
void AnalyticsHelper::TryTrackHomeTravelEvent(const std::string& location, TravelType travelType) {
    std::string_view place;
    std::string_view inEvent;
    std::string_view outEvent;
    if (travelType == TravelType::HomeShopDoor) {
        place = GameSaveData::HomeShopName;
        inEvent = "shop_home_in";
        outEvent = "shop_home_out";
    } else if (travelType == TravelType::HomeDoor) {
        place = GameSaveData::HomeName;
        inEvent = "home_in";
        outEvent = "home_out";
    } else {
        return;
    }
    std::int32_t seconds = 0;
    std::string eventName;
    if (location == place) {
        // The home and its shop share this one start time, so a departure is measured from the
        // latest arrival at either. It is set outside Send, so the visit is still timed when the
        // arrival event is dropped.
        Current().lastHomeVisitTime = TimeManager::UTCNow();
        eventName = inEvent;
    } else {
        seconds = HomeVisitSeconds();
        eventName = outEvent;
    }
    // Looked up once, before the log line and the event, so both show the same mission. Without a
    // save it is empty and the event still goes out.
    const auto save = Save();
    const std::string mission = save ? save->CurrentMission() : std::string();
    LogMessage("<color=yellow>" + eventName + "</color> time: " + std::to_string(seconds)
               + ", currentMission: " + mission);
    Send([&] { QuillKit::trackEvent(eventName, seconds, mission, GameContext()); });
}

void AnalyticsHelper::TrackShipUsedInEvent(const std::string& sourceLocation,
                                           const std::string& targetLocation) {
    Send([&] { QuillKit::trackEvent("ship_used", sourceLocation, targetLocation); });
}

void AnalyticsHelper::TeleportUseEvent(const std::string& source, const std::string& target) {
    Send([&] {
        const Json data{{"location", CurrentLocation()}, {"source", source}, {"target", target}};
        QuillKit::trackEvent("teleport_move", CurrentMissionTrackId(), Text(data));
    });
}

// The count goes out as text, "3" and not 3, and is "0" without a save. It is what the save
// reports at the moment of sending; this method does not add the current use to it.
void AnalyticsHelper::TrackFastTravelUsed(const std::string& levelName) {
    Send([&] {
        const auto save = Save();
        const int count = save ? save->GetFastTravelUsages(levelName) : 0;
        const Json data{{"Level", levelName}, {"Count", std::to_string(count)}};
        QuillKit::trackEvent("fast_travel_event", Text(data));
    });
}

void AnalyticsHelper::FastTravelScreen(const std::string& location,
                                       const std::string& playerPoint) {
    Send([&] {
        QuillKit::trackEvent("fast_travel_screen",
                             Text(Json{{"location", location}, {"target", playerPoint}}));
    });
}

// Sends two JSON texts, the first for where the player stands and the second for the destination.
// fast_travel_use has the same shape, with the teleport's id added to the second text, while
// fast_travel_screen has only the first.
void AnalyticsHelper::FastTravelClick(const std::string& location, const std::string& playerPoint,
                                      const std::string& targetIsland) {
    Send([&] {
        QuillKit::trackEvent("fast_travel_click",
                             Text(Json{{"location", location}, {"target", playerPoint}}),
                             Text(Json{{"location", targetIsland}}));
    });
}

void AnalyticsHelper::FastTravelUse(const std::string& location, const std::string& playerPoint,
                                    const std::string& targetIsland,
                                    const std::string& targetTeleportId) {
    Send([&] {
        QuillKit::trackEvent("fast_travel_use",
                             Text(Json{{"location", location}, {"target", playerPoint}}),
                             Text(Json{{"location", targetIsland}, {"target", targetTeleportId}}));
    });
}

void AnalyticsHelper::TrackSocialLinkPressed(const std::string& name, int level,
                                             const std::string& source) {
    Send([&] {
        QuillKit::trackEvent("social_link_pressed",
                             Text(Json{{"name", name}, {"source", source}, {"level", level}}));
    });
}

void AnalyticsHelper::TrackLocalizationIssue(const std::string& message,
                                             const std::optional<std::string>& fallbackCulture,
                                             const std::optional<std::string>& currentCulture) {
    Send([&] {
        // Filled step by step because the two cultures treat absence differently: a missing
        // fallback leaves its key out, whereas a missing current culture is written as null.
        Json metadata = Json::object();
        if (fallbackCulture) {
            metadata["fallbackCulture"] = *fallbackCulture;
        }
        metadata["currentCulture"] = currentCulture ? Json(*currentCulture) : Json(nullptr);
        metadata["qkCurrentCulture"] = QuillKit::GetFullCurrentLanguage();
        // Indented by four spaces, unlike the compact form Text gives. The replace handler turns
        // broken UTF-8 into the replacement character instead of throwing, so a damaged culture
        // name does not cost the report.
        QuillKit::trackEvent("localization-issue", message,
                             metadata.dump(4, ' ', false, Json::error_handler_t::replace));
    });
}

void AnalyticsHelper::TrackEnemyKill(const std::string& enemy) {
    Send([&] { QuillKitAnalytics::TrackEvent("kill", LevelNumber(), 0, 0, enemy); });
}

void AnalyticsHelper::TrackPlayerKill(std::string_view enemy) {
    Send([&] { QuillKit::trackEvent("death", LevelNumber(), std::string(enemy), GameContext()); });
}

// Uses the same context as a dungeon visit, with zero kills and zero seconds. Without a save the
// context is empty text, not an empty JSON object.
void AnalyticsHelper::DungeonStarted(const std::string& dungeonName, int totalEnemies) {
    Send([&] {
        const auto save = Save();
        const std::string context =
            save ? save->GetDungeonContext(dungeonName, totalEnemies, 0, 0) : std::string();
        QuillKit::trackEvent("dungeon_started", dungeonName, context);
    });
}

void AnalyticsHelper::TrackDungeonVisit(const std::string& eventName,
                                        const std::string& dungeonName, int totalEnemies,
                                        int enemiesKilled, int secondsInside, int waveNumber) {
    Send([&] {
        const auto save = Save();
        std::string context;
        if (save) {
            // Only "dungeon_failed" has a context that includes the wave number. For another event
            // name waveNumber is ignored, and the caller's spelling of the name decides which
            // context is built.
            context = eventName == "dungeon_failed"
                          ? save->GetDungeonFailedContext(dungeonName, totalEnemies, enemiesKilled,
                                                          secondsInside, waveNumber)
                          : save->GetDungeonContext(dungeonName, totalEnemies, enemiesKilled,
                                                    secondsInside);
        }
        QuillKit::trackEvent(eventName, dungeonName, context);
    });
}

void AnalyticsHelper::RaidIslandOpen() {
    Send([] { QuillKit::trackEvent("raid_island_open"); });
}

void AnalyticsHelper::SphereEvolveOpen() {
    Send([] { QuillKit::trackEvent("sphere_evolve_open"); });
}

// The resource name is sent as text next to the save's context, whereas SphereReborn sends an
// amount with the name and no context.
void AnalyticsHelper::SphereEvolve(ResourceType made) {
    Send([&] { QuillKit::trackEvent("sphere_evolve", NameOf(made), GameContext()); });
}

void AnalyticsHelper::TrackSphereRebornOpen() {
    Send([] { QuillKit::trackEvent("sphere_reborn_open"); });
}

void AnalyticsHelper::SphereReborn(ResourceType sphere, int amount) {
    Send([&] { QuillKit::trackEvent("sphere_reborn", amount, NameOf(sphere), std::string()); });
}

void AnalyticsHelper::AscensionOpen() {
    Send([] { QuillKit::trackEvent("ascension_open"); });
}

void AnalyticsHelper::AscensionDone(const std::string& itemId, const std::string& rarity,
                                    int level) {
    Send([&] { QuillKit::trackEvent("ascension_done", level, itemId, rarity); });
}

void AnalyticsHelper::DescensionOpen() {
    Send([] { QuillKit::trackEvent("descension_open"); });
}

void AnalyticsHelper::DescensionDone(const std::string& itemId, const std::string& rarity,
                                     int level) {
    Send([&] { QuillKit::trackEvent("descension_done", level, itemId, rarity); });
}

void AnalyticsHelper::PrincessWasSaved() {
    Send([] { QuillKit::trackEvent("princess_release", "", GameContext()); });
}

void AnalyticsHelper::PortalStoneWasFount(ResourceType type) {
    Send([&] { QuillKit::trackEvent("portal_stone_was_found", NameOf(type), GameContext()); });
}

void AnalyticsHelper::OpenChest(const std::string& placement) {
    Send([&] { QuillKit::trackEvent("chest_pickup", placement, GameContext()); });
}

void AnalyticsHelper::TrackIslandBossComplete(const std::string& islandId,
                                              const std::string& completType) {
    Send([&] {
        QuillKit::trackEvent("island_boss_completed",
                             Text(Json{{"islandId", islandId}, {"complet_type ", completType}}));
    });
}

// Needs a location: null sends nothing at all, where GetPet sends its event with blank values. The
// flags are the texts "True" and "False", not JSON booleans, so a reader has to compare strings.
void AnalyticsHelper::TrackAbilityUse(const Location* location) {
    if (location == nullptr) {
        return;
    }
    const auto flag = [](bool value) {
        return value ? "True" : "False";
    };
    Send([&] {
        QuillKit::trackEvent("ultimate_ability_use",
                             Text(Json{{"LevelName", location->LevelName()},
                                       {"IsArena", flag(location->IsArena())},
                                       {"IsBattleZone", flag(location->BattleZone())},
                                       {"IsIsland", flag(location->IsIsland())},
                                       {"IsDistantIsland", flag(location->IsDistantIsland())}}));
    });
}

void AnalyticsHelper::ResourceOfferWasTaken(int amount, ResourceType type,
                                            const std::string& /*offerSourceId*/, bool isPack) {
    Send([&] {
        QuillKit::trackEvent("ads_resource_offer_was_taken", amount, isPack ? 1 : 0, NameOf(type),
                             CurrentMissionTrackId());
    });
}

// The event name is made from the id: "vip1" is reported as "vip1_taken". Renaming an id therefore
// starts a new event instead of continuing the old one.
void AnalyticsHelper::TrackVIPChestTaken(const std::string& id) {
    Send([&] { QuillKit::trackEvent(id + "_taken", CurrentMissionTrackId()); });
}

void AnalyticsHelper::TrackUseEventPortal(const std::string& from, const std::string& to,
                                          const std::string& eventName) {
    Send([&] {
        const Json data{{"from", from}, {"to", to}, {"launch", eventName}};
        QuillKit::trackEvent("event_portal", Text(data));
    });
}

// The id is the key itself and not a value: id "mill" with product "mill_2" is sent as
// {"mill":"mill_2"}.
void AnalyticsHelper::Build(const std::string& id, const std::string& productId) {
    Send([&] { QuillKit::trackEvent("build", Text(Json{{id, productId}})); });
}

// The counts and the id travel as two separate JSON texts, for example {"Wood":7} and {"id":"c1"}.
// A resource listed twice in the order is summed into one entry.
void AnalyticsHelper::TrackGameEventCharacterOrderAvailable(const std::string& id,
                                                            const std::vector<ResourceSet>& order) {
    Send([&] {
        QuillKit::trackEvent("event_order_available", Text(ResourceCounts(order)),
                             Text(Json{{"id", id}}));
    });
}

void AnalyticsHelper::BPSeasonOpen(const std::string& seasonId) {
    Send([&] { QuillKit::trackEvent("season_open", seasonId); });
}

void AnalyticsHelper::BPSeasonStarted(const std::string& seasonId) {
    Send([&] { QuillKit::trackEvent("season_started", seasonId); });
}

void AnalyticsHelper::BPSeasonPremiumPaid(const std::string& seasonId,
                                          const std::string& premiumIapId, int passIdx) {
    Send([&] { QuillKit::trackEvent("season_premium_paid", passIdx, seasonId, premiumIapId); });
}

void AnalyticsHelper::BPSeasonUnlockDay(const std::string& seasonId, int unlockedDay) {
    Send([&] { QuillKitAnalytics::TrackEvent("season_unlock_day", unlockedDay, 0, 0, seasonId); });
}

// `placement` is the event name here, so the caller decides which event is counted. The day comes
// before the pass index; both are integers, so swapping them would go unnoticed by the compiler.
void AnalyticsHelper::SeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                                       const std::string& placement) {
    Send([&] { QuillKit::trackEvent(placement, day, passIdx, seasonId); });
}

void AnalyticsHelper::FPSeasonOpen(const std::string& seasonId) {
    Send([&] { QuillKit::trackEvent("fp_season_open", seasonId); });
}

void AnalyticsHelper::FPSeasonStarted(const std::string& seasonId) {
    Send([&] { QuillKit::trackEvent("fp_season_started", seasonId); });
}

void AnalyticsHelper::FPMissionOpen(const std::string& seasonId) {
    Send([&] { QuillKit::trackEvent("fp_season_mission_open", seasonId); });
}

// Two integers lead here, the pass index and then the placement, while season_premium_paid has
// only the pass index before the same two ids.
void AnalyticsHelper::FPSeasonPremiumPaid(const std::string& seasonId,
                                          const std::string& premiumIapId, int passIdx,
                                          int placement) {
    Send([&] {
        QuillKit::trackEvent("fp_season_premium_paid", passIdx, placement, seasonId, premiumIapId);
    });
}

void AnalyticsHelper::FPMissionRefresh(const std::string& seasonId,
                                       const std::string& missionsJson) {
    Send([&] { QuillKit::trackEvent("fp_season_mission_available", seasonId, missionsJson); });
}

void AnalyticsHelper::FPMissionCompleted(const std::string& seasonId, const std::string& missionId,
                                         int totalCompletedToday, bool isPremium) {
    Send([&] {
        QuillKit::trackEvent("fp_season_mission_done", totalCompletedToday, isPremium ? 1 : 0,
                             seasonId, missionId);
    });
}

// The mission id sits inside a JSON text here, next to "is_manually_claimed", whereas
// fp_season_mission_done sends it as a plain string. The numbers in front are the same in both:
// the day's completed count, then 1 or 0 for premium.
void AnalyticsHelper::FPMissionRewardClaimed(const std::string& seasonId,
                                             const std::string& missionId, int totalCompletedToday,
                                             bool isPremium, bool isManuallyClaimed) {
    Send([&] {
        QuillKit::trackEvent("fp_season_mission_claim_reward", totalCompletedToday,
                             isPremium ? 1 : 0, seasonId,
                             Text(Json{{"mission_id", missionId},
                                       {"is_manually_claimed", isManuallyClaimed ? 1 : 0}}));
    });
}

void AnalyticsHelper::FPSeasonNewRank(const std::string& seasonId, int rank) {
    Send([&] { QuillKitAnalytics::TrackEvent("fp_season_rank_new", rank, 0, 0, seasonId); });
}

void AnalyticsHelper::TrackGameEventStart(Runtime::DateTime time, const std::string& launch,
                                          int timeToEndInMinutes, int eventCurrencyAmount) {
    Send([&] {
        const Json json{{"time", time.ToString()},
                        {"launch", launch},
                        {"time_to_end", timeToEndInMinutes},
                        {"event_currency_amount", eventCurrencyAmount}};
        QuillKit::trackEvent("event_start", Text(json));
    });
}

// The amounts are reported as passed in. Nothing here checks that what was gained, spent and
// converted adds up to the final amount, so they have to agree at the call.
void AnalyticsHelper::TrackGameEventEnd(Runtime::DateTime time, const std::string& launch,
                                        int eventCurrencyAmount, int eventCurrencyGet,
                                        int eventCurrencySpend, int convertAmount) {
    Send([&] {
        const Json json{{"time", time.ToString()},
                        {"launch", launch},
                        {"event_currency_amount", eventCurrencyAmount},
                        {"event_currency_get", eventCurrencyGet},
                        {"event_currency_spend", eventCurrencySpend},
                        {"convert_amount", convertAmount}};
        QuillKit::trackEvent("event_end", Text(json));
    });
}

// Failed buys are reported too, with "success" as 0, so the number of these events counts
// attempts. The flags are written as 1 or 0: a shop that opened by itself and a buy that failed
// give "auto_open":1 and "success":0.
void AnalyticsHelper::TrackGameEventShopBuy(Runtime::DateTime time, const std::string& launch,
                                            long long timeToEnd, int eventCurrencyAmount,
                                            bool autoOpen, int limit, const std::string& id,
                                            int price, bool success) {
    Send([&] {
        const Json json{{"time", time.ToString()},
                        {"launch", launch},
                        {"time_to_end", timeToEnd},
                        {"event_currency_amount", eventCurrencyAmount},
                        {"auto_open", autoOpen ? 1 : 0},
                        {"limit", limit},
                        {"id", id},
                        {"price", price},
                        {"success", success ? 1 : 0}};
        QuillKit::trackEvent("event_shop_buy", Text(json));
    });
}

// Follows event_shop_buy, with "price_type" and "ticket_price" in place of "limit" and "price".
// The two remain separate events, so a field added to one does not appear in the other.
void AnalyticsHelper::TrackGameEventBundleShopBuy(Runtime::DateTime time, const std::string& launch,
                                                  long long timeToEnd, int eventCurrencyAmount,
                                                  bool autoOpen, const std::string& id,
                                                  const std::string& priceType, int ticketPrice,
                                                  bool success) {
    Send([&] {
        const Json json{
            {"time", time.ToString()},       {"launch", launch},
            {"time_to_end", timeToEnd},      {"event_currency_amount", eventCurrencyAmount},
            {"auto_open", autoOpen ? 1 : 0}, {"id", id},
            {"price_type", priceType},       {"ticket_price", ticketPrice},
            {"success", success ? 1 : 0}};
        QuillKit::trackEvent("event_bundle_shop_buy", Text(json));
    });
}

// `prices` and `reward` become JSON arrays of strings in the order given. An empty vector is sent
// as [], so the key is present either way.
void AnalyticsHelper::TrackGameEventShopChestOpen(
    const std::string& launch, int limit, const std::string& productId, const std::string& chestId,
    const std::vector<std::string>& prices, int buyNum, const std::vector<std::string>& reward,
    bool mainReward) {
    Send([&] {
        const Json json{{"launch", launch},        {"limit", limit},
                        {"product_id", productId}, {"chest_id", chestId},
                        {"price", prices},         {"buy_num", buyNum},
                        {"reward", reward},        {"main_reward", mainReward ? 1 : 0}};
        QuillKit::trackEvent("event_shop_chest_open", Text(json));
    });
}

void AnalyticsHelper::TrackGameEventShopPressButton(Runtime::DateTime time,
                                                    const std::string& launch, long long timeToEnd,
                                                    int eventCurrencyAmount) {
    Send([&] {
        const Json json{{"time", time.ToString()},
                        {"launch", launch},
                        {"time_to_end", timeToEnd},
                        {"event_currency_amount", eventCurrencyAmount}};
        QuillKit::trackEvent("event_shop_press_button", Text(json));
    });
}

// Differs from the press-button event by its two flags: "auto_open" and "event_start", both
// written as 1 or 0.
void AnalyticsHelper::TrackGameEventShopOpen(Runtime::DateTime time, const std::string& launch,
                                             long long timeToEnd, int eventCurrencyAmount,
                                             bool autoOpen, bool eventStart) {
    Send([&] {
        const Json json{
            {"time", time.ToString()},       {"launch", launch},
            {"time_to_end", timeToEnd},      {"event_currency_amount", eventCurrencyAmount},
            {"auto_open", autoOpen ? 1 : 0}, {"event_start", eventStart ? 1 : 0}};
        QuillKit::trackEvent("event_shop_open", Text(json));
    });
}

// The first number is 1 when a notification was active and the second is a fixed 0.
// event_pass_mission_open has the same layout.
void AnalyticsHelper::TrackGameEventPassOpen(const std::string& eventId, bool notificationActive) {
    Send([&] {
        QuillKit::trackEvent("event_pass_open", notificationActive ? 1 : 0, 0,
                             Text(Json{{"eventId", eventId}}));
    });
}

void AnalyticsHelper::TrackGameEventNavigationTutorial(const std::string& placement) {
    Send([&] { QuillKit::trackEvent("event_mt_show_hint", placement); });
}

// The step is itself the event name and no parameters go with it, so each distinct step text is
// counted as an event of its own.
void AnalyticsHelper::TrackGameEventTutorialStep(const std::string& step) {
    Send([&] { QuillKit::trackEvent(step); });
}

void AnalyticsHelper::TrackGameEventMissionsOpen(const std::string& eventId,
                                                 bool notificationActive) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_open", notificationActive ? 1 : 0, 0,
                             Text(Json{{"eventId", eventId}}));
    });
}

// The premium index is the first number here with a fixed 0 after it, whereas the completed,
// claimed, failed and skipped events put the mission number first and the premium index second.
void AnalyticsHelper::TrackGameEventNewMission(const std::string& eventId,
                                               const std::string& missionId, int premiumIndex) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_available", premiumIndex, 0,
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

// Three integers come before the ids: the mission number, the premium index and the duration.
// Truncated32 drops the part second, so 61.9 is sent as 61, and a NaN is sent as 0.
void AnalyticsHelper::TrackGameEventMissionCompleted(const std::string& eventId,
                                                     const std::string& missionId, int number,
                                                     int premiumIndex, double durationSeconds) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_done", number, premiumIndex,
                             Truncated32(durationSeconds),
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

void AnalyticsHelper::TrackGameEventMissionClaimReward(const std::string& eventId,
                                                       const std::string& missionId, int number,
                                                       int premiumIndex) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_claim_reward", number, premiumIndex,
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

// The first integer is the season here, not the mission number that the completed, claimed, failed
// and skipped events put in that place. The premium index stays second.
void AnalyticsHelper::TrackGameEventMissionStarted(const std::string& eventId, int season,
                                                   const std::string& missionId, int premiumIndex) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_start", season, premiumIndex,
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

void AnalyticsHelper::TrackGameEventMissionFailed(const std::string& eventId,
                                                  const std::string& missionId, int number,
                                                  int premiumIndex) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_failed", number, premiumIndex,
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

void AnalyticsHelper::TrackGameEventMissionSkipped(const std::string& eventId,
                                                   const std::string& missionId, int number,
                                                   int premiumIndex) {
    Send([&] {
        QuillKit::trackEvent("event_pass_mission_skip", number, premiumIndex,
                             Text(Json{{"eventId", eventId}, {"missionId", missionId}}));
    });
}

// From here to the premium purchase the event id is sent as a plain string, where the pass mission
// events wrap it in JSON under "eventId". A reader that joins the two kinds has to look in both
// forms.
void AnalyticsHelper::TrackGameEventNewPassLevel(const std::string& eventId, int passLevel) {
    Send([&] { QuillKit::trackEvent("event_pass_rank_new", passLevel, 0, eventId); });
}

void AnalyticsHelper::TrackGameEventPassGetReward(const std::string& eventId, int passLevel,
                                                  int rewardIndex) {
    Send([&] { QuillKit::trackEvent("event_pass_get_rewards", passLevel, rewardIndex, eventId); });
}

void AnalyticsHelper::TrackGameEventPremiumPurchased(const std::string& eventId,
                                                     const std::string& productId, int passLevel,
                                                     int passType) {
    Send([&] {
        QuillKit::trackEvent("event_pass_premium_paid", passLevel, passType, eventId, productId);
    });
}

void AnalyticsHelper::TrackLotteryOpen(const std::string& eventId) {
    Send([&] { QuillKit::trackEvent("event_lottery_open", Text(Json{{"launch", eventId}})); });
}

// The reward is joined into one text, "Wood:5" for the type "Wood" and the amount 5. "skip" is the
// reverse of isAnimationEnabled: "0" when the animation plays and "1" when it does not.
void AnalyticsHelper::TrackLotteryPlay(const std::string& rewardType, int amount,
                                       const std::string& eventId, const std::string& boardNum,
                                       bool isAnimationEnabled) {
    Send([&] {
        QuillKit::trackEvent("event_lottery_play",
                             Text(Json{{"reward", rewardType + ":" + std::to_string(amount)},
                                       {"launch", eventId},
                                       {"board_num", boardNum},
                                       {"skip", isAnimationEnabled ? "0" : "1"}}));
    });
}

// The number of keys goes out as text, "3" and not 3. lottery chest events use the same three keys
// and the same form, so the two differ only by event name.
void AnalyticsHelper::TrackLotteryRefresh(int usedKeyAmount, const std::string& eventId,
                                          const std::string& boardNum) {
    Send([&] {
        QuillKit::trackEvent("event_lottery_refresh",
                             Text(Json{{"key_num", std::to_string(usedKeyAmount)},
                                       {"launch", eventId},
                                       {"board_num", boardNum}}));
    });
}

void AnalyticsHelper::TrackLotteryChest(int usedKeyAmount, const std::string& eventId,
                                        const std::string& boardNum) {
    Send([&] {
        QuillKit::trackEvent("event_lottery_chest",
                             Text(Json{{"key_num", std::to_string(usedKeyAmount)},
                                       {"launch", eventId},
                                       {"board_num", boardNum}}));
    });
}

void AnalyticsHelper::GameEventCharacterOrderCooldownSkip(const std::string& id, int skipType) {
    Send([&] {
        QuillKit::trackEvent("event_order_skip", Text(Json{{"id", id}, {"skip_type", skipType}}));
    });
}

void AnalyticsHelper::TrackGameEventCharacterCreatedOrder(const std::string& id,
                                                          const std::vector<ResourceSet>& order) {
    Send([&] {
        QuillKit::trackEvent("event_character_mission_available", Text(ResourceCounts(order)),
                             Text(Json{{"character_id", id}}));
    });
}

// The order is the first JSON text, and the reward is nested in the second:
// {"character_id":"c1","premium":0,"reward":{"Wood":7}}. Both are summed by ResourceCounts, so a
// type appears once in each.
void AnalyticsHelper::TrackGameEventCharacterCompleteOrder(const std::string& id,
                                                           const std::vector<ResourceSet>& order,
                                                           const std::vector<ResourceSet>& reward,
                                                           int premiumType) {
    Send([&] {
        const Json data{
            {"character_id", id}, {"premium", premiumType}, {"reward", ResourceCounts(reward)}};
        QuillKit::trackEvent("event_character_mission_complete", Text(ResourceCounts(order)),
                             Text(data));
    });
}

void AnalyticsHelper::TrackBigMonumentStageCompleted(int stage, int iterationNumber) {
    Send([&] { QuillKit::trackEvent("big_moonument_stage_built", stage, iterationNumber); });
}

// Leads with the upgrade's position from the settings, then the new level. An upgrade reported
// before the settings are ready carries -1 as the position.
void AnalyticsHelper::ConstructionUpgrade(UpgradeType type, int upgradeLevel) {
    Send([&] {
        QuillKit::trackEvent("construction_upgrade", UpgradeScreenPosition(type), upgradeLevel,
                             NameOf(type), GameContext());
    });
}

void AnalyticsHelper::SkillUpgrade(UpgradeType type, int /*upgradeLevel*/) {
    Send([&] {
        QuillKit::trackEvent("skill_upgrade", UpgradeScreenPosition(type), NameOf(type),
                             GameContext());
    });
}

// The upgrade type, id and level are packed into one JSON text, ahead of the save's context in a
// second. skill_upgrade and construction_upgrade send such values as separate arguments instead.
void AnalyticsHelper::TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) {
    Send([&] {
        const Json data{{"upgrade_type", NameOf(type)}, {"id", id}, {"level", level}};
        QuillKit::trackEvent("worker_upgrade", Text(data), GameContext());
    });
}

void AnalyticsHelper::TrackWaterWorkerScreenOpened() {
    Send([] { QuillKit::trackEvent("water_worker_screen_open", CurrentMissionTrackId()); });
}

void AnalyticsHelper::TrackGameVersionLookScreenOpen(const std::string& version) {
    Send([&] {
        QuillKit::trackEvent("game_version_look_screen_open", CurrentMissionTrackId(), version);
    });
}

// Sends 1 when ads were used and 0 otherwise; the two zeros after it fill number slots, and the
// text is the mission track id.
void AnalyticsHelper::UseWaterWorker(bool isAds) {
    Send([&] {
        QuillKitAnalytics::TrackEvent("use_water_worker", isAds ? 1 : 0, 0, 0,
                                      CurrentMissionTrackId());
    });
}

void AnalyticsHelper::TrackSpecialMineUpgrade(ResourceType type, UpgradeMineType upgrade, int level,
                                              const ResourceSet& price) {
    Send([&] {
        // Uses DateTime::UtcNow and not TimeManager, which supplies the clock for home visits, so
        // the two can disagree if the game clock has been corrected. It is read once, so all the
        // parts below belong to the same moment.
        const Runtime::DateTime now = Runtime::DateTime::UtcNow();
        char time[32];
        // Writes the month first, then the day, padded with zeros. A four-digit year gives 19
        // characters plus the terminator, which fits the buffer of 32, and snprintf would cut a
        // longer text instead of running past the end.
        std::snprintf(time, sizeof time, "%02d/%02d/%04d %02d:%02d:%02d", now.Month(), now.Day(),
                      now.Year(), now.Hour(), now.Minute(), now.Second());
        // The price is an object nested under "price" with the resource as its key, so 5 Wood is
        // sent as "price":{"Wood":5}.
        const Json data{{"time", time},
                        {"resource_type", NameOf(type)},
                        {"upgrade_type", NameOf(upgrade)},
                        {"upgrade_level", level},
                        {"price", Json{{NameOf(price.Type()), price.Count()}}}};
        QuillKit::trackEvent("special_mine_upgrade", Text(data));
    });
}

void AnalyticsHelper::TrackMonumentBlueprintPurchase(
    std::string_view monumentId, const std::vector<std::pair<ResourceType, int>>& price) {
    Send([&] {
        Json prices = Json::object();
        for (const auto& [type, count] : price) {
            // Assigns and does not add, so a type listed twice keeps its last count: Wood 3
            // followed by Wood 4 gives 4, where ResourceCounts would give 7.
            prices[NameOf(type)] = count;
        }
        const Json data{{"MonumentId", std::string(monumentId)}, {"price", prices}};
        QuillKit::trackEvent("monument_buy", Text(data));
    });
}

// The three durations go out as separate integers: since the previous upgrade, since the monument
// became available, since an upgrade of any monument. All are plain ints, so their order at the
// call is the only thing that tells them apart.
void AnalyticsHelper::TrackMonumentBuildOrUpgrade(std::string_view monumentId, int monumentLevel,
                                                  std::string_view source, bool isBuilt,
                                                  int secondsFromPreviousUpgrade,
                                                  int secondsFromMonumentIsAvailable,
                                                  int secondsFromAnyMonumentUpgrade) {
    Send([&] {
        const Json data{{"MonumentId", std::string(monumentId)},
                        {"upgrade_level", monumentLevel},
                        {"source", std::string(source)},
                        {"is_built", isBuilt ? 1 : 0}};
        QuillKit::trackEvent("monument_build", secondsFromPreviousUpgrade,
                             secondsFromMonumentIsAvailable, secondsFromAnyMonumentUpgrade,
                             Text(data));
    });
}

void AnalyticsHelper::TrackMonumentUpgradeAvailable(const std::string& monumentId,
                                                    int availableUpgradeLevel) {
    Send([&] {
        const Json data{{"MonumentId", monumentId}, {"upgrade_level", availableUpgradeLevel}};
        QuillKit::trackEvent("monument_build_available", Text(data));
    });
}

void AnalyticsHelper::TrackTradePortTradeComplete(
    const TolerantEnumMap<ResourceType, int>& tradePrice) {
    Send([&] {
        // Starts as an explicit object, so a trade without a price is sent as {}; a default Json
        // would be written as null.
        Json prices = Json::object();
        for (const auto& [type, count] : tradePrice) {
            prices[NameOf(type)] = count;
        }
        QuillKit::trackEvent("trade_port_trade_complete", Text(prices));
    });
}

namespace {

// The idle raid's rewards: resources as {"Wood": 3}, items as an array of their records.
std::pair<std::string, std::string>
AfkPatrolRewardTexts(const TolerantEnumMap<ResourceType, int>& resources,
                     const std::vector<EquipmentItem>& items) {
    // An object here and an array below, both created explicitly, so a patrol without rewards
    // gives "{}" and "[]". Resources are keyed by type, while the items are listed one by one and
    // two equal items stay two records.
    Json resourceCounts = Json::object();
    for (const auto& [type, count] : resources) {
        resourceCounts[NameOf(type)] = count;
    }
    Json itemRecords = Json::array();
    for (const EquipmentItem& item : items) {
        itemRecords.push_back(Runtime::ToJson(Runtime::ConstRecordRef(item)));
    }
    return {Text(resourceCounts), Text(itemRecords)};
}

}  // namespace

void AnalyticsHelper::TrackAfkPatrolClaimReward(Runtime::TimeSpan patrolDuration,
                                                const TolerantEnumMap<ResourceType, int>& resources,
                                                const std::vector<EquipmentItem>& items) {
    Send([&] {
        const auto [resourceText, itemText] = AfkPatrolRewardTexts(resources, items);
        // A TimeSpan's minutes fit 64 bits; a clock set back reports 0.
        const auto minutes =
            static_cast<std::int64_t>(std::max(patrolDuration.TotalMinutes(), 0.0));
        // The conversion above drops a part minute, so 90.7 minutes are sent as 90. Clamp32 then
        // narrows the 64-bit figure to the event's integer without wrapping.
        QuillKit::trackEvent("afk_patrol_claim_reward", Clamp32(minutes), resourceText, itemText);
    });
}

// Carries the same two reward texts as the claim event but no duration. The skippet event is built
// the same way, so the three can be compared by their rewards.
void AnalyticsHelper::TrackAfkPatrolAdUse(const TolerantEnumMap<ResourceType, int>& resources,
                                          const std::vector<EquipmentItem>& items) {
    Send([&] {
        const auto [resourceText, itemText] = AfkPatrolRewardTexts(resources, items);
        QuillKit::trackEvent("afk_patrol_ad_use", resourceText, itemText);
    });
}

void AnalyticsHelper::TrackAfkPatrolSkippetUse(const TolerantEnumMap<ResourceType, int>& resources,
                                               const std::vector<EquipmentItem>& items) {
    Send([&] {
        const auto [resourceText, itemText] = AfkPatrolRewardTexts(resources, items);
        QuillKit::trackEvent("afk_patrol_skippet_use", resourceText, itemText);
    });
}

void AnalyticsHelper::TrackTradePortShipPurchased(const std::string& shipId) {
    Send([&] { QuillKit::trackEvent("trade_port_ship_purchased", shipId); });
}

void AnalyticsHelper::TrackTradePortShipUpgrade(const std::string& shipId, int upgradeLevel,
                                                UpgradeMineType upgradeType) {
    Send([&] {
        QuillKit::trackEvent("trade_port_ship_upgrade", upgradeLevel, NameOf(upgradeType), shipId);
    });
}

// The factory id comes before the upgrade type here, while the ship upgrade event puts the type
// before the ship id. Both are strings, so copying one call to make the other would mix up the
// fields without an error.
void AnalyticsHelper::TrackFarmAnimalUpgrade(const std::string& factoryId, int upgradeLevel,
                                             UpgradeMineType upgradeType) {
    Send([&] {
        QuillKit::trackEvent("farm_factory_upgrade", upgradeLevel, factoryId, NameOf(upgradeType));
    });
}

// The id goes out even without a save; only the context then falls back to empty text.
void AnalyticsHelper::EquipmentUpgraded(const EquipmentItem& upgradedItem) {
    Send([&] {
        const auto save = Save();
        QuillKit::trackEvent("item_upgraded", upgradedItem.Id(),
                             save ? save->GetItemUpgradeContext(upgradedItem) : std::string());
    });
}

// The time is sent as text and not as a number, formatted under the current culture. A reader that
// parses it therefore has to allow for the culture's way of writing numbers.
void AnalyticsHelper::TrackGameScreenActivity(const std::string& screenName, float activityTime) {
    Send([&] {
        QuillKit::trackEvent(
            "game_screen_activity", screenName,
            Runtime::Format(*Runtime::CultureInfo::CurrentCulture(), "{0}", activityTime));
    });
}

void AnalyticsHelper::OpenHeroScreen() {
    Send([] { QuillKit::trackEvent("player_info_menu_open", std::string(), GameContext()); });
}

// The level of the item put on comes first and that of the item taken off second. In the JSON, the
// keys ending in "_changed" describe the item taken off and the plain ones its replacement.
void AnalyticsHelper::TrackEquipmentChanged(const std::string& equippedItemId,
                                            const std::string& equippedItemType,
                                            int equippedItemLevel,
                                            const std::string& unequippedItemId,
                                            const std::string& unequippedItemType,
                                            int unequippedItemLevel) {
    Send([&] {
        QuillKit::trackEvent("item_changed", equippedItemLevel, unequippedItemLevel,
                             Text(Json{{"item_name", equippedItemId},
                                       {"item_name_changed", unequippedItemId},
                                       {"item_type", equippedItemType},
                                       {"item_type_changed", unequippedItemType}}));
    });
}

// The old id comes first and the new one second. skin_was_changed does it the other way round,
// with the new item ahead of the previous one.
void AnalyticsHelper::BackpackChange(const std::string& oldBackpackId,
                                     const std::string& newBackpackId, bool wasAutoEquip) {
    Send([&] {
        QuillKit::trackEvent("backpack_was_changed", wasAutoEquip ? 1 : 0, oldBackpackId,
                             newBackpackId);
    });
}

void AnalyticsHelper::TrackFacadeStoreOpen(int storeCurrencyAmount) {
    Send([&] {
        QuillKit::trackEvent("facade_store_open",
                             Text(Json{{"store_currency_amount", storeCurrencyAmount}}));
    });
}

// Reported for failed buys as well, with "success" as 0. `eventCurrencyAmount` is sent under
// "store_currency_amount", the key facade_store_open also uses, and `rewards` becomes a JSON array
// that is [] when there are none.
void AnalyticsHelper::TrackFacadeStoreBuy(int eventCurrencyAmount, int limit, const std::string& id,
                                          int price, bool success,
                                          const std::vector<std::string>& rewards,
                                          int purchaseCount) {
    Send([&] {
        const Json data{{"store_currency_amount", eventCurrencyAmount},
                        {"limit", limit},
                        {"id", id},
                        {"price", price},
                        {"success", success ? 1 : 0},
                        {"rewards", rewards},
                        {"purchase_count", purchaseCount}};
        QuillKit::trackEvent("facade_store_buy", Text(data));
    });
}

void AnalyticsHelper::BackpackPreview(const std::string& backpackId, int count) {
    Send([&] { QuillKit::trackEvent("backpack_screen_open", count, backpackId, std::string()); });
}

void AnalyticsHelper::ShardsTradeOpen() {
    Send([] { QuillKit::trackEvent("shards_trader_open"); });
}

void AnalyticsHelper::ShardsTradeBuy(const std::string& slotName, int amount) {
    Send([&] { QuillKit::trackEvent("shards_trader_buy", amount, slotName, std::string()); });
}

void AnalyticsHelper::SphereMarketOpen() {
    Send([] { QuillKit::trackEvent("spheres_market_open"); });
}

void AnalyticsHelper::SphereMarketBuy(int index, int amount, const std::string& resourceName) {
    Send([&] { QuillKit::trackEvent("spheres_market_buy", index, amount, resourceName); });
}

void AnalyticsHelper::GetPet(int petSource, const std::string& petType) {
    Send([&] {
        const Location* location = Location::Instance().Get();
        // Taking the query as a pointer to member lets the four flags share one null check. With
        // no location loaded they are all "False" and the level name is empty, so the pet is still
        // reported.
        auto flag = [location](bool (Location::*query)() const) {
            return location != nullptr && (location->*query)() ? "True" : "False";
        };
        const Json data{{"LevelName", location != nullptr ? location->LevelName() : std::string()},
                        {"IsArena", flag(&Location::IsArena)},
                        {"IsBattleZone", flag(&Location::BattleZone)},
                        {"IsIsland", flag(&Location::IsIsland)},
                        {"IsDistantIsland", flag(&Location::IsDistantIsland)}};
        QuillKit::trackEvent("pet", LevelNumber(), petSource, petType, Text(data));
    });
}

// "rewarded_video" is a JSON true or false here, not the 1 or 0 that the shop events use for their
// flags.
void AnalyticsHelper::BackpackPurchase(int bonus, const std::string& backpackId,
                                       const std::string& iap, bool rewardedVideo,
                                       ResourceType resource, int resourceCount) {
    Send([&] {
        const Json data{{"iap", iap},
                        {"rewarded_video", rewardedVideo},
                        {"resource", Runtime::EnumName(resource)},
                        {"resource_count", resourceCount}};
        QuillKit::trackEvent("backpack_purchase", bonus, backpackId, Text(data));
    });
}

namespace {

// A store product as the purchase events name it: the game's id, the id the store's catalogue
// lists it under (the game's when it lists none) and its family, if it has one.
struct IapTrackingProduct {
    explicit IapTrackingProduct(const std::string& productId)
        : ProductId(productId)
        , Family(IapProductIds::GetFamily(productId)) {
        // A listing whose store id is empty is treated like no listing. The catalogue is asked
        // when the object is built, before the trackers enter Send, so an exception from the
        // lookup reaches their caller.
        const std::optional<Sdk::StoreProduct> listed = Sdk::InAppStore::FindProduct(productId);
        StoreProductId = listed && !listed->StoreId.empty() ? listed->StoreId : productId;
    }

    // A case-sensitive test of the start of the id: "offer_12" matches and "starter_offer" does
    // not. The offered, intention and complete trackers leave out the products that match.
    bool IsServerOffer() const { return ProductId.starts_with("offer"); }

    std::string ProductId;
    std::string StoreProductId;
    std::optional<std::string> Family;
};

std::string IapTrackingPayload(const IapTrackingProduct& product) {
    const auto save = Save();
    // The two keys that may lack a value start as null, so they are present in the text either
    // way. Assigning to them later replaces the value and keeps the position. A save with an empty
    // track id gives ""; only a missing save leaves null.
    Json payload{{"productId", product.ProductId},
                 {"storeProductId", product.StoreProductId},
                 {"productFamily", nullptr},
                 {"currentMissionTrackId", nullptr}};
    if (product.Family) {
        payload["productFamily"] = *product.Family;
    }
    if (save) {
        payload["currentMissionTrackId"] = save->CurrentMissionTrackId();
    }
    return Text(payload);
}

// Gives 1 for paid and 0 for cancelled, and splits a failure by the network: 2 when it cannot be
// reached, 3 otherwise. The network is looked at when the result is reported, so the code
// describes that moment and not the start of the purchase.
int PurchaseResultCode(IapPurchaseAnswer answer) {
    switch (answer) {
    case IapPurchaseAnswer::Paid:
        return 1;
    case IapPurchaseAnswer::Cancelled:
        return 0;
    case IapPurchaseAnswer::Failed:
        break;
    }
    return Engine::InternetReachability::Current() == Engine::NetworkReachability::NotReachable ? 2
                                                                                                : 3;
}

}  // namespace

// The initiator is sent as its enum number, here and in the purchase events below. Renumbering
// ActionInitiator would therefore change what the recorded figures mean.
void AnalyticsHelper::TrackOpenStore() {
    const PurchaseTrackingData context =
        GetPurchaseTrackingData("PurchaseTracking data not defined.");
    Send([&] {
        QuillKit::trackEvent("shop", static_cast<std::int64_t>(context.Initiator()),
                             context.ActionSource(), "");
    });
}

// The test for a server offer comes before the context is read, so a product that is left out does
// not log an error about missing context either.
void AnalyticsHelper::TrackPurchaseProductOffered(const std::string& productId) {
    const IapTrackingProduct product(productId);
    if (product.IsServerOffer()) {
        return;
    }
    const PurchaseTrackingData context = GetPurchaseTrackingData(
        "PurchaseTracking data not defined for offering in-app product '" + productId + "'.");
    Send([&] {
        QuillKit::trackTagEvent("iap_offer", product.StoreProductId,
                                static_cast<std::int64_t>(context.Initiator()), 0,
                                context.ActionSource(), IapTrackingPayload(product));
    });
}

// Has to run before the matching TrackPurchaseProductComplete, which is given no context of its
// own. There is one slot, so a second intention overwrites the first. When the context is missing,
// default data is stored, so the result does not inherit the source of an earlier purchase.
void AnalyticsHelper::TrackPurchaseProductIntention(const std::string& productId) {
    const IapTrackingProduct product(productId);
    if (product.IsServerOffer()) {
        return;
    }
    Current().iapInProgress = GetPurchaseTrackingData(
        "PurchaseTracking data not defined for purchasing product '" + product.ProductId + "'.");
    // Refers to the stored copy and not to the pending context, so the attempt and its result are
    // described from the same data.
    const PurchaseTrackingData& attempt = Current().iapInProgress;
    Send([&] {
        QuillKit::trackTagEvent("iap_attempt", product.StoreProductId,
                                static_cast<std::int64_t>(attempt.Initiator()), 0,
                                attempt.ActionSource(), IapTrackingPayload(product));
    });
}

// Reads the context the last intention stored and leaves it in place. Without an intention since
// the start or a reset, the result goes out with default data, and no error is logged for that
// here.
void AnalyticsHelper::TrackPurchaseProductComplete(const std::string& productId,
                                                   IapPurchaseAnswer answer) {
    const IapTrackingProduct product(productId);
    if (product.IsServerOffer()) {
        return;
    }
    const PurchaseTrackingData& attempt = Current().iapInProgress;
    Send([&] {
        QuillKit::trackTagEvent(
            "iap_result", product.StoreProductId, static_cast<std::int64_t>(attempt.Initiator()),
            PurchaseResultCode(answer), attempt.ActionSource(), IapTrackingPayload(product));
    });
}

// The event name is fixed and eventType is the first text, so different kinds of offer event are
// told apart by that argument and not by name.
void AnalyticsHelper::TrackIAPOfferEvent(const std::string& eventType, const std::string& offerId,
                                         const std::string& iapId, const std::string& offerSource) {
    Send([&] {
        const Json data{{"offerId", offerId},
                        {"iapId", iapId},
                        {"location", CurrentLocation()},
                        {"source", offerSource}};
        QuillKit::trackEvent("iap_offer_old", eventType, Text(data));
    });
}

void AnalyticsHelper::TrackSkipTimeGet(ResourceType type, int amount,
                                       const std::string& placement) {
    Send([&] {
        const Json data{{"skip_type", NameOf(type)}, {"amount", amount}, {"source", placement}};
        QuillKit::trackEvent("skip_time_get", Text(data));
    });
}

void AnalyticsHelper::NotEnoughScreenResource(ResourceType type) {
    Send([&] { QuillKit::trackEvent("not_enough_screen_show", NameOf(type)); });
}

void AnalyticsHelper::TrackSkipTimeScreen(int minutesLeft, const std::string& target) {
    Send([&] {
        QuillKit::trackEvent("skip_time_screen", Text(Json{{"time", minutesLeft}}), target);
    });
}

// The target is sent as a separate text after the JSON, as in skip_time_screen, whereas
// skip_time_get has no target and puts its placement under "source".
void AnalyticsHelper::TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                                       int timeLeft, const std::string& target) {
    Send([&] {
        const Json data{{"skip_type", NameOf(type)},
                        {"skip_action_type", actionType},
                        {"amount", amount},
                        {"time", timeLeft}};
        QuillKit::trackEvent("skip_time_use", Text(data), target);
    });
}

// Passes false, so the second number of a drop event is 0; the popup and accepted events take the
// flag from the caller.
void AnalyticsHelper::TrackAnimalFormOfferDrop(PlayerAnimalFormType type) {
    TrackAnimalFormOffer("animal_form_offer_drop", type, false);
}

void AnalyticsHelper::TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer) {
    TrackAnimalFormOffer("animal_form_offer_popup", type, staticOffer);
}

void AnalyticsHelper::TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer) {
    TrackAnimalFormOffer("animal_form_offer_accepted", type, staticOffer);
}

void AnalyticsHelper::TrackOpenFreePaidOfferEvent(const FreePaidOfferEventData& data) {
    Send([&] {
        const Json json{{"time", data.Time.ToString()}, {"auto_open", data.AutoOpen ? 1 : 0},
                        {"offer_id", data.OfferId},     {"product_id", data.ProductId},
                        {"card_id", data.CardId},       {"source", data.Source},
                        {"offer_id_num", data.Counter}};
        QuillKit::trackEvent("freepaid_offer_screen_open", Text(json));
    });
}

// Leaves out "auto_open", which the open and purchase events both carry, so a click has to be
// matched with its opening through the offer's id and counter.
void AnalyticsHelper::TrackFreePaidOfferClickedEvent(const FreePaidOfferEventData& data) {
    Send([&] {
        const Json json{{"time", data.Time.ToString()}, {"offer_id", data.OfferId},
                        {"card_id", data.CardId},       {"product_id", data.ProductId},
                        {"source", data.Source},        {"offer_id_num", data.Counter}};
        QuillKit::trackEvent("freepaid_offer_card_clicked", Text(json));
    });
}

void AnalyticsHelper::TrackFreePaidOfferPurchase(const FreePaidOfferEventData& data) {
    Send([&] {
        const Json json{{"time", data.Time.ToString()}, {"auto_open", data.AutoOpen ? 1 : 0},
                        {"offer_id", data.OfferId},     {"card_id", data.CardId},
                        {"product_id", data.ProductId}, {"source", data.Source},
                        {"offer_id_num", data.Counter}};
        QuillKit::trackEvent("freepaid_offer_purchase", Text(json));
    });
}

void AnalyticsHelper::TrackRewardError(const std::string& message, const std::string& exception) {
    Send([&] { QuillKit::trackEvent("rewards_error", message, exception); });
}

void AnalyticsHelper::TrackItem(const std::string& id) {
    Send([&] { QuillKit::trackItem(id); });
}

// `source` is converted straight to QuillKit's SourceType, so the caller must pass one of that
// enum's numbers. The overload that takes only an id sends neither source nor placement.
void AnalyticsHelper::TrackItem(const std::string& item, int ownedItems, int source,
                                const std::string& placement, const std::string& location) {
    Send([&] {
        QuillKit::trackItem(item, ownedItems, static_cast<QuillKitInternal::SourceType>(source),
                            Text(ItemCustomData(placement, location)));
    });
}

void AnalyticsHelper::TrackItemLoss(const std::string& item, int ownedItems, int source,
                                    const std::string& placement, const std::string& location) {
    Send([&] {
        QuillKit::trackItemLoss(item, ownedItems, static_cast<QuillKitInternal::SourceType>(source),
                                Text(ItemCustomData(placement, location)));
    });
}

// An absent payload and an empty one both count as none. The presence test comes first because an
// absent payload cannot be asked whether it is empty.
bool AnalyticsHelper::HasTrackingPayload(const Loomwork::Mail::ILetter& letter) {
    const auto& payload = letter.TrackingPayload();
    return payload && !payload->empty();
}

// Logs a warning as a side effect, naming the letter. HasTrackingPayload answers the same question
// silently.
bool AnalyticsHelper::CheckLetterHasTrackingPayload(const Loomwork::Mail::ILetter& letter) {
    if (HasTrackingPayload(letter)) {
        return true;
    }
    Runtime::Console::LogWarning("Letter '" + letter.Id() + "' has no tracking payload.");
    return false;
}

void AnalyticsHelper::TrackLetterReceived(const Loomwork::Mail::ILetter& letter) {
    TrackLetter("mail_received", letter);
}

void AnalyticsHelper::TrackLetterRead(const Loomwork::Mail::ILetter& letter) {
    TrackLetter("mail_read", letter);
}

void AnalyticsHelper::TrackLetterClaimed(const Loomwork::Mail::ILetter& letter) {
    TrackLetter("mail_claimed", letter);
}

void AnalyticsHelper::TrackMailScreenOrMessageOpened(bool isMessage, int claimedLetters) {
    Send([&] { QuillKit::trackEvent("mail_screen_open", isMessage ? 1 : 0, claimedLetters); });
}

void AnalyticsHelper::TrackLeaderboardEnd(const std::string& gameEventId,
                                          const std::string& leaderboardId, int place,
                                          const std::optional<Rewards>& rewards) {
    // Built before Send, so an exception while reading the rewards is not caught there. Medals,
    // equipment and resources share this one object, and a key that comes up twice keeps the later
    // value. A medal "m1" at level 2 with 5 Wood gives {"m1":2,"Wood":5}; equipment is nested with
    // its rarity and level. Without rewards it stays {}.
    Json given = Json::object();
    if (rewards) {
        for (const MedalReward& medal : rewards->Medals()) {
            given[medal.Id()] = medal.Level();
        }
        for (const EquipmentReward& item : rewards->Equipments()) {
            given[item.EquipmentID()] =
                Json{{"rarity", NameOf(item.Rarity())}, {"level", item.Level()}};
        }
        for (const ResourceIntPair& resource : rewards->Resources()) {
            given[NameOf(resource.Type())] = resource.Value();
        }
    }
    Send([&] {
        QuillKit::trackEvent("leaderboard_end", Text(Json{{"game_event_id", gameEventId},
                                                          {"leaderboard_id", leaderboardId},
                                                          {"leaderboard_place", place},
                                                          {"rewards", given}}));
    });
}

namespace {

// A null exception_ptr means no failure was captured. It holds nothing to take a message from, so
// it becomes empty text and the event can go out in the same form for success and failure.
std::string FailureMessage(const std::exception_ptr& failure) {
    return failure ? Runtime::ExceptionMessage(failure) : std::string();
}

}  // namespace

void AnalyticsHelper::TrackCloudSaveUploadResult(bool success, const std::exception_ptr& failure) {
    Send([&] {
        QuillKitAnalytics::TrackEvent("cloud_save_upload_result", success ? 1 : 0, 0, 0,
                                      FailureMessage(failure));
    });
}

void AnalyticsHelper::TrackCloudSaveApplyingResult(bool success,
                                                   const std::exception_ptr& failure) {
    // Read before Send because the console line needs it as well. That line is written even if the
    // event is then dropped.
    const std::string message = FailureMessage(failure);
    if (!success) {
        Runtime::Console::LogError("Failed to apply cloud save due to exception: " + message);
    }
    Send([&] {
        QuillKitAnalytics::TrackEvent("cloud_save_applying_result", success ? 1 : 0, 0, 0, message);
    });
}

void AnalyticsHelper::TrackCloudSaveStorageMigrationStarting(const std::string& migrationId) {
    Send([&] { QuillKit::trackEvent("cloud_save_migration_start", migrationId); });
}

// Reports the migration itself, then adds a second event if the failure has left the cloud save
// service unusable. The two go through separate Send calls, so losing the first does not hold back
// the second.
void AnalyticsHelper::TrackCloudSaveStorageMigrationCompleted(bool success,
                                                              const std::string& migrationId,
                                                              const std::exception_ptr& failure) {
    Send([&] {
        QuillKit::trackEvent("cloud_save_migration_complete", success ? 1 : 0, migrationId,
                             failure ? Runtime::ExceptionText(failure) : std::string());
    });
    const auto service = Loomwork::Nakama::CloudSave::CloudSaveService::Instance();
    // Asks IsReady first, so Enabled is read only from a service that is ready. The stage
    // "migrations" is not "init", so the follow-up goes out as cloud_save_state_changed.
    if (!success && !(service->IsReady() && service->Enabled())) {
        TrackCloudSaveServiceState("migrations", "Service disabled due to migration '" + migrationId
                                                     + "' fails.");
    }
}

void AnalyticsHelper::TrackCloudSaveServiceState(const std::string& stage,
                                                 const std::optional<std::string>& message) {
    const auto service = Loomwork::Nakama::CloudSave::CloudSaveService::Instance();
    // Gathered before Send with the two flags from the save. They are sent in the order usable,
    // activated, changed by hand: a usable service with an activated save the player has not
    // changed gives 1, 1, 0. Without a save the last two are 0.
    const bool enabled = service->IsReady() && service->Enabled();
    const auto save = Save();
    const bool activated = save && save->IsCloudSaveActivated();
    const bool changedManually = save && save->IsCloudSaveChangedManually();
    Send([&] {
        // Only the stage "init" is reported as cloud_save_state; another stage counts as a change.
        // The stage text is sent in both cases, and an absent message becomes empty text.
        QuillKit::trackTagEvent(stage == "init" ? "cloud_save_state" : "cloud_save_state_changed",
                                "", enabled ? 1 : 0, activated ? 1 : 0, changedManually ? 1 : 0,
                                stage, message.value_or(""));
    });
}

void AnalyticsHelper::TrackCloudSaveSelectionShown(const std::string& selection) {
    Send([&] { QuillKit::trackEvent("cloud_save_selection_shown", selection); });
}

void AnalyticsHelper::TrackCloudSaveSelectionClosed(const std::string& selection) {
    Send([&] { QuillKit::trackEvent("cloud_save_selection_closed", selection); });
}

void AnalyticsHelper::TrackOfferwallOpen(const std::string& placement) {
    Send([&] { QuillKit::trackEvent("ofw_opened", placement); });
}

// A failure changes the event and not just a field: ofw_error carries the error first and the
// placement second. On success `error` is ignored.
void AnalyticsHelper::TrackOfferwallClosed(const std::string& placement, bool success,
                                           const std::string& error) {
    Send([&] {
        if (success) {
            QuillKit::trackEvent("ofw_closed", placement);
        } else {
            QuillKit::trackEvent("ofw_error", error, placement);
        }
    });
}

void AnalyticsHelper::TrackManagedCurrencyBalanceChanged(int balance, int lastChange) {
    Send([&] { QuillKit::trackEvent("balance_changed", balance, lastChange); });
}

void AnalyticsHelper::TrackBuildingSkinSelected(const std::string& buildingId,
                                                const std::string& skinId) {
    Send([&] {
        // Looked up at the moment of sending. Without a missions manager "current_mission" is
        // empty text, so the choice of skin is still reported.
        const auto missions = MissionsManager::Instance();
        QuillKit::trackEvent(
            "building_skin_selected",
            Text(Json{{"building_id", buildingId},
                      {"skin_id", skinId},
                      {"current_mission", missions ? missions->MissionLevel() : std::string()}}));
    });
}

namespace {

// A wardrobe item as the outfit events name it.
std::string AnalyticsOutfitInfo(WardrobeCharacterType characterType, const std::string& setId,
                                const std::string& itemId) {
    // Shared by the three outfit events, so an item is described alike in all of them. The set id
    // is stored under "type" and the item id under "id".
    return Text(
        Json{{"character", Runtime::EnumName(characterType)}, {"type", setId}, {"id", itemId}});
}

}  // namespace

// Both items are described with the same set and character, so the previous item has to come from
// the same set as the new one. The new item is the first text and the previous one the second.
void AnalyticsHelper::TrackCharacterOutfitChanged(const std::string& outfitItemId,
                                                  const std::string& previousOutfitItemId,
                                                  const std::string& outfitItemSet,
                                                  WardrobeCharacterType characterType,
                                                  bool wasAutoEquip) {
    Send([&] {
        QuillKit::trackEvent(
            "skin_was_changed", wasAutoEquip ? 1 : 0,
            AnalyticsOutfitInfo(characterType, outfitItemSet, outfitItemId),
            AnalyticsOutfitInfo(characterType, outfitItemSet, previousOutfitItemId));
    });
}

void AnalyticsHelper::TrackCharacterOutfitPurchaseScreenOpening(
    const CharacterOutfitItem& outfitItem, const std::string& outfitItemSet,
    WardrobeCharacterType characterType, int openingNumber) {
    // The opening number is followed by a fixed 0, and the item is described in the same form the
    // purchase event uses, which lets openings be matched with purchases.
    Send([&] {
        QuillKit::trackEvent(
            "skin_screen_open", openingNumber, 0,
            AnalyticsOutfitInfo(characterType, outfitItemSet, outfitItem.ItemId()));
    });
}

void AnalyticsHelper::TrackCharacterOutfitPurchased(const CharacterOutfitItem& outfitItem,
                                                    const std::string& outfitItemSet,
                                                    WardrobeCharacterType characterType) {
    Send([&] {
        // "rewarded_video" is a JSON boolean taken from the item's AvailableForVideo, and the
        // resource and count come from its listed price. These describe how the item is offered;
        // the method is not told how this purchase was paid for.
        QuillKit::trackEvent("skin_purchase",
                             AnalyticsOutfitInfo(characterType, outfitItemSet, outfitItem.ItemId()),
                             Text(Json{{"rewarded_video", outfitItem.AvailableForVideo()},
                                       {"resource", Runtime::EnumName(outfitItem.Price().Type())},
                                       {"resource_count", outfitItem.Price().Value()}}));
    });
}

}  // namespace Game
