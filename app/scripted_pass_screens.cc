#include "app/scripted_pass_screens.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/pass_missions_manager.h"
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
    for (const auto& [passId, stored] : save.FarmPassSeasons()) {
        if (stored.get() == &season) {
            return stored;
        }
    }
    return nullptr;
}

void PrintScreen(FarmPassScreen& screen, const FarmPassSet& set) {
    const FarmPassSeason& season = screen.Season();
    const int points = set.PointsForReward();
    Runtime::Console::Log(std::string(kLog) + "'" + set.PassID() + "' opens at stage "
                          + screen.StageText() + " of " + std::to_string(set.Days()) + " with "
                          + std::to_string(season.PassPoints()) + " points ("
                          + std::to_string(points > 0 ? season.PassPoints() % points : 0) + " of "
                          + std::to_string(points) + " in the stage), on the "
                          + (screen.RewardsTabActive() ? "rewards" : "missions") + " tab.");
    std::string claimable;
    for (const auto& slot : screen.Slots()) {
        Runtime::Console::Log(std::string(kLog) + "stage " + std::to_string(slot->Index() + 1)
                              + ": free " + Describe(slot->Button(0)) + ", premium "
                              + Describe(slot->Button(1)) + ".");
        for (int t = 0; t < slot->ButtonCount(); ++t) {
            if (slot->Button(t).State() == SlotButtonState::Active) {
                claimable += (claimable.empty() ? "" : ", ") + Describe(slot->Button(t).Reward())
                             + " of stage " + std::to_string(slot->Index() + 1);
            }
        }
    }
    if (const FarmPassScreenBonusSlot* bonus = screen.BonusSlot()) {
        Runtime::Console::Log(std::string(kLog) + "bonus chest '" + set.BonusChestID() + "' "
                              + std::to_string(bonus->BarValue()) + " of "
                              + std::to_string(bonus->BarMaxValue()) + " points.");
        if (bonus->IsRewardAvailable()) {
            claimable += (claimable.empty() ? "" : ", ") + std::string("the bonus chest");
        }
    }
    Runtime::Console::Log(std::string(kLog) + "claimable now: "
                          + (claimable.empty() ? std::string("nothing") : claimable) + ".");
    Runtime::Console::Log(std::string(kLog) + std::to_string(screen.MissionCards().size())
                          + " mission cards.");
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
    const bool newSeason = !season.HasStarted();
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    season.Start(now);
    season.Update(now);
    // A fixed seed, so that a day drawn here is the day the farm pass step would draw.
    SeededRandom random{2026};
    const auto manager = std::make_shared<PassMissionsManager>(&random);
    // The game's manager while the screen shows, so that the save's own syncs reach this one.
    PassMissionsManager::SetInstance(manager);
    manager->SyncMissions(set, HeldSeason(*save, season), newSeason);

    if (!UIScreenLayout::ScreenManager()) {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }
    Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);
    FarmPassScreen::Show("",
                         FarmPassScreen::Parameters{HeldSeason(*save, season), &set, "", manager});
    Engine::Ref<FarmPassScreen> screen;
    Engine::FrameLoop::RunUntil(
        [&] {
            screen = UIScreenLayout::FindScreen<FarmPassScreen>();
            return screen && screen->Interactable();
        },
        kMaxFrames, kFrameSeconds);
    if (!screen || !screen->Interactable()) {
        Runtime::Console::LogError("Pass screen: the farm pass screen did not open.");
        PassMissionsManager::SetInstance(nullptr);
        return false;
    }
    PrintScreen(*screen, set);

    const auto back = screen->SceneObject()->GetComponentsInChildren<Engine::UI::Button>();
    for (const Engine::Ref<Engine::UI::Button>& button : back) {
        if (button->SceneObject()->Name() == "Back") {
            button->OnClick.Raise();
        }
    }
    Engine::FrameLoop::RunUntil([] { return !UIScreenLayout::FindScreen<FarmPassScreen>(); },
                                kMaxFrames, kFrameSeconds);
    PassMissionsManager::SetInstance(nullptr);
    if (UIScreenLayout::FindScreen<FarmPassScreen>()) {
        Runtime::Console::LogError("Pass screen: the farm pass screen did not close.");
        return false;
    }
    Runtime::Console::Log(std::string(kLog) + "the back button closes the screen.");
    return true;
}

}  // namespace Game
