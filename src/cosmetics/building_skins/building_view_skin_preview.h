#pragma once

// On a skin's preview model: prepares a store preview's showing. The preview camera goes black at
// once, the model's preview animation layer takes over, and after 1.5 s of real time the picture
// fades back in 0.2 s. The effect animates on real time, so it also plays while the game is
// paused.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Animator;
class Camera;
class SceneObject;
}  // namespace Engine

namespace Game {

class BuildingViewSkinPreview final : public Engine::Behaviour {
public:
    static constexpr float kBlackSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.2f;

    // Nothing without a camera.
    void Prepare(const Engine::Ref<Engine::Camera>& camera);

    void SetParts(Engine::Ref<Engine::SceneObject> darkObject,
                  std::vector<Engine::Ref<Engine::Animator>> animators, std::string layerName) {
        _darkObject = std::move(darkObject);
        _animators = std::move(animators);
        _layerName = std::move(layerName);
    }

    template <class Self = BuildingViewSkinPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_darkObject", &Self::_darkObject),
                          Field("_animators", &Self::_animators),
                          Field("_layerName", &Self::_layerName)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _darkObject;
    std::vector<Engine::Ref<Engine::Animator>> _animators;
    std::string _layerName;
};

RUNTIME_TYPE_NAME(BuildingViewSkinPreview, "Game.BuildingViewSkinPreview")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSkinPreview);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSkinPreview);

}  // namespace Game
