/*
 * Fetches the offers of a signed-in player, turns new or changed ones into models and merges them
 * with the offers already held. ConfigureAsync rebuilds the offers from the stored record and has
 * to come first; RunAsync then starts the timed cycle and follows the account, whose sign-in
 * requests a sync and whose sign-out suspends the cycle. A sync and a remote reset take the same
 * atomic flag, so they cannot overlap. The offers, their models and the last answer's fingerprint
 * change only at the end of a successful merge or in a local reset.
 */
#include "backend/offers/quillbay_offers_provider.h"

#include <exception>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/client/account.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "liveops/offers/offers_service_data.h"
#include "liveops/offers/offers_service_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Offers {

namespace {

using ServerOffer = Quillbay::Services::Offers::OfferModel;
using ServerOffers = Quillbay::Services::Offers::FetchOffersResult;
using Quillbay::Services::NakamaOffersExtensions;

// The answer marks a missing text by an empty one, while the model keeps it as absent.
std::optional<std::string> TextOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// A type number this client does not know is kept as Undefined, so the stored data stays
// readable.
OfferType TypeOf(int number) {
    switch (number) {
    case static_cast<int>(OfferType::Simple):
        return OfferType::Simple;
    case static_cast<int>(OfferType::OneTime):
        return OfferType::OneTime;
    default:
        return OfferType::Undefined;
    }
}

// Throws on a missing publication id or type and on loot or custom data that is not valid JSON.
// One such offer fails the whole sync; the offers and models held so far stay, because
// DoSyncOffersAsync replaces them only after every offer is converted.
std::shared_ptr<QuillbayOfferModel> Convert(const ServerOffer& offer) {
    if (offer.PublicationId.empty()) {
        throw Runtime::InvalidDataException("The server offer '" + offer.Id
                                            + "' has no publication id.");
    }
    if (!offer.OfferType) {
        throw Runtime::InvalidDataException("The server offer '" + offer.PublicationId
                                            + "' has no offer type.");
    }
    auto model = std::make_shared<QuillbayOfferModel>();
    // Loot and custom data arrive as JSON text and are filled in by the codec under the model's
    // field names. Loot {"Coins":5} with empty custom data gives {"Reward":{"Coins":5}}. Empty
    // text and a JSON null are both left out, so that the field stays unset.
    nlohmann::json raw = nlohmann::json::object();
    for (const auto& [key, text] :
         {std::pair{"Reward", &offer.Loot}, {"Data", &offer.CustomData}}) {
        if (!text->empty()) {
            nlohmann::json value = nlohmann::json::parse(*text);
            if (!value.is_null()) {
                raw[key] = std::move(value);
            }
        }
    }
    if (!raw.empty()) {
        Runtime::PopulateFromJson(raw, Runtime::RecordRef(*model));
    }
    // The publication id is the identity used for merging and for finding repeats; the server's
    // own id is only carried along.
    model->Id = offer.PublicationId;
    model->ServerOfferId = offer.Id;
    model->Hash = offer.Hash;
    model->Type = TypeOf(*offer.OfferType);
    model->Priority = offer.Priority.value_or(0);
    model->Version = offer.Version;
    model->StartTime = offer.StartAt;
    model->EndTime = offer.ExpireAt;
    model->FullPriceStoreId = TextOrNone(offer.DiscountProductId);
    model->StoreId = TextOrNone(offer.ProductId);
    model->DiscountValue = TextOrNone(offer.DiscountValue);
    model->TrackingPayload = TextOrNone(offer.TrackingPayload);
    return model;
}

}  // namespace

std::shared_ptr<QuillbayOffersProvider>
QuillbayOffersProvider::Create(QuillbayOffersProviderConfig config) {
    // The provider must be owned by a shared_ptr: RunAsync hands out weak_from_this, and
    // shared_from_this in a sync throws without an owner.
    return std::shared_ptr<QuillbayOffersProvider>(new QuillbayOffersProvider(std::move(config)));
}

QuillbayOffersProvider::QuillbayOffersProvider(QuillbayOffersProviderConfig config)
    : _versions(config.Versions.begin(), config.Versions.end())
    , _group(std::move(config.Group))
    , _offersFactory(std::move(config.OffersFactory))
    , _iapProductIdResolver(std::move(config.IapProductIdResolver))
    , _canSync(std::move(config.CanSyncPredicate))
    , _schedule(config.AutoSync, config.AutoSyncPeriodSeconds)
    , _link(std::move(config.Client), std::move(config.UserDataProvider)) {
    // With no versions configured the fetch asks for version 1.
    if (_versions.empty()) {
        _versions = {1};
    }
}

