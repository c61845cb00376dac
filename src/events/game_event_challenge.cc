/*
 * Runs the mission slots of a live event's leaderboard challenge on top of the saved record, which
 * is fetched through the host at each use instead of being held here. Settings become slots with
 * mission pools, a draw from the pools fills a slot, and a started mission gets a connection for
 * its progress, a countdown and a HUD card. Completion, expiry, skipping and claiming each undo
 * parts of that and raise events. UpdateMissions must settle the active slot before AddTaskCard
 * can find a mission to show. Timers live in two lists that CheckTimers works off.
 */
#include "events/game_event_challenge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "events/game_event_challenge_slots.h"
#include "events/game_event_mission_holder.h"
#include "missions/passes/daily_missions_helper.h"
#include "missions/story/mission_services.h"
#include "missions/story/task_card_data.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/enemy_settings.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/random_source.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

constexpr const char* kChallengeRewardPlacement = "game_event_leaderboard_mission";
constexpr float kChallengeCardStateDelay = 0.1F;

// Rounded half to even, NaN as 0, held inside the 32-bit range.
std::int32_t ChallengeRoundToInt32(double value) {
    // NaN has to go first: std::clamp would hand it through unchanged, and converting it to an
    // integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // Clamping happens while the value is still a double, because casting an out-of-range double
    // is undefined. Both limits are exact as doubles. In the default rounding mode 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), kLow, kHigh));
}

}  // namespace

// A connected mission: its holder and what the challenge listens to.
struct GameEventChallenge::Connection {
    // Declared before the subscriptions so that it is destroyed after them: progress listens to an
    // event that belongs to this holder.
    std::unique_ptr<GameEventMissionHolder> holder;
    Runtime::ScopedSubscription completed;
    Runtime::ScopedSubscription progress;
};

// Both the host and a given generator are borrowed and must outlive the challenge. A null
// generator selects the shared one, so _random can be dereferenced everywhere without a check.
GameEventChallenge::GameEventChallenge(Host& host, RandomSource* random)
    : _host(host)
    , _random(random != nullptr ? random : &Helpers::SharedRandom()) {}

// Defined here because Connection is complete only in this file and the map owns its values
// through unique_ptr. Clearing the connections drops the subscriptions whose callbacks capture
// this.
GameEventChallenge::~GameEventChallenge() {
    _lockChecks.clear();
    _countdowns.clear();
    _connections.clear();
}

// The result points into the event's settings and is not owned by the caller. It is null both
// without an event and for an event that has no challenge, so callers check it before use.
const GameEventLeaderboardChallengeSettings* GameEventChallenge::Settings() const {
    const GameEventSettings* settings = _host.ChallengeEventSettings();
    return settings != nullptr && settings->LeaderboardChallengeSettings()
               ? &*settings->LeaderboardChallengeSettings()
               : nullptr;
}

std::shared_ptr<GameEventLeaderboardChallengeData> GameEventChallenge::Record() const {
    const std::shared_ptr<GameEvent> record = _host.ChallengeEventRecord();
    return record != nullptr ? record->LeaderboardChallengeData : nullptr;
}

// The order matters: Release clears the old timers and card, UpdateMissions then restores the
// active slot, and the card request comes last because AddTaskCard looks its mission up through
// that slot.
void GameEventChallenge::Setup() {
    Release();
    UpdateMissions();
    // Offline the card stays away until the network is back.
    if (_host.IsChallengeReachable()) {
        _host.WaitForChallengeTaskCards(false);
    }
}

void GameEventChallenge::Release() {
    _lockChecks.clear();
    _countdowns.clear();
    RemoveActiveSlotTaskCard();
}

