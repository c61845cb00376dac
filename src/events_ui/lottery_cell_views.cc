/*
 * Shows the rewards of a lottery board's cells and animates their changes of state. SetData stores
 * the reward, rarity and state; UpdateRewardView turns them into icon, size and count, then hands
 * the state to a virtual setter that settles cover, colours, shine and button. The opening and
 * refresh sequences swap these parts midway and finish in one of the same setters, so `_state`
 * changes at their end. Tweens are found again by the address used as their key, and OnDestroy
 * kills them by it because their callbacks hold `this`. SetData has to run before
 * UpdateRewardView, which scales the icon from the size SetData recorded.
 */
#include "events_ui/lottery_cell_views.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "extensions/core/color_scheme_component.h"
#include "minigames/lottery/lottery_feedbacks.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "resources/reward_settings.h"
#include "settings/game_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/sprite_reference.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products_helper.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/loom_button.h"

namespace Game::Lottery {
namespace {

// The unlocked line reward's endless bounce: its amplitude and the seconds of each step.
constexpr float kClaimBounceAmplitude = 0.04f;
constexpr float kClaimBounceSpeed = 0.2f;
// The refusing bounce's peak scale and length.
constexpr float kLockedBounceScale = 1.1f;
constexpr float kLockedBounceDuration = 0.25f;
// How long a completed line's cell shines.
constexpr float kRewardShineDuration = 0.25f;

// Shared by the cells that were given no config; Config() returns a reference to it, so it has to
// live as long as they do.
const LotteryViewAnimationsConfig kDefaultConfig;

// An unset part is skipped, so a cell may lack a cover, lock or badge and still go through its
// states.
void SetActive(const Engine::Ref<Engine::SceneObject>& part, bool active) {
    if (part) {
        part->SetActive(active);
    }
}

// A value of `owner` along `curve` over `duration` seconds of real time.
Engine::Tween CurveTween(const Engine::Behaviour& owner, const Engine::AnimationCurve& curve,
                         std::function<void(float)> apply, float duration) {
    // The tween itself runs evenly from 0 to 1 and the curve alone gives the shape; another ease
    // would bend the curve a second time. With the default CellBounce over 0.25 s, t is 0.5 after
    // 0.125 s and `apply` receives 1.08. The curve is copied into the lambda, so the caller's need
    // not outlive the call.
    return Engine::Tweens::To(
               Engine::Ref<Engine::Object>(owner.SceneObject()), [] { return 0.0f; },
               [curve, apply = std::move(apply)](float t) { apply(curve.Evaluate(t)); }, 1.0f,
               duration)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

// Takes null because the icon and the scale target are both optional.
void SetScale(Engine::Transform* transform, float scale) {
    if (transform != nullptr) {
        transform->SetLocalScale(Engine::Vector3(scale, scale, scale));
    }
}

}  // namespace

float LotteryRewardIconSizeConfig::GetMultiplier(RewardType rewardType) const {
    const auto entry =
        std::ranges::find(_multipilers, rewardType, &RewardIconMultipiler::RewardType);
    return entry != _multipilers.end() ? entry->Multiplier : 1;
}

const Tarn::ColorScheme&
LotteryColorSchemeSelector::GetRarityColors(LotteryRewardRarity rarity) const {
    switch (rarity) {
    case LotteryRewardRarity::Rare:
    case LotteryRewardRarity::RarePlus:
        return _rareRarityScheme;
    case LotteryRewardRarity::Epic:
    case LotteryRewardRarity::Equipment:
    case LotteryRewardRarity::EpicPlus:
        return _epicRarityScheme;
    case LotteryRewardRarity::Legend:
        return _legendRarityScheme;
    default:
        return _commonRarityScheme;
    }
}

// Base cell

void LotteryCellViewBase::Start() {
    // The handler captures `this`, so the subscription is kept in `_tap` and dropped in OnDestroy.
    // The call is virtual: each kind of cell answers its own taps.
    if (_btnCell) {
        _tap = _btnCell->OnClick.Subscribe([this] { OnBtnCellClicked(); });
    }
}

// Covers only the base's two keys. A derived cell that starts tweens under other keys has to kill
// them in its own override and then call this one.
void LotteryCellViewBase::OnDestroy() {
    _tap.Reset();
    Engine::Tweens::Kill(Engine::TweenId(this));
    Engine::Tweens::Kill(Engine::TweenId(&_lockedTweenId));
}

// Reads through the board's pointer at each call, so that config must outlive the cell. Changed
// durations take effect from the next animation.
const LotteryViewAnimationsConfig& LotteryCellViewBase::Config() const {
    return _config != nullptr ? *_config : kDefaultConfig;
}

void LotteryCellViewBase::SetData(const RewardSettings* reward, LotteryRewardRarity rarity,
                                  CellState state, bool updateView) {
    // The size is taken only while none is stored, because UpdateRewardView overwrites the icon's
    // size. Reading it again would compound the multiplier: 100 at 1.2 becomes 120, then 144.
    if (Engine::UI::RectTransform* icon = IconRect();
        icon != nullptr && _defaultRewardIconSize == Engine::Vector2()) {
        _defaultRewardIconSize = icon->SizeDelta();
    }
    // Only the pointer is kept, so the settings must stay alive while the cell may still draw
    // them.
    _reward = reward;
    _rarity = rarity;
    // Takes effect for taps at once, even when `updateView` is false and the cell still looks as
    // it did before.
    _state = state;
    // Cleared before the update, which sets it again. Without an update it stays false, and that
    // tells a border cell's refresh to draw the new reward at its half.
    _isRewardStateUpdated = false;
    if (updateView) {
        UpdateRewardView();
    }
}

// The icon and count of the reward, in the state it is in.
void LotteryCellViewBase::UpdateRewardView() {
    if (Engine::UI::RectTransform* icon = IconRect(); icon != nullptr && _reward != nullptr) {
        // Scales from the recorded scene size, not the current one, so repeated updates give the
        // same result: 100 by 80 at 1.2 is 120 by 96 each time. An infinite or NaN multiplier
        // counts as 1.
        const float multiplier = _rewardIconSizeConfig.GetMultiplier(_reward->RewardType());
        icon->SetSizeDelta(_defaultRewardIconSize * (std::isfinite(multiplier) ? multiplier : 1));
    }
    if (_rewardIcon && _reward != nullptr) {
        // Two outcomes are kept apart: a supported type without an icon clears the image, while an
        // unsupported type leaves the previous sprite and name in place and logs a warning.
        std::optional<SpriteReference> icon;
        bool supported = true;
        switch (_reward->RewardType()) {
        case RewardType::Resource:
            if (const SpriteReference* sprite =
                    GameSettings::Get().GetResourceIcon(_reward->ResourceType())) {
                icon = *sprite;
            }
            break;
        case RewardType::Chest:
            icon = GameSettings::Get().RewardChests().GetChestIcon(_reward->Id());
            break;
        // The equipment, pet, backpack, outfit and skin show the icon of their product's view.
        case RewardType::Item:
        case RewardType::Pet:
        case RewardType::Bag:
        case RewardType::Outfit:
        case RewardType::BuildingSkin:
            // A reward without a product, or a product without a view, leaves `icon` empty, so the
            // image is cleared below.
            if (const std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(*_reward);
                product != nullptr && product->View() != nullptr) {
                icon = product->View()->Icon;
            }
            break;
        default:
            supported = false;
            Runtime::Console::LogWarning("Unsupported reward type "
                                         + Runtime::EnumName(_reward->RewardType()));
        }
        if (supported) {
            // Set together with the sprite so that IconName() matches what the image was given.
            _iconName = icon ? icon->Name() : std::string();
            _rewardIcon->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                        : Engine::Ref<Engine::Sprite>());
            _rewardIcon->SetPreserveAspect(true);
        }
    }
    if (_txtCount) {
        // An amount of 5 reads "x5"; an amount of 1 or less, or no reward, leaves the text blank.
        _txtCount->SetText(_reward != nullptr && _reward->Amount() > 1
                               ? "x" + std::to_string(_reward->Amount())
                               : std::string());
    }
    // Runs the full state setter, which also hides the shine. A caller in the middle of a shine
    // has to show it again afterwards.
    SetProperState(_state);
    _isRewardStateUpdated = true;
}

void LotteryCellViewBase::SetProperState(CellState state) {
    switch (state) {
    case CellState::Locked:
        SetLockedState();
        return;
    case CellState::Unlocked:
        SetUnlockedState();
        return;
    case CellState::Collected:
        SetCollectedState();
        return;
    }
    throw Runtime::ArgumentOutOfRangeException("state");
}

// The button stays on while locked, since a tap has to reach the refusing bounce and the
// CellClicked event.
void LotteryCellViewBase::SetLockedState() {
    ShowCover(true);
    _state = CellState::Locked;
    ApplyLockedColors();
    ShowShine(false);
    SetButtonInteractable(true);
}

// Leaves the button as it was, unlike the other two setters; the border cell's override turns it
// on itself.
void LotteryCellViewBase::SetUnlockedState() {
    ShowCover(false);
    _state = CellState::Unlocked;
    ApplyRarityColors();
    ShowShine(false);
}

void LotteryCellViewBase::SetCollectedState() {
    // A collected cell stands unrotated, whatever angle its opening turn had reached.
    SceneObject()->Transform().SetLocalEulerAngles(Engine::Vector3::Zero());
    ShowCover(false);
    _state = CellState::Collected;
    ApplyRarityColors();
    ShowShine(false);
    SetButtonInteractable(true);
}

// The end state depends on the cell: a grid cell finishes Collected, while a border cell finishes
// Unlocked and still waits for its tap.
void LotteryCellViewBase::CollectWithAnimation() {
    LotteryFeedbacks::Current().PlaySoftImpact();
    PlayCollectAnimation();
}

void LotteryCellViewBase::PlayRewardAnimation() {
    ShowShine(true);
    // The alpha goes to 0 as soon as the shine is active, so what an earlier animation left there
    // does not show before the first tween step.
    SetShineAlpha(0);
    SetScale(_rewardIcon ? &_rewardIcon->SceneObject()->Transform() : nullptr, 1);
    SetButtonInteractable(false);
    (void)ShineSequence(kRewardShineDuration);
}

void LotteryCellViewBase::PlayLockedAnimation() {
    // A key apart from `this`, which the shine and the turn use; with a shared key a running shine
    // would swallow the bounce.
    const Engine::TweenId id(&_lockedTweenId);
    if (Engine::Tweens::IsTweening(id)) {
        return;
    }
    Engine::Tweens::Kill(id);
    Loomwork::TweeningExtensions::DOBounceSimple(SceneObject()->Transform(), kLockedBounceScale,
                                                 kLockedBounceDuration)
        .SetId(id);
}

const Tarn::ColorScheme* LotteryCellViewBase::PaintedColors() const {
    return _colorsSchemeComponent ? _colorsSchemeComponent->ColorScheme() : nullptr;
}

bool LotteryCellViewBase::IsCoverShown() const {
    return _cover && _cover->ActiveSelf();
}

// Without a selector the colours stay as they are. Locked colours need only the component, as
// their scheme belongs to the cell.
void LotteryCellViewBase::ApplyRarityColors() const {
    if (_colorsSchemeComponent && _colorSchemeSelector) {
        _colorsSchemeComponent->SetColorScheme(_colorSchemeSelector->GetRarityColors(_rarity));
    }
}

void LotteryCellViewBase::ApplyLockedColors() const {
    if (_colorsSchemeComponent) {
        _colorsSchemeComponent->SetColorScheme(_lockedColorScheme);
    }
}

void LotteryCellViewBase::ShowCover(bool shown) const {
    SetActive(_cover, shown);
}

void LotteryCellViewBase::ShowShine(bool shown) const {
    if (_coverShine) {
        _coverShine->SceneObject()->SetActive(shown);
    }
}

void LotteryCellViewBase::SetShineAlpha(float alpha) const {
    if (_coverShine) {
        Engine::Color color = _coverShine->Color();
        // A curve that yields NaN or infinity makes the shine transparent; its other colour
        // channels are kept.
        color.a = std::isfinite(alpha) ? alpha : 0;
        _coverShine->SetColor(color);
    }
}

// Lasts `delay` plus `duration`: 0.18 and 0.25 give 0.43 s. It runs on unscaled time, so a slowed
// or stopped game clock does not hold it. Callers append their own steps to the returned sequence,
// and may give it another key, which they must then kill themselves.
Engine::Sequence LotteryCellViewBase::ShineSequence(float duration, float delay) const {
    Engine::Sequence sequence = Engine::Tweens::Sequence()
                                    .SetId(Engine::TweenId(this))
                                    .SetTimeMode(Engine::TimeMode::Unscaled);
    // A zero or negative delay adds no pause, and the shine starts at once.
    if (delay > 0) {
        sequence.AppendInterval(delay);
    }
    sequence.Append(CurveTween(
        *this, Config().CoverShineAlpha, [this](float alpha) { SetShineAlpha(alpha); }, duration));
    return sequence;
}

void LotteryCellViewBase::SetButtonInteractable(bool interactable) const {
    if (_btnCell) {
        _btnCell->SetInteractable(interactable);
    }
}

Engine::UI::RectTransform* LotteryCellViewBase::IconRect() const {
    return _rewardIcon ? _rewardIcon->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get()
                       : nullptr;
}

// Null when no target is set; callers either pass it to SetScale, which accepts that, or test it
// first.
Engine::Transform* LotteryCellViewBase::ScaleTarget() const {
    return _scaleTarget ? &_scaleTarget->Transform() : nullptr;
}

// Grid cell

Runtime::Event<LotteryFieldCellView&>& LotteryFieldCellView::CellClicked() {
    // One event for the whole class, created at the first call, so listeners can subscribe before
    // any cell exists.
    static Runtime::Event<LotteryFieldCellView&> event;
    return event;
}

Runtime::Event<LotteryFieldCellView&>& LotteryFieldCellView::CollectAnimationFinished() {
    static Runtime::Event<LotteryFieldCellView&> event;
    return event;
}

void LotteryFieldCellView::SetCoordinates(int x, int y) {
    _x = x;
    _y = y;
    if (_txtCoord) {
        _txtCoord->SetText(std::to_string(x) + ", " + std::to_string(y));
    }
}

void LotteryFieldCellView::OnDestroy() {
    LotteryCellViewBase::OnDestroy();
}

void LotteryFieldCellView::OnBtnCellClicked() {
    // Locked and collected cells both go on to the bounce and the event; only an unlocked one
    // ignores its tap.
    if (_state == CellState::Unlocked) {
        return;
    }
    PlayLockedAnimation();
    CellClicked().Raise(*this);
}

// The cell turns over, its cover coming off at the half turn, while it shines and pulses; then
// it is collected and every board hears it.
void LotteryFieldCellView::PlayCollectAnimation() {
    // Off until SetCollectedState at the end of the pulse, so no tap lands in the middle of the
    // opening.
    SetButtonInteractable(false);
    Engine::Transform& transform = SceneObject()->Transform();
    const Engine::Quaternion initial = transform.LocalRotation();
    const Engine::Vector3 euler = transform.LocalEulerAngles();
    // Brings the angle into 0 to 360, as fmod keeps the sign of its input: -30 becomes 330 and 390
    // becomes 30.
    const float from = std::fmod(std::fmod(euler.y, 360.0f) + 360.0f, 360.0f);
    const float half = Config().RotateCellDuration / 2;
    const Engine::Ref<Engine::Object> owner(SceneObject());
    // The first half of the turn needs a cover to take away, even if the cell was uncovered
    // before.
    ShowCover(true);
    // The reference names the Transform itself, not a local copy, so the lambda stays valid after
    // this method returns. X and z hold their starting angles while y turns.
    const auto turn = [&transform, euler](float angle) {
        transform.SetLocalEulerAngles(Engine::Vector3(euler.x, angle, euler.z));
    };
    // From 0 the cell turns to 90 in 0.25 s, then back to 0 in another 0.25 s. From 30 it goes to
    // 120 and then also to 0, and the last callback puts back the starting rotation.
    Engine::Tweens::Sequence()
        .SetId(Engine::TweenId(this))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .Append(Engine::Tweens::To(
            owner, [from] { return from; }, turn, from + 90, half))
        .AppendCallback([this] {
            // For a cell that started at 0 this is the moment it stands edge-on at 90 degrees, so
            // the swap of cover and colours is hidden.
            ShowCover(false);
            ApplyRarityColors();
        })
        .Append(Engine::Tweens::To(
            owner, [from] { return from + 90; }, turn, 0.0f, half))
        .AppendCallback([this, initial] {
            LotteryFeedbacks::Current().PlayFieldCellUnlocked();
            SceneObject()->Transform().SetLocalRotation(initial);
        });

    ShowShine(true);
    SetShineAlpha(0);
    Engine::Transform* icon = _rewardIcon ? &_rewardIcon->SceneObject()->Transform() : nullptr;
    Engine::Transform* target = ScaleTarget();
    SetScale(icon, 1);
    SetScale(target, 1);
    // Runs beside the turn, not after it. By default the shine's 0.25 s and the pulse's 0.25 s add
    // up to the turn's 0.5 s. The cell becomes collected at the end of this sequence, so changing
    // one duration alone lets the turn end before or after that state.
    ShineSequence(Config().CoverShineDuration)
        .Append(CurveTween(
            *this, Config().CellBounce, [target](float scale) { SetScale(target, scale); },
            Config().PulsationDuration))
        .Join(CurveTween(
            *this, Config().ResourceBounce, [icon](float scale) { SetScale(icon, scale); },
            Config().PulsationDuration))
        .AppendCallback([this] {
            // The state comes first, so listeners of the event already find the cell Collected
            // with its button on.
            SetCollectedState();
            CollectAnimationFinished().Raise(*this);
        });
}

void LotteryFieldCellView::PlayRewardAnimation() {
    LotteryCellViewBase::PlayRewardAnimation();
    LotteryFeedbacks::Current().PlaySoftImpact();
}

// The new field's reward already shows: the cover comes back under the shine.
Engine::Sequence LotteryFieldCellView::PlayRefreshAnimation(float delay) {
    ShowShine(true);
    SetShineAlpha(0);
    SetButtonInteractable(false);
    const float duration = Config().RefreshAnimationDuration;
    Engine::Sequence sequence = ShineSequence(duration, delay);
    // The callback's time counts from the start of the sequence and so includes the delay: 0.36
    // and 0.25 give 0.485 s. The default alpha curve peaks there, which masks the change beneath.
    sequence
        .InsertCallback(delay + duration / 2,
                        [this] {
                            // A cell that is still covered needs no change here; SetLockedState
                            // settles it at the end.
                            if (!IsCoverShown()) {
                                ShowCover(true);
                                ApplyLockedColors();
                            }
                        })
        .AppendCallback([this] { SetLockedState(); });
    return sequence;
}

// Border cell

Runtime::Event<LotteryBorderCellView&>& LotteryBorderCellView::CellClicked() {
    static Runtime::Event<LotteryBorderCellView&> event;
    return event;
}

void LotteryBorderCellView::SetCoordinate(int id) {
    _id = id;
    if (_txtCoord) {
        _txtCoord->SetText(std::to_string(id));
    }
}

bool LotteryBorderCellView::IsBouncing() const {
    return Engine::Tweens::IsTweening(Engine::TweenId(&_bounceTweenId));
}

bool LotteryBorderCellView::IsLockShown() const {
    return _iconLock && _iconLock->ActiveSelf();
}

bool LotteryBorderCellView::IsCollectedIconShown() const {
    return _iconCollected && _iconCollected->ActiveSelf();
}

bool LotteryBorderCellView::IsClaimShown() const {
    return _shiningRays && _shiningRays->ActiveSelf() && _claimBadge && _claimBadge->ActiveSelf();
}

void LotteryBorderCellView::OnDestroy() {
    // The base kills neither of these keys, and the refresh callbacks use this cell.
    Engine::Tweens::Kill(Engine::TweenId(&_bounceTweenId));
    Engine::Tweens::Kill(Engine::TweenId(&_refreshTweenId));
    LotteryCellViewBase::OnDestroy();
}

void LotteryBorderCellView::ShowLockedParts() const {
    SetActive(_iconLock, true);
    SetActive(_iconCollected, false);
    SetActive(_shiningRays, false);
    SetActive(_claimBadge, false);
}

// A line's reward shows its rarity even while locked.
void LotteryBorderCellView::SetLockedState() {
    // The base paints the locked colours, so the rarity colours have to follow it; in the other
    // order the locked ones would win.
    LotteryCellViewBase::SetLockedState();
    ShowLockedParts();
    ApplyRarityColors();
    Engine::Tweens::Kill(Engine::TweenId(&_bounceTweenId));
}

void LotteryBorderCellView::SetUnlockedState() {
    LotteryCellViewBase::SetUnlockedState();
    SetActive(_iconLock, false);
    SetActive(_iconCollected, false);
    SetActive(_shiningRays, true);
    SetActive(_claimBadge, true);
    // PlayCollectAnimation turned the button off and the base setter does not turn it on, so
    // without this line the reward could not be claimed.
    SetButtonInteractable(true);
    const Engine::TweenId id(&_bounceTweenId);
    // The check keeps a repeated call from stacking a second endless bounce on the first. Without
    // a scale target nothing bounces, and IsBouncing() is false even though the cell is unlocked.
    if (Engine::Transform* target = ScaleTarget(); target != nullptr && !IsBouncing()) {
        Loomwork::TweeningExtensions::DOBounceInfinite(*target, kClaimBounceAmplitude,
                                                       kClaimBounceSpeed)
            .SetId(id);
    }
}

void LotteryBorderCellView::SetCollectedState() {
    LotteryCellViewBase::SetCollectedState();
    if (_btnCell) {
        _btnCell->SceneObject()->Transform().SetLocalScale(Engine::Vector3::One());
    }
    // The bounce is stopped before the scale returns to 1, so no later step of it can move the
    // scale away again.
    Engine::Tweens::Kill(Engine::TweenId(&_bounceTweenId));
    SetScale(ScaleTarget(), 1);
    SetActive(_iconLock, false);
    SetActive(_iconCollected, true);
    SetActive(_shiningRays, false);
    SetActive(_claimBadge, false);
}

void LotteryBorderCellView::OnBtnCellClicked() {
    // The tap only announces the claim. `_state` stays Unlocked until a setter is called, so a
    // further tap raises the event again.
    if (_state == CellState::Unlocked) {
        LotteryFeedbacks::Current().PlaySoftImpact();
        CollectClicked.Raise();
        return;
    }
    PlayLockedAnimation();
    CellClicked().Raise(*this);
}

// The line's reward unlocks under its shine: the cover and lock come off halfway.
void LotteryBorderCellView::PlayCollectAnimation() {
    ShowShine(true);
    SetShineAlpha(0);
    SetScale(_rewardIcon ? &_rewardIcon->SceneObject()->Transform() : nullptr, 1);
    SetScale(ScaleTarget(), 1);
    // `_state` keeps its old value until the sequence ends in SetUnlockedState; with the button
    // off, no tap is answered by that old state.
    SetButtonInteractable(false);
    LotteryFeedbacks::Current().PlaySoftImpact();
    // With the default 0.35 s the cover comes off at 0.175 s, at the shine's peak, and the claim
    // parts and the bounce start at 0.35 s.
    const float duration = Config().LineShineAnimationDuration;
    ShineSequence(duration)
        .InsertCallback(duration / 2,
                        [this] {
                            if (IsCoverShown()) {
                                ApplyRarityColors();
                                ShowCover(false);
                                SetActive(_iconLock, false);
                            }
                        })
        .AppendCallback([this] { SetUnlockedState(); });
}

// The new reward shows under the shine from its half on, and the cover comes back over it.
Engine::Sequence LotteryBorderCellView::PlayRefreshAnimation(float delay) {
    // A refresh started during another replaces it; otherwise the callbacks of both would run on
    // the cell.
    Engine::Tweens::Kill(Engine::TweenId(&_refreshTweenId));
    ShowShine(true);
    SetShineAlpha(0);
    SetButtonInteractable(false);
    const float duration = Config().RefreshAnimationDuration;
    Engine::Sequence sequence = ShineSequence(duration, delay);
    // Replaces the `this` key that ShineSequence set, so that a refresh can be stopped without
    // stopping the cell's other tweens.
    sequence.SetId(Engine::TweenId(&_refreshTweenId))
        .InsertCallback(delay + duration / 2,
                        [this] {
                            // True when SetData was told not to update the view. The update ends
                            // in the state's setter, which hides the shine, so it is shown again
                            // for its second half.
                            if (!_isRewardStateUpdated) {
                                UpdateRewardView();
                                ShowShine(true);
                            }
                            // For a new reward in the Locked state the update above has already
                            // raised the cover, and this is skipped. Otherwise the cell wears the
                            // locked colours for the second half, until SetLockedState brings back
                            // its rarity's.
                            if (!IsCoverShown()) {
                                ShowLockedParts();
                                ShowCover(true);
                                ApplyLockedColors();
                            }
                        })
        .AppendCallback([this] { SetLockedState(); });
    return sequence;
}

RUNTIME_RECORD_CONVERSIONS(LotteryColorSchemeSelector)
ENGINE_COMPONENT_TYPE(LotteryColorSchemeSelector)
RUNTIME_RECORD_CONVERSIONS(LotteryFieldCellView)
ENGINE_COMPONENT_TYPE(LotteryFieldCellView)
RUNTIME_RECORD_CONVERSIONS(LotteryBorderCellView)
ENGINE_COMPONENT_TYPE(LotteryBorderCellView)

}  // namespace Game::Lottery
