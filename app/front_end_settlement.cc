// The settlement and the trade port as the player sees them: the houses and the workers they
// employ, what the workers bring to their yards and what the time away brought them, the shell
// beaches, the library's button and the gem mines' overview it opens, the port's berths and its
// upgrade place. Most of it is looked at after each frame; the time away is credited as the
// island wakes, so the save's storages are listened to from the moment the save is there.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/building_screens.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/settlement_control_button.h"
#include "buildings/trade_port_views.h"
#include "extensions/rendering/static_batch.h"
#include "hud/rich_text_values.h"
#include "island_screens/trade_port_upgrade_screen.h"
#include "level/objects/trade_port.h"
#include "level/workers/ai_collector_targets.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/offline_location_behaviours.h"
#include "level/zones/resource_spawn_points.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_storage.h"
#include "production/storage_fill_views.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/trade_port_area.h"
#include "save/trade_port_ship_container.h"
#include "settings/game_settings.h"
#include "settings/trade_port_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kSettlement = "Settlement";
constexpr const char* kWorkers = "Workers";
constexpr const char* kPort = "Trade port";
// The screen the port's upgrade place asks for.
constexpr const char* kPortUpgradeScreen = "TradePortUpgradeScreen";

std::string Amount(ResourceType type, int count) {
    return std::to_string(count) + " " + Runtime::EnumName(type);
}

std::string Seconds(double seconds) {
    return std::to_string(static_cast<long long>(seconds > 0 ? seconds : 0)) + " s";
}

// What the watcher has seen so far, compared with each frame.
struct SettlementSeen {
    // The save whose storages are listened to.
    std::weak_ptr<GameSaveData> listened;
    std::vector<Runtime::ScopedSubscription> credits;
    // By house id: the worker it employs ("kind worker-id").
    std::map<std::string, std::string> houses;
    // By the name of a site's pile: the pile as last told.
    std::map<std::string, std::string> piles;
    // By the name of a heap's storage: its scale as last told.
    std::map<std::string, std::string> heaps;
    // By a storage's id: how far the load it fills stands, as last told.
    std::map<std::string, std::string> loads;
    // By a site's name: its label of the resource carried against the price, as last told.
    std::map<std::string, std::string> needs;

    // By yard storage id: what it held after the last frame, what came since the last line and
    // the frames since it last grew.
    struct Yard {
        std::map<ResourceType, int> held;
        std::map<ResourceType, int> brought;
        int quietFrames = 0;
    };

    std::map<std::string, Yard> yards;
    // By spawn point name: the resource lying there, None for none.
    std::map<std::string, ResourceType> shells;
    int framesWithShellPoints = 0;
    bool emptyBeachShown = false;
    bool libraryButton = false;
    bool gemsOverview = false;
    // By berth: its state as last printed.
    std::map<std::string, std::string> berths;
    bool inPortUpgradePlace = false;
    bool upgradeScreenListed = false;
};

// Once per save: every storage it holds tells what the time away brought into it.
void ListenToTheTimeAway(FrontEnd& frontEnd, SettlementSeen& seen) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save == seen.listened.lock()) {
        return;
    }
    seen.listened = save;
    seen.credits.clear();
    if (!save) {
        return;
    }
    for (const auto& [id, stored] : AreaOf<ResourceStorageArea>(*save).StoredStorages()) {
        seen.credits.push_back(
            AreaOf<ResourceStorageArea>(*save).GetStorage(id).ResourceUpdated.Subscribe(
                [&frontEnd, id](ResourceType type, int amount, int previous,
                                const std::string& placement) {
                    if (placement == OfflineMiningPlacement && amount > previous) {
                        frontEnd.Show(kWorkers, "the time away brought "
                                                    + Amount(type, amount - previous) + " to '" + id
                                                    + "'.");
                    }
                }));
    }
}

void LookAtHouses(const FrontEnd& frontEnd, SettlementSeen& seen) {
    for (const auto& house : Engine::FindObjectsByType<SettlementWorkersHandler>()) {
        const std::shared_ptr<ISettlementWorker>& worker = house->ResourceCollector();
        const AIResourceCollectorType kind = house->ActiveResourceCollectorType();
        const std::string id = worker ? worker->EntityId() : std::string();
        std::string text = Runtime::EnumName(kind) + " " + id;
        std::string& shown = seen.houses[house->HouseId()];
        if (shown == text) {
            continue;
        }
        shown = text;
        if (id.empty()) {
            frontEnd.Show(kSettlement, "the house '" + house->HouseId() + "' employs no worker.");
            continue;
        }
        if (kind == AIResourceCollectorType::UnemployedCollector) {
            frontEnd.Show(kSettlement, "the house '" + house->HouseId() + "' lodges '" + id
                                           + "', who has no work.");
            continue;
        }
        const ResourceType resource = AIResourceCollector::GetResourceTypeForCollector(kind);
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const int carried = save ? AreaOf<ResourceStorageArea>(*save).GetResource(id, resource) : 0;
        frontEnd.Show(kSettlement, "the house '" + house->HouseId() + "' employs a "
                                       + Runtime::EnumName(kind) + ", worker '" + id
                                       + "', whose bag holds " + Amount(resource, carried) + ".");
    }
}

