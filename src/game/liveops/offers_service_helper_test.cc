/*
 * Checks the lookup from a store id to a product id against a small catalogue written into scoped
 * test folders.
 */
#include "game/liveops/offers_service_helper.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/file_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/sdk/in_app_store.h"

namespace Game {
namespace offers_service_helper_test {

TEST(OffersServiceHelperTest, AServerOffersStoreIdNamesTheStoresProductOrNone) {
    Engine::ScopedTestFolders folders;
    // The first product is listed under its own StoreId, so its Id "offer_pack" finds nothing. The
    // second has no StoreId and is found under its Id, "starterpack".
    Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                            R"({"Products": [{"Id": "offer_pack", "StoreId": "com.game.pack"},
                                             {"Id": "starterpack"}]})");

    struct Case {
        std::string storeId;
        std::string productId;
    };

    // A product the store does not sell resolves to none, so its offer cannot be sold.
    for (const Case& c : {Case{"com.game.pack", "offer_pack"}, Case{"starterpack", "starterpack"},
                          Case{"offer_pack", ""}, Case{"com.game.other", ""}, Case{"", ""}}) {
        EXPECT_EQ(OffersServiceHelper::GetProductIdByStoreId(c.storeId), c.productId) << c.storeId;
    }
}

}  // namespace offers_service_helper_test
}  // namespace Game
