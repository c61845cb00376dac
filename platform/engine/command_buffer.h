#pragma once

// A list of drawing commands that a camera runs at a point of its frame (Camera::AddCommandBuffer).
// The headless stand-in records each command as a line of text ("GetTemporaryRT _TempRT 1080x1920
// depth 0 Bilinear", "Blit CameraTarget -> _TempRT with <material>") and draws nothing; Clear
// forgets them, Release also marks the buffer released.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/ref.h"

namespace Engine {

enum class FilterMode : int {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2
};

class CommandBuffer {
public:
    // The camera's own target.
    static constexpr const char* kCameraTarget = "CameraTarget";

    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void GetTemporaryRT(const std::string& name, int width, int height, int depthBuffer,
                        FilterMode filter);
    void ReleaseTemporaryRT(const std::string& name);
    // Copies `source` into `destination`, through `material` when one is given.
    void Blit(const std::string& source, const std::string& destination,
              const Ref<Material>& material = {});

    const std::vector<std::string>& Commands() const { return _commands; }

    void Clear() { _commands.clear(); }

    void Release() {
        _commands.clear();
        _released = true;
    }

    bool IsReleased() const { return _released; }

private:
    std::string _name;
    std::vector<std::string> _commands;
    bool _released = false;
};

}  // namespace Engine
