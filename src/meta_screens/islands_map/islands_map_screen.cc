/*
 * Runs the chart on which the player picks an island to travel to. Loading builds one item per
 * chart position from settings and save, adds the price counters, fades the screen in, moves the
 * view to the island of interest and places the ship. Item state is worked out once in
 * SetupIslands; later steps find items by island id in _islandItems. Clicks lead to the info
 * screen, an alert or a quest hint, and closing fades out before the base screen is closed. Screen
 * fades use `this` as tween id and map moves use the address of _mapContentRT, so either can be
 * killed alone.
 */
#include "meta_screens/islands_map/islands_map_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "meta_screens/islands_map/island_character_slots.h"
#include "meta_screens/islands_map/island_info_screen.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "settings/wild_island_settings.h"

namespace Game {

namespace {

constexpr const char* kHome = "Level";
// Not looked up as an island on the chart: its mission list just counts towards the home island
// when the mission's island is chosen.
constexpr const char* kHub = "Hub";
constexpr const char* kQuestInfoCaption = "quest_info_screen_caption";
constexpr const char* kQuestInfoDescription = "quest_info_screen_description";
constexpr float kFadeInTime = 0.3f;
constexpr float kFadeOutTime = 0.2f;
// Both focus delays are longer than the 0.3 s fade-in, so the map starts to move once the screen
// is fully shown.
constexpr float kFocusDelay = 0.7f;
constexpr float kOpeningFocusDelay = 0.5f;
constexpr float kOpenedCulling = 1.0f;
// A locked island is tested with a box a fifth larger than its rectangle, so it turns visible a
// little before the rectangle itself reaches the view.
constexpr float kLockedCulling = 1.2f;

// Gives an empty string, not an error, when the save has no location area.
std::string CurrentLocation() {
    const auto location = CurrentSaveArea<LocationArea>();
    return location ? location->CurrentLocation() : std::string();
}

// False when the level has no mission list, and also when its list holds no missions; both are
// pointers that may be null.
bool ListsMission(std::string_view level, const std::string& mission) {
    const GameSettings::MissionsList* list = GameSettings::Get().GetMissionsListFor(level);
    return list != nullptr && list->Missions()
           && std::ranges::find(*list->Missions(), mission) != list->Missions()->end();
}

// The world rectangle of `rect` scaled by `factor` about its centre, as (min, max).
std::pair<Engine::Vector2, Engine::Vector2> WorldBox(const Engine::UI::RectTransform& rect,
                                                     float factor) {
    // Taking the minimum and maximum over the corners gives an upright box even for a rotated
    // rectangle. With x from 0 to 100 and a factor of 1.2, the centre is 50 and the half width 60,
    // so the box runs from -10 to 110.
    const auto corners = rect.WorldCorners();
    Engine::Vector2 min{corners[0].x, corners[0].y};
    Engine::Vector2 max = min;
    for (const Engine::Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    const Engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const Engine::Vector2 half{(max.x - min.x) / 2 * factor, (max.y - min.y) / 2 * factor};
    return {{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}};
}

}  // namespace

IslandsMapScreen::IslandsMapScreen() = default;

IslandsMapScreen::~IslandsMapScreen() = default;

const MapIslandItem* IslandsMapScreen::ShipItem() const {
    return _shipItem.Get();
}

// Black hole islands are left out: they have no item on the chart and are reached through their
// own button. The pointers refer to entries of the settings' list, so they hold as long as that
// list is not rebuilt; the click handlers keep them while the screen is open.
std::vector<const GameSettings::IslandMapContainer*> IslandsMapScreen::ListedContainers() {
    std::vector<const Container*> listed;
    for (const Container& container : GameSettings::Get().IslandMapContainers()) {
        if (container.IslandPlaceType() == IslandPlaceType::Default
            || container.IslandPlaceType() == IslandPlaceType::Mystery) {
            listed.push_back(&container);
        }
    }
    return listed;
}

void IslandsMapScreen::Awake() {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { ForceClose(); }));
    }
    if (_blackHoleButton) {
        _subscriptions.push_back(
            _blackHoleButton->OnClick.Subscribe([this] { OnWildIslandSelected(); }));
    }
    // Keyed by island type so that SetupIslands can find the model for an island directly.
    for (const IslandMapData& data : _islandsMapData) {
        _islandsTypesData.emplace(data.islandType, data);
    }
    if (_ship) {
        // Stays hidden until PlaceShip finds a spot for it.
        _ship->SetActive(false);
    }
}

