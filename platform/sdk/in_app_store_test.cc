/*
 * Runs the store against real files in test folders, covering purchase answers, lookup by store id
 * and a damaged orders file. The fixture writes a catalogue with the single product "gems", and
 * Buy turns each callback into a line of text that the tests compare. Since the store reads its
 * files on first use and then keeps them, a test that needs other contents must write them before
 * its first store call.
 */
#include "platform/sdk/in_app_store.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"

namespace Sdk {
namespace {

class InAppStoreTest : public ::testing::Test {
protected:
    InAppStoreTest() {
        // `_folders` is a member, so it is already constructed when this body asks for the
        // catalogue path.
        Engine::ReplaceFileText(InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "gems", "PriceMicros": 990000,
                                    "CurrencyCode": "EUR", "PriceText": "0,99 €"}]})");
    }

    // The answers of one purchase of `productId`, after the next pump.
    static std::vector<std::string> Buy(const std::string& productId) {
        // The callback holds a reference to this local, so the pump has to run before the function
        // returns. An empty vector means that no answer came.
        std::vector<std::string> answers;
        InAppStore::Purchase(
            productId, R"({"Tag": "none"})", [&answers](const StorePurchaseResult& result) {
                // A paid result has no details, so its line ends right after the order id, as in
                // "paid order-1".
                answers.push_back((result.IsPaid ? "paid " + result.OrderId : "unpaid ")
                                  + result.Details);
            });
        Runtime::MainThreadContext::RunPending();
        return answers;
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(InAppStoreTest, EachAnswerOfTheSwitchAndAnUnknownProduct) {
    EXPECT_EQ(InAppStore::FindProduct("gems")->PriceMicros, 990000);
    EXPECT_EQ(Buy("gems"), std::vector<std::string>{"paid order-1"});
    EXPECT_EQ(InAppStore::PendingOrders().size(), 1u);
    InAppStore::Acknowledge("order-1");
    InAppStore::Acknowledge("order-9");  // unknown: ignored
    EXPECT_TRUE(InAppStore::PendingOrders().empty());

    // The switch still stands at its default, Paid, so the refusal comes from the catalogue check
    // alone.
    EXPECT_EQ(Buy("coins"), std::vector<std::string>{
                                "unpaid The product 'coins' is not in the store's catalogue."});
    InAppStore::SetAnswer(StoreAnswer::Failed);
    EXPECT_EQ(Buy("gems"), std::vector<std::string>{"unpaid The purchase failed."});
    InAppStore::SetAnswer(StoreAnswer::Unfinished);
    // No answer arrives, yet the order is kept. It is the only one pending, because the first was
    // acknowledged and the refused purchases added none.
    EXPECT_TRUE(Buy("gems").empty());
    ASSERT_EQ(InAppStore::PendingOrders().size(), 1u);
    EXPECT_EQ(InAppStore::PendingOrders()[0].Payload, R"({"Tag": "none"})");
}

TEST_F(InAppStoreTest, AProductIsFoundUnderItsStoreIdOrElseItsOwnId) {
    // Replaces the fixture's catalogue before any lookup has caused it to be read. "pack" and
    // "pack_again" share a store id on purpose, to show that the earlier entry wins.
    Engine::ReplaceFileText(InAppStore::CatalogueFilePath(),
                            R"({"Products": [{"Id": "pack", "StoreId": "com.game.pack"},
                                             {"Id": "gems"},
                                             {"Id": "pack_again", "StoreId": "com.game.pack"}]})");

    struct Case {
        std::string storeId;
        std::string productId;
    };

    // A store id names the first product listed under it; a product without one is listed
    // under its own id, and one with a store id no longer is.
    for (const Case& c : {Case{"com.game.pack", "pack"}, Case{"gems", "gems"}, Case{"pack", ""},
                          Case{"", ""}, Case{"com.game.gems", ""}}) {
        // An empty expected productId stands for "not found", so the cases need no optional of
        // their own.
        const std::optional<StoreProduct> found = InAppStore::FindProductByStoreId(c.storeId);
        EXPECT_EQ(found ? found->Id : "", c.productId) << c.storeId;
    }
}

TEST_F(InAppStoreTest, AnUnreadableOrdersFileIsMovedAsideAndNothingIsPending) {
    std::ofstream(InAppStore::OrdersFilePath()) << "{not json";
    Runtime::ConsoleCapture console;
    // This first access is what makes the store read the damaged file, so it has to come before
    // the check that the file is gone.
    EXPECT_TRUE(InAppStore::PendingOrders().empty());
    EXPECT_FALSE(Engine::FileSystem::FileExists(InAppStore::OrdersFilePath()));
}

}  // namespace
}  // namespace Sdk
