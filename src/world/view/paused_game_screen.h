#pragma once

// The pause overlay: the rendered island frozen into a still picture while game time stands
// still. Enabling renders the game camera once into a temporary texture of the screen's size,
// switches that camera off, lets the UI camera clear to a solid colour, shows the picture and
// adds a zero time-scale modifier; disabling undoes each step, also when the game camera is gone
// (the level was unloaded meanwhile).

#include <memory>
#include <tuple>
#include <utility>

#include "hud/time_scale_manager.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PausedGameScreen final : public Engine::Behaviour {
public:
    void Enable(bool value);

    const Engine::Ref<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    void SetImage(Engine::Ref<Engine::UI::RawImage> image) { _image = std::move(image); }

    // The host's service by default.
    void SetTimeScaleManager(std::shared_ptr<TimeScaleManager> manager) {
        _timeScaleManager = std::move(manager);
    }

    template <class Self = PausedGameScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_image", &Self::_image)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::RawImage> _image;
    Engine::Ref<Engine::RenderTexture> _renderTexture;
    std::shared_ptr<TimeScaleManager> _timeScaleManager;
    std::shared_ptr<ITimeScaleModifier> _pauseTimeScaleModifier =
        std::make_shared<TimeScaleZeroModifier>();
};

RUNTIME_TYPE_NAME(PausedGameScreen, "Game.PausedGameScreen");

// The conversions of PausedGameScreen's fields compile once, in paused_game_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PausedGameScreen);

}  // namespace Game
