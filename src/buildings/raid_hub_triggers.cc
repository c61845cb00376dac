/*
 * Opens the raid hub's screens from its zones and acts on what they answer. The two entry zones
 * pass the answer to OnEntryResult, which ends there on a refusal and otherwise shows an
 * interstitial and calls the zone's Enter, where the return point is stored and the way to an
 * arena chosen. Loader and shop zones share their opening code in a base class and differ mainly
 * in the screen name. Answers arrive later, so callbacks that touch a zone hold an Engine::Ref to
 * it and test it first.
 */
#include "buildings/raid_hub_triggers.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "settings/random_source.h"

namespace Game {

namespace {

constexpr const char* kIslandExit = "island_exit";

}  // namespace

// Covers the zone's own entry screen only; the OpenScreen overrides of the entry zones add the
// wider test for any open screen.
bool RaidEntryTrigger::IsScreenOpened() const {
    return BuildingScreens::Current().IsScreenOpen(EntryScreenName());
}

void RaidEntryTrigger::OnEntryResult(const RaidEntryResult& result, const std::string& placement) {
    // A refusal never reaches the interstitial or Enter. A hint of 0 means there is nothing to
    // point at; other values are passed on.
    if (!result.confirmed) {
        if (result.resourceHintResult != 0) {
            BuildingScreens::Current().PostProcessResourceHint(result.resourceHintResult);
        }
        return;
    }
    BuildingsServices::Current().ShowInterstitial(
        placement, [self = Engine::Ref<RaidEntryTrigger>::From(this)] {
            // The zone may be gone by the time the interstitial ends; then there is neither travel
            // nor an exit event. Otherwise the event follows Enter, whichever way Enter took.
            if (self) {
                self->Enter();
                BuildingScreens::Current().TrackIslandEvent(kIslandExit);
            }
        });
}

void RaidEntryTrigger::StoreReturnPoint() const {
    const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>();
    // Without a save or a return point, the position stored earlier stays as it is.
    if (save && _returnPoint) {
        save->SetCurrentPosition(_returnPoint->Transform().Position());
    }
}

// Takes the generator's index when it fits the list and draws one otherwise. With 5 levels, index
// 3 opens `levels[3]`, while 5 or -1 leads to a draw from `Next(0, 5)`, which has to land in 0 to
// 4 for the lookup below.
void RaidEntryTrigger::TravelToGeneratedArena(EnemyLevelMode mode) const {
    BuildingScreens& screens = BuildingScreens::Current();
    int index = screens.ArenaLevelIndex(mode);
    screens.TrackDungeonSelection(false, 0, 0, true);
    StoreReturnPoint();
    const std::unique_ptr<RandomSource> random = screens.CreateArenaRandom(mode);
    const auto& levels = GameSettings::Get().GetArenaSettings().ArenaLevelList();
    const int count = static_cast<int>(levels.size());
    // An empty list offers nothing to index or draw, so the call ends without travel.
    if (count == 0) {
        return;
    }
    if (index >= count || index < 0) {
        index = random->Next(0, count);
    }
    screens.TravelToArena(levels[static_cast<std::size_t>(index)].SceneName(), mode);
}

// Refuses while any screen is open, not just its own, so the altar cannot stack its screen on
// another.
void GlyphSelectionScreenTrigger::OpenScreen() {
    BuildingScreens& screens = BuildingScreens::Current();
    if (screens.AnyScreenOpen()) {
        return;
    }
    screens.ShowGlyphSelectionScreen([self = Engine::Ref<GlyphSelectionScreenTrigger>::From(this)](
                                         const RaidEntryResult& result) {
        if (self) {
            self->OnEntryResult(result, InterstitialPlacement);
        }
    });
}

// Tries three ways in turn: the selection screen when it can be shown now; the first arena of the
// list when the settings offer a selection that is not available yet; a generated arena when the
// settings offer none.
void GlyphSelectionScreenTrigger::Enter() {
    BuildingScreens& screens = BuildingScreens::Current();
    const auto& arena = GameSettings::Get().GetArenaSettings();
    if (screens.DungeonSelectionAvailable()) {
        screens.ShowScreen({"DungeonSelectionScreen"}, {});
        // This branch starts no travel itself, yet the return point is stored now, so a trip begun
        // from the selection screen has a way back.
        StoreReturnPoint();
    } else if (arena.IsDungeonSelectionAvailable()) {
        screens.TrackDungeonSelection(false, 0, 0, true);
        // `front()` on an empty list is undefined, so an empty list means no visit, no return
        // point and no travel.
        if (!arena.ArenaLevelList().empty()) {
            const std::string& first = arena.ArenaLevelList().front().SceneName();
            screens.AddDungeonVisit(first);
            StoreReturnPoint();
            screens.TravelToArena(first, EnemyLevelMode::Default);
        }
    } else {
        TravelToGeneratedArena(EnemyLevelMode::Default);
    }
}

void HeroRaidPortalEnteringScreenTrigger::OpenScreen() {
    BuildingScreens& screens = BuildingScreens::Current();
    const std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    if (!save || screens.AnyScreenOpen()) {
        return;
    }
    // The saved index counts from 0 and the screen is given a number from 1: index 0 is passed as
    // 1.
    screens.ShowHeroRaidStartScreen(save->SpecialArenaLevelIndex() + 1,
                                    [self = Engine::Ref<HeroRaidPortalEnteringScreenTrigger>::From(
                                         this)](const RaidEntryResult& result) {
                                        if (self) {
                                            self->OnEntryResult(result, InterstitialPlacement);
                                        }
                                    });
}

// Has no selection step: the special raid goes straight to the generated arena, with its mode
// deciding the index and the random source.
void HeroRaidPortalEnteringScreenTrigger::Enter() {
    TravelToGeneratedArena(EnemyLevelMode::SpecialRaid);
}

void HeroRaidInfoScreenTrigger::SetParts(
    std::string talkId, std::vector<Engine::Ref<Engine::SceneObject>> hideIfPerformed,
    Engine::Ref<Engine::SceneObject> root) {
    _talkId = std::move(talkId);
    _hideIfPerformed = std::move(hideIfPerformed);
    _root = std::move(root);
}

void HeroRaidInfoScreenTrigger::Start() {
    const std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    // The board stays away until the arena index reaches the unlock value: with an unlock at 5,
    // index 4 switches `_root` off and 5 leaves it on. Below the value the performed check is
    // skipped too.
    if (save->ArenaLevelIndex()
        < GameSettings::Get().GetArenaSettings().HeroRaidsArenaLevelIndexToUnlock()) {
        if (_root) {
            _root->SetActive(false);
        }
        return;
    }
    if (missions->IsMissionActionCompleted(_talkId)) {
        HidePerformed();
    }
}

void HeroRaidInfoScreenTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    if (!_triggered) {
        // Set before the screen is shown and not reset, so later entries don't open it again. The
        // flag isn't saved; a newly created zone starts over.
        _triggered = true;
        BuildingScreens::Current().ShowScreen(
            {"HeroRaidInfoScreen"},
            [self = Engine::Ref<HeroRaidInfoScreenTrigger>::From(this)](int) {
                if (self) {
                    self->OnScreenClosed();
                }
            });
    }
    // Runs on every entry, whether or not the screen was opened.
    PlayerTrigger::OnBeginInteraction(player);
}

