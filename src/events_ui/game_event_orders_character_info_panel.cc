/*
 * Shows where one event character stands with its orders and leads the player to that character.
 * Start wires the search button and, unless the panel is used for searching alone, runs Fill,
 * which reads the save, the receiver's descriptor and the pass level to switch the state roots,
 * then adds order tiles or the time until new orders. A search works as a chain: it subscribes to
 * the popup's Closed event, closes the popup, closes the event screen if one is open, and then
 * moves the camera or gives the ship hint. The receiver id ties the save, settings and building
 * lookups together.
 */
#include "events_ui/game_event_orders_character_info_panel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_screen_base.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/unlimited_unlocable_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/timer_formatter.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

// The character's nearest building that stands on the island now, else any of them.
UnlimitedStageUnlockableByResource* FindCharacterBuilding(const std::string& receiverId) {
    using Stall = UnlimitedStageUnlockableByResource;
    // Inactive buildings are fetched too, because the second search below falls back to them; the
    // first search filters them out again.
    const auto stalls = Engine::FindObjectsByType<Stall>(Engine::FindObjectsInactive::Include);
    const auto isCharacters = [&receiverId](const Stall& stall) {
        return stall.Receiver() && stall.Receiver()->Id() == receiverId;
    };
    // Without a player the distances are measured from the world's zero point, so a building is
    // still found.
    const Engine::Vector3 origin = NearestSelection::Player() != nullptr
                                       ? NearestSelection::Player()->Position()
                                       : Engine::Vector3{};
    Engine::Transform* nearest =
        NearestSelection::NearestTo(origin, stalls, [&isCharacters](const Stall& stall) {
            return stall.IsActiveAndEnabled() && isCharacters(stall);
        });
    if (nearest == nullptr) {
        nearest = NearestSelection::NearestTo(origin, stalls, isCharacters);
    }
    // The search yields a transform, so the component is fetched from its object again. Null means
    // that no building has this receiver id.
    return nearest != nullptr ? nearest->SceneObject()->GetComponent<Stall>().Get() : nullptr;
}

}  // namespace

// Takes the amount still missing, not the order's size. Zero or less counts as met: an order of 5
// with 7 stored gives -2, which shows the check mark, hides the amount and uses the full colour.
void GameEventOrderResourceIndicator::CheckState(int amountRequired) {
    const bool met = amountRequired <= 0;
    EngineClassesExtensions::SetActiveIfPresent(_checkMark, met);
    EngineClassesExtensions::SetActiveIfPresent(_amount, !met);
    if (_fadedImage) {
        _fadedImage->SetColor(met ? _fullColor : _normalColor);
    }
}

// Stores the parts without redrawing, so they need to be set before Start for the first Fill to
// use them.
void GameEventOrdersCharacterInfoPanel::SetParts(Parts parts) {
    _parentPopup = std::move(parts.parentPopup);
    _receiverId = std::move(parts.receiverId);
    _characterLevels = std::move(parts.characterLevels);
    _requimentsContainer = std::move(parts.requimentsContainer);
    _resourceItemTemplate = std::move(parts.resourceItemTemplate);
    _completedState = std::move(parts.completedState);
    _characterLockedState = std::move(parts.characterLockedState);
    _infoState = std::move(parts.infoState);
    _searchButton = std::move(parts.searchButton);
    _noOrdersRoot = std::move(parts.noOrdersRoot);
    _noOrdersText = std::move(parts.noOrdersText);
}

const UnlimitedStageProductEconomyDescriptor*
GameEventOrdersCharacterInfoPanel::Descriptor() const {
    return GameSettings::Get()
        .UnlimitedResourceReceiversSettings()
        .GetUnlitedStageProductPriceDescriptor(_receiverId);
}

void GameEventOrdersCharacterInfoPanel::Start() {
    if (_searchButton) {
        // The button is this panel's alone.
        _searchButton->OnClick.Clear();
        // The handler captures this panel, so the subscription is kept in _search and ended in
        // OnDestroy.
        _search = _searchButton->OnClick.Subscribe([this] { SearchCharacter(); });
    }
    if (!_isJustSearch) {
        Fill();
    }
}

