#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events/game_event_missions.h"
#include "events/game_events_controller.h"
#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_button.h"
#include "events_ui/game_event_chest_info_screen.h"
#include "events_ui/game_event_ended_screen.h"
#include "events_ui/game_event_exchange_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_hint_view.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_not_enough_screen.h"
#include "events_ui/game_event_orders_character_info_panel.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_product_reward_item.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_iap_premium_state_button.h"
#include "events_ui/game_event_screen_mega_pass_page.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_missions_page.h"
#include "events_ui/game_event_screen_offers_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "events_ui/game_event_screen_premium_color_element.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_short.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_section_background_view.h"
#include "events_ui/game_event_seller_screen.h"
#include "events_ui/game_event_store_bundle.h"
#include "events_ui/game_event_store_preview_screen.h"
#include "events_ui/game_event_store_product.h"
#include "events_ui/game_event_store_product_character.h"
#include "events_ui/game_event_store_product_rewards_info.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/game_event_travel_button.h"
#include "events_ui/product_view_item.h"
#include "game/play/game_manager.h"
#include "hud/banner_layout_helpers.h"
#include "hud/banner_relative_scale.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/item_info_summary.h"
#include "level/pets/character_pet.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "save/game_event_active_mission.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_event_types.h"
#include "settings/game_resource_seller_settings.h"
#include "store/rewards/product.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/layout_text_loom_button.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

bool ButtonShown(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
    return button && button->SceneObject()->ActiveSelf();
}

std::string DescribeGameEventStoreCard(const GameEventStoreProduct& card) {
    const GameEventStoreGridPlace& place = card.Place();
    std::string prices;
    for (const auto& price : card.Prices()) {
        prices += (prices.empty() ? ", price " : ", ") + Runtime::EnumName(price->GetResourceType())
                  + " " + (price->Amount() ? price->Amount()->Text() : "");
    }
    const auto& counter = card.Counter();
    // A picture drawn larger than its place says how much.
    std::string picture;
    if (const auto& icon = card.ContentIcon(); icon && icon->Transform().LocalScale().x != 1) {
        char scale[48];
        std::snprintf(scale, sizeof scale, ", its picture %g times larger",
                      static_cast<double>(icon->Transform().LocalScale().x));
        picture = scale;
    }
    // The badges under the picture, as the player reads them.
    std::string badges;
    if (const auto& info = card.RewardsInfo()) {
        for (const std::string& detail : info->Details()) {
            badges += (badges.empty() ? ", badges [" : ", ") + detail;
        }
    }
    if (!badges.empty()) {
        badges += "]";
    }
    return "store card " + card.Product().Id() + " at (" + std::to_string(place.cell.x) + ", "
           + std::to_string(place.cell.y) + "), " + std::to_string(place.size.x) + "x"
           + std::to_string(place.size.y) + ", \"" + (card.Name() ? card.Name()->Text() : "") + "\""
           + (counter && counter->SceneObject()->ActiveSelf() ? ", " + counter->Text() : "")
           + prices + (card.IsLocked() ? ", locked" : "") + picture + badges;
}

namespace {

// "colours: back 0.26,0.64,0.29, bottom …, top …, name white, outline …": the card's back, its
// two bands, its name, its frame, shine and light spot as the product's colour scheme paints
// them; a part the card lacks is left out.
std::string DescribeGameEventStoreCardColors(const GameEventStoreProduct& card) {
    std::string colors;
    const auto add = [&colors](const char* part, const Engine::UI::Graphic* graphic) {
        if (graphic != nullptr) {
            colors += std::string(colors.empty() ? "colours: " : ", ") + part + " "
                      + ColorName(graphic->Color());
        }
    };
    const auto band = [](const Engine::Ref<Engine::SceneObject>& object) {
        const auto image = object ? object->GetComponent<Engine::UI::Image>() : nullptr;
        return image ? image.Get() : nullptr;
    };
    add("back", card.Back() ? card.Back().Get() : nullptr);
    add("bottom", band(card.BottomBack()));
    add("top", band(card.TopBack()));
    add("name", card.Name() ? card.Name().Get() : nullptr);
    add("outline", card.Outline() ? card.Outline().Get() : nullptr);
    add("side", card.Side() ? card.Side().Get() : nullptr);
    add("shine", card.Shine() ? card.Shine().Get() : nullptr);
    add("light spot", card.LightSpot() ? card.LightSpot().Get() : nullptr);
    return "store card " + card.Product().Id() + " " + colors;
}

// "2027-03-15T00:00:00Z": the round-trip form to the second.
std::string UtcText(Runtime::DateTime time) {
    return time.ToString("o").substr(0, 19) + "Z";
}

// The update cycle's decisions, one line whenever it changes, each event's completion and
// removal, every change of a running event's resource in the player's storage, and its pass
// points and levels.
class LiveEventsWatch {
public:
    explicit LiveEventsWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const auto manager = GameManager::Instance();
        auto controller =
            manager
                ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
                : nullptr;
        if (controller.get() == _controller) {
            return;
        }
        _controller = controller.get();
        _subscriptions = {};
        _shown.clear();
        _badges.clear();
        if (controller == nullptr) {
            return;
        }
        GameEventsController& events = *controller;
        _subscriptions[0] = events.EventsUpdated.Subscribe([this, &events] { OnUpdated(events); });
        _subscriptions[1] =
            events.EventCompleted.Subscribe([this](IGameEventsController&, const std::string& id) {
                _frontEnd.Show("live event " + id, "completed");
            });
        _subscriptions[2] =
            events.EventRemoved.Subscribe([this](IGameEventsController&, const std::string& id) {
                _frontEnd.Show("live event " + id, "removed");
            });
        _subscriptions[3] = events.EventResourceUpdated.Subscribe(
            [this, &events](IGameEventsController&, ResourceType type, int count, int previous) {
                const long long change = static_cast<long long>(count) - previous;
                _frontEnd.Show("live event " + events.ActiveEventId(),
                               Runtime::EnumName(type) + " " + std::to_string(count) + " ("
                                   + (change >= 0 ? "+" : "") + std::to_string(change) + ")");
            });
        _subscriptions[4] = events.Missions().MissionChanged.Subscribe(
            [this, &events](const GameEventMission& entry) {
                OnMissionChanged(events, *entry.Mission);
            });
        _subscriptions[5] =
            events.PassPointsChanged.Subscribe([this, &events](IGameEventsController&, int points) {
                _frontEnd.Show("live event " + events.ActiveEventId(),
                               "pass points " + std::to_string(points));
            });
        _subscriptions[6] =
            events.PassLevelChanged.Subscribe([this, &events](IGameEventsController&, int level) {
                _frontEnd.Show("live event " + events.ActiveEventId(),
                               "pass level " + std::to_string(level));
            });
        _subscriptions[7] = events.EventNotificationsStateChanged.Subscribe(
            [this, &events](IGameEventsController&) { OnBadges(events); });
        _subscriptions[8] = events.EventResourceUpdated.Subscribe(
            [this, &events](IGameEventsController&, ResourceType, int, int) { OnBadges(events); });
        _subscriptions[9] = events.EventProductPurchased.Subscribe(
            [this, &events](IGameEventsController&, const std::string& product) {
                _frontEnd.Show("live event " + events.ActiveEventId(), "store bought " + product);
            });
    }

private:
    // The HUD's event button and the store tab: "badge on, store badge off" whenever either
    // changes.
    void OnBadges(GameEventsController& events) {
        const std::string line = std::string("badge ")
                                 + (events.IsActiveEventNotificationActive() ? "on" : "off")
                                 + ", store badge "
                                 + (events.IsActiveEventNotificationActiveForSection(
                                        GameEventScreenSectionType::Products)
                                        ? "on"
                                        : "off");
        if (line != _badges) {
            _badges = line;
            _frontEnd.Show("live event " + events.ActiveEventId(), line);
        }
    }

