#pragma once

// An island action: something a feature wants to put in front of the player (a screen, an
// offer, a camera flight), queued so that actions never overlap and start only once the island
// is ready. Its kind is given to the base constructor, which reads its priority and its phase
// from the settings. Actions are held by shared pointers, and whatever completes one later (a
// screen's close callback) holds that pointer, so a completion after the island is gone does
// nothing harmful.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "settings/travel_and_social_settings.h"

namespace Game {

class GameSessionAction : public std::enable_shared_from_this<GameSessionAction> {
public:
    virtual ~GameSessionAction() = default;

    GameSessionActionType Type() const { return _type; }

    int Priority() const { return _priority; }

    bool BeforeGameplayStarts() const { return _beforeGameplayStarts; }

    // Actions of a kind that allows multiples are never dropped as duplicates.
    virtual bool AllowMultipleAction() const { return false; }

    // Starts the action; it reports its end through SetCompleted.
    virtual void Execute() = 0;

    // Overrides call this one.
    virtual void SetCompleted() { _completed = true; }

    void ForseSetCompleted() { SetCompleted(); }

    bool IsCompleted() const { return _completed; }

protected:
    explicit GameSessionAction(GameSessionActionType type);

    // Completes this action when called; it holds the action, so it may outlive the queue.
    std::function<void()> CompletionCallback() {
        return [self = shared_from_this()] {
            self->SetCompleted();
        };
    }

private:
    GameSessionActionType _type;
    int _priority;
    bool _beforeGameplayStarts;
    bool _completed = false;
};

using GameSessionActions = std::vector<std::shared_ptr<GameSessionAction>>;

// The queue rules both island schedulers share.
namespace GameSessionActionQueue {

bool HoldsKind(const GameSessionActions& actions, GameSessionActionType type);
// True for a kind that allows multiples, or when no action of its kind is held.
bool CanAdd(const GameSessionActions& actions, const GameSessionAction& action);
// Right after the last action of an equal or higher priority.
void Insert(GameSessionActions& actions, std::shared_ptr<GameSessionAction> action);

}  // namespace GameSessionActionQueue

}  // namespace Game
