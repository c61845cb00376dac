#pragma once

// Test fakes of the save queries: what a test sets here is what the settings read from the
// "save". Each fake registers itself while it lives.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "settings/save_queries.h"

namespace Game::Testing {

class FakeMissionProgress final : public IMissionProgressQuery {
public:
    FakeMissionProgress() { SetCurrent(this); }

    ~FakeMissionProgress() override { SetCurrent(nullptr); }

    FakeMissionProgress(const FakeMissionProgress&) = delete;
    FakeMissionProgress& operator=(const FakeMissionProgress&) = delete;

    bool IsMissionCompleted(std::string_view missionId) const override {
        return completed.contains(std::string(missionId));
    }

    std::set<std::string> completed;
};

class FakePurchaseHistory final : public IPurchaseHistoryQuery {
public:
    FakePurchaseHistory() { SetCurrent(this); }

    ~FakePurchaseHistory() override { SetCurrent(nullptr); }

    FakePurchaseHistory(const FakePurchaseHistory&) = delete;
    FakePurchaseHistory& operator=(const FakePurchaseHistory&) = delete;

    bool HasSuccessfulIAP(std::string_view productId) const override {
        return purchased.contains(std::string(productId));
    }

    std::set<std::string> purchased;
};

class FakeEquipmentShopOffers final : public IEquipmentShopOfferState {
public:
    FakeEquipmentShopOffers() { SetCurrent(this); }

    ~FakeEquipmentShopOffers() override { SetCurrent(nullptr); }

    FakeEquipmentShopOffers(const FakeEquipmentShopOffers&) = delete;
    FakeEquipmentShopOffers& operator=(const FakeEquipmentShopOffers&) = delete;

    std::optional<std::string> GetLastOfferedShopItem(EquipmentItemType kind) const override {
        auto found = last.find(kind);
        return found == last.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    void SetLastOfferedShopItem(EquipmentItemType kind, std::string_view item) override {
        if (item.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            last[kind] = std::string(item);
        }
    }

    bool IsRandomOfferedShopItem(EquipmentItemType kind) override { return random[kind]; }

    void SetRandomOfferedShopItem(EquipmentItemType kind, bool isRandom) override {
        random[kind] = isRandom;
    }

    std::map<EquipmentItemType, std::string> last;
    std::map<EquipmentItemType, bool> random;
};

}  // namespace Game::Testing