// A pile as its storage fills (a building site's logs, a mill's output): the pieces shown, and the
// one mesh they are drawn as, one part per material, with the pieces' own renderers off.
void LookAtPiles(const FrontEnd& frontEnd, SettlementSeen& seen) {
    for (const auto& view : Engine::FindObjectsByType<StorageStepsView>()) {
        const auto batches = view->SceneObject()->GetComponentsInChildren<StaticBatch>();
        if (batches.empty()) {
            continue;
        }
        const Engine::Ref<StaticBatch>& batch = batches.front();
        int shown = 0;
        bool drawnByThemselves = false;
        for (const Engine::Ref<Engine::SceneObject>& piece : view->Views()) {
            if (piece && piece->ActiveInHierarchy()) {
                ++shown;
                const auto renderer = piece->GetComponent<Engine::MeshRenderer>();
                drawnByThemselves = drawnByThemselves || (renderer && renderer->Enabled());
            }
        }
        const Engine::Ref<Engine::Mesh>& mesh = batch->MeshFilter()->SharedMesh();
        std::string text =
            std::to_string(shown) + " of " + std::to_string(view->Views().size()) + " pieces";
        if (mesh) {
            const std::string materials = QuotedMaterialNames(*batch->MeshRenderer());
            const int parts = mesh->SubMeshCount();
            text += ", drawn as '" + mesh->Name() + "' of " + std::to_string(parts)
                    + (parts == 1 ? " part" : " parts")
                    + (materials.empty() ? std::string() : " (" + materials + ")");
        }
        if (drawnByThemselves) {
            text += "; some pieces draw themselves";
        }
        std::string& told = seen.piles[view->SceneObject()->Name()];
        if (told != text) {
            told = text;
            frontEnd.Show(kSettlement,
                          "the pile on '" + view->SceneObject()->Name() + "' shows " + text + ".");
        }
    }
}

// A heap that swells as its storage fills (a mill's intake), at its scale as it changes.
void LookAtHeaps(const FrontEnd& frontEnd, SettlementSeen& seen) {
    for (const auto& view : Engine::FindObjectsByType<ResourceStorageScaleFillView>()) {
        if (!view->Root()) {
            continue;
        }
        char scale[32];
        std::snprintf(scale, sizeof scale, "%.2f",
                      static_cast<double>(view->Root()->Transform().LocalScale().x));
        const std::string name = view->SceneObject()->Name();
        std::string& told = seen.heaps[name];
        if (told != scale) {
            told = scale;
            frontEnd.Show(kSettlement,
                          "the heap on '" + name + "' stands at " + told + " times its size.");
        }
    }
}

// A load that fills as its carrier's bag does (a worker's bundle): the fill the load's animator
// stands at, and whether its carrier walks laden, as either changes.
void LookAtLoads(const FrontEnd& frontEnd, SettlementSeen& seen) {
    static const int kValue = Engine::Animator::StringToHash("Value");
    static const int kFull = Engine::Animator::StringToHash("FullBackpack");
    for (const auto& view : Engine::FindObjectsByType<ResourceStorageFillView>()) {
        if (!view->FillingAnimator() || !view->Storage() || view->Storage()->Id().empty()) {
            continue;
        }
        char fill[32];
        std::snprintf(fill, sizeof fill, "%.3g",
                      static_cast<double>(view->FillingAnimator()->GetFloat(kValue)));
        const auto& wearer = view->Wearer();
        const bool laden =
            wearer && wearer->GetAnimator() && wearer->GetAnimator()->GetFloat(kFull) == 1;
        const std::string text = std::string(fill) + (laden ? ", and it walks laden" : "");
        std::string& told = seen.loads[view->Storage()->Id()];
        if (told != text) {
            told = text;
            frontEnd.Show(kSettlement,
                          "the load of '" + view->Storage()->Id() + "' stands at " + text + ".");
        }
    }
}

