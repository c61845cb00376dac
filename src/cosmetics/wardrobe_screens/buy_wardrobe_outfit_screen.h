#pragma once

// The popup that buys one outfit item for a resource or a rewarded video (a ticket instead of
// the video): the character wearing it, the category's title and description and the purchase
// widget. A purchase clears the item's new mark and closes reporting it; a look not bought goes
// from every model as the popup closes. One popup at a time: a second request while one is open
// or opening does nothing, and a payment that lands while the popup closes still counts.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/character_outfit_item.h"
#include "settings/wardrobe_character_type.h"

namespace Engine::UI {
class Button;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class BuyOutfitModule;
class WardrobeCharacter;

struct BuyWardrobeOutfitScreenInput {
    CharacterOutfitItem Item;
    WardrobeCharacterType CharacterType = WardrobeCharacterType::Hero;
};

struct BuyWardrobeOutfitScreenResult {
    bool ItemWasPurchased = false;
};

class BuyWardrobeOutfitScreen final
    : public PopupScreen<BuyWardrobeOutfitScreen, BuyWardrobeOutfitScreenInput,
                         BuyWardrobeOutfitScreenResult> {
public:
    using Input = BuyWardrobeOutfitScreenInput;
    using Result = BuyWardrobeOutfitScreenResult;

    // Labels the spending of resources and tickets.
    static constexpr const char* Placement = "WardrobeScreen";

    // Opens the popup unless one is open or opening; false then.
    static bool TryShow(Input input, std::function<void(const Result&)> closed);

    static bool IsOpenOrOpening();

    template <class Self = BuyWardrobeOutfitScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_title", &Self::_title),
                          Field("_description", &Self::_description),
                          Field("_characters", &Self::_characters),
                          Field("_buyOutfitModule", &Self::_buyOutfitModule)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;

private:
    void OnPurchased();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    std::vector<Engine::Ref<WardrobeCharacter>> _characters;
    Engine::Ref<BuyOutfitModule> _buyOutfitModule;

    std::string _itemId;
    WardrobeCharacterType _activeCharacter = WardrobeCharacterType::Hero;
    std::vector<std::string> _previewedItems;
    bool _previewRestored = false;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(BuyWardrobeOutfitScreen, "Game.BuyWardrobeOutfitScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuyWardrobeOutfitScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuyWardrobeOutfitScreen);

}  // namespace Game