    // "mission collect_wood 3/10 (premium), done": the tier and the state only when there.
    void OnMissionChanged(const GameEventsController& events,
                          const GameEventActiveMission& mission) {
        static constexpr std::array<const char*, 4> kTiers = {"", " (premium)", " (mega premium)",
                                                              " (super premium)"};
        const auto tier = static_cast<std::size_t>(mission.GetPremiumIndex()) % kTiers.size();
        const char* state = mission.RewardWasTaken() ? ", rewarded"
                            : mission.IsCompleted()  ? ", done"
                                                     : "";
        _frontEnd.Show("live event " + events.ActiveEventId(),
                       "mission " + mission.Id() + " " + std::to_string(mission.Progress()) + "/"
                           + std::to_string(mission.Target()) + kTiers[tier] + state);
    }

    void OnUpdated(const GameEventsController& events) {
        const std::optional<double> next = events.NextUpdateDelaySeconds();
        const std::string schedule =
            next ? "next update in " + std::to_string(static_cast<long long>(std::floor(*next)))
                       + " s"
                 : std::string("no update scheduled");
        const std::string id = events.ActiveEventId();
        std::string line;
        if (!id.empty() && events.IsEventCompleted()) {
            line = "live event " + id + ": ended, " + schedule;
        } else if (!id.empty() && events.IsEventActive()) {
            line = "live event " + id + ": current, ends " + UtcText(events.EventEndDateTime())
                   + ", " + schedule;
        } else if (!events.ActiveEventIdWithoutConditions().empty()) {
            line =
                "live event " + events.ActiveEventIdWithoutConditions() + ": waiting, " + schedule;
        } else {
            line = "live events: none current, " + schedule;
        }
        if (line != _shown) {
            _shown = line;
            const std::size_t colon = line.find(": ");
            _frontEnd.Show(line.substr(0, colon), line.substr(colon + 2));
        }
    }

    FrontEnd& _frontEnd;
    const GameEventsController* _controller = nullptr;
    std::array<Runtime::ScopedSubscription, 10> _subscriptions;
    std::string _shown;
    std::string _badges;
};

// The main event screen as the player sees it: on opening its section, its tabs (the selected
// one in brackets, each with its name and badge) and its countdown; then each page it shows, and
// its close.
class LiveEventScreenWatch {
public:
    explicit LiveEventScreenWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // The pass's progress while it shows, each time it comes to rest: its badge and bar.
    void LookAtProgress(const GameEventScreenBase* screen) {
        const auto* progress = screen != nullptr ? screen->Progress().Get() : nullptr;
        std::string shown;
        if (progress != nullptr && progress->SceneObject()->ActiveInHierarchy()) {
            if (progress->IsReplaying()) {
                return;
            }
            const auto& bar = progress->Bar();
            shown = "next level "
                    + std::to_string(progress->Badge() ? progress->Badge()->PassLevel() : 0)
                    + ", bar " + (bar && bar->Text() ? bar->Text()->Text() : std::string());
        }
        if (shown != _progress && !shown.empty()) {
            _frontEnd.Show("live event progress", shown);
        }
        _progress = std::move(shown);
    }

    // The pass page's ladder as it shows and each time its fill comes to a level: "pass fill at
    // the middle of level 2, 820 high, the ladder scrolled to 20".
    void LookAtPassLadder(const GameEventScreenBase* screen) {
        const auto* pages = screen != nullptr ? screen->PagesController().Get() : nullptr;
        const auto* page = pages != nullptr ? pages->SelectedPage().Get() : nullptr;
        if (page != nullptr) {
            if (const auto pass = page->SceneObject()->GetComponent<GameEventScreenPassPage>()) {
                LookAtLadder(*pass, "pass");
                return;
            }
            if (const auto pass =
                    page->SceneObject()->GetComponent<GameEventScreenMegaPassPage>()) {
                LookAtLadder(*pass, "mega pass");
                return;
            }
        }
        _ladder = {nullptr, -1};
    }

    template <class Page>
    void LookAtLadder(const Page& pass, const char* name) {
        if (!pass.SceneObject()->ActiveInHierarchy() || pass.PassSlots().empty()) {
            _ladder = {nullptr, -1};
            return;
        }
        const std::pair<const void*, int> ladder{&pass, pass.FilledPassLevel()};
        if (ladder == _ladder) {
            return;
        }
        _ladder = ladder;
        char text[160];
        std::snprintf(text, sizeof text,
                      "%s fill at the middle of level %d, %.0f high, the ladder scrolled to %.0f",
                      name, pass.FilledPassLevel(), static_cast<double>(pass.FillHeight()),
                      static_cast<double>(pass.ScrollPosition()));
        _frontEnd.Show(_label, text);
    }

    // The hint button while the camera is away at the hint's target: the screen steps aside.
    void LookAtHint(const GameEventScreenBase* screen) {
        const auto* hint = screen != nullptr ? screen->EventHintButton().Get() : nullptr;
        const bool waiting = hint != nullptr && !hint->Interactable();
        if (waiting != _hintWaiting && screen == _screen) {
            _frontEnd.Show(_label, waiting ? "fades out while the hint's camera is away"
                                           : "fades back in, its hint button ready again");
        }
        _hintWaiting = waiting;
    }

