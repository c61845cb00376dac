#pragma once

// Teleports: pads on a level between which the hero jumps at once. With two enabled pads a pad
// sends the hero to the other one after the settings' delay (stepping off before cancels); with
// more, stepping on a pad opens the selection screen of the pads and the chosen one is the
// destination. A pad the hero has just arrived on does not react until the hero steps off it.
//
// One pad of a level may be the target pad of the scene's TeleportTarget: its model shows once
// the teleport network is bought through a pad's resource receiver, and it remembers the pad the
// hero came from, so that stepping on it again jumps back there. Without a TeleportTarget the
// destination is the other enabled pad.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/components/vfx.h"
#include "host/framework/singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"

namespace Game {

// Moves `mover` to `position`, warping its navigation agent there too when it has one.
void MoveWithAgent(Engine::Component& mover, const Engine::Vector3& position);

class Teleport : public ResourceCollectorTrigger {
public:
    // The enabled pads, in order of enabling.
    static const std::vector<Teleport*>& Instances();

    static int Count() { return static_cast<int>(Instances().size()); }

    // The first enabled pad with that id, or none.
    static Teleport* FindTeleportWithId(const std::string& id);

    static bool IsActive(const std::string& id) { return FindTeleportWithId(id) != nullptr; }

    // The enabled pad nearest to the level's hero; none without pads (or a hero).
    static Teleport* GetNearest();

    const std::string& Id() const { return _id; }

    // The product id of the receiver that buys the network (what the fast-travel map shows);
    // none without a receiver.
    std::optional<std::string> LimitedResourceReceiverId() const;

    // The hero is about to be put on this pad: it does not react until the hero steps off.
    void OnBeforeArrive();

    // The pad reacts to an entering collector.
    bool IsReady() const { return _active; }

    void SetId(std::string id) { _id = std::move(id); }

    void SetVfx(Engine::Ref<Loomwork::Vfx> vfx) { _vfx = std::move(vfx); }

    void SetResourceReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _resourceReceiver = std::move(receiver);
    }

    void SetIsTarget(bool value) { _isTarget = value; }

    template <class Self = Teleport>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Field("_id", &Self::_id), Field("_vfx", &Self::_vfx),
                                         Field("_resourceReceiver", &Self::_resourceReceiver),
                                         Field("_isTarget", &Self::_isTarget)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    // The pad a jump from here goes to; none when there is none.
    Teleport* GetTarget();
    Engine::Routine Jump(Engine::Ref<ResourceCollector> collector,
                         Engine::Ref<Teleport> destination);
    static void Purchased();
    void PlayVfx();

    std::string _id;
    Engine::Ref<Loomwork::Vfx> _vfx;
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    bool _isTarget = false;
    std::map<const ResourceCollector*, Engine::RoutineHandle> _interactions;
    bool _active = true;
    Runtime::ScopedSubscription _full;
};

RUNTIME_TYPE_NAME(Teleport, "Game.Teleport")

class TeleportTarget : public Loomwork::Singleton<TeleportTarget> {
public:
    // The target pad.
    Teleport* GetTeleport() const { return _teleport.Get(); }

    // The pad the last jump to the target came from, while it exists.
    Teleport* LastSource() const { return _lastSource ? _lastSource.Get() : nullptr; }

    const Engine::Ref<Engine::SceneObject>& View() const { return _view; }

    // The network is bought: the target's model shows.
    void Show();

    // A jump from `source` to the target begins.
    void Activate(Teleport& source);

    void SetView(Engine::Ref<Engine::SceneObject> view) { _view = std::move(view); }

    void SetIdleVfx(Engine::Ref<Loomwork::Vfx> vfx) { _idleVfx = std::move(vfx); }

    void SetTeleport(Engine::Ref<Teleport> teleport) { _teleport = std::move(teleport); }

    template <class Self = TeleportTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_view", &Self::_view), Field("_idleVfx", &Self::_idleVfx),
                          Field("_teleport", &Self::_teleport)};
    }

private:
    Engine::Ref<Engine::SceneObject> _view;
    Engine::Ref<Loomwork::Vfx> _idleVfx;
    Engine::Ref<Teleport> _teleport;
    Engine::Ref<Teleport> _lastSource;
};

RUNTIME_TYPE_NAME(TeleportTarget, "Game.TeleportTarget")

// The conversions of these components' fields compile once, in teleport.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Teleport);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TeleportTarget);

}  // namespace Game
