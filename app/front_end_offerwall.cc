/*
 * Reports the Tapjoy offer wall: when it is ready, its currency balances and each impression's
 * start and end. A per-frame look waits until the service exists, then subscribes to its three
 * events once. After that the events print by themselves, and the frame look only waits for
 * readiness.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "game/liveops/tapjoy.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/offerwall/i_tapjoy_service.h"

namespace Game {
namespace {

// Zero counts as a gain and a minus sign comes from the number itself: 5 gives "+5", 0 gives "+0",
// -3 gives "-3".
std::string Signed(int change) {
    return (change >= 0 ? "+" : "") + std::to_string(change);
}

}  // namespace

void WatchOfferwall(FrontEnd& frontEnd) {
    // Shared flags, because the callback is not mutable and any copy of it must see the same
    // state.
    const auto subscribed = std::make_shared<bool>(false);
    const auto ready = std::make_shared<bool>(false);
    frontEnd.EachFrame([&frontEnd, subscribed, ready] {
        const std::shared_ptr<Loomwork::Tapjoy::ITapjoyService>& service = Tapjoy::Service();
        if (!service) {
            return;
        }
        if (!*ready && service->IsReady()) {
            *ready = true;
            frontEnd.Show("Offer wall", "ready");
        }
        // Stands after the readiness check, which must go on running once the subscriptions exist.
        if (*subscribed) {
            return;
        }
        *subscribed = true;
        frontEnd.Keep(service->ManagedCurrencyChanged().Subscribe(
            [&frontEnd](Loomwork::Tapjoy::CurrencyBalanceChangingSource source,
                        const std::string& name, int balance, int change) {
                std::string text = name + " " + std::to_string(balance);
                // The initial balance is no change, so it is shown alone: "name 120", then later
                // "name 150 (+30)".
                if (source != Loomwork::Tapjoy::CurrencyBalanceChangingSource::Init) {
                    text += " (" + Signed(change) + ")";
                }
                frontEnd.Show("Offer wall", text);
            }));
        frontEnd.Keep(service->OfferwallImpressionStarting().Subscribe(
            [&frontEnd](const std::string& placement) {
                frontEnd.Show("Offer wall", placement + " opens");
            }));
        frontEnd.Keep(service->OfferwallImpressionCompleted().Subscribe(
            [&frontEnd](const std::string& placement,
                        const Loomwork::Tapjoy::TapjoyResultPtr& result) {
                frontEnd.Show("Offer wall", placement + " closes: " + result->ToString());
            }));
    });
}

}  // namespace Game
