#pragma once

// What a chest product of a themed store holds, before the player buys it: the product's name and
// description, its main reward's icon with a label once the main item was obtained (the preview
// then dimmed to 0.44), the resources the chest can hold (the product's fake previews instead when
// it lists them) with the most of each or its range, the purchases left and the prices inside the
// purchase button, in the info pop-ups' frame (store_info_popup.h).
//
//     StoreChallengeChestInfoScreen::Show(
//         {.StoreId = "village_fair", .Product = product,
//          .PurchaseCallback = [card] { card->OnStoreProductInfoPurchase(); }});

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "island_screens/item_info_summary.h"
#include "offers/themed_store_screens/store_info_popup.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/reward_chests_settings.h"
#include "settings/store_descriptor.h"

namespace Game {

struct StoreChallengeChestInfoScreenParameters {
    std::string StoreId;
    StoreProduct Product;
    // A chest product's contents come from its tier chest, so no chest definition rides along.
    std::optional<Game::RewardChest> RewardChest;
    std::function<void()> PurchaseCallback;
    Engine::Ref<Engine::SceneObject> ChestInfoDecor;
    // The store's own purchase button, copied in place of the pop-up's; its first text shows
    // the prices.
    Engine::Ref<Engine::UI::Button> ChestInfoPurchaseButtonTemplate;
    // The store's screen colours; without them the pop-up keeps its own.
    std::optional<GameEventScreenColorSchemeData> ColorSchemeData;
};

// One content tile: an icon with an amount, a range or neither, as the player reads it.
struct StoreChestInfoTile {
    ResourceType resource = ResourceType::None;
    // The view elements of the tile: 5 icon only, 7 with the amount, 519 with the range.
    int viewElements = 5;
    int amount = 0;
    int minAmount = 0;
    int maxAmount = 0;
};

// What a chest info pop-up shows as it opens: the challenge chest's contents, or the chest that
// a product's first reward is.
struct StoreChestInfoShown {
    std::string storeId;
    std::string productId;
    std::string nameKey;
    int left = 0;
    std::string prices;
    std::vector<StoreChestInfoTile> tiles;
    bool mainPurchased = false;
    // The chest pictured; empty on the challenge chest's pop-up.
    std::string chestId;
    // The text colour of each price label, in order; empty where the pop-up has none.
    std::vector<Engine::Color> priceColors;
    // The colour of each of the pop-up's colour elements, in order; on the challenge chest's
    // pop-up only when the store's scheme coloured them.
    std::vector<Engine::Color> elementColors;
    // The store look's decoration the pop-up wears, empty for none.
    std::string decor;
    // The store's purchase button that replaced the pop-up's, empty for none.
    std::string purchaseButton;
    // The equipment main reward's summary, when the pop-up shows one.
    Engine::Ref<ItemInfoSummary> itemSummary;
};

Runtime::Event<const StoreChestInfoShown&>& StoreChestInfosShown();

class StoreChallengeChestInfoScreen final
    : public StoreInfoPopup<StoreChallengeChestInfoScreen,
                            StoreChallengeChestInfoScreenParameters> {
public:
    static constexpr float kPurchasedPreviewAlpha = 0.44f;
    static constexpr float kTileSize = 157;

    // The content tile of `amount` of a resource the chest `chestId` holds (none: a fake preview
    // of a bare icon).
    [[nodiscard]] static StoreChestInfoTile ResourceTile(ResourceType type, int amount,
                                                         const std::string& chestId);

    const std::vector<StoreChestInfoTile>& Tiles() const { return _tiles; }

    // The stat summary of an equipment main reward; hidden for any other.
    const Engine::Ref<ItemInfoSummary>& ItemSummary() const { return _itemInfoSummary; }

    template <class Self = StoreChallengeChestInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_backTransform", &Self::_backTransform),
                          Field("_chestName", &Self::_chestName),
                          Field("_chestDescription", &Self::_chestDescription),
                          Field("_chestDescriptionKey", &Self::_chestDescriptionKey),
                          Field("_mainReward2DIcon", &Self::_mainReward2DIcon),
                          Field("_preview2DRoot", &Self::_preview2DRoot),
                          Field("_rewardsRoot", &Self::_rewardsRoot),
                          Field("_rewardItemTemplate", &Self::_rewardItemTemplate),
                          Field("_counter", &Self::_counter),
                          Field("_counterKey", &Self::_counterKey),
                          Field("_purchaseButton", &Self::_purchaseButton),
                          Field("_purchasePrices", &Self::_purchasePrices),
                          Field("_purchasedLabel", &Self::_purchasedLabel),
                          Field("_feedbackOutline", &Self::_feedbackOutline),
                          Field("_itemInfoSummary", &Self::_itemInfoSummary)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;

private:
    void SetUpElements();
    void AddTile(const StoreChestInfoTile& tile);
    void UpdateItemInfo();
    void Report() const;

    Engine::Ref<Engine::SceneObject> _backTransform;
    Engine::Ref<Engine::UI::UIText> _chestName;
    Engine::Ref<Engine::UI::UIText> _chestDescription;
    std::string _chestDescriptionKey;
    Engine::Ref<Engine::UI::Image> _mainReward2DIcon;
    Engine::Ref<Engine::SceneObject> _preview2DRoot;
    Engine::Ref<Engine::UI::RectTransform> _rewardsRoot;
    Engine::Ref<Engine::SceneObject> _rewardItemTemplate;
    Engine::Ref<Engine::UI::UIText> _counter;
    std::string _counterKey;
    Engine::Ref<Engine::UI::UIText> _purchasePrices;
    Engine::Ref<Engine::SceneObject> _purchasedLabel;
    Engine::Ref<ItemInfoSummary> _itemInfoSummary;

    std::vector<StoreChestInfoTile> _tiles;
    int _left = 0;
    bool _mainPurchased = false;
    Engine::Ref<Engine::SceneObject> _decor;
    std::string _replacedPurchaseButton;
};

RUNTIME_TYPE_NAME(StoreChallengeChestInfoScreen, "Game.StoreChallengeChestInfoScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreChallengeChestInfoScreen);

}  // namespace Game
