/*
 * Draws one choice of the flag editor and decides what a tap on it does. Initialize stores the
 * choice, and UpdateView works out the swatch, the icon, the reward button and the lock from that
 * choice, the settings and the save. A tap and a successful reward both end in
 * NotifyFlagPartWasSelected, which passes the stored choice on. The view is computed during
 * Initialize only, so a later change in the save does not redraw it; OnRewardCompleted adjusts the
 * affected parts by hand.
 */
#include "meta_screens/flags/havenloft_button.h"

#include <memory>

#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/flags.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "save/islands_area.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

using Part = HavenloftFlagPartType;

Engine::Ref<Engine::Sprite> SpriteOf(const SpriteReference& reference) {
    return Engine::Ref<Engine::Sprite>(reference.Asset());
}

}  // namespace

HavenloftButton::HavenloftButton() = default;

HavenloftButton::~HavenloftButton() = default;

// The click is subscribed once, here, so SetParts has to run before the button wakes; a pick
// button assigned later would not be heard.
void HavenloftButton::Awake() {
    if (_pickButton) {
        _pick = _pickButton->OnClick.Subscribe([this] { ButtonWasPressed(); });
    }
}

void HavenloftButton::OnDestroy() {
    // The hide sequence carries this button as its id, so this call ends a hide that is still
    // running when the button goes.
    Engine::Tweens::Kill(this);
    _reward.Reset();
    FlagConfigurationButtonBase::OnDestroy();
}

void HavenloftButton::Initialize(const HavenloftButtonData& data) {
    _data = data;
    // Blue is the swatch under emblems, patterns and borders, and only a Color part replaces it in
    // UpdateView. Without this reset, a button initialized again after a Color choice would keep
    // that colour under its icon.
    _havenloftColor = HavenloftColorType::Blue;
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _reward = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            [this](bool usedTicket, bool success) { OnRewardCompleted(usedTicket, success); });
    }
    UpdateView();
}

void HavenloftButton::UpdateView() {
    const GameSettings& settings = GameSettings::Get();
    const Part part = _data.FlagPartType;
    // Shared by the three parts that have a picture. A null sprite means the settings returned no
    // entry. The icon object is activated again because a Color choice switches it off.
    const auto showIcon = [this](const SpriteReference* sprite, float scale) {
        if (!_icon) {
            return;
        }
        _icon->SetSprite(sprite != nullptr ? SpriteOf(*sprite) : nullptr);
        // A pattern without a picture draws nothing rather than a blank square.
        _icon->SetEnabled(sprite != nullptr && sprite->Asset() != nullptr);
        _icon->Transform().SetLocalScale({scale, scale, scale});
        _icon->SceneObject()->SetActive(true);
    };
    // The first matching flag wins. IsPurchasable and UnlockPart test the flags in the same order,
    // so the part drawn is also the part checked for a premium and unlocked; a new part needs a
    // branch in all three.
    if (Runtime::HasFlag(part, Part::Color)) {
        _havenloftColor = _data.ColorType;
        if (_icon) {
            _icon->SceneObject()->SetActive(false);
        }
    } else if (Runtime::HasFlag(part, Part::Emblem)) {
        const auto* emblem = settings.GetFlagEmblemOrDefault(_data.EmblemType, DataType);
        showIcon(emblem != nullptr ? &emblem->View() : nullptr, EmblemIconScale);
    } else if (Runtime::HasFlag(part, Part::Pattern)) {
        const auto* pattern = settings.GetHavenloftPatternOrDefault(_data.PatternType, DataType);
        showIcon(pattern != nullptr ? &pattern->View() : nullptr, 1);
    } else if (Runtime::HasFlag(part, Part::Border)) {
        const auto* border = settings.GetHavenloftBorderOrDefault(_data.BorderType, DataType);
        showIcon(border != nullptr ? &border->View() : nullptr, BorderIconScale);
    }
    // Runs after the branches above because the Color branch may have changed _havenloftColor.
    if (const auto* color = settings.GetHavenloftColorOrDefault(_havenloftColor, DataType);
        color != nullptr && _background) {
        _background->SetColor(color->Color());
        _background->SetSprite(SpriteOf(color->Sprite()));
    }
    UpdatePremium();
    UpdateLock();
}

// Looks up the one value of _data that belongs to the part. A part that matches no flag is not
// purchasable, so its pick stays enabled.
bool HavenloftButton::IsPurchasable() const {
    const Part part = _data.FlagPartType;
    if (Runtime::HasFlag(part, Part::Color)) {
        return FlagDataContainer::IsColorPurchasable(_data.ColorType, DataType);
    }
    if (Runtime::HasFlag(part, Part::Emblem)) {
        return FlagDataContainer::IsEmblemPurchasable(_data.EmblemType, DataType);
    }
    if (Runtime::HasFlag(part, Part::Pattern)) {
        return FlagDataContainer::IsPatternPurchasable(_data.PatternType, DataType);
    }
    if (Runtime::HasFlag(part, Part::Border)) {
        return FlagDataContainer::IsBorderPurchasable(_data.BorderType, DataType);
    }
    return false;
}

