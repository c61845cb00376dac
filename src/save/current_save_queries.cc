#include "save/current_save_queries.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/exception.h"
#include "resources/resource_amount_provider.h"
#include "save/game_save_data.h"
#include "settings/save_queries.h"

namespace Game {

namespace {

// The save the answers come from.
GameSaveData& CurrentSave(std::string_view question) {
    std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (save == nullptr) {
        throw Runtime::InvalidOperationException(std::string(question)
                                                 + " read before the player save was loaded.");
    }
    return *save;
}

class CurrentSaveQueries final : public IResourceAmountProvider,
                                 public IMissionProgressQuery,
                                 public IPurchaseHistoryQuery,
                                 public IHeroStateQuery {
public:
    int GetResource(std::string_view storageID, ResourceType type) const override {
        return CurrentSave("Resource amounts were").GetResource(std::string(storageID), type);
    }

    bool IsMissionCompleted(std::string_view missionId) const override {
        return CurrentSave("Mission progress was").IsMissionCompleted(std::string(missionId));
    }

    bool HasSuccessfulIAP(std::string_view productId) const override {
        return CurrentSave("Purchases were").HasSuccessfulIAP(std::string(productId));
    }

    bool IsHoldingAnimal() const override {
        return CurrentSave("The hero's state was").IsHoldingAnimal();
    }
};

}  // namespace

void RegisterCurrentSaveQueries() {
    static const CurrentSaveQueries queries;
    IResourceAmountProvider::SetCurrent(&queries);
    IMissionProgressQuery::SetCurrent(&queries);
    IPurchaseHistoryQuery::SetCurrent(&queries);
    IHeroStateQuery::SetCurrent(&queries);
}

}  // namespace Game
