/*
 * Keeps the published profile in step with the local save through two separate paths: the profile
 * record goes through a serialized write queue, while the flag and name are set directly on the
 * account. Init must come first; it starts a validation, a routine that waits for the services and
 * the account, reads the server's record and hands a differing local one to SyncUserMetadata.
 * Reported changes enter through the same method, and SendMetadata either sends the text or parks
 * it behind the write in flight. Continuations reach the manager through a weak Liveness and
 * compare the validation's run number, so late answers are dropped. Deinit stops the routine,
 * answers the waiting callers with false and cancels the token.
 */
#include "social/profile/user_profile_cloud_sync_manager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "backend/results/execute_safe_then.h"
#include "backend/services/quillbay_services_client.h"
#include "extensions/core/tarn_yield.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/flag_data_container.h"
#include "save/islands_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/wardrobe_data.h"
#include "social/profile/user_profile_sources.h"

namespace Game {

namespace {

using Sunmeadow::Nakama::ExecuteSafeThen;

// Published truncated toward zero; a value that is not finite is 0, a huge one saturates.
int UserProfileStat(float value) {
    // Tested first because NaN compares false with both limits below and would reach the cast,
    // which is undefined for it.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Widening to double lets both int limits be represented exactly, which float cannot do for
    // the maximum. So 87.9 gives 87, -0.5 gives 0 and 1e30 gives the int maximum.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(truncated);
}

// The server's record; none for a text that does not read as one.
std::optional<Clans::UserMetadata> UserProfileServerRecord(const std::string& text) {
    // A blank text means nothing has been published yet, which is a valid state and not a read
    // failure, so it yields the default record for the comparison.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return Clans::UserMetadata::Default();
    }
    Clans::UserMetadata record;
    try {
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(record));
    } catch (const std::exception& error) {
        Runtime::Console::Log(std::string("The published profile does not read: ") + error.what());
        // An empty result never equals a local record, so a validation overwrites an unreadable
        // profile instead of failing on it.
        return std::nullopt;
    }
    return record;
}

}  // namespace

// Continuations of calls in flight hold this weakly: a destroyed manager is never touched.
struct UserProfileCloudSyncManager::Liveness {
    // Not owning. The manager's `_alive` keeps this struct alive, and OnDestroy resets it, after
    // which a continuation's lock() finds nothing.
    UserProfileCloudSyncManager* owner;
};

// The latest profile waiting for the write in flight, with every caller waiting for it.
struct UserProfileCloudSyncManager::QueuedWrite {
    std::string text;
    // Entries may be empty functions, since SyncUserMetadata passes on whatever it was given; they
    // are tested before each call.
    std::vector<Done> callbacks;
};

UserProfileCloudSyncManager::UserProfileCloudSyncManager()
    : _alive(std::make_shared<Liveness>(Liveness{this})) {}

// Defined here because the header only forward-declares QueuedWrite and CancellationTokenSource,
// and the unique_ptr members need the complete types to delete them.
UserProfileCloudSyncManager::~UserProfileCloudSyncManager() = default;

Engine::Ref<UserProfileCloudSyncManager> UserProfileCloudSyncManager::Instance() {
    return Engine::FindAnyObjectByType<UserProfileCloudSyncManager>(
        Engine::FindObjectsInactive::Include);
}

void UserProfileCloudSyncManager::Init(std::shared_ptr<UserProfileSources> sources) {
    // A second Init is ignored and the first sources stay in use.
    if (_inited) {
        return;
    }
    _sources = std::move(sources);
    _inited = true;
    // Created before the validation starts, because the read and the writes take their token from
    // it. It exists only between Init and Deinit.
    _cancellation = std::make_unique<Runtime::CancellationTokenSource>();
    ValidateMyCloudProfile();
}

