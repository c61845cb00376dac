#pragma once

// The mega-pass page of the main event screen, the pass of an event with the triple pass: the
// ladder of GameEventPassLadder with three reward cells per level, free (track 0), mega premium
// (track 1) and super premium (track 2). Each cell holds every reward of its tier and draws each
// with a reward item. A tier cell stays locked until its tier is bought; buying it unlocks that
// track's cells, those in view one after another.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events_ui/game_event_pass_ladder.h"
#include "missions/passes/mega_pass_screen_slot_button.h"
#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/reward_settings.h"
#include "settings/sprite_reference.h"
#include "settings/wardrobe_character_type.h"

namespace Engine::UI {
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEvent;
class GameEventPassProductsSet;
class GameEventsController;
class PassRewardView;

// How one reward of a mega-pass cell is drawn. The event's own coin takes the icon the game
// settings give its resource; any other reward waits for its view's icon. A backpack shown here
// counts as seen.
class GameEventScreenMegaPassRewardItem {
public:
    GameEventScreenMegaPassRewardItem() = default;
    GameEventScreenMegaPassRewardItem(const GameEventScreenMegaPassRewardItem&) = delete;
    GameEventScreenMegaPassRewardItem& operator=(const GameEventScreenMegaPassRewardItem&) = delete;

    // `view` is the reward's view, or none when it is drawn at once.
    void Initialize(const RewardSettings& product, bool displaySpecialIcon,
                    std::shared_ptr<PassRewardView> view);

    const RewardSettings& Product() const { return _product; }

    Game::LootType LootType() const { return _lootType; }

    // The settings' resource icon, when the item shows it (else none).
    const SpriteReference* SettingsIcon() const { return _settingsIcon; }

    // The icon the reward's view prepared shows (it became available).
    bool ShowsViewIcon() const { return _showsViewIcon; }

    // The amount under the icon, or none.
    const std::optional<int>& AmountShown() const { return _amountShown; }

    bool BaseOutlineShown() const { return _baseOutline; }

    bool SecondOutlineShown() const { return _secondOutline; }

    bool BuildingSkinIconShown() const { return _buildingSkinIcon; }

    bool BlueprintIconShown() const { return _blueprintIcon; }

    // The owner named by the outfit's owner icon, when it has one.
    const std::optional<WardrobeCharacterType>& OutfitOwner() const { return _outfitOwner; }

    // The item is hidden: it stops following its view.
    void Disable() { _viewChanged = {}; }

private:
    RewardSettings _product;
    Game::LootType _lootType = Game::LootType::Resource;
    const SpriteReference* _settingsIcon = nullptr;
    bool _showsViewIcon = false;
    std::optional<int> _amountShown;
    bool _baseOutline = false;
    bool _secondOutline = false;
    bool _buildingSkinIcon = false;
    bool _blueprintIcon = false;
    std::optional<WardrobeCharacterType> _outfitOwner;
    std::shared_ptr<PassRewardView> _view;
    Runtime::ScopedSubscription _viewChanged;
};

// A reward cell of the event mega pass: no lock mark; a tap ahead of its level says so with the
// event's alert.
class GameEventScreenMegaPassSlotButton final : public MegaPassScreenSlotButton {
public:
    explicit GameEventScreenMegaPassSlotButton(std::string lockedAlertKey)
        : _lockedAlertKey(std::move(lockedAlertKey)) {}

    std::string RewardReceivedAnalyticsEvent() const override { return "event_get_rewards"; }

    std::string ResourceReceivedPlacement() const override { return "event_pass_slot"; }

    std::string NotAvailableKey() const override;

    std::string BuyPremKey() const override;

    bool IsLockActive() const override { return false; }

    // One item per reward, in the cell's order.
    const std::vector<std::unique_ptr<GameEventScreenMegaPassRewardItem>>& Items() const {
        return _items;
    }

    // Draws every reward of the cell with its item (after Initialize).
    void CreateItems();

private:
    std::string _lockedAlertKey;
    std::vector<std::unique_ptr<GameEventScreenMegaPassRewardItem>> _items;
};

class GameEventScreenMegaPassSlot final : public Engine::Behaviour {
public:
    GameEventScreenMegaPassSlot();
    ~GameEventScreenMegaPassSlot() override;

    // `level` counts from 1; a set with fewer products than buttons gives the extra buttons its
    // last product.
    void Initialize(const GameEventPassProductsSet& set, int level, bool isReached,
                    const GameEvent& record, GameEventsController& controller);
    // Once per slot: its cells become claimable where their tier is owned.
    void SetAsReached(bool isMegaPremiumPurchased, bool isSuperPremiumPurchased);
    // The mega-premium (track 1) and super-premium (track 2) cells of a reached level: with
    // their flare from `delay`, or at once.
    void UnlockPremiumButtons(float delay, float duration);
    void UnlockPremiumButtonsImmediate();
    void UnlockSuperPremiumButtons(float delay, float duration);
    void UnlockSuperPremiumButtonsImmediate();
    void SyncBounceAnimations();
    void PlayButtonBounceAnimation(int buttonIndex);

    int Level() const { return _level; }

    bool IsReached() const { return _isReached; }

    const std::vector<std::unique_ptr<GameEventScreenMegaPassSlotButton>>& Cells() const {
        return _cells;
    }

    template <class Self = GameEventScreenMegaPassSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_number", &Self::_number), Field("_buttons", &Self::_buttons)};
    }

protected:
    void OnDestroy() override;

private:
    void UnlockTrack(int track, float delay, float duration);
    void UnlockTrackImmediate(int track);

    Engine::Ref<Engine::UI::UIText> _number;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _buttons;
    std::vector<std::unique_ptr<GameEventScreenMegaPassSlotButton>> _cells;
    std::vector<Runtime::ScopedSubscription> _taps;
    int _level = 0;
    bool _isReached = false;
};

class GameEventScreenMegaPassPage final : public GameEventPassLadder<GameEventScreenMegaPassSlot> {
public:
    GameEventScreenMegaPassPage();
    ~GameEventScreenMegaPassPage() override;

    template <class Self = GameEventScreenMegaPassPage>
    static constexpr auto Fields() {
        return GameEventPassLadder::Fields<Self>();
    }

protected:
    void SubscribeTiers(GameEventsController& controller) override;
    void ReachSlot(GameEventScreenMegaPassSlot& slot,
                   const GameEventsController* controller) override;
};

RUNTIME_TYPE_NAME(GameEventScreenMegaPassSlot, "Game.GameEventScreenMegaPassSlot");
RUNTIME_TYPE_NAME(GameEventScreenMegaPassPage, "Game.GameEventScreenMegaPassPage");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenMegaPassSlot);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenMegaPassSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenMegaPassPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenMegaPassPage);

}  // namespace Game
