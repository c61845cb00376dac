/*
 * Both callbacks set `_paused` before they raise, so a first resume or a pause already reported
 * reaches no subscriber.
 */
#include "liveops/offers/offers_service_events_handler.h"

namespace Loomwork::Offers {

void OffersServiceEventsHandler::OnApplicationPause(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    _applicationPause.Raise(paused);
}

void OffersServiceEventsHandler::OnDestroy() {
    if (!_paused) {
        _paused = true;
        _applicationPause.Raise(true);
    }
}

}  // namespace Loomwork::Offers
