// The clan race as a player meets it: the race coming up with its cache, the season's state and
// end, whether the race is open, the missions dealt, the mission held and its card, the race's
// notifications and the HUD button's badge, as they change; the race screen's tab, covers, footer
// and lock, its missions grid, the selected mission with its action button and the clanmate
// bubble, the race page's rows in sight once its ships stand still, the clan's members on the
// leaderboard tab; the finish screen of a season with its message, button and converted
// resources, and the can't-participate popup's reason; at the run's end, the race's report.

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "extensions/core/color_scheme_component.h"
#include "hud/effects/flying_resources_vfx.h"
#include "hud/game/preview_bubbles.h"
#include "hud/notification_badge.h"
#include "hud/resource_button_module.h"
#include "missions/story/task_card_data.h"
#include "offers/themed_store/facade_store_notification.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "regatta/regatta_button.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_footer.h"
#include "regatta/regatta_info_screen.h"
#include "regatta/regatta_leaderboard_page.h"
#include "regatta/regatta_league_indicator.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_mission_task_card_handler.h"
#include "regatta/regatta_mission_view.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_missions_page.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_race_record_view.h"
#include "regatta/regatta_race_scroll_adapter.h"
#include "regatta/regatta_reward_preview_processor.h"
#include "regatta/regatta_screen.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_tab_notification.h"
#include "regatta/regatta_tab_page.h"
#include "regatta/regatta_visuals_pack.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Regatta::RegattaCache;
using Regatta::RegattaManager;
using Regatta::RegattaMission;
using Regatta::RegattaNotificationType;

// Names the set flags in the order of the table below, whatever their bit values. MissionCompleted
// and HasMissions together give "a completed mission, missions to take". A bit that has no entry
// adds no text, so a new flag needs a line here to be told.
std::string FlagsText(RegattaNotificationType flags) {
    std::string text;
    for (const auto& [flag, name] :
         {std::pair{RegattaNotificationType::MissionCompleted, "a completed mission"},
          std::pair{RegattaNotificationType::RewardMilestone, "a reward letter"},
          std::pair{RegattaNotificationType::HasMissions, "missions to take"},
          std::pair{RegattaNotificationType::MissionExpired, "an expired mission"}}) {
        if (Regatta::HasAny(flags & flag)) {
            text += (text.empty() ? "" : ", ") + std::string(name);
        }
    }
    return text.empty() ? "nothing" : text;
}

// There is no default branch, so a compiler that checks enum switches can point out a state added
// later; the return after the switch covers a value outside the enum.
const char* StateText(RegattaMission::State state) {
    switch (state) {
    case RegattaMission::State::Empty:
        return "empty";
    case RegattaMission::State::Unavailable:
        return "unavailable";
    case RegattaMission::State::Available:
        return "available";
    case RegattaMission::State::Cooldown:
        return "cooling down";
    case RegattaMission::State::InProgressByMe:
        return "in progress";
    case RegattaMission::State::Completed:
        return "completed";
    case RegattaMission::State::TakenByClanmate:
        return "a clanmate's";
    case RegattaMission::State::Expired:
        return "expired";
    }
    return "unknown";
}

// The mission must have a record, which is dereferenced unchecked. Its parts may be missing: no id
// reads "?", no task gives a target of 0 and no reward gives 0 points. A full one looks like "m7
// (available, Collect 20 Wood, 150 points)", the parameter after the target being left out when
// the task has none.
std::string MissionText(const RegattaMission& mission) {
    const RegattaMissionRecord& record = *mission.Record();
    return record.Id.value_or("?") + " (" + StateText(mission.GetMissionState()) + ", "
           + Runtime::EnumName(mission.Type()) + " "
           + std::to_string(record.Task ? record.Task->Target : 0)
           + (record.Task && record.Task->HasParameter() ? " " + record.Task->Parameter : "") + ", "
           + std::to_string(record.Reward ? record.Reward->Scores : 0) + " points)";
}

std::string MissionsText(const RegattaCache& cache) {
    // A cache that has no list yet is kept apart from a list without missions: the caller stays
    // silent on "none".
    if (!cache.MissionsList) {
        return "none";
    }
    std::string text;
    for (const std::shared_ptr<RegattaMission>& mission : cache.MissionsList->Value) {
        if (mission) {
            text += (text.empty() ? "" : ", ") + MissionText(*mission);
        }
    }
    return text;
}

