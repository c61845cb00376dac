/*
 * Turns what the mine pass screens show into lines of text for the front end. A single watch, kept
 * alive by the frame callback, finds the open screens on each frame, builds a text for each and
 * passes it on when something has changed. The page and the strip are compared by their text, the
 * bounce by a flag, and the reward and premium screens by the address of the screen last seen.
 * That memory has to last between frames, or the same lines would be shown again on each one.
 * Changes to the player's storage go through a separate watcher, registered first under the same
 * topic.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_mine_pass_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/mine_pass_distant_reward.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "events_ui/mine_pass_reward_models.h"
#include "events_ui/mine_pass_rewards_strip.h"
#include "events_ui/product_view_item.h"
#include "island_screens/base_exchange_resource_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "save/mine_pass_container.h"
#include "settings/mine_pass_settings.h"
#include "store/rewards/product.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

constexpr const char* kMinePassTopic = "live event mine pass";

// "Wood:40", "Gold:5 locked", "hidden": a product view item as its state shows it.
std::string SlotText(const ProductViewItem& slot) {
    // The lock is added whether or not there is a product, so a locked slot without one reads
    // "hidden locked".
    return (slot.Product() ? slot.Product()->AnalyticsRepresentation() : std::string("hidden"))
           + (slot.IsLocked() ? " locked" : "");
}

// "Wood:40 new", "Gold:5 locked", "hidden premium": a strip cell's model and its look.
std::string ModelText(const MinePassRewardModel& model, bool premiumPurchased) {
    // Fake models are answered first because the text below uses Product() without a null check.
    // They get neither the locked nor the new suffix.
    if (model.IsFake()) {
        return model.IsPremium() ? "hidden premium" : "hidden";
    }
    return model.Product()->AnalyticsRepresentation()
           + (model.IsLocked(premiumPurchased) ? " locked" : "")
           + (model.AnimationType() == MinePassRewardAnimationType::New ? " new" : "");
}

// The mine pass page while the event screen shows it: its level and points, the stock against
// the target and the button it offers, the focused cart's prizes, then the strip's models, each
// line when it changes, and the reward screen that follows a load. What a load or the ore row
// changes in the player's storage shows through WatchPlacementChanges.
class MinePassWatch {
public:
    explicit MinePassWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<GameEventScreenBase> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
        // Mixing a getter's result with nullptr makes each conditional yield a temporary, which
        // the const reference keeps alive until Look ends. Any missing link in the chain leaves
        // page null.
        const auto& pages = screen ? screen->PagesController() : nullptr;
        const auto& selected = pages ? pages->SelectedPage() : nullptr;
        const auto page = selected
                              ? selected->SceneObject()->GetComponent<GameEventScreenMinePassPage>()
                              : nullptr;
        // Clearing the lines makes the page and the strip show again in full when the page comes
        // back, even if nothing on them changed meanwhile.
        if (!page || !page->IsInitialized() || !page->SceneObject()->ActiveInHierarchy()) {
            _pageLine.clear();
            _stripLine.clear();
        } else {
            ShowOnChange(_pageLine, PageText(*page));
            ShowOnChange(_stripLine, StripText(*page));
            LookAtBounce(*page);
        }
        // These two run outside the branch above, so a reward or premium screen is followed even
        // while the page itself is hidden or gone.
        LookAtRewardScreen();
        LookAtPremiumScreen();
    }

private:
    // The whole line is shown again when any part of it differs: points going from 0 to 20 repeat
    // the level, the buttons and the prizes too. An empty line after a clear equals the stored one
    // and shows nothing.
    void ShowOnChange(std::string& last, const std::string& line) {
        if (line != last) {
            last = line;
            _frontEnd.Show(kMinePassTopic, line);
        }
    }

    // The premium unlock's bounce through the strip's premium cells, once as it begins.
    void LookAtBounce(const GameEventScreenMinePassPage& page) {
        bool bouncing = false;
        if (const MinePassRewardsView* view = page.RewardsView()) {
            view->Adapter().ForEachVisibleCell([&bouncing](MinePassRewardView& cell, int) {
                // A root scale above 1 counts as bouncing, so a cell resting at exactly 1 does
                // not. One such cell in sight is enough.
                bouncing = bouncing || cell.RootScale() > 1;
            });
        }
        if (bouncing && !_bouncing) {
            _frontEnd.Show(kMinePassTopic, "strip premium cells bounce");
        }
        // The flag falls on the first frame with no enlarged cell, which lets the next bounce be
        // shown. Without a strip view it falls as well.
        _bouncing = bouncing;
    }

    // "level 1, points 0, "20 / 20", load, premium offer, prizes Wood:40, Gold:5 locked".
    static std::string PageText(const GameEventScreenMinePassPage& page) {
        // The container is dereferenced unchecked. Look calls this only after the page reports
        // that it is initialized.
        const MinePassContainer& container = *page.Container();
        std::string prizes;
        for (const Engine::Ref<ProductViewItem>& slot : page.PrizePreview()) {
            if (slot) {
                // The heading travels with the first prize, so a page with no filled slots ends
                // without a prizes part.
                prizes += (prizes.empty() ? ", prizes " : ", ") + SlotText(*slot);
            }
        }
        const auto& label = page.LoadCartAmountIndicator();
        return "level " + std::to_string(container.Level()) + ", points "
               + std::to_string(container.Points()) + ", \"" + (label ? label->Text() : "") + "\""
               + (ButtonShown(page.LoadCartButton()) ? ", load" : "")
               + (ButtonShown(page.GetMoreOreButton()) ? ", get more" : "")
               + (ButtonShown(page.UnlockPremiumButton()) ? ", premium offer" : "")
               + OreRowText(page) + DistantText(page) + prizes;
    }

    // ", distant 1/3": the distance towards the distant reward while its widget shows.
    static std::string DistantText(const GameEventScreenMinePassPage& page) {
        const auto widgets =
            page.SceneObject()->GetComponentsInChildren<MinePassDistantRewardComponent>();
        // Only the first widget found is read. Without a widget or its progress label the part is
        // left out of the page line.
        if (widgets.empty() || !widgets.front()->Progress()) {
            return "";
        }
        return ", distant " + widgets.front()->Progress()->Text();
    }

    // ", rewarded ore x10, 2 free": the rewarded-ad row while it shows.
    static std::string OreRowText(const GameEventScreenMinePassPage& page) {
        const auto& row = page.GetMineOreRewardButton();
        if (!row || !row->SceneObject()->ActiveSelf()) {
            return "";
        }
        const std::string timer = row->TimerText();
        // A free-use count below zero reads as "0 free". The timer's text is part of the page
        // line, so each change of it shows that line again.
        return ", rewarded ore " + row->QuantityText() + ", "
               + std::to_string(std::max(0, row->FreeUsesLeft())) + " free"
               + (timer.empty() ? "" : ", " + timer);
    }

    // "strip Wood:40 new, Gold:5 locked new, hidden, hidden premium, ...".
    static std::string StripText(const GameEventScreenMinePassPage& page) {
        const MinePassRewardsView* view = page.RewardsView();
        if (view == nullptr) {
            return "no strip";
        }
        // Read once, so all cells of one line are judged by the same premium state.
        const bool premium = ProductViewItem::PremiumPurchased();
        std::string text;
        // Goes through the adapter's models rather than its visible cells, so scrolling alone does
        // not alter the line.
        for (const MinePassRewardModel& model : view->Adapter().Models()) {
            text += (text.empty() ? "strip " : ", ") + ModelText(model, premium);
        }
        return text;
    }

    void LookAtRewardScreen() {
        const Engine::Ref<GameEventMinePassRewardScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>();
        // A screen found but not yet active is left unrecorded, so a later frame picks it up once
        // it is active. Two nulls are equal too, which ends the common case here.
        if (screen.Get() == _rewardScreen || (screen && !screen->IsActive())) {
            return;
        }
        // When one screen replaces another between two looks, the old one is reported closed
        // before the new one's slots. When the screen is simply gone, only "closed" is shown.
        if (_rewardScreen != nullptr) {
            _frontEnd.Show(kMinePassTopic + std::string(" reward screen"), "closed");
        }
        _rewardScreen = screen.Get();
        if (!screen) {
            return;
        }
        std::string slots;
        for (const Engine::Ref<ProductViewItem>& slot : screen->ShownSlots()) {
            slots += (slots.empty() ? "" : ", ") + SlotText(*slot);
        }
        _frontEnd.Show(kMinePassTopic + std::string(" reward screen"),
                       (slots.empty() ? std::string("nothing") : slots)
                           + (screen->IsShowPremiumButtonShown() ? ", premium offer" : ""));
    }

    // "short Gold:5" or "grid Gold:5, Gold:5, ...": the premium-purchased screen as it opens,
    // the grid by its cells in sight.
    void LookAtPremiumScreen() {
        const Engine::Ref<MinePassPremiumPurchasedScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>();
        // Follows the same steps as LookAtRewardScreen: wait for the screen to be active, report
        // the old one closed, then describe the new one once.
        if (screen.Get() == _premiumScreen || (screen && !screen->IsActive())) {
            return;
        }
        const std::string topic = kMinePassTopic + std::string(" premium screen");
        if (_premiumScreen != nullptr) {
            _frontEnd.Show(topic, "closed");
        }
        _premiumScreen = screen.Get();
        if (!screen) {
            return;
        }
        std::string rewards;
        // Skips empty models and those without a product. The first reward brings its own leading
        // space, so "short" and "Gold:5" join as "short Gold:5", and with no rewards the word
        // stands alone.
        const auto add = [&rewards](const std::optional<MinePassRewardModel>& model) {
            if (model && model->Product()) {
                rewards +=
                    (rewards.empty() ? " " : ", ") + model->Product()->AnalyticsRepresentation();
            }
        };
        if (screen->IsShortViewShown()) {
            for (const auto& view : screen->ShortView()->RewardViews()) {
                add(view->Model());
            }
        } else if (screen->Grid()) {
            for (const auto& [cell, index] : screen->Grid()->VisibleCells()) {
                add(cell->Model());
            }
        }
        _frontEnd.Show(topic, (screen->IsShortViewShown() ? "short" : "grid") + rewards);
    }

    FrontEnd& _frontEnd;
    std::string _pageLine;
    std::string _stripLine;
    bool _bouncing = false;
    // These two addresses are compared and tested for null but never dereferenced, since the
    // screens may be gone by the next frame.
    const GameEventMinePassRewardScreen* _rewardScreen = nullptr;
    const MinePassPremiumPurchasedScreen* _premiumScreen = nullptr;
};

}  // namespace

void WatchMinePass(FrontEnd& frontEnd) {
    WatchPlacementChanges(
        frontEnd, kMinePassTopic,
        {GameEventScreenMinePassPage::kPlacement, GameEventScreenMinePassPage::kOrePlacement});
    // The callback holds the watch through a shared pointer, so copies of the callback share one
    // memory of what was shown.
    auto watch = std::make_shared<MinePassWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
