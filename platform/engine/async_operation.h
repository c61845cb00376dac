#pragma once

// Progress of work the engine does over several frames, such as loading a scene.

#include <exception>

#include "platform/runtime/console.h"
#include "platform/runtime/event.h"

namespace Engine {

class AsyncOperation {
public:
    bool IsDone() const { return _done; }

    // From 0 when started to 1 when done.
    float Progress() const { return _progress; }

    // Raised once, when the operation is done; a failing handler is logged.
    Runtime::Event<>& Completed() { return _completed; }

private:
    friend class SceneManager;
    friend class Resources;

    void Complete() {
        _progress = 1;
        _done = true;
        try {
            _completed.Raise();
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }

    bool _done = false;
    float _progress = 0;
    Runtime::Event<> _completed;
};

}  // namespace Engine
