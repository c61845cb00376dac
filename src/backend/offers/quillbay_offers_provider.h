#pragma once

// The offers provider of the publisher's offers service: while the player is signed in it
// uploads the player's data snapshot, fetches the offers generated for the player, turns each
// into a model (reusing the kept model of the same publication id and hash, so its resolved
// product ids stay), merges them by id and hash with the offers it holds, keeps the models and
// the answer's fingerprint in its record of the offers data, and repeats on a timer of real
// time. An answer with the last fingerprint changes nothing and converts nothing. A server offer
// without publication id or offer type fails the whole sync, so the offers held stay; an offer
// type this client does not know becomes Undefined, and a repeated publication id keeps the
// first.
//
// Main thread only. The cycle holds the provider only while it acts.

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/client/i_nakama_client.h"
#include "backend/inbox/server_inbox_link.h"
#include "backend/offers/quillbay_offer.h"
#include "backend/offers/quillbay_offers_provider_data.h"
#include "backend/publisher/nakama_offers_mail_extensions.h"
#include "backend/userdata/storage_user_data_provider.h"
#include "host/framework/logger.h"
#include "liveops/inbox/server_sync_schedule.h"
#include "liveops/offers/offers_provider.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

struct QuillbayOffersProviderConfig {
    // The offer formats the client reads; none: version 1.
    std::set<int> Versions;
    // The player's A/B test group, sent as "abGroup" when not empty.
    std::string Group;
    // Writes the player's data before each fetch.
    std::shared_ptr<Nakama::IUserDataProvider> UserDataProvider;
    // Makes the offer of a model; none: a QuillbayOffer.
    std::function<OfferPtr(const QuillbayOfferModel&)> OffersFactory;
    // The in-app product id of a store id; none: product ids stay empty.
    std::function<std::string(const std::string&)> IapProductIdResolver;
    // False refuses a sync; none: syncs are always allowed.
    std::function<bool()> CanSyncPredicate;
    bool AutoSync = true;
    // Seconds between syncs; at least 180.
    std::optional<double> AutoSyncPeriodSeconds = 600.0;
    // The registered game-server client; required.
    std::function<std::shared_ptr<Nakama::INakamaClient>()> Client;

    void AddVersions(std::initializer_list<int> values) { Versions.insert(values); }
};

class QuillbayOffersProvider final : public IOffersProvider,
                                     public std::enable_shared_from_this<QuillbayOffersProvider> {
public:
    static constexpr const char* kId = "QuillbayOffersProvider";

    [[nodiscard]] static std::shared_ptr<QuillbayOffersProvider>
    Create(QuillbayOffersProviderConfig config);

    const std::string& Id() const override;

    OffersPtr Offers() const override { return _offers; }

    Runtime::Event<IOffersProvider&>& SyncOffersStarted() override { return _syncOffersStarted; }

    Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&>& SyncOffersCompleted() override {
        return _syncOffersCompleted;
    }

    Runtime::Task<> ConfigureAsync(OffersServiceData& serviceData,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> RunAsync(Runtime::CancellationToken token) override;
    // One sync at a time: a call while one runs gets that one.
    Runtime::Task<SyncOffersResultPtr> SyncOffersAsync(Runtime::CancellationToken token) override;
    void ResetLocalState(OffersServiceData& serviceData) override;
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) override;

    // A sync now, or `delaySeconds` of real time from now.
    void SyncOffers();
    void SyncOffers(float delaySeconds);

    void SuspendSyncOffersCycle() { _schedule.Suspend(); }

    bool CanSync() const { return !_canSync || _canSync(); }

    bool IsConnected() const { return _link.IsConnected(); }

    // Real time since start-up, in seconds, of the next sync; none when none is due.
    const std::optional<float>& NextSyncTimestamp() const { return _schedule.Next(); }

    const std::shared_ptr<QuillbayOffersProviderData>& Data() const { return _data; }

private:
    explicit QuillbayOffersProvider(QuillbayOffersProviderConfig config);

    void Log(Loggers::LogLevel level, const std::string& message) const;
    void ResolveData(OffersServiceData& serviceData);
    void LockState();

    void UnlockState() { _sync.store(0, std::memory_order_seq_cst); }

    std::optional<std::string> ResolveProductId(const std::optional<std::string>& storeId) const;
    OfferPtr CreateOffer(const QuillbayOfferModel& model) const;
    OfferPtr CreateOfferSafely(const QuillbayOfferModel& model) const;
    void OnAccountChanged(const std::shared_ptr<Nakama::IAccount>& account);

    Runtime::Task<SyncOffersResultPtr> RunSyncAsync(Runtime::CancellationToken token);
    Runtime::Task<SyncOffersResultPtr> DoSyncOffersAsync(Runtime::CancellationToken token);

    OffersPtr _offers = std::make_shared<OffersCollection>();
    std::shared_ptr<Loggers::ILogger> _logger;
    std::vector<int> _versions;
    std::string _group;
    std::function<OfferPtr(const QuillbayOfferModel&)> _offersFactory;
    std::function<std::string(const std::string&)> _iapProductIdResolver;
    std::function<bool()> _canSync;
    Inbox::ServerSyncSchedule _schedule;
    std::atomic<int> _sync{0};
    Runtime::Event<IOffersProvider&> _syncOffersStarted;
    Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&> _syncOffersCompleted;
    Runtime::Task<SyncOffersResultPtr> _syncOffersTask;
    Inbox::ServerInboxLink _link;
    std::shared_ptr<QuillbayOffersProviderData> _data;
};

RUNTIME_TYPE_NAME(QuillbayOffersProvider, "Loomwork.Offers.QuillbayOffersProvider")

}  // namespace Loomwork::Offers