void IslandsMapScreen::OnLoaded(const IslandsMapInput& input) {
    UIScreen::OnLoaded(input);
    // Comes before SetupIslands, which reads the islands' progress from the save.
    IslandMissionsSet::CalculatePurchaseBasedLevelProgress();
    _parameters = input;
    SetupIslands();
    SetupCounters();
    if (_mapContentRT) {
        // A starting point that Focus usually replaces with a jump. It remains when no item
        // matches, and it is where the move begins when newly opened islands are shown, as that
        // path does not jump first.
        _mapContentRT->SetAnchoredPosition({0, 300});
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        // Input stays off during the fade-in. The callback holds a reference to the group, not to
        // the screen, and checks it because the group may be gone by then.
        _canvasGroup->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kFadeInTime)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([group = _canvasGroup] {
                if (group) {
                    group->SetInteractable(true);
                }
            });
    }
    // Focus and PlaceShip look islands up in _islandItems, so both must follow SetupIslands.
    Focus();
    PlaceShip();
}

// Pairs chart positions with listed islands by index, in settings order. With 12 positions and 10
// islands, the last two items become "coming soon"; an island beyond the last position gets no
// item. If a save area or the template is missing, nothing is built and the later lookups find no
// item.
void IslandsMapScreen::SetupIslands() {
    const auto islands = CurrentSaveArea<IslandsArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    const auto quests = CurrentSaveArea<QuestsArea>();
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    if (!islands || !missions || !quests || !purchases || !_islandTemplate) {
        return;
    }
    const std::vector<const Container*> containers = ListedContainers();
    GameSettings::QuestMissionDescriptor quest;
    const bool hasQuest = quests->GetCurrentQuest(quest);
    const std::string current = CurrentLocation();
    const std::string& currentMission = missions->CurrentMission();
    _questIsland.clear();
    if (_positions.empty()) {
        // With no positions the template is not used as an item, so it is scaled to nothing to
        // keep it out of sight.
        _islandTemplate->Transform().SetLocalScale({0, 0, 0});
    }
    Engine::Transform* parent = _islandTemplate->Transform().Parent();
    // Items without an island keep the template's name (the first item takes its island's).
    const std::string templateName = _islandTemplate->SceneObject()->Name();
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        // The template itself serves as the first item, so n positions need n - 1 clones.
        Engine::Ref<MapIslandItem> item =
            i == 0
                ? _islandTemplate
                : Tarn::Extensions::EngineClassesExtensions::Instantiate(*_islandTemplate, parent);
        _allIslands.push_back(item);
        if (_positions[i]) {
            item->Transform().SetPosition(_positions[i]->Transform().Position());
        }
        if (i >= containers.size()) {
            item->SceneObject()->SetName(templateName);
            item->SetState(MapIslandState::ComingSoon);
            item->SetVisible(false);
            if (_defaultIslandTemplate) {
                item->SetIsland(*_defaultIslandTemplate, false);
            }
            // A null container marks a place without an island; a click on it ends in the locked
            // alert.
            _subscriptions.push_back(
                item->OnSelected.Subscribe([this] { OnIslandSelected(nullptr, false); }));
            continue;
        }
        const Container& container = *containers[i];
        const std::string& id = container.LevelName();
        item->SceneObject()->SetName(id);
        _islandItems[id] = item;
        const std::string& required = container.RequiredMissionId();
        // An island without a required id is open from the start. The id may name a mission or a
        // quest, and having started either is enough.
        bool opened = required.empty() || missions->IsMissionStarted(required)
                      || quests->IsQuestStarted(required);
        const int progress = islands->GetIslandProgressValue(id);
        // The home island counts as completed whatever its progress. Elsewhere progress is a
        // percentage: 99 is still in progress, 100 is complete.
        const bool completed = id == kHome || islands->WasIslandCompleted(id) || progress > 99;
        const bool questActive =
            hasQuest && !quests->HasQuestReward() && container.Type() == quest.LocationOnMap();
        if (container.HasMissionFromOtherIsland(currentMission)) {
            _missionIsland = id;
        } else if (current != kHome
                   && (ListsMission(kHome, currentMission) || ListsMission(kHub, currentMission))) {
            _missionIsland = kHome;
        }
        bool decided = false;
        // Until a mystery island has been opened on the map, its purchase decides, not the
        // required mission. Not bought: locked. Bought and already played: recorded as opened with
        // no animation. Bought and untouched: opened here and queued for the opening animation.
        if (container.IslandPlaceType() == IslandPlaceType::Mystery
            && !islands->WasIslandOpenedOnMap(id)) {
            if (!purchases->WasMysteryIslandOpened(id)) {
                opened = false;
                item->SetState(MapIslandState::Locked);
                decided = true;
            } else if (progress > 0 || completed) {
                islands->IslandWasOpenedOnMap(id);
            } else {
                opened = true;
                _newlyOpenedIslands.push_back(id);
            }
        }
        if (!decided) {
            if (opened) {
                // Islands with no required id skip this step and get no opening animation from it.
                // One that already has progress is just recorded as opened; an untouched one is
                // queued, and the search keeps out a mystery island queued a moment ago.
                if (!required.empty() && !islands->WasIslandOpenedOnMap(id)) {
                    if (completed || progress > 0) {
                        islands->IslandWasOpenedOnMap(id);
                    } else if (std::ranges::find(_newlyOpenedIslands, id)
                               == _newlyOpenedIslands.end()) {
                        _newlyOpenedIslands.push_back(id);
                    }
                }
                // An island queued for opening gets this state as well; FocusNewlyOpened sets it
                // back to locked so that the opening can be played.
                item->SetState(completed ? MapIslandState::Completed : MapIslandState::InPorgress);
                // The item takes a fraction: a saved value of 45 becomes 0.45.
                item->SetProgress(static_cast<float>(progress) / 100);
            } else {
                item->SetState(MapIslandState::Locked);
            }
        }
        // `opened` is captured by value, so a click follows the state found at setup, even if a
        // mission starts while the screen is open.
        _subscriptions.push_back(item->OnSelected.Subscribe(
            [this, container = &container, opened] { OnIslandSelected(container, opened); }));
        if (const std::string name = islands->GetIslandName(id);
            !Runtime::IsNullOrWhiteSpace(name)) {
            item->SetIslandName(name);
        }
        item->InitializeFlag(id);
        // A copy, because the hinted resource is added for display and must not get into the
        // settings. It is added if the island yields it and the map list lacks it.
        std::vector<ResourceType> resources = container.MapResourcetypes();
        const ResourceType hint = islands->GetLastIslandResourceFromHint();
        if (std::ranges::find(container.Resourcetypes(), hint) != container.Resourcetypes().end()
            && std::ranges::find(resources, hint) == resources.end()) {
            resources.push_back(hint);
        }
        item->SetResources(resources);
        item->SetQuestIndicatorActive(questActive);
        if (questActive) {
            _questIsland = id;
        }
    }
    // A second pass gives the items their models: the template for the island's type if there is
    // one, else the home island's own template for home, else the default. Items start hidden and
    // LateUpdate shows those in view.
    for (const auto& [id, item] : _islandItems) {
        const GameSettings& settings = GameSettings::Get();
        const auto found =
            std::ranges::find(settings.IslandMapContainers(), id, &Container::LevelName);
        if (found == settings.IslandMapContainers().end()) {
            continue;
        }
        item->SetVisible(false);
        const auto type = _islandsTypesData.find(found->Type());
        const IslandObject* model = type != _islandsTypesData.end() && type->second.islandTemplate
                                        ? type->second.islandTemplate.Get()
                                    : id == kHome ? _sunmeadowIslandTemplate.Get()
                                                  : _defaultIslandTemplate.Get();
        if (model != nullptr) {
            item->SetIsland(*model, false);
        }
        if (item->CharactersSlots()) {
            item->CharactersSlots()->Initialize(*found);
        }
    }
}