// A site's label of what the hero carries against what the site asks, as it changes.
void LookAtNeeds(const FrontEnd& frontEnd, SettlementSeen& seen) {
    for (const auto& counter :
         Engine::FindObjectsByType<Sunmeadow::UI::RichText::LimitedResourceCounter>()) {
        const auto labels =
            counter->SceneObject()->GetComponentsInChildren<Engine::UI::RichTextLabel>();
        const Engine::Transform* site = counter->Transform().Parent();
        if (labels.empty() || site == nullptr) {
            continue;
        }
        const std::string name = site->SceneObject()->Name();
        std::string& told = seen.needs[name];
        if (told != labels.front()->Text()) {
            told = labels.front()->Text();
            frontEnd.Show(kSettlement, "the label on '" + name + "' reads \"" + told + "\" "
                                           + Runtime::EnumName(counter->Type()) + ".");
        }
    }
}

// A yard's growth is told once the workers have stopped handing it things for half a second: a
// worker empties its bag a piece every few frames.
void LookAtYards(const FrontEnd& frontEnd, SettlementSeen& seen) {
    constexpr int kQuietFrames = 30;
    for (const auto& yard : Engine::FindObjectsByType<AIStorage>()) {
        const Engine::Ref<ResourceStorage> storage =
            yard->SceneObject()->GetComponent<ResourceStorage>();
        if (!storage) {
            continue;
        }
        const bool known = seen.yards.contains(storage->Id());
        SettlementSeen::Yard& state = seen.yards[storage->Id()];
        bool grew = false;
        for (const auto& [type, count] : storage->GetResources()) {
            int& held = state.held[type];
            if (known && count > held) {
                state.brought[type] += count - held;
                grew = true;
            }
            held = count;
        }
        state.quietFrames = grew ? 0 : state.quietFrames + 1;
        if (state.quietFrames < kQuietFrames || state.brought.empty()) {
            continue;
        }
        for (const auto& [type, count] : state.brought) {
            frontEnd.Show(kWorkers, "the workers bring " + Amount(type, count) + " to '"
                                        + storage->Id() + "', which holds "
                                        + std::to_string(storage->GetResource(type)) + " of it.");
        }
        state.brought.clear();
    }
}

double ShellsComeBackIn(GameSaveData& save) {
    return AreaOf<CavesArea>(save).ResourceSpawnPointUpdate().TimeToUpdate(
        GameSettings::Get().ResourceSpawnPointRespawnTime());
}