// Only a part that is exactly Emblem can be locked. Without an islands area in the save, a
// conditional emblem counts as locked.
bool HavenloftButton::IsLockedEmblem() const {
    if (_data.FlagPartType != Part::Emblem
        || !GameSettings::Get().IsEmblemConditional(_data.EmblemType, DataType)) {
        return false;
    }
    const auto islands = CurrentSaveArea<IslandsArea>();
    return !islands || !islands->IsConditionalEmblemUnlocked(_data.EmblemType, DataType);
}

void HavenloftButton::UpdatePremium() {
    const bool purchasable = IsPurchasable();
    if (_rewardButtonCanvasGroup) {
        _rewardButtonCanvasGroup->SceneObject()->SetActive(purchasable);
        if (purchasable) {
            // The hide animation takes both alpha and scale to 0, so they are restored before the
            // reward button is shown again.
            _rewardButtonCanvasGroup->SetAlpha(1);
            _rewardButtonCanvasGroup->Transform().SetLocalScale({1, 1, 1});
        }
    }
    if (purchasable && _ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->UpdateState();
    }
    if (_pickButton) {
        // The pick is disabled for as long as the reward button is offered, so a premium part
        // cannot be picked by a tap before it is unlocked.
        _pickButton->SetInteractable(!purchasable);
    }
}

void HavenloftButton::UpdateLock() {
    if (_lockIcon) {
        _lockIcon->SceneObject()->SetActive(IsLockedEmblem());
    }
}

bool HavenloftButton::IsRewardButtonShown() const {
    return _rewardButtonCanvasGroup && _rewardButtonCanvasGroup->SceneObject()->ActiveSelf();
}

bool HavenloftButton::IsLockShown() const {
    return _lockIcon && _lockIcon->SceneObject()->ActiveSelf();
}

void HavenloftButton::ButtonWasPressed() {
    // The lock is read from the save on each tap, not from the icon: an emblem unlocked after
    // Initialize can be picked even while its lock icon still shows.
    if (IsLockedEmblem()) {
        if (const auto* emblem =
                GameSettings::Get().GetFlagEmblemOrDefault(_data.EmblemType, DataType)) {
            emblem->ExecuteLockActionIfAny();
        }
        return;
    }
    NotifyFlagPartWasSelected(_data);
}

void HavenloftButton::UnlockPart() const {
    const auto islands = CurrentSaveArea<IslandsArea>();
    if (!islands) {
        return;
    }
    const Part part = _data.FlagPartType;
    if (Runtime::HasFlag(part, Part::Color)) {
        islands->SetPremiumColorUnlocked(_data.ColorType, DataType);
    } else if (Runtime::HasFlag(part, Part::Emblem)) {
        islands->SetPremiumEmblemUnlocked(_data.EmblemType, DataType);
    } else if (Runtime::HasFlag(part, Part::Pattern)) {
        islands->SetPremiumPatternUnlocked(_data.PatternType, DataType);
    } else if (Runtime::HasFlag(part, Part::Border)) {
        islands->SetPremiumBorderUnlocked(_data.BorderType, DataType);
    }
}

void HavenloftButton::OnRewardCompleted(bool /*usedTicket*/, bool success) {
    if (!success) {
        return;
    }
    // Kept in the save at once: a cancelled editor keeps what the player earned.
    UnlockPart();
    // Runs when the animation ends, by which time the button may be gone, so it holds a Ref and
    // checks it instead of capturing this. The selection is reported last, after the button
    // already looks and behaves like a plain choice.
    const auto finish = [self = Engine::Ref<HavenloftButton>::From(this)] {
        if (!self) {
            return;
        }
        if (self->_pickButton) {
            self->_pickButton->SetInteractable(true);
        }
        if (self->_rewardButtonCanvasGroup) {
            self->_rewardButtonCanvasGroup->SceneObject()->SetActive(false);
        }
        self->NotifyFlagPartWasSelected(self->_data);
    };
    // With no reward button to animate, the part is picked within the same call.
    if (!_rewardButtonCanvasGroup) {
        finish();
        return;
    }
    // Ends a hide left from an earlier reward, so two sequences never drive the same canvas group.
    Engine::Tweens::Kill(this);
    // Shrink and fade run side by side for _hideTime, 0.3 seconds unless the scene sets another
    // value. Unscaled time lets them finish while game time is stopped.
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(_rewardButtonCanvasGroup->Transform(), 0, _hideTime)
                    .SetEase(Engine::Ease::InBack))
        .Join(Engine::UI::UiTweens::Fade(*_rewardButtonCanvasGroup, 0, _hideTime)
                  .SetEase(Engine::Ease::InBack))
        .OnComplete(finish)
        .SetId(this)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

RUNTIME_RECORD_CONVERSIONS(HavenloftButton)

}  // namespace Game
