#pragma once

// Progress of work the engine does over several frames, such as loading a scene.

namespace Engine {

class AsyncOperation {
public:
    bool IsDone() const { return _done; }

    // From 0 when started to 1 when done.
    float Progress() const { return _progress; }

private:
    friend class SceneManager;
    friend class Resources;

    bool _done = false;
    float _progress = 0;
};

}  // namespace Engine
