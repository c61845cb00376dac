#pragma once

// The screen before an interstitial that offers the no-ads product with a countdown; it answers
// whether the offer was taken. The countdown runs on real time, only while the screen takes
// input (a purchase in progress holds it), and its end closes the screen untaken.
//
//     NoAdsScreen::Show({.ShowNoAds = true, .Duration = 3, .IapProductId = "noads"},
//                       [](const NoAdsScreen::Result& result) {});

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game {

class IapPurchaseControl;
class PurchaseResult;

struct NoAdsScreenParameters {
    bool ShowNoAds = true;
    // Seconds of the countdown; 0 or less: none.
    float Duration = 0;
    // Empty: the screen sells nothing and shows no purchase button.
    std::string IapProductId;

    bool HasIapProductId() const { return !IapProductId.empty(); }
};

struct NoAdsScreenResult {
    bool OfferAccepted = false;
};

class NoAdsScreen final
    : public PopupScreen<NoAdsScreen, NoAdsScreenParameters, NoAdsScreenResult> {
public:
    using Parameters = NoAdsScreenParameters;
    using Result = NoAdsScreenResult;

    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr const char* RewardPlacement = "no_ads_screen";

    NoAdsScreen();
    ~NoAdsScreen() override;

    // Seconds left on the countdown; none without one.
    std::optional<float> Remaining() const;

    bool PurchaseShown() const;

    // The countdown ran out (and closed the screen untaken).
    bool CountdownEnded() const { return _countdownEnded; }

    const Parameters& Params() const { return _params; }

    template <class Self = NoAdsScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_window", &Self::_window),
                          Field("_description", &Self::_description),
                          Field("_timerRoot", &Self::_timerRoot),
                          Field("_timerBar", &Self::_timerBar),
                          Field("_purchaseButton", &Self::_purchaseButton),
                          Field("_continueButton", &Self::_continueButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnClosing() override;
    void OnDestroy() override;
    // A store that never answers must not hold the screen: coming back to the game frees it.
    void OnApplicationPause(bool paused) override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    Engine::Routine Countdown();
    void Purchase();
    void OnPurchaseCompleted(const PurchaseResult& result);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<Engine::UI::UIText> _description;
    Engine::Ref<Engine::UI::CanvasGroup> _timerRoot;
    Engine::Ref<Engine::UI::Image> _timerBar;
    Engine::Ref<Engine::UI::Button> _purchaseButton;
    Engine::Ref<Engine::UI::Button> _continueButton;

    Parameters _params;
    std::optional<float> _remaining;
    bool _purchasing = false;
    bool _countdownEnded = false;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(NoAdsScreen, "Game.NoAdsScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NoAdsScreen);

// The no-ads screens and the HUD's no-ads button.
void RegisterNoAdsComponentTypes();

}  // namespace Game
