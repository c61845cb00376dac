#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "cosmetics/home/home_progress_bar.h"
#include "game/play/game_hud_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/flying_currency_fx.h"
#include "hud/game/flag.h"
#include "hud/header/game_hud_header_panel.h"
#include "hud/header/level_progress_bar.h"
#include "hud/header/level_progress_lock.h"
#include "hud/header/level_progress_vfx.h"
#include "hud/header/player_level_progress_bar.h"
#include "hud/hero_button.h"
#include "hud/island/inventory_upgrade_indicator.h"
#include "hud/ui_stack_groups.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "production/header_resource_counters_controller.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "settings/game_settings_fwd.h"
#include "settings/havenloft_settings.h"

namespace Game {

namespace {

// The header is read once it has held still this long, as a player reads it after the bar's
// fill and flash.
constexpr int kHeaderSettleFrames = 30;

// The HUD header as the player reads it after the start-up, after each completed mission and
// after each change of a currency: "Header: level 2, 150 / 300; hero level 1, 10 / 100; Money 40,
// Ticket 2." (the hero's bar while it shows); the home's bar at home once the home has XP.
class HeaderWatch {
public:
    explicit HeaderWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        FollowMissions();
        FollowCurrencies();
        const Engine::Ref<GameHudHeaderPanel> header = FindHeader();
        FollowOnTop(header.Get());
        if (!header || !header->LevelBar() || !header->LevelBar()->IsInited()) {
            return;
        }
        const Engine::Ref<PlayerLevelProgressBar> heroBar = FindHeroBar(*header);
        FollowHomeBar(*header);
        if (FollowHeldCounters(*header)) {
            return;
        }
        if (header->LevelBar()->IsAnimating() || (heroBar && heroBar->IsAnimating())) {
            _still = 0;
            return;
        }
        if (_pending && ++_still >= kHeaderSettleFrames) {
            _pending = false;
            _frontEnd.Show("Header", Describe(*header, heroBar.Get()) + ".");
        }
    }

private:
    static Engine::Ref<GameHudHeaderPanel> FindHeader() {
        const auto hud = GameHudManager::Instance();
        if (!hud) {
            return {};
        }
        const auto headers = hud->SceneObject()->GetComponentsInChildren<GameHudHeaderPanel>();
        return headers.empty() ? Engine::Ref<GameHudHeaderPanel>() : headers.front();
    }

    // The header drawn above the open screens while a screen asks for it, and back below them.
    void FollowOnTop(const GameHudHeaderPanel* header) {
        const bool onTop = header != nullptr && header->IsOnTop();
        if (onTop != _onTop) {
            _onTop = onTop;
            _frontEnd.Show("Header",
                           onTop ? "drawn above the open screens." : "back below the screens.");
        }
    }

    // The HUD's hero bar while it shows.
    static Engine::Ref<PlayerLevelProgressBar> FindHeroBar(const GameHudHeaderPanel& header) {
        for (const auto& bar :
             header.SceneObject()->GetComponentsInChildren<PlayerLevelProgressBar>()) {
            if (bar->IsLevelHUD()) {
                return bar;
            }
        }
        return {};
    }

    // The home's bar, at home once the home has XP, each time it has settled on a new text.
    void FollowHomeBar(const GameHudHeaderPanel& header) {
        const auto bars = header.SceneObject()->GetComponentsInChildren<HomeProgressBar>();
        if (bars.empty() || !bars.front()->IsShown() || bars.front()->IsAnimating()) {
            return;
        }
        const HomeProgressBar& bar = *bars.front();
        std::string text = "level " + bar.LevelText() + ", " + bar.CounterText()
                           + (bar.IsChestShown() ? ", its chest shown" : "");
        if (text != _homeBar) {
            _homeBar = std::move(text);
            _frontEnd.Show("HUD", "the home bar shows " + _homeBar + ".");
        }
    }

    // While flying currency is on its way the counters keep their numbers; the header is read
    // again once they have landed. True while they wait.
    bool FollowHeldCounters(const GameHudHeaderPanel& header) {
        const bool holding = header.Counters() && header.Counters()->IsHolding();
        if (holding != _holding) {
            _holding = holding;
            _pending = true;
            if (holding) {
                _frontEnd.Show("Header", "the counters wait for the flying icons: "
                                             + CountersText(header) + ".");
            }
        }
        if (holding) {
            _still = 0;
        }
        return holding;
    }

    static std::string Describe(const GameHudHeaderPanel& header,
                                const PlayerLevelProgressBar* heroBar) {
        const LevelProgressBar& bar = *header.LevelBar();
        std::string text = "level " + bar.LevelText() + ", " + bar.CounterText();
        if (heroBar != nullptr) {
            text += "; hero level " + heroBar->LevelText() + ", " + heroBar->CounterText();
        }
        const std::string counters = CountersText(header);
        return counters.empty() ? text : text + "; " + counters;
    }

    // "Money 40, Ticket 2", the counters as shown.
    static std::string CountersText(const GameHudHeaderPanel& header) {
        std::string counters;
        if (header.Counters()) {
            for (const auto& counter :
                 header.Counters()->SceneObject()->GetComponentsInChildren<ResourceIndicator>()) {
                if (counter->Counter()) {
                    counters += (counters.empty() ? "" : ", ")
                                + Runtime::EnumName(counter->GetResourceType()) + " "
                                + counter->Counter()->Text();
                }
            }
        }
        return counters;
    }