void GameEventOrdersCharacterInfoPanel::Fill() {
    // Taking the old tiles out of _tiles first lets Fill run again without doubling them;
    // references that are already empty are skipped.
    for (const auto& tile : std::exchange(_tiles, {})) {
        if (tile) {
            Engine::Object::Destroy(tile->SceneObject().Get());
        }
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const std::shared_ptr<LiveFeaturesArea> features =
        save ? SaveArea<LiveFeaturesArea>(save) : nullptr;
    // Without a save there are no features, and the character counts as locked.
    const bool unlocked =
        features != nullptr && features->IsGameEventCharacterUnlocked(_receiverId);
    EngineClassesExtensions::SetActiveIfPresent(_characterLockedState, !unlocked);

    const LiveFeaturesArea::Order order =
        features != nullptr ? features->GetOrderUnlimitedResourceReceiver(_receiverId) : nullptr;
    // A receiver with no recorded amount counts as having no orders left. This matters just when
    // the descriptor sets a limit.
    const bool ordersLeft = features != nullptr
                            && features->HasAnyUnlimitedReceiverOrdersAmountValue(_receiverId)
                            && features->GetUnlimitedReceiverOrdersAmount(_receiverId) > 0;
    const UnlimitedStageProductEconomyDescriptor* descriptor = Descriptor();
    // Without a limit for the interval the character always takes orders.
    const bool ordersAvailable =
        descriptor != nullptr && descriptor->MaxOrdersPerEventInterval() >= 1 ? ordersLeft : true;

    const auto controller = CurrentGameEventsController();
    // Reaching the last level is enough: level 10 of 10 is completed. Without a controller the
    // pass counts as unfinished.
    const bool completed =
        controller != nullptr
        && controller->GetActiveEventCurrentPassLevel() >= controller->GetActiveEventMaxPassLevel();
    EngineClassesExtensions::SetActiveIfPresent(_completedState, completed);
    // The orders and no-orders roots exclude each other, and both need an unlocked character and
    // an unfinished pass. The locked root depends on the unlock alone, so it can stand together
    // with the completed one.
    EngineClassesExtensions::SetActiveIfPresent(_infoState,
                                                !completed && ordersAvailable && unlocked);
    EngineClassesExtensions::SetActiveIfPresent(_noOrdersRoot,
                                                !completed && !ordersAvailable && unlocked);
    // The key is set before ShowRefreshTime, whose formatter works on the text and then refreshes
    // the view.
    if (_noOrdersText) {
        _noOrdersText->SetKey(_noOrdersMessageKey, true);
    }
    // This choice does not look at completed, so tiles or the refresh time are prepared even when
    // the completed root shows. A character that is locked or has no order gets no tiles.
    if (ordersAvailable) {
        if (unlocked && order) {
            ShowTiles(*order);
        }
    } else {
        ShowRefreshTime();
    }
}

void GameEventOrdersCharacterInfoPanel::ShowTiles(const std::vector<ResourceSet>& order) {
    if (!_resourceItemTemplate) {
        return;
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const std::shared_ptr<ResourceStorageArea> storages =
        save ? SaveArea<ResourceStorageArea>(save) : nullptr;
    for (const ResourceSet& entry : order) {
        // Counts what is stored under the receiver's id. An order of 5 with 2 stored needs 3; the
        // result is not clamped, and CheckState treats a negative one as met.
        const int stored =
            storages != nullptr ? storages->GetResource(_receiverId, entry.Type()) : 0;
        const int needed = entry.Count() - stored;
        // Without a container the tiles go directly under the panel.
        Engine::Ref<GameEventOrderResourceIndicator> tile = EngineClassesExtensions::Instantiate(
            *_resourceItemTemplate,
            _requimentsContainer ? &_requimentsContainer->Transform() : &Transform());
        tile->Init(entry.Type(), needed);
        tile->CheckState(needed);
        tile->SceneObject()->SetActive(true);
        _tiles.push_back(std::move(tile));
    }
}

void GameEventOrdersCharacterInfoPanel::ShowRefreshTime() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const std::shared_ptr<LiveFeaturesArea> features =
        save ? SaveArea<LiveFeaturesArea>(save) : nullptr;
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    // Without features the refresh time equals now, which makes the remaining time zero.
    const Runtime::DateTime refresh =
        features != nullptr ? features->GetUnlimitedReceiverNextRefreshTime(_receiverId) : now;
    float updatePeriod = 0;
    const std::string left =
        Loomwork::Timer::TimerFormatter::ToTimerLongFormat(refresh - now, updatePeriod);
    if (_noOrdersText) {
        // The lambda holds the finished string, so the text keeps the time left as of this call
        // until the method runs again. UpdateView then applies the new formatter.
        _noOrdersText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [left](const Runtime::CulturePtr&, const std::string& text) {
                try {
                    return Runtime::Format(text, left);
                } catch (const Runtime::FormatException&) {
                    return text;  // a translation with a broken placeholder reads as written
                }
            }));
        _noOrdersText->UpdateView(true);
    }
}

