#pragma once

// A scene's frame-rate label: every frame counts one frame and its unscaled time, also while
// the label is hidden; once the time passes the period (1 s unless the scene says otherwise)
// the label reads "{frames ÷ time, truncated} FPS" and the count starts again. The label is
// hidden from the start until Enabled is set.

#include <cstdint>
#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game {

class FPSDisplay final : public Loomwork::Singleton<FPSDisplay> {
public:
    [[nodiscard]] bool Enabled() const;
    void SetEnabled(bool enabled);

    template <class Self = FPSDisplay>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_period", &Self::_period)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::UIText> _text;
    float _period = 1;
    float _time = 0;
    std::int32_t _frames = 0;
};

RUNTIME_TYPE_NAME(FPSDisplay, "Game.FPSDisplay")

}  // namespace Game