void WatchRace(FrontEnd& frontEnd) {
    // What was told last lives in the closure's own captures, which is why the lambda is mutable.
    // Strings start empty and so hide an empty first value, while the optionals start unset and
    // differ from any value, so a first "false" or "no flags" is still told.
    frontEnd.EachFrame([&frontEnd, active = false, season = std::string(),
                        available = std::optional<bool>(), missions = std::string(),
                        held = std::string(), flags = std::optional<RegattaNotificationType>(),
                        badge = std::optional<bool>(), card = std::string()]() mutable {
        const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
        const RegattaCache* cache = manager ? manager->Cache() : nullptr;
        // The cache's presence is what counts as an active race. The flag starts false, so a run
        // that begins without a race says nothing here until one appears.
        if (static_cast<bool>(cache) != active) {
            active = cache != nullptr;
            frontEnd.Show("Regatta",
                          active ? "the race is active, its cache read." : "the race is off.");
        }
        // Everything below reads the cache or the manager. The kept texts survive this return, so
        // when the race comes back only what differs from before is told.
        if (!manager || !cache) {
            return;
        }
        // The running state and its end time are told once the cache holds a status; until then
        // the season is passed over.
        if (cache->Status) {
            const std::string now = std::string(Runtime::EnumName(cache->RunningState)) + " until "
                                    + Regatta::RegattaTimeText(cache->StateEndTime);
            if (now != season) {
                season = now;
                frontEnd.Show("Regatta", "season state " + now + ".");
            }
        }
        // The init-statement keeps the new value in scope for the comparison and the update. An
        // unset optional is unequal to both true and false, so the first look is told either way.
        if (const bool now = manager->IsRegattaAvailable(); now != available) {
            available = now;
            frontEnd.Show("Regatta", now ? "the race is available." : "the race is not available.");
        }
        if (const std::string now = MissionsText(*cache); now != missions && now != "none") {
            missions = now;
            frontEnd.Show("Regatta", "missions: " + now + ".");
        }
        // No active mission becomes an empty text. Since the kept text starts empty too, "no
        // mission held." is told after a mission was given up or finished, not at the start.
        const std::shared_ptr<RegattaMission> mission = manager->ActiveMission();
        if (const std::string now = mission ? MissionText(*mission) : std::string(); now != held) {
            held = now;
            frontEnd.Show("Regatta",
                          now.empty() ? "no mission held." : "the player holds " + now + ".");
        }
        if (const RegattaNotificationType now = manager->Notifications().NotificationStatus();
            now != flags) {
            flags = now;
            frontEnd.Show("Regatta notifications", FlagsText(now) + ".");
        }
        // With no button in the scene the loop does nothing and the last badge state is kept, so a
        // HUD that goes away and returns unchanged is not told again.
        for (const auto& button : Engine::FindObjectsByType<Regatta::RegattaButton>()) {
            if (button->IsBadgeVisible() != badge) {
                badge = button->IsBadgeVisible();
                frontEnd.Show("HUD", std::string("the race button's notification badge ")
                                         + (*badge ? "shows." : "hides."));
            }
        }
        for (const auto& handler :
             Engine::FindObjectsByType<Regatta::RegattaMissionTaskCardHandler>()) {
            const std::shared_ptr<TaskCardData> data = handler->TaskCard();
            // The card reads as id, progress and state, for instance "m7 3 / 20, " and the state's
            // name. Progress is part of the comparison, so each step forward is told.
            const std::string now = data
                                        ? data->MissionId + " " + std::to_string(data->CurrentValue)
                                              + " / " + std::to_string(data->TargetValue) + ", "
                                              + Runtime::EnumName(data->TaskCardState)
                                        : std::string();
            if (now != card) {
                card = now;
                frontEnd.Show("Regatta",
                              now.empty() ? "no race card." : "the race card: " + now + ".");
            }
        }
    });
}

std::string TabText(std::optional<Regatta::RegattaScreen::Tab> tab) {
    static constexpr std::array<const char*, 4> kNames{"missions", "race", "leaderboards", "store"};
    // An unset tab takes the index one past the last name and falls into the same "no" as a value
    // beyond the table. The names must stay in the order of the Tab values: value 1 has to be the
    // race tab.
    const auto index = tab ? static_cast<std::size_t>(*tab) : kNames.size();
    return index < kNames.size() ? kNames[index] : "no";
}

std::string CoverText(const Regatta::RegattaTabPageWithEmptyStates* page) {
    // A missing page reads as live, just like a page whose cover text is empty.
    const std::string cover = page ? page->CoverText() : std::string();
    return cover.empty() ? std::string("live") : "covered: \"" + cover + "\"";
}

