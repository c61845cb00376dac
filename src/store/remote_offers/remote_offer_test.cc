/*
 * Checks how a server offer model becomes a RemoteOffer, with no screen or store involved. Each
 * test builds models from JSON text, passes them through QuillbayOffer and ToRemoteOffer, and
 * looks at the loot, the display data, the rewards or the name that result. The common rule is
 * tolerance: an entry or part that cannot be used is dropped and the rest of the offer still
 * stands.
 */
#include "store/remote_offers/remote_offer.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/offers/quillbay_offer.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// Both texts must be valid JSON, because parse throws otherwise; unusable content is therefore
// tested with well-formed JSON of the wrong shape. The tracking payload is left for a test to set.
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
            "GuaranteedEquipment": [{"EquipmentId": "sword", "Rarity": "Rare"}], "NoAds": true})",
        R"({"Color": "Green", "LocalizationKey": "mega_pack_key", "IconData": {"Index": 2}})")));
    EXPECT_EQ(offer.Id, "island_pack");
    EXPECT_EQ(offer.Type, Loomwork::Offers::OfferType::OneTime);
    ASSERT_EQ(offer.Reward.Resources.size(), 1u);
    EXPECT_EQ(offer.Reward.Resources[0].resourceType, ResourceType::Wood);
    EXPECT_TRUE(offer.Reward.NoAds);
    ASSERT_TRUE(offer.Data);
    EXPECT_EQ(offer.Data->Color, ResourceSpecialOfferColor::Green);
    EXPECT_EQ(offer.Data->IconData.Index, 2);
    // The JSON above does not mention OpenOnReceive, so this pins its default: an offer with
    // display data opens on arrival unless the server says otherwise.
    EXPECT_TRUE(offer.Data->OpenOnReceive);
    // The colour is needed here even though the test is about the flag: without a readable colour
    // there is no Data to dereference.
    EXPECT_FALSE(ToRemoteOffer(Loomwork::Offers::QuillbayOffer(ServerModel(
                                   "{}", R"({"Color": "Violet", "OpenOnReceive": false})")))
                     .Data->OpenOnReceive);
    ASSERT_TRUE(offer.GetRewards());
    const Rewards rewards = *offer.GetRewards();
    ASSERT_EQ(rewards.Equipments().size(), 1u);
    EXPECT_EQ(rewards.Equipments()[0].EquipmentID(), "sword");
    // The server's entry names no level, and the equipment comes out at level 1.
    EXPECT_EQ(rewards.Equipments()[0].Level(), 1);

    // Display data with a badge but no colour counts as no display data at all.
    EXPECT_FALSE(ToRemoteOffer(Loomwork::Offers::QuillbayOffer(
                                   ServerModel(R"({"Resources": []})", R"({"Badge": "best"})")))
                     .Data);
    // Unreadable parts grant nothing and show nothing, without failing the offer.
    const RemoteOffer broken = ToRemoteOffer(Loomwork::Offers::QuillbayOffer(
        ServerModel(R"({"Resources": 7})", R"({"Color": "NoSuchColour"})")));
    EXPECT_TRUE(broken.Reward.Resources.empty());
    EXPECT_FALSE(broken.Data);
}

