#pragma once

// Immediate-mode drawing, as a camera's post-render hook draws overlays: a material pass, then
// vertices with colours between Begin and End, inside a pushed matrix. The headless stand-in
// draws nothing and records what was drawn until ClearRecorded, for tests.

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector3.h"

namespace Engine {

class Material;

class GL {
public:
    GL() = delete;

    enum class Mode {
        Lines = 1,
        Triangles = 4,
    };

    struct Vertex {
        Vector3 position;
        Engine::Color color;
    };

    // What one Begin ... End drew.
    struct Batch {
        Mode mode;
        const Engine::Material* material;
        int pass;
        // The matrix stack's depth while it was drawn.
        int matrixDepth;
        std::vector<Vertex> vertices;
    };

    static void PushMatrix();
    // A pop with nothing pushed is refused with an error entry.
    static void PopMatrix();
    static int MatrixDepth();

    // Makes `pass` of `material` the one the following batches draw with.
    static void SetPass(const Engine::Material& material, int pass);

    static void Begin(Mode mode);
    // The colour of the vertices that follow.
    static void Color(const Engine::Color& color);
    static void Vertex3(const Vector3& position);
    static void End();

    static const std::vector<Batch>& Recorded();
    static void ClearRecorded();
};

}  // namespace Engine
