/*
 * Decides which event character portraits an island shows and runs the countdown of the live
 * event. The container passes the island's map entry to its indicators, and each one checks the
 * settings, the live-events controller and the save before it switches its root object. The timer
 * component works apart from them: it takes the same controller from the game manager once, at its
 * start, and polls it for the time left.
 */
#include "meta_screens/islands_map/island_character_slots.h"

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "settings/game_settings.h"
#include "settings/settlement_settings.h"
#include "settings/sprite_lookup.h"
#include "settings/sprite_reference.h"
#include "settings/unlimited_unlocable_settings.h"
#include "settings/wild_island_settings.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

void IslandGameEventCharacterIndicator::Initialize(
    const GameSettings::IslandMapContainer& container) {
    CheckIsAvailable(container.LevelName());
    if (_characterIcon) {
        // The settings name the portrait; the loader leaves such names unresolved.
        const SpriteReference* sprite = GameSettings::Get().GetNPCSprite(_npcType);
        // A type without a portrait in the settings clears the icon. The portrait is set even
        // while the indicator is hidden, so a later activation needs no further set-up.
        _characterIcon->SetSprite(sprite != nullptr ? LookUpSprite(*sprite)
                                                    : Engine::Ref<Engine::Sprite>());
    }
}

void IslandGameEventCharacterIndicator::CheckIsAvailable(const std::string& levelName) {
    if (!IsAvailable(levelName)) {
        SetCharacterActive(false);
        return;
    }
    const auto liveFeatures = CurrentSaveArea<LiveFeaturesArea>();
    // There is no branch for a locked character or an absent save area: the root then keeps its
    // present state, so calling this again for another island does not hide what an earlier call
    // showed.
    if (liveFeatures && liveFeatures->IsGameEventCharacterUnlocked(_characterId)) {
        SetCharacterActive(true);
    }
}

bool IslandGameEventCharacterIndicator::IsAvailable(const std::string& levelName) const {
    const UnlimitedStageProductEconomyDescriptor* product =
        GameSettings::Get()
            .UnlimitedResourceReceiversSettings()
            .GetUnlitedStageProductPriceDescriptor(_characterId);
    // The character id doubles as the product key; a character without a product counts as
    // unavailable everywhere.
    if (product == nullptr || !product->IsAvailableForLevel(levelName)) {
        return false;
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    const std::shared_ptr<IGameEventsController> events =
        manager ? manager->GameEventsController() : nullptr;
    // Without a game manager or controller no event can be confirmed, so the character counts as
    // unavailable.
    return events != nullptr && events->IsEventCharacterAvailable(_gameEventId);
}

void IslandGameEventCharacterIndicator::SetCharacterActive(bool active) {
    if (_indicatorRoot) {
        _indicatorRoot->SetActive(active);
    }
}

bool IslandGameEventCharacterIndicator::IsCharacterShown() const {
    return _indicatorRoot && _indicatorRoot->ActiveSelf();
}

void IslandCharactersSlotsContainer::Initialize(const GameSettings::IslandMapContainer& container) {
    for (const Engine::Ref<IslandGameEventCharacterIndicator>& indicator : _charactersIndicators) {
        // Unassigned entries in the list are skipped.
        if (indicator) {
            indicator->Initialize(container);
        }
    }
}

MapIslandActiveEventTimer::MapIslandActiveEventTimer() = default;

MapIslandActiveEventTimer::~MapIslandActiveEventTimer() = default;

void MapIslandActiveEventTimer::Start() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    const std::shared_ptr<IGameEventsController> events =
        manager ? manager->GameEventsController() : nullptr;
    if (events == nullptr) {
        // Leaving here keeps the timer null, which is what IsCounting reports as no countdown.
        return;
    }
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    // The view is attached before the timer starts; without a view the timer still runs and
    // IsCounting is true.
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    // The controller may go before the map does: its time left then reads zero.
    _timer->Start([weak = std::weak_ptr<IGameEventsController>(events)] {
        const std::shared_ptr<IGameEventsController> controller = weak.lock();
        return controller != nullptr ? controller->GetEventRemainingTime() : Runtime::TimeSpan{};
    });
}

void MapIslandActiveEventTimer::OnDestroy() {
    if (_timer) {
        _timer->Dispose();
        // Dropping the pointer makes IsCounting false and a second call harmless.
        _timer.reset();
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandGameEventCharacterIndicator)
ENGINE_COMPONENT_TYPE(IslandGameEventCharacterIndicator)
RUNTIME_RECORD_CONVERSIONS(IslandCharactersSlotsContainer)
ENGINE_COMPONENT_TYPE(IslandCharactersSlotsContainer)
RUNTIME_RECORD_CONVERSIONS(MapIslandActiveEventTimer)
ENGINE_COMPONENT_TYPE(MapIslandActiveEventTimer)

}  // namespace Game