void IslandsMapScreen::SetupCounters() {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return;
    }
    const GameSettings::WildIslandSettings& settings = GameSettings::Get().GetWildIslandSettings();
    // One price record per island: its valid override, else the shared default (named "").
    std::vector<std::pair<std::string, ResourceSet>> prices;
    for (const Container* container : ListedContainers()) {
        const auto& overrides = settings.IslandTripPriceOverrides();
        // An override whose price is not valid is passed over, so that island falls back to the
        // default price.
        const auto entry = std::ranges::find_if(overrides, [container](const auto& each) {
            return each.LevelName() == container->LevelName() && each.TripPrice().IsValid();
        });
        std::pair<std::string, ResourceSet> price =
            entry != overrides.end() ? std::pair{entry->LevelName(), entry->TripPrice()}
                                     : std::pair{std::string(), settings.DefaultIslandTripPrice()};
        // Compared by name, so three islands without an override share one record named "" and
        // give a single counter.
        if (std::ranges::find(prices, price.first, &decltype(price)::first) == prices.end()) {
            prices.push_back(std::move(price));
        }
    }
    if (_resourceCountersParent) {
        _resourceCountersParent->SetActive(!prices.empty());
    }
    if (!_resourceCounterTemplate) {
        return;
    }
    for (const auto& [name, price] : prices) {
        const int amount = storage->GetResourceForPlayer(price.Type());
        // Special maps get no counter while the player has none; other resources are shown even at
        // 0.
        if (price.Type() == ResourceType::SpecialMap && amount == 0) {
            continue;
        }
        // As with the islands, the template is used for the first counter and cloned for the rest.
        Engine::Ref<ResourceIndicator> counter =
            _counters.empty()
                ? _resourceCounterTemplate
                : Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_resourceCounterTemplate,
                    _resourceCountersParent ? &_resourceCountersParent->Transform() : nullptr);
        counter->SceneObject()->SetActive(true);
        counter->Init(price.Type(), amount);
        _counters.push_back(counter);
    }
}

