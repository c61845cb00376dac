/*
 * Brings each pass's season up to the current time, opens its screen, prints what the screen
 * object reports and closes it through its own buttons. Screens are not handed back by the calls
 * that show them: the code steps frames and looks them up in the screen layout until they take
 * input, and it waits the same way for them to go. The farm pass comes first, with a missions
 * manager installed as the shared instance while its screen is up; the season pass follows only if
 * the farm pass screen closed.
 */
#include "app/scripted_pass_screens.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "game/play/session_screen_services.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/season_pass_screen.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "settings/game_settings.h"
#include "settings/random_source.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

constexpr int kMaxFrames = 600;
constexpr const char* kLog = "Pass screen: ";
constexpr const char* kSeasonLog = "Season pass: ";

// An amount of 5 wood reads "5 Wood"; a reward of another type has its type's name and its id in
// quotes, without an amount.
std::string Describe(const RewardSettings& reward) {
    if (reward.RewardType() == RewardType::Resource) {
        return std::to_string(reward.Amount()) + " " + Runtime::EnumName(reward.ResourceType());
    }
    return Runtime::EnumName(reward.RewardType()) + " '" + reward.Id() + "'";
}

std::string Describe(const PassScreenSlotButton& cell) {
    return Describe(cell.Reward()) + " (" + Runtime::EnumName(cell.State()) + ")";
}

// The season's record in the save, held as the save holds it.
std::shared_ptr<FarmPassSeason> HeldSeason(GameSaveData& save, const FarmPassSeason& season) {
    // Matched by address and not by pass id, so the result shares ownership of the very object the
    // caller refers to. A season the save does not hold gives null.
    for (const auto& [passId, stored] : save.FarmPassSeasons()) {
        if (stored.get() == &season) {
            return stored;
        }
    }
    return nullptr;
}

// Taps the button at `path` under the screen's root; false when there is none.
bool Tap(const Engine::Component& screen, const std::string& path) {
    Engine::Transform* found = screen.SceneObject()->Transform().Find(path);
    const auto button =
        found != nullptr ? found->SceneObject()->GetComponent<Engine::UI::Button>() : nullptr;
    // The click event is raised directly, without asking whether the button takes input, so
    // callers wait for the screen first.
    if (button) {
        button->OnClick.Raise();
    }
    return static_cast<bool>(button);
}

// Steps frames until `screen` shows and takes input; none when it does not within the frames.
template <class TScreen>
Engine::Ref<TScreen> AwaitScreen() {
    using Loomwork::UI::UIScreenLayout;
    Engine::Ref<TScreen> screen;
    Engine::FrameLoop::RunUntil(
        [&] {
            // Looked up afresh on each check, since the screen may not exist yet when the wait
            // begins.
            screen = UIScreenLayout::FindScreen<TScreen>();
            return screen && screen->Interactable();
        },
        kMaxFrames, kFrameSeconds);
    // Tested again after the wait: a screen that was found but still takes no input when the
    // frames run out is returned as null, so callers need only one check.
    return screen && screen->Interactable() ? screen : nullptr;
}

// Steps frames until no `TScreen` is open; false when one still is.
template <class TScreen>
bool AwaitClosed() {
    using Loomwork::UI::UIScreenLayout;
    Engine::FrameLoop::RunUntil([] { return !UIScreenLayout::FindScreen<TScreen>(); }, kMaxFrames,
                                kFrameSeconds);
    return !UIScreenLayout::FindScreen<TScreen>();
}