    // The middle-sized panel under the ad banner: its content shrinks and rises clear of the
    // banner's band, and stands at full size again once the banner goes.
    void LookAtBannerRoom(const GameEventScreenBase* screen) {
        const auto* panel = dynamic_cast<const GameEventScreenMiddleSized*>(screen);
        const auto* area = panel != nullptr ? panel->BannerArea().Get() : nullptr;
        const bool room = area != nullptr && area->IsOffsetApplied();
        if (room != _bannerRoom && area != nullptr) {
            const auto content = area->SceneObject()->GetComponent<Engine::UI::RectTransform>();
            const auto parent = panel->SceneObject()->GetComponent<Engine::UI::RectTransform>();
            if (room && content && parent) {
                const Engine::Transform& moved = content->Transform();
                char text[160];
                std::snprintf(text, sizeof text,
                              "makes room for the ad banner: its content at %.2f of its size, "
                              "raised %.0f, its bottom %.0f above the screen's",
                              static_cast<double>(moved.LocalScale().y),
                              static_cast<double>(moved.LocalPosition().y),
                              static_cast<double>(content->WorldCorners()[0].y
                                                  - parent->WorldCorners()[0].y));
                _frontEnd.Show(_label, text);
            } else if (!room) {
                _frontEnd.Show(_label, "its content at full size again, the ad banner gone");
            }
        }
        _bannerRoom = room;
    }

    // The panel's parts tied to the banner room's scale: one that keeps its size stands at the
    // inverse of its shrunk content, so that on screen it stays as large as before.
    void LookAtBannerScaledParts(const GameEventScreenBase* screen) {
        const auto* panel = dynamic_cast<const GameEventScreenMiddleSized*>(screen);
        const auto* area = panel != nullptr ? panel->BannerArea().Get() : nullptr;
        if (area == nullptr) {
            _bannerScaledParts.clear();
            return;
        }
        for (const auto& part :
             panel->SceneObject()->GetComponentsInChildren<BannerRelativeScale>()) {
            const float scale = part->Transform().LocalScale().x;
            const auto [seen, first] = _bannerScaledParts.try_emplace(part.Get(), scale);
            if (!first && std::abs(seen->second - scale) > 0.005f) {
                const float content = area->Transform().LocalScale().x;
                char text[200];
                std::snprintf(text, sizeof text,
                              "'%s' at %.2f of its size inside its content at %.2f, %.2f on screen",
                              part->SceneObject()->Name().c_str(), static_cast<double>(scale),
                              static_cast<double>(content), static_cast<double>(scale * content));
                _frontEnd.Show(_label, text);
            }
            seen->second = scale;
        }
    }

    void Look() {
        const Engine::Ref<GameEventScreenBase> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
        LookAtProgress(screen.Get());
        LookAtHint(screen.Get());
        LookAtBannerRoom(screen.Get());
        LookAtBannerScaledParts(screen.Get());
        // A bought card is described in the frame after, once the store has updated it.
        if (screen.Get() == _screen && screen && !_boughtCard.empty()) {
            ShowStoreCards(*screen, std::exchange(_boughtCard, {}));
        }
        if (screen.Get() == _screen && screen && std::exchange(_bundleBought, false)) {
            _frontEnd.Show(_label, PageText(*screen));
        }
        // The ladder of a screen already described.
        LookAtPassLadder(screen.Get() == _screen ? screen.Get() : nullptr);
        // A screen is described once it has loaded its tabs and page.
        if (screen.Get() == _screen || (screen && !screen->IsActive())) {
            return;
        }
        if (_screen != nullptr) {
            _frontEnd.Show(_label, "closed");
        }
        _screen = screen.Get();
        if (screen) {
            // Named by its scene: the full and the middle-sized screens share the behaviour.
            _label = "live event screen " + screen->SceneObject()->Scene().Name();
        }
        _sectionShown.Reset();
        _productPurchased.Reset();
        _bundlePurchased.Reset();
        _boughtCard.clear();
        _bundleBought = false;
        if (!screen) {
            return;
        }
        std::string tabs;
        if (const auto& controller = screen->TabsController()) {
            for (const Engine::Ref<GameEventScreenTab>& tab : controller->ShownTabs()) {
                const std::string name = Runtime::EnumName(tab->SectionType()) + " \""
                                         + (tab->Title() ? tab->Title()->Text() : "") + "\""
                                         + (tab->IsBadgeOn() ? " badge" : "");
                tabs += (tabs.empty() ? "" : ", ") + (tab->IsSelected() ? "[" + name + "]" : name);
            }
        }
        std::string countdown;
        if (const auto& timer = screen->TimerView(); timer && timer->TimerText()) {
            countdown = ", ends in " + timer->TimerText()->Text();
        }
        _frontEnd.Show(_label, "on " + Runtime::EnumName(screen->Section()) + ", "
                                   + PageText(*screen) + ", tabs " + tabs + countdown);
        LookAtPassLadder(screen.Get());
        ShowStoreCards(*screen);
        ShowPassCellColours(*screen);
        ShowPanelLooks(*screen);
        ShowHeaderDecorations(*screen);
        ShowTravelButton(*screen);
        GameEventScreenBase* shown = screen.Get();
        _sectionShown = screen->SectionShown.Subscribe([this, shown](GameEventScreenSectionType) {
            _frontEnd.Show(_label, PageText(*shown));
            LookAtPassLadder(shown);
            ShowStoreCards(*shown);
            ShowPassCellColours(*shown);
            ShowPanelLooks(*shown);
            ShowTravelButton(*shown);
        });
        if (const auto events = CurrentGameEventsController()) {
            _productPurchased = events->EventProductPurchased.Subscribe(
                [this](IGameEventsController&, const std::string& id) { _boughtCard = id; });
            _bundlePurchased = events->EventBundlePurchased.Subscribe(
                [this](IGameEventsController&, const std::string&) { _bundleBought = true; });
        }
    }

private:
    // "the footer's button travels to Hub": said only while the footer shows it.
    void ShowTravelButton(const GameEventScreenBase& screen) const {
        const auto& footer = screen.Footer();
        const auto events = CurrentGameEventsController();
        if (footer && footer->SceneObject()->ActiveInHierarchy() && footer->IslandTravelButton()
            && footer->IslandTravelButton()->IsShown() && events) {
            _frontEnd.Show(_label,
                           "the footer's button travels to " + events->GetActiveEventIslandName());
        }
    }

