#include "store/helpers/limited_bundles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/offer_records.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"

namespace Game {
namespace LimitedBundlesTests {

using Type = IAPStoreBundleType;

// The punk bundle shows for an hour a minute after the first look, then for half an hour two
// hours later, and expires; the pink bundle shows for ten minutes over and over from the start.
// The second punk schedule is ignored: the first of a kind holds.
const std::string kSettings = R"({"_iapSettings": {"_iapStoreLimitedBundleConfigs": [
    {"_type": "PunkOutfitPack", "_bundleTimes": [{"_delay": 60, "_duration": 3600},
                                                 {"_delay": 7200, "_duration": 1800}]},
    {"_type": "PinkOutfitPack", "_isInfiniteBundle": true,
     "_bundleTimes": [{"_delay": 0, "_duration": 600}]},
    {"_type": "PunkOutfitPack", "_bundleTimes": [{"_delay": 0, "_duration": 1}]}]}})";

class LimitedBundlesTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    void Start(const std::string& settings) {
        Testing::InstallSettings(settings);
        Game::Testing::InstallSaveProvider(std::make_shared<Testing::RecordingProvider>());
        GameSaveServices::SetCurrent(std::make_shared<Testing::RecordingServices>());
    }

    static LimitedBundleChanges At(double seconds) {
        return LimitedBundles::Update(*CurrentSaveArea<OffersArea>(),
                                      GameSettings::Get().IAPSettings(),
                                      Start().AddSeconds(seconds));
    }

    static Runtime::DateTime Start() { return Runtime::FromUnixTimeSeconds(1798624800); }

    // "off", "on <showing>", "none" without a record.
    static std::string StateOf(Type type) {
        const auto record = CurrentSaveArea<OffersArea>()->GetIAPTimeLimitedBundleData(type);
        if (record == nullptr) {
            return "none";
        }
        return (record->isActive ? "on " : "off ") + std::to_string(record->offersCount);
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(LimitedBundlesTest, TheBundlesFollowTheirShowingsAndAFiniteOneExpiresAfterItsLast) {
    Start(kSettings);

    struct Step {
        double at;
        LimitedBundleChanges changes;
        std::string punk;
        std::string pink;
    };

    const std::vector<Step> steps = {
        {0, {.Added = {Type::PinkOutfitPack}, .Removed = {}}, "off 0", "on 0"},
        {59, {}, "off 0", "on 0"},
        {60, {.Added = {Type::PunkOutfitPack}, .Removed = {}}, "on 0", "on 0"},
        // The pink bundle's next showing follows at once: it stays on show.
        {600, {}, "on 0", "on 1"},
        {3660, {.Added = {}, .Removed = {Type::PunkOutfitPack}}, "off 1", "on 6"},
        {10860, {.Added = {Type::PunkOutfitPack}, .Removed = {}}, "on 1", "on 18"},
        {12660, {.Added = {}, .Removed = {Type::PunkOutfitPack}}, "none", "on 21"},
        // A long absence catches up a bounded number of showings, then the one due starts.
        {100000, {}, "none", "on 85"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        EXPECT_EQ(At(step.at), step.changes);
        EXPECT_EQ(StateOf(Type::PunkOutfitPack), step.punk);
        EXPECT_EQ(StateOf(Type::PinkOutfitPack), step.pink);
    }
    EXPECT_TRUE(CurrentSaveArea<OffersArea>()->IsIAPTimeLimitedBundleExpired(Type::PunkOutfitPack));
    EXPECT_FALSE(
        CurrentSaveArea<OffersArea>()->IsIAPTimeLimitedBundleExpired(Type::PinkOutfitPack));
}

TEST_F(LimitedBundlesTest, BrokenSchedulesAndRecordsNeitherThrowNorHang) {
    // A showing a lifetime away, an infinite bundle without showings, an endless run of empty
    // showings.
    Start(R"({"_iapSettings": {"_iapStoreLimitedBundleConfigs": [
        {"_type": "PunkOutfitPack", "_bundleTimes": [{"_delay": 1e30, "_duration": -1e30}]},
        {"_type": "PinkOutfitPack", "_isInfiniteBundle": true, "_bundleTimes": []},
        {"_type": "GemsPack", "_isInfiniteBundle": true,
         "_bundleTimes": [{"_delay": 0, "_duration": 0}]}]}})");
    EXPECT_EQ(At(0), (LimitedBundleChanges{.Added = {Type::GemsPack}, .Removed = {}}));
    EXPECT_EQ(StateOf(Type::PunkOutfitPack), "off 0");
    EXPECT_EQ(CurrentSaveArea<OffersArea>()
                  ->GetIAPTimeLimitedBundleData(Type::PunkOutfitPack)
                  ->startOfferTime,
              Runtime::DateTime::MaxValue());
    EXPECT_EQ(StateOf(Type::PinkOutfitPack), "none");
    EXPECT_TRUE(CurrentSaveArea<OffersArea>()->IsIAPTimeLimitedBundleExpired(Type::PinkOutfitPack));
    EXPECT_EQ(StateOf(Type::GemsPack), "on 64");

    // A saved record with a negative count reads as the first showing.
    const auto record =
        CurrentSaveArea<OffersArea>()->GetIAPTimeLimitedBundleData(Type::PunkOutfitPack);
    record->offersCount = -5;
    record->startOfferTime = Start();
    EXPECT_EQ(At(1), (LimitedBundleChanges{.Added = {}, .Removed = {}}));
    EXPECT_EQ(StateOf(Type::PunkOutfitPack), "off -4");
}

}  // namespace LimitedBundlesTests
}  // namespace Game
