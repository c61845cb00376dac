/*
 * Keeps a small set of attention bits in one status value and pushes that value to registered
 * listeners. Race events and a repeating poll lead to HandleNotifications, which derives the three
 * mission bits from the manager's active mission and cache, while mail events lead to
 * UpdateRewardMilestone, which derives the letter bit. Both go through
 * UpdateNotificationByCondition, so a bit is cleared as readily as it is set. Initialize must come
 * before the bits can be anything but clear by recomputation, since without a manager each
 * condition is false.
 */
#include "regatta/regatta_notifications.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/liveops/game_letter.h"
#include "liveops/mail/letter.h"
#include "liveops/mail/mail_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"

namespace Game::Regatta {

RUNTIME_ENUM_MEMBERS(RegattaNotificationType, None, MissionCompleted, RewardMilestone, HasMissions,
                     MissionExpired, All)

bool IsUnclaimedScoreRewardLetter(const Loomwork::Mail::LetterPtr& letter) {
    // The cast yields null for a null letter as well as for a letter of another class, so both
    // count as no reward letter.
    const auto* gameLetter = dynamic_cast<const GameLetter*>(letter.get());
    return gameLetter && gameLetter->LetterType() == GameLetterType::LeaderboardScoreReward
           && !gameLetter->IsClaimed();
}

void RegattaNotifications::Initialize(RegattaManager& manager) {
    // Dropping the earlier poll and subscriptions first lets a second Initialize replace them
    // instead of running two sets side by side.
    Dispose();
    // Set before anything is subscribed or started, because the handlers and the poll read it.
    _manager = &manager;
    _statusUpdated = manager.RegattaStatusUpdated.Subscribe(
        [this](const std::optional<RegattaStatus>&) { HandleNotifications(); });
    _missionsStatusUpdated = manager.MissionsStatusUpdated.Subscribe(
        [this](const RegattaMissionsStatus&) { HandleNotifications(); });
    _pollRoutine = manager.StartRoutine(Poll());
    Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
    _lettersSynced = mail.SyncLettersCompleted().Subscribe(
        [this](const Loomwork::Mail::SyncLettersResultPtr&) { UpdateRewardMilestone(); });
    _letterClaimed = mail.LetterClaimed().Subscribe(
        [this](const Loomwork::Mail::LetterPtr&) { UpdateRewardMilestone(); });
    // The letter bit is otherwise recomputed only on mail events or an acknowledgement, so letters
    // already present need this first pass.
    UpdateRewardMilestone();
    HandleNotifications();
}

// Listeners and the status value are kept, so registrations carry over to the next Initialize,
// which recomputes all four bits. Calling it twice, or before Initialize, is harmless: the manager
// is null then and the rest is resetting empty members.
void RegattaNotifications::Dispose() {
    if (_manager) {
        // Needs both the manager and the handle, so it has to run before either is reset below.
        _manager->StopRoutine(_pollRoutine);
    }
    _pollRoutine = {};
    _statusUpdated = {};
    _missionsStatusUpdated = {};
    _lettersSynced = {};
    _letterClaimed = {};
    _manager = nullptr;
}

Engine::Routine RegattaNotifications::Poll() {
    // The loop has no exit of its own; it runs until Dispose stops the routine.
    while (true) {
        HandleNotifications();
        co_yield Engine::WaitForSeconds{PollSeconds};
    }
}

void RegattaNotifications::AddListener(IRegattaNotificationListener& listener) {
    // A listener already registered is neither added again nor told again. The list holds bare
    // pointers, so a listener must be removed before it is destroyed.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) != _listeners.end()) {
        return;
    }
    _listeners.push_back(&listener);
    listener.OnNotificationUpdated(_status, true);
}

void RegattaNotifications::RemoveListener(IRegattaNotificationListener& listener) {
    std::erase(_listeners, &listener);
}

void RegattaNotifications::UpdateRewardMilestone() {
    UpdateNotificationByCondition(_manager && _manager->HasUnacknowledgedOngoingRewardMails(),
                                  RegattaNotificationType::RewardMilestone, true);
}

