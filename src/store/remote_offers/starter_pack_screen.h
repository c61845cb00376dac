#pragma once

// The store's starter-pack screen: the settings' starter-pack bundle in the full-screen offer
// popup over a shade, opened by the starter-pack trader and the backpack collection's travel
// pack. A paid purchase marks the pack bought in the save (its record does the same when a lost
// order is recovered) and gives the bundle. It answers whether the pack was bought; without a
// popup, or with the pack not on sale, it closes unbought.
//
//     StarterPackScreen::Show(StarterPackScreen::SceneName,
//                             {.ActionSource = "offer_traider", .ActionInitiator = User},
//                             [](const StarterPackScreen::Result& result) {});

#include <string>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "save/game_save_services.h"
#include "store/remote_offers/bundle_popup_screen.h"

namespace Game {

struct StarterPackScreenParameters {
    std::string ActionSource;
    Game::ActionInitiator ActionInitiator = Game::ActionInitiator::Undefined;
};

struct StarterPackScreenResult {
    bool Bought = false;
};

class StarterPackScreen final
    : public BundlePopupScreen<StarterPackScreen, StarterPackScreenParameters,
                               StarterPackScreenResult> {
public:
    using Parameters = StarterPackScreenParameters;
    using Result = StarterPackScreenResult;

    static constexpr const char* SceneName = "StarterPackScreen";

    template <class Self = StarterPackScreen>
    static constexpr auto Fields() {
        return BundlePopupScreen::Fields<Self>();
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
};

RUNTIME_TYPE_NAME(StarterPackScreen, "Game.StarterPackScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StarterPackScreen);

}  // namespace Game
