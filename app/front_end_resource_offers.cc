/*
 * Puts each reported step of a world offer into one sentence on the front end, through a single
 * subscription that the front end keeps, with no state held between reports.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "level/offers/resource_offers.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

// The world's free resource offers: a button offering its amount, an offer taken, a pack hiding
// for its cooldown and back.
void WatchResourceOffers(FrontEnd& frontEnd) {
    frontEnd.Keep(ResourceOfferReported().Subscribe([&frontEnd](Engine::SceneObject& offer,
                                                                ResourceOfferStep step,
                                                                ResourceType type, int amount) {
        const std::string name = offer.Name();
        // Built before the step is known and used by three of the four cases: an amount of 50
        // gives "50" followed by the type's name.
        const std::string resource = std::to_string(amount) + " " + Runtime::EnumName(type);
        switch (step) {
        case ResourceOfferStep::ButtonShown:
            frontEnd.Show("Resource offer", name + " offers +" + resource + ".");
            break;
        case ResourceOfferStep::Taken:
            frontEnd.Show("Resource offer", name + " is taken and drops " + resource + ".");
            break;
        // For this step the amount is a time in seconds, not a count of the resource, so the type
        // is left out: 30 reads "hides for 30 s."
        case ResourceOfferStep::PackHidden:
            frontEnd.Show("Resource offer", name + " hides for " + std::to_string(amount) + " s.");
            break;
        case ResourceOfferStep::PackShown:
            frontEnd.Show("Resource offer", name + " stands with " + resource + ".");
            break;
        }
    }));
}

}  // namespace Game
