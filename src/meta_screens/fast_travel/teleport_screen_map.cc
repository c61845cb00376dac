/*
 * Drives an island's map panel and the teleport buttons on it. Initialize first settles the
 * resource indicators, then either hides a panel of another level or hands each button its state
 * and the selection callback; a tap runs that callback with the button's id. The remaining methods
 * answer where things stand on the map and animate the panel and its layers. Panel fades and layer
 * fades share one tween id, the panel itself, so killing by that id reaches both kinds.
 */
#include "meta_screens/fast_travel/teleport_screen_map.h"

#include <algorithm>
#include <utility>

#include "buildings/unlockable_by_resource.h"
#include "level/travel/teleport_manager.h"
#include "meta_screens/fast_travel/map_resource_indicator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_character_spawn_point.h"
#include "production/limited_resource_receiver_base.h"
#include "production/widget_helpers.h"

namespace Game {

// A button whose teleport is not active is only hidden: it keeps its former callback and current
// mark until it is initialised as active again.
void TeleportScreenButton::Initialize(bool active, const std::string& current,
                                      TeleportSelected onSelected) {
    SceneObject()->SetActive(active);
    if (active) {
        Bind(current, std::move(onSelected));
    }
}

void TeleportScreenButton::Bind(const std::string& current, TeleportSelected onSelected) {
    _isCurrent = TeleportId() == current;
    _onSelected = std::move(onSelected);
    // Subscribes once only. A later Initialize replaces the callback but not the subscription, so
    // one tap does not fire twice.
    if (_button && !_clicked.IsValid()) {
        _clicked = _button->OnClick.Subscribe(this, &TeleportScreenButton::OnClicked);
    }
}

void TeleportScreenButton::OnClicked() {
    if (_onSelected) {
        // The action may initialise the panel again, which replaces it.
        const TeleportSelected selected = _onSelected;
        selected(TeleportId());
    }
}

void TeleportScreenButton::OnDestroy() {
    _clicked.Reset();
    _onSelected = nullptr;
    Behaviour::OnDestroy();
}

// The function-local static gives the returned reference a string that outlives the call.
const std::string& TeleportToSpawnPointButton::TeleportId() const {
    static const std::string id = TeleportManager::SpawnPointTeleportId;
    return id;
}

// The spawn point can be reached without being built, so `active` is ignored and the button shows
// every time.
void TeleportToSpawnPointButton::Initialize(bool /*active*/, const std::string& current,
                                            TeleportSelected onSelected) {
    SceneObject()->SetActive(true);
    Bind(current, std::move(onSelected));
}

void TeleportScreenMap::Initialize(const std::string& levelName,
                                   const std::string& currentTeleportId,
                                   TeleportSelected onSelected) {
    // Comes before the level check, so the indicators of a panel that is about to be hidden are
    // read as well.
    InitializeResourceIndicators();
    // A matching panel is not activated here; it stays as active or inactive as it was.
    if (levelName != _level) {
        SceneObject()->SetActive(false);
        return;
    }
    for (const auto& button : _teleportButtons) {
        if (button) {
            // Each button gets its own copy of the callback, so it must not be moved inside the
            // loop.
            button->Initialize(TeleportManager::IsTeleportActive(button->TeleportId(), MapData()),
                               currentTeleportId, onSelected);
        }
    }
    if (_teleportToSpawnPointButton) {
        _teleportToSpawnPointButton->Initialize(true, currentTeleportId, onSelected);
    }
}

void TeleportScreenMap::InitializeResourceIndicators() {
    // Without map data the state comes from the objects of the loaded scene.
    if (!_mapData) {
        MapResourceIndicator::Unlockables unlockables;
        for (const auto& unlockable : Engine::FindObjectsByType<UnlockableByResource>()) {
            if (unlockable->Receiver()) {
                // When two unlockables share a product id, the one found last replaces the earlier
                // one.
                unlockables[unlockable->Receiver()->ProductId()] = unlockable;
            }
        }
        for (const auto& indicator : _mapResourceIndicators) {
            if (indicator) {
                indicator->Initialize(unlockables);
            }
        }
        return;
    }
    // A panel without indicators needs no elements.
    if (_mapData->MapElements().empty() && !_mapResourceIndicators.empty()) {
        Runtime::Console::LogError(
            "MapElements is null. Ensure that LevelMapDataCollector was launched for level");
        // Leaves only this method: Initialize carries on with the teleport buttons.
        return;
    }
    for (const auto& indicator : _mapResourceIndicators) {
        if (indicator) {
            indicator->Initialize(*_mapData);
        }
    }
}

// Looks at the pads alone; the spawn point button, which is available regardless, does not count.
bool TeleportScreenMap::IsThereAnyUnlockedTeleport() const {
    return std::ranges::any_of(_teleportButtons, [this](const auto& button) {
        return button && TeleportManager::IsTeleportActive(button->TeleportId(), MapData());
    });
}

// Falls back from the spawn point button to the first pad, and from there to the panel's own
// position with a warning. Only the first list entry is tried, so an empty one leads to the
// warning even if later pads exist.
Engine::Vector3 TeleportScreenMap::GetSpawnPointPosition() const {
    if (_teleportToSpawnPointButton) {
        return _teleportToSpawnPointButton->Transform().Position();
    }
    if (!_teleportButtons.empty() && _teleportButtons.front()) {
        return _teleportButtons.front()->Transform().Position();
    }
    Runtime::Console::LogWarning("The map of " + _level + " has no spawn point or teleport.");
    return Transform().Position();
}

// Without a spawn point button its id is searched among the pads like any other. An id nobody has
// yields the panel's own position and a warning.
Engine::Vector3 TeleportScreenMap::GetTeleportPositionById(const std::string& teleportId) const {
    if (teleportId == TeleportManager::SpawnPointTeleportId && _teleportToSpawnPointButton) {
        return _teleportToSpawnPointButton->Transform().Position();
    }
    for (const auto& button : _teleportButtons) {
        if (button && button->TeleportId() == teleportId) {
            return button->Transform().Position();
        }
    }
    Runtime::Console::LogWarning("The map of " + _level + " has no teleport " + teleportId + ".");
    return Transform().Position();
}

Engine::Vector3 TeleportScreenMap::GetGPSPoint(const std::string& key) const {
    const auto marker = std::ranges::find_if(
        _positionTrackers, [&key](const auto& each) { return each && each->Id() == key; });
    // An unknown key gives the zero vector and logs nothing, so a caller cannot tell it from a
    // marker standing at the origin.
    return marker == _positionTrackers.end() ? Engine::Vector3::Zero()
                                             : (*marker)->Transform().Position();
}

void TeleportScreenMap::ApplyShadeColors(
    const std::vector<Engine::Ref<Engine::UI::Graphic>>& sideFrames,
    Engine::UI::Graphic* shadeBackground) const {
    for (const auto& frame : sideFrames) {
        if (frame) {
            frame->SetColor(_fastTravelMapSideShadeColor);
        }
    }
    if (shadeBackground) {
        shadeBackground->SetColor(_fastTravelMapBacgroundShadeColor);
    }
}

// Brings the panel into view: activates it and raises its alpha from 0 to 1. Taps are allowed only
// at the end, which also undoes the block set by FadeIn.
void TeleportScreenMap::FadeOut() {
    SceneObject()->SetActive(true);
    if (!_canvasGroup) {
        return;
    }
    // Stops an unfinished FadeIn, whose completion would deactivate the panel just shown. Layer
    // fades carry the same id and stop too, so they have to be started after this call.
    Engine::Tweens::Kill(this);
    _canvasGroup->SetAlpha(0);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, _fadeDuration)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([group = _canvasGroup] {
            if (group) {
                group->SetInteractable(true);
            }
        });
}

