/*
 * Runs one exchange offer on top of BuySomethingControl, which does the paying and the cooldown
 * timer. Initialize sets the row up as a rewarded or a priced offer and gives the base two
 * callbacks, WindowStart and StartWindow, through which the cooldown's start is read from and
 * written to the save. A purchase comes back through Bought into CountUse, which counts it, grants
 * the tool and tells the listeners. The end of the cooldown comes back into ResetAfterCooldown.
 * Every path finds its saved state by _keyPlacement, so that key has to be set before any of them
 * runs.
 */
#include "island_screens/base_exchange_resource_item.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

Engine::Ref<BaseExchangeResourceItem> BaseExchangeResourceItem::Create(
    const BaseExchangeResourceItem& rowTemplate, Engine::SceneObject* parent, ResourceType tool,
    const ResourceItemExchangeRate& exchangeRate, const std::string& rewardedVideoPlacement,
    const std::string& ticketPlacement, const std::string& sourcePlacement) {
    Engine::Ref<BaseExchangeResourceItem> row =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(
            rowTemplate, parent != nullptr ? &parent->Transform() : nullptr);
    // Switched on whatever the template's own state, so a template may be kept hidden.
    row->SceneObject()->SetActive(true);
    row->Initialize(tool, exchangeRate, rewardedVideoPlacement, ticketPlacement, sourcePlacement);
    return row;
}

void BaseExchangeResourceItem::Initialize(ResourceType tool,
                                          const ResourceItemExchangeRate& exchangeRate,
                                          const std::string& rewardedVideoPlacement,
                                          const std::string& ticketPlacement,
                                          const std::string& sourcePlacement) {
    // An offer without a key keeps the title of the scene.
    if (!exchangeRate.TitleLocalizationKey().empty() && _title) {
        _title->SetKey(exchangeRate.TitleLocalizationKey());
    }
    _freeBeforeCooldown = exchangeRate.FreeAmountBeforeCooldown();
    _tool = tool;
    _receivedCount = exchangeRate.ReceivedResourceCount();
    _sourcePlacement = sourcePlacement;
    // For example "ad_rewarded_notenough_event_resource_Stone". Priced rows use the rewarded
    // placement here too, and rows with the same placement and tool share one count and window.
    _keyPlacement = rewardedVideoPlacement + "_" + Runtime::EnumName(tool);
    // Minutes to seconds: 30 becomes 1800. StartWindow divides by 60 to get back.
    _rewardedCooldownInSeconds = exchangeRate.RewardedCoolDown() * 60;
    if (_toolIcon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(tool);
        _toolIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                             : Engine::Ref<Engine::Sprite>());
    }
    // Needs _freeBeforeCooldown and _keyPlacement, both set above.
    RefreshFreeAmount();
    // Before the init, which tells a cooldown that is not running at once.
    _cooldownEnded = OnCooldownTimerEnd.Subscribe([this] { ResetAfterCooldown(); });
    // Both kinds of offer get this same pair, so free uses and cooldown work alike for ads and
    // prices.
    const auto reader = [this] {
        return WindowStart();
    };
    const auto writer = [this](Runtime::DateTime time) {
        StartWindow(time);
    };
    if (exchangeRate.IsByReward()) {
        InitAsRewardedVideo(_receivedCount, _rewardedCooldownInSeconds, reader, writer,
                            rewardedVideoPlacement, ticketPlacement, sourcePlacement);
    } else {
        const ResourceIntPair& price = exchangeRate.Price();
        InitAsResourcePrice(_receivedCount, price.Type(), price.Value(), sourcePlacement,
                            sourcePlacement, _rewardedCooldownInSeconds, reader, writer);
        // Only a priced row can fall short of a resource. The placement is captured by copy, so
        // this handler needs nothing from the row.
        _notEnough = NotEnoughResources.Subscribe(
            [placement = sourcePlacement](ResourceType type, int count) {
                NotEnough::FocusOn(ResourcesHintScreenHintType::Store, type, count, nullptr,
                                   nullptr, placement);
            });
    }
    _bought = Bought.Subscribe([this](int, const std::string&) { CountUse(); });
}

