#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "host/app_host/app_host.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "liveops/timing/date_time_service.h"
#include "platform/engine/application.h"
#include "platform/engine/clipboard.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/offer_records.h"
#include "save/offers_area.h"

namespace Game {

// A prediction as the player's store would reflect it: shown the frame after it ends, once the
// game has turned it into a tier and an offer.
void WatchPayerPrediction(FrontEnd& frontEnd) {
    using Loomwork::PayerPrediction::PayerPredictionResult;
    using Loomwork::PayerPrediction::PayerPredictionService;
    auto pending = std::make_shared<std::optional<PayerPredictionResult>>();
    frontEnd.Keep(PayerPredictionService::Instance().PredictionCompleted().Subscribe(
        [pending](const PayerPredictionResult& result, const std::any&) { *pending = result; }));
    frontEnd.EachFrame([&frontEnd, pending] {
        if (!*pending) {
            return;
        }
        const PayerPredictionResult result = **pending;
        pending->reset();
        const int tier = PayerPredictionService::Instance().UserTier();
        frontEnd.Show("Payer prediction",
                      result.Success
                          ? Runtime::Format("probability {0}, tier {1}.", result.Probability, tier)
                          : Runtime::Format("failed ({0}), tier {1}.", result.Error, tier));
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        if (!save) {
            return;
        }
        const NoAdsOfferData& offer = AreaOf<OffersArea>(*save).NoAdsOffer();
        if (offer.LastOfferId() && offer.LastOfferTimeLimit()) {
            frontEnd.Show("Payer prediction",
                          Runtime::Format("the no-ads offer {0} is on until {1}{2}.",
                                          *offer.LastOfferId(),
                                          offer.LastOfferTimeLimit()->ToString("o"),
                                          offer.ShowAfterPrediction ? ", shown" : ""));
        }
    });
}

// The verified time as the game holds it, once the service is ready and whenever it changes:
// whether it is synchronized and how far it stands from the device's clock, in whole seconds.
void WatchDateTime(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::optional<std::pair<bool, long long>>>();
    frontEnd.EachFrame([&frontEnd, shown] {
        const std::optional<Runtime::DateTime> now = Loomwork::DateTimeService::Now();
        const std::shared_ptr<Loomwork::IDateTimeService> service =
            now ? Loomwork::DateTimeService::Instance() : nullptr;
        if (!service || !service->IsReady()) {
            return;
        }
        const long long seconds = std::llround((*now - Runtime::DateTime::UtcNow()).TotalSeconds());
        const std::pair state{service->IsSynchronized(), seconds};
        if (*shown == state) {
            return;
        }
        *shown = state;
        frontEnd.Show(
            "Date-time service",
            Runtime::Format("{0}, deviation {1} s.",
                            state.first ? "synchronized" : "not synchronized",
                            seconds > 0 ? "+" + std::to_string(seconds) : std::to_string(seconds)));
    });
}

// Each address the game asks the device to open (a store page, a web page).
void WatchOpenedAddresses(FrontEnd& frontEnd) {
    auto seen = std::make_shared<std::size_t>(Engine::Application::OpenedUrls().size());
    frontEnd.EachFrame([&frontEnd, seen] {
        const auto& opened = Engine::Application::OpenedUrls();
        for (; *seen < opened.size(); ++*seen) {
            frontEnd.Show("Application", "opens " + opened[*seen] + ".");
        }
    });
}

// The text the game puts on the device's clipboard, as it changes: whole when it is a short line,
// else its size and the start of its first line, as a paste would begin.
void WatchClipboard(FrontEnd& frontEnd) {
    static constexpr std::size_t kShownWhole = 200;
    static constexpr std::size_t kShownStart = 60;
    auto seen = std::make_shared<std::string>(Engine::Clipboard::Text());
    frontEnd.EachFrame([&frontEnd, seen] {
        const std::string& text = Engine::Clipboard::Text();
        if (text == *seen) {
            return;
        }
        *seen = text;
        if (text.size() <= kShownWhole && text.find('\n') == std::string::npos) {
            frontEnd.Show("Clipboard", "holds \"" + text + "\".");
            return;
        }
        const std::string start = text.substr(0, std::min(text.find('\n'), kShownStart));
        frontEnd.Show("Clipboard",
                      Runtime::Format("holds {0} bytes: \"{1}...\".", text.size(), start));
    });
}

}  // namespace Game
