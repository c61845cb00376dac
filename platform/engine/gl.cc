/*
 * Records immediate-mode drawing in one process-wide state. Begin copies the current material,
 * pass and matrix depth into an open batch, Vertex3 adds points in the current colour, and End
 * moves the batch to the recorded list. SetPass and PushMatrix therefore have to come before Begin
 * to affect a batch, while Color may change between vertices.
 */
#include "platform/engine/gl.h"

#include <optional>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct GlCalls {
    int depth = 0;
    // Not owned: batches copy this address, so the material must outlive any use of it through
    // them.
    const Material* material = nullptr;
    int pass = 0;
    Engine::Color color = Engine::Color::White();
    std::optional<GL::Batch> open;
    std::vector<GL::Batch> recorded;
};

GlCalls& GlState() {
    static GlCalls state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { GlState() = GlCalls(); });

void GL::PushMatrix() {
    ++GlState().depth;
}

void GL::PopMatrix() {
    GlCalls& state = GlState();
    if (state.depth == 0) {
        Runtime::Console::LogError("GL.PopMatrix: nothing to pop.");
        return;
    }
    --state.depth;
}

int GL::MatrixDepth() {
    return GlState().depth;
}

void GL::SetPass(const Engine::Material& material, int pass) {
    GlCalls& state = GlState();
    state.material = &material;
    state.pass = pass;
}

void GL::Begin(Mode mode) {
    GlCalls& state = GlState();
    state.open = Batch{mode, state.material, state.pass, state.depth, {}};
}

void GL::Color(const Engine::Color& color) {
    GlState().color = color;
}

// Outside Begin and End there is no open batch and the vertex is ignored.
void GL::Vertex3(const Vector3& position) {
    GlCalls& state = GlState();
    if (state.open) {
        state.open->vertices.push_back({position, state.color});
    }
}

void GL::End() {
    GlCalls& state = GlState();
    if (state.open) {
        state.recorded.push_back(std::move(*state.open));
        state.open.reset();
    }
}

const std::vector<GL::Batch>& GL::Recorded() {
    return GlState().recorded;
}

// Leaves the depth, pass, colour and any open batch as they are.
void GL::ClearRecorded() {
    GlState().recorded.clear();
}

}  // namespace Engine
