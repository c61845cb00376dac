/*
 * Polls for a VIP store screen each frame and prints one line when a new one is active and one
 * when it has gone. The state lives in the callback: the last screen reported, whether its closing
 * line is still due, and whether it was the miner store. A closing is handled before an opening,
 * so when one store replaces another the old one's line comes first.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/scene_object.h"
#include "player/player_bag.h"
#include "save/game_save_services.h"
#include "store/screen/vip_store_screen.h"
#include "store/vip/vip_purchase.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// The VIP stores as they stand open (the scene, where they were opened from, each product with
// its price) and, as they go, whether the player now holds the status (the VIP's bag limit).
void WatchVipStoreScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame(
        [&frontEnd, seen = Engine::Ref<VipStoreScreen>(), open = false, miner = false]() mutable {
            Engine::Ref<VipStoreScreen> screen =
                Loomwork::UI::UIScreenLayout::FindScreen<VipStoreScreen>();
            // A new screen that is not active yet is left for a later frame, which also holds back
            // the former screen's closing line until then.
            if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
                return;
            }
            // Clearing the flag makes the closing line print once, though the screen stays absent
            // for many frames.
            if (open && screen != seen) {
                open = false;
                if (miner) {
                    frontEnd.Show("VIP store", IsVipBought(VipKind::Miner)
                                                   ? "it closed; the player is a miner VIP."
                                                   : "it closed; the player is no miner VIP.");
                } else if (GameSaveServices::Current().IsVipActive()) {
                    frontEnd.Show("VIP store", "it closed; the player is VIP, the bag holds up to "
                                                   + std::to_string(PlayerBag::Limit()) + ".");
                } else {
                    frontEnd.Show("VIP store", "it closed; the player is not VIP.");
                }
            }
            if (!screen || screen == seen) {
                return;
            }
            seen = screen;
            open = true;
            // Copied now because at closing the lookup returns no screen or a different one, and
            // the flag picks which status to ask for.
            miner = screen->Params().Miner;
            std::string products;
            for (const VipStoreCard& card : screen->Cards()) {
                products += (products.empty() ? "" : ", ") + card.ProductId + " for " + card.Price;
            }
            frontEnd.Show("VIP store", std::string(screen->SceneObject()->Name()) + " from "
                                           + screen->Params().ActionSource + " sells "
                                           + (products.empty() ? "nothing" : products) + ".");
        });
}

}  // namespace Game
