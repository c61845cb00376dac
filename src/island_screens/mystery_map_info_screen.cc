/*
 * Drives the map notice from load to close. OnLoaded decides which pieces are active, hides the
 * groups, then fades them in one after another, and starts Merge when the input asks for it. Merge
 * is a routine that flies one piece in, raises the highlight, waits for ShakePicture, and only
 * then offers the loot and the ok button. The tweens started here carry the screen as their id, so
 * Close and OnDestroy can cancel them together. Close must stop the routines and kill those tweens
 * before it builds its own fade, which uses the same id.
 */
#include "island_screens/mystery_map_info_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "hud/ui_animation_extensions.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/graphic_alpha.h"
#include "world/shake_type.h"

namespace Game {

namespace {

constexpr float kMysteryMapShowSeconds = 0.2f;
constexpr float kMysteryMapShadeAlpha = 0.8f;
constexpr float kMergeWaitSeconds = 0.8f;
constexpr float kFlySeconds = 0.3f;
constexpr float kFlyScale = 3;
constexpr float kHighlightSeconds = 0.35f;

// Sets the state that the ShowCanvasGroup calls start from: fully transparent and scaled to
// nothing. An unset group is skipped.
void Hide(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    if (group) {
        group->SetAlpha(0);
        group->Transform().SetLocalScale({0, 0, 0});
    }
}

}  // namespace

void MysteryMapInfoScreen::Awake() {
    UIScreen::Awake();
    for (const auto& button : {_okButton, _touchBlocker}) {
        if (button) {
            // The handler captures a raw `this`, so the subscription is kept in `_subscriptions`,
            // which OnDestroy clears.
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    SetHighlight(0);
}

void MysteryMapInfoScreen::OnLoaded(const Input& parameters) {
    _input = parameters;
    const int total = static_cast<int>(_mapPieces.size());
    if (_input.MapCompleted) {
        _piecesCount = total;
    } else {
        // Without a storage area the count falls back to 0 and no piece is shown.
        const auto storage = CurrentSaveArea<ResourceStorageArea>();
        _piecesCount = storage ? storage->GetResourceForPlayer(ResourceType::SpecialMapPart) : 0;
    }
    for (int index = 0; index < total; ++index) {
        // With 2 parts owned and 5 pieces, indices 0 and 1 are active and 2 to 4 are not. An unset
        // entry still uses up its index, and a count above the total simply activates every piece.
        if (const auto& piece = _mapPieces[index]) {
            piece->SceneObject()->SetActive(index < _piecesCount);
        }
    }
    if (_input.AnimateMerge) {
        StartRoutine(Merge());
    }

    EnableInteraction(false);
    if (_shade) {
        Loomwork::UI::SetGraphicAlpha(*_shade, 0);
    }
    for (const auto& group : {_icon, _caption, _info1, _mapCanvas, _okButtonCanvas}) {
        Hide(group);
    }
    float delay = 0.1f;
    // Starts are staggered by 0.1 s: icon at 0.1, caption at 0.2, info at 0.3, map at 0.4. The
    // delay grows even for an unset group, so the others keep their timing.
    for (const auto& group : {_icon, _caption, _info1, _mapCanvas}) {
        if (group) {
            UIAnimationExtensions::ShowCanvasGroup(*group, delay, kMysteryMapShowSeconds)
                .SetId(this);
        }
        delay += 0.1f;
    }
    // The delay is 0.5 s by now, so the button is fully up at about 0.7 s. With a merge it stays
    // hidden here, and Merge shows it as its last step.
    if (!_input.AnimateMerge && _okButtonCanvas) {
        UIAnimationExtensions::ShowCanvasGroup(*_okButtonCanvas, delay, kMysteryMapShowSeconds)
            .SetId(this);
    }
    auto entrance = Engine::Tweens::Sequence();
    if (_shade) {
        entrance.Append(
            Engine::UI::UiTweens::Fade(*_shade, kMysteryMapShadeAlpha, kMysteryMapShowSeconds));
    } else {
        // Without a shade, an equal pause keeps the touch blocker disabled for the same 0.2 s.
        entrance.AppendInterval(kMysteryMapShowSeconds);
    }
    // The callback holds a Ref rather than `this` because the screen may be gone when it runs. The
    // IsClosing check keeps it from switching the touch blocker back on after Close has turned it
    // off.
    entrance
        .AppendCallback([self = Engine::Ref<MysteryMapInfoScreen>::From(this)] {
            if (self && !self->IsClosing()) {
                self->EnableInteraction(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    UIScreen::OnLoaded(parameters);
}

// Maps a progress value from 0 to 1 through the curve and gives the resulting alpha to every piece
// shade, so the curve alone decides how the glow builds up.
void MysteryMapInfoScreen::SetHighlight(float value) {
    const float alpha = _highlightCurve.Evaluate(value);
    for (const auto& shade : _mapPiecesShade) {
        if (shade) {
            Loomwork::UI::SetGraphicAlpha(*shade, alpha);
        }
    }
}

bool MysteryMapInfoScreen::IsOkButtonShown() const {
    return _okButtonCanvas && _okButtonCanvas->Alpha() >= 1;
}

Engine::Routine MysteryMapInfoScreen::Merge() {
    Engine::Ref<Engine::UI::Image> piece;
    if (!_mapPieces.empty()) {
        const int last = static_cast<int>(_mapPieces.size()) - 1;
        // The newest piece is the last one counted: 2 parts give index 1. The clamp keeps a count
        // of 0 at index 0 and a count above the total at the last piece. The emptiness check above
        // is required, since std::clamp needs its upper bound not to be below its lower one.
        piece = _mapPieces[std::clamp(_piecesCount - 1, 0, last)];
    }
    if (piece) {
        piece->Transform().SetAsLastSibling();
        // The starting pose is set before the wait, so the piece stays invisible at triple size
        // while the rest of the notice appears.
        Loomwork::UI::SetGraphicAlpha(*piece, 0);
        piece->Transform().SetLocalScale({kFlyScale, kFlyScale, kFlyScale});
    }
    SetHighlight(0);
    co_yield Engine::WaitForSeconds{kMergeWaitSeconds};

    if (piece) {
        Engine::UI::UiTweens::Fade(*piece, 1, kFlySeconds)
            .SetEase(Engine::Ease::InExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        auto fly = Engine::TransformTweens::Scale(piece->Transform(), {1, 1, 1}, kFlySeconds)
                       .SetEase(Engine::Ease::InFlash)
                       .SetTimeMode(Engine::TimeMode::Unscaled)
                       .SetId(this);
        // The fade and the scale run side by side for the same 0.3 s, so waiting for the scale
        // covers both.
        co_yield Engine::WaitWhile{[fly] {
            return fly.IsActive();
        }};
    }

    // The value lives on the heap because the tween's getter and setter both need it and may
    // outlast this routine's frame.
    auto highlight = std::make_shared<float>(0);
    // Nothing waits for this tween. It plays alongside the particles and the shakes, and at 0.35 s
    // it can still be finishing when a default 0.3 s picture shake ends.
    Engine::Tweens::To([highlight] { return *highlight; },
                       [self = Engine::Ref<MysteryMapInfoScreen>::From(this), highlight](float v) {
                           *highlight = v;
                           if (self) {
                               self->SetHighlight(v);
                           }
                       },
                       1.0f, kHighlightSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    if (_fx) {
        _fx->Play();
    }
    PlayerServices::Current().ShakeCamera(ShakeType::Default, 1, 0);
    co_yield ShakePicture();

    // The count decides this, not the MapCompleted flag, so owning exactly as many parts as there
    // are pieces also opens the loot.
    if (_piecesCount == static_cast<int>(_mapPieces.size()) && _input.ShowMapLoot) {
        _input.ShowMapLoot();
    }
    if (_okButtonCanvas) {
        UIAnimationExtensions::ShowCanvasGroup(*_okButtonCanvas, 0, kMysteryMapShowSeconds)
            .SetId(this);
    }
}

Engine::Routine MysteryMapInfoScreen::ShakePicture() {
    const Engine::Ref<Engine::SceneObject> anchor = _shake._shakeAnchor;
    // At least one move is made, which also keeps the division below from dividing by zero. The
    // defaults, 0.3 s over 3 moves, give 0.1 s each.
    const int count = std::max(_shake._count, 1);
    const float moveSeconds = std::max(_shake._time, 0.0f) / static_cast<float>(count);
    for (int move = 1; move <= count && anchor; ++move) {
        // The last move keeps this zero target, so the anchor ends at its local origin, not at
        // wherever it stood before the shake.
        Engine::Vector3 target{};
        if (move < count) {
            const float amplitude = _shake._amplitude * _shake._power
                                    * _shake._curve.Evaluate(static_cast<float>(move) / count);
            target = Engine::Random::OnUnitSphere() * amplitude;
        }
        float t = 0;
        while (anchor) {
            // `from` is read again each frame, so the steps compound and the move is fastest early
            // on. For a 0.1 s move at 0.025 s frames, t is 0.25, 0.5, 0.75 and 1, leaving 75%,
            // 37.5%, about 9% and 0% of the way. A zero duration jumps straight to the target.
            t = moveSeconds > 0 ? std::min(t + Engine::Time::DeltaTime() / moveSeconds, 1.0f) : 1;
            Engine::Transform& moved = anchor->Transform();
            const Engine::Vector3 from = moved.LocalPosition();
            moved.SetLocalPosition(from + (target - from) * t);
            co_yield Engine::WaitForFrames{1};
            // Tested after the yield, so each target is held for a frame before the next move
            // begins. The loop condition then checks the anchor again, as it may have been
            // destroyed during the wait.
            if (t >= 1) {
                break;
            }
        }
    }
}

void MysteryMapInfoScreen::EnableInteraction(bool enabled) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enabled);
    }
}

void MysteryMapInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Ignores calls made before the screen is active or once closing has begun, so the fade is
    // built once.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    StopAllRoutines();
    ClosingStarted();
    if (_rootContent) {
        _rootContent->SetInteractable(false);
    }
    EnableInteraction(false);
    // Must come before the sequence below: that sequence has the same id and would be killed with
    // the rest.
    Engine::Tweens::Kill(this);
    auto closing = Engine::Tweens::Sequence();
    if (_rootContent) {
        closing.Append(Engine::UI::UiTweens::Fade(*_rootContent, 0, kMysteryMapShowSeconds));
    }
    if (_shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kMysteryMapShowSeconds));
    }
    // The fades run in turn, so the base close comes after 0.4 s with both parts present, or 0.2 s
    // with one. The qualified call bypasses this override, whose guard is meant for the first
    // request.
    closing.AppendInterval(0)
        .AppendCallback([self = Engine::Ref<MysteryMapInfoScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void MysteryMapInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Back closes the notice only while the root content accepts input. Otherwise, including when
    // no root content is set, the press is swallowed.
    if (_rootContent && _rootContent->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void MysteryMapInfoScreen::OnDestroy() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MysteryMapInfoScreen)

void RegisterMysteryMapInfoScreenComponentTypes() {
    Engine::ComponentTypes::Register<MysteryMapInfoScreen>();
}

}  // namespace Game
