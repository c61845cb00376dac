#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "island_screens/resources_hint_screen.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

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
        if (!card || !card->SceneObject()->ActiveSelf()) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(card->GetResourceType())
                + (card->IsHasResources() ? " (enough)" : " (find)");
    }
    frontEnd.Show("Receiver state", (text.empty() ? "nothing missing" : text) + ".");
}

}  // namespace

// What the where-to-get screen offers as it opens (the resource, the buy card's price and the
// cards of each row), and the cards of a receiver's state screen.
void WatchIslandScreens(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        if (screen == Runtime::TypeOf<ResourcesHintScreen>()) {
            if (auto hint = UIScreenLayout::FindScreen<ResourcesHintScreen>()) {
                ShowHintScreen(frontEnd, *hint);
            }
        } else if (screen == Runtime::TypeOf<ResourceReceiverStateScreen>()) {
            if (auto state = UIScreenLayout::FindScreen<ResourceReceiverStateScreen>()) {
                ShowReceiverState(frontEnd, *state);
            }
        }
    }));
}

}  // namespace Game
