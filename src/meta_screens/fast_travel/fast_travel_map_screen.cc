/*
 * Drives the fast-travel map from opening to the chosen destination. OnLoaded builds and sorts the
 * island list, makes a card for each entry and selects the current island; a card click comes back
 * through the shared notifier and swaps the panel. Picking a teleport on the panel stores its id
 * and opens the price bubble, whose confirmation takes the tokens and closes the screen with level
 * and teleport as the result. _islands owns the models and pairs each with its panel, so the
 * cards, the selection and the player marker all work from that one list.
 */
#include "meta_screens/fast_travel/fast_travel_map_screen.h"

#include <algorithm>
#include <climits>
#include <ranges>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "level/travel/teleport.h"
#include "level/travel/travel_services.h"
#include "meta_screens/fast_travel/enter_teleport_view.h"
#include "meta_screens/fast_travel/fast_travel_game_event_island_container.h"
#include "meta_screens/fast_travel/fast_travel_map_info_screen.h"
#include "meta_screens/fast_travel/fast_travel_player_view.h"
#include "meta_screens/fast_travel/island_model.h"
#include "meta_screens/fast_travel/island_selection_view.h"
#include "meta_screens/fast_travel/portal_token_count_view.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_character_spawn_point.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/island_map_type.h"
#include "settings/travel_and_social_settings.h"
#include "settings/wild_island_settings.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr float kNearTeleportDistance = 2.5f;
// Doubles as the mark for "no teleport near", which UpdatePlayerView compares against.
constexpr const char* kCellPoint = "Cell";
// The shown panel's entrance: its resources, then its teleports, fade in; a pause follows.
constexpr float kLayerFadeSeconds = 0.2f;
// Both layers start together in the sequence, so the 0.1 s between the two delays is what puts the
// resources first.
constexpr float kResourcesDelaySeconds = 0.2f;
constexpr float kTeleportsDelaySeconds = 0.3f;
constexpr float kAfterLayersSeconds = 0.15f;

// Gives an empty name when no location exists, so callers can compare it without a null check.
std::string LoadedLevelName() {
    const auto location = Location::Instance();
    return location ? location->LevelName() : std::string();
}

// The teleport within reach of the level's hero, else "Cell".
std::string NearestPlayerPoint() {
    const auto location = Location::Instance();
    const Teleport* nearest = Teleport::GetNearest();
    if (nearest && location && location->PlayerCharacter()) {
        const Engine::Vector3 hero = location->PlayerCharacter()->Transform().Position();
        if ((nearest->Transform().Position() - hero).Magnitude() <= kNearTeleportDistance) {
            return nearest->Id();
        }
    }
    return kCellPoint;
}

// The wild islands behind the sea chart's black hole share the map's one "BlackHole" panel.
bool IsBlackHoleIsland(const std::string& level) {
    const auto& islands = GameSettings::Get().IslandMapContainers();
    return std::ranges::any_of(islands, [&level](const GameSettings::IslandMapContainer& island) {
        // Both must match: a level of the same name with another place type does not count.
        return island.IslandPlaceType() == IslandPlaceType::BlackHole
               && island.LevelName() == level;
    });
}

// One way of travelling is enough to earn a card: an unlocked teleport, a start point serving as
// one, or ship buttons.
bool IsUsable(const TeleportScreenMap& map) {
    return map.IsThereAnyUnlockedTeleport() || map.UseStartPointAsTeleport()
           || map.HasShipButtons();
}

}  // namespace

// The notifier exists from construction on, because OnLoaded subscribes to it and hands its raw
// pointer to the cards.
FastTravelMapScreen::FastTravelMapScreen() : _notifier(std::make_unique<IslandSelectNotifier>()) {}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
FastTravelMapScreen::~FastTravelMapScreen() = default;

const PortalTokenCountView* FastTravelMapScreen::Counter() const {
    return _counterView.Get();
}

const EnterTeleportView* FastTravelMapScreen::EnterView() const {
    return _enterTeleportView.Get();
}

const FastTravelPlayerView* FastTravelMapScreen::PlayerView() const {
    return _playerView.Get();
}

void FastTravelMapScreen::Start() {
    // The bubble, the balance check and the charge all use this one value, so the player pays the
    // price that was shown.
    _fastTravelPrice = GameSettings::Get().FastTravelMapSettings().FastTravelPrice();
}

