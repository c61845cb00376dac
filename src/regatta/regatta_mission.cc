/*
 * Keeps one mission of a regatta: a shared record with its owner, times, task, reward and
 * progress, and the runtime parts built on it, a countdown and a mission logic. The constructors
 * and Restore fill the record first and then call SetUpCountdown, which reads it. ActivateLogic
 * creates or reuses the logic, whose reports go through OnProgress into the record and out again
 * as ProgressChanged and StateChanged. The mission state is not stored: GetMissionState works it
 * out from the record, the clock, the current account and the player's progression at each call.
 * Callbacks given to the logic and the countdown hold a bare `this`, so Dispose tears both down
 * before the mission goes.
 */
#include "regatta/regatta_mission.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "backend/publisher/nakama_quests_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "game/clock/time_manager.h"
#include "missions/passes/daily_mission_logic.h"
#include "missions/passes/daily_missions_helper.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_records.h"
#include "settings/daily_missions_settings.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game::Regatta {
namespace {

using Type = DailyMission::MissionType;

// `time` moved by whole seconds, held to the date range: hostile server times never throw.
Runtime::DateTime AddSecondsSaturating(Runtime::DateTime time, std::int64_t seconds) {
    // The helper takes minutes, so 90 seconds go in as 1.5.
    return Tarn::DateTimeUtils::SaturatingAddMinutes(time, static_cast<double>(seconds) / 60.0);
}

std::optional<std::string> IdOrNone(const std::string& id) {
    return IsEmptyRegattaId(id) ? std::nullopt : std::optional<std::string>(id);
}

// The names whose missing logic type was logged; one report per name and run.
std::set<std::string>& ReportedUnknownNames() {
    static std::set<std::string> names;
    return names;
}

// The set outlives each mission object, so it needs clearing on a process reset; otherwise names
// logged before the reset would stay silent after it.
RUNTIME_PROCESS_RESET(Game, [] { ReportedUnknownNames().clear(); });

// Gives Parameter() something with static lifetime to refer to when there is no task.
const std::string& NoText() {
    static const std::string none;
    return none;
}

RegattaMissionTask ReadTask(const std::string& json) {
    RegattaMissionTask task;
    if (!json.empty() && !TryReadRecord(json, Runtime::RecordRef(task))) {
        // Drops whatever a failed read may have filled in, so that the result is either a whole
        // task or a default one.
        task = {};
    }
    return task;
}

// Unlike ReadTask, empty or unreadable text gives no value here, and callers check for that before
// they read the placement.
std::optional<RegattaMissionCustomData> ReadCustomData(const std::string& json) {
    RegattaMissionCustomData data;
    if (json.empty() || !TryReadRecord(json, Runtime::RecordRef(data))) {
        return std::nullopt;
    }
    return data;
}

// Accepts an enum member as a JSON string or an integer; the integer 3 is parsed as the text "3".
// Any other JSON kind fails, and `value` is written only on success.
template <class E>
bool ParseMember(const nlohmann::json& item, E& value) {
    std::optional<E> parsed;
    if (item.is_string()) {
        parsed = Runtime::TryParseEnum<E>(item.get<std::string>());
    } else if (item.is_number_integer()) {
        parsed = Runtime::TryParseEnum<E>(std::to_string(item.get<std::int64_t>()));
    }
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

}  // namespace

// On failure `value` becomes E{}, which may equal a real member, so callers must go by the
// returned flag.
template <class E>
bool TryGetParameterAs(const RegattaMissionTask& task, E& value) {
    const std::optional<E> parsed = Runtime::TryParseEnum<E>(task.Parameter);
    value = parsed.value_or(E{});
    return parsed.has_value();
}

// Tells three cases apart: an empty parameter returns true with no list, a JSON array returns true
// with a list (empty for []), and anything else returns false with no list. One unreadable member
// rejects the whole array, so a caller does not get a shortened list.
template <class E>
bool TryGetParameterAsArrayOf(const RegattaMissionTask& task,
                              std::optional<std::vector<E>>& values) {
    values.reset();
    if (task.Parameter.empty()) {
        return true;
    }
    // With exceptions off, malformed text yields a discarded value, which fails the is_array test
    // below.
    const nlohmann::json array = nlohmann::json::parse(task.Parameter, nullptr, false);
    if (!array.is_array()) {
        return false;
    }
    std::vector<E> read;
    for (const nlohmann::json& item : array) {
        E value{};
        if (!ParseMember(item, value)) {
            return false;
        }
        read.push_back(value);
    }
    values = std::move(read);
    return true;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A new enum type needs its own line.
template bool TryGetParameterAs<ResourceType>(const RegattaMissionTask&, ResourceType&);
template bool TryGetParameterAs<AIEnemyType>(const RegattaMissionTask&, AIEnemyType&);
template bool TryGetParameterAsArrayOf<ResourceType>(const RegattaMissionTask&,
                                                     std::optional<std::vector<ResourceType>>&);

// Tries the whole reward first and falls back to the score alone. If {"scores": 25, ...} fails as
// a record because of another field, the result still carries Scores 25. Empty text, or text
// without an integer score, gives a default reward.
RegattaMissionReward ReadMissionReward(const std::string& json) {
    RegattaMissionReward reward;
    if (json.empty() || TryReadRecord(json, Runtime::RecordRef(reward))) {
        return reward;
    }
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    const auto scores = object.is_object() ? object.find("scores") : object.end();
    // A fresh reward, because the failed read may have left part of its fields in `reward`.
    RegattaMissionReward scoresOnly;
    if (object.is_object() && scores != object.end() && scores->is_number_integer()) {
        scoresOnly.Scores = Runtime::SaturateToInt32(scores->get<std::int64_t>());
    }
    return scoresOnly;
}

// Makes no countdown, unlike the other constructors, which is why the methods below test
// _countdown for null.
RegattaMission::RegattaMission() : _record(std::make_shared<RegattaMissionRecord>()) {}

RegattaMission::RegattaMission(std::shared_ptr<RegattaMissionRecord> record)
    : _record(std::make_shared<RegattaMissionRecord>()) {
    Restore(std::move(record));
}

// Takes over another record without copying it: later progress and ownership changes are written
// into the object the caller passed. A null record is replaced by a blank one, so _record can
// always be dereferenced. Dispose also clears the event subscribers, so listeners have to
// subscribe again afterwards.
void RegattaMission::Restore(std::shared_ptr<RegattaMissionRecord> record) {
    Dispose();
    _record = record ? std::move(record) : std::make_shared<RegattaMissionRecord>();
    // Both were derived from the previous record's name and parameter. They must go before
    // anything asks the new record for its type or resources.
    _type.reset();
    _resources.reset();
    SetUpCountdown();
}

RegattaMission::RegattaMission(const Quillbay::Services::Quests::QuestModel& quest)
    : _record(std::make_shared<RegattaMissionRecord>()) {
    _record->Id = quest.Id;
    _record->Name = quest.Name;
    _record->UserId = quest.OwnerId;
    _record->TakenTime = quest.TakenTime;
    _record->StartTime = quest.StartTime;
    _record->Duration = quest.Duration;
    _record->Task = ReadTask(quest.Task);
    _record->Reward = ReadMissionReward(quest.Reward);
    _record->CustomData = ReadCustomData(quest.CustomData);
    _record->SlotId = IdOrNone(quest.SlotId);
    SetUpCountdown();
}

RegattaMission::RegattaMission(std::string id, std::string name, std::string ownerId,
                               Runtime::DateTime takenTime, Runtime::DateTime startTime,
                               std::int32_t duration, RegattaMissionReward reward,
                               RegattaMissionTask task,
                               std::optional<RegattaMissionCustomData> customData)
    : _record(std::make_shared<RegattaMissionRecord>()) {
    _record->Id = std::move(id);
    _record->Name = std::move(name);
    _record->UserId = std::move(ownerId);
    _record->TakenTime = takenTime;
    _record->StartTime = startTime;
    _record->Duration = duration;
    _record->Task = std::move(task);
    _record->Reward = std::move(reward);
    _record->CustomData = std::move(customData);
    SetUpCountdown();
}

RegattaMission::~RegattaMission() {
    Dispose();
}

// All callers share this one mutable instance, so a change to it or a subscription on it reaches
// everybody who holds it.
const std::shared_ptr<RegattaMission>& RegattaMission::Empty() {
    static const std::shared_ptr<RegattaMission> empty = std::make_shared<RegattaMission>();
    return empty;
}

// The order of the tests decides. Cooldown wins over ownership, and expiry wins over completion: a
// mission of the player's own that reached its target reports Expired once its time has run out.
RegattaMission::State RegattaMission::GetMissionState() const {
    if (IsEmpty()) {
        return State::Empty;
    }
    if (IsOnCooldown()) {
        return State::Cooldown;
    }
    if (IsExpired()) {
        return State::Expired;
    }
    if (IsMine()) {
        return IsCompleted() ? State::Completed : State::InProgressByMe;
    }
    if (HasEmptyOwnerId()) {
        return CanBeGottenOnThisProgression() ? State::Available : State::Unavailable;
    }
    return State::TakenByClanmate;
}

// Relies on the numeric order of State: whatever is declared before InProgressByMe counts as a
// slot. Reordering or inserting members changes the answer.
bool RegattaMission::IsSlot() const {
    return static_cast<std::int32_t>(GetMissionState())
           < static_cast<std::int32_t>(State::InProgressByMe);
}

// Changes the record only. No event is raised and no countdown starts here; ActivateLogic does
// both.
void RegattaMission::Take(std::string userId, Runtime::DateTime takenTime) {
    _record->UserId = std::move(userId);
    _record->TakenTime = takenTime;
    _record->SlotId.reset();
}

// Can be called repeatedly: while subscribed, further calls return at once. A logic kept from an
// earlier activation is reused, and a mission whose kind has no logic still counts as activated,
// with its countdown running.
void RegattaMission::ActivateLogic() {
    if (_isSubscribed) {
        return;
    }
    StartExpiryCountdown();
    if (!_logic) {
        const std::string placement = _record->CustomData ? _record->CustomData->Placement : "";
        // Resources and enemy are passed as callbacks, so the logic reads them when it asks. An
        // enemy that cannot be parsed is passed as -1 cast to the enum.
        _logic = DailyMissionsHelper::GetMissionLogic(
            Type(), placement, [this] { return Resources(); },
            [this] { return GetTargetEnemy().value_or(static_cast<AIEnemyType>(-1)); }, {}, 0);
        if (!_logic) {
            Runtime::Console::Log(Runtime::Format(
                "Regatta mission {0} counts nothing by itself: its kind has no logic.",
                _record->Name.value_or("")));
        }
    }
    // -1 marks progress that has not begun; any other value is kept, so a restored mission goes on
    // where it stood. This must come before the subscription: a Diff of 3 added to -1 would give 2
    // instead of 3.
    if (_record->Progress == -1) {
        _record->Progress = _logic ? _logic->GetInitialProgress() : 0;
    }
    if (_logic) {
        // Listens before the logic itself subscribes, so that progress raised during
        // _logic->Subscribe() is heard too.
        _logicProgress = _logic->ProgressChanged.Subscribe(
            [this](DailyMissionLogic&, int value, ProgressType type) { OnProgress(value, type); });
        _logic->Subscribe();
    }
    _isSubscribed = true;
    Runtime::Console::Log(Runtime::Format("Activated regatta mission: {0} ({1}/{2})",
                                          _record->Name.value_or(""), _record->Progress, Target()));
    StateChanged.Raise(*this, GetMissionState());
}

// Drops the mission's own listener before the logic unsubscribes, so nothing raised meanwhile
// reaches the record. The logic object stays for the next ActivateLogic, and the countdown is not
// touched.
void RegattaMission::DeactivateLogic() {
    _logicProgress = {};
    if (_logic) {
        _logic->Unsubscribe();
    }
    _isSubscribed = false;
}

void RegattaMission::CompleteMission() {
    // Deaf first: a hand-in's own consumption is no fall back below the target.
    DeactivateLogic();
    if (_logic) {
        _logic->Complete(Target());
    }
}

// Fills the progress up to the target and reports it like ordinary progress, whereas
// CompleteMission leaves the record's progress alone.
void RegattaMission::CompleteTarget() {
    // Has to be read before the progress is written, since ReportProgress compares the state
    // before and after.
    const bool wasCompleted = IsCompleted();
    _record->Progress = Target();
    ReportProgress(wasCompleted);
}

// IsOnCooldown tests for a start strictly later than now, so setting it to now ends the cooldown.
// The countdown must be stopped as well, because StartCountdownTo gave it a copy of the old start
// time.
void RegattaMission::SkipTimer() {
    _record->StartTime = TimeManager::UTCNow();
    if (_countdown) {
        _countdown->Stop(false);
    }
}

// Moves the taking back one second further than the duration, because IsExpired is a strict
// comparison. With a duration of 3600, TakenTime becomes now - 3601 s and the expiration now - 1
// s. The sum is made in 64 bits so that the largest duration does not overflow.
void RegattaMission::ForceExpire() {
    const std::int64_t back = static_cast<std::int64_t>(_record->Duration) + 1;
    _record->TakenTime = AddSecondsSaturating(TimeManager::UTCNow(), -back);
}

// The view is tied to the present countdown object. Restore builds a new one, so views must be
// attached again after it.
void RegattaMission::AttachTimerView(Loomwork::Timer::TimerView& view) {
    if (_countdown) {
        view.Attach(_countdown);
    }
}

void RegattaMission::DetachTimerView(Loomwork::Timer::TimerView& view) {
    if (_countdown) {
        view.Detach(_countdown);
    }
}

// Prefers the first non-empty RegattaPoint entry wherever it stands, then falls back to the first
// entry of any type. Without a reward or resources the pair is a default one.
ResourceIntPair RegattaMission::GetRewardToShow() const {
    if (!_record->Reward || _record->Reward->Resources.empty()) {
        return {};
    }
    const std::vector<ResourceIntPair>& resources = _record->Reward->Resources;
    const auto points = std::ranges::find_if(resources, [](const ResourceIntPair& pair) {
        return pair.Type() == ResourceType::RegattaPoint && !pair.IsEmpty();
    });
    return points != resources.end() ? *points : resources.front();
}

void RegattaMission::SetSelected(bool value) {
    if (_isSelected == value) {
        return;
    }
    _isSelected = value;
    SelectionChanged.Raise(value);
}

// Reads the task parameter first as a single resource, then as a JSON array, and keeps the result.
// The returned reference may point into that cache, which Restore resets, so it should not be held
// across a Restore.
const std::vector<ResourceType>& RegattaMission::Resources() const {
    static const std::vector<ResourceType> none;
    if (_resources) {
        return *_resources;
    }
    if (!_record->Task) {
        return none;
    }
    ResourceType single{};
    if (TryGetParameterAs(*_record->Task, single)) {
        _resources = std::vector{single};
        return *_resources;
    }
    std::optional<std::vector<ResourceType>> listed;
    if (TryGetParameterAsArrayOf(*_record->Task, listed)) {
        // An empty parameter gives no list; the next read looks again.
        if (!listed) {
            return none;
        }
        _resources = std::move(listed);
        return *_resources;
    }
    // An unreadable parameter is kept as an empty list, so it is parsed only once.
    _resources.emplace();
    return *_resources;
}

const std::string& RegattaMission::Parameter() const {
    return _record->Task ? _record->Task->Parameter : NoText();
}

DailyMission::MissionType RegattaMission::Type() const {
    if (_type) {
        return *_type;
    }
    const std::string name = _record->Name.value_or("");
    if (const DailyMission* mission = GameSettings::Get().DailyMissions().GetMission(name)) {
        _type = mission->Type();
        return *_type;
    }
    // insert reports true only for a new name, so two missions with the same unknown name log one
    // error between them.
    if (ReportedUnknownNames().insert(name).second) {
        Runtime::Console::LogError(_record->Id.value_or("") + "::" + name
                                   + " mission logic type not found in the GameSettings!");
    }
    // Kept like a found type: the views ask every frame, and each lookup logs its miss.
    _type = Type::CollectResources;
    return *_type;
}

// The mission's own key comes first, then the key of its group. Only a key that was found is kept;
// after a miss the next call looks again.
std::string RegattaMission::DescriptionKey() const {
    if (_descriptionKey) {
        return *_descriptionKey;
    }
    const DailyMissionsViewSettings& view = GameSettings::Get().DailyMissionViewSettings();
    const std::string* key = view.GetDescriptionKey(_record->Name.value_or(""));
    if (!key || key->empty()) {
        key = view.GetGroupDescriptionKey(Type());
    }
    if (!key || key->empty()) {
        return std::string();
    }
    _descriptionKey = *key;
    return *_descriptionKey;
}

// Goes from the most specific icon to the least: one set for the mission's name, then that of the
// target enemy or first listed resource, then the group's. A target without an icon also ends at
// the group icon.
const SpriteReference* RegattaMission::Icon() const {
    const GameSettings& settings = GameSettings::Get();
    const DailyMissionsViewSettings& view = settings.DailyMissionViewSettings();
    if (const SpriteReference* custom = view.GetCustomIcon(_record->Name.value_or(""))) {
        return custom;
    }
    const SpriteReference* target = nullptr;
    if (_record->Task && Type() == DailyMission::MissionType::KillEnemy) {
        if (const std::optional<AIEnemyType> enemy = GetTargetEnemy()) {
            target = settings.GetEnemySettings().GetEnemyIcon(*enemy);
        }
    } else if (_record->Task && !Resources().empty()) {
        target = settings.GetResourceIcon(Resources().front());
    }
    return target != nullptr ? target : view.GetGroupIcon(Type());
}

std::optional<AIEnemyType> RegattaMission::GetTargetEnemy() const {
    AIEnemyType enemy{};
    if (_record->Task && TryGetParameterAs(*_record->Task, enemy)) {
        return enemy;
    }
    return std::nullopt;
}

// A collecting mission with an empty parameter is not unknown, as it simply names no resource; it
// is unknown only if a parameter is there and yields none. A KillEnemy mission must always name an
// enemy that can be parsed.
bool RegattaMission::HasUnknownTarget() const {
    switch (Type()) {
    // Before `::` name lookup ignores functions, so Type here is the alias and not the Type()
    // method.
    case Type::CollectResources:
        return Resources().empty() && _record->Task && _record->Task->HasParameter();
    case Type::KillEnemy:
        return !GetTargetEnemy();
    default:
        return false;
    }
}

// Without a task the target is 0, so a progress of 0 counts as completed while the initial -1 does
// not.
bool RegattaMission::IsCompleted() const {
    return _record->Progress >= Target();
}

std::int32_t RegattaMission::ShownProgress() const {
    // With a target of 10, progress 12 shows as 10 and -1 as 0. The inner max keeps the upper
    // bound from falling below 0, since std::clamp is undefined when its bounds are reversed.
    return std::clamp(_record->Progress, 0, std::max(Target(), 0));
}

bool RegattaMission::IsMine() const {
    const std::optional<std::string> account = RegattaContext::Current().AccountId();
    // The empty-id test must come first, because the owner may be absent and is dereferenced at
    // the end. With no account known, no mission is the player's.
    return !IsEmptyRegattaId(_record->UserId) && account && *_record->UserId == *account;
}

bool RegattaMission::HasEmptyOwnerId() const {
    return IsEmptyRegattaId(_record->UserId);
}

bool RegattaMission::IsEmpty() const {
    return IsEmptyRegattaId(_record->Id);
}

bool RegattaMission::IsOnCooldown() const {
    return _record->StartTime > TimeManager::UTCNow();
}

bool RegattaMission::IsExpired() const {
    // A default TakenTime means nobody has taken the mission. Without this test, that early date
    // plus the duration would make untaken missions look expired.
    return _record->TakenTime != Runtime::DateTime() && ExpirationTime() < TimeManager::UTCNow();
}

bool RegattaMission::IsRunning() const {
    // A ticking countdown alone is not enough, since cooldowns use the same one; the logic exists
    // only after ActivateLogic.
    return _countdown && _countdown->IsRunning() && _logic;
}

std::int64_t RegattaMission::TimeLeft() const {
    if (!_countdown) {
        return 0;
    }
    const std::int64_t ticks = _countdown->TimeSpan().Ticks();
    // Whole seconds, rounded down: 1.9 s left gives 1, and an overrun countdown gives 0.
    return std::max<std::int64_t>(0, ticks / Runtime::TimeSpan::TicksPerSecond);
}

bool RegattaMission::CanBeGottenOnThisProgression() const {
    return DailyMissionsHelper::IsMissionAvailable(*this);
}

Runtime::DateTime RegattaMission::ExpirationTime() const {
    return AddSecondsSaturating(_record->TakenTime, _record->Duration);
}

void RegattaMission::Dispose() {
    // The end listener goes first, so that stopping the countdown cannot raise StateChanged during
    // the teardown.
    _countdownEnd = {};
    if (_countdown) {
        _countdown->Stop(false);
        _countdown->Dispose();
        _countdown.reset();
    }
    DeactivateLogic();
    if (_logic) {
        _logic->Dispose();
        _logic.reset();
    }
    StateChanged.Clear();
    ProgressChanged.Clear();
    SelectionChanged.Clear();
}

std::string RegattaMission::ToString() const {
    const std::string placement = _record->CustomData ? _record->CustomData->Placement : "none";
    return Runtime::Format("Id: {0}\nSlot: {1}\nName: {2}\nType: {3}\nLogic: {4}\nPlacement: {5}\n"
                           "Status: {6}, owner {7}, progress {8}\nTarget: {9} of {10}",
                           _record->Id.value_or("none"), _record->SlotId.value_or("none"),
                           _record->Name.value_or("none"), static_cast<int>(Type()),
                           _logic ? "yes" : "no", placement, static_cast<int>(GetMissionState()),
                           _record->UserId.value_or("none"), _record->Progress, Target(),
                           Parameter());
}

// Needs a filled record, as it picks the countdown from it: to the start while on cooldown, to the
// expiry when somebody owns the mission, and none running for a free one. When the countdown ends,
// listeners get the state computed at that moment.
void RegattaMission::SetUpCountdown() {
    _countdown = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _countdownEnd =
        _countdown->Ended().Subscribe([this] { StateChanged.Raise(*this, GetMissionState()); });
    if (IsOnCooldown()) {
        StartCountdownTo(_record->StartTime);
    } else if (!HasEmptyOwnerId()) {
        StartExpiryCountdown();
    }
}

void RegattaMission::StartCountdownTo(Runtime::DateTime end) {
    if (!_countdown) {
        return;
    }
    // `end` is copied, so a later change of StartTime does not move this countdown, in contrast to
    // the expiry countdown below.
    _countdown->Start([end] { return end - TimeManager::UTCNow(); });
}

void RegattaMission::StartExpiryCountdown() {
    if (!_countdown) {
        return;
    }
    // The limit is read at every tick, so that a forced expiry ends the countdown at its next
    // update.
    _countdown->Start([this] { return ExpirationTime() - TimeManager::UTCNow(); });
}

// Value replaces the progress and Diff adds to it: from 7 with a target of 10, Value 4 gives 4,
// while Diff 4 gives 11 and completes the mission. Another type leaves the number as it is but is
// still reported.
void RegattaMission::OnProgress(int value, ProgressType type) {
    const bool wasCompleted = IsCompleted();
    if (type == ProgressType::Value) {
        _record->Progress = value;
    } else if (type == ProgressType::Diff) {
        _record->Progress = Runtime::SafePlus(_record->Progress, value);
    }
    ReportProgress(wasCompleted);
}

// ProgressChanged is raised on every call, StateChanged only when the target is crossed. Going
// from 11 to 12 of 10 raises no state, and falling from 10 to 9 raises InProgressByMe.
void RegattaMission::ReportProgress(bool wasCompleted) {
    ProgressChanged.Raise(_record->Progress);
    const bool completed = IsCompleted();
    if (!wasCompleted && completed) {
        StateChanged.Raise(*this, State::Completed);
    } else if (wasCompleted && !completed) {
        StateChanged.Raise(*this, State::InProgressByMe);
    }
}

std::int32_t RegattaMission::Target() const {
    return _record->Task ? _record->Task->Target : 0;
}

}  // namespace Game::Regatta