    void FollowMissions() {
        const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance();
        if (!missions || missions.Get() == _missions) {
            return;
        }
        _missions = missions.Get();
        _completed = missions->MissionCompleted.Subscribe([this](Mission&) {
            _pending = true;
            _still = 0;
        });
    }

    void FollowCurrencies() {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        if (!save || save == _save.lock()) {
            return;
        }
        _save = save;
        _currencyChanged = SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
            [this](int, int, int, const std::string&) {
                _pending = true;
                _still = 0;
            });
    }

    FrontEnd& _frontEnd;
    const MissionsManager* _missions = nullptr;
    Runtime::ScopedSubscription _completed;
    std::weak_ptr<GameSaveData> _save;
    Runtime::ScopedSubscription _currencyChanged;
    bool _pending = true;
    int _still = 0;
    bool _onTop = false;
    bool _holding = false;
    std::string _homeBar;
};

}  // namespace

void WatchHeader(FrontEnd& frontEnd) {
    frontEnd.EachFrame([header = std::make_shared<HeaderWatch>(frontEnd)] { header->Look(); });
    // Currency icons flying to their counter, as they leave.
    frontEnd.Keep(FlyingCurrencyFx::Launched().Subscribe([&frontEnd](Currency currency, int icons) {
        frontEnd.Show("Effect", std::to_string(icons) + " " + Runtime::EnumName(currency)
                                    + " icons fly to their counter.");
    }));

    // The XP particles of a level bar's burst, told once the burst has landed: a burst's
    // particles land 0.06 s apart, and a quiet half second ends it.
    struct Burst {
        std::string bar;
        int landed = 0;
        int quietFrames = 0;
    };

    auto bursts = std::make_shared<std::vector<Burst>>();
    frontEnd.Keep(LevelProgressVFX::Landed().Subscribe([bursts](const LevelProgressVFX& vfx) {
        const Engine::Transform* parent = vfx.Transform().Parent();
        const std::string bar = parent ? parent->SceneObject()->Name() : vfx.SceneObject()->Name();
        auto found = std::find_if(bursts->begin(), bursts->end(),
                                  [&bar](const Burst& burst) { return burst.bar == bar; });
        if (found == bursts->end()) {
            found = bursts->insert(bursts->end(), Burst{bar});
        }
        ++found->landed;
        found->quietFrames = 0;
    }));
    frontEnd.EachFrame([&frontEnd, bursts] {
        constexpr int kQuietFrames = 30;
        std::erase_if(*bursts, [&frontEnd](Burst& burst) {
            if (++burst.quietFrames < kQuietFrames) {
                return false;
            }
            frontEnd.Show("Effect", std::to_string(burst.landed) + " XP particles land in "
                                        + burst.bar + ".");
            return true;
        });
    });
    // The lock sign beside the level bar, told as it shows, counts down and goes; quiet while it
    // stays hidden.
    auto lockShown = std::make_shared<std::string>();
    frontEnd.Keep(LevelProgressLock::Refreshed().Subscribe(
        [&frontEnd, lockShown](const LevelProgressLock& lock) {
            std::string text;
            if (lock.SceneObject()->ActiveSelf()) {
                text = lock.Price() ? "the level bar's lock shows, " + lock.PriceShown() + " "
                                          + Runtime::EnumName(lock.Price()->Type()) + " to bring."
                                    : "the level bar's lock shows, without a price.";
            } else if (!lockShown->empty()) {
                text = "the level bar's lock goes.";
            }
            if (!text.empty() && text != *lockShown) {
                *lockShown = text;
                frontEnd.Show("HUD", text);
            }
        }));
    // The hero button's badge: something new waits on the hero screen.
    frontEnd.Keep(HeroButton::BadgeChanged().Subscribe([&frontEnd](const HeroButton& button) {
        frontEnd.Show("HUD", std::string("the hero button's badge ")
                                 + (button.ShowBadge() ? "shows" : "hides") + ".");
    }));
    // The hero button's upgrade mark: a worn item can level up.
    frontEnd.Keep(InventoryUpgradeIndicator::MarkChanged().Subscribe(
        [&frontEnd](const InventoryUpgradeIndicator& indicator) {
            frontEnd.Show("HUD", std::string("the hero button's upgrade mark ")
                                     + (indicator.IsMarkShown() ? "shows" : "hides") + ".");
        }));
    // A flag as drawn: its saved parts in their text form, or the designer's flag of an island.
    frontEnd.Keep(Flag::Drawn().Subscribe(
        [&frontEnd](const Flag& flag, const SettingsRecords::CustomFlagData* custom) {
            frontEnd.Show("Flag",
                          flag.SceneObject()->Name() + " shows "
                              + (custom != nullptr ? "the custom flag of " + custom->IslandName()
                                                   : flag.FlagData()->ToString())
                              + ".");
        }));
    // The HUD columns' groups as they fold their buttons away and give them back.
    frontEnd.Keep(UIStackGroup::GroupingChanged().Subscribe([&frontEnd](const UIStackGroup& group) {
        frontEnd.Show("HUD", "the " + Runtime::EnumName(group.Type()) + " group "
                                 + (group.IsGrouped() ? "folds" : "unfolds") + ".");
    }));
    // A folded group's button, pressed: its buttons open out of it or collapse into it again.
    frontEnd.Keep(UIStackGroup::Toggled().Subscribe([&frontEnd](const UIStackGroup& group) {
        frontEnd.Show("HUD", "the " + Runtime::EnumName(group.Type()) + " group "
                                 + (group.IsOpened() ? "opens its " : "collapses its ")
                                 + std::to_string(group.ActiveElementsCount()) + " buttons.");
    }));
}

}  // namespace Game