void FastTravelMapScreen::OnLoaded(const FastTravelMapInput& input) {
    UIScreen::OnLoaded(input);
    if (_clickTutorial) {
        // Placed in the coordinates of the screen it is drawn over.
        _clickTutorial->SetOriginalParent(_clickTutorial->Transform().Parent());
        _clickTutorial->HideImmediate();
    }
    _subscriptions.push_back(_notifier->IslandSelected.Subscribe(
        [this](IslandModel& model) { OnIslandModelSelected(model); }));
    if (_btnClose) {
        _subscriptions.push_back(_btnClose->OnClick.Subscribe([this] { Close(); }));
    }
    if (_infoButton) {
        _subscriptions.push_back(_infoButton->OnClick.Subscribe(
            [] { FastTravelMapInfoScreen::Show(FastTravelMapInfoScreen::SceneName); }));
    }
    if (_enterTeleportView) {
        _subscriptions.push_back(
            _enterTeleportView->EnterRequested.Subscribe([this] { OnEnterRequested(); }));
    }
    // Must be set before SelectProperMap runs below, since that already reports it to analytics.
    _playerPoint = NearestPlayerPoint();
    BuildIslandList();
    // A stable sort: equal keys keep the order in which the islands were added.
    const auto key = [this](const Listed& listed) {
        // Event islands share one sorting name, so the order list places them together without
        // knowing their levels.
        const std::string& name =
            listed.model->IsEventIsland() ? EventIslandSortingName : listed.model->LevelName();
        const auto found = std::ranges::find(_fastTravelIslandSorting, name);
        // The position in the order list is the key: a name at index 2 gets 2, and a name not
        // listed gets INT_MAX and goes to the end.
        return found == _fastTravelIslandSorting.end()
                   ? INT_MAX
                   : static_cast<int>(found - _fastTravelIslandSorting.begin());
    };
    std::ranges::stable_sort(_islands, {}, key);
    if (_cardTemplate && _selectionContent) {
        // The cards are made after sorting, so they are created in the final order. Each shows a
        // model held through a unique_ptr, whose address does not change when the list is
        // rearranged.
        for (Listed& listed : _islands) {
            Engine::Ref<IslandSelectionView> card =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_cardTemplate, &_selectionContent->Transform());
            card->SceneObject()->SetName("IslandCard_" + listed.model->LevelName());
            // Switched on explicitly, so a template kept inactive in the scene still gives visible
            // cards.
            card->SceneObject()->SetActive(true);
            card->SetItemSelectedNotifier(_notifier.get());
            card->UpdateView(*listed.model);
            _cards.push_back(card);
        }
    }
    // Without islands there is nothing to select: the panel, the player marker, the first-run info
    // and the analytics event are all skipped.
    if (_islands.empty()) {
        return;
    }
    // An island behind the black hole has no entry under its own name, so the shared panel's name
    // is looked up instead.
    const std::string current =
        IsBlackHoleIsland(LoadedLevelName()) ? BlackHoleLevel : GameManager::CurrentLevelName();
    const auto found = std::ranges::find(
        _islands, current, [](const Listed& listed) { return listed.model->LevelName(); });
    // When the current level has no card, the first one in sorted order is opened.
    IslandModel& model = *(found != _islands.end() ? found : _islands.begin())->model;
    if (_caption) {
        _caption->SetText(model.IslandName());
    }
    if (_playerView) {
        // The marker is held back until the entrance has played and UpdatePlayerView has worked
        // out a position.
        _playerView->Hide();
    }
    const bool shown = SelectProperMap(model.LevelName());
    UpdateModelSelection(model.LevelName());
    if (_playerView && _selectedMap && _selectedMap->Map()) {
        // Attached once, to the panel the screen opens with; later selections leave it there.
        _playerView->Transform().SetParent(&_selectedMap->Map()->Transform(), false);
    }
    // A true result guarantees that _selectedMap is set, so it can be dereferenced without a
    // check.
    if (shown) {
        AnimateMap(*_selectedMap);
    }
    if (input.IsFirstRun) {
        FastTravelMapInfoScreen::Show(FastTravelMapInfoScreen::SceneName);
    }
    AnalyticsHelper::FastTravelScreen(LoadedLevelName(), _playerPoint);
}

