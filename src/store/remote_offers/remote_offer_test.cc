#include "store/remote_offers/remote_offer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/offers/quillbay_offer.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

Loomwork::Offers::QuillbayOfferModel ServerModel(const char* reward, const char* data) {
    Loomwork::Offers::QuillbayOfferModel model;
    model.Id = "island_pack";
    model.Type = Loomwork::Offers::OfferType::OneTime;
    model.ProductId = "offer_pack";
    model.Reward = Runtime::ToRawValue(nlohmann::ordered_json::parse(reward));
    model.Data = Runtime::ToRawValue(nlohmann::ordered_json::parse(data));
    return model;
}

TEST(RemoteOfferRecords, TheServersLootAndLookAreReadAndAnOfferWithoutAColourHasNoPopup) {
    const RemoteOffer offer = ToRemoteOffer(Loomwork::Offers::QuillbayOffer(ServerModel(
        R"({"Resources": [{"ResourceType": "Wood", "Amount": 200}],
            "EquipmentRewards": [{"EquipmentId": "sword", "Rarity": "Rare"}], "NoAds": true})",
        R"({"Color": "Green", "LocalizationKey": "mega_pack_key", "IconData": {"Index": 2}})")));
    EXPECT_EQ(offer.Id, "island_pack");
    EXPECT_EQ(offer.Type, Loomwork::Offers::OfferType::OneTime);
    ASSERT_EQ(offer.Reward.Resources.size(), 1u);
    EXPECT_EQ(offer.Reward.Resources[0].resourceType, ResourceType::Wood);
    EXPECT_TRUE(offer.Reward.NoAds);
    ASSERT_TRUE(offer.Data);
    EXPECT_EQ(offer.Data->Color, ResourceSpecialOfferColor::Green);
    EXPECT_EQ(offer.Data->IconData.Index, 2);
    const Rewards rewards = offer.GetRewards();
    ASSERT_EQ(rewards.Equipments().size(), 1u);
    EXPECT_EQ(rewards.Equipments()[0].EquipmentID(), "sword");
    EXPECT_EQ(rewards.Equipments()[0].Level(), 1);

    EXPECT_FALSE(ToRemoteOffer(Loomwork::Offers::QuillbayOffer(
                                   ServerModel(R"({"Resources": []})", R"({"Badge": "best"})")))
                     .Data);
    // Unreadable parts grant nothing and show nothing, without failing the offer.
    const RemoteOffer broken = ToRemoteOffer(Loomwork::Offers::QuillbayOffer(
        ServerModel(R"({"Resources": 7})", R"({"Color": "NoSuchColour"})")));
    EXPECT_TRUE(broken.Reward.Resources.empty());
    EXPECT_FALSE(broken.Data);
}

}  // namespace
}  // namespace Game