// The screen's frame: the tab, the pages' covers, the footer's counters and the lock.
std::string ScreenText(const Regatta::RegattaScreen& screen) {
    const Regatta::RegattaFooter* footer = screen.Footer().Get();
    // Each counter brings its own leading comma because it follows the word "footer". Missions
    // "2/5" alone gives "footer, missions 2/5", and with both texts empty the line says "footer
    // without counters".
    std::string counters;
    if (footer && !footer->MissionsCounterText().empty()) {
        counters += ", missions " + footer->MissionsCounterText();
    }
    if (footer && !footer->RewardsCounterText().empty()) {
        counters += ", rewards " + footer->RewardsCounterText();
    }
    return "the " + TabText(screen.SelectedTab()) + " tab; missions page "
           + CoverText(screen.MissionsPage().Get()) + ", race page "
           + CoverText(screen.RacePage().Get()) + "; footer"
           + (counters.empty() ? " without counters" : counters)
           + (screen.IsLocked() ? "; locked while a page loads." : ".");
}

std::string CellsText(const Regatta::RegattaMissionsGrid& grid) {
    std::string text;
    int index = 0;
    // The number counts empty and null cells as well, so it is the cell's place in the grid's data
    // and stays the same when a neighbour empties.
    for (const std::shared_ptr<RegattaMission>& mission : grid.Data()) {
        text += (text.empty() ? "" : ", ") + std::string(Regatta::RegattaMissionsGrid::kCellName)
                + std::to_string(index++) + " "
                + (mission && !mission->IsEmpty() ? MissionText(*mission) : std::string("empty"));
    }
    // The title is quoted when the grid has one; being part of the text, its coming or going is
    // told like a change of cells.
    const std::string taken = grid.TakenTitleText();
    return (text.empty() ? std::string("no cells") : text)
           + (taken.empty() ? "" : "; a title \"" + taken + "\" over the taken missions");
}

std::string ChannelsText(const Engine::Color& color) {
    // Three channels between 0 and 1 take 18 characters, as in "(1.00, 0.50, 0.25)", plus the
    // terminator. Larger values would be cut at the buffer's end by snprintf, not written past it.
    // Alpha is left out.
    char channels[40];
    std::snprintf(channels, sizeof channels, "(%.2f, %.2f, %.2f)", static_cast<double>(color.r),
                  static_cast<double>(color.g), static_cast<double>(color.b));
    return channels;
}

// Each filled cell's target icon, and the tint of one drawn as the fallback.
std::string CellIconsText(const Regatta::RegattaMissionsGrid& grid) {
    std::string text;
    for (int index = 0; index < grid.Count(); ++index) {
        const Regatta::RegattaMissionView& view = *grid[index];
        // Cells without a mission or icon are skipped but still counted by the loop, so the
        // numbers agree with those of CellsText. Filled cells 0 and 2 are named 0 and 2.
        if (!view.Mission() || view.Mission()->IsEmpty() || view.TargetIconName().empty()) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::string(Regatta::RegattaMissionsGrid::kCellName)
                + std::to_string(index) + " " + view.TargetIconName();
        // White leaves a sprite's own colours as they are, so any other colour is reported as a
        // tint.
        if (view.TargetIcon() && view.TargetIcon()->Color() != Engine::Color::White()) {
            text += " tinted " + ChannelsText(view.TargetIcon()->Color());
        }
    }
    return text;
}

// What the header's skip button asks for the resources the player's mission still lacks.
std::string SkipPriceText(const Regatta::RegattaMissionHeader& header) {
    const Regatta::RegattaMissionsSkipButton* skip = header.SkipButton().Get();
    // The price is told only while the player can see it: a mission is selected, the button exists
    // and is shown, and it has a price part. Otherwise the text is empty, which the caller stores
    // without showing.
    if (!header.Mission() || !skip || !skip->IsShown() || !skip->PriceModule()) {
        return std::string();
    }
    const Sunmeadow::UI::ResourceButtonModuleBase& price = *skip->PriceModule();
    return "the skip button buys the missing resources for " + std::to_string(price.Amount()) + " "
           + Runtime::EnumName(price.ResourceType()) + ".";
}

// The selected mission's icon and the colour its scheme gives the header's background.
std::string HeaderLookText(const Regatta::RegattaMissionHeader& header) {
    if (!header.Mission() || header.TargetIconName().empty()) {
        return std::string();
    }
    std::string text = "the header draws " + header.TargetIconName();
    // The colour is the component's graphic at index 0. Without a component the sentence names the
    // icon alone.
    if (const auto& colors = header.ColorSchemeComponent()) {
        text += " on " + ChannelsText(colors->GetGraphicColor(0));
    }
    return text + ".";
}