// Turns one settings entry into a mission that is not yet placed in a slot. An id without a daily
// mission definition still yields a mission, built on a default definition and with no resource
// drawn.
std::shared_ptr<GameEventChallenge::Mission>
GameEventChallenge::BuildMission(const ExpirableMissionSettings& settings,
                                 std::int32_t slotIndex) const {
    const DailyMission* definition =
        GameSettings::Get().DailyMissions().GetMission(settings.Mission().Id());
    auto mission = std::make_shared<Mission>(
        definition != nullptr ? *definition : DailyMission(), settings.Mission().Target(),
        static_cast<float>(settings.DurationMinutes()), slotIndex, settings.MedalPointsReward(),
        settings.LavrPointsReward(), settings.RequiredMission(), settings.RequiredMissionLimit());
    mission->SetInternalDescription(settings.TargetDescriptionKey());
    // One resource is drawn when the definition lists some but does not count them together. With
    // MultipleResources set, or with an empty list, nothing is selected.
    if (definition != nullptr && !definition->Resources().empty()
        && !definition->MultipleResources()) {
        mission->SelectResource(_host.ChallengeRandomResource(*definition));
    }
    return mission;
}

void GameEventChallenge::UpdateMissions() {
    if (_host.ChallengeEventId().empty()) {
        return;
    }
    if (!_host.IsChallengeReachable()) {
        RemoveActiveSlotTaskCard();
        return;
    }
    const GameEventLeaderboardChallengeSettings* settings = Settings();
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    if (settings == nullptr || record == nullptr) {
        return;
    }
    const GameEventLeaderboardMissionSettings& missions = settings->_challengeMissionsSettings;
    // Slots are rebuilt when there are none yet or when the saved version differs from the
    // settings in either direction. Otherwise the saved slots stay and only the arming below runs.
    if (record->CurrentActiveMissions().empty()
        || record->SavedMissionVersion() != missions._missionsVersion) {
        // Cleared up front, then set again by the loop if it meets a slot whose mission has
        // started. Without the reset, the record could keep pointing at a slot whose mission is
        // about to be replaced.
        record->SetActiveMissionSlot(-1);
        for (std::size_t index = 0; index < missions._missionSlots.size(); ++index) {
            const auto slotIndex = static_cast<std::int32_t>(index);
            const auto& held = record->CurrentActiveMissions();
            // A slot with a started mission is kept whole, including its old pools and cool-down,
            // so a version change does not take away a mission in progress.
            if (index < held.size() && held[index] != nullptr
                && held[index]->ActiveSlotMission() != nullptr
                && held[index]->ActiveSlotMission()->IsStarted()) {
                record->SetActiveMissionSlot(slotIndex);
                continue;
            }
            const ChallengeMissionslot& slotSettings = missions._missionSlots[index];
            auto slot = std::make_shared<Slot>(slotIndex, slotSettings._coolDownMinutes);
            for (const ExpirableMissionSettings& entry : slotSettings._progressiveMissions) {
                slot->ProgressiveMissionsPool().push_back(BuildMission(entry, slotIndex));
            }
            for (const ExpirableMissionSettings& entry : slotSettings._reservedMissions) {
                slot->LoopMissionsPool().push_back(BuildMission(entry, slotIndex));
            }
            // With two saved slots and three in the settings, indexes 0 and 1 are replaced in
            // place and index 2 is appended. Positions therefore keep matching the slot index.
            if (index < held.size()) {
                record->ReplaceSlot(slot, slotIndex);
            } else {
                record->AddSlot(slot);
            }
            // The pools must be filled before this draw. The empty string stands in for the
            // previous mission's id, since a fresh slot has none.
            slot->SetActiveSlotMission(ChallengeSlots::GetFromPool(
                *slot, "", *_random, ChallengeSlots::IsPlayerProgressValid));
        }
        record->SetSavedMissionVersion(missions._missionsVersion);
        Save();
    }

    // Arming: the cool-downs and the running mission's countdown come back.
    const bool premium = _host.IsChallengePremiumPurchased();
    // Both lists are rebuilt from the record, so entries for slots or missions that were just
    // replaced do not linger.
    _lockChecks.clear();
    _countdowns.clear();
    for (const std::shared_ptr<Slot>& slot : record->CurrentActiveMissions()) {
        if (slot == nullptr) {
            continue;
        }
        if (slot->ActiveSlotMission() == nullptr) {
            slot->SetActiveSlotMission(ChallengeSlots::GetFromPool(
                *slot, "", *_random, ChallengeSlots::IsPlayerProgressValid));
        }
        if (premium) {
            Unlock(*slot);
        } else if (slot->IsLocked()) {
            ArmLockCheck(slot);
        }
        const std::shared_ptr<Mission> mission = slot->ActiveSlotMission();
        // A completed mission is not armed again, so it cannot expire while its reward waits.
        if (mission != nullptr && mission->IsStarted() && !mission->IsCompleted()
            && !mission->IsFailed() && !mission->WasCanceled()) {
            // The active slot and the connection are set before the countdown because ArmCountdown
            // expires a mission on the spot when its time ran out in the meantime. OnExpired then
            // finds both in place and undoes them.
            record->SetActiveMissionSlot(slot->SlotIndex());
            Connect(mission);
            ArmCountdown(mission);
        }
    }
}

