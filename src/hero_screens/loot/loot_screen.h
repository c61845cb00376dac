#pragma once

// The plain reward screen: a titled grid of reward cards (equipment, backpacks, outfits, building
// skins, resources, the contents of one product) that bounce in one after another; a tap anywhere
// closes it with no result once the cards are in. The screen grants nothing except the bonus loot:
// when the opener asks for it and the settings have a bonus setup, a ticket or a rewarded video
// rolls the bonus and adds it to the player's storage ("LootBonus", over the cap) at once; the
// bonus chest (the prefab the scene names) opens under its root, and at its opening the screen
// flashes and shows the bonus on the same screen under the purple "loot_bonus_key" title; the
// button never shows again in that opening. Without a chest the flash comes at once.
//
//     LootScreen::Show(LootScreen::Parameters{.Title = title, .Product = product});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hero_screens/backpack_card.h"
#include "hero_screens/building_skin_card.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "hero_screens/wardrobe_item_card.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/loot_resource_indicator.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class IProduct;
class LootChest;

class LootScreen final : public Loomwork::UI::UIScreen<LootScreen, LootScreenParameters> {
public:
    using Parameters = LootScreenParameters;

    static constexpr const char* BonusAdsPlacement = "ad_rewarded_arena_bonus_loot";
    static constexpr const char* BonusTicketPlacement = "ArenaBonusLoot";
    static constexpr const char* BonusTitleKey = "loot_bonus_key";
    static constexpr const char* BonusPlacement = "LootBonus";
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float BounceSeconds = 0.4f;
    static constexpr float CardDelaySeconds = 0.1f;
    static constexpr float TapTextDelaySeconds = 0.7f;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::UIText> title;
        Engine::Ref<Engine::UI::RectTransform> grid;
        Engine::Ref<Engine::UI::UIText> tapToContinue;
        Engine::Ref<TicketRewardedVideoButtonModule> bonusButton;
        Engine::Ref<Engine::SceneObject> baseLayer;
        Engine::Ref<Engine::UI::Image> flash;
        Engine::Ref<Engine::UI::RectTransform> lootChestRoot;
        // The bonus chest's prefab name.
        std::string lootChestTemplate;
        Engine::Ref<EquipmentItemCard> equipmentCardTemplate;
        Engine::Ref<BackpackCard> backpackCardTemplate;
        Engine::Ref<WardrobeItemCard> wardrobeItemCardTemplate;
        Engine::Ref<BuildingSkinCard> buildingSkinCardTemplate;
        Engine::Ref<LootResourceIndicator> resourceCardTemplate;
    };

    void SetViews(Views views);

    // Fills the grid from the record and starts the reveal; again with the bonus content.
    void Init(const Parameters& parameters);

    // The current content's cards, in the order they were made.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Items() const { return _items; }

    bool IsBonusButtonShown() const;

    // The title as shown, rich-text tags included; empty without a title view.
    std::string TitleText() const { return _title ? _title->Text() : std::string(); }

    bool CanClose() const { return _touchBlocker && _touchBlocker->IsInteractable(); }

    // The bonus chest once the bonus was gained, hidden again once the bonus shows.
    const Engine::Ref<LootChest>& BonusChest() const { return _lootChest; }

    // The bonus button module's completion.
    void OnBonusLootUseCompleted(bool usedTicket, bool rewardGained);

    // The touch blocker's click.
    void InvokeClosing();

    template <class Self = LootScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_title", &Self::_title),
                          Field("_grid", &Self::_grid),
                          Field("_tapToContinue", &Self::_tapToContinue),
                          Field("_bonusButton", &Self::_bonusButton),
                          Field("_baseLayer", &Self::_baseLayer),
                          Field("_flash", &Self::_flash),
                          Field("_lootChestRoot", &Self::_lootChestRoot),
                          Field("_lootChestTemplate", &Self::_lootChestTemplate),
                          Field("_equipmentCardTemplate", &Self::_equipmentCardTemplate),
                          Field("_backpackCardTemplate", &Self::_backpackCardTemplate),
                          Field("_wardrobeItemCardTemplate", &Self::_wardrobeItemCardTemplate),
                          Field("_buildingSkinCardTemplate", &Self::_buildingSkinCardTemplate),
                          Field("_resourceCardTemplate", &Self::_resourceCardTemplate)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void AddEquipmentCard(const std::shared_ptr<EquipmentItem>& item);
    void AddBackpackCard(const std::string& id);
    // A copy of `source` showing `id` (outfit or skin cards); nothing for an empty id.
    template <class TCard>
    void AddIdCard(const Engine::Ref<TCard>& source, const std::string& id);
    void AddResourceCard(ResourceType type, int count, bool lucky);
    void InitContent(const IProduct& product);
    void Reveal(bool animatedRoot);
    // Makes the bonus chest under its root and opens it, `onOpened` once at its opening; false
    // when there is no chest to open.
    bool OpenBonusChest(std::function<void()> onOpened);
    // The flash, with `reveal` at its height.
    void PlayBonusFlash(const std::function<void()>& reveal);
    // Rolls the bonus, adds it to the player's storage and returns it.
    std::vector<std::pair<ResourceType, int>> GrantBonusLoot();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<Engine::UI::RectTransform> _grid;
    Engine::Ref<Engine::UI::UIText> _tapToContinue;
    Engine::Ref<TicketRewardedVideoButtonModule> _bonusButton;
    Engine::Ref<Engine::SceneObject> _baseLayer;
    Engine::Ref<Engine::UI::Image> _flash;
    Engine::Ref<Engine::UI::RectTransform> _lootChestRoot;
    std::string _lootChestTemplate;
    Engine::Ref<EquipmentItemCard> _equipmentCardTemplate;
    Engine::Ref<BackpackCard> _backpackCardTemplate;
    Engine::Ref<WardrobeItemCard> _wardrobeItemCardTemplate;
    Engine::Ref<BuildingSkinCard> _buildingSkinCardTemplate;
    Engine::Ref<LootResourceIndicator> _resourceCardTemplate;

    std::vector<Engine::Ref<Engine::SceneObject>> _items;
    // Set once the bonus was gained: a second completion changes nothing.
    bool _bonusTaken = false;
    Engine::Ref<LootChest> _lootChest;
    std::function<void()> _onChestOpened;
    Runtime::ScopedSubscription _chestOpened;
    Runtime::ScopedSubscription _closeClick;
    Runtime::ScopedSubscription _bonusCompleted;
};

RUNTIME_TYPE_NAME(LootScreen, "Game.LootScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LootScreen);

// Registers the loot and welcome-back screens' component types, the welcome-back sign's and the
// raid's loot log, so that scene files can name them.
void RegisterLootScreensComponentTypes();

}  // namespace Game
