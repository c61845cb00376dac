/*
 * Derives each monument's state from settings and save, finds where a monument stands so the
 * camera can show it, and sends the related analytics events. States are computed on request and
 * not stored here, so they follow the save and the descriptors. The analytics methods read level
 * and state back through the manager. Showing a location tries the current island first, then a
 * gate to the monument's special location, then the ship, and all three end in one camera helper
 * that pairs the start and return callbacks.
 */
#include "island_screens/monument_manager.h"

#include <utility>
#include <vector>

#include "buildings/monument_trigger.h"
#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "missions/guidance/nearest.h"
#include "missions/story/island_missions_set.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/quill_kit.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "store/rewards/product.h"
#include "world/view/gameplay_camera.h"

namespace Game {

// The names of these members are sent as the state in the museum event, so renaming one changes
// the analytics data.
RUNTIME_ENUM_MEMBERS(MonumentState, Locked, Unbuilt, BuiltNoUpgrade, BuiltCanUpgrade, MaxLevel)

namespace {

void SendMonumentEvent(const std::string& name, const Runtime::JsonObjectText& data) {
    QuillKitInternal::QuillKit::trackEvent(name, data.Text());
}

// onReturn exactly once: when the camera calls back, or when the camera lets go of the callback
// without calling it (its focus was cut short).
class ReturnOnce {
public:
    explicit ReturnOnce(IMonumentLocator::Callback onReturn) : _onReturn(std::move(onReturn)) {}

    // A copy would hold the callback too and run it a second time.
    ReturnOnce(const ReturnOnce&) = delete;
    ReturnOnce& operator=(const ReturnOnce&) = delete;

    ~ReturnOnce() { Run(); }

    void Run() {
        // The member is emptied before the call, so a nested Run, or the destructor afterwards,
        // finds nothing to call.
        if (IMonumentLocator::Callback onReturn = std::exchange(_onReturn, nullptr)) {
            onReturn();
        }
    }

private:
    IMonumentLocator::Callback _onReturn;
};

// Without a camera neither callback runs. Otherwise onStartShow runs before the focus begins, and
// onReturn follows once the camera finishes or drops its callback.
void Focus(Engine::Transform& target, const IMonumentLocator::Callback& onStartShow,
           IMonumentLocator::Callback onReturn) {
    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    if (!camera) {
        return;
    }
    if (onStartShow) {
        onStartShow();
    }
    // Shared because the lambda given to the camera may be copied while ReturnOnce may not. When
    // the last copy is released without being called, the destructor runs the callback, so screens
    // hidden at the start still come back.
    auto once = std::make_shared<ReturnOnce>(std::move(onReturn));
    static_cast<void>(camera->FocusTarget(
        target.SceneObject(), 0,
        GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), {},
        [once] { once->Run(); }, {}, false));
}

}  // namespace

void MonumentAnalytics::TrackMuseumScreenOpened() const {
    std::vector<Runtime::JsonObjectText> monuments;
    for (const MonumentDescriptor& descriptor : GameSettings::Get().MonumentDescriptors()) {
        const MonumentState state = _manager.GetState(descriptor);
        // Locked monuments are left out of the list; the event is still sent when the list is
        // empty.
        if (state == MonumentState::Locked) {
            continue;
        }
        Runtime::JsonObjectText& monument = monuments.emplace_back();
        monument.Add("name", descriptor.Id())
            .Add("level", _manager.GetUpgradeLevel(descriptor))
            .Add("state", Runtime::EnumName(state));
    }
    SendMonumentEvent("museum_screen_open", Runtime::JsonObjectText().Add("monuments", monuments));
}

void MonumentAnalytics::TrackMonumentScreenOpened(MonumentType type,
                                                  const std::string& source) const {
    const MonumentDescriptor* descriptor = GameSettings::Get().GetMonumentDescriptor(type);
    // A type without a descriptor sends no event.
    if (descriptor == nullptr) {
        return;
    }
    SendMonumentEvent("monument_screen_open",
                      Runtime::JsonObjectText()
                          .Add("name", descriptor->Id())
                          .Add("level", _manager.GetUpgradeLevel(*descriptor))
                          .Add("source", source));
}

void MonumentAnalytics::TrackMonumentSearch(const std::string& monumentId) const {
    SendMonumentEvent("monument_hint", Runtime::JsonObjectText().Add("name", monumentId));
}

void MonumentAnalytics::FossilRecycleScreenOpened(bool isRecyclePossible, int currentProgress,
                                                  int maxProgress) const {
    SendMonumentEvent("fossil_recycler_screen_open",
                      Runtime::JsonObjectText()
                          .Add("is_recycle_possible", isRecyclePossible ? 1 : 0)
                          .Add("current_progress", currentProgress)
                          .Add("max_progress", maxProgress));
}

// A null product sends nothing; otherwise its own analytics text or data goes out together with
// the index.
void MonumentAnalytics::TrackFossilRecycleRewardReceived(const IProduct* product,
                                                         int rewardIndex) const {
    if (product == nullptr) {
        return;
    }
    SendMonumentEvent("fossil_recycler_chest_taken",
                      Runtime::JsonObjectText()
                          .Add("rewards", product->AnalyticsRepresentation())
                          .Add("reward_index", rewardIndex));
}

// Does nothing without an app host or when a manager is already registered, so repeated calls keep
// the first one. The interface and the concrete type are both bound, and Get relies on the
// concrete binding.
void MonumentManager::Initialize() {
    if (Halden::AppHost::Instance() == nullptr || Get()) {
        return;
    }
    Halden::Ioc::CreateService<MonumentManager>(Halden::AppHost::ServiceContainer(),
                                                std::make_shared<MonumentManager>())
        .ExclusivelyBindTo<IMonumentLocator>()
        .ExclusivelyBindTo<MonumentManager>()
        .AsSingleton();
}

