#include "bootstrap/island_reward_services.h"

#include <nlohmann/json.hpp>

#include "publisher/quill_kit.h"

namespace Game {

void IslandRewardServices::TrackRewardError(const std::string& message, const std::string& error) {
    const nlohmann::ordered_json extra = {{"message", message}, {"error", error}};
    QuillKitInternal::QuillKit::trackEvent("rewards_error", extra.dump());
}

}  // namespace Game
