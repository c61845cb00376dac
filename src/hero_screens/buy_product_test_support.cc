/*
 * Builds a purchase widget's three payment ways as children of the widget and hands them to the
 * module in one SetParts call, the video module first getting its ticket and ad buttons.
 */
#include "hero_screens/buy_product_test_support.h"

#include "hero_screens/buy_product_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_object.h"

namespace Game::Testing {

void BuyProductTest::AddBuyProductParts(BuyProductModule& module, Engine::Transform& widget) {
    auto store = Element("Store", widget)->AddComponent<Loomwork::UI::LoomButton>();
    auto video = Element("Video", widget)->AddComponent<TicketRewardedVideoButtonModule>();
    AddTicketAndAdButtons(*video);
    module.SetParts(store, video, PriceButton("Price", widget));
}

}  // namespace Game::Testing
