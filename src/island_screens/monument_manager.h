#pragma once

// The service the museum, the monument screens and the museum's badge ask for a monument's
// state, level, price and place. It lives in the host's container under itself and under
// IMonumentLocator (Initialize at launch, Deinit on shut-down); the rules that spend and write
// the save stay on MonumentDescriptor.
//
// ShowMonumentLocation moves the camera to where a monument stands or can be reached: its zone
// on this island, else the gate to its special location (an unvisited one only runs onUnknown),
// else the nearest ship. onStartShow runs only once a focus really starts, and onReturn then
// runs exactly once: when the camera has come back, or when the focus ends early (the level goes,
// the camera resets).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/monument_settings.h"

namespace Game {

// How a monument shows in the museum. Stored as a 32-bit integer; analytics get the names.
enum class MonumentState : std::int32_t {
    Locked = 0,
    Unbuilt = 1,
    BuiltNoUpgrade = 2,
    BuiltCanUpgrade = 3,
    MaxLevel = 4,
};
RUNTIME_TYPE_NAME(MonumentState, "Game.MonumentState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MonumentState);

class IMonumentLocator {
public:
    using Callback = std::function<void()>;

    virtual ~IMonumentLocator() = default;

    // Whether the loaded island lists the monument's zone.
    virtual bool IsMonumentAtTheCurrentLocation(MonumentType type) const = 0;

    // Every callback may be empty.
    virtual void ShowMonumentLocation(MonumentType type, Callback onUnknown, Callback onStartShow,
                                      Callback onReturn) = 0;
};

RUNTIME_TYPE_NAME(IMonumentLocator, "Game.IMonumentLocator");

class IProduct;
class MonumentManager;

// The museum's analytics records, each event with its values as one JSON text.
class MonumentAnalytics {
public:
    static constexpr const char* MuseumAnalyticsSource = "museum";
    static constexpr const char* MonumentAnalyticsSource = "monument";
    static constexpr const char* MonumentListAnalyticsSource = "monument_list";

    explicit MonumentAnalytics(const MonumentManager& manager) : _manager(manager) {}

    // "museum_screen_open" {"monuments": [{"name", "level", "state"}]}: every monument that is
    // not locked, in settings order.
    void TrackMuseumScreenOpened() const;

    // "monument_screen_open" {"name", "level", "source"}; nothing for a type without settings.
    void TrackMonumentScreenOpened(MonumentType type, const std::string& source) const;

    // "monument_hint" {"name"}: the player asked where the monument stands.
    void TrackMonumentSearch(const std::string& monumentId) const;

    // "fossil_recycler_screen_open" {"is_recycle_possible": 1 or 0, "current_progress",
    // "max_progress"}.
    void FossilRecycleScreenOpened(bool isRecyclePossible, int currentProgress,
                                   int maxProgress) const;

    // "fossil_recycler_chest_taken" {"rewards": the product as analytics name it,
    // "reward_index"}; nothing without a product.
    void TrackFossilRecycleRewardReceived(const IProduct* product, int rewardIndex) const;

private:
    const MonumentManager& _manager;
};

class MonumentManager final : public IMonumentLocator {
public:
    MonumentManager() : _analytics(*this) {}

    MonumentManager(const MonumentManager&) = delete;
    MonumentManager& operator=(const MonumentManager&) = delete;

    // Registers the manager under itself and IMonumentLocator; nothing without a host or when
    // one is registered already (a repeated launch).
    static void Initialize();

    // Drops every listener of the monument events, when a manager is registered.
    static void Deinit();

    // The registered manager; null without one.
    static std::shared_ptr<MonumentManager> Get();

    // Both events are MonumentDescriptor's own; the manager keeps no listeners.
    static Runtime::Event<MonumentType>& MonumentCrafted() {
        return MonumentDescriptor::MonumentCrafted();
    }

    static Runtime::Event<MonumentType>& MonumentUpgraded() {
        return MonumentDescriptor::MonumentUpgraded();
    }

    const MonumentAnalytics& Analytics() const { return _analytics; }

    [[nodiscard]] MonumentState GetState(const MonumentDescriptor& descriptor) const;

    // The saved level (0 before the blueprint is crafted).
    [[nodiscard]] int GetUpgradeLevel(const MonumentDescriptor& descriptor) const;

    // The price of the upgrade at the saved level (kept to the list); empty without upgrades.
    [[nodiscard]] ResourceSet GetUpgradePrice(const MonumentDescriptor& descriptor) const;

    // Some monument (hidden ones too) has every fossil of its next level and is not at its top.
    [[nodiscard]] bool HasAnyMonumentToProgress() const;

    bool IsMonumentAtTheCurrentLocation(MonumentType type) const override;

    void ShowMonumentLocation(MonumentType type, Callback onUnknown, Callback onStartShow,
                              Callback onReturn) override;

private:
    MonumentAnalytics _analytics;
};

RUNTIME_TYPE_NAME(MonumentManager, "Game.MonumentManager");

}  // namespace Game
