/*
 * Shows a VIP chest that is either ready or counting down, and opens it on a click. A panel takes
 * its container when enabled, draws the current state and then follows the container's changes;
 * the notification does the same for a badge. Collecting goes by the saved ready time: it moves
 * that time on first, then gives the reward, announces the opening and shows the loot. Two static
 * events tell listeners what a panel shows and what was opened.
 */
#include "store/vip/vip_chest.h"

#include <limits>
#include <span>

#include "extensions/core/time_span_extensions.h"
#include "game/clock/time_manager.h"
#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "settings/game_settings.h"
#include "settings/vip_chest_settings.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"
#include "store/vip/vip_chest_container.h"
#include "store/vip/vip_chest_notifications_handler.h"
#include "store/vip/vip_store_button.h"
#include "ui/screens/alerts_service.h"

namespace Game {

namespace {

// The container of `id` while its descriptor is active; none for an inactive or unknown id.
std::shared_ptr<VipChestContainer> ActiveContainer(const std::string& id) {
    const auto* descriptor = GameSettings::Get().GetVipChestSettings().GetVipChestDescriptor(id);
    const Engine::Ref<VipChestNotificationsHandler>& handler =
        VipChestNotificationsHandler::Instance();
    // A missing handler counts like an inactive chest, so callers have just one empty case to deal
    // with.
    if (descriptor == nullptr || !descriptor->IsActive() || !handler) {
        return nullptr;
    }
    return handler->GetContainer(id);
}

}  // namespace

Runtime::Event<const VIPChest::Opening&>& VIPChest::Opened() {
    // A local static gives every panel the same event, made on first use, so listeners need no
    // particular panel.
    static Runtime::Event<const Opening&> event;
    return event;
}

Runtime::Event<const VIPChest::Shown&>& VIPChest::StateShown() {
    static Runtime::Event<const Shown&> event;
    return event;
}

void VIPChest::Awake() {
    if (_collectVipChestButton) {
        _click = _collectVipChestButton->OnClick.Subscribe([this] { CollectVipChest(); });
    }
}

void VIPChest::OnEnable() {
    _container = ActiveContainer(_id);
    if (!_container) {
        // Without an active chest the panel hides itself and its extra objects, and subscribes to
        // nothing.
        SceneObject()->SetActive(false);
        for (const Engine::Ref<Engine::SceneObject>& each : _additionalObjects) {
            if (each) {
                each->SetActive(false);
            }
        }
        return;
    }
    _state = _container->StateChanged.Subscribe([this](bool ready) { ApplyState(ready); });
    // The subscription hears only later changes, so the state at this moment is applied by hand.
    ApplyState(_container->IsReady());
}

void VIPChest::OnDisable() {
    // The subscription goes first, so no state change arrives once the container is dropped.
    _state.Reset();
    _container = nullptr;
}

void VIPChest::Update() {
    // Only a waiting chest needs new text each frame; ApplyState hides the timer of a ready one.
    if (_container && !_container->IsReady()) {
        ShowCountdown();
    }
}

void VIPChest::ShowCountdown() {
    if (_timer && _container) {
        _timer->SetText(
            Tarn::Extensions::TimeSpanExtensions::ToHHMMSS(_container->TimeToOpenNextChest()));
    }
}

void VIPChest::ApplyState(bool ready) {
    if (_readyLabel) {
        _readyLabel->SetActive(ready);
    }
    if (_timer) {
        _timer->SceneObject()->SetActive(!ready);
    }
    // A panel without the state's picture keeps the one it shows.
    if (const Engine::Ref<Engine::Sprite>& picture = ready ? _readyIcon : _notReadyIcon;
        _icon && picture) {
        _icon->SetSprite(picture);
    }
    if (_animator) {
        _animator->SetTrigger(ready ? "Active" : "Inactive");
    }
    if (_vipShineFX) {
        _vipShineFX->SetActive(ready);
    }
    if (_getText) {
        _getText->SceneObject()->SetActive(ready);
    }
    // The text is renewed before the event below, which passes the timer's text on to listeners.
    if (!ready) {
        ShowCountdown();
    }
    // The text is empty for a ready chest and for a panel without a timer; otherwise it is the
    // countdown just written.
    StateShown().Raise(Shown{_id, ready, ready || !_timer ? std::string() : _timer->Text()});
}

void VIPChest::CollectVipChest() {
    const Engine::Ref<VipChestNotificationsHandler>& handler =
        VipChestNotificationsHandler::Instance();
    const auto* descriptor = GameSettings::Get().GetVipChestSettings().GetVipChestDescriptor(_id);
    // The saved time decides, not the container's last frame: a second click in the same frame
    // finds the chest already waiting.
    if (!handler || descriptor == nullptr || !VipChestNotificationsHandler::IsChestReadyNow(_id)) {
        // A missing handler or descriptor gets the same wait message as a chest that is not due.
        Loomwork::AlertsServiceExtensions::TryShowLocalizedMessage(WaitMessageKey,
                                                                   WaitMessageSeconds);
        return;
    }
    const std::shared_ptr<IProduct> product =
        ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, _id, 1, 0);
    // Checked before the ready time moves, so a chest without a reward does not use up its turn.
    if (!product) {
        Runtime::Console::LogError("The VIP chest '" + _id + "' has no reward chest.");
        return;
    }
    const Runtime::DateTime next = VipChestNextReadyTime(
        TimeManager::UTCNow(), descriptor->UpdateHour(), descriptor->PeriodDays());
    // Saved before the reward is given, so from here on a further click is turned away by the
    // readiness check above.
    handler->SetVipChestReadyTime(_id, next);
    AnalyticsHelper::TrackVIPChestTaken(_id);
    // The timer shrinks while the loot shows.
    if (_timer) {
        // Scaled to zero rather than deactivated, which leaves the active flag to ApplyState;
        // `LootShown` below restores the scale.
        _timer->Transform().SetLocalScale({0, 0, 0});
    }
    // The span covers the single local product, which lives until this method returns.
    RewardUtils::GiveReward(std::span(&product, 1), _id, nullptr, false);
    Opening opening{_id, {}, next};
    // Only a chest product carries content; for another kind the event goes out with empty
    // content.
    if (const auto* chest = dynamic_cast<const ChestProduct*>(product.get())) {
        opening.Content = chest->Content();
    }
    Opened().Raise(opening);
    GivenChestLoot loot;
    loot.Chest = product;
    loot.TemplateId = Default;
    loot.Placement = _id;
    loot.TitleKey = RewardTitleKey;
    if (_icon) {
        loot.ScreenChest = _icon->SceneObject();
    }
    loot.ColorScheme = ChestLootScreenColorScheme::Resolve(_vipChestColorScheme);
    // Captures the timer reference and not the panel, so the callback does not depend on the panel
    // still being there when the loot has been shown.
    loot.LootShown = [timer = _timer] {
        if (timer) {
            timer->Transform().SetLocalScale({1, 1, 1});
        }
    };
    HudServices::Current().ShowGivenChestLoot(std::move(loot));
}

