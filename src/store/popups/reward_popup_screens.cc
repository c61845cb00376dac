/*
 * Fills the three reward popups and ties their shared motion to the screen's life cycle. Each
 * OnLoaded sets its texts and icons, then calls Enter, which starts the entrance and raises
 * RewardPopupsShown. Close runs the exit animation first, then OnGone, and last the base screen's
 * Close.
 */
#include "store/popups/reward_popup_screens.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

void ShowIcon(const Engine::Ref<Engine::UI::Image>& image, ResourceType type) {
    if (!image) {
        return;
    }
    const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
    // A resource without an icon clears the sprite, so the template's picture does not stand in
    // for it.
    image->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
}

void ShowAmount(const Engine::Ref<Engine::UI::UIText>& text, int amount) {
    if (text) {
        text->SetText(RewardPopupAmountText(amount));
    }
}

}  // namespace

Runtime::Event<const RewardPopupShown&>& RewardPopupsShown() {
    // Created on the first call and shared by all popups and listeners.
    static Runtime::Event<const RewardPopupShown&> event;
    return event;
}

std::string RewardPopupAmountText(int amount) {
    return "x" + std::to_string(amount);
}

template <class TScreen, class TParameters>
void RewardPopupScreen<TScreen, TParameters>::Enter(std::string screenName, int amount) {
    // The screen itself is the tween id, the same one OnDestroy kills by.
    _motion.Enter(Parts(), Engine::Ref<Engine::Object>::From(this), this, [this] { Close(); });
    RewardPopupsShown().Raise({std::move(screenName), RewardPopupAmountText(amount)});
}

template <class TScreen, class TParameters>
void RewardPopupScreen<TScreen, TParameters>::Close(
    const Loomwork::UI::UntypedScreenValue& result) {
    // Taps and the back button can both arrive here; whichever comes after the exit began is
    // dropped.
    if (this->State() != Loomwork::UI::ScreenState::Active || _motion.IsLeaving()) {
        return;
    }
    this->ClosingStarted();
    _motion.Leave(Parts(), [self = Engine::Ref<RewardPopupScreen>::From(this), result] {
        if (self) {
            self->OnGone();
            // The qualified call reaches the base class directly. A virtual call would return to
            // this override, stop at IsLeaving and leave the screen open.
            self->Loomwork::UI::template UIScreen<TScreen, TParameters>::Close(result);
        }
    });
}

template <class TScreen, class TParameters>
void RewardPopupScreen<TScreen, TParameters>::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    if (this->State() == Loomwork::UI::ScreenState::Active && _motion.IsInteractable(Parts())) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

template <class TScreen, class TParameters>
void RewardPopupScreen<TScreen, TParameters>::OnDestroy() {
    // Tweens go before the base teardown, so none started under this id runs on into it.
    Engine::Tweens::Kill(this);
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnDestroy();
}

// The template's members are defined in this file, so each new popup needs an instantiation here
// and its extern declaration in the header.
template class RewardPopupScreen<VipDailyRewardScreen, Loomwork::UI::UntypedScreenValue>;
template class RewardPopupScreen<MinerVipDailyRewardScreen, ResourceSet>;
template class RewardPopupScreen<OfferWallRewardScreen, OfferWallRewardInput>;

void VipDailyRewardScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    const int tickets = GameSettings::Get().VipDailyTickets();
    ShowAmount(_ticketsText, tickets);
    Enter("VipDailyRewardScreen", tickets);
}

void MinerVipDailyRewardScreen::OnLoaded(const ResourceSet& parameters) {
    UIScreen::OnLoaded(parameters);
    ShowIcon(_icon, parameters.Type());
    ShowAmount(_count, parameters.Count());
    Enter("MinerVipDailyRewardScreen", parameters.Count());
}

void OfferWallRewardScreen::OnLoaded(const Input& parameters) {
    _parametres = parameters;
    // Armed before the base call and the entrance, so a teardown from here on still passes the
    // payment on.
    _handedOver = false;
    UIScreen::OnLoaded(parameters);
    ShowAmount(_ticketsText, parameters.RewardAmount);
    if (_useResourceIcon) {
        ShowIcon(_rewardIcon, parameters.RewardResource);
    }
    Enter("OfferWallRewardScreen", parameters.RewardAmount);
}

void OfferWallRewardScreen::HandOver() {
    if (_handedOver) {
        return;
    }
    // Set before the callback, so a callback that destroys the screen cannot trigger a second
    // payment.
    _handedOver = true;
    _parametres.Close();
}

void OfferWallRewardScreen::OnDestroy() {
    // After a normal close OnGone has already handed over and this does nothing.
    HandOver();
    RewardPopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(VipDailyRewardScreen)
RUNTIME_RECORD_CONVERSIONS(MinerVipDailyRewardScreen)
RUNTIME_RECORD_CONVERSIONS(OfferWallRewardScreen)

void RegisterRewardPopupComponentTypes() {
    Engine::ComponentTypes::Register<VipDailyRewardScreen>();
    Engine::ComponentTypes::Register<MinerVipDailyRewardScreen>();
    Engine::ComponentTypes::Register<OfferWallRewardScreen>();
}

}  // namespace Game
