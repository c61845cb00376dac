/*
 * Keeps the owned medals, the featured slots and the save in step. Each grant goes through
 * GrantMedal, which archives, queues, ignores or accepts it; an accepted medal is added and saved
 * first and only then offered a slot. Queued grants are taken up again by the timed check in
 * Update and by the callback of a closed grant screen, while `_displayRequested` holds back a
 * second presentation. Init supplies the factory and the save that this work depends on, and
 * Deinit drops them.
 */
#include "social/medals_manager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_object_text.h"
#include "save/lottery_and_medals_area.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medal_factory.h"
#include "social/medals_services.h"

namespace Game {

namespace {

// Compared with summed frame times: at 0.25 seconds a frame, the check runs on every fourth frame.
constexpr float kPendingMedalsCheckSeconds = 1;

}  // namespace

// Defined here with the destructor because the header only declares MedalFactory, and destroying
// the unique_ptr member needs the complete type.
MedalsManager::MedalsManager() = default;

MedalsManager::~MedalsManager() = default;

// Searches the scene at each call and also finds a manager on an inactive object.
Engine::Ref<MedalsManager> MedalsManager::Instance() {
    return Engine::FindAnyObjectByType<MedalsManager>(Engine::FindObjectsInactive::Include);
}

// Clears the old collection first, so a repeated call does not mix two saves. A loaded medal is
// one shared object, listed in `_playerMedals` and, if featured, also in `_featured`; a change of
// its slot is therefore seen through both.
void MedalsManager::Init(std::shared_ptr<LotteryAndMedalsArea> save,
                         const MedalsSettings& settings) {
    _featured = {};
    _playerMedals.clear();
    _factory = std::make_unique<MedalFactory>(settings);
    _save = std::move(save);
    _pendingCheckTime = 0;
    ReportDuplicatedMedals(settings);
    // Without a save the settings can still be read, but IsInited answers false and the collection
    // stays empty.
    if (_save == nullptr) {
        return;
    }
    for (const auto& [id, record] : _save->GetSavedMedals()) {
        std::shared_ptr<Medal> medal = _factory->CreateMedal(id, record.Level, record.SlotId,
                                                             record.ReceivedTime, record.WasSeen);
        // A saved medal that the factory refuses is left out of the collection, but its record
        // stays in the save.
        if (!medal) {
            continue;
        }
        _playerMedals.push_back(medal);
        const std::int32_t slot = medal->SlotId();
        // Tested before the range check, so that a medal that is simply not featured is not logged
        // as an error.
        if (slot == Medal::kNotEquippedSlotId) {
            continue;
        }
        if (slot < 0 || slot >= static_cast<std::int32_t>(kFeaturedSlotsCount)) {
            Runtime::Console::LogError(
                fmt::format("Slot id: {0} for medal: {1} is exceeds max slots count", slot, id));
            // Not featured: its slot says so, and the next save of it keeps that.
            medal->SetSlotId(Medal::kNotEquippedSlotId);
            continue;
        }
        // When two records claim one slot, the later in the save's order wins. With m0 and then m1
        // both in slot 3, m0 stays owned but is no longer featured.
        if (const std::shared_ptr<Medal>& displaced = _featured[static_cast<std::size_t>(slot)]) {
            displaced->SetSlotId(Medal::kNotEquippedSlotId);
        }
        _featured[static_cast<std::size_t>(slot)] = medal;
    }
}

// Also called by OnDestroy, possibly after an explicit call, so each step can be repeated.
// Releasing the save is what stops the pending check in Update.
void MedalsManager::Deinit() {
    EquippedCollectionUpdated.Clear();
    UnseenMedalsCountChanged.Clear();
    MedalQueued.Clear();
    MedalGranted.Clear();
    _playerMedals.clear();
    _featured = {};
    _factory.reset();
    _save.reset();
}

const MedalsSettings* MedalsManager::Settings() const {
    return _factory ? &_factory->Settings() : nullptr;
}

const std::vector<MedalSaveData>& MedalsManager::PendingMedals() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<MedalSaveData> none;
    return _save ? _save->PendingMedals() : none;
}