void RegattaNotifications::MarkPostLettersAsAcknowledged() {
    RegattaCache* cache = _manager ? _manager->Cache() : nullptr;
    Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
    if (!cache || !mail.IsReady()) {
        return;
    }
    // The first acknowledgement creates the record; later ones extend the same list.
    if (!cache->Notifications) {
        cache->Notifications = Sunmeadow::Cache::CachedValue<NotificationData>(NotificationData{});
    }
    std::vector<std::string>& acknowledged = cache->Notifications->Value.AcknowledgedRewardMails;
    if (const Loomwork::Mail::LettersPtr letters = mail.Letters()) {
        for (const Loomwork::Mail::LetterPtr& letter : *letters) {
            // Ids already in the list are skipped, so repeated calls do not make it grow with
            // duplicates.
            if (IsUnclaimedScoreRewardLetter(letter)
                && std::find(acknowledged.begin(), acknowledged.end(), letter->Id())
                       == acknowledged.end()) {
                acknowledged.push_back(letter->Id());
            }
        }
    }
    UpdateRewardMilestone();
    Notify();
}

bool RegattaNotifications::CanTakeMission() const {
    if (!_manager) {
        return false;
    }
    const std::shared_ptr<RegattaMission> active = _manager->ActiveMission();
    // A completed mission does not block taking, but an expired one does. MissionCompleted and
    // HasMissions can therefore be set together, giving 1 | 4 = 5, while MissionExpired and
    // HasMissions cannot come from the same held mission.
    if (active && active->GetMissionState() != RegattaMission::State::Completed) {
        return false;
    }
    const RegattaCache* cache = _manager->Cache();
    if (!cache || !cache->MissionsStatus || cache->MissionsStatus->Value.MissionsLeft <= 0) {
        return false;
    }
    if (!cache->MissionsList || cache->MissionsList->IsExpired()) {
        return false;
    }
    return std::any_of(cache->MissionsList->Value.begin(), cache->MissionsList->Value.end(),
                       [](const std::shared_ptr<RegattaMission>& mission) {
                           return mission
                                  && mission->GetMissionState() == RegattaMission::State::Available;
                       });
}

void RegattaNotifications::HandleNotifications() {
    const std::shared_ptr<RegattaMission> active = _manager ? _manager->ActiveMission() : nullptr;
    const RegattaMission::State state =
        active ? active->GetMissionState() : RegattaMission::State::Empty;
    // The three updates pass false for notify, so listeners hear once, after all mission bits
    // agree. With no active mission the state is Empty, which clears both the completed and the
    // expired bit.
    UpdateNotificationByCondition(state == RegattaMission::State::Completed,
                                  RegattaNotificationType::MissionCompleted, false);
    UpdateNotificationByCondition(CanTakeMission(), RegattaNotificationType::HasMissions, false);
    UpdateNotificationByCondition(state == RegattaMission::State::Expired,
                                  RegattaNotificationType::MissionExpired, false);
    Notify();
}

void RegattaNotifications::AddNotification(RegattaNotificationType type, bool notify) {
    _status = _status | type;
    if (notify) {
        Notify();
    }
}

void RegattaNotifications::ClearNotifications(RegattaNotificationType type, bool notify) {
    // The complement stays within the four defined bits: clearing HasMissions (4) from 5 computes
    // 5 & 11 = 1, leaving MissionCompleted alone.
    _status = _status & ~type;
    if (notify) {
        Notify();
    }
}

void RegattaNotifications::UpdateNotificationByCondition(bool condition,
                                                         RegattaNotificationType type,
                                                         bool notify) {
    if (condition) {
        AddNotification(type, notify);
    } else {
        ClearNotifications(type, notify);
    }
}

void RegattaNotifications::Notify() {
    // A copy, newest first: listeners may leave or join while they are told; one that left is
    // not told any more.
    const std::vector<IRegattaNotificationListener*> listeners(_listeners.rbegin(),
                                                               _listeners.rend());
    for (IRegattaNotificationListener* listener : listeners) {
        // Compares pointers only, so a listener that was removed and destroyed during this round
        // is not touched.
        if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) {
            continue;
        }
        try {
            // Reads the current status for each call, so if one listener changes a bit, those told
            // after it get the newer value.
            listener->OnNotificationUpdated(_status, true);
        } catch (const std::exception& error) {
            Runtime::Console::LogError(
                Runtime::Format("Error while notifying listener: {0}", std::string(error.what())));
        }
    }
}

}  // namespace Game::Regatta
