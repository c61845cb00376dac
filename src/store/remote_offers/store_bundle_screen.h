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
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_settings.h"

namespace Game {

class RemoteOfferFullScreenPopup;

struct StoreBundleScreenParameters {
    // Required.
    std::shared_ptr<const IAPStoreBundleSettings> BundleSettings;
    std::string Source;
};

struct StoreBundleScreenResult {
    bool Purchased = false;
};

class StoreBundleScreen final
    : public PopupScreen<StoreBundleScreen, StoreBundleScreenParameters, StoreBundleScreenResult> {
public:
    using Parameters = StoreBundleScreenParameters;
    using Result = StoreBundleScreenResult;

    static constexpr const char* SceneName = "StoreBundleScreen";
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.3f;

    template <class Self = StoreBundleScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_fullScreenPopup", &Self::_fullScreenPopup)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    Engine::Routine CloseUnbought();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<RemoteOfferFullScreenPopup> _fullScreenPopup;
    std::vector<Runtime::ScopedSubscription> _popupWiring;
};

RUNTIME_TYPE_NAME(StoreBundleScreen, "Game.StoreBundleScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreBundleScreen);

}  // namespace Game
