#pragma once

// The backpacks collection: one card per backpack of the catalogue, in collection order, the
// worn one with the equipped badge. Pressing a card equips an owned backpack, or opens the
// screen that leads to getting it: the stand's offer for the rotation's current backpack, the
// purchase screen for one on sale (or another rotation backpack), the info screen for one behind
// an event or pass (or an inactive bundle), the store's bundle or starter-pack screen. A purchase
// in any of them equips the backpack. Every press clears the card's new mark. While a child
// screen is open, presses and closing are ignored. The result tells the opener whether to update
// its backpack lists and whether the player equipped one by hand.
//
//     BackpacksCollectionScreen::Show([](const BackpacksCollectionResult& result) { ... });

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/backpacks/collection_backpack_card.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/equipment_services.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class BackpacksCollectionScreen final
    : public Loomwork::UI::UIScreen<BackpacksCollectionScreen, Loomwork::UI::UntypedScreenValue,
                                    BackpacksCollectionResult> {
public:
    using Result = BackpacksCollectionResult;

    static constexpr const char* Placement = "BackpacksCollection";
    static constexpr const char* BundleSource = "iap_item_from_bundle";
    static constexpr const char* StarterPackSource = "hero_screen";

    // Closes with the visit's result; ignored while a child screen is open.
    void Close();
    using UIScreen::Close;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // A card's button, as its press does.
    void OnBackpackCardPressed(CollectionBackpackCard& card);

    const std::vector<Engine::Ref<CollectionBackpackCard>>& Cards() const { return _cards; }

    bool IsChildPopupOpen() const { return _lockChildPopupOpening; }

    struct Views {
        Engine::Ref<Loomwork::UI::LoomButton> closeButton;
        Engine::Ref<CollectionBackpackCard> backpackCardTemplate;
        Engine::Ref<Engine::UI::RectTransform> gridRoot;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    template <class Self = BackpacksCollectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_backpackCardTemplate", &Self::_backpackCardTemplate),
                          Field("_gridRoot", &Self::_gridRoot)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    // Opens the child screen of the card's state; false when the state opens none.
    bool OpenChild(CollectionBackpackCard& card);
    void OpenOffer(const std::string& id);
    void OpenPurchase(const SettingsRecords::BackpackDescriptor& backpack);
    void OpenStarterPack(const std::string& id);
    void OnBackpackScreenClosed(const std::string& id, PurchaseScreenResult result);
    Engine::Ref<CollectionBackpackCard> FindCard(const std::string& id) const;
    void SyncStates(CollectionBackpackCard& card);
    void EquipSelected(CollectionBackpackCard& card, bool automatic);
    // The callback of a child screen of the card `id`, held by this screen while it lives.
    std::function<void(const PurchaseScreenResult&)> ClosedFor(const std::string& id);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<CollectionBackpackCard> _backpackCardTemplate;
    Engine::Ref<Engine::UI::RectTransform> _gridRoot;
    std::vector<Engine::Ref<CollectionBackpackCard>> _cards;
    Engine::Ref<CollectionBackpackCard> _equippedCard;
    bool _shouldUpdateBackpacks = false;
    bool _wasBackpackChangeManual = false;
    bool _lockChildPopupOpening = false;
    bool _closed = false;
    Runtime::ScopedSubscription _closeClick;
    std::vector<Runtime::ScopedSubscription> _presses;
};

RUNTIME_TYPE_NAME(BackpacksCollectionScreen, "Game.BackpacksCollectionScreen");

// The conversions of BackpacksCollectionScreen's fields compile once, in
// backpacks_collection_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpacksCollectionScreen);

}  // namespace Game