const std::string& QuillbayOffersProvider::Id() const {
    static const std::string id = kId;
    return id;
}

void QuillbayOffersProvider::Log(Loggers::LogLevel level, const std::string& message) const {
    // There is no logger until ConfigureAsync has run; messages before that are dropped.
    if (_logger) {
        _logger->Log(level, message);
    }
}

Runtime::Task<> QuillbayOffersProvider::ConfigureAsync(OffersServiceData& serviceData,
                                                       Runtime::CancellationToken) {
    // The logger comes first because the schedule, the link and the validation below are all given
    // it, and the data must be resolved before its models are read.
    _logger = serviceData.Logger();
    _schedule.Configure(Id(), _logger);
    _link.Configure(Id(), _logger);
    ResolveData(serviceData);
    auto offers = std::make_shared<OffersCollection>();
    if (_data->Offers) {
        for (const auto& model : *_data->Offers) {
            // Null, invalid and repeated models are passed over, as are those whose offer cannot
            // be made. They are not removed from the record here.
            if (model && model->Validate(_logger.get()) && !offers->Contains(model->Id)) {
                if (OfferPtr offer = CreateOfferSafely(*model)) {
                    offers->Add(std::move(offer));
                }
            }
        }
    }
    _offers = std::move(offers);
    return Runtime::Task<>::CompletedTask();
}

void QuillbayOffersProvider::ResolveData(OffersServiceData& serviceData) {
    _data = serviceData.ResolveProviderData<QuillbayOffersProviderData>(kId, true);
}

