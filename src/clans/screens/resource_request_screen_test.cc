/*
 * Checks the filtering and ordering of the requestable resources directly, without a scene, for
 * both the server's configuration and the local list.
 */
#include "clans/screens/resource_request_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/publisher_web_calls.h"
#include "platform/runtime/json_codec.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

// Builds the entries by populating real settings from JSON, so the field names must match the ones
// the settings read. A failed parse is reported but does not stop the test.
std::vector<ResourceRequestLocalData> LocalList(const std::string& json) {
    ClansSettings settings;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_requestResourcesData": )" + json + "}",
                                              Runtime::RecordRef(settings)));
    return settings.RequestResourcesData();
}

TEST(ResourceRequestScreenTest, OnlyKnownResourcesWithAnAmountAreOfferedInTheOrderKnown) {
    const std::vector<ResourceType> known = {ResourceType::Stone, ResourceType::Wood,
                                             ResourceType::Wood};
    Quillbay::Services::ResourceRequestConfig server;
    // Stone is known but has amount 0, while Unobtainium and Money are not in `known`, so Wood
    // alone remains.
    server.Resources = {{"Wood", {20}}, {"Stone", {0}}, {"Unobtainium", {5}}, {"Money", {9}}};
    EXPECT_EQ(BuildRequestableResources(known, &server, {}),
              (RequestableResources{{ResourceType::Wood, 20}}));

    // Wood is listed before Stone here, yet Stone comes first in the result because `known` sets
    // the order. The later Wood entry of 3 loses to the first one of 20.
    const auto local = LocalList(R"([{"_resourceType": "Wood", "_maxAmount": 20},
        {"_resourceType": "Stone", "_maxAmount": 10}, {"_resourceType": "Wood", "_maxAmount": 3},
        {"_resourceType": "Money", "_maxAmount": 5}])");
    EXPECT_EQ(BuildRequestableResources(known, nullptr, local),
              (RequestableResources{{ResourceType::Stone, 10}, {ResourceType::Wood, 20}}));
    EXPECT_TRUE(BuildRequestableResources({}, nullptr, local).empty());
}

}  // namespace
}  // namespace Game::Clans
