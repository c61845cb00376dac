/*
 * Puts the remote configuration on top of loaded settings and reports the damage it does. The
 * settings' data problems are collected before and after the blocks are merged, and only the
 * difference is logged. A problem is a warning here: the merged values stay in place.
 */
#include "settings/game_settings_remote_config.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/console.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config_merge.h"
#include "settings/remote_offers_settings.h"
#include "settings/unbuilt_sections.h"

namespace Game {

using RemoteConfigBlocks::Merge;

void GameSettingsRemoteConfig::Apply(GameSettings& settings,
                                     const QuillKitInternal::QuillKitGameConfig& config) {
    // Data that the overrides break (a list a lookup indexes, emptied) is reported as the loader
    // reports it; what the asset already had was reported when it loaded.
    const std::vector<std::string> knownProblems = settings.CollectDataProblems();
    ApplyBlocks(settings, config);
    // Problems are matched by their full text. With A known before and A and B found now, only B
    // is logged; a problem that the merge removed is passed over silently.
    for (const std::string& problem : settings.CollectDataProblems()) {
        if (std::find(knownProblems.begin(), knownProblems.end(), problem) == knownProblems.end()) {
            Runtime::Console::LogWarning("Remote configuration: " + problem);
        }
    }
}

void GameSettingsRemoteConfig::ApplyBlocks(GameSettings& settings,
                                           const QuillKitInternal::QuillKitGameConfig& config) {
    // First, because it can reach every section: the narrower blocks after it then win where both
    // set the same member.
    Merge(settings, config.RemoteConfigJson, "RemoteConfigJson");
    ApplyStoreBlocks(settings, config);
    ApplyProgressAndHeroBlocks(settings, config);
    ApplyOfferBlocks(settings, config);
}

void GameSettingsRemoteConfig::ApplySectionOverrides(GameSettings& settings) {
    GameSettings::Section(settings._gameEventsSettings, "_gameEventsSettings").ApplyOverrides();
    GameSettings::Section(settings._freePaidOfferSettings, "_freePaidOfferSettings")
        .ApplyOverrides();
}

}  // namespace Game
