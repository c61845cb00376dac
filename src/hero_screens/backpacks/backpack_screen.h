#pragma once

// The backpack offer: the hero model wearing the offered backpack, the places taking it adds to
// the bag, and a ticket-or-video button (a plain get button for a free offer). It answers only
// whether the offer was taken; the opener gives the backpack. The first close wins: the stand's
// close as the hero walks out during an earned close keeps the earned answer.
//
//     BackpackScreen::Show(BackpackScreen::Input{.ID = "sack", .Places = 5},
//                          [](const PurchaseScreenResult& result) { ... });

#include <string>
#include <tuple>

#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/equipment_services.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct BackpackScreenInput {
    std::string ID;
    // The bag places taking the offer adds; the line hides at 0.
    int Places = 0;
    // Taken without an ad or a ticket.
    bool IsFree = false;
};

class BackpackScreen final
    : public PopupScreen<BackpackScreen, BackpackScreenInput, PurchaseScreenResult> {
public:
    using Input = BackpackScreenInput;

    static constexpr const char* AdsPlacement = "ad_rewarded_get_backpack";
    static constexpr const char* TicketPlacement = "GetBackpack";
    static constexpr const char* DescriptionKey = "backpack_screen_description_text";
    static constexpr const char* OwnedDescriptionKey = "buy_backpack_no_skin_key";
    // "+{0}" of the places.
    static constexpr const char* PlacesKey = "backpack_places_key";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> getButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::SceneObject> placesRoot;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> descriptionText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> placesText;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Engine::SceneObject> hero;
        Engine::Ref<CharacterBackpack> characterBackpack;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    const Input& Offer() const { return _input; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& DescriptionText() const {
        return _descriptionText;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& PlacesText() const {
        return _placesText;
    }

    const Engine::Ref<TicketRewardedVideoButtonModule>& TicketAdModule() const {
        return _ticketRewardedVideoButtonModule;
    }

    // The places line shows.
    bool PlacesShown() const { return _placesRoot && _placesRoot->ActiveSelf(); }

    template <class Self = BackpackScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_closeButton", &Self::_closeButton),
            Field("_getButton", &Self::_getButton),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_placesRoot", &Self::_placesRoot),
            Field("_descriptionText", &Self::_descriptionText),
            Field("_placesText", &Self::_placesText),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_hero", &Self::_hero),
            Field("_characterBackpack", &Self::_characterBackpack)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;

private:
    void OnTicketAdUseCompleted(bool usedTicket, bool success);
    void Take();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _placesRoot;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _descriptionText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _placesText;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::SceneObject> _hero;
    Engine::Ref<CharacterBackpack> _characterBackpack;
    Input _input;
    Runtime::ScopedSubscription _completed;
    Runtime::ScopedSubscription _get;
};

RUNTIME_TYPE_NAME(BackpackScreen, "Game.BackpackScreen");

// The conversions of BackpackScreen's fields compile once, in backpack_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackScreen);

}  // namespace Game
