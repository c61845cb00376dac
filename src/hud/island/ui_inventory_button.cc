/*
 * Mirrors the saved bag and active backpack onto a HUD button and reacts with short bounces. Save
 * events subscribed in OnEnable lead to RefreshCounter or ShowBackpackIcon, which update the text
 * or sprite and then raise Changed. RefreshCounter compares the new total with the remembered one
 * to choose between a pulse and the sell shake, while HaveNoPlace starts the full shake directly.
 * The bounces share the button's own transform, so a new one first kills the old one and resets
 * the two shake marks. The counter and badge groups fade through tweens of their own.
 */
#include "hud/island/ui_inventory_button.h"

#include <memory>

#include "host/framework/aa_notation_number_formatter.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr float kBounceMax = 1.1f;
constexpr float kBounceMin = 0.95f;
constexpr float kBounceSeconds = 0.08f;
constexpr float kGroupSeconds = 0.2f;
constexpr int kFullShakeTimes = 2;

const std::string& InventoryBagId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

std::string Number(int value) {
    return Loomwork::AANotationNumberFormatter::Default().FormatNumber(value);
}

}  // namespace

Runtime::Event<const UIInventoryButton&, UIInventoryButton::Shake>& UIInventoryButton::Changed() {
    static Runtime::Event<const UIInventoryButton&, Shake> event;
    return event;
}

void UIInventoryButton::Awake() {
    // Matches _showBadge being false at the start: the first SetShowBadge(true) has a hidden badge
    // to bring in.
    if (_canvasBadge) {
        _canvasBadge->SetAlpha(0);
        _canvasBadge->Transform().SetLocalScale({0, 0, 0});
    }
    RefreshCounter();
    if (const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>()) {
        ShowBackpackIcon(backpacks->GetActivePlayerBackpack());
    }
}

void UIInventoryButton::OnEnable() {
    _subscriptions.clear();
    if (const auto storages = CurrentSaveArea<ResourceStorageArea>()) {
        // This assignment replaces the whole list, so it has to come before the push_backs below.
        _subscriptions = storages->SubscribeResourceUpdates(InventoryBagId(), this,
                                                            &UIInventoryButton::OnResourceUpdated);
        for (auto& limit : storages->SubscribeResourceLimitUpdates(
                 InventoryBagId(), this, &UIInventoryButton::OnLimitUpdated)) {
            _subscriptions.push_back(std::move(limit));
        }
    }
    if (const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>()) {
        _subscriptions.push_back(backpacks->PlayerCharacterBackpackChanged.Subscribe(
            this, &UIInventoryButton::OnBackpackChanged));
    }
}

void UIInventoryButton::OnDisable() {
    _subscriptions.clear();
    KillTweens();
}

void UIInventoryButton::OnDestroy() {
    KillTweens();
}

// Tweens are killed by target: the transform carries the bounces, the two canvas groups carry
// their fades.
void UIInventoryButton::KillTweens() {
    Engine::Tweens::Kill(&Transform());
    // A shake killed half-way never reaches its end, which clears its mark.
    _isSellShakeStarted = false;
    _isFullShakeStarted = false;
    if (_canvasCounter) {
        Engine::Tweens::Kill(_canvasCounter.Get());
    }
    if (_canvasBadge) {
        Engine::Tweens::Kill(_canvasBadge.Get());
    }
}

void UIInventoryButton::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    RefreshCounter();
}

void UIInventoryButton::OnLimitUpdated(int) {
    RefreshCounter();
}

void UIInventoryButton::OnBackpackChanged(const std::string& backpack) {
    ShowBackpackIcon(backpack);
}

void UIInventoryButton::ShowBackpackIcon(const std::string& backpack) {
    // Stored before the checks, so IconBackpack() follows the save even when there is no image or
    // sprite to show.
    _iconBackpack = backpack;
    if (!_icon || !GameSettings::IsReady()) {
        return;
    }
    if (const auto icon = GameSettings::Get().Backpacks().GetIcon(backpack);
        icon && icon->Asset()) {
        _icon->SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
        Changed().Raise(*this, Shake::None);
    }
}

