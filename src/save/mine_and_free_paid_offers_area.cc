/*
 * Keeps the save's mine records and moves its free-and-paid offer sessions on when callers ask.
 * Mine records are made on demand, and a saved flag lets the starting tools be granted once. Offer
 * calls come in pairs, a query that answers without starting a session and an update that may
 * start one; both run the same Prepare step first, so even a query can create or replace the
 * stored session. Regular offers follow the settings list with a cooldown between them, while an
 * event has one session kept under its event id.
 */
#include "save/mine_and_free_paid_offers_area.h"

#include <algorithm>

#include "extensions/core/tarn_date_time_utils.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

namespace {

const FreePaidOfferSettings& FreePaid() {
    return GameSettings::Get().FreePaidOfferSettings();
}

Runtime::DateTime MineOffersNow() {
    return GameSaveServices::Current().DeviceUtcNow();
}

}  // namespace

RUNTIME_RECORD_PART(MineAndFreePaidOffersArea)

void MineAndFreePaidOffersArea::GrantInitialResources() {
    GameSaveData& save = OwningSave(*this);
    for (const ResourceSet& tools :
         GameSettings::Get().GetMineMiniGameSettings().InitialToolCounts()) {
        save.AddResource(std::string(PlayerStorage::kPlayerStorageId), tools.Type(), tools.Count(),
                         "initial_tool_counts");
    }
    // Saved with the record, so a reloaded save does not get the tools again. This method does not
    // test the flag itself; both record getters do so before they call it.
    _playerGrantedInitialResources = true;
}

// try_emplace keeps an existing record and adds a null slot for a new id; the null test then fills
// that slot, and also one that was stored as null. The answer refers to the map's own slot, so
// copy the pointer if it must outlive TryRemoveMinigameContainerById.
const MineAndFreePaidOffersArea::MineContainerPtr&
MineAndFreePaidOffersArea::GetMinigameContainerById(const std::string& miniGameId) {
    if (!_playerGrantedInitialResources) {
        GrantInitialResources();
    }
    MineContainerPtr& container = _mineMiniGameContainers.try_emplace(miniGameId).first->second;
    if (container == nullptr) {
        container = std::make_shared<MineMiniGame::Container>();
    }
    return container;
}

void MineAndFreePaidOffersArea::TryRemoveMinigameContainerById(const std::string& miniGameId) {
    // The tutorial mark is cleared only along with a record: for a mine without one the call
    // changes nothing, even if its id is in the completed list.
    if (_mineMiniGameContainers.contains(miniGameId)) {
        SetCompleteMinigameTutorial(miniGameId, false);
        _mineMiniGameContainers.erase(miniGameId);
    }
}

const MineAndFreePaidOffersArea::MineContainerPtr&
MineAndFreePaidOffersArea::GetMineMiniGameContainer() {
    if (_mineMiniGameContainer == nullptr) {
        _mineMiniGameContainer = std::make_shared<MineMiniGame::Container>();
        if (!_playerGrantedInitialResources) {
            GrantInitialResources();
        }
    }
    return _mineMiniGameContainer;
}

bool MineAndFreePaidOffersArea::IsMinigameTutorialCompleted(const std::string& minigameId) const {
    return std::ranges::find(_minigameCompletedTutorials, minigameId)
           != _minigameCompletedTutorials.end();
}

// An id is added only when absent, so a repeated call changes nothing and a single erase is enough
// to clear the mark.
void MineAndFreePaidOffersArea::SetCompleteMinigameTutorial(const std::string& minigameId,
                                                            bool value) {
    auto found = std::ranges::find(_minigameCompletedTutorials, minigameId);
    if (value && found == _minigameCompletedTutorials.end()) {
        _minigameCompletedTutorials.push_back(minigameId);
    } else if (!value && found != _minigameCompletedTutorials.end()) {
        _minigameCompletedTutorials.erase(found);
    }
}

void MineAndFreePaidOffersArea::MinerVipOfferWasShown() {
    // Set before the event is raised, so a listener that asks WasMinerVipOfferShown already gets
    // true.
    _minervipOffernWasShown = true;
    MinerVipOfferShown.Raise();
}

// The id is compared with that of the settings entry, so a session whose entry is null matches no
// offer and the answer is null.
MineAndFreePaidOffersArea::SessionPtr
MineAndFreePaidOffersArea::GetCurrentFreePaidSession(const std::string& offerId) const {
    const SessionPtr& session = _freePaidOfferSessionData;
    const FreePaidOfferEntry* entry = session == nullptr ? nullptr : session->OfferEntry();
    return entry != nullptr && entry->OfferId() == offerId ? session : nullptr;
}

