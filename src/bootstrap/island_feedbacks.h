#pragma once

// The island's answers that the feedback library gives: the drops' and the world offers'
// chest sounds. The feedback hooks of the other island services are defined beside these, in
// island_feedbacks.cc, so that every sound and pulse of the composition is read in one place.

#include "level/offers/offer_pickup_services.h"
#include "production/drop_services.h"

namespace Game {

class IslandDropServices final : public DropServices {
public:
    void PlayChestOpenedFeedback() override;
};

class IslandOfferPickupServices final : public OfferPickupServices {
public:
    void PlayChestSpawn() override;
    void PlayChestOpened() override;
};

}  // namespace Game
