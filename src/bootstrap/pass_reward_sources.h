#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/game_settings_fwd.h"

namespace Game {

class FarmPassSet;
class IRewardSource;
class RewardSettings;

// The rewards handler's registry of items that a pass gives: every pet, outfit, building skin,
// backpack and equipment item of a season pass's days and of a farm pass's stages and premium
// preview maps to that pass's source. A source is active while the save's season of its pass
// runs (as the save last brought it up to date), and leads the player to the pass's screen.
class PassRewardSources {
public:
    enum class PassKind {
        Season,
        Farm
    };

    // Opens the screen of the running pass of `kind` on `itemId`.
    using OpenPass = std::function<void(PassKind kind, const std::string& itemId)>;

    PassRewardSources(const std::vector<SettingsRecords::BattlePassSet>& seasonPasses,
                      const std::vector<FarmPassSet>& farmPasses, const OpenPass& openPass);
    ~PassRewardSources();

    PassRewardSources(const PassRewardSources&) = delete;
    PassRewardSources& operator=(const PassRewardSources&) = delete;

    // The source of the pass that gives `itemId`, or none; the first pass that names an item
    // keeps it, the season passes before the farm passes.
    [[nodiscard]] std::shared_ptr<IRewardSource> SourceFor(const std::string& itemId) const;

private:
    class PassSource;

    void AddEntries(const std::shared_ptr<PassSource>& source,
                    const std::vector<SettingsRecords::PremiumPassEntry>& entries);
    void AddRewards(const std::shared_ptr<PassSource>& source,
                    const std::vector<RewardSettings>& rewards);

    std::map<std::string, std::shared_ptr<PassSource>> _sourcesByItem;
};

}  // namespace Game