// The start time itself already counts as reached. Its default is DateTime::MinValue, so nothing
// is held back until PrepareRegularSession sets a first cooldown.
bool MineAndFreePaidOffersArea::IsFreePaidCanStart() const {
    return MineOffersNow() >= _nextFreePaidOfferStartTime;
}

// A session without a settings entry has no lock mission to ask about and counts as locked.
bool MineAndFreePaidOffersArea::IsLockMissionCompleted(const FreePaidSessionData& session) const {
    const FreePaidOfferEntry* entry = session.OfferEntry();
    return entry != nullptr && OwningSave(*this).IsMissionCompleted(entry->MissionLock());
}

// The null test must come first, since the later ones dereference the offer. The cooldown is
// tested here and not when a session is created: the next session becomes current at once and then
// waits until it is ready.
bool MineAndFreePaidOffersArea::IsFreePaidOfferReady(const SessionPtr& offer) const {
    return offer != nullptr && IsLockMissionCompleted(*offer) && IsFreePaidCanStart()
           && !offer->IsExpireByProgress(OwningSave(*this));
}

// The event test asks about the place, not about a session: an event ladder that is already
// completed or expired still keeps regular offers out of its locations while that event is the
// active one.
bool MineAndFreePaidOffersArea::IsGameStateValidForFreePaidOffer() const {
    GameSaveServices& services = GameSaveServices::Current();
    if (!FreePaid().IsEnabled() || !services.IsNetworkReachable()
        || services.IsLevelClosedToFreePaidOffers()) {
        return false;
    }
    // Where an event offer can run, no regular offer runs.
    return !IsLocationIsValidForGameEventFreePaidOffer(services.ActiveGameEventId(),
                                                       services.CurrentLevelName());
}

// Entries are tried in settings order. The lock mission is not looked at here, so a session can be
// stored while still locked; IsFreePaidOfferReady holds it back until the mission is done.
const MineAndFreePaidOffersArea::SessionPtr& MineAndFreePaidOffersArea::CreateOffer() {
    const GameSaveData& save = OwningSave(*this);
    const auto& offers = FreePaid().Offers();
    auto first = std::ranges::find_if(offers, [&](const FreePaidOfferEntry& entry) {
        return entry.IsEnabled() && !save.IsMissionCompleted(entry.MissionExpiration());
    });
    _freePaidOfferSessionData =
        first == offers.end() ? nullptr : std::make_shared<FreePaidSessionData>(first->OfferId());
    return _freePaidOfferSessionData;
}

// Entries are matched by address, so OfferEntry must point into this same list for a match. With
// offers A, B and C, a previous B gives C; a previous C gives the end, the current session becomes
// null, and the next PrepareRegularSession that gets past its state check begins again with
// CreateOffer.
const MineAndFreePaidOffersArea::SessionPtr&
MineAndFreePaidOffersArea::CreateNextOffer(const FreePaidSessionData& previous) {
    const auto& offers = FreePaid().Offers();
    const FreePaidOfferEntry* previousEntry = previous.OfferEntry();
    auto position = std::ranges::find_if(
        offers, [&](const FreePaidOfferEntry& entry) { return &entry == previousEntry; });
    // Not among the regular offers: the first one follows.
    auto next = position == offers.end() ? offers.begin() : position + 1;
    _freePaidOfferSessionData =
        next == offers.end() ? nullptr : std::make_shared<FreePaidSessionData>(next->OfferId());
    return _freePaidOfferSessionData;
}

// Moves on by at most one ended session per call: the replacement is returned without being
// validated or tested for its own end, which is left to the callers and to the next call.
MineAndFreePaidOffersArea::SessionPtr MineAndFreePaidOffersArea::PrepareRegularSession() {
    if (!IsGameStateValidForFreePaidOffer()) {
        return nullptr;
    }
    // A copy of the pointer, so the old session stays alive while CreateNextOffer reads it and
    // replaces the member.
    SessionPtr session = _freePaidOfferSessionData;
    if (session == nullptr || session->OfferEntry() == nullptr) {
        session = CreateOffer();
    }
    if (session == nullptr) {
        return nullptr;
    }
    // A ladder that fails validation (say fewer cards than its window after a remote change) is
    // never offered, but ends like a finished one so that the ladders after it still follow.
    const bool broken = !session->ValidateIndexes();
    if (broken) {
        Runtime::Console::LogWarning("The free-and-paid offer \"" + session->OfferId()
                                     + "\" is not valid; the next one follows after the "
                                       "cooldown.");
    }
    Runtime::DateTime now = MineOffersNow();
    if (broken || session->IsCompleted() || session->IsExpired(now)
        || session->IsExpireByProgress(OwningSave(*this))) {
        // Counted from the call that notices the end, not from the end itself. With a cooldown of
        // 30 minutes, a session that expired at 10:00 and is first looked at at 11:00 holds the
        // next one back until 11:30.
        _nextFreePaidOfferStartTime =
            Tarn::DateTimeUtils::SaturatingAddMinutes(now, FreePaid().OfferCooldownMinutes());
        session = CreateNextOffer(*session);
    }
    return session;
}