void UIInventoryButton::RefreshCounter() {
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    if (!storages) {
        return;
    }
    const int total = storages->GetResourcesTotal(InventoryBagId());
    const int limit = storages->GetResourcesLimit(InventoryBagId());
    _counterText = total < limit
                       ? Number(total) + " / " + Number(limit)
                       : "<color=#ffff3d>" + Number(total) + "</color> / " + Number(limit);
    if (_counter) {
        _counter->SetText(_counterText);
    }
    const float last = _oldTotal;
    // Updated before Changed is raised, so a listener that causes another refresh is compared with
    // the new total.
    _oldTotal = static_cast<float>(total);
    Shake shake = Shake::None;
    // With a limit of 40, going from 2 to 40 pulses because the last total was not the limit,
    // while 40 to 41 falls through to the sell branch.
    if (static_cast<float>(total) > last && last != static_cast<float>(limit)) {
        Engine::Tweens::Kill(&Transform());
        // The killed bounce will not run its callback, so its mark is cleared here; left set, it
        // would block later shakes of that kind.
        _isSellShakeStarted = false;
        _isFullShakeStarted = false;
        UIAnimationExtensions::LightBounce(Transform(), 1, kBounceMax, kBounceMin, 0,
                                           kBounceSeconds);
        shake = Shake::Pulse;
    } else if (!_isSellShakeStarted) {
        StartShake(Shake::Sell, 1, _isSellShakeStarted);
        shake = Shake::Sell;
    }
    // Raised with None too: during a running sell shake the text changes but no new bounce starts.
    Changed().Raise(*this, shake);
}

void UIInventoryButton::HaveNoPlace() {
    // Only a running full shake blocks the call; a pulse or sell shake is cut short and replaced.
    if (_isFullShakeStarted) {
        return;
    }
    StartShake(Shake::Full, kFullShakeTimes, _isFullShakeStarted);
    Changed().Raise(*this, Shake::Full);
}

void UIInventoryButton::StartShake(Shake kind, int times, bool& mark) {
    Engine::Tweens::Kill(&Transform());
    // Setting both marks from the kind also clears the mark of a shake that was just killed.
    _isSellShakeStarted = kind == Shake::Sell;
    _isFullShakeStarted = kind == Shake::Full;
    mark = true;
    // The mark clears once the last repetition ends; the callback runs once a repetition.
    auto left = std::make_shared<int>(times);
    // The callback holds a Ref instead of a bare pointer, so it can tell when the button is gone.
    // For the full shake the shared count goes 2, 1, 0: the first call returns early and the
    // second clears the mark.
    UIAnimationExtensions::LightBounce(
        Transform(), times, kBounceMax, kBounceMin, 0, kBounceSeconds,
        [button = Engine::Ref<UIInventoryButton>::From(this), kind, left] {
            if (--*left > 0 || !button) {
                return;
            }
            (kind == Shake::Sell ? button->_isSellShakeStarted : button->_isFullShakeStarted) =
                false;
        });
}

void UIInventoryButton::SetShowBadge(bool value) {
    // Repeating the current value must not restart the fades.
    if (value == _showBadge) {
        return;
    }
    _showBadge = value;
    Engine::UI::CanvasGroup* hide = (value ? _canvasCounter : _canvasBadge).Get();
    Engine::UI::CanvasGroup* show = (value ? _canvasBadge : _canvasCounter).Get();
    if (hide != nullptr) {
        // A quick toggle can leave the opposite fade running on this group, and two tweens would
        // then drive it at once.
        Engine::Tweens::Kill(hide);
        UIAnimationExtensions::HideCanvasGroup(*hide, 0, kGroupSeconds);
    }
    if (show != nullptr) {
        Engine::Tweens::Kill(show);
        // The delay equals the length of the other group's fade, so the badge appears from 0.2 s
        // to 0.4 s, after the counter has gone.
        UIAnimationExtensions::ShowCanvasGroup(*show, kGroupSeconds, kGroupSeconds);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIInventoryButton)
ENGINE_COMPONENT_TYPE(UIInventoryButton)

}  // namespace Game