// The selected mission and its action; the time it shows is told with each change of these.
std::string HeaderText(const Regatta::RegattaMissionHeader& header) {
    // A sentence, not an empty string, so that the loss of a selection is told as well.
    if (!header.Mission()) {
        return "no mission selected.";
    }
    std::string text = "\"" + header.DescriptionText() + "\"";
    // The status stands in brackets after the description and is dropped when empty, so the line
    // has no empty pair.
    if (const std::string status = header.StatusText(); !status.empty()) {
        text += " (" + status + ")";
    }
    // A button that is missing and one that is hidden read the same.
    const Regatta::RegattaMissionsActionButton* button = header.ActionButton().Get();
    if (button && button->IsShown()) {
        // The button holds a text key, so it goes through the localization service to quote words
        // in place of the key.
        text += ", action button \""
                + Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                    button->LabelKey())
                + "\"";
    } else {
        text += ", no action button";
    }
    return "selected " + text + ".";
}

std::string RowText(const Regatta::RegattaRaceRecordView& row) {
    // Blank rows leave here, before the record is dereferenced below.
    if (row.IsBlank()) {
        return "an empty row";
    }
    // The ship's position is rounded to a whole number, halves away from zero, so 12.5 reads 13.
    // Movements smaller than that don't make the row differ from the one kept.
    std::string text = "place " + row.PlaceText() + " " + row.Record()->Username() + " "
                       + row.ScoreText() + ", its ship at "
                       + std::to_string(static_cast<int>(std::lround(row.ShipPosition())));
    if (const auto& chest = row.FinalRewardIcon()) {
        text += ", chest " + chest->Name();
    }
    std::string markers;
    // Markers are listed in the row's order with their score, collected ones marked, as in "100
    // collected, 250".
    for (const Regatta::RegattaRaceMarker& marker : row.Markers()) {
        markers += (markers.empty() ? "" : ", ") + std::to_string(marker.Scores)
                   + (marker.IsCollected ? " collected" : "");
    }
    if (!markers.empty()) {
        text += ", markers " + markers;
    }
    return text + (row.IsOurRecord() ? " (your row)" : "");
}

// The rows in sight once the tracks stand still, with the tracks' scroll.
std::vector<std::string> RaceRowsText(const Regatta::RegattaRacePage& page) {
    std::vector<std::string> lines;
    // While the ships move, positions differ from frame to frame and each would be told. The empty
    // result tells the caller to keep the rows it has and wait.
    if (!page.Adapter() || page.IsAnimating()) {
        return lines;
    }
    const Regatta::RegattaRaceScrollAdapter& adapter = *page.Adapter();
    const Tarn::MinMaxInt& range = adapter.ScoreRange();
    // The scroll is a fraction turned into whole percent, so 0.256 reads 26%. It is part of the
    // first line, so a scroll of a percent makes the list differ and be told again.
    lines.push_back("the tracks span " + std::to_string(range.Min) + " to "
                    + std::to_string(range.Max) + ", scrolled to "
                    + std::to_string(std::lround(page.TrackScroll() * 100)) + "%.");
    lines.push_back(std::to_string(adapter.List().ItemsCount()) + " rows in the list.");
    // The cast is unchecked: it relies on this list making no holders but race record views. A
    // second kind of row in the list would need a test here first.
    for (const Engine::UI::ViewsHolder* holder : adapter.List().VisibleHolders()) {
        const auto& row = static_cast<const Regatta::RegattaRaceRecordView&>(*holder);
        // The item index starts at 0 and the text at 1, so the first row of the list is "row 1"
        // even when others stand above it in the view.
        lines.push_back("row " + std::to_string(row.ItemIndex() + 1) + ": " + RowText(row) + ".");
    }
    return lines;
}

// The clan's members in sight on the leaderboard tab.
std::vector<std::string> ClanmatesText(const Regatta::RegattaLeaderboardPage& page) {
    std::vector<std::string> lines;
    if (!page.Adapter()) {
        return lines;
    }
    for (const Engine::UI::ViewsHolder* holder : page.Adapter()->List().VisibleHolders()) {
        // Unchecked like the cast in RaceRowsText, so this list must hold leaderboard record views
        // and no other kind.
        const auto& row = static_cast<const Regatta::RegattaLeaderboardRecordView&>(*holder);
        // A holder that has no record bound to it yet is passed over.
        if (!row.Record()) {
            continue;
        }
        const Regatta::UserLeaderboardRecordData& record = *row.Record();
        // The number is the member's rank from the record, not the place in the list as on the
        // race page.
        lines.push_back("row " + std::to_string(record.Rank) + ": " + record.Name + " "
                        + std::to_string(record.Score)
                        + (row.CustomPlaceIcon() ? ", " + row.CustomPlaceIcon()->Name() : "")
                        + (row.IsShaded() ? ", shaded" : "")
                        + (row.UsesMyColors() ? " (your row)" : "") + ".");
    }
    return lines;
}