bool MineAndFreePaidOffersArea::TryGetFreePaidOffer(const SessionCallback& callback,
                                                    bool /*showErrorAlert*/) {
    SessionPtr session = PrepareRegularSession();
    // The callback runs only when the answer is true; a refusal is told by the return value alone.
    if (session == nullptr || session->IsExpireByProgress(OwningSave(*this))
        || !IsFreePaidOfferReady(session)) {
        return false;
    }
    if (callback) {
        callback(session);
    }
    return true;
}

void MineAndFreePaidOffersArea::UpdateFreePaidOfferState(const SessionCallback& callback) {
    SessionPtr session = PrepareRegularSession();
    if (session == nullptr) {
        return;
    }
    // A running session skips the readiness test, so it is neither started nor counted a second
    // time.
    if (!session->IsActive()) {
        if (IsFreePaidOfferReady(session)) {
            session->Start(MineOffersNow());
            UpdateFreePaidOpenCounter(session->OfferId());
        }
        // The start above happens with or without a callback. A session that was not ready is
        // still inactive here and is not reported.
        if (!callback || !session->IsActive()) {
            return;
        }
    }
    if (callback) {
        callback(session);
    }
}

// The map is made on first use, and a read through GetFreePaidStartCounter counts as use, which is
// why that getter is not const.
Runtime::OrderedMap<std::string, int>& MineAndFreePaidOffersArea::OpenCounter() {
    if (!_freePaidOfferOpenCounter) {
        _freePaidOfferOpenCounter.emplace();
    }
    return *_freePaidOfferOpenCounter;
}

int MineAndFreePaidOffersArea::GetFreePaidStartCounter(const std::string& offerId) {
    return OpenCounter().try_emplace(offerId, 0).first->second;
}

// Regular and event starts are both counted here under the offer id, so an offer run both ways has
// one total. An unknown offer is stored as 0 and leaves its first call as 1.
int MineAndFreePaidOffersArea::UpdateFreePaidOpenCounter(const std::string& offerId) {
    int& counter = OpenCounter().try_emplace(offerId, 0).first->second;
    counter = Runtime::SafePlus(counter, 1);
    return counter;
}

// Judges from the settings and services alone, without looking at any session. An empty event id
// means that no event runs and is refused before the settings are searched.
bool MineAndFreePaidOffersArea::IsLocationIsValidForGameEventFreePaidOffer(
    const std::string& activeGameEventId, const std::string& locationName) const {
    if (!FreePaid().IsEnabled() || !GameSaveServices::Current().IsNetworkReachable()
        || activeGameEventId.empty()) {
        return false;
    }
    const EventFreePaidOfferData* description =
        FreePaid().GetGameEventOfferDescription(activeGameEventId);
    return description != nullptr && description->IsLocationValid(locationName);
}

// Answers the stored session whatever its state, also a completed or expired one; callers test
// that themselves.
MineAndFreePaidOffersArea::SessionPtr MineAndFreePaidOffersArea::GetActiveGameEventFreePaidOffer(
    const std::string& activeGameEventId) const {
    auto found = _activeGameEventFreepaidOffers.find(activeGameEventId);
    return found == _activeGameEventFreepaidOffers.end() ? nullptr : found->second;
}

bool MineAndFreePaidOffersArea::IsLocationHasActiveEventFreePaidOffer(
    const std::string& activeGameEventId, const std::string& locationName) const {
    if (!IsLocationIsValidForGameEventFreePaidOffer(activeGameEventId, locationName)) {
        return false;
    }
    SessionPtr session = GetActiveGameEventFreePaidOffer(activeGameEventId);
    // IsActive alone is not enough for a session to be shown: completion and expiry are tested
    // separately, the latter against the device clock.
    return session != nullptr && session->IsActive() && !session->IsCompleted()
           && !session->IsExpired(MineOffersNow());
}

