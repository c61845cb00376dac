/*
 * Turns a mission's saved purchase record into a row of indicators and keeps it in step with
 * storage. Initialize finds the price, subscribes to the receiver's storage and creates indicators
 * for what is short; OnResourceUpdated then lowers or removes them, and UpdateVisibleCounters
 * applies the limit. The container's active state carries the price visibility, apart from the
 * indicators' own states. ReleasePanelData has to come before another Initialize, which adds to
 * the lists without clearing them.
 */
#include "meta_screens/task_cards/resources_requiment_panel.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "meta_screens/task_cards/quest_task_card_resource_indicator.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/products_settings.h"

namespace Game {

namespace {

// With three children the pop-in waits 0.4 seconds and then takes 0.2 for each, ending at 0.4 + 3
// * 0.2 = 1.0 seconds.
constexpr float kCountersDelay = 0.4f;
constexpr float kCounterPopTime = 0.2f;

}  // namespace

void ResourcesRequimentPanel::SetParts(
    Engine::Ref<Engine::UI::RectTransform> container,
    Engine::Ref<QuestTaskCardResourceIndicator> indicatorTemplate) {
    _container = std::move(container);
    _template = std::move(indicatorTemplate);
}

// Gets there by two casts, from the condition to a purchase condition and from its receiver to the
// island adapter. A dynamic_cast of null gives null, so a missing condition or a different kind at
// either step ends in null.
LimitedResourceReceiverBase* ResourcesRequimentPanel::ResourceReceiver() const {
    const auto* purchase = dynamic_cast<const PurchaseMissionCondition*>(_condition);
    auto* adapter =
        purchase != nullptr ? dynamic_cast<IslandResourceReceiver*>(purchase->Receiver()) : nullptr;
    return adapter != nullptr ? adapter->Receiver().Get() : nullptr;
}

void ResourcesRequimentPanel::Initialize(const std::string& missionId,
                                         const MissionCondition* condition) {
    // Both fields are set before anything else because ResourceReceiver reads the condition, and
    // OnPriceVisibilityChanged returns early while the mission id is empty.
    _missionId = missionId;
    _condition = condition;
    if (LimitedResourceReceiverBase* receiver = ResourceReceiver();
        receiver != nullptr && !receiver->IsFull()) {
        _priceVisibility = receiver->PriceVisibilityChanged.Subscribe(
            [this](LimitedResourceReceiverBase& changed) { OnPriceVisibilityChanged(changed); });
        // Writes the receiver's current state into the save at once, so the purchase info read
        // below already includes it.
        OnPriceVisibilityChanged(*receiver);
    }
    _maxShown = GameSettings::Get().MissionSettingsInternal().MaxResourceIndicatorCount();

    const std::shared_ptr<GameSaveData> save = CurrentSave();
    MissionsArea::MissionPurchaseInfo info;
    // A mission without a purchase record skips the whole block and reaches the release at the
    // end, with nothing logged.
    if (save && SaveArea<MissionsArea>(save)->TryGetMissionPurchaseInfo(missionId, info)) {
        // The products settings are asked first, and a live-features order is looked up only if
        // they have no price. Since price may point at what order holds, order is declared in this
        // scope and lasts through the loop.
        const std::vector<ResourceSet>* price =
            GameSettings::Get().ProductsSettings().GetProductPrice(info.ProductId, true);
        const LiveFeaturesArea::Order order =
            price == nullptr ? SaveArea<LiveFeaturesArea>(save)->GetOrderUnlimitedResourceReceiver(
                info.ReceiverId)
                             : nullptr;
        if (price == nullptr && order) {
            price = order.get();
        }
        if (price == nullptr) {
            Runtime::Console::LogError("Null price at " + missionId);
        } else {
            _storageId = info.ReceiverId;
            _storageSubscriptions = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
                _storageId, this, &ResourcesRequimentPanel::OnResourceUpdated);
            for (const ResourceSet& set : *price) {
                // Complete resources are recorded too, though they get no indicator. The missing
                // amount is the cost less what is stored: a cost of 10 with 3 stored leaves 7.
                _required.emplace_back(set.Type(), set.Count());
                const int missing =
                    set.Count()
                    - SaveArea<ResourceStorageArea>(save)->GetResource(_storageId, set.Type());
                // A type that the price lists twice gets one indicator at most.
                const bool known = std::ranges::any_of(
                    _indicators, [&set](const auto& entry) { return entry.first == set.Type(); });
                if (missing > 0 && !known && _template && _container) {
                    auto indicator = Tarn::Extensions::EngineClassesExtensions::Instantiate(
                        *_template, &_container->Transform());
                    // The template may be inactive, so its copy is switched on explicitly.
                    indicator->SceneObject()->SetActive(true);
                    indicator->Init(set.Type(), missing);
                    indicator->Transform().SetLocalScale(Engine::Vector3::Zero());
                    _indicators.emplace_back(set.Type(), std::move(indicator));
                }
            }
            SetPriceVisible(info.PriceVisible);
            UpdateVisibleCounters();
        }
    }
    // No record, no price and a fully delivered price all end here; the release also drops the
    // subscriptions made above.
    if (_indicators.empty()) {
        ReleasePanelData();
    }
}