// The ongoing reward's bubble over the race tracks, empty while it is hidden.
std::string RacePreviewText(const Regatta::RegattaRacePage& page) {
    // Each step may be missing: the page's adapter, its processor, or the bubble for the ongoing
    // reward. Any gap ends as a null bubble and an empty text.
    const auto& processor = page.Adapter() ? page.Adapter()->RewardPreviewProcessor() : nullptr;
    const auto bubble =
        processor ? processor->GetPreviewBubble(Regatta::RegattaRewardPreviewProcessor::Ongoing)
                  : nullptr;
    // A bubble counts as hidden when its object is inactive, when it has no canvas group, or when
    // its alpha is 0 or less. One that is fading in counts as shown from the first bit of alpha.
    if (!bubble || !bubble->SceneObject()->ActiveInHierarchy() || !bubble->CanvasGroup()
        || bubble->CanvasGroup()->Alpha() <= 0) {
        return {};
    }
    return "the reward's bubble shows " + DescribeChestPreviewBubble(*bubble)
           + "; the tracks scrolled to " + std::to_string(std::lround(page.TrackScroll() * 100))
           + "%.";
}

// The league the footer shows, with its icon; empty before it shows one.
std::string LeagueText(const Regatta::RegattaFooter* footer) {
    // The pointer stays null when there is no footer or the footer has no indicator; an empty
    // league name is treated the same way.
    const Regatta::LeagueIndicator* league = footer ? footer->League().Get() : nullptr;
    if (!league || league->LeagueName().empty()) {
        return {};
    }
    return "the footer's league \"" + league->LeagueName() + "\" (icon " + league->IconName()
           + ").";
}

// The icons in flight over the race screen: a completed mission's points, to the race tab.
int FlyingIcons() {
    // Counts all the flying effects the search returns, whatever started them, so it is a fair
    // count of the race's points only while no other effect of this type is in flight.
    return static_cast<int>(Engine::FindObjectsByType<FlyingResourcesVfx>().size());
}

// Whether the store tab's badge shows; nothing while the screen holds no store badge.
std::optional<bool> StoreBadgeShown() {
    for (const auto& notification : Engine::FindObjectsByType<StoreNotification>()) {
        // The first active notification that has a badge decides. No such notification gives
        // nullopt, which the caller keeps apart from a badge that exists but is hidden.
        if (notification->SceneObject()->ActiveInHierarchy() && notification->Badge()) {
            return notification->Badge()->IsVisible();
        }
    }
    return std::nullopt;
}

// The tabs whose race badge shows, in the screen's order; empty while none shows.
std::string TabBadgesText() {
    std::string shown;
    for (const auto& tab : Engine::FindObjectsByType<Regatta::RegattaTabNotification>()) {
        // All three tests are needed, since a badge may be visible in itself while its tab's
        // object is switched off.
        if (tab->SceneObject()->ActiveInHierarchy() && tab->Badge() && tab->Badge()->IsVisible()) {
            shown += (shown.empty() ? "" : ", ") + tab->SceneObject()->Name();
        }
    }
    return shown;
}

// The pulls let go on the race screen's lists, as the player sees them: the list's name and the
// pull's sign, heard from the lists' gestures until the screen closes.
struct RaceListPulls {
    // One subscription per list gesture. An empty vector also means that this opening of the
    // screen has not been subscribed to yet.
    std::vector<Runtime::ScopedSubscription> heard;
    // Filled by the gesture callbacks and emptied by WatchListPulls on the next frame.
    std::vector<std::pair<std::string, float>> released;
    // The lists pulled from their top, whose lines show again once the screen's load ends.
    std::vector<std::string> reloading;
    // True once the screen was seen locked after the latest pull from the top; the end of the load
    // is recognised by it.
    bool loadSeen = false;
};

// Hears the gestures of the screen's lists, once per opening, and tells each released pull.
void WatchListPulls(const FrontEnd& frontEnd, const Regatta::RegattaScreen& screen,
                    const std::shared_ptr<RaceListPulls>& pulls) {
    // Without this guard a new set of subscriptions would be added on each frame and one pull
    // would be told many times over.
    if (pulls->heard.empty()) {
        for (const auto& gesture :
             screen.SceneObject()->GetComponentsInChildren<Engine::UI::PullToRefresh>(true)) {
            // The callback only queues the pull, so the telling happens in the frame loop and in
            // step with the other lines. The name is copied into the closure, and the shared
            // pointer keeps the queue alive for as long as the callback exists.
            pulls->heard.push_back(gesture->Released.Subscribe(
                [pulls, name = gesture->SceneObject()->Name()](float sign) {
                    pulls->released.emplace_back(name, sign);
                }));
        }
    }
    // Exchange empties the queue before the loop runs, so each pull is told once, and one released
    // during the loop waits in the fresh queue for the next frame.
    for (const auto& [name, sign] : std::exchange(pulls->released, {})) {
        frontEnd.Show("Race screen", PullReleasedText(name, sign));
        // A positive sign is a pull from the top, which asks for a reload; others are told and
        // nothing more. Resetting the flag makes the wait start over, so a load seen for an
        // earlier pull doesn't count for this one.
        if (sign > 0) {
            pulls->reloading.push_back(name);
            pulls->loadSeen = false;
        }
    }
}