// Fills _islands in two passes: first the permanent panels, then the islands opened on the map,
// where the running event's panel can join. Without either save area the list stays empty.
void FastTravelMapScreen::BuildIslandList() {
    const auto locations = CurrentSaveArea<LocationArea>();
    const auto islands = CurrentSaveArea<IslandsArea>();
    if (!locations || !islands) {
        return;
    }
    const auto eventLevel = [this](const std::string& level) {
        return _gameEventIslandsContainer && _gameEventIslandsContainer->HasMap(level);
    };
    // The panel is tested first because the later conditions dereference it. Since _islands is
    // searched on each call, entries added earlier in the same pass count as duplicates too.
    const auto listable = [&](const Engine::Ref<TeleportScreenMap>& map) {
        // One card per island: a level met again (among the islands opened on the map) is
        // passed over.
        return map && locations->LocationWasVisited(map->Level()) && IsUsable(*map)
               && std::ranges::none_of(_islands, [&map](const Listed& listed) {
                      return listed.model->LevelName() == map->Level();
                  });
    };
    const std::string loaded = LoadedLevelName();
    for (const auto& map : _permanentMaps) {
        if (!map) {
            continue;
        }
        if (map->Level() == BlackHoleLevel) {
            // The shared panel appears only while the player is on one of its islands. It skips
            // the visited and usable tests, and the model also receives the real level's name.
            if (IsBlackHoleIsland(loaded)) {
                SetupMapItem(map, {}, loaded);
            }
        } else if (!eventLevel(map->Level()) && listable(map)) {
            SetupMapItem(map, {});
        }
    }
    // The running event's island joins the opened islands only through its own panel.
    const std::shared_ptr<IGameEventsController> events = RunningGameEvents();
    const std::string eventId = events ? events->ActiveEventId() : std::string();
    const Engine::Ref<TeleportScreenMap> eventMap =
        events && _gameEventIslandsContainer ? _gameEventIslandsContainer->TryGetMap(eventId)
                                             : Engine::Ref<TeleportScreenMap>();
    const auto& opened = islands->GetOpenedIslands();
    // The names are copied into a vector so that they can be walked from the back: opened islands
    // A, B, C are tried as C, B, A, and any already listed by the first pass is passed over.
    for (const std::string& level :
         std::vector<std::string>(opened.begin(), opened.end()) | std::views::reverse) {
        if (eventLevel(level)) {
            if (eventMap && eventMap->Level() == level && listable(eventMap)) {
                SetupMapItem(eventMap, eventId);
            }
            // An event level stops here even when its event is not running, so it cannot fall
            // through to the permanent panels.
            continue;
        }
        const auto map = std::ranges::find(_permanentMaps, level, [](const auto& each) {
            // An unset panel compares as an empty name; should an empty level match it, listable
            // still turns it down.
            return each ? each->Level() : std::string();
        });
        if (map != _permanentMaps.end() && listable(*map)) {
            SetupMapItem(*map, {});
        }
    }
}

void FastTravelMapScreen::SetupMapItem(const Engine::Ref<TeleportScreenMap>& map,
                                       const std::string& eventId, const std::string& flagLevel) {
    // The model takes its level from the panel, which is why looking up a model by level also
    // leads to its panel.
    _islands.push_back({std::make_unique<IslandModel>(map->Level(), eventId, flagLevel), map});
}

// The pointers are borrowed from _islands and are valid only while the screen keeps those entries.
std::vector<const IslandModel*> FastTravelMapScreen::Islands() const {
    std::vector<const IslandModel*> models;
    for (const Listed& listed : _islands) {
        models.push_back(listed.model.get());
    }
    return models;
}

void FastTravelMapScreen::OnIslandModelSelected(IslandModel& model) {
    if (_caption) {
        _caption->SetText(model.IslandName());
    }
    // Choosing the island already shown does not replay the entrance, yet the selection update
    // below still runs and closes an open price bubble.
    if (SelectProperMap(model.LevelName())) {
        AnimateMap(*_selectedMap);
    }
    UpdateModelSelection(model.LevelName());
}