// Used both at start and after the screen closes. Empty references and objects already off are
// passed over, so a repeated call changes nothing.
void HeroRaidInfoScreenTrigger::HidePerformed() {
    for (const Engine::Ref<Engine::SceneObject>& object : _hideIfPerformed) {
        if (object && object->ActiveSelf()) {
            object->SetActive(false);
        }
    }
}

// Completing the action in the save is what lets Start hide the same objects next time. Without a
// save they are still hidden now, but nothing is remembered.
void HeroRaidInfoScreenTrigger::OnScreenClosed() {
    if (const std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>()) {
        save->CompleteMissionAction(_talkId);
    }
    HidePerformed();
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, Transform().Position(),
                                        Engine::Quaternion::Identity());
}

bool RaidLoaderScreenTrigger::IsScreenOpened() const {
    return BuildingScreens::Current().IsScreenOpen(ScreenName());
}

// All loader zones open here. Only those whose ForwardsResourceHint is true get a close callback;
// for the others `closed` stays empty and the screen's result is dropped.
void RaidLoaderScreenTrigger::OpenScreen() {
    ScreenRequest request{ScreenName()};
    request.raidLoader = true;
    BuildingScreens::ClosedCallback closed;
    if (ForwardsResourceHint()) {
        // Captures nothing of the zone, so it needs no check that the zone still exists.
        closed = [](int hint) {
            if (hint != 0) {
                BuildingScreens::Current().PostProcessResourceHint(hint);
            }
        };
    }
    BuildingScreens::Current().ShowScreen(request, std::move(closed));
}