void WatchRaceScreen(FrontEnd& frontEnd) {
    // The optionals hold values whose first look should be told even when false or empty, such as
    // the footer hiding the currency. The plain strings and vectors start empty and so pass over
    // an empty first value. The pulls are shared because the gesture callbacks write to them
    // between frames.
    frontEnd.EachFrame([&frontEnd, pulls = std::make_shared<RaceListPulls>(), frame = std::string(),
                        cells = std::string(), icons = std::string(), header = std::string(),
                        headerLook = std::string(), skipPrice = std::string(),
                        bubble = std::string(), rows = std::vector<std::string>(), sailing = false,
                        racePreview = std::string(), clanmates = std::vector<std::string>(),
                        storeBadge = std::optional<bool>(), league = std::string(),
                        tabBadges = std::optional<std::string>(),
                        storeCounter = std::optional<std::string>(), scoreIcons = 0]() mutable {
        const Engine::Ref<Regatta::RegattaScreen> screen = Regatta::RegattaScreen::Find();
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            // Forgetting these texts makes the next opening tell the screen in full. The pulls are
            // emptied in place, since the callbacks hold the same object; that drops the
            // subscriptions to the old gestures and lets the next opening subscribe anew.
            frame = cells = icons = header = headerLook = skipPrice = bubble = racePreview =
                league = std::string();
            rows.clear();
            scoreIcons = 0;
            clanmates.clear();
            storeBadge.reset();
            tabBadges.reset();
            storeCounter.reset();
            *pulls = {};
            return;
        }
        // Comes before the comparisons below, so that texts cleared for a finished reload are told
        // again within the same frame.
        WatchListPulls(frontEnd, *screen, pulls);
        if (!pulls->reloading.empty()) {
            // A pulled list shows what the server answered in full once the load it asked for
            // ends, even where it answered as before.
            if (screen->IsLocked()) {
                // The lock may come some frames after the pull. Without this note, an unlocked
                // frame right after the release would pass for the end of the load, and the old
                // contents would be told again. Pulled, still unlocked: wait. Locked: noted.
                // Unlocked again: the lists are cleared.
                pulls->loadSeen = true;
            } else if (pulls->loadSeen) {
                for (const std::string& name : std::exchange(pulls->reloading, {})) {
                    // The names are those of the scene objects carrying the gestures, so renaming
                    // one in the scene breaks its link here. Clearing a kept text makes the
                    // matching comparison below fail and show the list afresh; a name not listed
                    // clears nothing.
                    if (name == "MissionsGrid") {
                        cells.clear();
                        icons.clear();
                    } else if (name == "RaceList") {
                        rows.clear();
                    } else if (name == "ClanmatesList") {
                        clanmates.clear();
                    }
                }
            }
        }
        // The frame text is never empty, so the first look at an opened screen is told.
        if (const std::string now = ScreenText(*screen); now != frame) {
            frame = now;
            frontEnd.Show("Race screen", now);
        }
        if (const Regatta::RegattaFooter* footer = screen->Footer().Get()) {
            // An unset optional differs even from an empty text, so a footer that hides the
            // currency from the start is told as well.
            if (const std::string now = footer->StoreCounterText(); now != storeCounter) {
                storeCounter = now;
                frontEnd.Show("Race screen",
                              now.empty() ? "the footer hides the store's currency."
                                          : "the footer shows the store's currency: " + now + ".");
            }
        }
        // An empty league is stored in silence, so the same league is told again if it vanishes
        // and returns.
        if (const std::string now = LeagueText(screen->Footer().Get()); now != league) {
            league = now;
            if (!now.empty()) {
                frontEnd.Show("Race screen", now);
            }
        }
        if (const int now = FlyingIcons(); now != scoreIcons) {
            // Just the step away from zero is told. A count going 0, 3, 5, 0 gives one line about
            // 3 icons; the later values are stored, and the return to zero makes ready for the
            // next flight.
            if (scoreIcons == 0) {
                frontEnd.Show("Race screen",
                              std::to_string(now)
                                  + " icons of the race's points fly to the race tab.");
            }
            scoreIcons = now;
        }
        // Also an optional, so a screen that opens without any badge says so once.
        if (const std::string now = TabBadgesText(); now != tabBadges) {
            tabBadges = now;
            frontEnd.Show("Race screen", now.empty() ? "no tab shows the race's badge."
                                                     : "the race's badge shows on " + now + ".");
        }
        // Without a store badge to look at, the last state is kept, so its return unchanged is not
        // news.
        if (const std::optional<bool> now = StoreBadgeShown(); now && now != storeBadge) {
            storeBadge = now;
            frontEnd.Show("Race screen",
                          *now ? "the store tab's badge shows." : "the store tab has no badge.");
        }
        // The page is read while it is visible and the screen is unlocked, so rows that are still
        // loading are not told.
        if (const Regatta::RegattaRacePage* race = screen->RacePage().Get();
            race && race->SceneObject()->ActiveInHierarchy() && !screen->IsLocked()) {
            // The start of the animation is told and its end is not: the rows that follow once the
            // ships stand still mark it.
            if (const bool now = race->IsAnimating(); now != sailing) {
                sailing = now;
                if (now) {
                    frontEnd.Show("Race page", "the ships sail on from the scores last seen.");
                }
            }
            // An empty result means "not ready" and leaves the kept rows alone. One changed line
            // is enough for all the lines to be told again, so the report stays whole.
            if (std::vector<std::string> now = RaceRowsText(*race); !now.empty() && now != rows) {
                rows = std::move(now);
                for (const std::string& line : rows) {
                    frontEnd.Show("Race page", line);
                }
            }
            // A hidden bubble is stored as empty without a line, so the same bubble opened twice
            // is told twice.
            if (std::string now = RacePreviewText(*race); now != racePreview) {
                racePreview = std::move(now);
                if (!racePreview.empty()) {
                    frontEnd.Show("Race page", racePreview);
                }
            }
        }
        for (const auto& board : Engine::FindObjectsByType<Regatta::RegattaLeaderboardPage>()) {
            // Pages of tabs not in view are passed over, and so are all boards during a load.
            if (!board->SceneObject()->ActiveInHierarchy() || screen->IsLocked()) {
                continue;
            }
            // As with the race rows, an empty list is ignored and a change in one member repeats
            // the members in sight.
            if (std::vector<std::string> now = ClanmatesText(*board);
                !now.empty() && now != clanmates) {
                clanmates = std::move(now);
                for (const std::string& line : clanmates) {
                    frontEnd.Show("Clanmates page", line);
                }
            }
        }
        const Regatta::RegattaMissionsPage* page = screen->MissionsPage().Get();
        // What follows concerns the missions tab, so a watch for another tab has to stand above
        // this return. The mission texts are kept meanwhile, and coming back to the tab tells only
        // what changed.
        if (!page || !page->SceneObject()->ActiveInHierarchy()) {
            return;
        }
        if (page->Grid()) {
            if (const std::string now = CellsText(*page->Grid()); now != cells) {
                cells = now;
                frontEnd.Show("Race screen", "missions: " + now + ".");
            }
            // Compared apart from the cells, so that an icon arriving after its mission adds a
            // line of its own without repeating the missions.
            if (std::string now = CellIconsText(*page->Grid()); now != icons) {
                icons = std::move(now);
                if (!icons.empty()) {
                    frontEnd.Show("Race screen", "mission icons: " + icons + ".");
                }
            }
        }
        if (page->Header()) {
            // The remaining time is left out of the compared text, or the header would be told
            // again with each second. It is read at the moment of telling and added then; the cast
            // drops the fraction, so 90.7 seconds read "90 s."
            if (const std::string now = HeaderText(*page->Header()); now != header) {
                header = now;
                const Regatta::RegattaMissionHeader& shown = *page->Header();
                frontEnd.Show("Race screen", shown.Mission()
                                                 ? now + " It shows "
                                                       + std::to_string(static_cast<long long>(
                                                           shown.TimerTime().TotalSeconds()))
                                                       + " s."
                                                 : now);
            }
        }
        if (page->Header()) {
            // A skip button that goes away clears the kept price silently, and the same price is
            // told again when it returns.
            if (std::string now = SkipPriceText(*page->Header()); now != skipPrice) {
                skipPrice = std::move(now);
                if (!skipPrice.empty()) {
                    frontEnd.Show("Race screen", skipPrice);
                }
            }
            // Told apart from the header's words, so a change of icon or colour doesn't repeat the
            // description and its timer.
            if (std::string now = HeaderLookText(*page->Header()); now != headerLook) {
                headerLook = std::move(now);
                if (!headerLook.empty()) {
                    frontEnd.Show("Race screen", headerLook);
                }
            }
        }
        // The closing of a bubble is stored but not told, so the same words in a second bubble
        // make a new line.
        if (const std::string now = page->BubbleText(); now != bubble) {
            bubble = now;
            if (!now.empty()) {
                frontEnd.Show("Race screen", "a bubble says \"" + now + "\".");
            }
        }
    });
}