void VIPChest::SetVipChestReady() {
    if (const Engine::Ref<VipChestNotificationsHandler>& handler =
            VipChestNotificationsHandler::Instance()) {
        // The lowest 32-bit value, -2147483648 seconds from the Unix epoch, falls in December
        // 1901, so the saved time is long past and the chest counts as due.
        handler->SetVipChestReadyTime(
            _id, Runtime::FromUnixTimeSeconds(std::numeric_limits<std::int32_t>::min()));
    }
}

void VIPChestNotification::OnEnable() {
    _container = ActiveContainer(_id);
    if (_container) {
        _state = _container->StateChanged.Subscribe([this](bool ready) { Show(ready); });
    }
    // Runs without a container too: the badge is then hidden, while the notification's own object
    // stays active, unlike the chest panel.
    Show(_container && _container->IsReady());
}

void VIPChestNotification::OnDisable() {
    _state.Reset();
    _container = nullptr;
}

void VIPChestNotification::Show(bool ready) {
    if (_notificationBadge) {
        _notificationBadge->SetActive(ready);
    }
}

RUNTIME_RECORD_CONVERSIONS(VIPChest)
RUNTIME_RECORD_CONVERSIONS(VIPChestNotification)

void RegisterStoreVipComponentTypes() {
    Engine::ComponentTypes::Register<VipChestNotificationsHandler>();
    Engine::ComponentTypes::Register<VIPChest>();
    Engine::ComponentTypes::Register<VIPChestNotification>();
    Engine::ComponentTypes::Register<VipStoreButton>();
}

}  // namespace Game