    // "pass level 1 colours: side 0.80,0.60,0.10, top …, top 2 …, shine … | side …": the pass
    // or mega-pass page's first level, each cell in its pass product's colours (a mega cell also
    // its background's outline and special layer's); a colour the scheme leaves to the template
    // is left out.
    void ShowPassCellColours(const GameEventScreenBase& screen) const {
        const auto& pages = screen.PagesController();
        const auto& page = pages ? pages->SelectedPage() : nullptr;
        if (!page) {
            return;
        }
        using Part = std::pair<const char*, std::optional<Engine::Color>>;
        const auto text = [](std::initializer_list<Part> parts) {
            std::string shown;
            for (const auto& [part, color] : parts) {
                if (color) {
                    shown +=
                        (shown.empty() ? "" : ", ") + std::string(part) + " " + ColorName(*color);
                }
            }
            return shown.empty() ? std::string("the template's") : shown;
        };
        std::string cells;
        std::string name;
        int level = 0;
        if (const auto pass = page->SceneObject()->GetComponent<GameEventScreenPassPage>();
            pass && !pass->PassSlots().empty()) {
            name = "pass";
            level = pass->PassSlots().front()->Level();
            for (const auto& cell : pass->PassSlots().front()->Cells()) {
                const PassScreenSlotButton::Colors& colors = cell->GetColors();
                cells += (cells.empty() ? "" : " | ")
                         + text({{"side", colors.side},
                                 {"top", colors.top},
                                 {"top 2", colors.top2},
                                 {"shine", colors.shine}});
            }
        } else if (const auto mega =
                       page->SceneObject()->GetComponent<GameEventScreenMegaPassPage>();
                   mega && !mega->PassSlots().empty()) {
            name = "mega pass";
            level = mega->PassSlots().front()->Level();
            for (const auto& cell : mega->PassSlots().front()->Cells()) {
                const MegaPassScreenSlotButton::Colors& colors = cell->GetColors();
                cells += (cells.empty() ? "" : " | ")
                         + text({{"side", colors.cell.side},
                                 {"top", colors.cell.top},
                                 {"top 2", colors.cell.top2},
                                 {"shine", colors.cell.shine},
                                 {"background", colors.background},
                                 {"special layer", colors.specialLayer}});
            }
        }
        if (!cells.empty()) {
            _frontEnd.Show(_label, name + " level " + std::to_string(level) + " colours: " + cells);
        }
    }

    // "page Pass "Pass"": the page shown and its title.
    static std::string PageText(const GameEventScreenBase& screen) {
        const auto& pages = screen.PagesController();
        const auto& page = pages ? pages->SelectedPage() : nullptr;
        if (!page) {
            return "no page";
        }
        return "page " + Runtime::EnumName(page->SectionType()) + " \""
               + (page->Title() ? page->Title()->Text() : "") + "\"" + ItemsText(*page)
               + MissionsText(*page) + PassText(*page) + MegaPassText(*page) + BundlesText(*page)
               + CountersText(screen);
    }

    // ", items Wood:5, Gold:2 locked": the page's product items, a locked one marked.
    static std::string ItemsText(const GameEventScreenPage& page) {
        std::string text;
        for (const Engine::Ref<ProductViewItem>& item : page.Items()) {
            text += (text.empty() ? ", items " : ", ")
                    + (item->Product() ? item->Product()->AnalyticsRepresentation() : "none")
                    + (item->IsLocked() ? " locked" : "");
        }
        return text;
    }

    // ", missions collect_wood_event 10/10 take, collect_coins 0/30 locked": the quests page's
    // views in their order, each with its progress and the button it shows.
    static std::string MissionsText(const GameEventScreenPage& page) {
        static constexpr std::array<const char*, 6> kButtons = {
            "locked", "take", "premium", "mega premium", "super premium", "next time"};
        const auto missions = page.SceneObject()->GetComponent<GameEventScreenMissionsPage>();
        std::string text;
        for (const Engine::Ref<GameEventMissionView>& view :
             missions ? missions->MissionViews()
                      : std::vector<Engine::Ref<GameEventMissionView>>()) {
            text += (text.empty() ? ", missions " : ", ") + view->Mission()->Id() + " "
                    + (view->Progress() ? view->Progress()->Text() : "") + " "
                    + kButtons[static_cast<std::size_t>(view->ShownButton())];
        }
        return text;
    }

    // ", levels 1 reached [Money:20 Active, Gold:1 Locked], 2 [Wood:30 Locked, ...]": the pass
    // page's ladder, each level with its cells' rewards and states.
    static std::string PassText(const GameEventScreenPage& page) {
        const auto pass = page.SceneObject()->GetComponent<GameEventScreenPassPage>();
        std::string text;
        for (const Engine::Ref<GameEventScreenPassSlot>& slot :
             pass ? pass->PassSlots() : std::vector<Engine::Ref<GameEventScreenPassSlot>>()) {
            std::string cells;
            for (const auto& cell : slot->Cells()) {
                const RewardSettings& reward = cell->Reward();
                cells += (cells.empty() ? "" : ", ")
                         + (reward.RewardType() == RewardType::Resource
                                ? Runtime::EnumName(reward.ResourceType()) + ":"
                                      + std::to_string(reward.Amount())
                                : Runtime::EnumName(reward.RewardType()) + ":" + reward.Id())
                         + " " + Runtime::EnumName(cell->State());
            }
            text += (text.empty() ? ", levels " : ", ") + std::to_string(slot->Level())
                    + (slot->IsReached() ? " reached" : "") + " [" + cells + "]";
        }
        return text;
    }

    // ", mega pass levels 1 reached [Money:20 Active | KtulhuCoin:3 with its settings icon,
    // Bag:bag_1 Locked | Gold:2 Locked], ...": the mega-pass page's ladder, each level with its
    // three cells (free, mega premium, super premium), each cell's reward items and state.
    static std::string MegaPassText(const GameEventScreenPage& page) {
        const auto pass = page.SceneObject()->GetComponent<GameEventScreenMegaPassPage>();
        std::string text;
        for (const Engine::Ref<GameEventScreenMegaPassSlot>& slot :
             pass ? pass->PassSlots() : std::vector<Engine::Ref<GameEventScreenMegaPassSlot>>()) {
            std::string cells;
            for (const auto& cell : slot->Cells()) {
                std::string items;
                for (const auto& item : cell->Items()) {
                    const RewardSettings& reward = item->Product();
                    items += (items.empty() ? "" : ", ")
                             + (reward.RewardType() == RewardType::Resource
                                    ? Runtime::EnumName(reward.ResourceType()) + ":"
                                          + std::to_string(reward.Amount())
                                    : Runtime::EnumName(reward.RewardType()) + ":" + reward.Id())
                             + (item->SettingsIcon() != nullptr ? " with its settings icon" : "");
                }
                cells +=
                    (cells.empty() ? "" : " | ") + items + " " + Runtime::EnumName(cell->State());
            }
            text += (text.empty() ? ", mega pass levels " : ", ") + std::to_string(slot->Level())
                    + (slot->IsReached() ? " reached" : "") + " [" + cells + "]";
        }
        return text;
    }

    // ", bundles spring_drops_starter [Wood:50, Money:100] 1 left ticket, ...": the offers page's
    // cards in their order, each with its rewards, purchases left (or "used up") and the button
    // that gets it ("ticket" or "ad").
    static std::string BundlesText(const GameEventScreenPage& page) {
        const auto offers = page.SceneObject()->GetComponent<GameEventScreenOffersPage>();
        std::string text;
        for (const Engine::Ref<GameEventStoreBundle>& card :
             offers ? offers->ShownBundles() : std::vector<Engine::Ref<GameEventStoreBundle>>()) {
            std::string items;
            for (const auto& item : card->Items()) {
                items += (items.empty() ? "" : ", ") + item->AnalyticsRepresentation();
            }
            const auto& counter = card->Counter();
            const auto& module = card->AdButton();
            std::string button;
            if (module && module->SceneObject()->ActiveSelf()) {
                button = module->State() == TicketAdState::Ticket ? " ticket" : " ad";
            }
            text += (text.empty() ? ", bundles " : ", ") + card->BundleSettings()._id + " [" + items
                    + "]"
                    + (counter && counter->SceneObject()->ActiveSelf() ? " " + counter->Text() : "")
                    + (card->IsUsedUp() ? " used up" : "") + button;
        }
        return text;
    }

