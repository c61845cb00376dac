#include "platform/engine/gl.h"

#include <optional>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct State {
    int depth = 0;
    const Material* material = nullptr;
    int pass = 0;
    Engine::Color color = Engine::Color::White();
    std::optional<GL::Batch> open;
    std::vector<GL::Batch> recorded;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { GetState() = State(); });

void GL::PushMatrix() {
    ++GetState().depth;
}

void GL::PopMatrix() {
    State& state = GetState();
    if (state.depth == 0) {
        Runtime::Console::LogError("GL.PopMatrix: nothing to pop.");
        return;
    }
    --state.depth;
}

int GL::MatrixDepth() {
    return GetState().depth;
}

void GL::SetPass(const Engine::Material& material, int pass) {
    State& state = GetState();
    state.material = &material;
    state.pass = pass;
}

void GL::Begin(Mode mode) {
    State& state = GetState();
    state.open = Batch{mode, state.material, state.pass, state.depth, {}};
}

void GL::Color(const Engine::Color& color) {
    GetState().color = color;
}

void GL::Vertex3(const Vector3& position) {
    State& state = GetState();
    if (state.open) {
        state.open->vertices.push_back({position, state.color});
    }
}

void GL::End() {
    State& state = GetState();
    if (state.open) {
        state.recorded.push_back(std::move(*state.open));
        state.open.reset();
    }
}

const std::vector<GL::Batch>& GL::Recorded() {
    return GetState().recorded;
}

void GL::ClearRecorded() {
    GetState().recorded.clear();
}

}  // namespace Engine
