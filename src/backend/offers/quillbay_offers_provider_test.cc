#include "backend/offers/quillbay_offers_provider.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/pure_nakama_client.h"
#include "backend/publisher/quillbay_services_internal.h"
#include "liveops/offers/offers_test_support.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Offers {
namespace {

using ::Nakama::Testing::GameServerStandin;

constexpr const char* kWood =
    R"({"id": "srv-1", "uniqueId": "wood", "offerType": 1, "version": 1, "priority": 2,
        "productId": "wood_pack", "discountProductId": "wood_pack_full", "discountValue": "50%",
        "extra": "wood_runner", "loot": {"Wood": 200}, "customData": {"Badge": "best"}})";
constexpr const char* kChest =
    R"({"id": "srv-2", "uniqueId": "chest", "offerType": 2, "version": 1,
        "productId": "chest", "loot": {"Coins": 500}})";
constexpr const char* kStone =
    R"({"id": "srv-3", "uniqueId": "stone", "offerType": 1, "version": 1,
        "productId": "stone", "loot": {"Stone": 50}})";

// The provider in the offers service, over a client signed in to the project's own game server.
class QuillbayOffersProviderTest : public Testing::OffersTest {
protected:
    QuillbayOffersProviderTest() {
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        server.AddUser(user);
        Quillbay::Services::QuillbayServicesConfig services;
        services.AppKey = GameServerStandin::DefaultAppKey;
        services.ServerKey = server.ServerKey();
        Quillbay::Services::QuillbayServices::Instance()->Initialize(&services);
        auto config = std::make_shared<Nakama::NakamaClientConfig>();
        config->ServerUrl = "http://127.0.0.1";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = Nakama::StartupConnectionMode::Login;
        static_cast<void>(client->RunAsync(config));
        EXPECT_TRUE(Settle([&] { return client->HasAccount(); }));
        providerConfig.Client = [this] {
            return std::static_pointer_cast<Nakama::INakamaClient>(client);
        };
        providerConfig.AutoSyncPeriodSeconds = 60;
        providerConfig.IapProductIdResolver = [this](const std::string& storeId) {
            resolved.push_back(storeId);
            return "iap." + storeId;
        };
    }

