/*
 * Lays out a ring of dots and remembers its last centre, angle and colour between calls. OnPull
 * works all of them out anew from the pull, while Update only advances the angle when rotation is
 * on, so a spin carries on from where the pull left the ring. The fade started by Hide is tagged
 * with this component's id, by which OnPull, Hide and OnDisable kill it.
 */
#include "clans/screens/pull_to_refresh_control.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/rect.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Clans {

void PullToRefreshControl::Start() {
    const Engine::Vector2 centre = _viewport ? _viewport->Rect().Center() : Engine::Vector2{0, 0};
    _lastPosition = centre;
    _lastShift = 0;
    SetPositions(centre.x, centre.y, 0);
    SetColor(_settings._startingColor);
}

void PullToRefreshControl::OnPull(float power) {
    // A NaN pull counts as none.
    const float p = std::isnan(power) ? 0.0f : std::clamp(std::abs(power), 0.0f, 1.0f);
    // A fade still running would overwrite the colour set below.
    Engine::Tweens::Kill(Engine::TweenId(this));
    _blend = p;
    SetColor(Engine::Color::Lerp(_settings._startingColor, _settings._endingColor, p));
    const float eased = Engine::EvaluateEase(_settings._easeIn, p);
    const float shift = std::numbers::pi_v<float> * eased;
    // Zero counts as a pull from the start. NaN fails the comparison and takes the end's side,
    // with no pull.
    const float s = power >= 0 ? 1.0f : -1.0f;
    const float back = s * _settings._backDistance;
    // With both distances 100, a pull from the start moves the offset from 100 to -100, so a top
    // edge at 400 ends with the centre at 300. From the end the signs flip: an edge at -400 ends
    // at -300.
    const float offset = back + (-s * _settings._forwardDistance - back) * eased;
    const Engine::Rect rect = _viewport ? _viewport->Rect() : Engine::Rect{};
    const float baseLine = power >= 0 ? rect.YMin() + rect.height : rect.YMin();
    _lastPosition = {rect.Center().x, baseLine + offset};
    _lastShift = shift;
    SetPositions(_lastPosition.x, _lastPosition.y, shift);
}

void PullToRefreshControl::OnRefreshCancelled() {
    StopRotation();
    Hide();
}

// Fades from the current colour, even one half blended. The blend reads 0 at once, and a running
// rotation goes on unless StopRotation is called too.
void PullToRefreshControl::Hide() {
    Engine::Tweens::Kill(Engine::TweenId(this));
    _blend = 0;
    Engine::Tweens::To([this] { return _color; }, [this](Engine::Color color) { SetColor(color); },
                       _settings._startingColor, _settings._outTime)
        .SetEase(_settings._easeOut)
        .SetId(Engine::TweenId(this));
}

void PullToRefreshControl::Update() {
    if (!_rotate) {
        return;
    }
    _lastShift += Engine::Time::DeltaTime() * _settings._loadRotationSpeed;
    SetPositions(_lastPosition.x, _lastPosition.y, _lastShift);
}

void PullToRefreshControl::OnDisable() {
    Engine::Tweens::Kill(Engine::TweenId(this), true);
    StopRotation();
}

void PullToRefreshControl::SetPositions(float x, float y, float shift) {
    const auto count = static_cast<float>(_dots.size());
    for (std::size_t index = 0; index < _dots.size(); ++index) {
        if (!_dots[index]) {
            // A null dot keeps its slot, so the others do not close the gap.
            continue;
        }
        // Four dots sit a quarter turn apart. At shift 0 the first is straight above the centre,
        // and a growing shift turns the ring clockwise.
        const float angle =
            shift + 2 * std::numbers::pi_v<float> * static_cast<float>(index) / count;
        Engine::Transform& transform = _dots[index]->Transform();
        Engine::Vector3 position = transform.LocalPosition();
        position.x = x + _settings._radius * std::sin(angle);
        position.y = y + _settings._radius * std::cos(angle);
        transform.SetLocalPosition(position);
    }
}

void PullToRefreshControl::SetColor(const Engine::Color& color) {
    // Remembered apart from the dots because the fade starts from it.
    _color = color;
    for (const Engine::Ref<Engine::UI::Image>& dot : _dots) {
        if (dot) {
            dot->SetColor(color);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(PullToRefreshControl)
ENGINE_COMPONENT_TYPE(PullToRefreshControl)

}  // namespace Game::Clans
