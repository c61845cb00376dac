/*
 * Shows the player where a mission can be done. The public entry points all feed ShowHint, which
 * picks a place from the mission type and hands it to the camera path, the screen arrow path or,
 * with nowhere to point, the no-action path. Start and end callbacks travel down with it and
 * receive a flag for camera focus. The end may come later, from a timer or a queued action, so
 * deferred steps capture copies of what they need.
 */
#include "missions/passes/mission_focus_handler.h"

#include <memory>
#include <optional>
#include <span>

#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/not_enough.h"
#include "missions/passes/daily_mission_services.h"
#include "missions/passes/daily_missions_helper.h"
#include "missions/story/mission_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/quests_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/view/focus_camera_actions.h"

namespace Game {
namespace {

using Type = DailyMission::MissionType;
using Delegate = MissionFocusHandler::MissionFocusDelegate;
using HintType = ResourcesHintScreenHintType;

constexpr float kUIArrowSeconds = 2.0F;
constexpr float kFallbackArrowSeconds = 3.0F;

// Calling an empty std::function throws, and the two overloads that take a mission pass no start
// callback.
void Call(const Delegate& callback, bool isCameraFocus) {
    if (callback) {
        callback(isCameraFocus);
    }
}

// Gives both notices within the call, so a caller waiting for the end isn't left hanging.
void NoAction(const Delegate& start, const Delegate& end) {
    Call(start, false);
    Call(end, false);
}

// After `seconds` of unscaled time, under the island session's tween id.
void After(float seconds, std::function<void()> action) {
    auto timer = Engine::Tweens::Sequence()
                     .AppendInterval(seconds)
                     .AppendCallback(std::move(action))
                     .SetTimeMode(Engine::TimeMode::Unscaled);
    // The session's id lets the timer be stopped together with the session's tweens; without a
    // session it runs with no id.
    if (void* session = MissionServices::Current().GameSessionTweenId()) {
        timer.SetId(session);
    }
}

void CameraPath(Engine::Transform* target, bool fallback, bool couldShowArrow,
                const Delegate& start, const Delegate& end) {
    // A missing target is replaced only if the caller allows it, and only the replacement can get
    // an arrow: couldShowArrow isn't looked at for a target that was found.
    if (target == nullptr && fallback) {
        target = MissionTarget::GetFallBackCameraTarget("");
        if (target != nullptr && couldShowArrow) {
            if (auto arrow = HintArrow::Create(*target)) {
                After(kFallbackArrowSeconds, [arrow] {
                    // Checked again because the arrow may have gone during the 3 s.
                    if (arrow) {
                        arrow->Destroy();
                    }
                });
            }
        }
    }
    // Reached both when no fallback is allowed and when none was found.
    if (target == nullptr) {
        NoAction(start, end);
        return;
    }
    // Start goes out before the action is queued, so it precedes the end that the action sends.
    Call(start, true);
    MissionServices::Current().AddGameSessionAction(std::make_shared<ExclusiveFocusCameraAction>(
        target->SceneObject(), 0.0F,
        GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), nullptr,
        [end] { Call(end, true); }));
}

void ArrowPath(Engine::UI::RectTransform* rect, const Delegate& start, const Delegate& end) {
    if (rect == nullptr) {
        NoAction(start, end);
        return;
    }
    auto arrow = HintArrowUI::Create(rect->Transform().Position());
    Call(start, false);
    // The end comes also when the arrow could not be made or is gone already, so that a caller
    // waiting for it always gets it.
    After(kUIArrowSeconds, [arrow, end] {
        if (arrow) {
            arrow->Destroy();
        }
        Call(end, false);
    });
}

// The hint table. `consumeHasPlace` off sends a consume mission down the no-action path.
void ShowHint(const std::vector<ResourceType>* activeResources, Type type, AIEnemyType enemyType,
              const Delegate& startCallback, const Delegate& endCallback, bool couldShowArrow,
              bool consumeHasPlace) {
    static const std::vector<ResourceType> kNone;
    // Binding to a static empty list avoids a copy and spares the code below a null check.
    const std::vector<ResourceType>& resources =
        activeResources != nullptr ? *activeResources : kNone;
    const ResourceType r = resources.empty() ? ResourceType::None : resources.front();
    // Differs from r only for an empty list, where the shell exchange looks for Shell instead of
    // None.
    const ResourceType r2 = resources.empty() ? ResourceType::Shell : resources.front();
    const AIAnimalType animal = DailyMissionsHelper::ToAnimalType(r);
    MissionServices& services = MissionServices::Current();
    DailyMissionServices& world = DailyMissionServices::Current();
    auto camera = [&](Engine::Transform* target, bool fallback = true) {
        CameraPath(target, fallback, couldShowArrow, startCallback, endCallback);
    };
    // The whole resource list goes along, but the animal comes from its first entry alone.
    auto found = [&](Type kind) {
        return world.FindMissionTarget(kind, resources, animal, enemyType);
    };
    switch (type) {
    case Type::UpgradeFactory:
        camera(services.FindHintTarget(HintType::Factory, r, ""));
        return;
    case Type::SpendResources:
        // With the fallback off, a mission without a spend target takes the no-action path instead
        // of a general place.
        camera(Nearest::ResourceSpendTarget(std::span<const ResourceType>(resources)), false);
        return;
    case Type::CollectCoins:
    case Type::SellResources:
        camera(services.FindHintTarget(HintType::Market, r, ""));
        return;
    case Type::ExchangeShells:
        camera(services.FindHintTarget(HintType::ResourceExchanger, r2, ""));
        return;
    case Type::DigHole:
        camera(services.FindHintTarget(HintType::Hole, r, ""));
        return;
    case Type::TravelToIsland:
        camera(Nearest::Ship());
        return;
    case Type::WaterCrops:
        camera(Nearest::GrowResourceEmitter());
        return;
    case Type::CompletePortRequests:
        camera(NotEnough::GetTradeShipFocusPoint());
        return;
    case Type::ConsumeResources:
        if (!consumeHasPlace) {
            NoAction(startCallback, endCallback);
        } else {
            camera(found(type));
        }
        return;
    case Type::BuyFarmAnimals:
    case Type::BuyAdCart:
    case Type::UseFastTravel:
    case Type::UseMountAnimal:
    case Type::CollectResources:
    case Type::UpgradeTool:
    case Type::ReceivePatrolRewards:
    case Type::KillBosses:
    case Type::BrakeLootCrates:
    case Type::OpenCaveChests:
    case Type::CollectGoldenEmitters:
    case Type::KillEnemy:
        camera(found(type));
        return;
    // When the card has a rect, start runs twice and end twice, once at once and once after the
    // arrow's 2 s, so the callbacks must bear repeats.
    case Type::CompleteMissions:
        // The arrow on the task card, and at once the no-action notices as well.
        ArrowPath(world.MissionTaskCardRect(), startCallback, endCallback);
        NoAction(startCallback, endCallback);
        return;
    case Type::CompleteQuests: {
        const auto save = CurrentSaveArea<QuestsArea>();
        if (save && save->HasCurrentQuest()) {
            ArrowPath(world.QuestTaskCardRect(), startCallback, endCallback);
            return;
        }
        // Taken when there is no quests area as well as when it has no current quest. The flag is
        // true here although CameraPath isn't used.
        Call(startCallback, true);
        world.QueueShowAvailableQuests([endCallback] { Call(endCallback, true); });
        return;
    }
    case Type::UseFastTravelMapTeleport:
        ArrowPath(services.GameSessionCanvas(GameSessionCanvasKind::FastTravelButton),
                  startCallback, endCallback);
        return;
    case Type::PlayEventLottery:
        ArrowPath(services.GameSessionCanvas(GameSessionCanvasKind::GameEventButton), startCallback,
                  endCallback);
        return;
    // Types with no hint still get both notices.
    default:
        NoAction(startCallback, endCallback);
        return;
    }
}

// The end notice as a plain callback, whatever the flag.
Delegate EndOnly(const std::function<void()>& callback) {
    // Wrapping an empty callback would give a non-empty Delegate that passes the check in Call and
    // then throws.
    if (!callback) {
        return {};
    }
    return [callback](bool) {
        callback();
    };
}

}  // namespace

void MissionFocusHandler::TryShowHint(const std::vector<ResourceType>* activeResources, Type type,
                                      AIEnemyType enemyType, const Delegate& startCallback,
                                      const Delegate& endCallback, bool couldShowArrow) {
    ShowHint(activeResources, type, enemyType, startCallback, endCallback, couldShowArrow, true);
}

// The start notice is dropped and a fallback target gets no arrow; screen arrows still show,
// because ArrowPath takes no such flag.
void MissionFocusHandler::TryShowHint(const DailyMission& mission,
                                      const std::vector<ResourceType>* activeResources,
                                      const std::function<void()>& callback) {
    ShowHint(activeResources, mission.Type(), mission.Enemy(), {}, EndOnly(callback), false, true);
}

// Defined here because ShowHint is local to this file. It differs from the handler's overload only
// for ConsumeResources: the callback then runs within the call, with no camera move.
void DailyMissionsHelper::TryShowHint(const DailyMission& mission,
                                      const std::vector<ResourceType>* activeResources,
                                      const std::function<void()>& callback) {
    ShowHint(activeResources, mission.Type(), mission.Enemy(), {}, EndOnly(callback), false, false);
}

}  // namespace Game
