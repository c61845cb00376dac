#pragma once

// The tapping hand over the mine's screen: it taps ClicksCount times (each press scales it down
// and shows the pressing hand for a moment) and rests, over and over in unscaled time, at the
// point its parameters give, in its parent's local space or as its anchored position. The mine
// shows it over the best cell to dig once its info screen has closed.

#include <memory>
#include <tuple>

#include "hud/tutorial_overlays.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

// A point of the hand's own parent, taken as it is.
struct MineLocalPointParams : ClickTutorialParams {
    Engine::Vector3 Position{};

    Engine::Vector2 GetPosition() override {
        return {Position.x + Offset.x, Position.y + Offset.y};
    }
};

class MinigameClickTutorial final : public Tutorial<ClickTutorialParams> {
public:
    void SetLocalPosition(bool isLocal) { _isLocalPosition = isLocal; }

    Engine::UI::RectTransform* HandTransform() const { return _handTransform; }

    // Follows the parameters' point every hundredth of a second until the hand is disabled.
    void StartTrackPosition();
    void UpdatePosition();

    template <class Self = MinigameClickTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_image", &Self::_image),
                          Field("_handNormal", &Self::_handNormal),
                          Field("_handPress", &Self::_handPress),
                          Field("_pressScale", &Self::_pressScale),
                          Field("_pressTime", &Self::_pressTime),
                          Field("_pressHoldTime", &Self::_pressHoldTime),
                          Field("_normalHoldTime", &Self::_normalHoldTime),
                          Field("_isLocalPosition", &Self::_isLocalPosition)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShowImpl() override;

private:
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);
    Engine::Routine TrackRoutine();

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::Sprite> _handNormal;
    Engine::Ref<Engine::Sprite> _handPress;
    float _pressScale = 0.85f;
    float _pressTime = 0.1f;
    float _pressHoldTime = 0.2f;
    float _normalHoldTime = 1;
    bool _isLocalPosition = false;
    Engine::UI::RectTransform* _handTransform = nullptr;
    Engine::RoutineHandle _updatePositionRoutine;
};

RUNTIME_TYPE_NAME(MinigameClickTutorial, "Game.MinigameClickTutorial");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinigameClickTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinigameClickTutorial);

}  // namespace Game
