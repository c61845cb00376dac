#pragma once

// Applies the publisher's remote game configuration to the settings, member by member in a
// fixed order (the order matters: a later block can overwrite what an earlier one set, so the
// clan settings block wins over the two clan switches).
//
// JSON members are merged with Loomwork::RemoteConfigUtils into the whole settings or into one
// section or list; a malformed block is logged with the member it came from and changes
// nothing, and the following members are still applied. Number members are assigned: the
// banner platforms, the interstitial thresholds and the clan and delayed-upgrade switches
// (positive means on) always, so the record's fallbacks take effect when the remote side set
// nothing; the two offer cooldowns only when not negative; the default no-ads offer id unless
// empty or white space.

#include "publisher/quill_kit_game_config.h"
#include "settings/game_settings.h"

namespace Game {

class GameSettingsRemoteConfig {
public:
    static void Apply(GameSettings& settings, const QuillKitInternal::QuillKitGameConfig& config);

    // The overrides that sections keep themselves and apply after a merge: the live-event
    // overrides, then the free-and-paid offer overrides.
    static void ApplySectionOverrides(GameSettings& settings);

private:
    // The merges and setters of Apply, in their fixed order: the whole settings' block, then
    // the store's, the progress and hero blocks and the offer blocks. Each group is compiled in
    // a file of its own with only the sections it merges (each merge instantiates the reader of
    // its target), so that the groups compile in parallel.
    static void ApplyBlocks(GameSettings& settings,
                            const QuillKitInternal::QuillKitGameConfig& config);
    static void ApplyStoreBlocks(GameSettings& settings,
                                 const QuillKitInternal::QuillKitGameConfig& config);
    static void ApplyProgressAndHeroBlocks(GameSettings& settings,
                                           const QuillKitInternal::QuillKitGameConfig& config);
    static void ApplyOfferBlocks(GameSettings& settings,
                                 const QuillKitInternal::QuillKitGameConfig& config);
};

}  // namespace Game