Runtime::Task<> QuillbayOffersProvider::RunAsync(Runtime::CancellationToken) {
    // The cycle's task is let go, so RunAsync returns without waiting for it. It gets the engine's
    // global token; cancelling the token passed to RunAsync does not stop it.
    static_cast<void>(Inbox::RunServerSyncCycle(
        weak_from_this(), &QuillbayOffersProvider::_schedule,
        [](QuillbayOffersProvider& provider, Runtime::CancellationToken token) {
            return provider.SyncOffersAsync(token);
        },
        "Failed to sync offers.", Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
    // The handler holds the provider weakly, so following the account does not keep it alive; the
    // lock keeps it for the length of one call.
    _link.FollowAccount(
        [weak = weak_from_this()](const std::shared_ptr<Nakama::IAccount>& account) {
            if (auto provider = weak.lock()) {
                provider->OnAccountChanged(account);
            }
        });
    return Runtime::Task<>::CompletedTask();
}

void QuillbayOffersProvider::OnAccountChanged(const std::shared_ptr<Nakama::IAccount>& account) {
    // No account means signed out. A sign-in while CanSync refuses requests nothing, because
    // RunSyncAsync would only throw.
    if (account) {
        Log(Loggers::LogLevel::Debug,
            Id() + ": Connection is open (User = " + account->UserId() + ").");
        if (CanSync()) {
            SyncOffers();
        }
    } else {
        Log(Loggers::LogLevel::Debug, Id() + ": Connection closed.");
        SuspendSyncOffersCycle();
    }
}

void QuillbayOffersProvider::SyncOffers() {
    SyncOffers(0.0F);
}

void QuillbayOffersProvider::SyncOffers(float delaySeconds) {
    // Only places a request with the schedule that the cycle started by RunAsync works from; a
    // delay of 0 asks for a sync now.
    _schedule.Request(delaySeconds);
}

Runtime::Task<SyncOffersResultPtr>
QuillbayOffersProvider::SyncOffersAsync(Runtime::CancellationToken token) {
    // A call during a running sync shares its task. The first caller's token governs that sync,
    // and the later caller's token is not used.
    if (!_syncOffersTask || _syncOffersTask.IsCompleted()) {
        _syncOffersTask = RunSyncAsync(token);
    }
    return _syncOffersTask;
}

void QuillbayOffersProvider::LockState() {
    int idle = 0;
    // Moves the flag from 0 to 1 in one step and throws when it is already 1. A remote reset asked
    // for during a sync is thus refused at once, not queued.
    if (!_sync.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) {
        throw Runtime::InvalidOperationException("Sync in progress");
    }
}

Runtime::Task<SyncOffersResultPtr>
QuillbayOffersProvider::RunSyncAsync(Runtime::CancellationToken token) {
    // Keeps the provider alive across the awaits even when its other owners let go of it.
    const std::shared_ptr<QuillbayOffersProvider> self = shared_from_this();
    // Checked before the flag is taken and before any event: a refusal here leaves nothing to
    // undo, and listeners see neither a start nor a completion.
    if (!CanSync()) {
        throw Loggers::SetLogLevel(
            Runtime::InvalidOperationException(
                "Cannot perform offers synchronization in current provider state."),
            Loggers::LogLevel::Warning);
    }
    LockState();
    SyncOffersResultPtr result;
    std::exception_ptr failure;
    // Whatever is thrown is kept until the end, so that the flag is released, the next sync
    // scheduled and the completed event raised on failure too. The started event is inside, so a
    // handler that throws counts as a failed sync.
    try {
        _syncOffersStarted.Raise(*this);
        Runtime::Task<SyncOffersResultPtr> sync = DoSyncOffersAsync(token);
        result = co_await sync;
    } catch (...) {
        failure = std::current_exception();
    }
    // Released before the listeners are called, so one that starts a remote reset from the
    // completed event is not refused.
    UnlockState();
    _schedule.ScheduleNext();
    // After a failure the listeners still get a result: with three offers held, it names those
    // three as unchanged. The awaiting caller gets the exception instead.
    if (!result) {
        auto unchanged = std::make_shared<SyncOffersResult>(_offers->Count());
        unchanged->AddOffers(*_offers, OfferSyncStatus::Unchanged);
        result = std::move(unchanged);
    }
    _syncOffersCompleted.Raise(*this, result);
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return result;
}

std::optional<std::string>
QuillbayOffersProvider::ResolveProductId(const std::optional<std::string>& storeId) const {
    if (!storeId || storeId->empty()) {
        return std::nullopt;
    }
    // A resolver that throws costs the offer its product id, not its existence: the error is
    // logged and the id stays empty, which makes a QuillbayOffer not valid for sale.
    try {
        return _iapProductIdResolver(*storeId);
    } catch (...) {
        Log(Loggers::LogLevel::Error, "Faield to resolve product id from store id '" + *storeId
                                          + "'.\n"
                                          + Runtime::ExceptionText(std::current_exception()));
        return std::nullopt;
    }
}

OfferPtr QuillbayOffersProvider::CreateOffer(const QuillbayOfferModel& model) const {
    // The ids are written into the model itself, although it is passed as const, so an id already
    // found is not looked up again. An id that could not be resolved stays empty and is tried
    // again the next time an offer is made of this model.
    if (_iapProductIdResolver) {
        if (model.FullPriceProductId.empty()) {
            model.FullPriceProductId = ResolveProductId(model.FullPriceStoreId).value_or("");
        }
        if (model.ProductId.empty()) {
            model.ProductId = ResolveProductId(model.StoreId).value_or("");
        }
    }
    // A configured factory replaces QuillbayOffer and sees the model with its product ids already
    // filled in.
    if (_offersFactory) {
        return _offersFactory(model);
    }
    return std::make_shared<QuillbayOffer>(model);
}

OfferPtr QuillbayOffersProvider::CreateOfferSafely(const QuillbayOfferModel& model) const {
    // Null instead of an exception, so that one offer that cannot be made does not stop the loop
    // in ConfigureAsync or the merge.
    try {
        return CreateOffer(model);
    } catch (...) {
        Log(Loggers::LogLevel::Error, "Failed to create offer (Id = " + model.Id
                                          + ", Traacking payload = '"
                                          + model.TrackingPayload.value_or("") + "')\n"
                                          + Runtime::ExceptionText(std::current_exception()));
        return nullptr;
    }
}

Runtime::Task<SyncOffersResultPtr>
QuillbayOffersProvider::DoSyncOffersAsync(Runtime::CancellationToken token) {
    _link.AssertConnection(true);
    co_await _link.TryWriteUserDataAsync(token);
    // The call carries its own copies of the versions and the group and does not touch the
    // provider.
    std::function<Runtime::Task<ServerOffers>(Nakama::ClientPtr, Nakama::SessionPtr,
                                              Runtime::CancellationToken)>
        fetch = [versions = _versions, group = _group](Nakama::ClientPtr client,
                                                       Nakama::SessionPtr session,
                                                       Runtime::CancellationToken callToken) {
            return NakamaOffersExtensions::FetchOffersAsync(std::move(client), std::move(session),
                                                            versions, group, callToken);
        };
    const ServerOffers answer = co_await _link.Client()->ExecuteAsync(std::move(fetch), token);
    auto result = std::make_shared<SyncOffersResult>(answer.Offers.size());
    // The same fingerprint as last time means nothing to merge, and everything held is reported as
    // unchanged. An answer without a fingerprint never takes this way out and is always merged.
    if (!answer.Hash.empty() && answer.Hash == _data->LastResponseHash) {
        result->AddOffers(*_offers, OfferSyncStatus::Unchanged);
        co_return result;
    }
    // The first of repeated ids, here and in the answer: a repeated id would stop every later
    // sync.
    std::map<std::string, std::shared_ptr<QuillbayOfferModel>> persisted;
    if (_data->Offers) {
        for (const auto& model : *_data->Offers) {
            if (model) {
                persisted.try_emplace(model->Id, model);
            }
        }
    }
    auto models = std::make_shared<QuillbayOffersProviderData::Models>();
    std::set<std::string> recorded;
    for (const ServerOffer& offer : answer.Offers) {
        if (!offer.PublicationId.empty() && recorded.contains(offer.PublicationId)) {
            Log(Loggers::LogLevel::Warning,
                Id() + ": Offer " + offer.PublicationId + " is repeated; the first is kept.");
            continue;
        }
        const auto known = persisted.find(offer.PublicationId);
        // A stored model with the same hash is used again as the same object, which keeps its
        // resolved product ids. With A and B stored at hash h1, an answer of A at h1, B at h2 and
        // a new C keeps A's model and converts B and C.
        models->push_back(known != persisted.end() && known->second->Hash == offer.Hash
                              ? known->second
                              : Convert(offer));
        recorded.insert(offer.PublicationId);
    }
    const std::vector<std::shared_ptr<const OfferModel>> baseModels(models->begin(), models->end());
    OffersCollection::Map current = OffersServiceUtils::CreateOffersDictionary(_offers->ToVector());
    // The merge fills a new collection, so the offers in use stay whole if it throws.
    auto offers = std::make_shared<OffersCollection>();
    // Every model is one of ours.
    OffersServiceUtils::MergeOffers(
        baseModels, current, *offers,
        [this](const OfferModel& model) {
            return CreateOfferSafely(static_cast<const QuillbayOfferModel&>(model));
        },
        result, _logger.get());
    // Stored even when the merge found no changes, so that the same answer takes the short way
    // next time. It is set only after the merge: a sync that failed earlier leaves the old
    // fingerprint, and the next one tries the merge again.
    _data->LastResponseHash = answer.Hash;
    // The collection and the models are replaced together, so the record keeps describing the
    // offers in use. Without changes both stay the same objects.
    if (result->HasChanges()) {
        _offers = std::move(offers);
        _data->Offers = std::move(models);
    }
    co_return result;
}

void QuillbayOffersProvider::ResetLocalState(OffersServiceData& serviceData) {
    _offers = std::make_shared<OffersCollection>();
    // The record is null before ConfigureAsync. Resolving it again afterwards ties the provider to
    // the record of the service data it is given.
    if (_data) {
        _data->Clear();
    }
    ResolveData(serviceData);
}

Runtime::Task<> QuillbayOffersProvider::ResetRemoteStateAsync(Runtime::CancellationToken token) {
    const std::shared_ptr<QuillbayOffersProvider> self = shared_from_this();
    // Comes before the flag is taken, so a throw here does not leave the provider locked.
    _link.AssertConnection(false);
    LockState();
    std::exception_ptr failure;
    try {
        // Both requests are created before either is awaited. Without a user data provider a
        // finished task takes the deletion's place, so the awaits below need no special case.
        Runtime::Task<> deleting = _link.UserDataProvider()
                                       ? _link.UserDataProvider()->DeleteAsync(Id(), token)
                                       : Runtime::Task<>::CompletedTask();
        Nakama::Connection::ClientAction reset = [](Nakama::ClientPtr client,
                                                    Nakama::SessionPtr session,
                                                    Runtime::CancellationToken callToken) {
            return NakamaOffersExtensions::ResetDevOffersAsync(std::move(client),
                                                               std::move(session), callToken);
        };
        Runtime::Task<> resetting = _link.Client()->ExecuteAsync(std::move(reset), token);
        co_await deleting;
        co_await resetting;
    } catch (...) {
        // Kept and rethrown after the unlock; a flag left at 1 would make every later sync and
        // reset throw. The offers held locally are not touched here, as ResetLocalState clears
        // those.
        failure = std::current_exception();
    }
    UnlockState();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Loomwork::Offers