// Newly opened islands come first, then the island asked for by the caller; either ends the
// search. Otherwise the view jumps to the current island and then glides to the quest's or the
// mission's island.
void IslandsMapScreen::Focus() {
    if (!_newlyOpenedIslands.empty()) {
        FocusNewlyOpened();
        return;
    }
    if (const auto asked = _islandItems.find(_parameters.FocusIslandId);
        asked != _islandItems.end()) {
        JumpTo(*asked->second);
        return;
    }
    const std::string current = CurrentLocation();
    if (const auto here = _islandItems.find(current); here != _islandItems.end()) {
        // A current island without an item, such as a black hole one, makes the view start at
        // home.
        JumpTo(*here->second);
    } else if (const auto home = _islandItems.find(kHome); home != _islandItems.end()) {
        JumpTo(*home->second);
    }
    const auto quests = CurrentSaveArea<QuestsArea>();
    const std::string& target =
        quests && quests->IsAdditionalCardInFocus() ? _questIsland : _missionIsland;
    if (_islandItems.contains(target)) {
        MoveTo(target, kFocusDelay, {});
    }
}

// Plays the openings one at a time by calling itself again after each. With A and B queued, both
// are locked and recorded as opened, the view moves to A and A opens; then A is removed and the
// next call does the same for B. The call after that finds the queue empty and stops.
void IslandsMapScreen::FocusNewlyOpened() {
    const auto islands = CurrentSaveArea<IslandsArea>();
    for (const std::string& id : _newlyOpenedIslands) {
        if (const auto item = _islandItems.find(id); item != _islandItems.end()) {
            item->second->SetState(MapIslandState::Locked);
        }
        if (islands) {
            // Recorded before the animation plays, so closing the screen midway does not queue the
            // island again next time.
            islands->IslandWasOpenedOnMap(id);
        }
    }
    if (_newlyOpenedIslands.empty()) {
        return;
    }
    // A copy, since the queue's front is erased before the callbacks are done with the name.
    const std::string island = _newlyOpenedIslands.front();
    MoveTo(island, kOpeningFocusDelay, [this, island] {
        StartRoutine(IslandOpening(island, [this] {
            if (!_newlyOpenedIslands.empty()) {
                _newlyOpenedIslands.erase(_newlyOpenedIslands.begin());
            }
            FocusNewlyOpened();
        }));
    });
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait. The waits use real time, so a changed game time
// scale does not stretch them. Input is blocked for about 0.8 s in total.
Engine::Routine IslandsMapScreen::IslandOpening(std::string island,
                                                std::function<void()> onComplete) {
    SetInteractable(false);
    co_yield Engine::WaitForSecondsRealtime{0.1f};
    if (const auto item = _islandItems.find(island); item != _islandItems.end()) {
        item->second->AnimateIslandOpening();
    }
    co_yield Engine::WaitForSecondsRealtime{0.7f};
    SetInteractable(true);
    if (onComplete) {
        onComplete();
    }
}

Engine::Vector2 IslandsMapScreen::ContentTarget(const MapIslandItem& item) const {
    const auto rect = item.SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 position = rect ? rect->AnchoredPosition() : Engine::Vector2{};
    const float h = _mapRT ? _mapRT->Rect().height : 0;
    // The content moves against the item, so x changes sign: an item at x = 200 needs the content
    // at x = -200.
    return {-position.x, position.y >= 0 ? -(position.y - h / 2) : -(position.y + h / 2)};
}

void IslandsMapScreen::JumpTo(const MapIslandItem& item) {
    if (_mapContentRT) {
        _mapContentRT->SetAnchoredPosition(ContentTarget(item));
    }
}

void IslandsMapScreen::MoveTo(const std::string& islandId, float delay,
                              std::function<void()> moved) {
    const auto item = _islandItems.find(islandId);
    if (item == _islandItems.end() || !_mapContentRT) {
        // The callback runs even when there is nothing to move, so a queue of openings is not held
        // up by an island without an item.
        if (moved) {
            moved();
        }
        return;
    }
    SetInteractable(false);
    const Engine::Vector2 target = ContentTarget(*item->second);
    const Engine::Vector2 from = _mapContentRT->AnchoredPosition();
    // Dividing the distance by MoveSpeed keeps the average speed the same for near and far
    // islands: an offset of (300, 400) has length 500 and takes 500 / MoveSpeed seconds, after the
    // delay.
    const float distance = (target - from).Magnitude();
    Engine::Tweens::Kill(&_mapContentRT);
    // The callback checks this reference before it touches the screen, which may be destroyed
    // while the move waits or runs.
    const auto self = Engine::Ref<IslandsMapScreen>::From(this);
    Engine::UI::UiTweens::AnchoredPosition(*_mapContentRT, target, distance / MoveSpeed)
        .SetEase(Engine::Ease::OutSine)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_mapContentRT)
        .OnComplete([self, moved = std::move(moved)] {
            if (!self) {
                return;
            }
            self->SetInteractable(true);
            if (self->_mapScrollRect) {
                // Clears leftover scroll inertia so that the map does not drift off the target.
                self->_mapScrollRect->SetVelocity({0, 0});
            }
            if (moved) {
                moved();
            }
        });
}