void PrintScreen(FarmPassScreen& screen, const FarmPassSet& set) {
    const FarmPassSeason& season = screen.Season();
    // The season's points run on across stages, and the remainder is the progress inside the
    // current one: 250 points at 100 a reward print as "50 of 100". The test for a positive value
    // below keeps a set with zero points per reward from dividing by zero.
    const int points = set.PointsForReward();
    Runtime::Console::Log(std::string(kLog) + "'" + set.PassID() + "' opens at stage "
                          + screen.StageText() + " of " + std::to_string(set.Days()) + " with "
                          + std::to_string(season.PassPoints()) + " points ("
                          + std::to_string(points > 0 ? season.PassPoints() % points : 0) + " of "
                          + std::to_string(points) + " in the stage), on the "
                          + (screen.RewardsTabActive() ? "rewards" : "missions") + " tab.");
    std::string claimable;
    // Slots are indexed from zero and printed from one, so index 0 is stage 1. Button 0 is the
    // free reward and button 1 the premium one.
    for (const auto& slot : screen.Slots()) {
        Runtime::Console::Log(std::string(kLog) + "stage " + std::to_string(slot->Index() + 1)
                              + ": free " + Describe(slot->Button(0)) + ", premium "
                              + Describe(slot->Button(1)) + ".");
        for (int t = 0; t < slot->ButtonCount(); ++t) {
            // Active is the one state that counts as claimable; cells in other states show up only
            // in the stage's own line.
            if (slot->Button(t).State() == SlotButtonState::Active) {
                claimable += (claimable.empty() ? "" : ", ") + Describe(slot->Button(t).Reward())
                             + " of stage " + std::to_string(slot->Index() + 1);
            }
        }
    }
    // The bonus slot may be null, and then neither its line nor its claim is printed. Whether the
    // chest can be claimed is asked of the slot and not worked out from the bar's values.
    if (const FarmPassScreenBonusSlot* bonus = screen.BonusSlot()) {
        Runtime::Console::Log(std::string(kLog) + "bonus chest '" + set.BonusChestID() + "' "
                              + std::to_string(bonus->BarValue()) + " of "
                              + std::to_string(bonus->BarMaxValue()) + " points.");
        if (bonus->IsRewardAvailable()) {
            // The explicit string is needed, because the separator and the literal are both plain
            // character pointers, which cannot be added.
            claimable += (claimable.empty() ? "" : ", ") + std::string("the bonus chest");
        }
    }
    Runtime::Console::Log(std::string(kLog) + "claimable now: "
                          + (claimable.empty() ? std::string("nothing") : claimable) + ".");
    Runtime::Console::Log(std::string(kLog) + std::to_string(screen.MissionCards().size())
                          + " mission cards.");
}

void PrintScreen(PassScreen& screen, const GameSettings::BattlePassSet& set) {
    // In the order of a slot's buttons; the loop below runs over exactly these three, so a new
    // track needs a change in both places.
    static const char* const kTracks[] = {"free", "premium", "super premium"};
    Runtime::Console::Log(std::string(kSeasonLog) + "'" + set.PassID() + "' (season "
                          + screen.SeasonNumberText() + ") opens on day "
                          + std::to_string(screen.DaysUnlocked()) + " of "
                          + std::to_string(set.Days()) + ".");
    std::string claimable;
    for (const auto& slot : screen.Slots()) {
        std::string cells;
        for (int t = 0; t < 3; ++t) {
            const PassScreenSlotButton& cell = slot->Button(t);
            cells += std::string(t == 0 ? "" : ", ") + kTracks[t] + " " + Describe(cell);
            if (cell.State() == SlotButtonState::Active) {
                claimable += (claimable.empty() ? "" : ", ") + Describe(cell.Reward()) + " of tier "
                             + slot->NumberText();
            }
        }
        Runtime::Console::Log(std::string(kSeasonLog) + "tier " + slot->NumberText() + ": " + cells
                              + ".");
    }
    Runtime::Console::Log(std::string(kSeasonLog) + "claimable now: "
                          + (claimable.empty() ? std::string("nothing") : claimable) + ".");
}