void MonumentManager::Deinit() {
    if (Get()) {
        MonumentDescriptor::Deinit();
    }
}

// Null when there is no app host, so callers test the result before using it.
std::shared_ptr<MonumentManager> MonumentManager::Get() {
    if (Halden::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return Halden::Ioc::GetService<MonumentManager>(Halden::AppHost::ServiceContainer());
}

// The order of checks decides the result. The maximum level wins even without a purchases area;
// after that, a missing area means Locked.
MonumentState MonumentManager::GetState(const MonumentDescriptor& descriptor) const {
    if (descriptor.IsMaxLevel()) {
        return MonumentState::MaxLevel;
    }
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases) {
        return MonumentState::Locked;
    }
    const bool purchased = purchases->IsProductBlueprintPurchased(descriptor.Id());
    const bool used = purchases->IsProductBlueprintUsed(descriptor.Id());
    // Both marks are needed to count as built. A blueprint purchased but not used falls through to
    // the last line and is Unbuilt.
    if (purchased && used) {
        return descriptor.IsEnoughFossilsForUpgrade() ? MonumentState::BuiltCanUpgrade
                                                      : MonumentState::BuiltNoUpgrade;
    }
    // An empty tile id needs no tile; a missing mapping counts as a tile not bought.
    bool tileBought = false;
    const MonumentSettings& settings = GameSettings::Get().GetMonumentSettings();
    if (settings.HasEmptyOwnerTile(descriptor.Type())) {
        tileBought = true;
    } else if (const std::optional<std::string> tile =
                   settings.GetTileOwnerIdForMonument(descriptor.Type())) {
        tileBought = purchases->IsProductPurchased(*tile);
    }
    // Any one of the three is enough. With the tile not bought and no blueprint, a single fossil
    // still gives Unbuilt; with none of them the monument is Locked.
    return tileBought || purchased || descriptor.HasAnyFossils() ? MonumentState::Unbuilt
                                                                 : MonumentState::Locked;
}

int MonumentManager::GetUpgradeLevel(const MonumentDescriptor& descriptor) const {
    return descriptor.Level();
}

// Looks the descriptor up again by type and takes the price for the current level. A missing
// descriptor or a level without an upgrade gives an empty set.
ResourceSet MonumentManager::GetUpgradePrice(const MonumentDescriptor& descriptor) const {
    const MonumentDescriptor* settings =
        GameSettings::Get().GetMonumentDescriptor(descriptor.Type());
    const MonumentUpgradeDescriptor* upgrade =
        settings != nullptr ? settings->GetMonumentUpgradeDescriptor(GetUpgradeLevel(descriptor))
                            : nullptr;
    return upgrade != nullptr ? upgrade->UpgradePrice() : ResourceSet{};
}

bool MonumentManager::HasAnyMonumentToProgress() const {
    for (const MonumentDescriptor& descriptor : GameSettings::Get().MonumentDescriptors()) {
        // The level is tested as well, so a finished monument with fossils to spare does not
        // count. Locked or hidden monuments are not filtered out.
        if (descriptor.IsEnoughFossilsForUpgrade() && !descriptor.IsMaxLevel()) {
            return true;
        }
    }
    return false;
}

// Looks only at the triggers of the current island set; without a set the answer is false.
bool MonumentManager::IsMonumentAtTheCurrentLocation(MonumentType type) const {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return false;
    }
    for (const Engine::Ref<MonumentTrigger>& trigger : set->Monuments()) {
        if (trigger && trigger->MonumentType() == type) {
            return true;
        }
    }
    return false;
}

// At most one place is focused. Some paths end with no callback at all, such as a missing island
// set, descriptor or ship, so a caller must not depend on onReturn to undo something it did before
// calling.
void MonumentManager::ShowMonumentLocation(MonumentType type, Callback onUnknown,
                                           Callback onStartShow, Callback onReturn) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return;
    }
    for (const Engine::Ref<MonumentTrigger>& trigger : set->Monuments()) {
        if (trigger && trigger->MonumentType() == type) {
            // Moving the callback inside the loop is fine because the method returns right after.
            Focus(trigger->Transform(), onStartShow, std::move(onReturn));
            return;
        }
    }
    const MonumentDescriptor* descriptor = GameSettings::Get().GetMonumentDescriptor(type);
    if (descriptor == nullptr) {
        Runtime::Console::LogError(
            Runtime::Format("MonumentDescriptor not found for type {0}", Runtime::EnumName(type)));
        return;
    }
    if (const std::string& location = descriptor->SpecialLocation(); !location.empty()) {
        const std::shared_ptr<LocationArea> locations = CurrentSaveArea<LocationArea>();
        // A missing location area counts as not visited. The player then gets onUnknown instead of
        // a camera move, and neither of the other callbacks runs.
        if (!locations || !locations->LocationWasVisited(location)) {
            if (onUnknown) {
                onUnknown();
            }
            return;
        }
        // A visited location without a gate in this set falls through to the ship, just as a
        // monument with no special location does.
        if (IslandGate* gate = set->GetBaseGateByTargetLevel(location)) {
            Focus(gate->Transform(), onStartShow, std::move(onReturn));
            return;
        }
    }
    if (Engine::Transform* ship = Nearest::Ship()) {
        Focus(*ship, onStartShow, std::move(onReturn));
    }
}

}  // namespace Game
