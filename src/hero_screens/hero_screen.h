#pragma once

// The hero screen, where the player dresses the hero:
// - HeroEquipControl: one slot per wearable kind and the health and attack summaries.
// - HeroScreen: its inventory (inventory.h) shows the owned items that are not worn, the materials
//   and the backpacks; pressing a slot or an equipment card opens the item info screen, whose
//   action button equips the item or takes it off; with the backpacks collection shown, the
//   active-backpack card opens the collection and follows the backpack it leaves worn; the
//   summaries follow the gameplay values (a worn weapon's kind multiplies the attack), and fly a
//   change counter once the screen has loaded. Closing reports a backpack change, asks for the
//   way-out interstitial and closes from its callback; when the scene goes, a net change of health,
//   attack, backpack or worn items asks for one write of the public profile (the worn items
//   compared as a set, so taking an item off and putting it back on is no change).
//
//     HeroScreen::Show(HeroScreen::Parameters{.ShowBackpacksCollection = true}, closed);

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/interstitial_close.h"
#include "hero_screens/inventory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class BackpackCard;
struct BackpacksCollectionResult;
class BackpackCollectionNotification;
class InventoryBackpackCard;
class InventoryBackpacksTab;
class InventoryEquipmentTab;
class PlayerNameField;

class HeroEquipControl final : public Engine::Behaviour {
public:
    using Item = std::shared_ptr<EquipmentItem>;

    // A slot's card was pressed (only while the control is enabled).
    Runtime::Event<EquipmentItemCardBase&> EquipmentCardPressed;

    // Each slot shows the item of its kind, or none.
    void Init(const std::map<EquipmentItemType, Item>& equipment);

    // The first summary of that stat shows the value rounded half to even.
    void UpdateSummary(StatType statType, float value);

    // The first slot of the kind, or none.
    Engine::Ref<EquipmentItemSlot> GetEquipmentSlot(EquipmentItemType type) const;

    // Each slot's item key, the empty key for an empty slot, read now.
    std::vector<Runtime::Guid> CurrentEquipment() const;

    void UpdateLevelUpMarks();

    bool ShowStatsUpdate() const { return _showStatsUpdate; }

    void SetShowStatsUpdate(bool value) { _showStatsUpdate = value; }

    const std::vector<Engine::Ref<EquipmentItemSlot>>& Slots() const { return _currentEquipment; }

    void SetParts(std::vector<Engine::Ref<EquipmentItemSlot>> slots,
                  std::vector<Engine::Ref<EquipmentSummary>> summaries) {
        _currentEquipment = std::move(slots);
        _equipmentSummary = std::move(summaries);
    }

    template <class Self = HeroEquipControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_currentEquipment", &Self::_currentEquipment),
                          Field("_equipmentSummary", &Self::_equipmentSummary)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<EquipmentItemSlot>> _currentEquipment;
    std::vector<Engine::Ref<EquipmentSummary>> _equipmentSummary;
    std::vector<Runtime::ScopedSubscription> _presses;
    bool _showStatsUpdate = false;
};

struct HeroScreenParameters {
    bool ShowBackpacksCollection = false;
};

class HeroScreen final : public Loomwork::UI::UIScreen<HeroScreen, HeroScreenParameters> {
public:
    using Parameters = HeroScreenParameters;

    static constexpr const char* InterstitialPlacement = "ad_interstitial_hero_screen_out";

    // Closes once, after the way-out interstitial.
    void Close();
    using UIScreen::Close;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    const Engine::Ref<HeroEquipControl>& EquipmentControl() const { return _equipmentControl; }

    const Engine::Ref<PlayerNameField>& PlayerNameView() const { return _playerNameField; }

    const Engine::Ref<Inventory>& InventoryView() const { return _inventory; }

    // The inventory's pages; none without an inventory.
    const Engine::Ref<InventoryEquipmentTab>& EquipmentTab() const;

    const Engine::Ref<InventoryMaterialsTab>& MaterialsTab() const;

    const Engine::Ref<InventoryBackpacksTab>& BackpacksTab() const;

