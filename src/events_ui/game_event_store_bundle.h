#pragma once

// One bundle card of the live event's offers page: a row of its rewards, the purchases left (for
// a limited bundle), a discount badge and the ticket-or-ad button that gets it. A bundle bought
// to its count shows its timer icon instead of its counter and button. A tap on the card presses
// its visible button; a used ticket or a watched ad is reported and the bundle granted through
// the events controller, which raises EventBundlePurchased once its rewards were shown.
//
//     card->Initialize(bundleSettings, events);
//     card->UpdateState();

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventsController;
class IProduct;
class ProductViewItem;
class TicketRewardedVideoButtonModule;
struct GameEventBundleSettings;

class GameEventStoreBundle final : public Engine::Behaviour {
public:
    static constexpr const char* kAdPlacement = "ad_rewarded_game_event_bundle";
    static constexpr const char* kTicketPlacement = "event_store_screen";

    GameEventStoreBundle();
    ~GameEventStoreBundle() override;

    // Once per card.
    void Initialize(const GameEventBundleSettings& settings, GameEventsController& controller);
    // The counter, the button and the timer icon from the bundle's purchase record.
    void UpdateState();

    const GameEventBundleSettings& BundleSettings() const { return *_settings; }

    // The bundle's rewards as products, one per reward item shown.
    const std::vector<std::shared_ptr<IProduct>>& Items() const { return _items; }

    const std::vector<Engine::Ref<ProductViewItem>>& ItemViews() const { return _itemViews; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    const Engine::Ref<TicketRewardedVideoButtonModule>& AdButton() const { return _adButton; }

    // Bought to its count: the timer icon shows.
    [[nodiscard]] bool IsUsedUp() const;

    template <class Self = GameEventStoreBundle>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardTemplate", &Self::_rewardTemplate),
                          Field("_rewardsRoot", &Self::_rewardsRoot),
                          Field("_button", &Self::_button),
                          Field("_adButton", &Self::_adButton),
                          Field("_timerIcon", &Self::_timerIcon),
                          Field("_counter", &Self::_counter),
                          Field("_counterKey", &Self::_counterKey),
                          Field("_discountBadge", &Self::_discountBadge),
                          Field("_discountValue", &Self::_discountValue),
                          Field("_discountKey", &Self::_discountKey)};
    }

protected:
    void OnDestroy() override;

private:
    void AddItem(std::shared_ptr<IProduct> product);
    void ShowAdButton();
    void PressVisibleButton();
    void OnTicketAdUsed(bool usedTicket, bool success);

    Engine::Ref<ProductViewItem> _rewardTemplate;
    Engine::Ref<Engine::SceneObject> _rewardsRoot;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<TicketRewardedVideoButtonModule> _adButton;
    Engine::Ref<Engine::SceneObject> _timerIcon;
    Engine::Ref<Engine::UI::UIText> _counter;
    std::string _counterKey;
    Engine::Ref<Engine::SceneObject> _discountBadge;
    Engine::Ref<Engine::UI::UIText> _discountValue;
    std::string _discountKey;

    // A copy: the settings may be replaced while the card shows.
    std::unique_ptr<GameEventBundleSettings> _settings;
    // The manager owns the controller; the card only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    std::vector<std::shared_ptr<IProduct>> _items;
    std::vector<Engine::Ref<ProductViewItem>> _itemViews;
    Runtime::ScopedSubscription _tap;
    Runtime::ScopedSubscription _ticketAdUsed;
};

RUNTIME_TYPE_NAME(GameEventStoreBundle, "Game.GameEventStoreBundle");

// The conversions of the card's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreBundle);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreBundle);

}  // namespace Game
