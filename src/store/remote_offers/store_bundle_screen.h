#pragma once

// The store's screen of one catalogue bundle, shown in the full-screen offer popup over a shade:
// the timed offer's button, a backpack card of the collection and the bundle traders open it.
// Showing an outfit bundle makes its backpacks known to the collection. It answers whether the
// bundle was bought; a screen opened without a popup closes unbought.
//
//     StoreBundleScreen::Show({.BundleSettings = bundle, .Source = "offer_button"},
//                             [](const StoreBundleScreen::Result& result) {});

#include <memory>
#include <string>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_settings.h"
#include "store/remote_offers/bundle_popup_screen.h"

namespace Game {

struct StoreBundleScreenParameters {
    // Required.
    std::shared_ptr<const IAPStoreBundleSettings> BundleSettings;
    std::string Source;
};

struct StoreBundleScreenResult {
    bool Purchased = false;
};

class StoreBundleScreen final
    : public BundlePopupScreen<StoreBundleScreen, StoreBundleScreenParameters,
                               StoreBundleScreenResult> {
public:
    using Parameters = StoreBundleScreenParameters;
    using Result = StoreBundleScreenResult;

    static constexpr const char* SceneName = "StoreBundleScreen";

    template <class Self = StoreBundleScreen>
    static constexpr auto Fields() {
        return BundlePopupScreen::Fields<Self>();
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
};

RUNTIME_TYPE_NAME(StoreBundleScreen, "Game.StoreBundleScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreBundleScreen);

}  // namespace Game
