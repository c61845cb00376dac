/*
 * Decides when a store tab's badge shows and keeps it current. An enabled StoreNotification joins
 * the service's controller and passes its tab button's selection on as events; the controller
 * answers those, and changes in the player's resources, by evaluating badges again. Selected tabs
 * sit in a set that updates skip, so an open store's badge stays hidden until its tab is
 * deselected. What the player has already seen is kept in the store's container, not in the
 * controller.
 */
#include "offers/themed_store/facade_store_notification.h"

#include <algorithm>
#include <utility>

#include "hud/notification_badge.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"
#include "ui/widgets/tabs_control.h"

namespace Game {

// Does not own the notification; erasing the entry ends its event subscriptions. The header only
// declares this type, so the destructor has to be defined here, where it is complete.
struct FacadeStoreNotification::Entry {
    StoreNotification* notification = nullptr;
    std::vector<Runtime::ScopedSubscription> subscriptions;
};

FacadeStoreNotification::FacadeStoreNotification(std::shared_ptr<TimersAndOffersArea> stores,
                                                 std::shared_ptr<ResourceStorageArea> resources,
                                                 const FacadeStoreSettings& settings,
                                                 CanBuyAnyProduct canBuyAnyProduct)
    : _stores(std::move(stores))
    , _resources(std::move(resources))
    , _settings(settings)
    , _canBuyAnyProduct(std::move(canBuyAnyProduct)) {}

FacadeStoreNotification::~FacadeStoreNotification() {
    Dispose();
}

void FacadeStoreNotification::Subscribe(StoreNotification& notification) {
    // Matched by address: subscribing a known notification again adds no second pair of handlers
    // but still refreshes its badge.
    const auto known = std::ranges::find(_notifications, &notification, &Entry::notification);
    if (known == _notifications.end()) {
        Entry entry{&notification, {}};
        entry.subscriptions.push_back(notification.Selected.Subscribe(
            [this](StoreNotification& selected) { OnSelected(selected); }));
        entry.subscriptions.push_back(notification.Deselected.Subscribe(
            [this](StoreNotification& deselected) { OnDeselected(deselected); }));
        _notifications.push_back(std::move(entry));
    }
    UpdateStoreNotification(notification.StoreId());
    // Resources are listened to from the first notification until the last one leaves.
    if (_notifications.size() == 1) {
        ListenToResources(true);
    }
}

void FacadeStoreNotification::UnSubscribe(StoreNotification& notification) {
    // A pointer left in the set would keep this badge out of updates after the tab subscribes
    // again.
    _selected.erase(&notification);
    std::erase_if(_notifications,
                  [&](const Entry& entry) { return entry.notification == &notification; });
    notification.SetNotification(false);
    if (_notifications.empty()) {
        ListenToResources(false);
    }
}

// The entries stay listed without their handlers. A second call, such as the destructor's after an
// explicit Dispose, finds nothing more to drop.
void FacadeStoreNotification::Dispose() {
    for (Entry& entry : _notifications) {
        entry.subscriptions.clear();
    }
    ListenToResources(false);
}

void FacadeStoreNotification::UpdateStoreNotification(const std::string& storeId) {
    // A badge's update may change the list (a component disabled by its handlers).
    std::vector<StoreNotification*> due;
    for (const Entry& entry : _notifications) {
        if (!_selected.contains(entry.notification)
            && (storeId.empty() || entry.notification->StoreId() == storeId)) {
            due.push_back(entry.notification);
        }
    }
    for (StoreNotification* notification : due) {
        notification->SetNotification(ShouldShowNotification(notification->StoreId()));
    }
}

// The order matters: an unknown store or one with nothing payable shows no badge even if never
// opened. With a notify amount of 50, an opened store stays quiet at 49 and shows at 50, until it
// is opened while 50 are held.
bool FacadeStoreNotification::ShouldShowNotification(const std::string& storeId) {
    const FacadeStoreContainer& container = _stores->FacadeStore().GetStoreContainer(storeId);
    const StoreDescriptor* descriptor = _settings.GetStoreDescriptor(storeId);
    if (descriptor == nullptr) {
        return false;
    }
    // An empty callback skips this test and does not count as a no.
    if (_canBuyAnyProduct && !_canBuyAnyProduct(storeId)) {
        return false;
    }
    if (!container.WasCheckedByPlayer()) {
        return true;
    }
    return !container.WasNotifyCountChecked
           && StoreCurrency(storeId) >= descriptor->NotifyResourceCount();
}

void FacadeStoreNotification::OnSelected(StoreNotification& notification) {
    FacadeStoreContainer& container =
        _stores->FacadeStore().GetStoreContainer(notification.StoreId());
    container.SetWasCheckedByPlayer(true);
    // Set only if the amount is already held: opening at 30 of 50 leaves it false, so reaching 50
    // later can still show the badge. Once true, it is not evaluated again here.
    if (!container.WasNotifyCountChecked) {
        const StoreDescriptor* descriptor = _settings.GetStoreDescriptor(notification.StoreId());
        container.WasNotifyCountChecked =
            descriptor != nullptr
            && StoreCurrency(notification.StoreId()) >= descriptor->NotifyResourceCount();
    }
    // From here on resource updates pass this badge over, so they cannot bring it back while the
    // store is open.
    _selected.insert(&notification);
    notification.SetNotification(false);
}

void FacadeStoreNotification::OnDeselected(StoreNotification& notification) {
    // Has to come before the update, which would otherwise skip this notification as selected.
    _selected.erase(&notification);
    UpdateStoreNotification(notification.StoreId());
}

void FacadeStoreNotification::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    // The empty id re-evaluates every unselected badge, whichever resource changed.
    UpdateStoreNotification({});
}