void UserProfileCloudSyncManager::Deinit() {
    if (!_inited) {
        return;
    }
    // Cleared before the callbacks below run, so that one calling SyncUserMetadata again is
    // answered false instead of queueing a new write.
    _inited = false;
    StopRoutine(_syncRoutine);
    _syncRoutine = {};
    _syncing = false;
    if (_queued) {
        // Taken out of the member first, so the list being walked cannot change if a callback
        // comes back into the manager.
        const std::unique_ptr<QueuedWrite> dropped = std::move(_queued);
        for (const Done& callback : dropped->callbacks) {
            if (callback) {
                callback(false);
            }
        }
    }
    // `_writing` is left as it is: the continuation of the write in flight clears it, and a write
    // made after a new Init queues behind that one until then.
    _cancellation->Cancel();
    _cancellation.reset();
}

void UserProfileCloudSyncManager::OnDestroy() {
    // The calls in flight find no owner from here on.
    Deinit();
    _alive.reset();
}

bool UserProfileCloudSyncManager::IsSyncActive() const {
    return _sources && (_sources->IsClanFeatureActive() || _sources->IsLeaderboardJoined());
}

bool UserProfileCloudSyncManager::IsServicesReady() const {
    return _sources && _sources->Client() != nullptr && _sources->AreManagersReady();
}

void UserProfileCloudSyncManager::ValidateMyCloudProfile() {
    if (!_inited || _syncing) {
        return;
    }
    _syncing = true;
    // Raised before the routine starts, so the read it issues captures this run's number.
    ++_validationRun;
    _syncRoutine = StartRoutine(ValidationRoutine());
    if (!_syncRoutine.IsRunning()) {
        // Refused: the manager's object is not running.
        _syncing = false;
    }
}

Engine::Routine UserProfileCloudSyncManager::ValidationRoutine() {
    co_yield Tarn::Yield::WaitForSecondsUntil([this] { return IsServicesReady(); }, 1.0f);
    // Asked only once the services are ready. An inactive sync ends the validation here, with
    // nothing read or written.
    if (!IsSyncActive()) {
        EndValidation();
        co_return;
    }
    co_yield Tarn::Yield::WaitForSecondsUntil(
        [this] {
            const auto client = _sources->Client();
            return client != nullptr && client->HasAccount();
        },
        1.0f, true);
    // Only starts the read; the flag and name check follows without waiting for it. The routine
    // then finishes while `_syncing` stays true until the read's or the write's continuation calls
    // EndValidation.
    LoadMetadataAndSyncIfNeeded();
    CheckFlagAndName();
}

void UserProfileCloudSyncManager::CheckFlagAndName() {
    const auto client = _sources->Client();
    const auto account = client ? client->Account() : nullptr;
    if (!account) {
        return;
    }
    const Clans::UserFlagData local = GenerateLocalFlagData();
    const std::string& avatar = account->AvatarUrl();
    std::optional<std::string> published;
    // Only a JSON object can carry a flag. A plain picture URL or an empty one leaves `published`
    // without a value, which differs from a set local flag and so gets replaced.
    if (avatar.starts_with("{")) {
        published = Clans::UserFlagData::FromJson(avatar).FlagDataString;
    }
    // Only the flag string is compared, so an avatar record with the same flag but additional keys
    // counts as equal and is not rewritten.
    if (published != local.FlagDataString) {
        SyncFlagData(local, true);
    }
    // A blank name is no name: it never wipes the published one.
    const auto save = _sources->Save();
    const std::string name = save ? AreaOf<CoreSaveArea>(*save).PlayerName() : std::string();
    // Assigned only when it differs, so a matching name causes no change to the account.
    if (name.find_first_not_of(" \t\r\n") != std::string::npos && account->DisplayName() != name) {
        account->SetDisplayName(name);
    }
}

