#include "app/scripted_trade_port.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "app/scripted_trade_port_info.h"
#include "level/objects/trade_port.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "production/resource_sets_receiver.h"
#include "resources/resource_set.h"
#include "save/game_save_data.h"
#include "save/trade_port_ship_container.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr int kMaxFrames = 60 * 30;
constexpr const char* kPlacement = "scripted_session";
constexpr const char* kPrefab = "TradePort";

void AppendAmount(std::string& text, ResourceType type, int count) {
    text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + Runtime::EnumName(type);
}

std::string RewardText(const TradePortShipContainer& container) {
    std::string text;
    for (const auto& [type, count] : container.CurrentReward()) {
        AppendAmount(text, type, count);
    }
    return text;
}

// The berth's order, delivery and reward as they stand, and where its ship shows.
void PrintBerth(TradePortOrderContainer& berth) {
    TradePortShipContainer& container = berth.Container();
    std::string state;
    if (berth.DeliveryActive()) {
        const double left = std::ceil(container.Interval() - container.Timer());
        state = "its ship is away with " + RewardText(container) + ", back in "
                + std::to_string(static_cast<long long>(std::max(left, 0.0))) + " s";
    } else if (container.HasReward()) {
        state =
            "its ship is back with " + RewardText(container) + "; the reward waits for the hero";
    } else if (container.HasOrder()) {
        std::string order;
        for (const ResourceSet& set : container.CurrentOrderSet()) {
            AppendAmount(order, set.Type(), set.Count());
        }
        state = "its ship waits for an order of " + order;
    } else {
        state = "no order yet";
    }
    const Engine::Ref<TradePortShip>& ship = berth.Ship();
    if (ship && ship->SceneObject()->ActiveInHierarchy()) {
        const Engine::Vector3 at = ship->Transform().Position();
        char where[96];
        std::snprintf(where, sizeof where, "; the ship shows at (%.1f, %.1f, %.1f)",
                      static_cast<double>(at.x), static_cast<double>(at.y),
                      static_cast<double>(at.z));
        state += where;
    } else {
        state += "; the ship is out of sight";
    }
    Runtime::Console::Log("Trade port: berth '" + berth.Owner() + "': " + state + ".");
}

// The hero is handed the order and stands in the berth's receiver until the ship sails; false
// when it did not within the frames.
bool DeliverOrder(TradePortOrderContainer& berth, ResourceSetsReceiver& receiver,
                  ResourceCollector& hero) {
    for (const ResourceSet& set : berth.Container().CurrentOrderSet()) {
        (void)hero.GetResourceStorage()->AddResource(set.Type(), set.Count(), kPlacement, true);
    }
    Runtime::Console::Log("Trade port: the hero delivers the order.");
    receiver.TryStartReceiving(hero);
    Engine::FrameLoop::RunUntil([&berth] { return berth.DeliveryActive(); }, kMaxFrames,
                                kFrameSeconds);
    receiver.FinishReceiving(hero);
    if (!berth.DeliveryActive()) {
        Runtime::Console::LogError("The trade ship did not sail with the delivered order.");
        return false;
    }
    // The ship sails out of the port before it is away.
    const Engine::Ref<TradePortShip> ship = berth.Ship();
    Engine::FrameLoop::RunUntil(
        [&ship] { return !ship || !ship->SceneObject()->ActiveInHierarchy(); }, kMaxFrames,
        kFrameSeconds);
    return true;
}

// Moves the departure of every ship out at sea from a berth under `root` `seconds` back; before
// the berths wake, which decide from it whether their ship is still away.
void DateBackDeliveries(Engine::SceneObject& root, double seconds) {
    for (const auto& berth : root.GetComponentsInChildren<TradePortOrderContainer>(true)) {
        // A reward on board: the ship left at the timer's last iteration.
        TradePortShipContainer& container = berth->Container();
        if (container.HasReward()) {
            container.UpdateLastIterationTime(container.Timer() + seconds);
        }
    }
}

}  // namespace

bool PlayScriptedTradePort(std::optional<double> awaySeconds) {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (!save) {
        Runtime::Console::LogError("The island's trade port found no save.");
        return false;
    }
    // The port wakes once the time away is counted on its berths.
    auto place = Engine::SceneObject::Create("Harbour", level);
    place->SetActive(false);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    if (awaySeconds) {
        DateBackDeliveries(*root, *awaySeconds);
    }
    place->SetActive(true);
    const Engine::Ref<TradePort> port = root->GetComponent<TradePort>();
    const Engine::Ref<TradePortOrderContainer> berth = port ? port->GetContainer(0) : nullptr;
    const std::vector<Engine::Ref<ResourceSetsReceiver>> receivers =
        berth ? berth->SceneObject()->GetComponentsInChildren<ResourceSetsReceiver>(true)
              : std::vector<Engine::Ref<ResourceSetsReceiver>>();
    if (receivers.empty()) {
        Runtime::Console::LogError("The island's trade port found no berth.");
        return false;
    }
    const Engine::Ref<ResourceSetsReceiver>& receiver = receivers.front();
    if (save->PortProduction().LevelIndex() == 0) {
        // The port's production building is not on the island: the run gives the port its first
        // level, which opens the first berth; its ship sails in before the order shows.
        Runtime::Console::Log("Trade port: the port reaches production level 1; berth '"
                              + berth->Owner() + "' opens.");
        InstallScriptedTradePortInfoScreen();
        save->PortProduction().SetLevelIndex(1);
        Engine::FrameLoop::RunUntil(
            [&receiver] { return receiver->SceneObject()->ActiveInHierarchy(); }, kMaxFrames,
            kFrameSeconds);
        // The information screen waits for the camera to be back from the berth.
        if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
            camera && camera->FocusActionActive()) {
            Runtime::Console::Log("Trade port: the camera is at the berth as its ship sails in.");
            Engine::FrameLoop::RunUntil(
                [] {
                    const Engine::Ref<GameplayCamera>& current = GameplayCamera::Instance();
                    return !current || !current->FocusActionActive();
                },
                kMaxFrames, kFrameSeconds);
        }
        (void)TapThroughScriptedTradePortInfoScreen();
    }
    PrintBerth(*berth);
    if (berth->DeliveryActive() || !receiver->SceneObject()->ActiveInHierarchy()) {
        return true;
    }
    const Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The trade port found no hero.");
        return false;
    }
    if (!DeliverOrder(*berth, *receiver, *hero)) {
        return false;
    }
    PrintBerth(*berth);
    return true;
}

}  // namespace Game
