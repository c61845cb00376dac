/*
 * Drives one order of a freshly placed stall from its opening to its completion by stepping
 * frames. Each wait ends when its condition holds or after 600 frames, so the code tests the
 * condition again afterwards to tell the two apart. The stall's count of purchased stages is the
 * proof of completion: it is read before the delivery, and the order counts as done only once it
 * has risen. A stall that opens no order within the wait is still a success, and only its waiting
 * state is printed.
 */
#include "app/scripted_order_stall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "resources/resource_set.h"

namespace Game {

namespace {

constexpr int kMaxFrames = 60 * 10;
constexpr const char* kPlacement = "scripted_session";
constexpr const char* kPrefab = "OrderStall";

std::string OrderText(const std::vector<ResourceSet>& order) {
    std::string text;
    for (const ResourceSet& set : order) {
        text += (text.empty() ? "" : ", ") + std::to_string(set.Count()) + " "
                + Runtime::EnumName(set.Type());
    }
    return text;
}

// Follows the receiver's object in the hierarchy, so an inactive parent makes the order count as
// closed too.
bool OrderOpen(const UnlimitedStageUnlockableByResource& stall) {
    return stall.Receiver()->SceneObject()->ActiveInHierarchy();
}

// The stall's cooldown, or that it has no order now.
void PrintWaiting(UnlimitedStageUnlockableByResource& stall, const std::string& name) {
    if (stall.IsBusy()) {
        const TimeContainer& timer = stall.TimerContainer();
        // Rounded up, so 12.2 s left prints as 13; the clamp below prints 0 rather than a negative
        // number once the timer has passed its interval.
        const double left = std::ceil(timer.Interval() - timer.Timer());
        Runtime::Console::Log(name + ": the next order comes in "
                              + std::to_string(static_cast<long long>(std::max(left, 0.0)))
                              + " s.");
    } else {
        Runtime::Console::Log(name + ": no order now.");
    }
}

}  // namespace

bool PlayScriptedOrderStall() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    auto place = Engine::SceneObject::Create("NetMenders", level);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    const Engine::Ref<UnlimitedStageUnlockableByResource> stall =
        root->GetComponent<UnlimitedStageUnlockableByResource>();
    if (!stall || !stall->Receiver()) {
        Runtime::Console::LogError("The island's order stall is missing.");
        return false;
    }
    const std::string name = "Order stall '" + stall->Receiver()->Id() + "'";
    // An order opens a moment after the stall decided on it.
    Engine::FrameLoop::RunUntil([&stall] { return OrderOpen(*stall) || stall->IsBusy(); },
                                kMaxFrames, kFrameSeconds);
    if (!OrderOpen(*stall)) {
        PrintWaiting(*stall, name);
        return true;
    }
    UnlimitedStagesResourceReceiver& receiver = *stall->Receiver();
    // Taken before the delivery, because both the wait and the final test look for a count above
    // it. With 2 stages purchased the log speaks of order 3.
    const int stage = stall->PurchasedStages();
    Runtime::Console::Log(name + ": asks for " + OrderText(receiver.ResourceSets()) + " (order "
                          + std::to_string(stage + 1) + ").");
    const Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The order stall found no hero.");
        return false;
    }
    // The hero is given the full count of each requested set before receiving starts, so the
    // delivery does not depend on what earlier steps left in the storage.
    for (const ResourceSet& set : receiver.ResourceSets()) {
        (void)hero->GetResourceStorage()->AddResource(set.Type(), set.Count(), kPlacement, true);
    }
    Runtime::Console::Log(name + ": the hero delivers the order.");
    receiver.TryStartReceiving(*hero);
    Engine::FrameLoop::RunUntil([&stall, stage] { return stall->PurchasedStages() > stage; },
                                kMaxFrames, kFrameSeconds);
    // Comes before the result is tested, so that receiving is ended for a failed order as well.
    receiver.FinishReceiving(*hero);
    if (stall->PurchasedStages() <= stage) {
        Runtime::Console::LogError("The order stall did not complete the delivered order.");
        return false;
    }
    Runtime::Console::Log(name + ": order " + std::to_string(stage + 1) + " is completed.");
    PrintWaiting(*stall, name);
    return true;
}

}  // namespace Game
