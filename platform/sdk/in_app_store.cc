/*
 * Sells products from a read-only catalogue file and records paid orders in a second file. Both
 * documents are read on first use and then held in memory, and each change to the orders rewrites
 * the whole orders file. Purchase adds an order and Acknowledge removes it, while the result
 * travels to the caller separately through the main-thread context. An order can therefore be
 * pending before, or entirely without, its callback.
 */
#include "platform/sdk/in_app_store.h"

#include <algorithm>
#include <utility>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/sdk_document_file.h"

namespace Sdk {

namespace {

// What the platform keeps between runs of the game.
struct OrdersDocument {
    std::vector<StoreOrder> Orders;
    // The last order number the store gave.
    std::int64_t LastOrder = 0;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Orders", &OrdersDocument::Orders, Runtime::kReplace),
                          Field("LastOrder", &OrdersDocument::LastOrder)};
    }
};

struct CatalogueDocument {
    std::vector<StoreProduct> Products;

    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("Products", &CatalogueDocument::Products, Runtime::kReplace)};
    }
};

// Returns a fresh document when the read reports failure, so nothing that was partly filled in
// gets through and callers see empty lists.
template <class Document>
Document ReadStoreDocument(const std::string& path) {
    Document document;
    if (!ReadDocumentFile(path, Runtime::RecordRef(document), "store")) {
        return Document();
    }
    return document;
}

struct StoreState {
    // No value means "not read yet", which is different from a document that was read and is
    // empty.
    std::optional<OrdersDocument> orders;
    std::optional<CatalogueDocument> catalogue;
    StoreAnswer answer = StoreAnswer::Paid;
};

StoreState& HeldStore() {
    static StoreState state;
    return state;
}

// Drops only what is in memory and sets the answer back to Paid. The files stay, so the next
// access reads them again, much as a restarted process would.
RUNTIME_PROCESS_RESET(Engine, [] { HeldStore() = StoreState(); });

OrdersDocument& Orders() {
    std::optional<OrdersDocument>& orders = HeldStore().orders;
    if (!orders) {
        orders = ReadStoreDocument<OrdersDocument>(InAppStore::OrdersFilePath());
    }
    return *orders;
}

// A catalogue file changed after the first lookup is not noticed until the held state is reset.
const CatalogueDocument& Catalogue() {
    std::optional<CatalogueDocument>& catalogue = HeldStore().catalogue;
    if (!catalogue) {
        catalogue = ReadStoreDocument<CatalogueDocument>(InAppStore::CatalogueFilePath());
    }
    return *catalogue;
}

void SaveOrders() {
    Engine::ReplaceFileText(InAppStore::OrdersFilePath(),
                            Runtime::ToJsonText(Runtime::RecordRef(Orders())));
}

}  // namespace

RUNTIME_ENUM_MEMBERS(StoreAnswer, Paid, Cancelled, Failed, Unfinished)

std::optional<StoreProduct> InAppStore::FindProduct(const std::string& productId) {
    const auto& products = Catalogue().Products;
    auto found = std::ranges::find(products, productId, &StoreProduct::Id);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

std::optional<StoreProduct> InAppStore::FindProductByStoreId(const std::string& storeId) {
    if (storeId.empty()) {
        return std::nullopt;
    }
    const auto& products = Catalogue().Products;
    // A product with a store id is matched by that id alone. For example, Id "pack" with StoreId
    // "com.game.pack" is found under "com.game.pack" but not under "pack".
    auto found = std::ranges::find_if(products, [&storeId](const StoreProduct& product) {
        return (product.StoreId.empty() ? product.Id : product.StoreId) == storeId;
    });
    return found == products.end() ? std::nullopt : std::optional(*found);
}

StoreAnswer InAppStore::Answer() {
    return HeldStore().answer;
}

void InAppStore::SetAnswer(StoreAnswer answer) {
    HeldStore().answer = answer;
}

void InAppStore::Purchase(const std::string& productId, const std::string& payload,
                          Completed completed) {
    StorePurchaseResult result;
    result.ProductId = productId;
    const StoreAnswer answer = Answer();
    // The catalogue check comes first, so an unknown product is refused whatever the switch says
    // and never creates an order.
    if (!FindProduct(productId)) {
        result.Details = "The product '" + productId + "' is not in the store's catalogue.";
    } else if (answer == StoreAnswer::Cancelled) {
        result.IsCancelled = true;
        result.Details = "The purchase was cancelled.";
    } else if (answer == StoreAnswer::Failed) {
        result.Details = "The purchase failed.";
    } else {
        // Reached for both Paid and Unfinished, which record the order in the same way and differ
        // only in whether the caller hears of it.
        OrdersDocument& orders = Orders();
        result.IsPaid = true;
        // The number is raised before use: with LastOrder at 0 the first order is "order-1", and
        // the stored value becomes 1.
        result.OrderId = "order-" + std::to_string(++orders.LastOrder);
        orders.Orders.push_back({result.OrderId, productId, payload});
        // Saved before the answer is posted, so the order is already in the file when the callback
        // runs and may acknowledge it.
        SaveOrders();
        if (answer == StoreAnswer::Unfinished) {
            return;
        }
    }
    // Even refusals go through the queue, so `completed` does not run inside Purchase. The closure
    // owns both the callback and the result, since the locals are gone by then.
    Runtime::MainThreadContext::Post(
        [completed = std::move(completed), result = std::move(result)] {
            if (completed) {
                completed(result);
            }
        });
}

void InAppStore::Acknowledge(const std::string& orderId) {
    // The file is rewritten only when something was removed, so an unknown id costs no write.
    if (std::erase_if(Orders().Orders,
                      [&](const StoreOrder& order) { return order.OrderId == orderId; })
        > 0) {
        SaveOrders();
    }
}

std::vector<StoreOrder> InAppStore::PendingOrders() {
    // Returns a copy, so a caller can acknowledge orders while looping over the list.
    return Orders().Orders;
}

std::string InAppStore::OrdersFilePath() {
    return Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(),
                                       "iap-orders.json");
}

std::string InAppStore::CatalogueFilePath() {
    return Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(),
                                       "engine/store-catalogue.json");
}

}  // namespace Sdk
