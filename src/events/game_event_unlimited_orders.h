#pragma once

// The HUD's side-mission cards of the island's repeatable order stalls that carry a mission card:
// every open order gets a card with a purchase condition on the stall's receiver, its value 1
// once the receiver holds the whole order; a filled order turns the card performed 0.02 s later
// and its automatic reward clears it. Orders that open before the HUD's card panel exists wait
// for it, once per order. The card's tip points the camera at the stall (or the way to it) and
// marks it with a purple arrow. Cards are not saved: a refresh puts back the ones not performed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/event.h"

namespace Game {

class TaskCardData;
class UnlimitedStageUnlockableByResource;

class GameEventUnlimitedOrders {
public:
    using Stall = UnlimitedStageUnlockableByResource;

    static constexpr float kPerformedDelaySeconds = 0.02f;
    static constexpr float kTipFocusSeconds = 1;

    class Host {
    public:
        virtual ~Host() = default;
        // Runs `routine` on the game manager under `handle`; stopping ends it.
        virtual void StartOrdersRoutine(Engine::RoutineHandle& handle, Engine::Routine routine) = 0;
        virtual void StopOrdersRoutine(Engine::RoutineHandle& handle) = 0;
    };

    explicit GameEventUnlimitedOrders(Host& host);
    ~GameEventUnlimitedOrders();

    GameEventUnlimitedOrders(const GameEventUnlimitedOrders&) = delete;
    GameEventUnlimitedOrders& operator=(const GameEventUnlimitedOrders&) = delete;

    // Starts following the stalls' orders.
    void Initialize();
    // Removes every card and condition; with `unsubscribe` it also stops following the orders.
    void Release(bool unsubscribe);
    // Puts the cards not performed back on the HUD, once its card panel exists.
    void Refresh();

    // The cards by order mission id.
    const std::map<std::string, std::shared_ptr<TaskCardData>>& Cards() const { return _cards; }

private:
    void OnOrderCreated(Stall& stall);
    void OnOrderUpdated(Stall& stall);
    void OnOrderRemoved(Stall& stall);
    void AddOrderCard(bool start, Stall& stall);
    Engine::Routine WaitOrderCards(bool start, Engine::Ref<Stall> stall, std::string missionId);
    Engine::Routine WaitRestore();
    void RestoreCards();
    void StopConnecting();
    void Performed(const std::function<void()>& callback, const std::string& missionId);
    void Tip(std::function<void()> callback, const std::string& receiverId);
    std::function<void(std::function<void()>)> PerformedAction(const std::string& missionId);

    Host& _host;
    std::map<std::string, std::shared_ptr<TaskCardData>> _cards;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> _conditions;
    std::map<std::string, Engine::RoutineHandle> _connected;
    Engine::RoutineHandle _waitRestore;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // The cards' actions reach this object only while it lives.
    std::shared_ptr<GameEventUnlimitedOrders*> _self =
        std::make_shared<GameEventUnlimitedOrders*>(this);
};

}  // namespace Game
