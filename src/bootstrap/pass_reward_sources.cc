/*
 * Builds, once at construction, a lookup from item id to the pass that gives it, and answers later
 * queries from that map. Each pass becomes one shared source object that holds its id, name key,
 * length in days and the callback that opens its screen. Only these settings are fixed; whether a
 * pass runs is read from the current save whenever it is asked.
 */
#include "bootstrap/pass_reward_sources.h"

#include <utility>

#include "buildings/building_screens.h"
#include "events/game_event_reward_sources.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings_fwd.h"
#include "settings/pass_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// Whether the save's season of the pass runs; a pass without a stored season has not started.
template <class Season>
bool IsSeasonRunning(const Runtime::OrderedMap<std::string, std::shared_ptr<Season>>& seasons,
                     const std::string& passId, int days) {
    const auto found = seasons.find(passId);
    // An entry may exist with a null season; it counts as not running, like a missing entry.
    return found != seasons.end() && found->second && found->second->IsActive(days);
}

}  // namespace

class PassRewardSources::PassSource final : public IRewardSource {
public:
    PassSource(PassKind kind, std::string passId, std::string nameKey, int days, OpenPass openPass)
        : _kind(kind)
        , _passId(std::move(passId))
        , _nameKey(std::move(nameKey))
        , _days(days)
        , _openPass(std::move(openPass)) {}

    bool IsActive() const override {
        // The save area is fetched on each call and not kept, so a source that outlives a change
        // of save still answers for the current one. Without a save area no pass is active.
        const std::shared_ptr<PassSeasonsArea> save = CurrentSaveArea<PassSeasonsArea>();
        if (!save) {
            return false;
        }
        return _kind == PassKind::Season
                   ? IsSeasonRunning(save->BattlePassSeasons(), _passId, _days)
                   : IsSeasonRunning(save->FarmPassSeasons(), _passId, _days);
    }

    std::string SourceLocalizedName() const override {
        return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(_nameKey);
    }

    RewardSourceKind Kind() const override { return RewardSourceKind::Pass; }

    void TryOpenSource(const std::string& itemId,
                       std::function<void(bool opened)> opened) override {
        // The state is checked again at the moment of opening, since the season may have ended
        // after the caller got the source. An empty callback also counts as not opened.
        const bool open = _openPass && IsActive();
        if (open) {
            _openPass(_kind, itemId);
        }
        // The caller hears the outcome either way, after the screen callback has run; a null
        // callback is allowed.
        if (opened) {
            opened(open);
        }
    }

private:
    PassKind _kind;
    std::string _passId;
    std::string _nameKey;
    int _days;
    OpenPass _openPass;
};

PassRewardSources::PassRewardSources(
    const std::vector<SettingsRecords::BattlePassSet>& seasonPasses,
    const std::vector<FarmPassSet>& farmPasses, const OpenPass& openPass) {
    for (const SettingsRecords::BattlePassSet& pass : seasonPasses) {
        auto source = std::make_shared<PassSource>(PassKind::Season, pass.PassID(),
                                                   pass.PassNameKey(), pass.Days(), openPass);
        AddEntries(source, pass.Entries());
    }
    // Farm passes must come after the season passes, because AddRewards lets the first source of
    // an item win.
    for (const FarmPassSet& pass : farmPasses) {
        auto source = std::make_shared<PassSource>(PassKind::Farm, pass.PassID(),
                                                   pass.PassNameKey(), pass.Days(), openPass);
        AddEntries(source, pass.Entries());
        AddRewards(source, pass.PremiumPreviewRewards());
    }
}

PassRewardSources::~PassRewardSources() = default;

void PassRewardSources::AddEntries(const std::shared_ptr<PassSource>& source,
                                   const std::vector<SettingsRecords::PremiumPassEntry>& entries) {
    for (const SettingsRecords::PremiumPassEntry& entry : entries) {
        AddRewards(source, entry.Rewards());
    }
}

void PassRewardSources::AddRewards(const std::shared_ptr<PassSource>& source,
                                   const std::vector<RewardSettings>& rewards) {
    for (const RewardSettings& reward : rewards) {
        if (GameEventRewardSources::IsLockableReward(reward)) {
            // try_emplace leaves an existing entry alone: if a season pass already gave "cape", a
            // farm pass with "cape" changes nothing. Repeats within one pass are harmless too.
            _sourcesByItem.try_emplace(reward.Id(), source);
        }
    }
}

std::shared_ptr<IRewardSource> PassRewardSources::SourceFor(const std::string& itemId) const {
    const auto found = _sourcesByItem.find(itemId);
    return found != _sourcesByItem.end() ? found->second : nullptr;
}

}  // namespace Game