// Returns true only when a different panel has become the selected one. False means either that it
// was selected already or that no panel has this level, and in the second case _selectedMap is
// left empty.
bool FastTravelMapScreen::SelectProperMap(const std::string& levelName) {
    if (_selectedMap && _selectedMap->Level() == levelName) {
        return false;
    }
    _selectedMap = {};
    for (const Listed& listed : _islands) {
        if (!listed.map) {
            continue;
        }
        if (listed.map->Level() == levelName) {
            listed.map->ApplyShadeColors(_sidesFrameBorders, _shadeBackground.Get());
            // Mind the direction: the chosen panel gets FadeOut and the others get FadeIn.
            listed.map->FadeOut();
            if (!_selectedMap) {
                _selectedMap = listed.map;
            }
        } else {
            listed.map->FadeIn();
        }
    }
    if (!_selectedMap) {
        return false;
    }
    // No player point is passed yet; UpdatePlayerView initializes the panel again with one if the
    // hero stands near a teleport.
    _selectedMap->Initialize(levelName, {},
                             [this](const std::string& id) { OnTeleportSelected(id); });
    const auto model = std::ranges::find(
        _islands, levelName, [](const Listed& listed) { return listed.model->LevelName(); });
    // Kept for OnTeleportSelected, which passes it to the bubble so the hand can move on from the
    // spawn point to the confirm button.
    _isTutorialActive = model != _islands.end() && model->model->IsMarkedForTutorial();
    if (_clickTutorial) {
        if (_isTutorialActive) {
            ClickTutorialExtensions::ShowBindedToUiPosition(*_clickTutorial,
                                                            _selectedMap->GetSpawnPointPosition(),
                                                            {0, kTutorialHandHeight, 0});
        } else {
            _clickTutorial->Hide();
        }
    }
    AnalyticsHelper::FastTravelClick(LoadedLevelName(), _playerPoint, levelName);
    return true;
}

void FastTravelMapScreen::AnimateMap(TeleportScreenMap& map) {
    map.SetTeleportsAsLastSibling();
    map.SetupAnimatedCanvasgroups();
    Engine::Sequence entrance = Engine::Tweens::Sequence();
    Engine::Tween resources =
        map.DoShowResources(kLayerFadeSeconds, kResourcesDelaySeconds, Engine::Ease::OutBack);
    // A layer may return an inactive tween, which is left out of the sequence.
    if (resources.IsActive()) {
        entrance.Append(resources);
    }
    if (Engine::Tween teleports =
            map.DoShowTeleports(kLayerFadeSeconds, kTeleportsDelaySeconds, Engine::Ease::OutBack);
        teleports.IsActive()) {
        // Joined, the teleports run alongside the resources; with no resources tween to join, they
        // become the first step themselves.
        if (resources.IsActive()) {
            entrance.Join(teleports);
        } else {
            entrance.Append(teleports);
        }
    }
    entrance.AppendInterval(kAfterLayersSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<FastTravelMapScreen>::From(this)] {
            // The screen may be destroyed before the sequence ends, so the callback holds a
            // checked reference instead of this.
            if (self) {
                self->UpdatePlayerView();
            }
        });
}

void FastTravelMapScreen::UpdatePlayerView() {
    const std::string loaded = LoadedLevelName();
    // The marker belongs to the island the hero is on, which need not be the one selected.
    const auto found = std::ranges::find_if(_islands, [&loaded](const Listed& listed) {
        return listed.map && listed.map->Level() == loaded;
    });
    // Refreshed ahead of the early return, so later analytics calls use the current point even
    // when no marker can be placed.
    _playerPoint = NearestPlayerPoint();
    const auto location = Location::Instance();
    if (found == _islands.end() || !location || !location->PlayerCharacter()) {
        return;
    }
    TeleportScreenMap& map = *found->map;
    const bool nearTeleport = _playerPoint != kCellPoint;
    if (nearTeleport) {
        // The panel is set up again, this time with the teleport the hero stands at.
        map.Initialize(loaded, _playerPoint,
                       [this](const std::string& id) { OnTeleportSelected(id); });
    }
    const auto set = IslandMissionsSet::Instance();
    // A single bearing gives only a line, so at least two trackers are required to fix a point.
    // The marker is then left alone even when a teleport is near.
    if (!set || set->PlayerPositionTrackers().size() < 2 || !_playerView) {
        return;
    }
    if (nearTeleport) {
        // Near a teleport its own map position is used, and no bearings are needed.
        _playerView->Transform().SetPosition(map.GetTeleportPositionById(_playerPoint));
    } else {
        const Engine::Vector3 hero = location->PlayerCharacter()->Transform().Position();
        std::vector<Engine::Vector3> points;
        std::vector<Engine::Vector3> bearings;
        for (const auto& tracker : set->PlayerPositionTrackers()) {
            if (tracker) {
                // Point and bearing are added together, so equal indexes in the two lists belong
                // to the same tracker.
                points.push_back(map.GetGPSPoint(tracker->Id()));
                bearings.push_back(MapBearing(tracker->Transform().Position(), hero));
            }
        }
        // The hero's place on the map is where the lines from the trackers' map points meet: from
        // (0, 0) along (1, 1) and from (10, 0) along (-1, 1), that is (5, 5).
        _playerView->Transform().SetPosition(CrossBearings(points, bearings));
    }
    if (map.HasPositionTrackingMarkers()) {
        // Called after the position is set, and only on panels that have tracking markers.
        _playerView->Init();
    }
}