void MedalsManager::Update() {
    if (_save == nullptr) {
        return;
    }
    _pendingCheckTime += Engine::Time::DeltaTime();
    if (_pendingCheckTime < kPendingMedalsCheckSeconds) {
        return;
    }
    // Set to zero, not reduced by the interval, so a single frame of 3.5 seconds leads to one
    // check and not to three.
    _pendingCheckTime = 0;
    CheckPendingMedals();
}

bool MedalsManager::IsGrantingPossible() const {
    return !_displayRequested && MedalsServices::Current().IsGrantingPossible();
}

// Drops unknown grades from the front of the queue until a known one is found, then hands over
// just that one.
void MedalsManager::CheckPendingMedals() {
    if (_save == nullptr || _save->PendingMedals().empty() || !IsGrantingPossible()) {
        return;
    }
    // A queued grade that the settings no longer hold would stay first for ever: it is
    // dropped, so the next one gets its turn.
    while (!_save->PendingMedals().empty()) {
        // A copy, because both GrantMedal and the removal below can take the record out of the
        // list while its id is still in use.
        const MedalSaveData first = _save->PendingMedals().front();
        const MedalsSettings::MedalSetDescriptor* set =
            _factory->Settings().GetMedalSetDescriptor(first.Id);
        // The sign is tested before the cast to an unsigned type. With three grades, levels 0 to 2
        // pass.
        if (set != nullptr && first.Level >= 0
            && static_cast<std::size_t>(first.Level) < set->GradeDescriptors().size()) {
            GrantMedal(first.Id, first.Level);
            return;
        }
        Runtime::Console::LogError(
            fmt::format("Medal not found: id = {0}, level = {1}", first.Id, first.Level));
        // The loop advances only through this removal; without it the same first record would come
        // up again for ever.
        _save->RemovePendingMedal(first.Id, first.Level);
    }
}

// The first match is enough: an id has one owned medal, since GrantMedal takes the lower grade out
// before adding the higher one.
std::shared_ptr<Medal> MedalsManager::FindOwned(const std::string& id) const {
    const auto found = std::ranges::find_if(
        _playerMedals, [&](const std::shared_ptr<Medal>& medal) { return medal->Id() == id; });
    return found == _playerMedals.end() ? nullptr : *found;
}