    ~QuillbayOffersProviderTest() override {
        client->GetConnection()->SetKeepConnected(false);
        [[maybe_unused]] auto closing = client->GetConnection()->CloseAsync();
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Moves the manual clock in 10 ms steps, letting the server's answers arrive, until `done`
    // holds; false after `milliseconds`.
    static bool Settle(const std::function<bool()>& done, int milliseconds = 5000) {
        for (int waited = 0; waited <= milliseconds; waited += 10) {
            for (int spin = 0; spin < 20 && !done(); ++spin) {
                Runtime::MainThreadContext::RunPending();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (done()) {
                return true;
            }
            Runtime::Clock::Advance(10'000'000);
        }
        return false;
    }

    // Starts the service with the provider and waits for the sync the sign-in asks for.
    void Start(const std::vector<std::string>& offers) {
        SetOffers(offers);
        provider = QuillbayOffersProvider::Create(providerConfig);
        provider->SyncOffersCompleted().Add(
            [this](IOffersProvider&, const SyncOffersResultPtr& result) {
                results.push_back(Testing::Describe(*result));
            });
        StartService({provider});
        EXPECT_TRUE(Settle([&] { return !results.empty() && !results.back().empty(); }));
    }

    void SetOffers(const std::vector<std::string>& offers) {
        std::string array = "[";
        for (const std::string& offer : offers) {
            array += (array.size() > 1 ? "," : "") + offer;
        }
        server.SetOffers(array + "]");
    }

    // Runs a sync now and waits for its result.
    std::vector<std::string> Sync() {
        const std::size_t before = results.size();
        provider->SyncOffers();
        EXPECT_TRUE(Settle([&] { return results.size() > before; }));
        return results.size() > before ? results.back() : std::vector<std::string>();
    }

    std::shared_ptr<QuillbayOfferModel> Model(const std::string& id) const {
        for (const auto& model : *provider->Data()->Offers) {
            if (model->Id == id) {
                return model;
            }
        }
        return nullptr;
    }

    bool Logged(const std::string& start) const {
        return std::ranges::any_of(
            _logger->lines, [&](const std::string& line) { return line.starts_with(start); });
    }

    // The query of the last offers fetch.
    std::vector<std::pair<std::string, std::string>> LastFetchQuery() const {
        std::vector<std::pair<std::string, std::string>> query;
        for (const auto& request : server.Requests()) {
            if (request.path.ends_with("/v1/offers/generate")) {
                query = request.query;
            }
        }
        return query;
    }

    GameServerStandin server;
    std::shared_ptr<Nakama::PureNakamaClient> client = Nakama::PureNakamaClient::Create();
    QuillbayOffersProviderConfig providerConfig;
    std::shared_ptr<QuillbayOffersProvider> provider;
    std::vector<std::vector<std::string>> results;
    std::vector<std::string> resolved;
};

TEST_F(QuillbayOffersProviderTest, TheSignInSyncsAndTheSameAnswerConvertsNothing) {
    Start({kWood, kChest});
    EXPECT_EQ(results.back(), (std::vector<std::string>{"wood:Added", "chest:Added"}));
    EXPECT_EQ(LastFetchQuery().front(), (std::pair<std::string, std::string>{"version", "1"}));
    const auto wood =
        std::dynamic_pointer_cast<const QuillbayOffer>(provider->Offers()->GetOffer("wood"));
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->Type(), OfferType::Simple);
    EXPECT_EQ(wood->ServerOfferId(), "srv-1");
    EXPECT_EQ(wood->Priority(), 2);
    EXPECT_EQ(wood->ProductId(), "iap.wood_pack");
    EXPECT_EQ(wood->FullPriceProductId(), "iap.wood_pack_full");
    EXPECT_EQ(wood->TrackingPayload(), "wood_runner");
    EXPECT_TRUE(wood->IsValid());
    EXPECT_EQ(provider->Offers()->GetOffer("chest")->Type(), OfferType::OneTime);
    // Kept without the resolved ids, the priority written although the server sent none.
    const std::string record = Runtime::ToJsonText(*provider->Data());
    EXPECT_NE(record.find(R"("Priority":0,"Version":1,"StoreId":"chest","Reward":{"Coins":500}})"),
              std::string::npos)
        << record;
    EXPECT_EQ(record.find("iap."), std::string::npos) << record;
    // The next sync is a period away: the configured minute is raised to three.
    EXPECT_EQ(std::ranges::count(_logger->lines, "Warning: QuillbayOffersProvider: AutoSyncPeriod "
                                                 "cannot be less than 3 minutes."),
              1);
    ASSERT_TRUE(provider->NextSyncTimestamp());
    EXPECT_NEAR(*provider->NextSyncTimestamp(), Engine::Time::RealtimeSinceStartup() + 180, 1);

    const auto model = Model("wood");
    EXPECT_EQ(Sync(), (std::vector<std::string>{"wood:Unchanged", "chest:Unchanged"}));
    EXPECT_EQ(Model("wood"), model);
    EXPECT_EQ(provider->Offers()->GetOffer("wood"), wood);

    // Another answer reuses the models of the same id and hash, with their resolved ids.
    SetOffers({kWood, kStone});
    resolved.clear();
    EXPECT_EQ(Sync(), (std::vector<std::string>{"wood:Unchanged", "stone:Added", "chest:Removed"}));
    EXPECT_EQ(Model("wood"), model);
    EXPECT_EQ(model->ProductId, "iap.wood_pack");
    EXPECT_EQ(resolved, (std::vector<std::string>{"stone"}));
}

TEST_F(QuillbayOffersProviderTest, AnOfferWithoutTypeOrPublicationIdFailsTheSyncAndTheOffersStay) {
    Start({kWood});
    const std::string hash = provider->Data()->LastResponseHash.value_or("");
    for (const char* bad :
         {R"({"id": "srv-9", "uniqueId": "typeless", "productId": "p", "loot": {}})",
          R"({"id": "srv-9", "offerType": 1, "productId": "p", "loot": {}})"}) {
        SCOPED_TRACE(bad);
        _logger->lines.clear();
        SetOffers({kChest, bad});
        EXPECT_EQ(Sync(), (std::vector<std::string>{"wood:Unchanged"}));
        EXPECT_TRUE(Logged("Error: Failed to sync offers."));
        EXPECT_EQ(provider->Data()->Offers->size(), 1u);
        EXPECT_EQ(provider->Data()->LastResponseHash, hash);
        ASSERT_TRUE(provider->NextSyncTimestamp());
    }
}

TEST_F(QuillbayOffersProviderTest, BadEntriesAreDroppedAndTheOthersStay) {
    Start({kWood, R"({"id": "srv-5", "uniqueId": "unsold", "offerType": 1, "loot": {"Wood": 1}})",
           R"({"id": "srv-6", "uniqueId": "future", "offerType": 7, "productId": "f",
               "loot": {"Wood": 1}})",
           R"({"id": "srv-7", "uniqueId": "wood", "offerType": 2, "productId": "w2",
               "loot": {"Wood": 9}})"});
    EXPECT_EQ(results.back(), (std::vector<std::string>{"wood:Added", "future:Added"}));
    EXPECT_TRUE(Logged("Error: Offer model 'unsold' has no ProductId/StoreId."));
    EXPECT_TRUE(
        Logged("Warning: QuillbayOffersProvider: Offer wood is repeated; the first is kept."));
    EXPECT_EQ(provider->Offers()->GetOffer("future")->Type(), OfferType::Undefined);
    EXPECT_EQ(provider->Offers()->GetOffer("wood")->Type(), OfferType::Simple);
}

