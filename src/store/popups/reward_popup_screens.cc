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

// Back closes the popup once it takes input; during the entrance and the close it is swallowed.
template <class Screen>
void OnBack(Screen& screen, const RewardPopupMotion& motion, const RewardPopupParts& parts,
            Loomwork::IBackButtonPressedEventArgs& args) {
    if (screen.State() == Loomwork::UI::ScreenState::Active && motion.IsInteractable(parts)) {
        screen.Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ShowIcon(const Engine::Ref<Engine::UI::Image>& image, ResourceType type) {
    if (!image) {
        return;
    }
    const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
    image->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
}

void ShowAmount(const Engine::Ref<Engine::UI::UIText>& text, int amount) {
    if (text) {
        text->SetText(RewardPopupAmountText(amount));
    }
}

}  // namespace

Runtime::Event<const RewardPopupShown&>& RewardPopupsShown() {
    static Runtime::Event<const RewardPopupShown&> event;
    return event;
}

std::string RewardPopupAmountText(int amount) {
    return "x" + std::to_string(amount);
}

void VipDailyRewardScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    const int tickets = GameSettings::Get().VipDailyTickets();
    ShowAmount(_ticketsText, tickets);
    _motion.Enter(Parts(), Engine::Ref<Engine::Object>::From(this), this, [this] { Close(); });
    RewardPopupsShown().Raise({"VipDailyRewardScreen", RewardPopupAmountText(tickets)});
}

void VipDailyRewardScreen::Close() {
    Close(nullptr);
}

void VipDailyRewardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || _motion.IsLeaving()) {
        return;
    }
    ClosingStarted();
    _motion.Leave(Parts(), [self = Engine::Ref<VipDailyRewardScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

void VipDailyRewardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    OnBack(*this, _motion, Parts(), args);
}

void VipDailyRewardScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void MinerVipDailyRewardScreen::OnLoaded(const ResourceSet& parameters) {
    UIScreen::OnLoaded(parameters);
    ShowIcon(_icon, parameters.Type());
    ShowAmount(_count, parameters.Count());
    _motion.Enter(Parts(), Engine::Ref<Engine::Object>::From(this), this, [this] { Close(); });
    RewardPopupsShown().Raise(
        {"MinerVipDailyRewardScreen", RewardPopupAmountText(parameters.Count())});
}

void MinerVipDailyRewardScreen::Close() {
    Close(nullptr);
}

void MinerVipDailyRewardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || _motion.IsLeaving()) {
        return;
    }
    ClosingStarted();
    _motion.Leave(Parts(), [self = Engine::Ref<MinerVipDailyRewardScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

void MinerVipDailyRewardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    OnBack(*this, _motion, Parts(), args);
}

void MinerVipDailyRewardScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void OfferWallRewardScreen::OnLoaded(const Input& parameters) {
    _parametres = parameters;
    _handedOver = false;
    UIScreen::OnLoaded(parameters);
    ShowAmount(_ticketsText, parameters.RewardAmount);
    if (_useResourceIcon) {
        ShowIcon(_rewardIcon, parameters.RewardResource);
    }
    _motion.Enter(Parts(), Engine::Ref<Engine::Object>::From(this), this, [this] { Close(); });
    RewardPopupsShown().Raise(
        {"OfferWallRewardScreen", RewardPopupAmountText(parameters.RewardAmount)});
}

void OfferWallRewardScreen::HandOver() {
    if (_handedOver) {
        return;
    }
    _handedOver = true;
    _parametres.Close();
}

void OfferWallRewardScreen::Close() {
    Close(nullptr);
}

void OfferWallRewardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || _motion.IsLeaving()) {
        return;
    }
    ClosingStarted();
    _motion.Leave(Parts(), [self = Engine::Ref<OfferWallRewardScreen>::From(this), result] {
        if (self) {
            self->HandOver();
            self->UIScreen::Close(result);
        }
    });
}

void OfferWallRewardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    OnBack(*this, _motion, Parts(), args);
}

void OfferWallRewardScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    HandOver();
    UIScreen::OnDestroy();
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