// Starts the mission the slot already holds. Nothing happens if the slot is empty, there is no
// record or the mission was started before, so a repeated call does not restart its clock.
void GameEventChallenge::StartMission(Slot& slot) {
    const std::shared_ptr<Mission> mission = slot.ActiveSlotMission();
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    if (mission == nullptr || record == nullptr || mission->IsStarted()) {
        return;
    }
    if (const auto quests = CurrentSaveArea<QuestsArea>()) {
        quests->SetIsAdditionalCardInFocus(true);
        quests->SetAdditionalCardTypeInFocus(TaskCardType::SideMission);
    }
    // Marked before ArmCountdown, which reads the time left at once and expires a mission that has
    // none.
    mission->MarkStarted(_host.ChallengeNow());
    record->SetActiveMissionSlot(slot.SlotIndex());
    Connect(mission);
    ArmCountdown(mission);
    // Asked for after the active slot is set, since AddTaskCard finds the mission through it. True
    // is passed on as the card's start flag, where Setup passes false.
    _host.WaitForChallengeTaskCards(true);
    Save();
    _host.ChallengeNotificationsChanged();
    AnalyticsHelper::TrackGameEventMissionStarted(_host.ChallengeEventId(), -1, mission->Id(),
                                                  PremiumIndex());
    MissionStateChanged.Raise(*mission);
}

// Drops the slot's mission, started or not, and draws another. With isFailed the skip is not
// reported, as Expire has already reported the failure. With ignorePremiumState the slot is
// neither locked nor its new mission reported.
void GameEventChallenge::StopMission(Slot& slot, bool ignorePremiumState, bool isFailed) {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    std::shared_ptr<Mission> mission = slot.ActiveSlotMission();
    if (mission != nullptr && mission->IsStarted()) {
        // Another slot may be the active one, so the mark is cleared only if it names this slot.
        if (record != nullptr && record->ActiveMissionSlotId() == slot.SlotIndex()) {
            record->SetActiveMissionSlot(-1);
        }
        Disconnect(*mission);
    }
    if (!isFailed && mission != nullptr) {
        AnalyticsHelper::TrackGameEventMissionSkipped(_host.ChallengeEventId(), mission->Id(), -1,
                                                      PremiumIndex());
    }
    // The id is copied before the slot gets its new mission, because the draw needs to know which
    // one was there before.
    const std::string previous = mission != nullptr ? mission->Id() : std::string();
    if (mission != nullptr) {
        StopCountdown(*mission);
        mission->MarkCanceled();
    }
    slot.SetActiveSlotMission(ChallengeSlots::GetFromPool(slot, previous, *_random,
                                                          ChallengeSlots::IsPlayerProgressValid));
    if (const std::shared_ptr<Mission> next = slot.ActiveSlotMission()) {
        MissionStateChanged.Raise(*next);
    }
    if (!ignorePremiumState) {
        // Premium owners can use the new mission right away, so it is reported here. For others
        // the slot locks first and OnUnlocked makes the same report once the cool-down is over.
        if (_host.IsChallengePremiumPurchased()) {
            const std::shared_ptr<Mission> next = slot.ActiveSlotMission();
            AnalyticsHelper::TrackGameEventNewMission(_host.ChallengeEventId(),
                                                      next != nullptr ? next->Id() : "", 1);
        } else {
            LockSlot(slot);
        }
    }
    Save();
}