void IslandsMapScreen::PlaceShip() {
    if (!_ship) {
        return;
    }
    const std::string current = CurrentLocation();
    // A black hole island has no item, so its kind is taken from the settings and the ship goes to
    // the black hole marker. _shipItem is not set in that case. On any other unlisted location the
    // ship stays hidden.
    const Container* container =
        GameSettings::Get().GetWildIslandSettings().GetIslandMapContainerByLevelName(current);
    if (const auto here = _islandItems.find(current); here != _islandItems.end()) {
        _shipItem = here->second;
        _ship->SetActive(true);
        _ship->Transform().SetPosition(here->second->ShipPosition());
    } else if (container != nullptr && container->IslandPlaceType() == IslandPlaceType::BlackHole
               && _blackHoleShipPosition) {
        _ship->SetActive(true);
        _ship->Transform().SetPosition(_blackHoleShipPosition->Transform().Position());
    }
}

// Shows the items whose box overlaps the view and hides the others, in each frame, because
// scrolling and moves shift them. Boxes that merely touch count as overlapping.
void IslandsMapScreen::LateUpdate() {
    if (!_mapRT) {
        return;
    }
    const auto [viewMin, viewMax] = WorldBox(*_mapRT, 1);
    for (const Engine::Ref<MapIslandItem>& item : _allIslands) {
        const auto rect =
            item ? item->SceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        const auto [min, max] = WorldBox(*rect, item->IsOpened() ? kOpenedCulling : kLockedCulling);
        item->SetVisible(min.x <= viewMax.x && max.x >= viewMin.x && min.y <= viewMax.y
                         && max.y >= viewMin.y);
    }
}

