/*
 * Holds the registered pass screen services in one process-wide slot and supplies the fallback
 * answers for giving rewards, which pay resources into the save and log the rest.
 */
#include "missions/passes/pass_screen_services.h"

#include <utility>

#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

std::shared_ptr<PassScreenServices>& RegisteredPassScreenServices() {
    // A function-local static is built on first use, so registering works even during another
    // file's static initialization.
    static std::shared_ptr<PassScreenServices> services;
    return services;
}

}  // namespace

PassScreenServices& PassScreenServices::Current() {
    static PassScreenServices base;
    const std::shared_ptr<PassScreenServices>& registered = RegisteredPassScreenServices();
    // The reference is to the registered object itself, so don't keep it across a SetCurrent call,
    // which may release that object.
    return registered ? *registered : base;
}

void PassScreenServices::SetCurrent(std::shared_ptr<PassScreenServices> services) {
    RegisteredPassScreenServices() = std::move(services);
}

void PassScreenServices::GiveReward(const RewardSettings& reward, const std::string& placement) {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // A resource reward without a loaded storage area also falls through to the warning below.
    if (reward.RewardType() == RewardType::Resource && save) {
        static_cast<void>(
            save->AddResourceForPlayer(reward.ResourceType(), reward.Amount(), placement, true));
        return;
    }
    Runtime::Console::LogWarning("A pass reward of kind " + Runtime::EnumName(reward.RewardType())
                                 + " cannot be given yet (" + placement + ").");
}

void PassScreenServices::GiveRewardChest(const std::string& chestId, const std::string& placement) {
    Runtime::Console::LogWarning("The reward chest '" + chestId + "' cannot be given yet ("
                                 + placement + ").");
}

}  // namespace Game