    // ", counters EasterEgg 3": the resource bar while it shows.
    static std::string CountersText(const GameEventScreenBase& screen) {
        const auto& bar = screen.ResourcesController();
        if (!bar || !bar->SceneObject()->ActiveInHierarchy()) {
            return {};
        }
        std::string text;
        for (const auto& [type, counter] : bar->Counters()) {
            text += (text.empty() ? ", counters " : ", ") + Runtime::EnumName(type) + " "
                    + (counter->Amount() ? counter->Amount()->Text() : "");
        }
        return text;
    }

    // The middle-sized panel's own parts on the section shown: "on Quests: title "Spring Fair",
    // logo shown, gradients shown, section background shown, header background QuestsHeader, no
    // progress bar background, info button hidden, kept clear of the ad banner, no footer"; the
    // footer alone on the full screen: "on Pass: footer with the single pass and its info".
    void ShowPanelLooks(const GameEventScreenBase& screen) {
        const auto* panel = dynamic_cast<const GameEventScreenMiddleSized*>(&screen);
        if (panel == nullptr) {
            if (screen.Footer()) {
                _frontEnd.Show(_label, "on " + Runtime::EnumName(screen.Section()) + ":"
                                           + FooterText(screen).substr(1));
            }
            return;
        }
        const auto shownText = [](bool shown) {
            return shown ? "shown" : "hidden";
        };
        const auto& title = panel->EventTitle();
        const auto& background = panel->SectionBackgroundView();
        const auto& info = panel->InfoButton();
        std::string text =
            "on " + Runtime::EnumName(screen.Section()) + ": title \""
            + (title ? title->Text() : std::string()) + "\", logo "
            + shownText(panel->Logo() && panel->Logo()->ActiveSelf()) + ", gradients "
            + shownText(panel->TopGradient() && panel->TopGradient()->SceneObject()->ActiveSelf())
            + ", section background "
            + shownText(background && background->SceneObject()->ActiveSelf())
            + PictureText("header background",
                          screen.TabsController() ? screen.TabsController()->SectionBackgroundView()
                                                  : nullptr)
            + HeaderIconText(screen)
            + PictureText("progress bar background",
                          screen.TabsController() ? screen.TabsController()->ProgressBarOffsetView()
                                                  : nullptr)
            + ", info button " + shownText(info && info->SceneObject()->ActiveSelf());
        if (panel->BannerArea() && panel->BannerArea()->IsActive()) {
            text += ", kept clear of the ad banner";
        }
        _frontEnd.Show(_label, text + FooterText(screen));
    }

    // " with FairStallsIcon": the section's header icon while the header background stands.
    static std::string HeaderIconText(const GameEventScreenBase& screen) {
        const auto& tabs = screen.TabsController();
        const auto& container = tabs ? tabs->HeaderIconContainer() : nullptr;
        const auto& header = tabs ? tabs->SectionBackgroundView() : nullptr;
        if (!container || !header || !header->SceneObject()->ActiveSelf()) {
            return {};
        }
        const Engine::Transform& icons = container->Transform();
        for (int index = 0; index < icons.ChildCount(); ++index) {
            if (icons.GetChild(index).SceneObject()->ActiveSelf()) {
                return " with " + icons.GetChild(index).SceneObject()->Name();
            }
        }
        return {};
    }

    // The middle-sized panel's decorations from the event's looks, once as it opens: "header back
    // FairHeaderRibbon, sections' decoration FairBunting, premium decoration FairPremiumSparkles
    // in 2 holders".
    // The copies under a holder, by name; "none" without any.
    static std::string Copies(const Engine::Ref<Engine::SceneObject>& holder) {
        std::string names;
        if (holder) {
            const Engine::Transform& transform = holder->Transform();
            for (int index = 0; index < transform.ChildCount(); ++index) {
                names +=
                    (names.empty() ? "" : " ") + transform.GetChild(index).SceneObject()->Name();
            }
        }
        return names.empty() ? std::string("none") : names;
    }

    // "short panel: logo SweetsLogo, pattern Events/AutumnSweets/LeafPattern, header back
    // SweetsHeaderBack, the ad banner hidden under it".
    void ShowShortPanel(const GameEventScreenShort& panel) {
        const auto& pattern = panel.LogoPattern();
        const bool patternShown =
            pattern && pattern->SceneObject()->ActiveSelf() && pattern->Sprite();
        _frontEnd.Show(_label,
                       "short panel: logo "
                           + (panel.Logo() && panel.Logo()->ActiveSelf() ? Copies(panel.Logo())
                                                                         : std::string("hidden"))
                           + ", pattern " + (patternShown ? pattern->Sprite()->Name() : "none")
                           + ", header back " + Copies(panel.HeaderBack())
                           + (panel.IsBannerHid() ? ", the ad banner hidden under it" : ""));
    }

    void ShowHeaderDecorations(const GameEventScreenBase& screen) {
        if (const auto* shortPanel = dynamic_cast<const GameEventScreenShort*>(&screen)) {
            ShowShortPanel(*shortPanel);
            return;
        }
        const auto* panel = dynamic_cast<const GameEventScreenMiddleSized*>(&screen);
        if (panel == nullptr) {
            return;
        }
        const auto copies = Copies;
        std::string premium = "none";
        int holders = 0;
        for (const Engine::Ref<Engine::SceneObject>& holder : panel->PremiumDecor()) {
            if (holder && holder->ActiveSelf()) {
                premium = copies(holder);
                ++holders;
            }
        }
        _frontEnd.Show(_label, "header back " + copies(panel->HeaderBack())
                                   + ", sections' decoration " + copies(panel->SectionDecorRoot())
                                   + ", premium decoration " + premium + " in "
                                   + std::to_string(holders) + " holders");
    }

    // ", header background StallsHeader" while the background stands, ", no header background"
    // otherwise; nothing when the scene has no such background.
    static std::string PictureText(const std::string& what,
                                   const Engine::Ref<GameEventSectionBackgroundView>& view) {
        if (!view) {
            return {};
        }
        if (!view->SceneObject()->ActiveSelf()) {
            return ", no " + what;
        }
        const auto& image = view->View();
        return ", " + what + " "
               + (image && image->Sprite() ? image->Sprite()->Name() : std::string("empty"));
    }

