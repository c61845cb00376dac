/*
 * Builds the resource bar and keeps its counters current. The controller copies a template once
 * per listed resource, fills each copy from the player's storage, then listens for changed
 * amounts; both paths go through ConfigureCounter. A counter remembers the amount it showed last
 * and compares the next one with it to decide on a bounce. Taps travel the other way: the button
 * calls the counter's callback, which raises the controller's OnNotEnoughButtonClicked with the
 * resource.
 */
#include "events_ui/game_event_resource_counters.h"

#include <utility>
#include <vector>

#include "events/game_events_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Sets the same four references that Fields() lists, for a counter put together in code. Any of
// them may be empty, as Configure and Bounce test each before use.
void GameEventResourceCounter::SetParts(Parts parts) {
    _icon = std::move(parts.icon);
    _amount = std::move(parts.amount);
    _notEnoughButton = std::move(parts.notEnoughButton);
    _plusButtonRoot = std::move(parts.plusButtonRoot);
}

// Looked up on first use and kept as a plain pointer: the counter does not own the default
// formatter.
Loomwork::BaseNumberFormatter& GameEventResourceCounter::Formatter() {
    if (_formatter == nullptr) {
        _formatter = &Loomwork::AANotationNumberFormatter::Default();
    }
    return *_formatter;
}

void GameEventResourceCounter::Configure(ResourceType type, int amount, bool hasNotEnoughButton,
                                         NotEnoughCallback notEnough) {
    _resourceType = type;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    if (_amount) {
        _amount->SetText(Formatter().FormatNumber(amount));
    }
    // The plus button's root is switched only when there is a button as well; without a button it
    // keeps its state.
    if (_notEnoughButton) {
        if (_plusButtonRoot) {
            _plusButtonRoot->SetActive(hasNotEnoughButton);
        }
        if (hasNotEnoughButton) {
            // Assigning replaces the subscription of an earlier Configure, so a tap calls the
            // callback once however often the amount was refreshed.
            _notEnoughTap =
                _notEnoughButton->OnClick.Subscribe([type, notEnough = std::move(notEnough)] {
                    if (notEnough) {
                        notEnough(type);
                    }
                });
        }
    }
    if (amount > _oldAmount) {
        Bounce();
    }
    // Stored after a drop too, so the comparison is with the last amount and not the highest:
    // after 12 and then 8, a 9 bounces.
    _oldAmount = amount;
    // The new text may need another width, so the layout is rebuilt at once instead of at the next
    // layout pass.
    if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void GameEventResourceCounter::Bounce() {
    // Counted even when there is neither icon nor amount to animate.
    ++_bounces;
    if (_icon) {
        Loomwork::TweeningExtensions::DOBounceSimple(_icon->Transform(), kBounceScale,
                                                     kBounceSeconds);
    }
    if (_amount) {
        Loomwork::TweeningExtensions::DOBounceSimple(_amount->Transform(), kBounceScale,
                                                     kBounceSeconds);
    }
}

void GameEventResourceCounter::OnDestroy() {
    _notEnoughTap.Reset();
}

void GameEventStoreResourcesController::Initialize(GameEventsController& controller,
                                                   bool isExchangeView) {
    // Settled before any counter is made, because ConfigureCounter hands this flag on. An exchange
    // view leaves it false and so has no plus buttons.
    _hasNotEnoughButton = false;
    std::vector<ResourceType> resources;
    if (isExchangeView) {
        resources = controller.GetActiveEventExchangeResources();
    } else {
        const GameEventSettings* settings = controller.GetActiveGameEventSettings();
        _hasNotEnoughButton = settings != nullptr && settings->HasNotEnoughButtonForResources();
        resources = controller.GetActiveEventResourceIndicatorResources();
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    for (const ResourceType type : resources) {
        // A resource listed twice gets one counter. A repeated Initialize likewise adds only the
        // missing ones, and existing counters wait for the next update.
        if (!_resourceCounterTemplate || _resourceCounters.contains(type)) {
            continue;
        }
        // Without a root the copy is made with no parent.
        Engine::Ref<GameEventResourceCounter> counter =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceCounterTemplate, _resourcesRoot ? &_resourcesRoot->Transform() : nullptr);
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        counter->SceneObject()->SetActive(true);
        // A new counter starts from 0, so a stored amount of 5 makes it bounce as it appears.
        ConfigureCounter(*counter, type,
                         SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", type));
        _resourceCounters.emplace(type, counter);
    }
    // Subscribed once the counters exist. A change to a resource without a counter is ignored.
    _resourceUpdated = controller.EventResourceUpdated.Subscribe(
        [this](IGameEventsController&, ResourceType type, int value, int) {
            if (const auto counter = GetCounter(type)) {
                ConfigureCounter(*counter, type, value);
            }
        });
}

// The callback captures the controller, which must therefore outlive the taps on its counters.
void GameEventStoreResourcesController::ConfigureCounter(GameEventResourceCounter& counter,
                                                         ResourceType type, int amount) {
    counter.Configure(type, amount, _hasNotEnoughButton,
                      [this](ResourceType resource) { OnNotEnoughButtonClicked.Raise(resource); });
}

Engine::Ref<GameEventResourceCounter>
GameEventStoreResourcesController::GetCounter(ResourceType type) const {
    // Uses find so that asking for an unknown resource adds no empty entry to the map.
    const auto found = _resourceCounters.find(type);
    return found != _resourceCounters.end() ? found->second
                                            : Engine::Ref<GameEventResourceCounter>();
}

void GameEventStoreResourcesController::OnDestroy() {
    _resourceUpdated.Reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventResourceCounter)
ENGINE_COMPONENT_TYPE(GameEventResourceCounter)
RUNTIME_RECORD_CONVERSIONS(GameEventStoreResourcesController)
ENGINE_COMPONENT_TYPE(GameEventStoreResourcesController)

}  // namespace Game