void FastTravelMapScreen::UpdateModelSelection(const std::string& levelName) {
    for (const Listed& listed : _islands) {
        listed.model->UpdateSelectionState(levelName);
    }
    if (_enterTeleportView) {
        // The bubble points at a teleport of the panel shown before, so any selection closes it.
        _enterTeleportView->Hide();
    }
}

void FastTravelMapScreen::OnTeleportSelected(const std::string& teleportId) {
    if (!_selectedMap || !_enterTeleportView || IsClosing()) {
        return;
    }
    // Remembered until confirmation, because EnterRequested carries no arguments.
    _selectedTeleportId = teleportId;
    _enterTeleportView->Show(_selectedMap->GetTeleportPositionById(teleportId), _fastTravelPrice,
                             _clickTutorial, _isTutorialActive);
}

void FastTravelMapScreen::OnEnterRequested() {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    // Closing takes time to fade, and this check keeps another press in that time from paying
    // twice.
    if (IsClosing() || !_selectedMap || !storage) {
        return;
    }
    // Holding exactly the price is enough. On a shortage the map and its bubble stay open, so the
    // player can confirm again later.
    if (storage->GetResourceForPlayer(ResourceType::PortalToken) < _fastTravelPrice) {
        ShowNotEnoughScreen(ResourceType::PortalToken);
        return;
    }
    storage->RemoveResourceFromPlayer(ResourceType::PortalToken, _fastTravelPrice,
                                      "use_fast_travel");
    AnalyticsHelper::FastTravelUse(LoadedLevelName(), _playerPoint, _selectedMap->Level(),
                                   _selectedTeleportId);
    if (_enterTeleportView) {
        _enterTeleportView->Hide();
    }
    Close(FastTravelMapOutput{_selectedMap->Level(), _selectedTeleportId});
}

void FastTravelMapScreen::ShowNotEnoughScreen(ResourceType resource) {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    const int held = storage ? storage->GetResourceForPlayer(resource) : 0;
    // Asks for the missing amount, at least 1: with a price of 3 and 1 token held it is 2. Without
    // a save area nothing counts as held, so the whole price is asked for.
    TravelServices::Current().ShowNotEnough(resource, std::max(_fastTravelPrice - held, 1),
                                            Placement);
}

void FastTravelMapScreen::Close(const std::optional<FastTravelMapOutput>& result) {
    if (!BeginClosing()) {
        return;
    }
    const auto group = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    // With no canvas group to fade, the screen closes at once.
    if (!group) {
        UIScreen::Close(result);
        return;
    }
    // Input is switched off for the length of the fade.
    group->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*group, 0, 0.2f)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<FastTravelMapScreen>::From(this), result] {
            if (self) {
                // The base version is called by name, since this override would begin closing
                // again.
                self->UIScreen::Close(result);
            }
        });
}

void FastTravelMapScreen::OnDestroy() {
    // The closing fade and the panel entrance both carry this id.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    for (const auto& card : _cards) {
        if (card) {
            // The cards were given a raw pointer to the notifier this screen owns, so they are
            // cleared while it still exists. Cards already destroyed are skipped.
            card->Clear();
        }
    }
    UIScreen::OnDestroy();
}

void FastTravelMapScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // Closes with no result, so no destination is handed back and no tokens are taken.
    Close();
}

RUNTIME_RECORD_CONVERSIONS(FastTravelMapScreen)
ENGINE_COMPONENT_TYPE(FastTravelMapScreen)

}  // namespace Game