// The built-in season pass's screen, opened as the island session opens it: its tiers, the
// unlock dialog's price for the next tier (closed unpaid) and the close the session hears of.
bool PlayScriptedSeasonPassScreen(GameSaveData& save) {
    const auto& passes = GameSettings::Get().GetBattlePassSettings().BattlePasses();
    if (passes.empty()) {
        Runtime::Console::LogError("Season pass: no season pass to show.");
        return false;
    }
    const GameSettings::BattlePassSet& set = passes.front();
    BattlePassSeason& season = save.GetBattlePassSeason(set.PassID());
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    // Both calls get the same clock reading, so the season is started and updated for one and the
    // same instant.
    season.Start(now);
    season.Update(now);
    // Shared with the close callback, which a screen that opens late could still run.
    const auto closes = std::make_shared<int>(0);
    SessionScreenServices::Current().ShowSeasonPassScreen(set, season, [closes] { ++*closes; });
    const Engine::Ref<PassScreen> screen = AwaitScreen<PassScreen>();
    if (!screen) {
        Runtime::Console::LogError("Season pass: the season pass screen did not open.");
        return false;
    }
    // The unlock button shows at the end of the entrance.
    Engine::FrameLoop::RunUntil([&screen] { return screen->UnlockButtonShown(); }, kMaxFrames,
                                kFrameSeconds);
    PrintScreen(*screen, set);
    // Without a shown unlock button the dialog part is skipped and the run goes straight on to
    // closing the screen; that is not a failure.
    if (screen->UnlockButtonShown() && Tap(*screen, "Unlock")) {
        const auto dialog = AwaitScreen<PassUnlockScreen>();
        // Null when the dialog did not open and also when it has no price text, so the one test
        // below covers both.
        Engine::Transform* price =
            dialog ? dialog->SceneObject()->Transform().Find("Panel/Price/PriceText") : nullptr;
        if (price == nullptr) {
            Runtime::Console::LogError("Season pass: the unlock dialog did not open.");
            return false;
        }
        // The tier on offer is the one after the unlocked days: with 4 days unlocked the log names
        // tier 5.
        Runtime::Console::Log(std::string(kSeasonLog) + "the unlock dialog asks "
                              + price->SceneObject()->GetComponent<Engine::UI::UIText>()->Text()
                              + " for tier " + std::to_string(screen->DaysUnlocked() + 1)
                              + "; the player closes it unpaid.");
        // The tap's result is not used here; a missing close button shows up as a dialog that is
        // still open after the wait.
        Tap(*dialog, "Panel/Close");
        if (!AwaitClosed<PassUnlockScreen>()) {
            Runtime::Console::LogError("Season pass: the unlock dialog did not close.");
            return false;
        }
    }
    Tap(*screen, "Back");
    // The session hears of the close once the screen's scene is unloaded.
    Engine::FrameLoop::RunUntil([&closes] { return *closes > 0; }, kMaxFrames, kFrameSeconds);
    // The closes are counted and not just flagged, so the step fails when the callback has not run
    // and also when it has run twice by now.
    if (!AwaitClosed<PassScreen>() || *closes != 1) {
        Runtime::Console::LogError("Season pass: the screen did not close once ("
                                   + std::to_string(*closes) + " closes heard).");
        return false;
    }
    Runtime::Console::Log(std::string(kSeasonLog)
                          + "the back button closes the screen; the session hears of it once.");
    return true;
}

}  // namespace

bool PlayScriptedPassScreen() {
    using Loomwork::UI::UIScreenLayout;
    const auto save = GameSaveData::Instance();
    const std::vector<FarmPassSet>& passes = GameSettings::Get().FarmPasses();
    if (!save || passes.empty()) {
        Runtime::Console::LogError("Pass screen: no save or no farm pass to show.");
        return false;
    }
    const FarmPassSet& set = passes.front();
    FarmPassSeason& season = save->GetFarmPassSeason(set.PassID(), set.Version());
    // Read before Start, which begins the season; asked afterwards, a new season could no longer
    // be told from one resumed from the save.
    const bool newSeason = !season.HasStarted();
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    season.Start(now);
    season.Update(now);
    // A fixed seed, so that a day drawn here is the day the farm pass step would draw.
    SeededRandom random{2026};
    // The manager is given the address of `random`, a local of this function, so it may draw only
    // while this function runs.
    const auto manager = std::make_shared<PassMissionsManager>(&random);
    // The game's manager while the screen shows, so that the save's own syncs reach this one.
    PassMissionsManager::SetInstance(manager);
    // Synced before the screen is shown, so the screen opens over missions that already match the
    // season.
    manager->SyncMissions(set, HeldSeason(*save, season), newSeason);

    // A screen manager that is already in place is kept; the built-in one only fills the gap.
    if (!UIScreenLayout::ScreenManager()) {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }
    // Registered under its name with its builder before Show, so that the scene is known by the
    // time the screen is asked for.
    Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);
    FarmPassScreen::Show("",
                         FarmPassScreen::Parameters{HeldSeason(*save, season), &set, "", manager});
    const Engine::Ref<FarmPassScreen> screen = AwaitScreen<FarmPassScreen>();
    if (!screen) {
        Runtime::Console::LogError("Pass screen: the farm pass screen did not open.");
        // This early return has to clear the shared instance itself, as it does not reach the
        // clearing below.
        PassMissionsManager::SetInstance(nullptr);
        return false;
    }
    PrintScreen(*screen, set);
    Tap(*screen, "Back");
    // Kept in a variable so that the instance is cleared after the screen has had its time to
    // close, yet before the outcome is judged; both outcomes then leave no manager installed.
    const bool closed = AwaitClosed<FarmPassScreen>();
    PassMissionsManager::SetInstance(nullptr);
    if (!closed) {
        Runtime::Console::LogError("Pass screen: the farm pass screen did not close.");
        return false;
    }
    Runtime::Console::Log(std::string(kLog) + "the back button closes the screen.");
    // The season pass result becomes the result of the whole step.
    return PlayScriptedSeasonPassScreen(*save);
}

}  // namespace Game
