#pragma once

// The reward screen of chests: the chest jumps from the object the player tapped to the middle
// of the screen, lands and waits for its open button; opened, the reward cards fly out into a
// grid of slots; the continue button turns every card into a flying icon bound for its counter,
// the chest hides and the screen closes. A tap anywhere skips the arrival or the flight.
//
// The screen grants only when the opener asks for it (`IsGiveResourceInFlyingCounters`): then
// each card's product is granted exactly once with the record's placement, by its icon as it
// lands, or at the continue press when no icon can fly (no counters asked for, no target, no
// icon factory). A screen opened without a chest grants what was due, reports the loot as shown
// and closes at once.
//
//     ChestLootScreen::Parameters parameters;
//     parameters.ScreenLootChestTemplate = chests->GetTemplate("island_chest");
//     parameters.Loot.emplace().Product = chestProduct;
//     ChestLootScreen::Show(std::move(parameters));

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hero_screens/screen_loot_chest.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

class IProduct;
class EquipmentItemCard;
class BackpackCard;
class BuildingSkinCard;
class LootResourceIndicator;
class PetCard;

// What the chest holds, card by card.
struct ChestLootScreenLoot {
    // Each becomes a new item of its id at the catalogue's lowest rarity.
    std::vector<std::shared_ptr<EquipmentItem>> EquipmentItems;
    // In the order the cards show; counts of zero or less show no card.
    std::vector<std::pair<ResourceType, int>> Resources;
    std::vector<std::string> Backpacks;
    std::vector<std::string> BuildingSkins;
    // Resource cards of `Resources` of these types get the lucky look.
    std::vector<ResourceType> LuckyResources;
    std::shared_ptr<IProduct> Product;
    std::vector<std::shared_ptr<IProduct>> ProductsList;
    std::vector<RewardSettings> RewardsList;
    bool IsCreateFlyingCounters = true;
    bool IsGiveResourceInFlyingCounters = false;
    // Where the icons fly when `GetResourceTarget` is not set (the screen's items target when
    // none).
    Engine::Ref<Engine::SceneObject> FlyingCountersTarget;
    // The target of each icon: the resource type of a resource product, None for the others.
    std::function<Engine::Transform*(ResourceType)> GetResourceTarget;
    std::string Placement;
};

struct ChestLootScreenParameters {
    std::optional<std::string> Title;
    // Copied under the logo image, which shows only with one.
    Engine::Ref<Engine::SceneObject> Logo;
    // The screen's own scheme when none.
    std::shared_ptr<ChestLootScreenColorScheme> ColorScheme;
    Engine::Ref<Engine::SceneObject> Decor;
    Engine::Ref<ScreenLootChest> ScreenLootChestTemplate;
    // Where the chest starts (the screen's default start point when none); it hides while the
    // screen is open when the scheme says so.
    Engine::Ref<Engine::SceneObject> ScreenChest;
    // Runs as the screen closes after the continue button.
    std::function<void()> ShowLoot;
    std::optional<ChestLootScreenLoot> Loot;
};

