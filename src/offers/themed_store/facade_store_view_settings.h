#pragma once

// A themed store's look, one per visual bundle id, loaded from downloadable content by the
// store's `_visualBundleId`: the colours of the cards' counters and of each reward type, the
// chests' icons, the preview character's default animation, whether the reward screens show the
// store's logo, the price labels' and the chest reveal's colours, whether the exchange screen
// hides its header, and the decorations its screens copy. It is a component on the root of the
// look's template; the decorations are objects of that template, kept inactive and only copied.
//
//     const FacadeStoreViewSettings* look = service->GetViewSettingsByStoreId("village_fair");
//     const auto& colors = look->RewardColorScheme(RewardType::Outfit);

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/reward_settings.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "settings/game_events_settings.h"
#include "settings/sprite_reference.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

// The look of one chest in a store's cards and pop-ups.
struct StoreChestViewSettings {
    std::string chestId;
    SpriteReference icon;

    template <class Self = StoreChestViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("chestId", &Self::chestId), Field("icon", &Self::icon)};
    }
};

// The colours of the price labels of a store's cards and pop-ups, applied only when
// `useColorScheme` is set (the labels keep their template's otherwise).
struct StorePriceModuleViewSettings {
    Engine::Color notEnoughOutlineColor{0, 0, 0, 1};
    Engine::Color normalOutlineColor{0, 0, 0, 1};
    Engine::Color notEnoughColor{0, 0, 0, 0};
    Engine::Color normalColor{0, 0, 0, 0};
    bool useColorScheme = false;

    template <class Self = StorePriceModuleViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("notEnoughOutlineColor", &Self::notEnoughOutlineColor),
                          Field("normalOutlineColor", &Self::normalOutlineColor),
                          Field("notEnoughColor", &Self::notEnoughColor),
                          Field("normalColor", &Self::normalColor),
                          Field("useColorScheme", &Self::useColorScheme)};
    }
};

class FacadeStoreViewSettings final : public Engine::Behaviour {
public:
    struct Settings {
        std::vector<StoreChestViewSettings> chestsViewSettings;
        Engine::Color storeProductCounterColor{1, 1, 1, 1};
        StorePriceModuleViewSettings storePriceViewColorScheme;
        // Copied behind the content of both chest info pop-ups.
        Engine::Ref<Engine::SceneObject> chestInfoDecor;
        // Copied in place of the challenge chest pop-up's purchase button.
        Engine::Ref<Engine::UI::Button> chestInfoPurchaseButtonTemplate;
        bool isLogoInRewardScreen = false;
        // Copied under the reward screens' logo when `isLogoInRewardScreen`.
        Engine::Ref<Engine::SceneObject> logoObject;
        ChestLootScreenColorSchemeReference lootChestColorScheme;
        // Copied onto the chest reveal of a chest the store gives.
        Engine::Ref<Engine::SceneObject> lootChestDecor;
        std::string characterAnimationTrigger;
        // Copied onto the reward preview.
        Engine::Ref<Engine::SceneObject> rewardPreviewDecor;
        // Copied in place of each card's own overlay of a sold-out product.
        Engine::Ref<Engine::UI::RectTransform> productLockStateDecor;
        GameEventProductRewardColorSchemeData defaultRewardColorSheme;
        std::vector<GameEventProductRewardColorSchemeData> productRewardColorSchemes;
        // Copied behind the exchange screen's content.
        Engine::Ref<Engine::SceneObject> exchangeDecorator;
        bool shouldDisableExchangeScreenHeader = false;
        // Copied in place of the exchange screen's own exchange, increase and decrease buttons.
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> exchangeButton;
        Engine::Ref<Loomwork::UI::LoomButton> exchangeIncreaseButton;
        Engine::Ref<Loomwork::UI::LoomButton> exchangeDicreaseButton;
        // The colours of the store's pop-ups' colour elements; an empty scheme colours none.
        GameEventScreenColorSchemeData colorSchemeDataData;

        template <class Self = Settings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("chestsViewSettings", &Self::chestsViewSettings),
                Field("storeProductCounterColor", &Self::storeProductCounterColor),
                Field("storePriceViewColorScheme", &Self::storePriceViewColorScheme),
                Field("chestInfoDecor", &Self::chestInfoDecor),
                Field("chestInfoPurchaseButtonTemplate", &Self::chestInfoPurchaseButtonTemplate),
                Field("isLogoInRewardScreen", &Self::isLogoInRewardScreen),
                Field("logoObject", &Self::logoObject),
                Field("lootChestColorScheme", &Self::lootChestColorScheme),
                Field("lootChestDecor", &Self::lootChestDecor),
                Field("characterAnimationTrigger", &Self::characterAnimationTrigger),
                Field("rewardPreviewDecor", &Self::rewardPreviewDecor),
                Field("productLockStateDecor", &Self::productLockStateDecor),
                Field("defaultRewardColorSheme", &Self::defaultRewardColorSheme),
                Field("productRewardColorSchemes", &Self::productRewardColorSchemes),
                Field("exchangeDecorator", &Self::exchangeDecorator),
                Field("shouldDisableExchangeScreenHeader",
                      &Self::shouldDisableExchangeScreenHeader),
                Field("exchangeButton", &Self::exchangeButton),
                Field("exchangeIncreaseButton", &Self::exchangeIncreaseButton),
                Field("exchangeDicreaseButton", &Self::exchangeDicreaseButton),
                Field("colorSchemeDataData", &Self::colorSchemeDataData)};
        }
    };

    const std::string& Id() const { return _id; }

    const Settings& ViewSettings() const { return _settings; }

    // The look of the chest, or null when the store gives it none.
    [[nodiscard]] const StoreChestViewSettings* FindChest(const std::string& chestId) const;
    // The chest's icon among the built-in sprites, or none.
    [[nodiscard]] Engine::Ref<Engine::Sprite> ChestIcon(const std::string& chestId) const;
    // The logo template the reward screens copy; none when the look keeps the reward screens
    // without it.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> RewardScreenLogo() const;
    // The chest reveal's colours, a built-in scheme; none leaves the screen its own.
    [[nodiscard]] std::shared_ptr<ChestLootScreenColorScheme> LootChestColorScheme() const;

    // The colours of the reward type: its own entry (the first one listed), else the default.
    [[nodiscard]] const GameEventProductRewardColorSchemeData&
    RewardColorScheme(RewardType rewardType) const;

    template <class Self = FacadeStoreViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("settings", &Self::_settings)};
    }

private:
    std::string _id;
    Settings _settings;
    // Built from the list on first use; the asset does not change after it is loaded.
    mutable std::unordered_map<RewardType, const GameEventProductRewardColorSchemeData*>
        _productRewardColorDataByScheme;
    mutable bool _colorsIndexed = false;
};

// Makes the built-in look template, the prefab "FacadeStoreLooks/<visualBundleId>", loadable from
// the content under its visual bundle id, so that a store needs no download for it. A load copies
// the template once, inactive, into the kept objects, and gives the look on its root.
void RegisterBuiltInFacadeStoreLook(const std::string& visualBundleId);

RUNTIME_TYPE_NAME(FacadeStoreViewSettings, "Game.FacadeStoreViewSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreViewSettings);

}  // namespace Game
