#pragma once

// The missions' island actions: camera focuses that wait their turn in the island queue, and the
// VIP screen offer a mission queues once it has shown itself. A focus whose component is gone by
// the time the queue runs it completes at once, still running its callbacks.

#include <functional>
#include <memory>
#include <string>

#include "game/play/game_session_action.h"
#include "platform/engine/ref.h"
#include "save/game_save_services.h"

namespace Game {

class FocusCameraInfoAction;
class FocusCameraMissionAction;

// A mission's show or complete focus, with the tutorial delay; several may wait.
class FocusCameraMissionGameSessionAction final : public GameSessionAction {
public:
    using Callback = std::function<void()>;

    FocusCameraMissionGameSessionAction(const Engine::Ref<FocusCameraMissionAction>& action,
                                        Callback focusCallback, Callback finishCallback,
                                        bool useFallback);

    bool AllowMultipleAction() const override { return true; }

    void Execute() override;

private:
    std::weak_ptr<FocusCameraMissionAction> _action;
    Callback _focusCallback;
    Callback _finishCallback;
    bool _useFallback;
};

// A focus without delay (the task card's tip button); only one waits at a time.
class FocusCameraSimpleGameSessionAction final : public GameSessionAction {
public:
    using Callback = std::function<void()>;

    FocusCameraSimpleGameSessionAction(const Engine::Ref<FocusCameraMissionAction>& action,
                                       Callback callback);

    void Execute() override;

    // Runs the callback once, then completes.
    void SetCompleted() override;

private:
    std::weak_ptr<FocusCameraMissionAction> _action;
    Callback _callback;
};

// The focus of an info point (a pier's information, a monument).
class FocusCameraInfoGameSessionAction final : public GameSessionAction {
public:
    explicit FocusCameraInfoGameSessionAction(const Engine::Ref<FocusCameraInfoAction>& action);

    bool AllowMultipleAction() const override { return true; }

    void Execute() override;

private:
    std::weak_ptr<FocusCameraInfoAction> _action;
};

// The VIP screen, when the save's rules show it now; completes once it closed (or at once).
class TryShowVipScreenAction final : public GameSessionAction {
public:
    TryShowVipScreenAction(std::string actionSource, ActionInitiator actionInitiator);

    void Execute() override;

    const std::string ActionSource;
    const ActionInitiator Initiator;
};

}  // namespace Game