std::vector<std::string> GameEventOrdersCharacterInfoPanel::ShownStates() const {
    std::vector<std::string> shown;
    // The pairs hold addresses, so the references are not copied. Names come in this fixed order
    // and more than one can be returned, for example "completed" and "locked".
    for (const auto& [name, state] :
         {std::pair{"completed", &_completedState}, std::pair{"locked", &_characterLockedState},
          std::pair{"orders", &_infoState}, std::pair{"no orders", &_noOrdersRoot}}) {
        if (*state && (*state)->ActiveSelf()) {
            shown.emplace_back(name);
        }
    }
    return shown;
}

// Picks the destination by level: on one of the character's levels the camera goes to its
// building, elsewhere the ship hint is given. If no building is found, the method returns with the
// popup still open.
void GameEventOrdersCharacterInfoPanel::SearchCharacter() {
    if (std::ranges::find(_characterLevels, GameManager::CurrentLevelName())
        != _characterLevels.end()) {
        UnlimitedStageUnlockableByResource* building = FindCharacterBuilding(_receiverId);
        if (building == nullptr) {
            return;
        }
        // The lambda runs later, once the popup has closed, so it holds a reference to the object
        // instead of the raw building pointer. A building without a receiver is focused itself.
        const Engine::Ref<Engine::SceneObject> receiver =
            building->Receiver() ? building->Receiver()->SceneObject() : building->SceneObject();
        CloseScreensThen([receiver] { Focus(receiver.Get()); });
    } else {
        CloseScreensThen([] {
            NotEnough::FocusOn(NotEnough::HintType::Ship, ResourceType::None, 0, nullptr, nullptr,
                               "");
        });
    }
    // Closing has to come after CloseScreensThen, because the Closed handler subscribed there
    // carries the rest of the search.
    if (_parentPopup) {
        _parentPopup->Close(false);
    }
}

// Arranges for `then` to run after the popup closes; it does not close the popup itself. Without a
// popup there is no event to wait for, and `then` is dropped.
void GameEventOrdersCharacterInfoPanel::CloseScreensThen(std::function<void()> then) {
    if (!_parentPopup) {
        return;
    }
    // The event screen is looked up now, while the popup is still open, and the handler keeps that
    // result.
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    _popupClosed = _parentPopup->Closed.Subscribe(
        [screen = Engine::Ref<GameEventScreenBase>(screen), then = std::move(then)](bool) {
            // A card opened over the island, with no event screen under it, leads on at once.
            if (screen) {
                screen->ForceClose(then);
            } else if (then) {
                then();
            }
        });
}

// Does nothing when the target is gone or no gameplay camera exists, both of which can be the case
// by the time the popup has closed.
void GameEventOrdersCharacterInfoPanel::Focus(Engine::SceneObject* target) {
    const auto camera = GameplayCamera::Instance();
    if (target == nullptr || !camera) {
        return;
    }
    static_cast<void>(
        camera->FocusTarget(Engine::Ref<Engine::SceneObject>::From(target), 0,
                            GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
                            nullptr, nullptr, nullptr, false));
}

// Ending _popupClosed here also cancels a pending search: if the panel is destroyed before the
// popup raises Closed, the camera does not move.
void GameEventOrdersCharacterInfoPanel::OnDestroy() {
    _search.Reset();
    _popupClosed.Reset();
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventOrderResourceIndicator)
ENGINE_COMPONENT_TYPE(GameEventOrderResourceIndicator)
RUNTIME_RECORD_CONVERSIONS(GameEventOrdersCharacterInfoPanel)
ENGINE_COMPONENT_TYPE(GameEventOrdersCharacterInfoPanel)

}  // namespace Game
