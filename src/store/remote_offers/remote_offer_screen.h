#pragma once

// The screen that sells one server offer in its full-screen popup, over a shade; it answers
// whether the offer was bought. The island's action queue opens it for each available server
// offer with display data that the offers inbox brings, once a run; a one-time offer that was
// not bought is dismissed, a bought one consumed.
//
//     RemoteOfferScreen::Show({.Offer = offer}, [](const RemoteOfferScreen::Result& result) {});

#include <functional>
#include <memory>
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

namespace Game {

struct RemoteOffer;
class RemoteOfferFullScreenPopup;

struct RemoteOfferScreenParameters {
    // Required.
    std::shared_ptr<const RemoteOffer> Offer;
    std::function<void(const RemoteOffer&)> PurchaseInvoked;
    std::function<void(const RemoteOffer&, const std::string&)> PurchaseFailed;
};

struct RemoteOfferScreenResult {
    bool Purchased = false;
};

class RemoteOfferScreen final
    : public PopupScreen<RemoteOfferScreen, RemoteOfferScreenParameters, RemoteOfferScreenResult> {
public:
    using Parameters = RemoteOfferScreenParameters;
    using Result = RemoteOfferScreenResult;

    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.3f;

    // The popup's offer id, "" without a popup.
    std::string OfferId() const;

    template <class Self = RemoteOfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_fullScreenPopup", &Self::_fullScreenPopup)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;
    void OnClosing() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    // An offer the popup cannot show closes the screen unbought as soon as it stands.
    Engine::Routine CloseUnbought();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<RemoteOfferFullScreenPopup> _fullScreenPopup;
    std::vector<Runtime::ScopedSubscription> _popupWiring;
    // The tutorial overlay showed as the screen opened: it is hidden until the screen closes.
    bool _tutorialVisible = false;
};

// Placed on the island: queues the screen of each available server offer with display data,
// once per run, as the offers inbox holds or brings them.
class RemoteOffersOpener final : public Engine::Behaviour {
public:
    // The game's teardown: nothing more is queued until the next island's opener starts.
    static void ForbidQueueing();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void QueueNewOffers();

    Runtime::ScopedSubscription _synced;
};

RUNTIME_TYPE_NAME(RemoteOfferScreen, "Game.RemoteOfferScreen");
RUNTIME_TYPE_NAME(RemoteOffersOpener, "Game.RemoteOffersOpener");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RemoteOfferScreen);

void RegisterRemoteOfferComponentTypes();

}  // namespace Game