// Decides in a fixed order: a grade below an owned or queued one is archived, a grant at a busy
// time is queued, one that finds the queue full goes on silently, and an owned grade is ignored.
// What remains is added as new or replaces the lower grade.
void MedalsManager::GrantMedal(const std::string& id, std::int32_t level) {
    if (_save == nullptr) {
        return;
    }
    const Runtime::DateTime now = TimeManager::UTCNow();
    const std::shared_ptr<Medal> owned = FindOwned(id);
    const bool higherOwned = owned && owned->Level() > level;
    // Built before any decision, so an id or grade that the factory refuses reaches neither the
    // queue nor the archive.
    std::shared_ptr<Medal> medal =
        _factory->CreateMedal(id, level, Medal::kNotEquippedSlotId, now, higherOwned);
    if (!medal) {
        Runtime::Console::LogError(
            fmt::format("Medal not found: id = {0}, level = {1}", id, level));
        return;
    }
    const auto pending = [&](auto match) {
        return std::ranges::any_of(_save->PendingMedals(), match);
    };
    const auto isPending = [&](const MedalSaveData& record) {
        return record.Id == id && record.Level == level;
    };
    // A queued higher grade counts like an owned one: with grade 2 waiting, grade 1 goes straight
    // to the archive and is not presented.
    if (higherOwned || pending([&](const MedalSaveData& record) {
            return record.Id == id && record.Level > level;
        })) {
        _save->SaveLowerGradeMedal(id, level, now);
        // The archived grade must also leave the queue, or it would come up for granting again.
        if (pending(isPending)) {
            _save->RemovePendingMedal(id, level);
        }
        Runtime::Console::Log(fmt::format("Medal with higher level already exists: id = {0}, "
                                          "level = {1}. Saving to lower grade directly",
                                          id, level));
        return;
    }
    bool silent = false;
    if (!IsGrantingPossible()) {
        // A grade already queued waits for its turn, even when the queue is full.
        if (pending(isPending)) {
            return;
        }
        // The limit is raised to at least 0 before the cast, as a negative one would turn into a
        // huge unsigned number. With a limit of 2, the third grant finds the queue full.
        if (_save->PendingMedals().size()
            < static_cast<std::size_t>(std::max(0, _factory->Settings().MaxPendingMedals()))) {
            _save->AddPendingMedal(id, level);
            MedalQueued.Raise(id, level);
            return;
        }
        silent = true;
    }
    if (owned && owned->Level() == level) {
        Runtime::Console::Log(
            fmt::format("Duplicate medal grant attempt: id = {0}, level = {1}", id, level));
        return;
    }
    // Removed before the medal is added, because closing the grant screen takes the first queued
    // entry, which must not be this grade again.
    if (pending(isPending)) {
        _save->RemovePendingMedal(id, level);
    }
    if (!owned) {
        AddToCollection(medal, silent);
        static_cast<void>(TryEquipMedal(medal, Medal::kNotEquippedSlotId));
        return;
    }
    // Read now because UnEquipMedal resets it; the new grade is to take over the same slot.
    const std::int32_t slot = owned->SlotId();
    // Must come before UnEquipMedal: SaveMedal writes only owned medals, so the old grade is not
    // written back over the id's record. The local pointer keeps the medal alive.
    std::erase(_playerMedals, owned);
    _save->SaveLowerGradeMedal(owned->Id(), owned->Level(), owned->ReceivedDate());
    if (owned->IsEquipped()) {
        UnEquipMedal(owned);
    }
    AddToCollection(medal, silent);
    // If the old grade was not featured, this is -1 and the lowest free slot is taken. A full row
    // is an ordinary outcome and the medal simply stays owned, so the result is dropped.
    static_cast<void>(TryEquipMedal(medal, slot));
}

void MedalsManager::AddToCollection(const std::shared_ptr<Medal>& medal, bool silent) {
    _playerMedals.push_back(medal);
    SaveMedal(*medal);
    if (!silent) {
        // Set before the call, since the screen may run the callback at once; set afterwards, the
        // flag would stay on with nothing shown.
        _displayRequested = true;
        // The screen may hold the callback longer than the manager lives. A weak pointer does not
        // prolong that life, and the IsDestroyed test covers a manager that is destroyed but still
        // referenced.
        const std::weak_ptr<MedalsManager> self =
            std::static_pointer_cast<MedalsManager>(shared_from_this());
        const bool shown = MedalsServices::Current().ShowGrantScreen(medal, [self] {
            if (const std::shared_ptr<MedalsManager> manager = self.lock();
                manager && !manager->IsDestroyed()) {
                // Cleared first, because GrantNextPending would otherwise find granting impossible
                // and leave the next medal in the queue.
                manager->_displayRequested = false;
                manager->GrantNextPending();
            }
        });
        if (!shown) {
            // Nothing shows it: nothing is outstanding.
            _displayRequested = false;
        }
    }
    RaiseUnseenCount();
    // Listeners run before the medal is offered a slot, so it still counts as not equipped here.
    MedalGranted.Raise(*medal);
    Track("medal_get", *medal, std::nullopt);
}

// Presents the next queued medal right after a closing, without waiting for the timer. If the game
// is busy by then, GrantMedal finds the grade already queued and leaves it there.
void MedalsManager::GrantNextPending() {
    if (_save != nullptr && !_save->PendingMedals().empty()) {
        const MedalSaveData first = _save->PendingMedals().front();
        GrantMedal(first.Id, first.Level);
    }
}

