/*
 * Prints what the island's screens show, in two ways. A handler for loaded screens describes a
 * screen from its type as it opens, and a frame callback polls what changes later: exchanges, the
 * converter's queue and the ship's countdown. The two share small pieces of state through shared
 * pointers, notably the converter's last queue and a frame count that holds back the not-enough
 * screen until its rows have their texts. The helpers above the registration only read a screen
 * and build one line from it.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_trades.h"
#include "app/front_end_watchers.h"
#include "hud/resource_button_module.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/base_not_enough_resources_screen.h"
#include "island_screens/resource_converting_factory_screen.h"
#include "island_screens/resource_exchanger_screen.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "island_screens/resources_hint_screen.h"
#include "island_screens/ship_screens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "save/player_storage.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

std::string Cards(const std::vector<ResourcesHintScreen::HintType>& cards) {
    std::string text;
    for (ResourcesHintScreen::HintType card : cards) {
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(card);
    }
    return text.empty() ? "none" : text;
}

void ShowHintScreen(FrontEnd& frontEnd, const ResourcesHintScreen& screen) {
    const ResourcesHintScreen::Input& input = screen.GetInput();
    std::string text =
        Runtime::EnumName(input.Resource) + " x" + std::to_string(input.RequiredCount);
    // The buy offer and the second row appear only when the screen shows them, but the first row
    // is always listed. Twenty Wood with no buy card and no cards reads "Wood x20; cards: none."
    if (screen.IsBuyCardShown()) {
        text += ", buy for " + std::to_string(screen.BuyResourcePrice()) + " Gold";
    }
    text += "; cards: " + Cards(screen.RowCards(0));
    if (screen.IsSecondRowShown()) {
        text += " / " + Cards(screen.RowCards(1));
    }
    frontEnd.Show("Hint screen", text + ".");
}

void ShowReceiverState(FrontEnd& frontEnd, const ResourceReceiverStateScreen& screen) {
    std::string text;
    for (const auto& card : screen.Cards()) {
        // Cards whose own object is switched off are left out, so the line lists only those in
        // use.
        if (!card || !card->SceneObject()->ActiveSelf()) {
            continue;
        }
        // The count label is optional; without it the card is named with only its mark of enough
        // or find.
        const auto& count = card->CountLabel();
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(card->GetResourceType())
                + (count ? " " + count->Text() : std::string())
                + (card->IsHasResources() ? " (enough)" : " (find)");
    }
    frontEnd.Show("Receiver state", (text.empty() ? "nothing missing" : text) + ".");
}

// The text a localized module shows; empty without one or while it is hidden.
std::string ModuleText(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& module) {
    // Visibility is judged through the whole chain of parents, so a module inside a hidden panel
    // also gives empty text. Callers use the empty text to leave a part out.
    if (!module || !module->SceneObject()->ActiveInHierarchy()) {
        return {};
    }
    const auto label = module->SceneObject()->GetComponent<Engine::UI::UIText>();
    return label ? label->Text() : std::string();
}

// ""Watch and take" x20 for a ticket or an ad, "2 free"": an offer row as the player reads it,
// with its countdown in place of its button while it cools down.
std::string DescribeExchangeRow(const BaseExchangeResourceItem& row) {
    // The quantity text is joined as it stands and brings its own "x", so none is added here.
    std::string text = "\"" + ModuleText(row.Title()) + "\" " + row.QuantityText();
    const auto prices =
        row.SceneObject()->GetComponentsInChildren<Sunmeadow::UI::ResourceButtonModuleBase>();
    // Only the first price button found under the row is read; a row without one is described as
    // costing a ticket or an ad.
    if (!prices.empty()) {
        text += " for " + std::to_string(prices.front()->Amount()) + " "
                + Runtime::EnumName(prices.front()->ResourceType());
    } else {
        text += " for a ticket or an ad";
    }
    // The countdown and the free amount are added only when they have text, so a row that is ready
    // to use and has no free amount ends after its price.
    if (const std::string timer = row.TimerText(); !timer.empty()) {
        text += ", cooling " + timer;
    }
    if (const std::string free = ModuleText(row.FreeAmount()); !free.empty()) {
        text += ", \"" + free + "\"";
    }
    return text;
}

void ShowNotEnoughScreen(FrontEnd& frontEnd, const BaseNotEnoughResourcesScreen& screen) {
    std::string rows;
    for (const auto& row : screen.ExchangeRows()) {
        rows += (rows.empty() ? "" : "; ") + DescribeExchangeRow(*row);
    }
    // A hidden header or description leaves an empty pair of quotes, so the parts of the line keep
    // their places.
    frontEnd.Show("Not enough screen",
                  Runtime::EnumName(screen.Tool()) + ": \"" + ModuleText(screen.Header()) + "\": \""
                      + ModuleText(screen.Description())
                      + "\"; rows: " + (rows.empty() ? std::string("none") : rows) + ".");
}

// The converting factory's screen as it opens (the source held, the targets, the preselected
// order and its price) and its queue each time it changes, while the screen is open.
class ConverterWatcher {
public:
    explicit ConverterWatcher(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Opened(const ResourceConvertingFactoryScreen& screen) {
        std::string targets;
        for (const auto& button : screen.SelectButtons()) {
            // A target is listed only while its click button's own object is switched on, so
            // choices the screen has switched off are not named.
            if (button && button->ClickButton()
                && button->ClickButton()->SceneObject()->ActiveSelf()) {
                targets +=
                    (targets.empty() ? "" : ", ") + Runtime::EnumName(button->GetResourceType());
            }
        }
        // This text stands when the convert button is missing or switched off. Otherwise it is
        // replaced by the target amount and its price, as in "2 Plank for 10 Wood".
        std::string order = "nothing to convert";
        if (const auto& convert = screen.ConvertButton();
            convert && convert->SceneObject()->ActiveSelf()) {
            order = std::to_string(screen.TargetResourceCount()) + " "
                    + Runtime::EnumName(screen.TargetResourceType()) + " for "
                    + std::to_string(convert->Amount()) + " "
                    + Runtime::EnumName(convert->ResourceType());
        }
        _frontEnd.Show("Converter", std::to_string(screen.SourceResourceCount()) + " "
                                        + Runtime::EnumName(screen.SourceResourceType())
                                        + " held; makes " + (targets.empty() ? "nothing" : targets)
                                        + "; " + order + ".");
        // The queue found at opening is recorded without a line of its own, so that Look prints
        // only from the first difference after it.
        _queue = Queue(screen);
    }

    void Look() {
        const auto screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ResourceConvertingFactoryScreen>();
        // With the screen closed the last queue is kept, not cleared; the next call of Opened
        // replaces it.
        if (!screen) {
            return;
        }
        const std::string queue = Queue(*screen);
        if (queue != _queue) {
            _queue = queue;
            _frontEnd.Show("Converter", "the queue holds " + queue + ".");
        }
    }

private:
    // Missing elements are skipped, and an empty queue gives the same word that the stored queue
    // starts with, so an empty queue is no change for a new watcher.
    static std::string Queue(const ResourceConvertingFactoryScreen& screen) {
        std::string text;
        for (const auto& element : screen.QueueElements()) {
            if (element) {
                text += (text.empty() ? "" : ", ") + std::to_string(element->ResourceCount()) + " "
                        + Runtime::EnumName(element->GetResourceType());
            }
        }
        return text.empty() ? "nothing" : text;
    }

    FrontEnd& _frontEnd;
    std::string _queue = "nothing";
};

}  // namespace

// What the where-to-get screen offers as it opens (the resource, the buy card's price and the
// cards of each row), the not-enough screen's offer rows, the cards of a receiver's state screen,
// each exchange at the exchanger and the converting factory's screen with its queue; the ship
// screens' time left and reward.
void WatchIslandScreens(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    // Each exchange at the exchanger: the payment from the bag, then the gain into it.
    const std::string bag(PlayerStorage::kPlayerStorageId);
    // The watcher reports through this callback, but only from its Look, which the frame callback
    // below must keep calling. The last number it passes is not used in the line.
    auto exchanger = std::make_shared<TradeWatcher>(
        std::string(ResourceExchangerScreen::PlacementName), bag, bag,
        [&frontEnd](ResourceType paidType, int paid, ResourceType gotType, int got, int) {
            frontEnd.Show("Exchanger", std::to_string(paid) + " " + Runtime::EnumName(paidType)
                                           + " for " + std::to_string(got) + " "
                                           + Runtime::EnumName(gotType) + ".");
        });
    // The frame callback and the load handler must hold the same converter: one calls Look and the
    // other Opened, and both work on its remembered queue.
    auto converter = std::make_shared<ConverterWatcher>(frontEnd);
    // The not-enough screen's new rows draw their texts in their first update, a frame after
    // the screen opens: the frames left before it is shown.
    auto notEnoughOpened = std::make_shared<int>(0);

    // The waiting screen's countdown each time it settles after a skip's run (its first settling
    // ends the opening, whose time is shown as it loads).
    struct WaitingSeen {
        // Starting as if animating makes the first still frame count as a settling, even when no
        // movement was seen after the opening. That uses up the quiet first settling.
        bool animating = true;
        int settled = 0;
    };

    auto waitingSeen = std::make_shared<WaitingSeen>();
    // The load handler may set the frame count to 2 between frames, and this callback counts it
    // down, so both need the same integer and not a copy each.
    frontEnd.EachFrame([&frontEnd, exchanger, converter, notEnoughOpened, waitingSeen] {
        exchanger->Look();
        converter->Look();
        if (auto waiting = UIScreenLayout::FindScreen<ShipWaitingScreen>();
            !waiting || waiting->State() != Loomwork::UI::ScreenState::Active) {
            *waitingSeen = {};
        } else if (waiting->IsAnimating()) {
            // Seeing movement arms the flag again, so the end of this run will count as one new
            // settling.
            waitingSeen->animating = true;
        } else if (std::exchange(waitingSeen->animating, false) && waitingSeen->settled++ > 0) {
            // The exchange reads the flag and clears it in one step, so a run is counted on its
            // first still frame and later still frames add nothing. The count is compared before
            // it grows: the first settling sees 0 and stays quiet, the second sees 1 and prints.
            // Leaving the active state resets both for the next opening.
            frontEnd.Show("Ship waiting screen",
                          "the skip runs the countdown to " + waiting->TimeText() + " left.");
        }
        // Set to 2 at loading, the count drops to 1 in the first frame and to 0 in the second,
        // which prints the screen. The first test keeps it resting at 0 instead of going below.
        if (*notEnoughOpened > 0 && --*notEnoughOpened == 0) {
            // The screen is looked up again because it may have closed during the wait; then
            // nothing is printed.
            if (auto notEnough = UIScreenLayout::FindScreen<BaseNotEnoughResourcesScreen>()) {
                ShowNotEnoughScreen(frontEnd, *notEnough);
            }
        }
    });
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe(
        [&frontEnd, converter, notEnoughOpened](Runtime::TypeKey screen) {
            // The event carries only the screen's type, so each branch has to find the screen
            // itself and stays silent if it is already gone.
            if (screen == Runtime::TypeOf<ResourcesHintScreen>()) {
                if (auto hint = UIScreenLayout::FindScreen<ResourcesHintScreen>()) {
                    ShowHintScreen(frontEnd, *hint);
                }
            } else if (screen == Runtime::TypeOf<ShipWaitingScreen>()) {
                if (auto waiting = UIScreenLayout::FindScreen<ShipWaitingScreen>()) {
                    // The opening time is printed here, which is why the frame callback keeps
                    // quiet about the first settling.
                    frontEnd.Show("Ship waiting screen", waiting->TimeText() + " left.");
                }
            } else if (screen == Runtime::TypeOf<ShipRewardScreen>()) {
                if (auto reward = UIScreenLayout::FindScreen<ShipRewardScreen>()) {
                    std::string items;
                    for (const auto& item : reward->Items()) {
                        items += (items.empty() ? "" : ", ") + Runtime::EnumName(item->Type()) + " "
                                 + item->CountText();
                    }
                    frontEnd.Show("Ship reward screen",
                                  "the ship brings "
                                      + (items.empty() ? std::string("nothing") : items) + ".");
                }
            } else if (screen == Runtime::TypeOf<ResourceConvertingFactoryScreen>()) {
                if (auto opened = UIScreenLayout::FindScreen<ResourceConvertingFactoryScreen>()) {
                    // The converter prints the opening line itself and takes the present queue as
                    // its starting point for later comparisons.
                    converter->Opened(*opened);
                }
            } else if (screen == Runtime::TypeOf<BaseNotEnoughResourcesScreen>()) {
                *notEnoughOpened = 2;
            } else if (screen == Runtime::TypeOf<ResourceReceiverStateScreen>()) {
                if (auto state = UIScreenLayout::FindScreen<ResourceReceiverStateScreen>()) {
                    ShowReceiverState(frontEnd, *state);
                }
            }
        }));
}

}  // namespace Game
