#pragma once

// Test fakes of the save queries: what a test sets here is what the settings read from the
// "save". Each fake registers itself while it lives.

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

}  // namespace Game::Testing