// Without a timers area no use counts as spent. The result can fall below zero: with no free uses,
// one counted use gives -1, so callers test for more than zero.
int BaseExchangeResourceItem::FreeUsesLeft() const {
    const auto timers = CurrentSaveArea<TimersAndOffersArea>();
    return _freeBeforeCooldown - (timers ? timers->GetPlacementUsageAmount(_keyPlacement) : 0);
}

// The use is counted first, so the label shows the new number, and the tool is stored before the
// events, so listeners find it there. OnRewarded goes last because a listener may close the screen
// the row stands on.
void BaseExchangeResourceItem::CountUse() {
    if (const auto timers = CurrentSaveArea<TimersAndOffersArea>()) {
        timers->TrackPlacementUsageAmount(_keyPlacement);
    }
    RefreshFreeAmount();
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        storage->AddResource("PlayerStorage", _tool, _receivedCount, _sourcePlacement, true);
    }
    SuccessPurchase.Raise();
    OnRewarded.Raise(Transform().Position(), {ResourceSet::Create(_tool, _receivedCount)},
                     _sourcePlacement);
}

void BaseExchangeResourceItem::RefreshFreeAmount() {
    if (!_freeAmount) {
        return;
    }
    const int left = FreeUsesLeft();
    _freeAmount->SceneObject()->SetActive(left > 0);
    // The number is captured by value, so the text keeps it until the next refresh; whatever
    // changes the count has to call this again.
    _freeAmount->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [left](const Runtime::CulturePtr&, const std::string& text) {
            return Runtime::Format(text, left);
        }));
}

// While free uses are left the window lies in the past, so the row never locks.
Runtime::DateTime BaseExchangeResourceItem::WindowStart() const {
    const auto timers = CurrentSaveArea<TimersAndOffersArea>();
    // With three free uses, counts 0 to 2 take this branch and the third use reaches the saved
    // date below. With none, the first test fails and the saved date counts from the first use.
    if (timers == nullptr
        || (_freeBeforeCooldown > 0
            && timers->GetPlacementUsageAmount(_keyPlacement) < _freeBeforeCooldown)) {
        return Runtime::DateTime::UnixEpoch();
    }
    return timers->GetRewardedPlacementFirstUsedDate(_keyPlacement);
}

// A window starts at the first use after the last one ended; later uses do not move it.
void BaseExchangeResourceItem::StartWindow(Runtime::DateTime time) {
    const auto timers = CurrentSaveArea<TimersAndOffersArea>();
    if (timers == nullptr) {
        return;
    }
    // With a 30 minute cooldown and a first use at 12:00 the window ends at 12:30: a use at 12:10
    // changes nothing, one at 12:30 or later starts a new window.
    const Runtime::DateTime end = Tarn::DateTimeUtils::SaturatingAddMinutes(
        timers->GetRewardedPlacementFirstUsedDate(_keyPlacement),
        _rewardedCooldownInSeconds / 60.0);
    if (GameSaveServices::Current().UtcNow() >= end) {
        timers->UpdateRewardedPlacementUseTime(_keyPlacement, time);
    }
}

void BaseExchangeResourceItem::ResetAfterCooldown() {
    const auto timers = CurrentSaveArea<TimersAndOffersArea>();
    // The end may be told while free uses are left, since WindowStart then reports a time long
    // past. Clearing the count regardless would hand back spent uses each time a row is made; with
    // one of three used, the count stays at one.
    if (timers != nullptr
        && timers->GetPlacementUsageAmount(_keyPlacement) >= _freeBeforeCooldown) {
        timers->ResetPlacementUsageAmount(_keyPlacement);
    }
    RefreshFreeAmount();
}

// Two of the handlers capture this, so they are dropped before the base is torn down.
void BaseExchangeResourceItem::OnDestroy() {
    _cooldownEnded = {};
    _bought = {};
    _notEnough = {};
    BuySomethingControl::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BaseExchangeResourceItem)
ENGINE_COMPONENT_TYPE(BaseExchangeResourceItem)

}  // namespace Game