    // ", footer with the single pass and its info": the footer below the pages while it shows.
    static std::string FooterText(const GameEventScreenBase& screen) {
        const auto& footer = screen.Footer();
        if (!footer) {
            return {};
        }
        if (!footer->SceneObject()->ActiveSelf()) {
            return ", no footer";
        }
        const auto info = footer->SceneObject()->Transform().Find("FreeInfo");
        return std::string(", footer with the ") + (footer->IsMegaPassUsed() ? "mega" : "single")
               + " pass" + (info && info->SceneObject()->ActiveSelf() ? " and its info" : "")
               + PremiumButtonText(*footer) + PremiumColorText(*footer);
    }

    // ", its back in 1.00,0.80,0.25": the footer's graphics whose colour follows the premium.
    static std::string PremiumColorText(const GameEventScreenFooter& footer) {
        std::string text;
        for (const auto& element :
             footer.SceneObject()->GetComponentsInChildren<GameEventScreenPremiumColorElement>()) {
            if (element->Graphic()) {
                text += ", its back in " + ColorName(element->Graphic()->Color());
            }
        }
        return text;
    }

    // ", its premium button offers SinglePass": the footer's standing premium state buttons.
    static std::string PremiumButtonText(const GameEventScreenFooter& footer) {
        std::string text;
        for (const auto& button :
             footer.SceneObject()
                 ->GetComponentsInChildren<GameEventScreenIAPPremiumStateButton>()) {
            text += std::string(", its premium button ")
                    + (button->IsTierOwned() ? "shows " : "offers ")
                    + Runtime::EnumName(button->PremiumType())
                    + (button->IsTierOwned() ? " owned" : "");
        }
        return text;
    }

    // Each card of the store's page while it shows (only `onlyId`'s when given), in grid order.
    void ShowStoreCards(const GameEventScreenBase& screen, const std::string& onlyId = {}) {
        const auto& pages = screen.PagesController();
        const auto& page = pages ? pages->SelectedPage() : nullptr;
        if (!page || !page->StoreProducts()) {
            return;
        }
        for (const Engine::Ref<GameEventStoreProduct>& card : page->StoreProducts()->Products()) {
            if (onlyId.empty() || card->Product().Id() == onlyId) {
                _frontEnd.Show(_label, DescribeGameEventStoreCard(*card));
                _frontEnd.Show(_label, DescribeGameEventStoreCardColors(*card));
            }
        }
    }

    FrontEnd& _frontEnd;
    const GameEventScreenBase* _screen = nullptr;
    std::string _label;
    Runtime::ScopedSubscription _sectionShown;
    Runtime::ScopedSubscription _productPurchased;
    Runtime::ScopedSubscription _bundlePurchased;
    std::string _boughtCard;
    // The progress as last printed.
    std::string _progress;
    bool _hintWaiting = false;
    std::pair<const void*, int> _ladder{nullptr, -1};
    bool _bannerRoom = false;
    std::map<const BannerRelativeScale*, float> _bannerScaledParts;
    bool _bundleBought = false;
};

// A live event's secondary screen: `describe`'s line under `area` once it has opened (and, when
// it follows changes, whenever that line changes), "closed" when it goes.
template <class TScreen>
class LiveEventScreenOpeningWatch {
public:
    using Describe = std::string (*)(const TScreen&);

    LiveEventScreenOpeningWatch(FrontEnd& frontEnd, std::string area, Describe describe,
                                bool followChanges = false)
        : _frontEnd(frontEnd)
        , _area(std::move(area))
        , _describe(describe)
        , _followChanges(followChanges) {}

    void Look() {
        const Engine::Ref<TScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
        if (screen && !screen->IsActive()) {
            return;
        }
        if (screen.Get() == _screen) {
            if (_followChanges && screen) {
                ShowIfChanged(*screen);
            }
            return;
        }
        if (_screen != nullptr) {
            _frontEnd.Show(_area, "closed");
        }
        _screen = screen.Get();
        _last.clear();
        if (screen) {
            ShowIfChanged(*screen);
        }
    }

private:
    void ShowIfChanged(const TScreen& screen) {
        std::string line = _describe(screen);
        if (line != _last) {
            _frontEnd.Show(_area, line);
            _last = std::move(line);
        }
    }

    FrontEnd& _frontEnd;
    std::string _area;
    Describe _describe;
    bool _followChanges;
    const TScreen* _screen = nullptr;
    std::string _last;
};

// ", staging XmasSleigh ridden by the Hero": the pet the preview stages, with its rider or alone.
std::string DescribeStagedPet(const GameEventStorePreviewScreen& screen) {
    const Engine::Ref<Engine::SceneObject> model = screen.StagedPet();
    const Engine::Ref<CharacterPet> pet = model ? model->GetComponent<CharacterPet>() : nullptr;
    if (!pet) {
        return "";
    }
    const std::string kind(Runtime::EnumName(pet->PetType()));
    return ", staging " + kind
           + (screen.StagedRider()
                  ? " ridden by the " + Runtime::EnumName(screen.StagedRider()->CharacterType())
                  : " alone");
}

// "Wood:20 in 404x404 cells": the products of the store's preview of what a purchase or a claim
// obtained, or the previewed item's description and staged pet; then the cells' main colours
// where their reward type's colours painted them.
std::string DescribeStorePreview(const GameEventStorePreviewScreen& screen) {
    std::string cells;
    std::string colours;
    for (const Engine::Ref<GameEventProductRewardItem>& item : screen.Items()) {
        cells += (cells.empty() ? "" : ", ")
                 + (item->Product() ? item->Product()->AnalyticsRepresentation() : "none");
        if (item->MainColor()) {
            colours += (colours.empty() ? ", cells in " : ", ") + ColorName(*item->MainColor());
        }
    }
    const auto size = static_cast<int>(screen.Items().size() == 1
                                           ? GameEventStorePreviewScreen::kOneProductCellSize
                                           : GameEventStorePreviewScreen::kProductCellSize);
    const std::string description = screen.DescriptionText();
    return (cells.empty()
                ? "no products"
                : cells + " in " + std::to_string(size) + "x" + std::to_string(size) + " cells")
           + (description.empty() ? "" : ", \"" + description + "\"") + DescribeStagedPet(screen)
           + colours;
}

// ", price EasterEgg 4": a chest info screen's prices.
std::string
DescribeChestInfoPrices(const std::vector<Engine::Ref<GameEventResourceCounter>>& list) {
    std::string prices;
    for (const auto& price : list) {
        prices += (prices.empty() ? ", price " : ", ") + Runtime::EnumName(price->GetResourceType())
                  + " " + (price->Amount() ? price->Amount()->Text() : "");
    }
    return prices;
}

// ""Egg chest", 2 left, price EasterEgg 4": a store chest's info screen.
std::string DescribeChestInfo(const GameEventChestInfoScreen& screen) {
    const std::string prices = DescribeChestInfoPrices(screen.Prices());
    return "\"" + (screen.ChestName() ? screen.ChestName()->Text() : "") + "\""
           + (screen.Counter() ? ", " + screen.Counter()->Text() : "") + prices;
}