// Replaces the slot's mission without cancelling or disconnecting the old one. GetSlotReward does
// the disconnecting before it calls this.
void GameEventChallenge::SelectNextMission(Slot& slot) {
    const std::shared_ptr<Mission> previous = slot.ActiveSlotMission();
    if (previous != nullptr) {
        StopCountdown(*previous);
    }
    slot.SetActiveSlotMission(
        ChallengeSlots::GetFromPool(slot, previous != nullptr ? previous->Id() : "", *_random,
                                    ChallengeSlots::IsPlayerProgressValid));
    const std::shared_ptr<Mission> next = slot.ActiveSlotMission();
    // The resource is drawn anew for each offer, so a mission that returns from the pool may ask
    // for a different one than BuildMission chose.
    if (next != nullptr && !next->Mission().Resources().empty()
        && !next->Mission().MultipleResources()) {
        next->SelectResource(_host.ChallengeRandomResource(next->Mission()));
    }
    Save();
    if (next != nullptr) {
        MissionStateChanged.Raise(*next);
    }
}

// Pays a completed mission and moves the slot on. The local shared pointer keeps the mission alive
// after SelectNextMission has replaced it in the slot.
void GameEventChallenge::GetSlotReward(Slot& slot) {
    const std::shared_ptr<Mission> mission = slot.ActiveSlotMission();
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    if (mission == nullptr || !mission->IsCompleted()) {
        return;
    }
    if (record != nullptr && record->ActiveMissionSlotId() == slot.SlotIndex()) {
        RemoveTaskCard(*mission);
        record->SetActiveMissionSlot(-1);
    }
    StopCountdown(*mission);
    // Amounts are worked out before anything changes, and the same numbers go to storage and to
    // RewardPaid. Negative settings count as 0, so a claim cannot take points away.
    const std::int32_t medals = GetMedalPointsRewardAmount(*mission);
    const std::int32_t laurels = std::max(0, mission->LavrPointsReward());
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        save->AddResource("PlayerStorage", ResourceType::OlympicMedal, medals,
                          kChallengeRewardPlacement);
        save->AddResource("PlayerStorage", ResourceType::LaurelWreath, laurels,
                          kChallengeRewardPlacement);
    }
    // The reward is marked as taken before RewardPaid is raised, so listeners see the mission in
    // its paid state. They also still find it in the slot, since the next one is drawn afterwards.
    mission->TakeReward(true);
    Disconnect(*mission);
    RewardPaid.Raise(slot, medals, laurels);
    SelectNextMission(slot);
    if (!_host.IsChallengePremiumPurchased()) {
        LockSlot(slot);
    }
    Save();
}

void GameEventChallenge::LockSlot(Slot& slot) {
    ChallengeSlots::LockSlot(slot, _host.ChallengeNow());
    // ArmLockCheck needs the shared pointer, so the slot is looked up in the record by address.
    // The conditional yields a copied vector, which keeps the loop valid whatever the record does
    // meanwhile. A slot outside the record is locked without a timer.
    for (const std::shared_ptr<Slot>& held : Record() != nullptr
                                                 ? Record()->CurrentActiveMissions()
                                                 : std::vector<std::shared_ptr<Slot>>{}) {
        if (held.get() == &slot) {
            ArmLockCheck(held);
        }
    }
    Save();
    SlotLockStateChanged.Raise(slot);
}

void GameEventChallenge::ForceUnlockSlot(Slot& slot) {
    // An open slot is left alone; Unlock would otherwise raise the change event and report a new
    // mission for it.
    if (slot.IsLocked()) {
        Unlock(slot);
    }
}

void GameEventChallenge::SelectSlot(Slot& slot) {
    SlotSelected.Raise(slot);
}

bool GameEventChallenge::CheckConnection() {
    return _host.CheckChallengeConnection();
}

// The pointer belongs to the game settings. A custom icon wins over everything, and of several
// active resources just the first one is shown.
const SpriteReference* GameEventChallenge::GetChallengeMissionIcon(const Mission& mission) {
    const GameSettings& settings = GameSettings::Get();
    if (const SpriteReference* custom =
            settings.DailyMissionViewSettings().GetCustomIcon(mission.Mission().Id())) {
        return custom;
    }
    if (mission.Mission().Type() == DailyMission::MissionType::KillEnemy) {
        return settings.GetEnemySettings().GetEnemyIcon(mission.GetActiveEnemy());
    }
    const std::vector<ResourceType> resources = mission.GetActiveResources();
    return resources.empty() ? nullptr : settings.GetResourceIcon(resources.front());
}