    int CurrentHealth() const { return _currentHealth; }

    int CurrentAttack() const { return _currentAttack; }

    const Engine::Ref<BackpackCard>& ActiveBackpackCard() const { return _activeBackpackCard; }

    // True while the item info screen, the backpacks collection or the spheres' popup is open;
    // presses are ignored then.
    bool IsChildPopupOpen() const { return _lockChildPopupOpening; }

    // A card was pressed (a slot or an equipment card), as their buttons do.
    void OnItemPressed(EquipmentItemCardBase& card);

    // The active-backpack card was pressed, as its button does.
    void OnActiveBackpackCardPressed();

    // A card of the backpacks page was pressed: an owned backpack not worn is put on.
    void OnBackpackCardPressed(InventoryBackpackCard& card);

    // The where-to-get popup of the ascension spheres that a material card's info button opens
    // (the raid hub's, opened by name). A place chosen in it closes the hero screen, and the
    // camera flies to the place as it closes.
    static constexpr const char* SpheresHintScreenName = "AscensionSpheresHintScreen";

    // A material card's info button was pressed: the spheres' popup opens over the screen.
    void OnMaterialInfoRequested();

    struct Views {
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<PlayerNameField> playerNameField;
        Engine::Ref<Engine::UI::UIText> playerLevel;
        Engine::Ref<HeroEquipControl> equipmentControl;
        Engine::Ref<Inventory> inventory;
        Engine::Ref<BackpackCard> activeBackpackCard;
        Engine::Ref<BackpackCollectionNotification> backpackCollectionNotification;
    };

    void SetViews(Views views);

    template <class Self = HeroScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_closeButton", &Self::_closeButton),
            Field("_playerNameField", &Self::_playerNameField),
            Field("_playerLevel", &Self::_playerLevel),
            Field("_equipmentControl", &Self::_equipmentControl),
            Field("_inventory", &Self::_inventory),
            Field("_activeBackpackCard", &Self::_activeBackpackCard),
            Field("_backpackCollectionNotification", &Self::_backpackCollectionNotification)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void OnValueChanged(StatType stat, float value);
    void Equip(const std::shared_ptr<EquipmentItem>& item);
    void UnEquip(EquipmentItemSlot& slot);
    void CheckProfile();
    void ShowActiveBackpack(bool shown);
    void OnBackpacksCollectionClosed(const BackpacksCollectionResult& result);

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<PlayerNameField> _playerNameField;
    Engine::Ref<Engine::UI::UIText> _playerLevel;
    Engine::Ref<HeroEquipControl> _equipmentControl;
    Engine::Ref<Inventory> _inventory;
    Engine::Ref<BackpackCard> _activeBackpackCard;
    Engine::Ref<BackpackCollectionNotification> _backpackCollectionNotification;

    bool _lockChildPopupOpening = false;
    // The hub place the spheres' popup chose, shown as the screen closes; 0 for none.
    int _hintPlace = 0;
    std::vector<std::pair<EquipmentItemType, Runtime::Guid>> _initialEquipment;
    std::string _initialBackpack;
    bool _wasBackpackChangeManual = false;
    std::optional<int> _initialHealth;
    std::optional<int> _initialAttack;
    int _currentHealth = 0;
    int _currentAttack = 0;
    bool _loaded = false;
    InterstitialClose _close{InterstitialPlacement};
    Runtime::ScopedSubscription _closeClick;
    Runtime::ScopedSubscription _attackPower;
    Runtime::ScopedSubscription _health;
    Runtime::ScopedSubscription _slotPressed;
    Runtime::ScopedSubscription _pagePressed;
    Runtime::ScopedSubscription _activeBackpackPressed;
    Runtime::ScopedSubscription _backpackPagePressed;
    std::vector<Runtime::ScopedSubscription> _materialInfo;
};

RUNTIME_TYPE_NAME(HeroEquipControl, "Game.HeroEquipControl");
RUNTIME_TYPE_NAME(HeroScreen, "Game.HeroScreen");

// The conversions of these components' fields compile once, in hero_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroEquipControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroScreen);

}  // namespace Game