// For an open island: the current one closes the screen, home is travelled to at once, and others
// go through the info screen, which reports the trip that was paid. Anything else shows the
// required quest if the settings know it, else the locked alert.
void IslandsMapScreen::OnIslandSelected(const Container* container, bool isOpened) {
    if (IsClosing()) {
        return;
    }
    if (container != nullptr && isOpened) {
        const std::string& id = container->LevelName();
        if (id == CurrentLocation()) {
            ForceClose();
        } else if (id == kHome) {
            GoToIsland(kHome);
        } else {
            // The info screen answers later, so the callback holds a checked reference to this
            // screen and its own copy of the id.
            OpenInfo(id, [self = Engine::Ref<IslandsMapScreen>::From(this),
                          id](const ResourceSet& paidTrip) {
                if (self) {
                    self->GoToIsland(id, paidTrip);
                }
            });
        }
        return;
    }
    GameSettings::QuestMissionDescriptor quest;
    if (container != nullptr
        && GameSettings::Get().TryGetQuest(container->RequiredMissionId(), quest)) {
        MissionServices::Current().ShowQuestInfoScreen(kQuestInfoCaption, kQuestInfoDescription,
                                                       quest, [](bool) {});
        return;
    }
    GameSaveServices::Current().ShowAlert(LockedAlertKey, LockedAlertSeconds);
}