std::string FinishText(const Regatta::RegattaFinishScreen& screen) {
    // Labels may be missing on the screen; one that is reads as an empty text between the quotes.
    const auto text = [](const auto& label) {
        return label ? label->Text() : std::string();
    };
    std::string line = "place " + std::to_string(screen.Input().Rank) + ", \""
                       + text(screen.Message()) + "\", its button \"" + text(screen.ButtonText())
                       + "\"; ";
    // The count and total are read only when the screen shows its converted section. Otherwise the
    // line ends here, as in place 2, the message, the button and "no converted resources."
    if (!screen.IsConvertedSectionShown()) {
        return line + "no converted resources.";
    }
    return line + std::to_string(screen.ConvertedEntries().size()) + " converted resources, in all "
           + screen.ConvertedTotalText() + ".";
}

// Once per opening, when the popup takes taps.
template <class TScreen, class Describe>
void WatchPopup(FrontEnd& frontEnd, const char* title, Describe describe) {
    // The title is kept as a pointer for the length of the run, so it should be a string literal
    // or live as long. Each call makes its own closure, so the popups don't share the shown flag.
    frontEnd.EachFrame([&frontEnd, title, describe, shown = false]() mutable {
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
        // The screen being gone is what ends an opening. One that merely stops taking taps keeps
        // the flag and is not told twice.
        if (!screen) {
            shown = false;
            return;
        }
        // A popup found before it takes taps is looked at again on the next frame, with its texts
        // read at the moment it first does.
        if (!shown && screen->IsInteractable()) {
            shown = true;
            frontEnd.Show(title, describe(*screen));
        }
    });
}