// Whether every price label stands in the purchase button's face (its text layout group).
bool PricesOnThePurchaseButton(const GameEventChallengeChestInfoScreen& screen) {
    const auto button = screen.PurchaseButton()
                            ? screen.PurchaseButton()
                                  ->SceneObject()
                                  ->GetComponent<Loomwork::UI::LayoutTextLoomButton>()
                            : Engine::Ref<Loomwork::UI::LayoutTextLoomButton>();
    if (!button || !button->TextLayoutGroup() || screen.Prices().empty()) {
        return false;
    }
    return std::ranges::all_of(screen.Prices(), [&button](const auto& price) {
        return price && price->Transform().Parent() == &button->TextLayoutGroup()->Transform();
    });
}

// ""Lucky basket", 5 left, "Main reward chance: 50%", contents [Wood, Stone], price EasterEgg 2":
// a chest-like product's info screen, its contents without amounts, its purchased mark and badge,
// and whether its prices stand on its purchase button.
std::string DescribeChallengeChestInfo(const GameEventChallengeChestInfoScreen& screen) {
    std::string contents;
    for (const ResourceType type : screen.ContentTypes()) {
        contents += (contents.empty() ? "" : ", ") + Runtime::EnumName(type);
    }
    const std::string prices = DescribeChestInfoPrices(screen.Prices());
    const RewardType badge = screen.ShownSpecialReward();
    return "\"" + (screen.ChestName() ? screen.ChestName()->Text() : "") + "\""
           + (screen.Counter() ? ", " + screen.Counter()->Text() : "") + ", \""
           + (screen.MainRewardPercentageText() ? screen.MainRewardPercentageText()->Text() : "")
           + "\", contents [" + contents + "]" + (screen.IsPurchasedShown() ? ", purchased" : "")
           + (badge != RewardType::None ? ", badge " + Runtime::EnumName(badge) : "") + prices
           + (screen.ItemSummary() && screen.ItemSummary()->SceneObject()->ActiveSelf()
                  ? ", item summary [" + DescribeItemInfoSummary(*screen.ItemSummary()) + "]"
                  : "")
           + (PricesOnThePurchaseButton(screen) ? ", the prices on its purchase button" : "");
}

// ""Swap your Wood for Easter eggs": EasterEgg 2 of 6 for Wood 20": the exchange screen's text,
// the amount chosen of the most offered and its price.
std::string DescribeExchangeScreen(const GameEventExchangeScreen& screen) {
    const auto text = [&screen](const char* name) {
        const Engine::Transform* part = screen.SceneObject()->Transform().Find(name);
        const auto label = part ? part->SceneObject()->GetComponent<Engine::UI::UIText>()
                                : Engine::Ref<Engine::UI::UIText>{};
        return label ? label->Text() : std::string();
    };
    const ResourceExchangePicker& picker = screen.Picker();
    return "\"" + text("Content/Description") + "\": " + Runtime::EnumName(picker.Rule()._to) + " "
           + std::to_string(picker.Value()) + " of " + std::to_string(picker.ExchangeValue())
           + " for " + Runtime::EnumName(picker.Rule()._from) + " " + std::to_string(picker.Cost());
}

// "x10 for Wood 30, x10 for an ad, ready": a seller's prizes on its price and its ad, and whether
// it is ready or cooling with its countdown.
std::string DescribeSellerScreen(const GameEventSellerScreen& screen) {
    if (screen.Settings() == nullptr) {
        return "no seller";
    }
    const ResourceSet& price = screen.Settings()->CurrencyRewards().Price();
    const auto text = [](const Engine::Ref<Engine::UI::UIText>& label) {
        return label ? label->Text() : std::string();
    };
    return text(screen.PricePrizeText()) + " for " + Runtime::EnumName(price.Type()) + " "
           + std::to_string(price.Count()) + ", " + text(screen.RewardedPrizeText())
           + " for an ad, " + (screen.IsCooling() ? "cooling " + screen.CountdownText() : "ready");
}

// ""Out of Easter eggs?": "Cut trees ...", rows [EasterEgg x3, 2 free], hints [Quests "Quests"]":
// the not-enough screen's texts, its exchange rows and its hint rows.
std::string DescribeNotEnoughScreen(const GameEventNotEnoughScreen& screen) {
    const auto text = [](const auto& module) {
        const auto label = module
                               ? module->SceneObject()->template GetComponent<Engine::UI::UIText>()
                               : Engine::Ref<Engine::UI::UIText>{};
        return label ? label->Text() : std::string();
    };
    std::string rows;
    for (const Engine::Ref<BaseExchangeResourceItem>& row : screen.ExchangeRows()) {
        const std::string timer = row->TimerText();
        rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(screen.Tool()) + " "
                + row->QuantityText() + ", " + std::to_string(std::max(0, row->FreeUsesLeft()))
                + " free" + (timer.empty() ? "" : ", " + timer);
    }
    std::string hints;
    for (const Engine::Ref<GameEventHintView>& hint : screen.HintViews()) {
        hints += (hints.empty() ? "" : ", ") + Runtime::EnumName(hint->TargetSection()) + " \""
                 + text(hint->HintText()) + "\"";
    }
    return Runtime::EnumName(screen.Tool()) + ": \"" + text(screen.Header()) + "\": \""
           + text(screen.Description()) + "\", rows [" + rows + "], hints [" + hints + "]";
}

// "reward x12 Money, "The event is over", decor FairEndedGarland": the ended screen's final reward,
// as its amount text reads, its header and the event's decoration behind its panel.
std::string DescribeEndedScreen(const GameEventEndedScreen& screen) {
    const auto header = screen.HeaderText()
                            ? screen.HeaderText()->SceneObject()->GetComponent<Engine::UI::UIText>()
                            : Engine::Ref<Engine::UI::UIText>();
    return "reward "
           + (screen.RewardAmountText() ? screen.RewardAmountText()->Text() : std::string("none"))
           + " " + Runtime::EnumName(screen.RewardType()) + ", \""
           + (header ? header->Text() : std::string()) + "\""
           + (screen.Decor() ? ", decor " + screen.Decor()->Name() : std::string());
}

// The first text under `object`, as the player reads it.
std::string TextUnder(const Engine::SceneObject& object) {
    const auto texts = object.GetComponentsInChildren<Engine::UI::UIText>(true);
    return texts.empty() ? std::string() : texts.front()->Text();
}