// A taken or out-of-range `slotId` is no error: the lowest free slot is used instead. The full row
// is tested first, so a featured medal then gets CollectionFull and not AlreadyEquipped. A null
// medal matches an empty slot and answers AlreadyEquipped, so it is not dereferenced.
MedalEquipResult MedalsManager::TryEquipMedal(const std::shared_ptr<Medal>& medal,
                                              std::int32_t slotId) {
    if (std::ranges::all_of(_featured, [](const auto& slot) { return slot != nullptr; })) {
        return MedalEquipResult::CollectionFull;
    }
    if (std::ranges::find(_featured, medal) != _featured.end()) {
        return MedalEquipResult::AlreadyEquipped;
    }
    std::size_t slot = 0;
    if (slotId >= 0 && slotId < static_cast<std::int32_t>(kFeaturedSlotsCount)
        && _featured[static_cast<std::size_t>(slotId)] == nullptr) {
        slot = static_cast<std::size_t>(slotId);
    } else {
        // Stays inside the array because the first test has shown that a free slot exists.
        while (_featured[slot] != nullptr) {
            ++slot;
        }
    }
    _featured[slot] = medal;
    // Must precede AfterEquipChange, which saves the slot number held by the medal.
    medal->SetSlotId(static_cast<std::int32_t>(slot));
    AfterEquipChange(*medal);
    Track("medal_equip", *medal, static_cast<int>(slot));
    return MedalEquipResult::Success;
}

void MedalsManager::UnEquipMedal(const std::shared_ptr<Medal>& medal) {
    const auto found = std::ranges::find(_featured, medal);
    // Null needs its own test, as it would match any empty slot in the search.
    if (!medal || found == _featured.end()) {
        Runtime::Console::LogError("Attempt to unequip not equipped medal");
        return;
    }
    // Tracked before the reset, while the medal still knows the slot it leaves.
    Track("medal_remove", *medal, medal->SlotId());
    found->reset();
    medal->SetSlotId(Medal::kNotEquippedSlotId);
    AfterEquipChange(*medal);
}

// Saves first, so listeners and the profile sync meet a save that already holds the change.
void MedalsManager::AfterEquipChange(const Medal& medal) {
    SaveMedal(medal);
    EquippedCollectionUpdated.Raise();
    MedalsServices::Current().SyncProfile();
}

void MedalsManager::SaveMedal(const Medal& medal) {
    // Only the owned grade is the save's medal of its id: an archived one is not written back.
    if (_save != nullptr && FindOwned(medal.Id()).get() == &medal) {
        _save->SaveMedal(medal.Id(), medal.Level(), medal.SlotId(), medal.WasSeen(),
                         medal.ReceivedDate());
    }
}

// Null without an error means that the slot is empty.
std::shared_ptr<Medal> MedalsManager::GetMedalAtSlot(std::int32_t slotId) const {
    if (slotId < 0 || slotId >= static_cast<std::int32_t>(kFeaturedSlotsCount)) {
        Runtime::Console::LogError(fmt::format("Slot id: {0} exceeds max slots count", slotId));
        return nullptr;
    }
    return _featured[static_cast<std::size_t>(slotId)];
}

bool MedalsManager::HasAnyEquippedMedals() const {
    return GetFirstEquippedMedal() != nullptr;
}

std::shared_ptr<Medal> MedalsManager::GetFirstEquippedMedal() const {
    for (const std::shared_ptr<Medal>& medal : _featured) {
        if (medal) {
            return medal;
        }
    }
    return nullptr;
}

// Raises the count even if the medal was seen already; for a medal outside the collection nothing
// is saved.
void MedalsManager::MarkMedalAsSeen(const std::shared_ptr<Medal>& medal) {
    medal->SetWasSeen(true);
    SaveMedal(*medal);
    RaiseUnseenCount();
}

bool MedalsManager::HasUnseenMedals() const {
    return std::ranges::any_of(_playerMedals, [](const auto& medal) { return !medal->WasSeen(); });
}

