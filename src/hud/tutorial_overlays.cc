/*
 * Turns tutorial targets into points on the tutorial surface and drives the overlays that point at
 * them: a tapping hand, a sliding hand and a shade with a hole. The params' bindings supply the
 * positions and rectangles, and several keep their last answer for when the target is gone. The
 * animations run on unscaled time with the overlay as their id, so one Kill stops an overlay's
 * tweens together. The tapping hand and the shade ask their binding again in LateUpdate while
 * tracking is on. The shade also holds the back button from Show until it starts to hide.
 */
#include "hud/tutorial_overlays.h"

#include <algorithm>
#include <cmath>

#include "host/app_host/app_host.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "ui/screens/user_input_service.h"
#include "ui/widgets/rect_hole_image.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The point a world target's conversion gave last time, kept while the target is gone or the
// point cannot be seen.
Vector2 Remember(std::optional<Vector2> point, Vector2& last) {
    if (point) {
        last = *point;
    }
    return last;
}

// Dereferences the target, so callers test it first.
Vector3 PositionOf(const Engine::Ref<Engine::SceneObject>& target, const Vector3& offset) {
    return target->Transform().Position() + offset;
}

// The world rectangle between a rect transform's corners.
Engine::Rect WorldRectOf(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // The bounds start from a real corner, not from 0, or the origin would be drawn into the
    // result: corners at x 3 and 7 must give 3 to 7, not 0 to 7. Taking the extremes of all
    // corners also covers a rotated rect, with its upright bounding box.
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

Vector2 ClickTutorialParams::BindToObject::GetPosition() {
    if (!Target) {
        return _lastKnownPosition;
    }
    return Remember(TutorialController::GameCameraToSurfacePoint(PositionOf(Target, Offset)),
                    _lastKnownPosition);
}

Vector2 ClickTutorialParams::BindToUiObject::GetPosition() {
    if (!Target) {
        return _lastKnownPosition;
    }
    return Remember(TutorialController::UiToSurfacePoint(PositionOf(Target, Offset)),
                    _lastKnownPosition);
}

std::string ClickTutorialParams::BindToObject::TargetName() const {
    return Target ? Target->Name() : std::string();
}

std::string ClickTutorialParams::BindToUiObject::TargetName() const {
    return Target ? Target->Name() : std::string();
}

// Nothing is remembered here: a point that can't be converted gives (0, 0), whereas
// BindToWorldPosition repeats its last good point.
Vector2 ClickTutorialParams::BindToUiPosition::GetPosition() {
    return TutorialController::UiToSurfacePoint(Position + Offset).value_or(Vector2{});
}

Vector2 ClickTutorialParams::BindToWorldPosition::GetPosition() {
    return Remember(TutorialController::GameCameraToSurfacePoint(Position + Offset),
                    _lastKnownPosition);
}

// Both ends hang on one target and differ by their offsets. Each has its own remembered point, so
// a failed conversion at one end leaves the other end's alone.
Vector2 SlideTutorialParams::BindToObject::GetFromPoint() {
    if (!Target) {
        return _lastKnownFrom;
    }
    return Remember(TutorialController::GameCameraToSurfacePoint(PositionOf(Target, FromOffset)),
                    _lastKnownFrom);
}

Vector2 SlideTutorialParams::BindToObject::GetToPoint() {
    if (!Target) {
        return _lastKnownTo;
    }
    return Remember(TutorialController::GameCameraToSurfacePoint(PositionOf(Target, ToOffset)),
                    _lastKnownTo);
}

// Source and destination can vanish independently. The end whose object is gone stays at its last
// point while the other goes on following its own.
Vector2 SlideTutorialParams::BindToObjectsPair::GetFromPoint() {
    if (!Source) {
        return _lastKnownFrom;
    }
    return Remember(TutorialController::GameCameraToSurfacePoint(PositionOf(Source, SourceOffset)),
                    _lastKnownFrom);
}

Vector2 SlideTutorialParams::BindToObjectsPair::GetToPoint() {
    if (!Destination) {
        return _lastKnownTo;
    }
    return Remember(
        TutorialController::GameCameraToSurfacePoint(PositionOf(Destination, DestinationOffset)),
        _lastKnownTo);
}

Vector2 SlideTutorialParams::BindToWorldPosition::GetFromPoint() {
    return TutorialController::GameCameraToSurfacePoint(From).value_or(Vector2{});
}

Vector2 SlideTutorialParams::BindToWorldPosition::GetToPoint() {
    return TutorialController::GameCameraToSurfacePoint(To).value_or(Vector2{});
}

Engine::Rect TutorialShadeParams::BindToRectTransform::GetTargetWorldRect() {
    if (Target) {
        _lastRect = WorldRectOf(*Target);
    }
    return _lastRect;
}

Engine::Rect TutorialShadeParams::BindToTransform::GetTargetWorldRect() {
    if (Target) {
        const Vector3 centre = Target->Transform().Position();
        // The rect is given by its lower corner and size, so half the size is taken off the
        // centre: centre (10, 4) with size (6, 2) starts at (7, 3). The target's own scale and
        // rotation play no part.
        _lastRect = {centre.x - Size.x / 2, centre.y - Size.y / 2, Size.x, Size.y};
    }
    return _lastRect;
}

// ---- ClickTutorial

void ClickTutorial::SetParts(Parts parts) {
    _image = std::move(parts.image);
    _handNormal = std::move(parts.handNormal);
    _handPress = std::move(parts.handPress);
}

void ClickTutorial::SetScaleSettings(float pressScale, float normalScale) {
    _pressScale = pressScale;
    _normalScale = normalScale;
    if (Engine::UI::RectTransform* hand = HandTransform()) {
        hand->Transform().SetLocalScale(Vector3::One() * normalScale);
    }
}

// Looked up anew on each call and null when the object has no RectTransform, so callers check the
// result.
Engine::UI::RectTransform* ClickTutorial::HandTransform() {
    return SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

Engine::Ref<Engine::Sprite> ClickTutorial::CurrentSprite() const {
    return _image ? _image->Sprite() : Engine::Ref<Engine::Sprite>{};
}

void ClickTutorial::SetSprite(const Engine::Ref<Engine::Sprite>& sprite) {
    if (_image) {
        _image->SetSprite(sprite);
    }
}

// The event is a static shared by all click tutorials and outlives each of them, so its
// subscribers are dropped by the process reset instead of by a destructor.
RUNTIME_PROCESS_RESET(Game, [] { ClickTutorial::Changed().Clear(); });

Runtime::Event<const std::optional<std::string>&>& ClickTutorial::Changed() {
    static Runtime::Event<const std::optional<std::string>&> event;
    return event;
}

void ClickTutorial::HideImmediate() {
    // Read before the base class hides the tutorial, since the answer depends on state that hiding
    // changes. Hiding a hand that was not shown raises no event.
    const bool wasShown = SceneObject()->ActiveSelf() && _params;
    Tutorial::HideImmediate();
    if (wasShown) {
        // No value means that no hand is shown. That differs from an empty name, which ShowImpl
        // can raise for a hand whose target is gone.
        Changed().Raise(std::nullopt);
    }
}

void ClickTutorial::ShowImpl() {
    // Sprite and position are set before the object is activated, so the hand does not appear at
    // its previous place.
    SetSprite(_handNormal);
    PlaceHand();
    SceneObject()->SetActive(true);
    Changed().Raise(_params->TargetName());
    Engine::Transform& hand = Transform();
    Engine::Sequence cycle = Engine::Tweens::Sequence();
    // Each tap shrinks or grows the hand to the press scale, shows the pressed sprite for the hold
    // time and scales back. A count of 0 or less still gives one tap. With a count of 2, a round
    // lasts four press times, two press holds and one normal hold.
    for (int tap = 0; tap < std::max(1, _params->ClicksCount); ++tap) {
        cycle.Append(Engine::TransformTweens::Scale(hand, _pressScale, _pressTime))
            .AppendCallback([this] { SetSprite(_handPress); })
            .AppendInterval(_pressHoldTime)
            .AppendCallback([this] { SetSprite(_handNormal); })
            .Append(Engine::TransformTweens::Scale(hand, _normalScale, _pressTime));
    }
    // This pause is added once after the last tap, so the taps of a round follow each other
    // directly and the rounds stand apart.
    cycle.AppendInterval(_normalHoldTime)
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Placing the hand here, after the frame's ordinary updates, lets it follow a target that moved in
// them.
void ClickTutorial::LateUpdate() {
    if (_params && _params->IsTrackingEnabled()) {
        PlaceHand();
    }
}

void ClickTutorial::PlaceHand() {
    Engine::UI::RectTransform* hand = HandTransform();
    if (_originalParent == nullptr || hand == nullptr || !_params) {
        return;
    }
    Engine::Transform& transform = hand->Transform();
    Engine::Transform* parent = transform.Parent();
    const Vector3 scale = transform.LocalScale();
    // An anchored position counts from the parent, and the binding's point is meant for the
    // original parent. The hand is therefore moved there, positioned, and handed back to its
    // present parent, keeping its place in the world.
    transform.SetParent(_originalParent);
    hand->SetAnchoredPosition(_params->GetPosition());
    transform.SetParent(parent);
    // Changing parents can rewrite the local scale. Restoring the value read beforehand keeps the
    // tap animation's current scale when tracking calls this in the middle of a tap.
    transform.SetLocalScale(scale);
    Vector3 local = transform.LocalPosition();
    // The change of parent can also leave a depth, so the hand is put back on its parent's plane.
    local.z = 0;
    transform.SetLocalPosition(local);
}

// ---- SlideTutorial

void SlideTutorial::ShowImpl() {
    // Both ends are read once per show, and the loop below repeats between these same points.
    const Vector2 from = _params->GetFromPoint();
    const Vector2 to = _params->GetToPoint();
    SceneObject()->SetActive(true);
    if (!_handImage) {
        return;
    }
    _handImage->SetColor(Engine::Color::White().WithAlpha(0));
    Engine::Transform& hand = _handImage->Transform();
    Engine::UI::Graphic& graphic = *_handImage;
    // A speed of 0 or less would make the slide endless: it then jumps.
    const float distance = Vector2::Distance(from, to);
    // A distance of 300 at speed 600 takes 0.5 s. A distance that is infinite or not a number also
    // gives 0, so no such duration reaches the tween.
    const float moveTime =
        _handMovementSpeed > 0 && std::isfinite(distance) ? distance / _handMovementSpeed : 0.0f;
    // Each round begins by putting the hand back at the start while its alpha is 0, so the jump is
    // not seen. The start point is captured by value because the sequence outlives this call; the
    // hand is captured by reference, so the image must live as long as the sequence.
    Engine::Tweens::Sequence()
        .AppendCallback([&hand, from] {
            hand.SetLocalPosition({from.x, from.y, 0});
        })
        .Append(Engine::UI::UiTweens::Fade(graphic, 1, 0.2f))
        .Append(Engine::TransformTweens::LocalMove(hand, {to.x, to.y, 0}, moveTime)
                    .SetEase(Engine::Ease::OutQuad))
        .Append(Engine::UI::UiTweens::Fade(graphic, 0, 0.2f))
        .AppendInterval(_pauseIntervalBeforeRepeat)
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// ---- TutorialShade

void TutorialShade::SetAlpha(float alpha) {
    if (_shade) {
        _shade->SetColor(_shade->Color().WithAlpha(alpha));
    }
}

void TutorialShade::Show(std::shared_ptr<Params> parameters) {
    // The defaults are taken once, from the shade as it was set up. This must come before
    // HideImmediate, which sets the alpha to 0, and before padding and margin are overwritten
    // below; otherwise a later Show would take an earlier tutorial's values for defaults.
    if (!_isInited && _shade) {
        _isInited = true;
        _defaultAlpha = _shade->Color().a;
        _defaultMargin = _shade->Margin();
        _defaultPadding = _shade->Padding();
        _shade->SetRectLerp(0);
        SetAlpha(0);
    }
    // Ends whatever was shown before, including its tweens and back button hold. With null
    // parameters Show therefore amounts to an immediate hide.
    HideImmediate();
    if (!parameters || !_shade) {
        return;
    }
    _params = std::move(parameters);
    // An alpha of 0 or less selects the default, and 1.5 is cut to 1. For padding and margin 0 is
    // a real value, and only a negative number selects the default.
    _targetAlpha = _params->Alpha > 0 ? std::clamp(_params->Alpha, 0.0f, 1.0f) : _defaultAlpha;
    SetBackButtonHandler(true);
    SceneObject()->SetActive(true);
    _shade->SetPadding(_params->Padding >= 0 ? _params->Padding : _defaultPadding);
    _shade->SetMargin(_params->Margin >= 0 ? _params->Margin : _defaultMargin);
    // Called whether or not tracking is on, so an untracked target gets its hole once, here.
    UpdateHole();
    if (_params->Animate) {
        // During the delay the shade is already active and holds the back button, though its alpha
        // is still 0. A negative delay counts as none.
        const float delay = std::max(0.0f, _params->Delay);
        Engine::UI::UiTweens::Fade(*_shade, _targetAlpha, AnimationTime)
            .SetEase(Engine::Ease::OutQuad)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        _shade->DoLerpRect(1, AnimationTime)
            .SetEase(Engine::Ease::OutExpo)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    } else {
        _shade->SetRectLerp(1);
        SetAlpha(_targetAlpha);
    }
    if (const Engine::Ref<TutorialController>& controller = TutorialController::Instance()) {
        if (const Engine::Ref<Engine::UI::Canvas>& canvas = controller->Canvas()) {
            // A sorting value of 5 turns the override on with order 5. With 0 or less it is turned
            // off and the order set to 0, which also undoes what an earlier tutorial left on the
            // shared canvas.
            canvas->SetOverrideSorting(_params->OverrideCanvasSorting > 0);
            canvas->SetSortingOrder(std::max(0, _params->OverrideCanvasSorting));
        }
    }
}

// Does nothing once the params are gone. They are kept during the closing animation, so the hole
// can go on tracking its target until HideImmediate drops them.
void TutorialShade::Hide() {
    if (!_params) {
        return;
    }
    if (!_params->Animate || !_shade) {
        HideImmediate();
        return;
    }
    // An opening animation may still be running and would pull against the closing one. The back
    // button is released now, not at the end of the fade.
    Engine::Tweens::Kill(this);
    SetBackButtonHandler(false);
    Engine::UI::UiTweens::Fade(*_shade, 0, AnimationTime)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Fade and hole take the same time, and the callback after the hole's tween does the final
    // cleanup.
    Engine::Tweens::Sequence()
        .Append(_shade->DoLerpRect(0, AnimationTime).SetEase(Engine::Ease::OutQuad))
        .AppendCallback([this] { HideImmediate(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Can be called in any state, shown or not, and Show relies on that. Dropping the params also
// stops the tracking in LateUpdate and the reaction to clicks.
void TutorialShade::HideImmediate() {
    SetBackButtonHandler(false);
    Engine::Tweens::Kill(this);
    SceneObject()->SetActive(false);
    _params.reset();
    if (_shade) {
        _shade->SetRectLerp(0);
        SetAlpha(0);
    }
}

void TutorialShade::LateUpdate() {
    if (_params && _params->IsTrackingEnabled()) {
        UpdateHole();
    }
}

// The closing sequence captures this object, so it must not outlive it, and neither must the back
// button registration.
void TutorialShade::OnDestroy() {
    SetBackButtonHandler(false);
    Engine::Tweens::Kill(this);
}

void TutorialShade::UpdateHole() {
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!_params || !_shade || !rect) {
        return;
    }
    const Engine::Rect world = _params->GetTargetWorldRect();
    // The shade wants its hole in its own space, so two opposite world corners are converted and
    // the size is taken from the results: (-50, -20) and (50, 30) give a rect at (-50, -20) of 100
    // by 50.
    const Vector3 min = Transform().InverseTransformPoint({world.XMin(), world.YMin(), 0});
    const Vector3 max = Transform().InverseTransformPoint({world.XMax(), world.YMax(), 0});
    _shade->SetFocusedRect({min.x, min.y, max.x - min.x, max.y - min.y});
}

// True means that the shade takes the touch, which is also the answer when there are no params or
// the point can't be converted. The hole's edges belong to the hole: if it spans x 10 to 40, a
// touch at 40 within its height passes through and one at 41 is caught.
bool TutorialShade::IsRaycastLocationValid(const Vector2& screenPosition) const {
    if (!_params || !_shade) {
        return true;
    }
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const std::optional<Vector2> local =
        rect ? Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect,
                                                                                    screenPosition)
             : std::nullopt;
    if (!local) {
        return true;
    }
    const Engine::Rect& hole = _shade->FocusedRect();
    const bool inHole = local->x >= hole.XMin() && local->x <= hole.XMax()
                        && local->y >= hole.YMin() && local->y <= hole.YMax();
    // Inside the hole the touch goes to what lies beneath; elsewhere the shade catches it.
    return !inHole;
}

void TutorialShade::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    // A touch in the hole is turned away by IsRaycastLocationValid, so this concerns clicks on the
    // shaded part.
    if (_params && _params->HideClicked) {
        Hide();
    }
}

void TutorialShade::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void TutorialShade::SetBackButtonHandler(bool registered) {
    // Show, Hide, HideImmediate and OnDestroy may ask for the same state repeatedly. Ignoring
    // repeats keeps each add matched by one removal.
    if (registered == _backButtonRegistered) {
        return;
    }
    // Outside a running host (a screen's own test) there is no back button to hold.
    const auto service =
        Halden::AppHost::Instance() != nullptr ? Loomwork::UserInputService::Instance() : nullptr;
    // The flag stays false here, so a later Show tries again. Unregistering without a service, by
    // contrast, goes on and clears the flag.
    if (registered && !service) {
        return;
    }
    _backButtonRegistered = registered;
    if (!service) {
        return;
    }
    // Add and remove must be given the same handler, so both use a shared pointer to this very
    // object; shared_from_this needs the shade to be owned by one already.
    auto self = std::dynamic_pointer_cast<TutorialShade>(shared_from_this());
    if (registered) {
        Loomwork::UserInputServiceExtensions::AddBackButtonHandler(*service, self);
    } else {
        Loomwork::UserInputServiceExtensions::RemoveBackButtonHandler(*service, self);
    }
}

RUNTIME_RECORD_CONVERSIONS(ClickTutorial)
ENGINE_COMPONENT_TYPE(ClickTutorial)
RUNTIME_RECORD_CONVERSIONS(SlideTutorial)
ENGINE_COMPONENT_TYPE(SlideTutorial)
RUNTIME_RECORD_CONVERSIONS(TutorialShade)
ENGINE_COMPONENT_TYPE(TutorialShade)

}  // namespace Game