std::string GameEventChallenge::GetChallengeMissionDescriptionKey(const Mission& mission) {
    if (!mission.InternalDescriptionKey().empty()) {
        return mission.InternalDescriptionKey();
    }
    const std::string* key =
        GameSettings::Get().DailyMissionViewSettings().GetDescriptionKey(mission.Mission().Id());
    return key != nullptr ? *key : mission.Mission().Id();
}

std::int32_t GameEventChallenge::GetMedalPointsRewardAmount(const Mission& mission) const {
    const GameEventSettings* settings = _host.ChallengeEventSettings();
    if (settings == nullptr) {
        return 0;
    }
    // Without premium the authored points are paid as they are, with negatives raised to 0.
    if (!_host.IsChallengePremiumPurchased()) {
        return std::max(0, mission.MedalPointsReward());
    }
    // With a multiplier of 1.5, 3 points scale to 4.5 and pay 4, while 5 points scale to 7.5 and
    // pay 8.
    const double scaled = static_cast<double>(settings->PremiumXpMultiplier())
                          * static_cast<double>(mission.MedalPointsReward());
    // Half to even, as the points were always paid; saturated, and never below nothing.
    return std::max(0, ChallengeRoundToInt32(scaled));
}

void GameEventChallenge::CheckTimers() {
    const Runtime::DateTime now = _host.ChallengeNow();
    // Copies: an unlock or expiry may arm or stop others while told.
    for (const std::shared_ptr<Slot>& slot : std::vector(_lockChecks)) {
        // A slot with half a second left is not unlocked yet; it waits for a later check.
        if (ChallengeSlots::TimeLeftToUnlock(*slot, now).TotalSeconds() <= 0) {
            Unlock(*slot);
        }
    }
    // This copy is taken after the unlocks, so a mission armed by one of their listeners is
    // already looked at in this pass.
    for (const std::shared_ptr<Mission>& mission : std::vector(_countdowns)) {
        if (mission->GetTimeLeft(now).TotalSeconds() <= 0) {
            Expire(*mission);
        }
    }
}

bool GameEventChallenge::HasTimers() const {
    return !_lockChecks.empty() || !_countdowns.empty();
}

// Removing the slot first keeps it in the list at most once, however often it is armed. If the
// cool-down is already over it unlocks immediately and no timer is requested.
void GameEventChallenge::ArmLockCheck(const std::shared_ptr<Slot>& slot) {
    StopLockCheck(*slot);
    if (ChallengeSlots::TimeLeftToUnlock(*slot, _host.ChallengeNow()).TotalSeconds() <= 0) {
        Unlock(*slot);
        return;
    }
    _lockChecks.push_back(slot);
    _host.RunChallengeTimers();
}

void GameEventChallenge::ArmCountdown(const std::shared_ptr<Mission>& mission) {
    StopCountdown(*mission);
    if (mission->GetTimeLeft(_host.ChallengeNow()).TotalSeconds() <= 0) {
        Expire(*mission);
        return;
    }
    // Added before the host is asked to run the timers, because the host keeps checking only while
    // HasTimers holds.
    _countdowns.push_back(mission);
    _host.RunChallengeTimers();
}

// Matches by address, so two missions with the same id stay apart. A mission that is not in the
// list is ignored.
void GameEventChallenge::StopCountdown(const Mission& mission) {
    std::erase_if(_countdowns, [&](const auto& held) { return held.get() == &mission; });
}

void GameEventChallenge::StopLockCheck(const Slot& slot) {
    std::erase_if(_lockChecks, [&](const auto& held) { return held.get() == &slot; });
}

// The timer entry goes and the lock is lifted before OnUnlocked raises events, so a listener that
// locks the slot again is not undone here.
void GameEventChallenge::Unlock(Slot& slot) {
    StopLockCheck(slot);
    slot.SetLocked(false);
    OnUnlocked(slot);
}

// Ends a mission whose time ran out. No replacement is drawn here; StopMission with isFailed set
// can do that later.
void GameEventChallenge::Expire(Mission& mission) {
    StopCountdown(mission);
    mission.MarkExpired();
    AnalyticsHelper::TrackGameEventMissionFailed(_host.ChallengeEventId(), mission.Id(), -1,
                                                 PremiumIndex());
    OnExpired(mission);
}