// Saves the receiver's product, id and visibility under the mission, then shows what the updated
// record says, not the receiver's own flag.
void ResourcesRequimentPanel::OnPriceVisibilityChanged(LimitedResourceReceiverBase& receiver) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (_missionId.empty() || !save) {
        return;
    }
    SetPriceVisible(SaveArea<MissionsArea>(save)
                        ->UpdateMissionPurchaseInfo(_missionId, receiver.ProductId(), receiver.Id(),
                                                    receiver.IsPriceVisible())
                        .PriceVisible);
}

void ResourcesRequimentPanel::SetPriceVisible(bool value) {
    if (!_container) {
        return;
    }
    Engine::SceneObject& container = *_container->SceneObject();
    // The pop-in starts only when the container goes from inactive to active, so passing true
    // again doesn't replay it.
    const bool wasShown = container.ActiveSelf();
    container.SetActive(value);
    if (value && !wasShown) {
        ShowCounters();
    }
}

Engine::Sequence ResourcesRequimentPanel::ShowCounters() {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (!_container || _container->Transform().ChildCount() == 0) {
        return sequence;
    }
    sequence.AppendInterval(kCountersDelay);
    Engine::Transform& container = _container->Transform();
    for (int i = 0; i < container.ChildCount(); ++i) {
        Engine::Transform& child = container.GetChild(i);
        sequence.AppendCallback(
            [&child] { child.SetLocalScale(Engine::Vector3::Zero()); });  // at once
        sequence.Append(Engine::TransformTweens::Scale(child, 1, kCounterPopTime)
                            .SetEase(Engine::Ease::OutQuart));
    }
    // The id lets ReleasePanelData kill the sequence through this panel.
    return sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

// Goes by position in the list. With a limit of 4 and five entries, indexes 0 to 3 are on and 4 is
// off; once an earlier entry is erased, the next call switches the last one on.
void ResourcesRequimentPanel::UpdateVisibleCounters() {
    int index = 0;
    for (const auto& [type, indicator] : _indicators) {
        if (indicator) {
            indicator->SceneObject()->SetActive(index < _maxShown);
        }
        ++index;
    }
}

void ResourcesRequimentPanel::OnResourceUpdated(ResourceType type, int count, int /*previous*/,
                                                const std::string& /*place*/) {
    const auto required = std::ranges::find(_required, type, &std::pair<ResourceType, int>::first);
    if (required == _required.end()) {
        return;
    }
    // count is the total now in storage, not the amount just added: 10 required and 10 stored
    // leaves 0, which removes the indicator. It doesn't return if the stock falls later, since
    // only Initialize creates indicators.
    const int missing = required->second - count;
    const auto indicator =
        std::ranges::find(_indicators, type, &decltype(_indicators)::value_type::first);
    if (indicator != _indicators.end()) {
        if (missing < 1) {
            if (indicator->second) {
                Engine::Object::Destroy(indicator->second->SceneObject().Get());
            }
            _indicators.erase(indicator);
        } else if (indicator->second) {
            indicator->second->UpdateAmount(missing);
        }
    }
    // The release empties the list, so the update below has nothing to walk in that case.
    if (_indicators.empty()) {
        ReleasePanelData();
    }
    UpdateVisibleCounters();
}

// Can run again on a panel already released, as happens when Initialize finds nothing to show and
// OnDestroy follows. The container's active state and the limit are left as they are.
void ResourcesRequimentPanel::ReleasePanelData() {
    _storageSubscriptions.clear();
    _storageId.clear();
    _priceVisibility.Reset();
    _missionId.clear();
    _condition = nullptr;
    _required.clear();
    _indicators.clear();
    // Killed before the children are destroyed, because the sequence's callbacks hold plain
    // references to their transforms.
    Engine::Tweens::Kill(this);
    if (_container) {
        Engine::Transform& container = _container->Transform();
        // Runs from the last child to the first, so a child leaving the list can't shift those
        // still to be visited.
        for (int i = container.ChildCount() - 1; i >= 0; --i) {
            Engine::Object::Destroy(container.GetChild(i).SceneObject().Get());
        }
    }
}

std::vector<const QuestTaskCardResourceIndicator*>
ResourcesRequimentPanel::ShownIndicators() const {
    std::vector<const QuestTaskCardResourceIndicator*> shown;
    // Looks at the container's own flag only; whether a parent above it is active plays no part.
    if (!_container || !_container->SceneObject()->ActiveSelf()) {
        return shown;
    }
    for (const auto& [type, indicator] : _indicators) {
        if (indicator && indicator->SceneObject()->ActiveSelf()) {
            shown.push_back(indicator.Get());
        }
    }
    return shown;
}

void ResourcesRequimentPanel::OnDestroy() {
    ReleasePanelData();
}

RUNTIME_RECORD_CONVERSIONS(ResourcesRequimentPanel)
ENGINE_COMPONENT_TYPE(ResourcesRequimentPanel)

}  // namespace Game
