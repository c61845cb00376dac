#pragma once

// The purchase of one backpack of the collection: the hero model wearing it, its name, the bag
// places it adds, its rarity colours, and the purchase widget. A backpack not for sale logs and
// closes at once with None; a purchase closes with Purchased. The first screen of a chain sets
// the purchase-tracking context "BackpacksCollection" and only it clears it. The first close
// wins.
//
//     BuyBackpackScreen::Show(BuyBackpackScreen::Input{backpack},
//                             [](const PurchaseScreenResult& result) { ... });

#include <tuple>

#include "hero_screens/backpacks/buy_backpack_module.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/equipment_services.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct BuyBackpackScreenInput {
    SettingsRecords::BackpackDescriptor Backpack;
};

class BuyBackpackScreen final
    : public PopupScreen<BuyBackpackScreen, BuyBackpackScreenInput, PurchaseScreenResult> {
public:
    using Input = BuyBackpackScreenInput;

    static constexpr const char* Placement = "BackpacksCollection";
    static constexpr const char* DescriptionKey = "buy_backpack_description_key";
    static constexpr const char* NoBonusKey = "buy_backpack_no_bonus_key";
    // "+{0}" of the places.
    static constexpr const char* PlacesKey = "backpack_places_key";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> title;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> placesText;
        Engine::Ref<Engine::SceneObject> hero;
        Engine::Ref<CharacterBackpack> characterBackpack;
        Engine::Ref<Engine::SceneObject> placesRoot;
        Engine::Ref<BuyBackpackModule> buyBackpackModule;
        Engine::Ref<Engine::UI::Graphic> stroke;
        Engine::Ref<Engine::UI::Graphic> background;
        Engine::Ref<Engine::UI::Graphic> shadow;
        Engine::Ref<Engine::UI::Graphic> line;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    const Engine::Ref<BuyBackpackModule>& Module() const { return _buyBackpackModule; }

    template <class Self = BuyBackpackScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_title", &Self::_title),
                          Field("_description", &Self::_description),
                          Field("_placesText", &Self::_placesText),
                          Field("_hero", &Self::_hero),
                          Field("_characterBackpack", &Self::_characterBackpack),
                          Field("_placesRoot", &Self::_placesRoot),
                          Field("_buyBackpackModule", &Self::_buyBackpackModule),
                          Field("_stroke", &Self::_stroke),
                          Field("_background", &Self::_background),
                          Field("_shadow", &Self::_shadow),
                          Field("_line", &Self::_line)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;

private:
    void ShowBackpack(const SettingsRecords::BackpackDescriptor& backpack);
    // Ends the purchase tracking this screen started, once.
    void ReleaseTracking();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _placesText;
    Engine::Ref<Engine::SceneObject> _hero;
    Engine::Ref<CharacterBackpack> _characterBackpack;
    Engine::Ref<Engine::SceneObject> _placesRoot;
    Engine::Ref<BuyBackpackModule> _buyBackpackModule;
    Engine::Ref<Engine::UI::Graphic> _stroke;
    Engine::Ref<Engine::UI::Graphic> _background;
    Engine::Ref<Engine::UI::Graphic> _shadow;
    Engine::Ref<Engine::UI::Graphic> _line;
    bool _ownTrackingData = false;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(BuyBackpackScreen, "Game.BuyBackpackScreen");

// The conversions of BuyBackpackScreen's fields compile once, in buy_backpack_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuyBackpackScreen);

}  // namespace Game