// Answers false when nothing is unseen or nothing is featured. An unseen grade 1 beside a featured
// grade 0 gives true, and so does a lone featured medal that is itself unseen, as it counts on
// both sides.
bool MedalsManager::HasUnseenMajorMedals() const {
    std::optional<std::int32_t> highestUnseen;
    std::optional<std::int32_t> lowestFeatured;
    for (const std::shared_ptr<Medal>& medal : _playerMedals) {
        if (!medal->WasSeen()) {
            highestUnseen = std::max(highestUnseen.value_or(medal->Level()), medal->Level());
        }
    }
    for (const std::shared_ptr<Medal>& medal : _featured) {
        if (medal) {
            lowestFeatured = std::min(lowestFeatured.value_or(medal->Level()), medal->Level());
        }
    }
    return highestUnseen && lowestFeatured && *highestUnseen >= *lowestFeatured;
}

void MedalsManager::RaiseUnseenCount() {
    UnseenMedalsCountChanged.Raise(static_cast<int>(
        std::ranges::count_if(_playerMedals, [](const auto& medal) { return !medal->WasSeen(); })));
}

bool MedalsManager::TutorialCompleted() const {
    return _save != nullptr && _save->MedalTutorialCompleted();
}

void MedalsManager::TryCompleteTutorial() {
    if (_save != nullptr && !_playerMedals.empty()) {
        _save->SetMedalTutorialCompleted(true);
    }
}

std::vector<std::string> MedalsManager::GetEncodedEquippedMedals() const {
    return EncodeFeaturedMedals(_featured);
}

FeaturedMedals MedalsManager::DecodeEquippedMedals(const std::vector<std::string>& entries,
                                                   bool isPlayer) const {
    // Without a factory the entries cannot be decoded, and the slots returned are then empty.
    if (isPlayer || !_factory) {
        return _featured;
    }
    return DecodeFeaturedMedals(entries, *_factory, TimeManager::UTCNow());
}

namespace {

// A medal as its analytics events name it.
Runtime::JsonObjectText MedalParameters(const Medal& medal) {
    Runtime::JsonObjectText parameters;
    parameters.Add("medal_id", medal.Id())
        .Add("medal_name", medal.Name())
        .Add("medal_grade", medal.Level());
    return parameters;
}

}  // namespace

void MedalsManager::Track(const std::string& event, const Medal& medal,
                          std::optional<int> slot) const {
    Runtime::JsonObjectText parameters = MedalParameters(medal);
    // Tests whether a slot was given, not its value, so slot 0 is still sent as a slot.
    if (slot) {
        parameters.Add("slot", *slot);
    } else {
        parameters.Add("amount", 1);
    }
    MedalsServices::Current().TrackMedalEvent(event, parameters.Text());
}

namespace {

// One more opening; a hostile save's count stays at the largest.
std::int32_t NextMedalScreenOpenCount(std::int32_t before) {
    // The largest value is tested first because adding 1 to it would overflow. A negative count
    // starts over: -5 becomes 1.
    return before == std::numeric_limits<std::int32_t>::max() ? before : std::max(before, 0) + 1;
}

}  // namespace

void MedalsManager::TrackCollectionOpened() {
    if (_save == nullptr) {
        return;
    }
    const std::int32_t count = NextMedalScreenOpenCount(_save->MedalCollectionOpenCount());
    _save->SetMedalCollectionOpenCount(count);
    std::vector<Runtime::JsonObjectText> medals;
    for (const std::shared_ptr<Medal>& medal : _playerMedals) {
        medals.push_back(MedalParameters(*medal));
        // Medals that are not featured are listed too, with -1 as their slot.
        medals.back().Add("slot", medal->SlotId());
    }
    MedalsServices::Current().TrackMedalWindowOpen("medal_collection_window_open", count,
                                                   Runtime::JsonArrayText(medals));
}

void MedalsManager::TrackPreviewOpened(const Medal& medal) {
    if (_save == nullptr) {
        return;
    }
    // The preview has a counter of its own, separate from that of the collection screen.
    const std::int32_t count = NextMedalScreenOpenCount(_save->MedalPreviewOpenCount());
    _save->SetMedalPreviewOpenCount(count);
    MedalsServices::Current().TrackMedalWindowOpen("medal_window_open", count,
                                                   MedalParameters(medal).Text());
}

void RegisterMedalsManagerComponentTypes() {
    Engine::ComponentTypes::Register<MedalsManager>();
}

}  // namespace Game