MineAndFreePaidOffersArea::SessionPtr
MineAndFreePaidOffersArea::TryCreateGameEventFreePaidOffer(const std::string& activeGameEventId) {
    const EventFreePaidOfferData* description =
        FreePaid().GetGameEventOfferDescription(activeGameEventId);
    if (description == nullptr || !description->OfferEntry().IsEnabled()) {
        return nullptr;
    }
    auto session = std::make_shared<FreePaidSessionData>(description->OfferEntry().OfferId());
    // Replaces a session already kept for the event, together with its progress, so callers come
    // here only when there is none or its entry is null. A disabled offer returns above and leaves
    // the map untouched.
    _activeGameEventFreepaidOffers.insert_or_assign(activeGameEventId, session);
    return session;
}

// Searches by offer id where the map is keyed by event id, so it walks the sessions and takes the
// first match in the map's order.
MineAndFreePaidOffersArea::SessionPtr
MineAndFreePaidOffersArea::GetActiveGameEventFreePaidSession(const std::string& offerId) const {
    for (const auto& [eventId, session] : _activeGameEventFreepaidOffers) {
        const FreePaidOfferEntry* entry = session == nullptr ? nullptr : session->OfferEntry();
        if (entry != nullptr && entry->OfferId() == offerId) {
            return session;
        }
    }
    return nullptr;
}

// Unlike the regular step, it has no next offer to move on to: an ended event session is returned
// as it is, and the callers turn it away.
MineAndFreePaidOffersArea::SessionPtr
MineAndFreePaidOffersArea::PrepareEventSession(bool recreateWithoutEntry) {
    GameSaveServices& services = GameSaveServices::Current();
    std::string eventId = services.ActiveGameEventId();
    if (!IsLocationIsValidForGameEventFreePaidOffer(eventId, services.CurrentLevelName())) {
        return nullptr;
    }
    SessionPtr session = GetActiveGameEventFreePaidOffer(eventId);
    if (session == nullptr) {
        session = TryCreateGameEventFreePaidOffer(eventId);
    }
    // Only the update asks for this. A session whose offer has no settings entry is replaced once
    // from the event's present description; if the new one has no entry either, there is nothing
    // to run.
    if (session != nullptr && recreateWithoutEntry && session->OfferEntry() == nullptr) {
        session = TryCreateGameEventFreePaidOffer(eventId);
        if (session != nullptr && session->OfferEntry() == nullptr) {
            return nullptr;
        }
    }
    return session;
}

bool MineAndFreePaidOffersArea::TryGetGameEventFreePaidOffer(const SessionCallback& callback,
                                                             bool /*showErrorAlert*/) {
    SessionPtr session = PrepareEventSession(false);
    if (session == nullptr) {
        // With no session at all the callback is told so with null; the refusals further down
        // return false without calling it.
        if (callback) {
            callback(nullptr);
        }
        return false;
    }
    if (!session->ValidateIndexes() || session->IsCompleted()
        || session->IsExpired(MineOffersNow())) {
        return false;
    }
    // The regular cooldown plays no part for event offers; the lock mission and expiry by progress
    // are what can still hold this one back.
    if (!IsLockMissionCompleted(*session) || session->IsExpireByProgress(OwningSave(*this))) {
        return false;
    }
    if (callback) {
        callback(session);
    }
    return true;
}

void MineAndFreePaidOffersArea::UpdateGameEventFreePaidOfferState(const SessionCallback& callback) {
    SessionPtr session = PrepareEventSession(true);
    // An ended session stays in the map, so later updates stop here again and the event's ladder
    // is not started anew.
    if (session == nullptr || !session->ValidateIndexes() || session->IsCompleted()
        || session->IsExpired(MineOffersNow())) {
        return;
    }
    if (!session->IsActive()) {
        if (IsLockMissionCompleted(*session) && !session->IsExpireByProgress(OwningSave(*this))) {
            // The event's whole minutes left, truncated.
            int minutes =
                static_cast<int>(GameSaveServices::Current().ActiveGameEventMinutesLeft());
            session->Start(MineOffersNow(), minutes);
            UpdateFreePaidOpenCounter(session->OfferId());
        }
        if (!callback || !session->IsActive()) {
            return;
        }
    }
    if (callback) {
        callback(session);
    }
}

// The event's session is preferred only while it is active and unfinished. Otherwise the regular
// session is returned without such tests, so it may be null, not yet started or already over, and
// the caller has to check.
std::shared_ptr<FreePaidSessionData> CurrentShownFreePaidSession() {
    const std::shared_ptr<MineAndFreePaidOffersArea> save =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!save) {
        return nullptr;
    }
    const GameSaveServices& services = GameSaveServices::Current();
    const std::string event = services.ActiveGameEventId();
    if (save->IsLocationHasActiveEventFreePaidOffer(event, services.CurrentLevelName())) {
        return save->GetActiveGameEventFreePaidOffer(event);
    }
    return save->FreePaidOfferSessionData();
}

}  // namespace Game