class ChestLootScreen final
    : public Loomwork::UI::UIScreen<ChestLootScreen, ChestLootScreenParameters> {
public:
    using Parameters = ChestLootScreenParameters;
    using Loot = ChestLootScreenLoot;

    enum class Phase {
        Arriving,
        ReadyToOpen,
        FlyingOut,
        ReadyToClose,
        Hiding
    };

    static constexpr float ShadeDelaySeconds = 0.8f;
    static constexpr float ShadeFadeSeconds = 0.5f;
    static constexpr float JumpPower = 800;
    static constexpr float ButtonFadeSeconds = 0.15f;
    static constexpr float ItemsFadeSeconds = 0.33f;
    static constexpr float SlotScatterRadius = 50;
    static constexpr float IconScale = 1.3f;
    static constexpr float IconEndScale = 0.7f;
    static constexpr float CloseDelaySeconds = 0.15f;

    Phase CurrentPhase() const { return _phase; }

    // The cards in the order they fly, each with the product it stands for (none for a card
    // that stands for nothing).
    const std::vector<std::pair<Engine::Ref<Engine::SceneObject>, std::shared_ptr<IProduct>>>&
    Cards() const {
        return _cards;
    }

    const Engine::Ref<ScreenLootChest>& Chest() const { return _chestItem; }

    // The header's text; empty without a title.
    std::string TitleText() const { return _title ? _title->Text() : std::string(); }

    // The name of the caller's logo the screen shows; empty for none.
    std::string ShownLogo() const { return _logoCopy ? _logoCopy->Name() : std::string(); }

    // The name of the caller's decoration the screen wears; empty for none.
    std::string ShownDecor() const { return _decor ? _decor->Name() : std::string(); }

    // The colours the caller gave the screen; none while it wears its own.
    const std::shared_ptr<ChestLootScreenColorScheme>& GivenColorScheme() const {
        return _parameters.ColorScheme;
    }

    // The button's clicks.
    void OpenChestButtonClicked();
    void TapToContinueButtonClicked();
    void SkipClicked();

    template <class Self = ChestLootScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemsStartFlyStep", &Self::_itemsStartFlyStep),
                          Field("_itemsFlyScaleDuration", &Self::_itemsFlyScaleDuration),
                          Field("_animateElementsInterval", &Self::_animateElementsInterval),
                          Field("_animateElementDuration", &Self::_animateElementDuration),
                          Field("_itemsFlySettings", &Self::_itemsFlySettings),
                          Field("_itemsTargetPosition", &Self::_itemsTargetPosition),
                          Field("_chestSceneCanvas", &Self::_chestSceneCanvas),
                          Field("_shadeCanvasGroup", &Self::_shadeCanvasGroup),
                          Field("_decorRoot", &Self::_decorRoot),
                          Field("_defaultStartPoint", &Self::_defaultStartPoint),
                          Field("_chestTargetPoint", &Self::_chestTargetPoint),
                          Field("_itemsStartPoint", &Self::_itemsStartPoint),
                          Field("_chestGraphicsContainer", &Self::_chestGraphicsContainer),
                          Field("_defaultColorScheme", &Self::_defaultColorScheme),
                          Field("_chestRenderCamera", &Self::_chestRenderCamera),
                          Field("_title", &Self::_title),
                          Field("_logo", &Self::_logo),
                          Field("_grid", &Self::_grid),
                          Field("_itemsContainerGroup", &Self::_itemsContainerGroup),
                          Field("_openButtonGroup", &Self::_openButtonGroup),
                          Field("_continueButtonGroup", &Self::_continueButtonGroup),
                          Field("_equipmentCardTemplate", &Self::_equipmentCardTemplate),
                          Field("_backpackCardTemplate", &Self::_backpackCardTemplate),
                          Field("_buildingSkinCardTemplate", &Self::_buildingSkinCardTemplate),
                          Field("_resourceCardTemplate", &Self::_resourceCardTemplate),
                          Field("_petCardTemplate", &Self::_petCardTemplate),
                          Field("_slotTemplate", &Self::_slotTemplate),
                          Field("_itemsContainer", &Self::_itemsContainer),
                          Field("_openButton", &Self::_openButton),
                          Field("_continueButton", &Self::_continueButton),
                          Field("_tapToSkipState", &Self::_tapToSkipState),
                          Field("_shade", &Self::_shade),
                          Field("_titleText", &Self::_titleText),
                          Field("_tapToContinueText", &Self::_tapToContinueText),
                          Field("_tapToOpenText", &Self::_tapToOpenText),
                          Field("_spot", &Self::_spot),
                          Field("_verticalSpot", &Self::_verticalSpot),
                          Field("_titleOutlines", &Self::_titleOutlines),
                          Field("_animatedElements", &Self::_animatedElements),
                          Field("_openButtonRect", &Self::_openButtonRect),
                          Field("_continueButtonRect", &Self::_continueButtonRect)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    const ChestLootScreenColorScheme* ColorScheme() const;
    Engine::Transform* GetResourceeVfxTarget(ResourceType type) const;
    void ApplyColorScheme(const ChestLootScreenColorScheme& scheme);
    void PrepareElementsBeforeShow();
    void Init(const Parameters& parameters);
    void InitContent(const std::shared_ptr<IProduct>& product);
    void AddCard(const Engine::Ref<Engine::SceneObject>& card, std::shared_ptr<IProduct> product);
    void AddEquipmentCard(const std::string& id, std::shared_ptr<IProduct> product);
    void AddResourceCard(ResourceType type, int count, bool lucky);
    void ConfigureChest();
    void PlaceChestAtStart();
    void DoOpenFlow();
    void ShowAnimatedElements();
    void ShowOpenButton();
    void ShowContinueButton();
    // The group's fade on unscaled time under the screen's id, then `then` (at once without a
    // group).
    void FadeThen(const Engine::Ref<Engine::UI::CanvasGroup>& group, float alpha, float seconds,
                  std::function<void()> then = {});
    // `call` after `seconds` of unscaled time, under the screen's id.
    void After(float seconds, std::function<void()> call);
    void FlyItems();
    void SkipToReadyToOpen();
    void SkipToReadyToClose();
    void PutCardInSlot(const Engine::Ref<Engine::SceneObject>& card,
                       const Engine::Ref<Engine::UI::RectTransform>& slot);
    // The hiding's length: the last of its delays plus a little.
    float AnimateRewardHide(float duration);
    void HideChestIcon();
    void ShowChestIcon();
    void FlyOrGrant(const Engine::Ref<Engine::SceneObject>& card,
                    const std::shared_ptr<IProduct>& product);
    // Without a chest: what was due is granted, the loot reported shown, and the screen closes.
    void FailWithoutChest();
    void SetSkip(void (ChestLootScreen::*step)());
    void ClearSkip();

    float _itemsStartFlyStep = 0.1f;
    float _itemsFlyScaleDuration = 0.15f;
    float _animateElementsInterval = 0.05f;
    float _animateElementDuration = 0.2f;
    ScreenLootChest::TweenSettings _itemsFlySettings;
    Engine::Ref<Engine::SceneObject> _itemsTargetPosition;
    Engine::Ref<Engine::UI::CanvasGroup> _chestSceneCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _shadeCanvasGroup;
    Engine::Ref<Engine::SceneObject> _decorRoot;
    // The copy of the caller's decoration.
    Engine::Ref<Engine::SceneObject> _decor;
    Engine::Ref<Engine::SceneObject> _logoCopy;
    Engine::Ref<Engine::SceneObject> _defaultStartPoint;
    Engine::Ref<Engine::SceneObject> _chestTargetPoint;
    Engine::Ref<Engine::SceneObject> _itemsStartPoint;
    Engine::Ref<Engine::SceneObject> _chestGraphicsContainer;
    ChestLootScreenColorSchemeReference _defaultColorScheme;
    Engine::Ref<Engine::Camera> _chestRenderCamera;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<Engine::UI::Image> _logo;
    Engine::Ref<Engine::UI::RectTransform> _grid;
    Engine::Ref<Engine::UI::CanvasGroup> _itemsContainerGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _openButtonGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _continueButtonGroup;
    Engine::Ref<EquipmentItemCard> _equipmentCardTemplate;
    Engine::Ref<BackpackCard> _backpackCardTemplate;
    Engine::Ref<BuildingSkinCard> _buildingSkinCardTemplate;
    Engine::Ref<LootResourceIndicator> _resourceCardTemplate;
    Engine::Ref<PetCard> _petCardTemplate;
    Engine::Ref<Engine::UI::RectTransform> _slotTemplate;
    Engine::Ref<Engine::UI::RectTransform> _itemsContainer;
    Engine::Ref<Engine::UI::Button> _openButton;
    Engine::Ref<Engine::UI::Button> _continueButton;
    Engine::Ref<Engine::UI::Button> _tapToSkipState;
    Engine::Ref<Engine::UI::Graphic> _shade;
    Engine::Ref<Engine::UI::Graphic> _titleText;
    Engine::Ref<Engine::UI::Graphic> _tapToContinueText;
    Engine::Ref<Engine::UI::Graphic> _tapToOpenText;
    Engine::Ref<Engine::UI::Graphic> _spot;
    Engine::Ref<Engine::UI::Graphic> _verticalSpot;
    std::vector<Engine::Ref<Engine::UI::Outline>> _titleOutlines;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _animatedElements;
    Engine::Ref<Engine::UI::RectTransform> _openButtonRect;
    Engine::Ref<Engine::UI::RectTransform> _continueButtonRect;

    Parameters _parameters;
    Engine::Ref<ScreenLootChest> _chestItem;
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, std::shared_ptr<IProduct>>> _cards;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _slots;
    Phase _phase = Phase::Arriving;
    Runtime::ScopedSubscription _openClick;
    Runtime::ScopedSubscription _continueClick;
    Runtime::ScopedSubscription _skipClick;
    void (ChestLootScreen::*_skipStep)() = nullptr;
};

RUNTIME_TYPE_NAME(ChestLootScreen, "Game.ChestLootScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestLootScreen);

// Registers the chest loot screen's component types, so that scene files can name them.
void RegisterChestLootScreenComponentTypes();

}  // namespace Game
