#pragma once

// The game's transition (loading) splash, as the content helper covers a download with it. The
// game's HUD installs itself as the current one while it exists; without one nothing is shown.

#include <memory>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

enum class TransitionSplashStyle {
    Default = 0,
};

class ITransitionSplash {
public:
    virtual ~ITransitionSplash() = default;

    virtual bool TransitionSplashVisible() const = 0;

    // Shown (hidden) with no delay and a 0.2 s fade; the task completes when it is.
    virtual Runtime::Task<> ShowTransitionSplashAsync(TransitionSplashStyle style,
                                                      Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> HideTransitionSplashAsync(Runtime::CancellationToken token) = 0;

    // None until the HUD installs itself (until a process reset).
    static std::shared_ptr<ITransitionSplash> Current();
    static void SetCurrent(std::shared_ptr<ITransitionSplash> splash);
};
