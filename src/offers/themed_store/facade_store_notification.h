#pragma once

// The themed stores' badges. A store's tab shows one while the player has never opened the
// store, or, once opened, when the player holds at least the store's notify amount of its
// currency and has not opened it with that much in this run; never while no product of the
// store is payable. `StoreNotification` is the tab's component that owns the badge.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Loomwork::UI {
class TabButton;
}

namespace Game {

class TimersAndOffersArea;
class FacadeStoreSettings;
class NotificationBadge;
class ResourceStorageArea;
class StoreNotification;

class FacadeStoreNotification {
public:
    using CanBuyAnyProduct = std::function<bool(const std::string& storeId)>;

    FacadeStoreNotification(std::shared_ptr<TimersAndOffersArea> stores,
                            std::shared_ptr<ResourceStorageArea> resources,
                            const FacadeStoreSettings& settings, CanBuyAnyProduct canBuyAnyProduct);
    ~FacadeStoreNotification();

    FacadeStoreNotification(const FacadeStoreNotification&) = delete;
    FacadeStoreNotification& operator=(const FacadeStoreNotification&) = delete;

    void Subscribe(StoreNotification& notification);
    void UnSubscribe(StoreNotification& notification);
    // Lets go of every notification's events and of the player's resources.
    void Dispose();

    // Re-evaluates the unselected badges of one store, or of every store for an empty id.
    void UpdateStoreNotification(const std::string& storeId);

    [[nodiscard]] bool ShouldShowNotification(const std::string& storeId);

private:
    struct Entry;

    void OnSelected(StoreNotification& notification);
    void OnDeselected(StoreNotification& notification);
    void OnResourceUpdated(ResourceType type, int current, int previous,
                           const std::string& placement);
    int StoreCurrency(const std::string& storeId) const;
    void ListenToResources(bool listen);

    std::vector<Entry> _notifications;
    std::set<const StoreNotification*> _selected;
    std::shared_ptr<TimersAndOffersArea> _stores;
    std::shared_ptr<ResourceStorageArea> _resources;
    const FacadeStoreSettings& _settings;
    CanBuyAnyProduct _canBuyAnyProduct;
    std::vector<Runtime::ScopedSubscription> _resourceSubscriptions;
};

// A store tab's badge: subscribed to the service's badge controller while enabled; a tab button,
// when set, reports the tab's selection.
class StoreNotification final : public Engine::Behaviour {
public:
    Runtime::Event<StoreNotification&> Selected;
    Runtime::Event<StoreNotification&> Deselected;

    const std::string& StoreId() const { return _storeId; }

    const Engine::Ref<NotificationBadge>& Badge() const { return _notificationBadge; }

    void SetParts(std::string storeId, Engine::Ref<NotificationBadge> badge,
                  Engine::Ref<Loomwork::UI::TabButton> tab) {
        _storeId = std::move(storeId);
        _notificationBadge = std::move(badge);
        _storeTabButton = std::move(tab);
    }

    // Shows the badge at once without bouncing, or hides it at once.
    void SetNotification(bool shouldNotify);

    template <class Self = StoreNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_storeId", &Self::_storeId),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_storeTabButton", &Self::_storeTabButton)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _storeId;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Ref<Loomwork::UI::TabButton> _storeTabButton;
    std::vector<Runtime::ScopedSubscription> _tabSubscriptions;
    bool _subscribed = false;
};

RUNTIME_TYPE_NAME(StoreNotification, "Game.StoreNotification");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreNotification);

}  // namespace Game