// Picks a black hole island in this order: the current one if it is not completed, the first
// uncompleted one in settings order, or a random one when all are completed.
void IslandsMapScreen::OnWildIslandSelected() {
    const auto islands = CurrentSaveArea<IslandsArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    if (!islands || !missions || IsClosing()) {
        return;
    }
    const auto& all = GameSettings::Get().IslandMapContainers();
    std::vector<const Container*> holes;
    for (const Container& container : all) {
        if (container.IslandPlaceType() == IslandPlaceType::BlackHole) {
            holes.push_back(&container);
        }
    }
    if (holes.empty()) {
        return;
    }
    const Container* chosen = nullptr;
    if (islands->IsCurrentWildIslandExist()) {
        const std::string wild = islands->GetCurrentWildIslandId();
        if (islands->WasIslandCompleted(wild)) {
            // A finished island is cleared from the save, and `chosen` stays null so that the
            // search below picks another. The same search runs if the saved id is no longer in the
            // settings.
            islands->ResetCurrentWildIsland();
        } else if (const auto found = std::ranges::find(all, wild, &Container::LevelName);
                   found != all.end()) {
            chosen = &*found;
        }
    }
    if (chosen == nullptr) {
        const auto open = std::ranges::find_if(holes, [&islands](const Container* each) {
            return !islands->WasIslandCompleted(each->LevelName());
        });
        if (open == holes.end()) {
            // The index relies on an exclusive upper bound: with three islands it must be 0, 1 or
            // 2.
            chosen = holes[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(holes.size())))];
        } else {
            chosen = *open;
            // The mission requirement is checked for a fresh pick alone; resuming the current
            // island or replaying a completed one does not pass through here.
            if (!chosen->RequiredMissionId().empty()
                && !missions->IsMissionStarted(chosen->RequiredMissionId())) {
                GameSaveServices::Current().ShowAlert(LockedAlertKey, LockedAlertSeconds);
                return;
            }
        }
    }
    const std::string id = chosen->LevelName();
    OpenInfo(id,
             [self = Engine::Ref<IslandsMapScreen>::From(this), id](const ResourceSet& paidTrip) {
                 if (!self) {
                     return;
                 }
                 if (const auto islands = CurrentSaveArea<IslandsArea>()) {
                     // Saved once the player has agreed to go, so looking at the info and backing
                     // out leaves the current island unchanged.
                     islands->SetCurrentWildIslandId(id);
                 }
                 self->GoToIsland(id, paidTrip);
             });
}

void IslandsMapScreen::OpenInfo(const std::string& islandId,
                                std::function<void(const ResourceSet&)> go) {
    IslandInfoScreen::Show(IslandInfoScreen::SceneName, IslandInfoInput{islandId},
                           [go = std::move(go)](const IslandInfoResult& result) {
                               // Closing the info screen without choosing to travel drops the
                               // callback.
                               if (result.GoToIsland && go) {
                                   go(result.PaidTrip);
                               }
                           });
}

bool IslandsMapScreen::IsInteractable() const {
    // Without a canvas group there is nothing to block input, so the screen counts as interactable
    // unless it is closing.
    return !IsClosing() && (!_canvasGroup || _canvasGroup->Interactable());
}

void IslandsMapScreen::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

void IslandsMapScreen::Close(const IslandsMapResult& result) {
    // Lets the first call through and turns later ones away, so a second click during the fade-out
    // does not close the screen twice.
    if (!BeginClosing()) {
        return;
    }
    SetInteractable(false);
    // An opening routine left running would turn input back on and go on to the next island.
    StopAllRoutines();
    // Copies the result, because the caller's reference may be gone when the fade-out ends.
    const auto finish = [self = Engine::Ref<IslandsMapScreen>::From(this), result] {
        if (!self) {
            return;
        }
        if (const auto islands = CurrentSaveArea<IslandsArea>()) {
            islands->ClearLastCompletedIsland();
        }
        Engine::Tweens::Kill(self.Get());
        Engine::Tweens::Kill(&self->_mapContentRT);
        // The qualified name calls the base version; a plain Close would come back to this
        // override.
        self->UIScreen::Close(result);
    };
    if (!_canvasGroup) {
        finish();
        return;
    }
    // Ends a fade-in still under way, which would otherwise work against the fade-out on the same
    // opacity.
    Engine::Tweens::Kill(this);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kFadeOutTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(finish);
}

void IslandsMapScreen::OnDestroy() {
    // Both tween ids are killed and the click handlers dropped, since they refer to this object or
    // its members.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(&_mapContentRT);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void IslandsMapScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    ForceClose();
}

RUNTIME_RECORD_CONVERSIONS(IslandMapData)
RUNTIME_RECORD_CONVERSIONS(IslandsMapScreen)
ENGINE_COMPONENT_TYPE(IslandsMapScreen)

}  // namespace Game