// "locked", "orders Wood 7, Stone done" or "no orders: "New orders in 2 hours"": the states an
// event character's orders panel shows, what the order still needs and when new orders come.
std::string DescribeOrdersPanel(const GameEventOrdersCharacterInfoPanel& panel) {
    std::string shown;
    for (const std::string& state : panel.ShownStates()) {
        shown += (shown.empty() ? "" : ", ") + state;
        if (state == "orders") {
            for (const auto& tile : panel.Tiles()) {
                shown += " " + Runtime::EnumName(tile->GetResourceType())
                         + (tile->Count() > 0 ? " " + std::to_string(tile->Count()) : " done");
            }
        } else if (state == "no orders" && panel.NoOrdersText()) {
            shown += ": \"" + TextUnder(*panel.NoOrdersText()->SceneObject()) + "\"";
        }
    }
    return shown.empty() ? "nothing shown" : shown;
}

// "page 2/3 "Spend the eggs in the event's shop", arrows": the info card's page, and whether its
// paging arrows or its got-it stand below it; with an event character's orders panel on the
// page, "; orders of <receiver>: <its states>".
std::string DescribeInfoScreen(const GameEventInfoScreen& screen) {
    if (!screen.Popup()) {
        return "no popup";
    }
    const auto tutorials = screen.Popup()->SceneObject()->GetComponentsInChildren<PagingTutorial>();
    if (tutorials.empty() || tutorials.front()->Pages().empty()) {
        return "\"" + TextUnder(*screen.Popup()->SceneObject()) + "\"";
    }
    const PagingTutorial& tutorial = *tutorials.front();
    const auto& page = tutorial.Pages()[static_cast<std::size_t>(tutorial.Step())];
    const bool gotIt =
        tutorial.GotItButton() && tutorial.GotItButton()->SceneObject()->ActiveInHierarchy();
    std::string orders;
    if (page) {
        for (const auto& panel :
             page->SceneObject()->GetComponentsInChildren<GameEventOrdersCharacterInfoPanel>()) {
            orders += "; orders of " + panel->ReceiverId() + ": " + DescribeOrdersPanel(*panel);
        }
    }
    return "page " + std::to_string(tutorial.Step() + 1) + "/"
           + std::to_string(tutorial.Pages().size()) + " \""
           + (page ? TextUnder(*page->SceneObject()) : std::string()) + "\", "
           + (gotIt ? "got it" : "arrows") + orders;
}

// ""The event is over": "The event has ended ...", as end screen, card ForcedCompletionPopup": the
// popup's title and text, and which card shows them (the event's looks' or the screen's own).
std::string DescribeForcedCompletionScreen(const GameEventForcedCompletionScreen& screen) {
    const auto& popup = screen.Popup();
    const auto text = [](const auto& module) {
        return module ? TextUnder(*module->SceneObject()) : std::string();
    };
    return (popup ? "\"" + text(popup->Title()) + "\": \"" + text(popup->Description()) + "\""
                  : std::string("no popup"))
           + (screen.UseAsEndScreen() ? ", as end screen" : "")
           + (popup ? ", card " + popup->SceneObject()->Name() : std::string());
}

// ""Golden ticket"": the offer's title.
std::string DescribeGoldenTicketScreen(const ChallengeEventGoldenTicketScreen& screen) {
    return "\"" + TextUnder(*screen.SceneObject()) + "\"";
}

// The HUD's event button as the player sees it: each time it comes or goes, its badge and its
// countdown (or its ended state) as it comes.
class LiveEventButtonWatch {
public:
    explicit LiveEventButtonWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        std::string now = "hidden";
        for (const auto& button : Engine::FindObjectsByType<GameEventButton>()) {
            if (button->IsShown()) {
                now = std::string("shown") + (button->IsBadgeOn() ? ", badge on" : "")
                      + (button->IsEndedShown() ? ", event ended" : "");
            }
        }
        if (now == _shown) {
            return;
        }
        _shown = now;
        std::string countdown;
        for (const auto& button : Engine::FindObjectsByType<GameEventButton>()) {
            if (button->IsShown() && !button->IsEndedShown() && button->TimerView()
                && button->TimerView()->TimerText()) {
                countdown = ", ends in " + button->TimerView()->TimerText()->Text();
            }
        }
        _frontEnd.Show("HUD", "the event button " + now + countdown + ".");
    }

private:
    FrontEnd& _frontEnd;
    std::string _shown = "hidden";
};

}  // namespace

void WatchLiveEvents(FrontEnd& frontEnd) {
    auto button = std::make_shared<LiveEventButtonWatch>(frontEnd);
    auto watch = std::make_shared<LiveEventsWatch>(frontEnd);
    auto screens = std::make_shared<LiveEventScreenWatch>(frontEnd);
    auto previews = std::make_shared<LiveEventScreenOpeningWatch<GameEventStorePreviewScreen>>(
        frontEnd, "live event preview", &DescribeStorePreview);
    auto chests = std::make_shared<LiveEventScreenOpeningWatch<GameEventChestInfoScreen>>(
        frontEnd, "live event chest info", &DescribeChestInfo);
    auto challengeChests =
        std::make_shared<LiveEventScreenOpeningWatch<GameEventChallengeChestInfoScreen>>(
            frontEnd, "live event challenge chest info", &DescribeChallengeChestInfo);
    auto exchanges = std::make_shared<LiveEventScreenOpeningWatch<GameEventExchangeScreen>>(
        frontEnd, "live event exchange", &DescribeExchangeScreen, true);
    auto sellers = std::make_shared<LiveEventScreenOpeningWatch<GameEventSellerScreen>>(
        frontEnd, "live event seller", &DescribeSellerScreen, true);
    auto notEnough = std::make_shared<LiveEventScreenOpeningWatch<GameEventNotEnoughScreen>>(
        frontEnd, "live event not enough", &DescribeNotEnoughScreen, true);
    auto ended = std::make_shared<LiveEventScreenOpeningWatch<GameEventEndedScreen>>(
        frontEnd, "live event ended screen", &DescribeEndedScreen);
    auto info = std::make_shared<LiveEventScreenOpeningWatch<GameEventInfoScreen>>(
        frontEnd, "live event info", &DescribeInfoScreen, true);
    auto forced = std::make_shared<LiveEventScreenOpeningWatch<GameEventForcedCompletionScreen>>(
        frontEnd, "live event forced completion", &DescribeForcedCompletionScreen, true);
    auto goldenTicket =
        std::make_shared<LiveEventScreenOpeningWatch<ChallengeEventGoldenTicketScreen>>(
            frontEnd, "live event golden ticket", &DescribeGoldenTicketScreen, true);
    frontEnd.EachFrame([watch, button, screens, previews, chests, challengeChests, exchanges,
                        sellers, notEnough, ended, info, forced, goldenTicket] {
        watch->Look();
        button->Look();
        screens->Look();
        previews->Look();
        chests->Look();
        challengeChests->Look();
        exchanges->Look();
        sellers->Look();
        notEnough->Look();
        ended->Look();
        info->Look();
        forced->Look();
        goldenTicket->Look();
    });
}

}  // namespace Game