TEST(RemoteOfferRecords, LootBelowOneOrOfNoKnownRarityIsDroppedAndTheEquipmentResolvesAsListed) {
    struct Case {
        const char* loot;
        std::size_t resources;
        std::size_t equipment;
    };

    // In the first case the amounts -50 and 0 are dropped and 10 stays, which leaves one resource.
    // In the second, rarity 0 and the name "Legendary" are accepted while 12 and -1 are out of
    // range, which leaves two of four entries. The third keeps its guaranteed entry and both
    // various ones, three in all.
    for (const Case& c : {Case{R"({"Resources": [{"ResourceType": "Wood", "Amount": -50},
                                    {"ResourceType": "Stone", "Amount": 0},
                                    {"ResourceType": "Gold", "Amount": 10}]})",
                               1, 0},
                          Case{R"({"GuaranteedEquipment": [{"EquipmentId": "sword_06", "Rarity": 0},
                                              {"EquipmentId": "odd", "Rarity": 12}],
                      "VariousEquipment": [{"EquipmentId": "katana_03", "Rarity": "Legendary"},
                                           {"EquipmentId": "below", "Rarity": -1}]})",
                               0, 2},
                          Case{R"({"GuaranteedEquipment": [{"EquipmentId": "a", "Rarity": 1}],
                      "VariousEquipment": [{"EquipmentId": "b", "Rarity": 2},
                                           {"EquipmentId": "c", "Rarity": 3}]})",
                               0, 3},
                          Case{"{}", 0, 0}}) {
        const RemoteOffer offer =
            ToRemoteOffer(Loomwork::Offers::QuillbayOffer(ServerModel(c.loot, "{}")));
        EXPECT_EQ(offer.Reward.Resources.size(), c.resources) << c.loot;
        EXPECT_EQ(offer.Reward.EquipmentRewards.size(), c.equipment) << c.loot;
        // Dropped entries must not count as still to be resolved, or the second case would never
        // be ready.
        EXPECT_TRUE(offer.Reward.IsEquipmentReady()) << c.loot;
        ASSERT_TRUE(offer.GetRewards()) << c.loot;
        EXPECT_EQ(offer.GetRewards()->Equipments().size(), c.equipment) << c.loot;
    }
    // Guaranteed entries come first.
    const RemoteOffer listed = ToRemoteOffer(Loomwork::Offers::QuillbayOffer(ServerModel(
        R"({"VariousEquipment": [{"EquipmentId": "b", "Rarity": 2}],
            "GuaranteedEquipment": [{"EquipmentId": "a", "Rarity": 1}]})",
        "{}")));
    // The various list stands first in the JSON, so the order checked next comes from the
    // conversion and not from the text.
    ASSERT_EQ(listed.Reward.EquipmentRewards.size(), 2u);
    EXPECT_EQ(listed.Reward.EquipmentRewards[0].EquipmentId, "a");

    // Three entries with none resolved are not ready; an offer without loot gives nothing.
    RemoteOfferLoot pending = listed.Reward;
    // The copy now lists one guaranteed and two various entries, and clearing the resolved list
    // leaves none of the three answered for.
    pending.VariousEquipment.push_back(pending.VariousEquipment.front());
    pending.EquipmentRewards.clear();
    EXPECT_FALSE(pending.IsEquipmentReady());
    Loomwork::Offers::QuillbayOfferModel bare = ServerModel("{}", "{}");
    // A reward value that is not there differs from an empty JSON object: the object still gives a
    // Rewards without content, as the last case above shows, while this gives none.
    bare.Reward = {};
    EXPECT_FALSE(ToRemoteOffer(Loomwork::Offers::QuillbayOffer(bare)).GetRewards());
}

// Only a JSON object whose "name" is a string yields a name. Plain text, a number as the name, an
// array and JSON that is cut short all give no value instead of an error.
TEST(RemoteOfferRecords, TheNameComesFromTheTrackingPayloadsNameString) {
    struct Case {
        const char* payload;
        std::optional<std::string> name;
    };

    for (const Case& c :
         {Case{R"({"name": "builder_pack", "v": 2})", "builder_pack"}, Case{"", std::nullopt},
          Case{"   ", std::nullopt}, Case{"builder_pack_runner", std::nullopt},
          Case{R"({"name": 5})", std::nullopt}, Case{R"(["name"])", std::nullopt},
          Case{R"({"name": "cut)", std::nullopt}}) {
        EXPECT_EQ(RemoteOffer::ExtractNameOrNull(c.payload), c.name) << c.payload;
    }
    // The same rule checked through the whole conversion, where the extracted name ends up in the
    // offer's Name.
    Loomwork::Offers::QuillbayOfferModel model = ServerModel("{}", "{}");
    model.TrackingPayload = R"({"name": "spring_sale"})";
    EXPECT_EQ(ToRemoteOffer(Loomwork::Offers::QuillbayOffer(model)).Name, "spring_sale");
}

}  // namespace
}  // namespace Game
