#pragma once

// The backpacks' attention state for the HUD: a component of the first scene, started and
// stopped by the game manager. When a mission that locks backpacks of the collection is
// completed, they are marked new in the collection and the listeners hear that something about
// backpacks deserves a look; the state itself is read from the save on every query. With the
// collection switched off in the settings the manager disables itself and never holds interest.

#include <string>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BackpacksManager final : public Loomwork::DeferredSceneBehaviour {
public:
    // The first manager among the loaded scene objects, or null; every call searches again.
    static Engine::Ref<BackpacksManager> Instance();

    // Raised with the new attention state.
    Runtime::Event<bool> BackpacksNotificationStateChanged;

    // False while disabled; else whether the collection has unseen entries or an owned backpack
    // is newly owned.
    [[nodiscard]] bool HaveBackpacksInterest() const;

    // Once until Deinit: off in the settings, the manager disables itself; on, it follows the
    // completed missions.
    void Init();

    // Drops every listener and stops following the missions.
    void Deinit();

    // Tells the listeners the attention state (the hero screen calls it when it closes).
    void UpdateNotificationsState();

    bool IsInited() const { return _inited; }

protected:
    void DeferredOnEnable() override { Init(); }

    void DeferredOnDisable() override { Deinit(); }

private:
    void OnMissionCompleted(const std::string& missionId);

    bool _inited = false;
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(BackpacksManager, "Game.BackpacksManager");

}  // namespace Game