bool RaidShopScreenTrigger::IsScreenOpened() const {
    return BuildingScreens::Current().IsScreenOpen(ScreenName());
}

void RaidShopScreenTrigger::OpenScreen() {
    BuildingScreens::Current().ShowScreen({ScreenName()}, {});
}

void RaidShopScreenTrigger::HideScreen() {
    BuildingScreens::Current().CloseIfOpen(ScreenName());
}

void RaidHealShopScreenTrigger::Start() {
    RaidShopScreenTrigger::Start();
    // Without a talk set, the shop keeps the active state it has. With one, that state follows
    // whether the talk was held, checked after the base class has started.
    if (_talkTrigger) {
        SceneObject()->SetActive(_talkTrigger->IsTalked());
    }
}

// The inherited OpenScreen makes no check of its own, so the refusal for other screens has to come
// from this answer.
bool RaidHealShopScreenTrigger::IsScreenOpened() const {
    return RaidShopScreenTrigger::IsScreenOpened() || BuildingScreens::Current().AnyScreenOpen();
}

// Each concrete zone needs this pair here, the matching ELSEWHERE pair in the header, and a
// Register call below; a new zone type has to be added in all three places.
RUNTIME_RECORD_CONVERSIONS(GlyphSelectionScreenTrigger)
ENGINE_COMPONENT_TYPE(GlyphSelectionScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(HeroRaidPortalEnteringScreenTrigger)
ENGINE_COMPONENT_TYPE(HeroRaidPortalEnteringScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(HeroRaidInfoScreenTrigger)
ENGINE_COMPONENT_TYPE(HeroRaidInfoScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(ItemAscensionScreenTrigger)
ENGINE_COMPONENT_TYPE(ItemAscensionScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(ItemDescensionScreenTrigger)
ENGINE_COMPONENT_TYPE(ItemDescensionScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(SphereRebornScreenTrigger)
ENGINE_COMPONENT_TYPE(SphereRebornScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(SpheresMergeScreenTrigger)
ENGINE_COMPONENT_TYPE(SpheresMergeScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(SpheresStoreScreenTrigger)
ENGINE_COMPONENT_TYPE(SpheresStoreScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(RaidHealShopScreenTrigger)
ENGINE_COMPONENT_TYPE(RaidHealShopScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(RaidOrbsShardsShopScreenTrigger)
ENGINE_COMPONENT_TYPE(RaidOrbsShardsShopScreenTrigger)

void RegisterRaidHubTriggersComponentTypes() {
    using Engine::ComponentTypes;
    // The shared bases are left out: they have pure virtual methods, so no component of those
    // types can be created.
    ComponentTypes::Register<GlyphSelectionScreenTrigger>();
    ComponentTypes::Register<HeroRaidPortalEnteringScreenTrigger>();
    ComponentTypes::Register<HeroRaidInfoScreenTrigger>();
    ComponentTypes::Register<ItemAscensionScreenTrigger>();
    ComponentTypes::Register<ItemDescensionScreenTrigger>();
    ComponentTypes::Register<SphereRebornScreenTrigger>();
    ComponentTypes::Register<SpheresMergeScreenTrigger>();
    ComponentTypes::Register<SpheresStoreScreenTrigger>();
    ComponentTypes::Register<RaidHealShopScreenTrigger>();
    ComponentTypes::Register<RaidOrbsShardsShopScreenTrigger>();
}

}  // namespace Game
