#pragma once

// A camera focus queued as an island action, so that it never overlaps a screen, an offer or
// another focus: the queue starts the focus and moves on once the camera is back. Both kinds
// report the focus action kind; the plain one may wait in the queue several times, the
// exclusive one is dropped while any focus action waits.

#include <functional>
#include <utility>

#include "game/play/game_session_action.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {

class BaseFocusCameraAction : public GameSessionAction {
public:
    using Callback = std::function<void()>;
    using ReleaseHandler = std::function<bool()>;

    // A live target is focused by the game camera; a destroyed one (or no camera) calls
    // `focused` and completes at once.
    void Execute() override;

    void SetFocused();

    // Runs `finished`, then completes the action.
    void SetCompleted() override;

protected:
    BaseFocusCameraAction(Engine::Ref<Engine::SceneObject> target, float delayTime, float focusTime,
                          Callback focused, Callback finished, ReleaseHandler releaseHandler);

private:
    Engine::Ref<Engine::SceneObject> _target;
    float _delayTime;
    float _focusTime;
    Callback _focused;
    Callback _finished;
    ReleaseHandler _releaseHandler;
};

class FocusCameraAction final : public BaseFocusCameraAction {
public:
    FocusCameraAction(Engine::Ref<Engine::SceneObject> target, float delayTime, float focusTime,
                      Callback focused = nullptr, Callback finished = nullptr,
                      ReleaseHandler releaseHandler = nullptr)
        : BaseFocusCameraAction(std::move(target), delayTime, focusTime, std::move(focused),
                                std::move(finished), std::move(releaseHandler)) {}

    bool AllowMultipleAction() const override { return true; }
};

class ExclusiveFocusCameraAction final : public BaseFocusCameraAction {
public:
    ExclusiveFocusCameraAction(Engine::Ref<Engine::SceneObject> target, float delayTime,
                               float focusTime, Callback focused = nullptr,
                               Callback finished = nullptr, ReleaseHandler releaseHandler = nullptr)
        : BaseFocusCameraAction(std::move(target), delayTime, focusTime, std::move(focused),
                                std::move(finished), std::move(releaseHandler)) {}
};

}  // namespace Game