void ReportRace(const FrontEnd& frontEnd) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    // The rest reads the cache, so a run that ends without a race gets this single line.
    if (!cache) {
        frontEnd.Show("Regatta report", "the race is off.");
        return;
    }
    frontEnd.Show(
        "Regatta report",
        std::string("the race runs on the ")
            + (manager->IsLocalDataProviderActive() ? "local race" : "publisher's services")
            + ", leaderboard " + cache->LeaderboardName() + ", profile " + cache->QuestsProfileID()
            + ".");
    // No status gives "unknown", which keeps a player with 0 missions left apart from one whose
    // count has not been loaded.
    frontEnd.Show("Regatta report",
                  std::string("the race is ")
                      + (manager->IsRegattaAvailable() ? "available" : "not available")
                      + ", missions left today: "
                      + (cache->MissionsStatus
                             ? std::to_string(cache->MissionsStatus->Value.MissionsLeft)
                             : std::string("unknown"))
                      + ".");
}

}  // namespace

// Registers the frame watches and the closing report. The closures keep a reference to the front
// end, so it must outlive them. Their kept states are separate, so none depends on another having
// run first.
void WatchRegatta(FrontEnd& frontEnd) {
    WatchRace(frontEnd);
    WatchRaceScreen(frontEnd);
    WatchPopup<Regatta::RegattaFinishScreen>(frontEnd, "Finish screen", &FinishText);
    WatchPopup<Regatta::RegattaCantParticipateScreen>(
        frontEnd, "Can't participate", [](const Regatta::RegattaCantParticipateScreen& screen) {
            // A popup without a description label gives an empty pair of quotes, so its opening is
            // still told.
            return "\"" + (screen.Description() ? screen.Description()->Text() : std::string())
                   + "\".";
        });
    WatchPopup<Regatta::RegattaInfoScreen>(
        frontEnd, "Race info", [](const Regatta::RegattaInfoScreen& screen) {
            std::string texts;
            // Reads the labels under the screen's object in the order the search returns them,
            // each in its own quotes. Two labels "Race" and "Rules" give "Race" "Rules" and a full
            // stop.
            for (const auto& label :
                 screen.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
                // Empty labels are skipped, so they leave no empty quotes in the line.
                if (!label->Text().empty()) {
                    texts += (texts.empty() ? "\"" : " \"") + label->Text() + "\"";
                }
            }
            return texts + ".";
        });
    // The report reads the manager when the run ends, so it tells the race's last state, not the
    // one at registration.
    frontEnd.AtRunEnd([&frontEnd] { ReportRace(frontEnd); });
}

}  // namespace Game