// Takes the panel out of view: blocks taps at once, lowers the alpha to 0 and then deactivates the
// object. Without a canvas group it disappears immediately.
void TeleportScreenMap::FadeIn() {
    // A panel that is not visible in the hierarchy has nothing to fade and is left as it is.
    if (!SceneObject()->ActiveInHierarchy()) {
        return;
    }
    if (!_canvasGroup) {
        SceneObject()->SetActive(false);
        return;
    }
    Engine::Tweens::Kill(this);
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, _fadeDuration)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([object = SceneObject()] {
            if (object) {
                object->SetActive(false);
            }
        });
}

// Each call moves an object behind its siblings in the child order. If both share a parent, `_map`
// ends up last, after the teleport layer.
void TeleportScreenMap::SetTeleportsAsLastSibling() {
    if (_teleportCanvasGroup) {
        _teleportCanvasGroup->Transform().SetAsLastSibling();
    }
    if (_map) {
        _map->Transform().SetAsLastSibling();
    }
}

// Makes both layers transparent, the starting point for DoShowTeleports and DoShowResources, which
// fade from the current alpha to 1.
void TeleportScreenMap::SetupAnimatedCanvasgroups() {
    for (const auto& layer : {_teleportCanvasGroup, _resourcesCanvasGroup}) {
        if (layer) {
            layer->SetAlpha(0);
        }
    }
}

namespace {

constexpr float kBounceSeconds = 0.3f;

// Accepts null, so the callers can pass unset references from their lists directly.
void BounceObject(const Engine::Behaviour* part) {
    if (part) {
        Bounce(part->Transform(), 1, kBounceSeconds);
    }
}

}  // namespace

Engine::Tween TeleportScreenMap::DoShowTeleports(float duration, float delay, Engine::Ease ease) {
    return ShowLayer(_teleportCanvasGroup, duration, delay, ease,
                     &TeleportScreenMap::BounceAllTeleports);
}

Engine::Tween TeleportScreenMap::DoShowResources(float duration, float delay, Engine::Ease ease) {
    return ShowLayer(_resourcesCanvasGroup, duration, delay, ease,
                     &TeleportScreenMap::BounceResources);
}

// Fades one layer in after `delay` and runs the given bounce when the fade completes. The tween is
// returned for the caller to combine or wait for; without a layer it is an empty one and no bounce
// follows.
Engine::Tween TeleportScreenMap::ShowLayer(const Engine::Ref<Engine::UI::CanvasGroup>& layer,
                                           float duration, float delay, Engine::Ease ease,
                                           void (TeleportScreenMap::*bounce)()) {
    if (!layer) {
        return {};
    }
    return Engine::UI::UiTweens::Fade(*layer, 1, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<TeleportScreenMap>::From(this), bounce] {
            if (self) {
                ((*self).*bounce)();
            }
        });
}

void TeleportScreenMap::BounceAllTeleports() {
    for (const auto& button : _teleportButtons) {
        BounceObject(button.Get());
    }
    BounceObject(_teleportToSpawnPointButton.Get());
}

void TeleportScreenMap::BounceResources() {
    for (const auto& indicator : _mapResourceIndicators) {
        BounceObject(indicator.Get());
    }
}

void TeleportScreenMap::OnDestroy() {
    // Ends panel and layer fades together, since they share this id.
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(TeleportScreenButton)
ENGINE_COMPONENT_TYPE(TeleportScreenButton)
RUNTIME_RECORD_CONVERSIONS(TeleportToSpawnPointButton)
ENGINE_COMPONENT_TYPE(TeleportToSpawnPointButton)
RUNTIME_RECORD_CONVERSIONS(TeleportScreenMap)
ENGINE_COMPONENT_TYPE(TeleportScreenMap)

}  // namespace Game