int FacadeStoreNotification::StoreCurrency(const std::string& storeId) const {
    const StoreDescriptor* descriptor = _settings.GetStoreDescriptor(storeId);
    return descriptor == nullptr ? 0
                                 : _resources->GetResource(FacadeStoreService::kPlayerStorage,
                                                           descriptor->MainStoreResource());
}

void FacadeStoreNotification::ListenToResources(bool listen) {
    // Dropping the old subscriptions first keeps repeated calls with true from stacking handlers.
    _resourceSubscriptions.clear();
    if (listen) {
        _resourceSubscriptions = _resources->SubscribeResourceUpdates(
            FacadeStoreService::kPlayerStorage, this, &FacadeStoreNotification::OnResourceUpdated);
    }
}

void StoreNotification::SetNotification(bool shouldNotify) {
    if (!_notificationBadge) {
        return;
    }
    if (shouldNotify) {
        _notificationBadge->ShowImmediate(false);
    } else {
        _notificationBadge->HideImmediate();
    }
}

void StoreNotification::OnEnable() {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    // Without an initialized service the tab is still wired below, but no controller hears its
    // events, and `_subscribed` stays false so that OnDisable does not try to leave.
    if (service && service->IsInited()) {
        service->Notification().Subscribe(*this);
        _subscribed = true;
    }
    if (_storeTabButton) {
        _tabSubscriptions.push_back(_storeTabButton->Selected.Subscribe(
            [this](Loomwork::UI::TabButton&) { Selected.Raise(*this); }));
        _tabSubscriptions.push_back(_storeTabButton->Deselected.Subscribe(
            [this](Loomwork::UI::TabButton&) { Deselected.Raise(*this); }));
    }
}

void StoreNotification::OnDisable() {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    // The service is looked up anew, as it may be gone by the time the tab is disabled.
    if (_subscribed && service && service->IsInited()) {
        service->Notification().UnSubscribe(*this);
    }
    _subscribed = false;
    // OnEnable appends to this list, so without clearing it each re-enable would raise the events
    // once more per click.
    _tabSubscriptions.clear();
}

RUNTIME_RECORD_CONVERSIONS(StoreNotification)

}  // namespace Game
