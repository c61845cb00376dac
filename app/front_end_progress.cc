/*
 * Watches the running game and turns what changes into short lines of text for the front end.
 * WatchProgress registers one event subscription and a set of per-frame callbacks that look at the
 * level, the hero, the saved farm pass, the HUD button and the pass screens. Each callback carries
 * its own memory of what it last saw, so a line comes out on a change and not on every frame. The
 * pass screens are put into words once per screen object, when they are ready, by the functions
 * above WatchProgress.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "missions/passes/farm_pass_icon_handler.h"
#include "missions/passes/farm_pass_premium_screen.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_mission_view.h"
#include "missions/passes/pass_screen_slot_button.h"
#include "missions/passes/season_pass_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/active_pass_mission.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings_fwd.h"
#include "settings/pass_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

// Gives each coordinate one decimal, so (1.26, 0, -3.5) reads "(1.3, 0.0, -3.5)". snprintf stays
// within the 64 bytes and ends the text with a null, so very large coordinates are cut short
// rather than overflowing.
std::string TenthsPlace(const Engine::Vector3& at) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(at.x),
                  static_cast<double>(at.y), static_cast<double>(at.z));
    return text;
}

namespace {

// Whether `object` is the one last seen; if not, it is the one seen from now on. Held weakly, so
// the front end keeps nothing of the game alive.
template <class T>
bool IsSeen(std::weak_ptr<T>& seen, const Engine::Ref<T>& object) {
    // An expired weak pointer locks to null, so a new object placed at a dead one's address still
    // counts as unseen. A null object would count as seen while nothing is held, so callers test
    // for null first.
    if (seen.lock() == object.Shared()) {
        return true;
    }
    // Asking is also recording: the first call for an object answers false, and later ones true
    // until another object comes. Callers therefore put their other conditions before this call.
    seen = object.Shared();
    return false;
}

constexpr const char* kFarmPass = "Farm pass";
constexpr const char* kSeasonPass = "Season pass";

std::string ProgressText(const RewardSettings& reward) {
    if (reward.RewardType() == RewardType::Resource) {
        return std::to_string(reward.Amount()) + " " + Runtime::EnumName(reward.ResourceType());
    }
    return Runtime::EnumName(reward.RewardType()) + " '" + reward.Id() + "'";
}

// The state in parentheses has to stay last: the season pass's ShowScreen inserts the owner mark
// just before the final character, the closing parenthesis.
std::string ProgressText(const PassScreenSlotButton& cell) {
    return ProgressText(cell.Reward()) + " (" + Runtime::EnumName(cell.State()) + ")";
}

std::string ProgressText(const ActivePassMission& mission) {
    return "'" + mission.Id() + "' (" + Runtime::EnumName(mission.Mission().Type()) + ", "
           + (mission.IsPremium() ? "premium" : "basic") + ") " + std::to_string(mission.Progress())
           + "/" + std::to_string(mission.Target());
}

// The farm pass as the player follows it: the day's missions as they are drawn, their progress
// to completion and their claims, the season's points and its premium once owned.
class FarmPassWatch {
public:
    explicit FarmPassWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Runs once a frame from the callback in WatchProgress. It compares the save with the fields
    // below and prints only differences, updating each field before its line is shown.
    void Look() {
        const auto save = CurrentSaveArea<PassSeasonsArea>();
        if (!save) {
            return;
        }
        for (const auto& [passId, season] : save->FarmPassSeasons()) {
            if (!season || !season->HasStarted()) {
                continue;
            }
            // The key joins the pass id and the day count, so another pass on the same day number
            // still counts as a change: "a 3" and "b 3" differ.
            const std::string day = passId + " " + std::to_string(season->DaysUnlocked());
            if (day != _day) {
                _day = day;
                _frontEnd.Show(kFarmPass,
                               "day " + std::to_string(season->DaysUnlocked()) + " of '" + passId
                                   + "', " + std::to_string(save->ActiveFarmPassMissions().size())
                                   + " missions.");
            }
            if (season->PassPoints() != _points) {
                _points = season->PassPoints();
                _frontEnd.Show(kFarmPass,
                               "the season holds " + std::to_string(_points) + " points.");
            }
            if (season->IsPremiumPurchased() && !_premium) {
                _premium = true;
                _frontEnd.Show(kFarmPass, "the season's premium is owned.");
            }
        }
        for (const auto& mission : save->ActiveFarmPassMissions()) {
            if (!mission) {
                continue;
            }
            Seen& seen = _missions[mission->Id()];
            if (!seen.listed) {
                seen.listed = true;
                // Copying the current state at first sight keeps a mission that was already done
                // from also getting a "completed" or "claimed" line below. Its listing carries
                // that news, for example as 5/5 and ", claimed."
                seen.completed = mission->IsCompleted();
                seen.claimed = mission->RewardWasTaken();
                _frontEnd.Show(kFarmPass, "mission " + ProgressText(*mission)
                                              + (seen.claimed ? ", claimed." : "."));
            }
            // Completion is tested before the claim, so when both turn true between two looks the
            // lines come out in that order.
            if (mission->IsCompleted() && !seen.completed) {
                seen.completed = true;
                _frontEnd.Show(kFarmPass, "mission " + ProgressText(*mission) + " completed.");
            }
            if (mission->RewardWasTaken() && !seen.claimed) {
                seen.claimed = true;
                _frontEnd.Show(kFarmPass, "mission '" + mission->Id() + "' claimed.");
            }
        }
    }

private:
    struct Seen {
        bool listed = false;
        bool completed = false;
        bool claimed = false;
    };

    const FrontEnd& _frontEnd;
    std::string _day;
    // Starting at -1 makes a season with 0 points differ at the first look, so its total is
    // reported even before a point is earned.
    int _points = -1;
    bool _premium = false;
    std::map<std::string, Seen> _missions;
};

// The farm pass screen's track as it shows once it takes input.
void ShowScreen(const FrontEnd& frontEnd, FarmPassScreen& screen) {
    // Without a set there is no day count, stage size or chest id to print. The caller has already
    // marked the screen as seen, so it is not tried again.
    const FarmPassSet* set = screen.Set();
    if (set == nullptr) {
        return;
    }
    const FarmPassSeason& season = screen.Season();
    // The season's points are a running total, and the remainder gives the part within a stage:
    // 250 points at 100 a stage is 50 of 100. With a stage size of zero or less the remainder is
    // not taken, which avoids a division by zero.
    const int points = set->PointsForReward();
    frontEnd.Show(kFarmPass, "the screen opens at stage " + screen.StageText() + " of "
                                 + std::to_string(set->Days()) + " with "
                                 + std::to_string(season.PassPoints()) + " points ("
                                 + std::to_string(points > 0 ? season.PassPoints() % points : 0)
                                 + " of " + std::to_string(points) + " in the stage), on the "
                                 + (screen.RewardsTabActive() ? "rewards" : "missions") + " tab.");
    std::string claimable;
    for (const auto& slot : screen.Slots()) {
        // Button 0 holds the free reward and button 1 the premium one. The index counts from zero,
        // so index 0 prints as stage 1.
        frontEnd.Show(kFarmPass, "stage " + std::to_string(slot->Index() + 1) + ": free "
                                     + ProgressText(slot->Button(0)) + ", premium "
                                     + ProgressText(slot->Button(1)) + ".");
        for (int t = 0; t < slot->ButtonCount(); ++t) {
            if (slot->Button(t).State() == SlotButtonState::Active) {
                claimable += (claimable.empty() ? "" : ", ")
                             + ProgressText(slot->Button(t).Reward()) + " of stage "
                             + std::to_string(slot->Index() + 1);
            }
        }
    }
    if (const FarmPassScreenBonusSlot* bonus = screen.BonusSlot()) {
        frontEnd.Show(kFarmPass, "bonus chest '" + set->BonusChestID() + "' "
                                     + std::to_string(bonus->BarValue()) + " of "
                                     + std::to_string(bonus->BarMaxValue()) + " points.");
        if (bonus->IsRewardAvailable()) {
            claimable += (claimable.empty() ? "" : ", ") + std::string("the bonus chest");
        }
    }
    frontEnd.Show(kFarmPass, "claimable now: "
                                 + (claimable.empty() ? std::string("nothing") : claimable) + ".");
    frontEnd.Show(kFarmPass, std::to_string(screen.MissionCards().size()) + " mission cards.");
}

// The farm pass's premium screen as it takes input: its benefit and its preview row, each cell
// with the outlines it shows.
void ShowPremiumScreen(const FrontEnd& frontEnd, FarmPassPremiumScreen& screen) {
    std::string row;
    for (const FarmPassPremiumPreviewCell& cell : screen.PreviewCells()) {
        const int outlines = (cell.Outline1 ? 1 : 0) + (cell.Outline2 ? 1 : 0);
        row += (row.empty() ? "" : ", ") + ProgressText(cell.Reward)
               + (outlines == 0 ? std::string() : " (" + std::to_string(outlines) + " outlines)");
    }
    frontEnd.Show(kFarmPass, "the premium screen shows "
                                 + (screen.BenefitShown() ? "a benefit of " + screen.BenefitText()
                                                          : std::string("no benefit"))
                                 + " and previews " + (row.empty() ? std::string("nothing") : row)
                                 + ".");
    const FarmPassStatusCell& cell = screen.StatusCell();
    frontEnd.Show(kFarmPass, cell.ButtonShown()
                                 ? "the premium's buy button reads "
                                       + cell.PriceText().value_or("no price") + "."
                                 : std::string("the premium screen has no buy button."));
}

// The owner mark the season pass screen shows on an outfit cell, as ", the hero's mark"; none
// without a shown mark.
std::string OwnerMark(PassScreen& screen, const std::string& tier, int track) {
    // The order must match a slot's buttons and kTracks in ShowScreen, as the track number picks
    // the name. Tier "7" with track 1 looks up "Content/Tier7PremiumOwnerMark".
    static const char* const kCells[] = {"Free", "Premium", "SuperPremium"};
    static const std::pair<const char*, const char*> kMarks[] = {
        {"HeroMark", ", the hero's mark"},
        {"PrincessMark", ", the princess's mark"},
        {"BothMark", ", both characters' mark"}};
    const Engine::Transform* mark =
        screen.SceneObject()->Transform().Find("Content/Tier" + tier + kCells[track] + "OwnerMark");
    if (mark == nullptr || !mark->SceneObject()->ActiveInHierarchy()) {
        return {};
    }
    // If more than one icon is on, the first in table order wins. The texts start with a comma
    // because they follow the cell's state.
    for (const auto& [icon, text] : kMarks) {
        const Engine::Transform* shown = mark->Find(icon);
        if (shown != nullptr && shown->SceneObject()->ActiveSelf()) {
            return text;
        }
    }
    return {};
}

// The season pass screen's tiers as they show once its unlock button is there.
void ShowScreen(const FrontEnd& frontEnd, PassScreen& screen) {
    static const char* const kTracks[] = {"free", "premium", "super premium"};
    const SettingsRecords::BattlePassSet* set = screen.Set();
    if (set == nullptr) {
        return;
    }
    frontEnd.Show(kSeasonPass, "'" + set->PassID() + "' (season " + screen.SeasonNumberText()
                                   + ") opens on day " + std::to_string(screen.DaysUnlocked())
                                   + " of " + std::to_string(set->Days()) + ".");
    std::string claimable;
    for (const auto& slot : screen.Slots()) {
        std::string cells;
        // Three matches the length of kTracks and kCells, so every slot must have at least three
        // buttons, and a fourth track needs both tables extended.
        for (int t = 0; t < 3; ++t) {
            const PassScreenSlotButton& cell = slot->Button(t);
            std::string shown = ProgressText(cell);
            if (cell.Reward().RewardType() == RewardType::Outfit) {
                // Inserts before the final parenthesis: "Outfit 'knight' (Active)" becomes "Outfit
                // 'knight' (Active, the hero's mark)". An empty mark leaves the text as it was.
                shown.insert(shown.size() - 1, OwnerMark(screen, slot->NumberText(), t));
            }
            cells += std::string(t == 0 ? "" : ", ") + kTracks[t] + " " + shown;
            if (cell.State() == SlotButtonState::Active) {
                claimable += (claimable.empty() ? "" : ", ") + ProgressText(cell.Reward())
                             + " of tier " + slot->NumberText();
            }
        }
        frontEnd.Show(kSeasonPass, "tier " + slot->NumberText() + ": " + cells + ".");
    }
    frontEnd.Show(kSeasonPass,
                  "claimable now: " + (claimable.empty() ? std::string("nothing") : claimable)
                      + ".");
}

// The season pass's unlock dialog, with the price it asks for the next tier.
void ShowUnlockDialog(const FrontEnd& frontEnd, PassUnlockScreen& dialog) {
    Engine::Transform* price = dialog.SceneObject()->Transform().Find("Panel/Price/PriceText");
    // Both the object and its text component may be missing; either way the text is null and no
    // line is printed.
    const auto text =
        price != nullptr ? price->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
    if (text) {
        frontEnd.Show(kSeasonPass,
                      "the unlock dialog asks " + text->Text() + " for the next tier.");
    }
}

}  // namespace

// Each call adds a full set of watchers, so a second call would print the lines twice. The lambdas
// capture the front end by reference and must not outlive it.
void WatchProgress(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(Location::OfflineTimeCredited().Subscribe(
        [&frontEnd](const std::string& level, double seconds) {
            frontEnd.Show("Offline time credited to " + level,
                          std::to_string(static_cast<long long>(seconds)) + " s.");
        }));
    // The level as it loads: the first one, then each one a gate or a restart leads to.
    frontEnd.EachFrame(
        [&frontEnd, seen = std::weak_ptr<Location>(), last = std::string()]() mutable {
            const Engine::Ref<Location> level = Location::Instance();
            // A frame without a level leaves both seen and last alone, so the name of the level
            // just left is still known when the next one appears.
            if (!level || IsSeen(seen, level)) {
                return;
            }
            const std::string name = level->LevelName();
            // A new level object with the same name, as after a restart, prints only the "Level"
            // line. The first level has no last name, so it prints no "Travel" line either.
            if (!last.empty() && last != name) {
                frontEnd.Show("Travel", "from " + last + " to " + name + ".");
            }
            last = name;
            frontEnd.Show("Level", name + " is loaded.");
        });
    // The hero as its level makes it, where the level put it.
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<Engine::Behaviour>()]() mutable {
        const Engine::Ref<Location> level = Location::Instance();
        const Engine::Ref<Engine::Behaviour> hero = level ? level->PlayerCharacter() : nullptr;
        if (!hero || IsSeen(seen, hero)) {
            return;
        }
        frontEnd.Show("Hero", "stands at " + TenthsPlace(hero->Transform().Position()) + " on "
                                  + level->LevelName() + ".");
    });
    // The passes: the farm pass's day as it goes, and each pass screen's track as it shows.
    frontEnd.EachFrame([watch = std::make_shared<FarmPassWatch>(frontEnd)] { watch->Look(); });
    // The farm pass's HUD button's picture while the button shows, as it changes.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto handler = Engine::FindAnyObjectByType<FarmPassIconHandler>();
        const auto& icon = handler ? handler->Icon() : Engine::Ref<Engine::UI::Image>();
        std::string text;
        if (icon && icon->SceneObject()->ActiveInHierarchy()) {
            const auto& sprite = icon->Sprite();
            const auto rect = icon->SceneObject()->GetComponent<Engine::UI::RectTransform>();
            text = "the HUD button shows " + (sprite ? sprite->Name() : std::string("no picture"));
            if (rect) {
                text += " at " + std::to_string(static_cast<int>(rect->SizeDelta().x)) + "x"
                        + std::to_string(static_cast<int>(rect->SizeDelta().y));
            }
        }
        if (text != shown && !text.empty()) {
            frontEnd.Show(kFarmPass, text + ".");
        }
        // Remembered even when empty, so a button that hides and shows again is reported again,
        // even with the same picture.
        shown = text;
    });
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<FarmPassScreen>()]() mutable {
        const Engine::Ref<FarmPassScreen> screen = UIScreenLayout::FindScreen<FarmPassScreen>();
        // The order matters: IsSeen records the screen, so asking it before Interactable is true
        // would use up the one report on a screen that does not take input yet.
        if (screen && screen->Interactable() && !IsSeen(seen, screen)) {
            ShowScreen(frontEnd, *screen);
        }
    });
    // A mission card's reward effect as it plays.
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<FarmPassScreen>(),
                        played = std::map<std::string, int>()]() mutable {
        const Engine::Ref<FarmPassScreen> screen = UIScreenLayout::FindScreen<FarmPassScreen>();
        if (!screen) {
            return;
        }
        // This callback has its own seen pointer, apart from the one above. A new screen object
        // clears the counts, so totals from the old cards do not hide effects on the new ones.
        if (!IsSeen(seen, screen)) {
            played.clear();
        }
        for (const Engine::Ref<PassMissionView>& card : screen->MissionCards()) {
            if (!card || !card->Mission()) {
                continue;
            }
            const int count = card->BasicFlaresPlayed() + card->PremiumFlaresPlayed();
            int& last = played[card->Mission()->Id()];
            if (count > last) {
                frontEnd.Show(kFarmPass, "the card of mission '" + card->Mission()->Id()
                                             + "' plays its reward effect.");
            }
            // Stored even when lower: if a count falls from 2 to 0, the next effect at 1 is again
            // above the last and is reported. A jump from 0 to 2 between two frames gives one
            // line.
            last = count;
        }
    });
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<FarmPassPremiumScreen>()]() mutable {
        const Engine::Ref<FarmPassPremiumScreen> screen =
            UIScreenLayout::FindScreen<FarmPassPremiumScreen>();
        if (screen && screen->Interactable() && !IsSeen(seen, screen)) {
            ShowPremiumScreen(frontEnd, *screen);
        }
    });
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<PassScreen>()]() mutable {
        const Engine::Ref<PassScreen> screen = UIScreenLayout::FindScreen<PassScreen>();
        if (screen && screen->UnlockButtonShown() && !IsSeen(seen, screen)) {
            ShowScreen(frontEnd, *screen);
        }
    });
    frontEnd.EachFrame([&frontEnd, seen = std::weak_ptr<PassUnlockScreen>()]() mutable {
        const Engine::Ref<PassUnlockScreen> dialog = UIScreenLayout::FindScreen<PassUnlockScreen>();
        // One line per dialog object: if the same dialog stays and its price changes, nothing more
        // is printed.
        if (dialog && dialog->Interactable() && !IsSeen(seen, dialog)) {
            ShowUnlockDialog(frontEnd, *dialog);
        }
    });
}

}  // namespace Game
