#pragma once

// The one merge step of the remote configuration's blocks, shared by the files that compile
// them (game_settings_remote_config*.cc); nothing else includes it.

#include <optional>
#include <string>
#include <string_view>

#include "liveops/remote_config/remote_config_utils.h"

namespace Game::RemoteConfigBlocks {

// Merges the block's JSON text, when the remote side sent one, into `target`; `member` names
// the block in the failure's log entry.
template <class Target>
void Merge(Target& target, const std::optional<std::string>& json, std::string_view member) {
    Loomwork::RemoteConfigUtils::ApplyRemoteConfig(
        &target, json ? std::string_view(*json) : std::string_view(), member);
}

}  // namespace Game::RemoteConfigBlocks
