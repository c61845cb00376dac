#include "buildings/world_control_button.h"

#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "player/player_services.h"

namespace Game {

void PlaceOverWorldPoint(Engine::UI::CanvasGroup& root, const Engine::Vector3& position) {
    if (auto rect = root.SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, position);
    }
}

void WorldControlButton::Awake() {
    if (_button) {
        _button->OnClick.Add([this] { OnClicked(); });
    }
}

void WorldControlButton::Initialize(Engine::Ref<Engine::SceneObject> anchor) {
    _anchor = std::move(anchor);
    Show();
}

bool WorldControlButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!_anchor) {
        return false;
    }
    position = _anchor->Transform().Position();
    return true;
}

void WorldControlButton::Place() {
    Engine::Vector3 position;
    if (_canvasGroup && TryGetAnchorPosition(position)) {
        PlaceOverWorldPoint(*_canvasGroup, position);
    }
}

void WorldControlButton::LateUpdate() {
    Place();
}

void WorldControlButton::Show() {
    Engine::Tweens::Kill(this);
    Place();
    if (!_canvasGroup) {
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    root.Transform().SetLocalScale({0, 0, 0});
    root.SetAlpha(0);
    Engine::Tweens::Sequence()
        .AppendInterval(ShowTime)
        .Append(Engine::TransformTweens::Scale(root.Transform(), 1.0f, ShowTime)
                    .SetEase(Engine::Ease::OutBack))
        .Join(Engine::UI::UiTweens::Fade(root, 1, ShowTime).SetEase(Engine::Ease::OutBack))
        .SetTimeMode(ShowsOnUnscaledTime() ? Engine::TimeMode::Unscaled : Engine::TimeMode::Scaled)
        .SetId(this);
}

void WorldControlButton::Hide(std::function<void()> callback) {
    Engine::Tweens::Kill(this);
    if (!_canvasGroup) {
        if (callback) {
            callback();
        }
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    auto sequence =
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(root.Transform(), 0.0f, ShowTime)
                        .SetEase(Engine::Ease::InBack))
            .Join(Engine::UI::UiTweens::Fade(root, 0, ShowTime).SetEase(Engine::Ease::InBack))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
}

void WorldControlButton::HideAndDestroy() {
    Hide([self = Engine::Ref<WorldControlButton>::From(this)] {
        if (self) {
            self->Destroy();
        }
    });
}

}  // namespace Game
