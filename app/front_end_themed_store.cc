/*
 * Turns what the themed stores do into lines for the front end. WatchThemedStores looks at the
 * resource bubble after each frame and subscribes to the events for screens, looks, purchases,
 * previews, chest infos and exchanges. The bubble's callback remembers its last text and speaks
 * only on a change; the event handlers remember nothing, so a repeated event is told again. The
 * helpers above it build the parts of the sentences and mostly leave the full stop to the caller.
 * Each callback holds the front end by reference, so the front end must outlive them all.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/game/resource_preview_bubble.h"
#include "island_screens/item_info_summary.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/facade_store_exchange_screen.h"
#include "offers/themed_store_screens/facade_store_screen.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_preview_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// Each price reads as its type and amount, joined by commas. An empty list reads "nothing", so the
// sentence built around it still holds together for a product that took no price.
std::string ThemedStorePricesText(const std::vector<ResourcePrice>& prices) {
    std::string text;
    for (const ResourcePrice& price : prices) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(price.Type())) + " "
                + std::to_string(price.Amount());
    }
    return text.empty() ? "nothing" : text;
}

// Joins with a comma and a space. An empty list gives an empty text, and callers that need a word
// for it choose their own. The separator depends on the text so far, not on the position, so empty
// items at the front leave no comma: "", "a" gives "a".
std::string ThemedStoreListText(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// "1.00,0.97,0.88, 0.93,0.36,0.27": the colours in order.
std::string ElementColorsText(const std::vector<Engine::Color>& colors) {
    std::vector<std::string> names;
    for (const Engine::Color& color : colors) {
        names.push_back(ColorName(color));
    }
    // The joiner puts a space after its comma, while the channels within a colour have none; that
    // space is what shows where one colour ends and the next begins.
    return ThemedStoreListText(names);
}

// "Chest info: its colour elements in 0.98,0.91,0.76.": what the store's scheme gave a screen's
// colour elements; nothing when it gave none.
void ShowColourElements(FrontEnd& frontEnd, const std::string& label,
                        const std::vector<Engine::Color>& colors) {
    if (!colors.empty()) {
        frontEnd.Show(label, "its colour elements in " + ElementColorsText(colors) + ".");
    }
}

// "Store preview: its decoration FairGarland.": the store look's decoration a screen wears;
// nothing when it wears none.
void ShowDecoration(FrontEnd& frontEnd, const std::string& label, const std::string& decor) {
    if (!decor.empty()) {
        frontEnd.Show(label, "its decoration " + decor + ".");
    }
}

// A card's picture as the player sees it.
std::string ThemedStoreContentText(const StoreProductContentShown& content) {
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added later. None, and a value outside the enum, both end at the shared "no picture".
    switch (content.kind) {
    case StoreProductContentShown::Kind::Character:
        return "the " + content.subject;
    case StoreProductContentShown::Kind::Icon:
        return "icon " + content.subject + (content.counter.empty() ? "" : " " + content.counter);
    case StoreProductContentShown::Kind::None:
        break;
    }
    return "no picture";
}

// What a shown resource bubble reads: its icon (none headless), its count against the price as
// written (the price in its colour tag) and where its tail points; empty while no bubble shows.
std::string ResourceBubbleText() {
    for (const Engine::Ref<ResourcePreviewBubble>& bubble :
         Engine::FindObjectsByType<ResourcePreviewBubble>()) {
        // A bubble that is still active but faded to zero alpha counts as not shown, so the end of
        // its fade is told as its going. The first bubble that passes is the one described; others
        // are not looked at.
        if (!bubble->SceneObject()->ActiveInHierarchy() || !bubble->CanvasGroup()
            || bubble->CanvasGroup()->Alpha() <= 0) {
            continue;
        }
        std::string icon;
        for (const auto& image :
             bubble->SceneObject()->GetComponentsInChildren<Engine::UI::Image>()) {
            // An image on the bubble's own object is not taken for the icon, nor is one without a
            // sprite. The first one left gives its name, with a space to part it from the quoted
            // count.
            if (image->SceneObject() != bubble->SceneObject() && image->Sprite()) {
                icon = image->Sprite()->Name() + " ";
                break;
            }
        }
        const auto labels =
            bubble->SceneObject()->GetComponentsInChildren<Engine::UI::RichTextLabel>();
        const std::string count = labels.empty() ? std::string() : labels.front()->Text();
        // The cast drops the fraction towards zero, so 12.9 reads 12 and a missing tail reads 0.
        // As the watcher compares whole texts, a drift from 12.2 to 12.9 tells nothing new.
        const float tail = bubble->Tail() ? bubble->Tail()->AnchoredPosition().x : 0;
        return icon + "\"" + count + "\", the tail at " + std::to_string(static_cast<int>(tail));
    }
    // A shown bubble always gives at least the quotes and the tail, so an empty text can only mean
    // that no bubble shows.
    return {};
}

}  // namespace

// Stands outside the unnamed namespace, so other files can call it too. The ability is given by
// its title's localization key, each stat by its key and the text shown, so a line can be matched
// to its entry whatever the wording.
std::string DescribeItemInfoSummary(const ItemInfoSummary& summary) {
    std::vector<std::string> lines;
    // The ability counts only if its own object is switched on and it has a title; otherwise the
    // summary starts with the stats.
    if (const auto& ability = summary.Ability();
        ability && ability->SceneObject()->ActiveSelf() && ability->Title()) {
        lines.push_back("ability " + ability->Title()->Key());
    }
    if (const auto& stats = summary.StatList()) {
        for (int index = 0; index < stats->Count(); ++index) {
            // Each index below Count() must yield a view, as it is dereferenced at once.
            const StatView& view = *(*stats)[index];
            lines.push_back(view.DescriptionKey() + " \"" + view.Description() + "\"");
        }
    }
    return lines.empty() ? "nothing" : ThemedStoreListText(lines);
}

// The store screen's cards with what each costs and how many are left, and each purchase with
// the prices taken and the product's record after it; the reward preview of a purchase with
// what it stages (and the character it dresses, as it stands) and its tiles, and the exchange
// screen's offer at each change; the bubble of a resource the player is short of as it shows
// and goes.
void WatchThemedStores(FrontEnd& frontEnd) {
    // The remembered text starts empty, so frames before the first bubble tell nothing. A changed
    // count, icon or tail in a bubble that stays up is told as a new line, not only its coming and
    // going.
    frontEnd.EachFrame([&frontEnd, shown = std::make_shared<std::string>()] {
        std::string text = ResourceBubbleText();
        if (text != *shown) {
            frontEnd.Show("Resource bubble", text.empty() ? "goes." : text + ".");
        }
        *shown = std::move(text);
    });
    frontEnd.Keep(FacadeStoreScreensShown().Subscribe([&frontEnd](
                                                          const FacadeStoreScreenShown& shown) {
        std::string rows;
        // Rows are numbered from 1 and parted by " | ", cards within a row by "; ". Two cards a
        // and b over one card c read "row 1: a ...; b ... | row 2: c ...". A row without cards
        // keeps its number with nothing after it.
        for (std::size_t row = 0; row < shown.rows.size(); ++row) {
            std::string cards;
            for (const StoreProductCardShown& card : shown.rows[row]) {
                cards += (cards.empty() ? "" : "; ") + card.productId
                         + (card.counter.empty() ? "" : " \"" + card.counter + "\"") + " for "
                         + card.prices + " (layer " + std::to_string(card.layer) + ", "
                         + ThemedStoreContentText(card.content)
                         + (card.details.empty() ? "" : "; " + ThemedStoreListText(card.details))
                         + ")" + (card.locked ? ", locked" : "");
            }
            rows += (rows.empty() ? "" : " | ") + ("row " + std::to_string(row + 1) + ": ") + cards;
        }
        frontEnd.Show("Themed store", shown.storeId + " shows " + rows + ".");
    }));
    frontEnd.Keep(FacadeStoreLooksShown().Subscribe([&frontEnd](const FacadeStoreLookShown& look) {
        std::vector<std::string> counters;
        std::vector<std::string> chests;
        std::string color;
        for (const StoreProductLookShown& card : look.cards) {
            if (card.counterColor) {
                counters.push_back(card.productId);
                // The line names a single colour for the counters: each card that has one
                // overwrites it, so the last such card's colour is the one told.
                color = ColorName(*card.counterColor);
            }
            if (!card.chestIcon.empty()) {
                chests.push_back(card.productId + " as " + card.chestIcon);
            }
        }
        frontEnd.Show("Themed store",
                      look.storeId + " wears the look " + look.lookId + ": "
                          + (counters.empty()
                                 ? "no counters"
                                 : "counters of " + ThemedStoreListText(counters) + " in " + color)
                          + (chests.empty() ? "" : "; chests " + ThemedStoreListText(chests))
                          + ".");
        // The cards by the colour their first price reads in, the colours in the cards' order.
        std::vector<std::pair<std::string, std::vector<std::string>>> prices;
        for (const StoreProductLookShown& card : look.cards) {
            // A card without price colours joins no group, and if that holds for every card the
            // prices line is left out.
            if (card.priceColors.empty()) {
                continue;
            }
            const std::string name = ColorName(card.priceColors.front());
            // The projection compares only the colour name of each pair, so the search finds the
            // group and not a particular card.
            const auto same = std::ranges::find(prices, name, &decltype(prices)::value_type::first);
            if (same == prices.end()) {
                prices.emplace_back(name, std::vector<std::string>{card.productId});
            } else {
                same->second.push_back(card.productId);
            }
        }
        std::string groups;
        for (const auto& [color, cards] : prices) {
            groups += (groups.empty() ? "" : "; ") + ThemedStoreListText(cards) + " in " + color;
        }
        if (!groups.empty()) {
            frontEnd.Show("Themed store", look.storeId + "'s prices read: " + groups + ".");
        }
        // One line speaks for the whole store: the first card with an overlay supplies the name,
        // and the rest are not compared with it.
        const auto overlaid = std::ranges::find_if(
            look.cards, [](const StoreProductLookShown& card) { return !card.lockDecor.empty(); });
        if (overlaid != look.cards.end()) {
            frontEnd.Show("Themed store", look.storeId + "'s sold-out cards show its overlay "
                                              + overlaid->lockDecor + ".");
        }
    }));
    frontEnd.Keep(FacadeStorePurchases().Subscribe([&frontEnd](const FacadeStorePurchase& sale) {
        std::string given;
        for (const std::string& slot : sale.rewardSlots) {
            given += (given.empty() ? "" : ", ") + slot;
        }
        // The numbers are those the event carries, so a second purchase of three reads "bought 2
        // of 3". chestRevealed only picks the words before the list of reward slots; the slots
        // come from the same field either way.
        frontEnd.Show("Themed store", sale.storeId + " sold " + sale.productId + " for "
                                          + ThemedStorePricesText(sale.pricesTaken) + ": bought "
                                          + std::to_string(sale.purchasesCount) + " of "
                                          + std::to_string(sale.count) + ", main item "
                                          + (sale.isMainPurchased ? "yes" : "no") + ", "
                                          + (sale.chestRevealed ? "the chest" : "its own rewards")
                                          + " (" + (given.empty() ? "nothing" : given) + ").");
    }));
    frontEnd.Keep(StorePreviewsShown().Subscribe([&frontEnd](const StorePreviewShown& shown) {
        std::string text = shown.storeId;
        // With a stage the order is staged thing, its items, the character, the description key,
        // then the tiles: store s staging X with items a and b and tile t reads "s stages X a, b,
        // then t". Without a stage only the tiles are told, and their absence is said aloud.
        if (shown.previewStage) {
            text += " stages " + (shown.staged.empty() ? std::string("nothing") : shown.staged);
            if (!shown.items.empty()) {
                text += " " + ThemedStoreListText(shown.items);
            }
            if (shown.character != WardrobeCharacterType::None) {
                text += " on the " + Runtime::EnumName(shown.character) + " turned "
                        + TenthsPlace(shown.characterAngles) + " at "
                        + TenthsPlace(shown.characterPosition);
            }
            if (!shown.descriptionKey.empty()) {
                text += " (" + shown.descriptionKey + ")";
            }
            text += shown.tiles.empty() ? "" : ", then " + ThemedStoreListText(shown.tiles);
        } else {
            text +=
                " shows " + (shown.tiles.empty() ? "no tiles" : ThemedStoreListText(shown.tiles));
        }
        frontEnd.Show("Store preview", text + ".");
        std::vector<std::string> colors;
        // An entry without a colour keeps its place as "the template's", so the list still matches
        // the tiles one to one.
        for (const std::optional<Engine::Color>& color : shown.tileColors) {
            colors.push_back(color ? ColorName(*color) : "the template's");
        }
        // When no tile has a colour of its own the list would only repeat "the template's", so it
        // is left out; with no logo either, the look line is not shown at all.
        const bool coloured = std::ranges::any_of(
            shown.tileColors, [](const auto& color) { return color.has_value(); });
        if (!shown.logo.empty() || coloured) {
            frontEnd.Show("Store preview",
                          shown.storeId + "'s look: "
                              + (shown.logo.empty() ? "no logo" : "the logo " + shown.logo)
                              + (coloured ? "; tiles in " + ThemedStoreListText(colors) : "")
                              + ".");
        }
        ShowColourElements(frontEnd, "Store preview", shown.elementColors);
        ShowDecoration(frontEnd, "Store preview", shown.decor);
    }));
    frontEnd.Keep(StoreChestInfosShown().Subscribe([&frontEnd](const StoreChestInfoShown& info) {
        // A chest id means the card shows a chest. That case tells the chest, its price colours
        // and its look, then returns, so the tiles, purchase button and item summary below belong
        // only to products without one.
        if (!info.chestId.empty()) {
            frontEnd.Show("Chest info", info.productId + " (" + info.nameKey + ") shows the chest "
                                            + info.chestId + "; " + std::to_string(info.left)
                                            + " left, for " + info.prices + ".");
            if (!info.priceColors.empty()) {
                frontEnd.Show("Chest info",
                              "its prices read in " + ElementColorsText(info.priceColors) + ".");
            }
            ShowColourElements(frontEnd, "Chest info", info.elementColors);
            ShowDecoration(frontEnd, "Chest info", info.decor);
            return;
        }
        std::vector<std::string> tiles;
        for (const StoreChestInfoTile& tile : info.tiles) {
            const std::string name(Runtime::EnumName(tile.resource));
            // viewElements decides how much of a tile is told. It is compared as a whole value,
            // not tested bit by bit: 519 gives a range, such as 2-5 for a minimum of 2 and a
            // maximum of 5, 7 gives the single amount, and any other value leaves the bare name.
            tiles.push_back(tile.viewElements == 519 ? name + " " + std::to_string(tile.minAmount)
                                                           + "-" + std::to_string(tile.maxAmount)
                            : tile.viewElements == 7 ? name + " " + std::to_string(tile.amount)
                                                     : name);
        }
        frontEnd.Show("Chest info", info.productId + " (" + info.nameKey + ") holds "
                                        + (tiles.empty() ? "nothing" : ThemedStoreListText(tiles))
                                        + "; " + std::to_string(info.left) + " left, for "
                                        + info.prices
                                        + (info.mainPurchased ? ", prize already won." : "."));
        ShowColourElements(frontEnd, "Chest info", info.elementColors);
        ShowDecoration(frontEnd, "Chest info", info.decor);
        if (!info.purchaseButton.empty()) {
            frontEnd.Show("Chest info", "the store's button " + info.purchaseButton
                                            + " stands in for its purchase button.");
        }
        // The summary is optional, and DescribeItemInfoSummary takes a reference, so it must be
        // checked before it is dereferenced.
        if (info.itemSummary) {
            frontEnd.Show("Chest info", "the main reward's item summary: "
                                            + DescribeItemInfoSummary(*info.itemSummary) + ".");
        }
    }));
    frontEnd.Keep(
        FacadeStoreExchangesShown().Subscribe([&frontEnd](const FacadeStoreExchangeView& view) {
            const std::string to =
                std::string(Runtime::EnumName(view.to)) + " " + std::to_string(view.value);
            const std::string from =
                std::string(Runtime::EnumName(view.from)) + " " + std::to_string(view.cost);
            // The same event serves the offer and the finished exchange. With value 3,
            // exchangeValue 10 and cost 6, the offer reads "A 3 of 10 for B 6" and the exchange "A
            // 3 bought for B 6"; a hidden header is mentioned only with the offer.
            frontEnd.Show("Themed store exchange",
                          view.exchanged
                              ? to + " bought for " + from + "."
                              : to + " of " + std::to_string(view.exchangeValue) + " for " + from
                                    + (view.headerHidden ? ", under no header." : "."));
            ShowColourElements(frontEnd, "Themed store exchange", view.elementColors);
            ShowDecoration(frontEnd, "Themed store exchange", view.decor);
            if (!view.replacedButtons.empty()) {
                frontEnd.Show("Themed store exchange",
                              "the store's buttons " + ThemedStoreListText(view.replacedButtons)
                                  + " stand in for its own.");
            }
        }));
}

}  // namespace Game