// The spawn cycle fills a beach in the frames after the island starts; a beach still empty
// then waits for its period.
void LookAtShells(const FrontEnd& frontEnd, SettlementSeen& seen) {
    const auto points = Engine::FindObjectsByType<ResourceSpawnPoint>();
    if (points.empty()) {
        seen.framesWithShellPoints = 0;
        seen.emptyBeachShown = false;
        seen.shells.clear();
        return;
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    bool anyLies = false;
    for (const auto& point : points) {
        const std::string& name = point->SceneObject()->Name();
        const ResourceType lying = point->Pickup() ? point->Pickup()->Type() : ResourceType::None;
        anyLies = anyLies || lying != ResourceType::None;
        ResourceType& shown = seen.shells.try_emplace(name, ResourceType::None).first->second;
        if (shown == lying) {
            continue;
        }
        if (lying != ResourceType::None) {
            frontEnd.Show(kSettlement, "a " + Runtime::EnumName(lying) + " lies on the beach at '"
                                           + name + "'.");
        } else if (save) {
            frontEnd.Show(kSettlement, "the hero takes the " + Runtime::EnumName(shown) + " at '"
                                           + name + "'; the beach fills again in "
                                           + Seconds(ShellsComeBackIn(*save)) + ".");
        }
        shown = lying;
    }
    constexpr int kFillFrames = 3;
    if (++seen.framesWithShellPoints == kFillFrames && !anyLies && save && !seen.emptyBeachShown) {
        seen.emptyBeachShown = true;
        frontEnd.Show(kSettlement, "the beach is empty; its shells come back in "
                                       + Seconds(ShellsComeBackIn(*save)) + ".");
    }
}

void LookAtTheLibrary(const FrontEnd& frontEnd, SettlementSeen& seen) {
    bool floats = false;
    for (const auto& library : Engine::FindObjectsByType<SettlementLibraryTrigger>()) {
        if (const Engine::Ref<SettlementControlButton>& button = library->ControlButton()) {
            floats = true;
            if (!seen.libraryButton) {
                frontEnd.Show(kSettlement, "the library's " + Runtime::EnumName(button->Type())
                                               + " button floats over it.");
            }
        }
    }
    if (seen.libraryButton && !floats) {
        frontEnd.Show(kSettlement, "the library's button goes.");
    }
    seen.libraryButton = floats;

    const Engine::Ref<GemsMineUpgradeScreen> overview =
        Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
    const bool shown = overview && overview->IsActive();
    if (shown && !seen.gemsOverview) {
        frontEnd.Show(kSettlement, "the gem mines' overview shows the "
                                       + Runtime::EnumName(overview->GemsMineUpgradeType())
                                       + " mine (placement " + overview->Placement() + ").");
    }
    seen.gemsOverview = shown;
}

std::string ContainerRewardText(const TradePortShipContainer& container) {
    std::string text;
    for (const auto& [type, count] : container.CurrentReward()) {
        text += (text.empty() ? "" : ", ") + Amount(type, count);
    }
    return text;
}

// The berth's state in words: closed until the port has bought its ship, then the order, the
// delivery and the reward.
std::string BerthText(TradePortOrderContainer& berth, bool open) {
    if (!open) {
        return "it has no ship yet";
    }
    TradePortShipContainer& container = berth.Container();
    std::string state;
    if (berth.DeliveryActive()) {
        state = "its ship is away with " + ContainerRewardText(container);
    } else if (container.HasReward()) {
        state = "its ship is back with " + ContainerRewardText(container)
                + "; the reward waits for the hero";
    } else if (container.HasOrder()) {
        std::string order;
        for (const ResourceSet& set : container.CurrentOrderSet()) {
            order += (order.empty() ? "" : ", ") + Amount(set.Type(), set.Count());
        }
        state = "its ship waits for an order of " + order;
    } else {
        state = "no order yet";
    }
    const Engine::Ref<TradePortShip>& ship = berth.Ship();
    const bool inSight = ship && ship->SceneObject()->ActiveInHierarchy();
    return state + (inSight ? "; the ship is in sight" : "; the ship is out of sight");
}

void LookAtThePort(const FrontEnd& frontEnd, SettlementSeen& seen) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const int shipsBought = save ? AreaOf<TradePortArea>(*save).PortProduction().LevelIndex() : 0;
    for (const auto& port : Engine::FindObjectsByType<TradePort>()) {
        for (int index = 0;
             const Engine::Ref<TradePortOrderContainer> berth = port->GetContainer(index);
             ++index) {
            std::string text = BerthText(*berth, index < shipsBought);
            std::string& shown = seen.berths[berth->Owner()];
            if (shown != text) {
                shown = text;
                frontEnd.Show(kPort, "berth '" + berth->Owner() + "': " + text + ".");
            }
        }
    }

    bool inPlace = false;
    for (const auto& place : Engine::FindObjectsByType<TradePortUpgradeScreenTrigger>()) {
        for (const auto& collector : place->Targets()) {
            inPlace = inPlace || (collector && collector->Id() == "Player");
        }
    }
    if (inPlace && !seen.inPortUpgradePlace) {
        const bool opens = BuildingScreens::Current().IsScreenOpen(kPortUpgradeScreen);
        frontEnd.Show(kPort,
                      std::string("the hero walks into the port's upgrade place; ")
                          + (opens ? "its upgrade screen opens." : "no upgrade screen opens."));
        seen.upgradeScreenListed = false;
    } else if (!inPlace && seen.inPortUpgradePlace) {
        frontEnd.Show(kPort, "the hero walks out of the port's upgrade place.");
    }
    seen.inPortUpgradePlace = inPlace;

    // The upgrade screen's ships, once per opening, as its cards stand.
    const Engine::Ref<TradePortUpgradeScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<TradePortUpgradeScreen>();
    if (!screen) {
        seen.upgradeScreenListed = false;
    } else if (!seen.upgradeScreenListed && !screen->Cards().empty()) {
        seen.upgradeScreenListed = true;
        std::string ships;
        for (const auto& card : screen->Cards()) {
            ships += ships.empty() ? "" : ", ";
            ships += card->ShipId() + " (" + Runtime::EnumName(card->CurrentState());
            if (const auto* ship = GameSettings::Get().GetTradePortShipSettings(card->ShipId());
                ship != nullptr && card->CurrentState() == TradePortShipView::State::Buy) {
                ships += ", " + Amount(ship->Price().Type(), ship->Price().Count());
            }
            ships += ")";
        }
        frontEnd.Show(kPort, "the upgrade screen lists " + ships + ".");
    }
}

}  // namespace

void WatchSettlement(FrontEnd& frontEnd) {
    auto seen = std::make_shared<SettlementSeen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        ListenToTheTimeAway(frontEnd, *seen);
        LookAtHouses(frontEnd, *seen);
        LookAtPiles(frontEnd, *seen);
        LookAtHeaps(frontEnd, *seen);
        LookAtLoads(frontEnd, *seen);
        LookAtNeeds(frontEnd, *seen);
        LookAtYards(frontEnd, *seen);
        LookAtShells(frontEnd, *seen);
        LookAtTheLibrary(frontEnd, *seen);
        LookAtThePort(frontEnd, *seen);
    });
}

}  // namespace Game