void UserProfileCloudSyncManager::LoadMetadataAndSyncIfNeeded() {
    const auto client = _sources->Client();
    using Result = Sunmeadow::Nakama::OperationResultOf<std::string>;
    std::weak_ptr<Liveness> alive = _alive;
    // Identifies this validation. If Deinit and Init happen while the read is in flight, `_inited`
    // is true again but the run has gone from 1 to 2, so the old answer neither writes nor ends
    // run 2.
    const int run = _validationRun;
    static_cast<void>(ExecuteSafeThen<Result>(
        [client, token = _cancellation->Token()] {
            return client->GetUserMetadataJsonAsync(token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "ValidateMyCloudProfile",
        [alive, run](const Result& result) {
            const auto live = alive.lock();
            // A validation stopped by Deinit ends there, even when a newer one runs.
            if (!live || !live->owner->_inited || live->owner->_validationRun != run) {
                return;
            }
            UserProfileCloudSyncManager& self = *live->owner;
            if (!result.IsSuccess()) {
                self.EndValidation();
                return;
            }
            const std::optional<Clans::UserMetadata> local = self.GenerateUserMetadata();
            // Without a local record this test fails on purpose: SyncUserMetadata then tries to
            // build one once more and, failing that, answers false, which ends the validation.
            if (local && UserProfileServerRecord(result.Value()) == *local) {
                self.EndValidation();
                return;
            }
            // Forced, because the sync may have turned inactive since the routine checked it.
            self.SyncUserMetadata(
                local,
                [alive, run](bool) {
                    if (const auto owner = alive.lock();
                        owner && owner->owner->_validationRun == run) {
                        owner->owner->EndValidation();
                    }
                },
                true);
        }));
}

void UserProfileCloudSyncManager::EndValidation() {
    _syncing = false;
    _syncRoutine = {};
}

void UserProfileCloudSyncManager::SyncUserMetadata(std::optional<Clans::UserMetadata> metadata,
                                                   Done callback, bool isForce) {
    const auto client = _sources ? _sources->Client() : nullptr;
    // Each refusal answers the callback with false before returning, so a caller waiting on it is
    // not left hanging.
    if (!client || !client->HasAccount() || (!isForce && !IsSyncActive()) || !_inited) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // An empty record stands for "build it now", just like none, so it is not published as it is.
    if (!metadata || metadata->IsEmpty()) {
        metadata = GenerateUserMetadata();
    }
    if (!metadata) {
        if (callback) {
            callback(false);
        }
        return;
    }
    SendMetadata(metadata->ToString(), {std::move(callback)});
}

// Requires a client and a live `_cancellation`, which SyncUserMetadata has checked through
// `_inited`. Calls with records 5, 6 and 7 in a row send 5 at once, park 6, then replace its text
// with 7; the callers of 6 and 7 both hear the result of writing 7.
void UserProfileCloudSyncManager::SendMetadata(std::string text, std::vector<Done> callbacks) {
    if (_writing) {
        // The newest record replaces the waiting one; its callers hear how the newer went.
        if (!_queued) {
            _queued = std::make_unique<QueuedWrite>();
        }
        _queued->text = std::move(text);
        for (Done& callback : callbacks) {
            _queued->callbacks.push_back(std::move(callback));
        }
        return;
    }
    _writing = true;
    std::weak_ptr<Liveness> alive = _alive;
    static_cast<void>(ExecuteSafeThen<Sunmeadow::Nakama::OperationResult>(
        [client = _sources->Client(), text = std::move(text), token = _cancellation->Token()] {
            return client->WriteUserMetadataAsync(text, token);
        },
        [alive](const Status& status) {
            if (auto live = alive.lock()) {
                live->owner->HandleError(status);
            }
        },
        "SyncUserMetadata",
        [alive,
         callbacks = std::move(callbacks)](const Sunmeadow::Nakama::OperationResult& result) {
            const auto live = alive.lock();
            if (!live) {
                return;
            }
            UserProfileCloudSyncManager& self = *live->owner;
            self._writing = false;
            for (const Done& callback : callbacks) {
                if (callback) {
                    callback(result.IsSuccess());
                }
            }
            // The waiting record goes out with all its collected callers as the next write.
            if (self._queued && self._inited) {
                std::unique_ptr<QueuedWrite> next = std::move(self._queued);
                self.SendMetadata(std::move(next->text), std::move(next->callbacks));
            }
        }));
}

void UserProfileCloudSyncManager::SyncFlagData(const Clans::UserFlagData& flagData, bool isForce) {
    const auto client = _sources ? _sources->Client() : nullptr;
    const auto account = client && client->HasAccount() ? client->Account() : nullptr;
    if (!account || (!isForce && !IsSyncActive())) {
        return;
    }
    const Clans::UserFlagData flag = flagData.IsEmpty() ? GenerateLocalFlagData() : flagData;
    // Still empty when there is no save to read a flag from; the published avatar is then left
    // alone.
    if (!flag.IsEmpty()) {
        account->SetAvatarUrl(flag.ToString());
    }
}

std::optional<Clans::UserMetadata> UserProfileCloudSyncManager::GenerateUserMetadata() const {
    const auto save = _sources ? _sources->Save() : nullptr;
    // Each source is asked only if the one before it answered, so the single test of `medals`
    // below also guarantees that `save` and `hero` are set.
    const auto hero = save ? _sources->Hero() : std::nullopt;
    auto medals = hero ? _sources->FeaturedMedals() : std::nullopt;
    if (!medals) {
        return std::nullopt;
    }
    Clans::UserMetadata record;
    record.SetLevel(AreaOf<ExperienceArea>(*save).XPLevel());
    record.IsPremium = _sources->IsPremium();
    record.HelpRequestsResponded = AreaOf<CoreSaveArea>(*save).ClanmatesHelpedCount();
    // Set even when nothing is worn, so an empty outfit of gear is published as an empty list and
    // not as null.
    record.Equipment.emplace();
    for (const auto& [slot, key] : AreaOf<EquipmentArea>(*save).GetEquippedItems()) {
        static_cast<void>(slot);
        // An equipped key may point at an item the inventory no longer holds; such a slot is left
        // out.
        if (const auto item = AreaOf<EquipmentArea>(*save).GetItemFromInventory(key)) {
            record.Equipment->push_back(Clans::EquippedItemData{
                .ID = item->Id(), .Level = item->StoredLevel(), .Rarity = item->Rarity()});
        }
    }
    // Without an outfit the wardrobe stays unset and is published as null, unlike the equipment.
    if (const CharacterOutfitData* outfit =
            AreaOf<PetsAndBackpacksArea>(*save).GetWardrobeData().GetCharacterOutfitData(
                WardrobeCharacterType::Hero)) {
        record.Wardrobe.emplace(outfit->SelectedItems().begin(), outfit->SelectedItems().end());
    }
    record.Backpack = AreaOf<PetsAndBackpacksArea>(*save).GetActivePlayerBackpack();
    record.SetHealthValue(UserProfileStat(hero->health));
    record.SetAttackValue(UserProfileStat(hero->attack));
    record.MedalsData = std::move(medals);
    return record;
}

Clans::UserFlagData UserProfileCloudSyncManager::GenerateLocalFlagData() const {
    Clans::UserFlagData flag;
    // Without a save the flag stays empty, which SyncFlagData takes as nothing to publish.
    if (const auto save = _sources ? _sources->Save() : nullptr) {
        flag.FlagDataString = AreaOf<IslandsArea>(*save).GetIslandFlagData("Level").ToString();
    }
    return flag;
}

void UserProfileCloudSyncManager::HandleError(const Status& status) {
    // Listeners are told before the status is logged, and they hear of failed reads and failed
    // writes alike.
    ErrorHandled.Raise(status);
    status.LogAsCloud(&ScreenErrorNotification::IsExceptionHidden);
}

}  // namespace Game