void GameEventChallenge::OnExpired(Mission& mission) {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    if (record != nullptr) {
        const auto active = record->ActiveMissionSlot();
        // Compared by address, so the mark survives when the active slot already holds a different
        // mission.
        if (active != nullptr && active->ActiveSlotMission().get() == &mission) {
            record->SetActiveMissionSlot(-1);
        }
    }
    Disconnect(mission);
    Save();
    MissionStateChanged.Raise(mission);
}

void GameEventChallenge::OnUnlocked(Slot& slot) {
    _host.ChallengeNotificationsChanged();
    SlotLockStateChanged.Raise(slot);
    const std::shared_ptr<Mission> mission = slot.ActiveSlotMission();
    // The last argument follows the ordinary premium, as in StopMission, and not the mega premium
    // behind PremiumIndex.
    AnalyticsHelper::TrackGameEventNewMission(_host.ChallengeEventId(),
                                              mission != nullptr ? mission->Id() : "",
                                              _host.IsChallengePremiumPurchased() ? 1 : 0);
    Save();
}

void GameEventChallenge::Connect(const std::shared_ptr<Mission>& mission) {
    // Once per mission: a mission found running at every setup must not count its completion
    // once per setup.
    if (_connections.contains(mission.get())) {
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->holder = std::make_unique<GameEventMissionHolder>(mission);
    if (!mission->IsCompleted()) {
        DailyMissionsHelper::ConnectMission(*connection->holder);
    }
    // The event passes the base type. The downcast holds because the subscription is made on a
    // Mission's own event.
    connection->completed = mission->WasCompleted.Subscribe(
        [this](GameEventActiveMission& done) { OnCompleted(static_cast<Mission&>(done)); });
    connection->progress =
        connection->holder->ProgressChanged.Subscribe([this](GameEventMissionHolder& holder) {
            // The card may be missing or belong to another mission, so its value changes only when
            // the ids match.
            if (_card != nullptr && _card->MissionId == holder.Record()->Id()) {
                _card->UpdateValue(holder.Record()->Progress());
            }
        });
    _connections.emplace(mission.get(), std::move(connection));
}

// Erasing the connection destroys its holder and both subscriptions. A mission without a
// connection is fine, as erasing an absent key does nothing.
void GameEventChallenge::Disconnect(const Mission& mission) {
    RemoveTaskCard(mission);
    _connections.erase(&mission);
}

void GameEventChallenge::OnCompleted(Mission& mission) {
    // Listening ends before anyone is told, so a further completion signal from the same mission
    // is not handled twice. The rest of the connection stays until Disconnect.
    if (auto found = _connections.find(&mission); found != _connections.end()) {
        found->second->completed.Reset();
    }
    // A finished mission must not expire while the player has yet to claim it.
    StopCountdown(mission);
    MissionStateChanged.Raise(mission);
    _host.ChallengeNotificationsChanged();
    if (_card != nullptr) {
        _card->SetState(kChallengeCardStateDelay, TaskCardStateType::Performed);
    }
    const double left = mission.GetTimeLeft(_host.ChallengeNow()).TotalSeconds();
    AnalyticsHelper::TrackGameEventMissionCompleted(_host.ChallengeEventId(), mission.Id(), -1,
                                                    PremiumIndex(),
                                                    static_cast<double>(mission.Duration()) - left);
}

// Runs some time after it was requested, so it looks everything up again and gives up quietly if
// no mission is active by then.
void GameEventChallenge::AddTaskCard(bool start) {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    const std::shared_ptr<Slot> slot = record != nullptr ? record->ActiveMissionSlot() : nullptr;
    const std::shared_ptr<Mission> mission = slot != nullptr ? slot->ActiveSlotMission() : nullptr;
    if (mission == nullptr) {
        return;
    }
    // The time may have run out while the panel was being waited for; then the active mark goes
    // and no card appears.
    if (mission->GetTimeLeft(_host.ChallengeNow()).TotalSeconds() <= 0) {
        record->SetActiveMissionSlot(-1);
        RemoveTaskCard(*mission);
        return;
    }
    // The card is built once and reused. Later calls refresh its value and state and hand the same
    // object over again.
    if (_card == nullptr) {
        _card = std::make_shared<TaskCardData>();
        _card->MissionId = mission->Id();
        _card->Type = TaskCardType::SideMission;
        _card->ColorSet = TaskCardColorSetType::SideMission;
        _card->TargetValue = mission->Target();
        _card->DescriptionKey = GetChallengeMissionDescriptionKey(*mission);
        if (const SpriteReference* icon = GetChallengeMissionIcon(*mission)) {
            _card->TargetIcon = Engine::Ref<Engine::Sprite>(icon->Asset());
        }
        _card->ExpirationTime = mission->ExpirationTime();
        // The card is the challenge's: its actions reach it only while it lives.
        _card->TipAction = [this](std::function<void()> callback) {
            OnTip(std::move(callback));
        };
        _card->GetRewardAction = [this](std::function<void()> callback) {
            OnGetReward(std::move(callback));
        };
    }
    _card->CurrentValue = mission->Progress();
    if (mission->IsCompleted()) {
        _card->SetState(kChallengeCardStateDelay, TaskCardStateType::Performed);
    }
    MissionServices::Current().AddTaskCardData(_card, start);
}

void GameEventChallenge::RemoveTaskCard(const Mission& mission) {
    if (_card == nullptr) {
        return;
    }
    MissionServices::Current().RemoveTaskCardData(TaskCardType::SideMission, mission.Id());
    // Dropping the card makes the next AddTaskCard build a fresh one with the next mission's id,
    // target and icon.
    _card.reset();
}

// When the active slot or its mission is already gone, the id stored in the card still allows its
// removal from the HUD.
void GameEventChallenge::RemoveActiveSlotTaskCard() {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    const std::shared_ptr<Slot> slot = record != nullptr ? record->ActiveMissionSlot() : nullptr;
    if (slot != nullptr && slot->ActiveSlotMission() != nullptr) {
        RemoveTaskCard(*slot->ActiveSlotMission());
    } else if (_card != nullptr) {
        MissionServices::Current().RemoveTaskCardData(TaskCardType::SideMission, _card->MissionId);
        _card.reset();
    }
}

void GameEventChallenge::OnTip(std::function<void()> callback) {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    const std::shared_ptr<Slot> slot = record != nullptr ? record->ActiveMissionSlot() : nullptr;
    if (slot != nullptr && slot->ActiveSlotMission() != nullptr) {
        const Mission& mission = *slot->ActiveSlotMission();
        // While the mission runs, the hint takes over the callback. Once it is completed or
        // failed, the tip leads to the event screen instead, and the callback runs here at once.
        if (!mission.IsCompleted() && !mission.IsFailed()) {
            const std::vector<ResourceType> resources = mission.GetActiveResources();
            DailyMissionsHelper::TryShowHint(mission.Mission(), &resources, callback);
            return;
        }
        if (!_host.IsChallengeLeaderboardScreenOpen() && _host.CheckChallengeConnection()) {
            static_cast<void>(_host.OpenChallengeEventScreen({}));
        }
    }
    if (callback) {
        callback();
    }
}

void GameEventChallenge::OnGetReward(std::function<void()> callback) {
    // The callback is copied into the call, not moved, because it is still needed below when the
    // screen does not open. The caller is thus answered by the screen or by this method.
    if (_host.CheckChallengeConnection() && _host.OpenChallengeEventScreen(callback)) {
        return;
    }
    if (callback) {
        callback();
    }
}

std::shared_ptr<GameEventChallenge::Slot>
GameEventChallenge::FindSlotOf(const Mission& mission) const {
    const std::shared_ptr<GameEventLeaderboardChallengeData> record = Record();
    if (record == nullptr) {
        return nullptr;
    }
    for (const std::shared_ptr<Slot>& slot : record->CurrentActiveMissions()) {
        if (slot != nullptr && slot->ActiveSlotMission().get() == &mission) {
            return slot;
        }
    }
    return nullptr;
}

// Gives analytics 1 for the mega premium and 0 otherwise; owning just the ordinary premium also
// counts as 0.
std::int32_t GameEventChallenge::PremiumIndex() const {
    return _host.IsChallengeMegaPremiumPurchased() ? 1 : 0;
}

void GameEventChallenge::Save() const {
    SaveCurrentSafely();
}

}  // namespace Game