TEST_F(QuillbayOffersProviderTest, TheScheduleFollowsTheRequestsAndTheAccount) {
    providerConfig.AutoSync = false;
    Start({kWood});
    EXPECT_FALSE(provider->NextSyncTimestamp());
    provider->SyncOffers(2.5F);
    ASSERT_TRUE(provider->NextSyncTimestamp());
    EXPECT_FLOAT_EQ(*provider->NextSyncTimestamp(), Engine::Time::RealtimeSinceStartup() + 2.5F);
    provider->SyncOffers(0);
    EXPECT_FLOAT_EQ(*provider->NextSyncTimestamp(), Engine::Time::RealtimeSinceStartup());
    EXPECT_EQ(Sync(), (std::vector<std::string>{"wood:Unchanged"}));
    EXPECT_FALSE(provider->NextSyncTimestamp());

    // A sync in flight keeps the lock from a reset.
    Runtime::Task<SyncOffersResultPtr> sync = provider->SyncOffersAsync({});
    Runtime::Task<> reset = provider->ResetRemoteStateAsync({});
    EXPECT_TRUE(Settle([&] { return sync.IsCompleted() && reset.IsCompleted(); }));
    try {
        reset.Result();
        ADD_FAILURE() << "the reset ran beside the sync";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Sync in progress");
    }

    provider->SyncOffers(60);
    static_cast<void>(client->CloseAsync());
    EXPECT_TRUE(Settle([&] { return !provider->IsConnected(); }));
    EXPECT_FALSE(provider->NextSyncTimestamp());
    static_cast<void>(client->OpenAsync());
    EXPECT_TRUE(Settle([&] { return provider->IsConnected(); }));
    ASSERT_TRUE(provider->NextSyncTimestamp());
    EXPECT_LE(*provider->NextSyncTimestamp(), Engine::Time::RealtimeSinceStartup());
    // The sync the sign-in started ends before the test does.
    EXPECT_TRUE(Settle([&] { return !provider->NextSyncTimestamp(); }));
}

TEST_F(QuillbayOffersProviderTest, ARefusingPredicateStopsTheSyncBeforeItStarts) {
    bool allowed = true;
    providerConfig.CanSyncPredicate = [&] {
        return allowed;
    };
    Start({kWood});
    allowed = false;
    const std::size_t before = results.size();
    Runtime::Task<SyncOffersResultPtr> sync = provider->SyncOffersAsync({});
    EXPECT_TRUE(Settle([&] { return sync.IsCompleted(); }));
    try {
        sync.Result();
        ADD_FAILURE() << "the refused sync ran";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot perform offers synchronization in current provider state.");
    }
    EXPECT_EQ(results.size(), before);
}

}  // namespace
}  // namespace Loomwork::Offers
