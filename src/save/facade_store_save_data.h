#pragma once

// The themed stores' saved state: per store id a container with the purchase record of each
// product and whether the player has ever looked at the store. Entries are made on first access
// and dropped only with their whole store.
//
//     StoreProductPurchaseData& record =
//         save.FacadeStore().GetStoreContainer("village_fair").GetProductPurchaseData("gold");

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"

namespace Game {

// How often the player bought one product, and whether a chest product's main item came.
struct StoreProductPurchaseData {
    int PurchasesCount = 0;
    bool IsMainPurchased = false;

    template <class Self = StoreProductPurchaseData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PurchasesCount", &Self::PurchasesCount),
                          Field("IsMainPurchased", &Self::IsMainPurchased)};
    }
};

class FacadeStoreContainer {
public:
    // The product's record, made when missing.
    StoreProductPurchaseData& GetProductPurchaseData(const std::string& productId) {
        return _productPurchaseDatas[productId];
    }

    const Runtime::OrderedMap<std::string, StoreProductPurchaseData>& ProductPurchaseDatas() const {
        return _productPurchaseDatas;
    }

    bool WasCheckedByPlayer() const { return _wasCheckedByPlayer; }

    void SetWasCheckedByPlayer(bool value) { _wasCheckedByPlayer = value; }

    // Kept for the run only: a container read from the save starts unchecked.
    bool WasNotifyCountChecked = false;

    template <class Self = FacadeStoreContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_productPurchaseDatas", &Self::_productPurchaseDatas),
                          Field("_wasCheckedByPlayer", &Self::_wasCheckedByPlayer)};
    }

private:
    Runtime::OrderedMap<std::string, StoreProductPurchaseData> _productPurchaseDatas;
    bool _wasCheckedByPlayer = false;
};

class FacadeStoreSaveData {
public:
    // The store's container, made when missing.
    FacadeStoreContainer& GetStoreContainer(const std::string& storeId) {
        return _storeToStoreContainer[storeId];
    }

    const FacadeStoreContainer* FindStoreContainer(const std::string& storeId) const {
        const auto found = _storeToStoreContainer.find(storeId);
        return found == _storeToStoreContainer.end() ? nullptr : &found->second;
    }

    // Forgets the store and every purchase record of it.
    void Clear(const std::string& storeId) { _storeToStoreContainer.erase(storeId); }

    template <class Self = FacadeStoreSaveData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_storeToStoreContainer", &Self::_storeToStoreContainer)};
    }

private:
    Runtime::OrderedMap<std::string, FacadeStoreContainer> _storeToStoreContainer;
};

}  // namespace Game
