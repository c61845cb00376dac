#pragma once

// The popups that announce a reward about to be granted: the VIP's daily tickets, the mine's
// daily VIP resource set and the offer wall's payment. They grant nothing: the player confirms
// with the get button or a tap on the shade, the popup animates away, and the opener grants the
// reward when it learns that the popup has closed.
//
//     VipDailyRewardScreen::Show([](const auto&) { GiveTheTickets(); });

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "store/popups/reward_popup_motion.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// What a reward popup shows as it opens: its screen type's name and the amount's text.
struct RewardPopupShown {
    std::string Screen;
    std::string AmountText;
};

Runtime::Event<const RewardPopupShown&>& RewardPopupsShown();

// "x<amount>", as the popups show an amount.
[[nodiscard]] std::string RewardPopupAmountText(int amount);

// The popups' shared parts and behaviour: the get button and the shade close once the entrance
// is over, the back button likewise (swallowed before), and the opener's answer comes after the
// window has gone.
template <class TScreen, class TParameters>
class RewardPopupScreen : public Loomwork::UI::UIScreen<TScreen, TParameters> {
public:
    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = RewardPopupScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_rootContent", &Self::_rootContent), Field("_getButton", &Self::_getButton),
            Field("_touchBlocker", &Self::_touchBlocker), Field("_shade", &Self::_shade)};
    }

protected:
    // After the content is filled: the entrance, and the report of what the popup shows.
    void Enter(std::string screenName, int amount);

    // The window has gone, before the opener's answer.
    virtual void OnGone() {}

    void OnDestroy() override;

private:
    RewardPopupParts Parts() const { return {_rootContent, _getButton, _touchBlocker, _shade}; }

    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Image> _shade;
    RewardPopupMotion _motion;
};

class VipDailyRewardScreen final
    : public RewardPopupScreen<VipDailyRewardScreen, Loomwork::UI::UntypedScreenValue> {
public:
    template <class Self = VipDailyRewardScreen>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<RewardPopupScreen, Self>(),
                              std::tuple{Runtime::Field("_ticketsText", &Self::_ticketsText)});
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<Engine::UI::UIText> _ticketsText;
};

class MinerVipDailyRewardScreen final
    : public RewardPopupScreen<MinerVipDailyRewardScreen, ResourceSet> {
public:
    template <class Self = MinerVipDailyRewardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<RewardPopupScreen, Self>(),
            std::tuple{Field("_icon", &Self::_icon), Field("_count", &Self::_count)});
    }

protected:
    void OnLoaded(const ResourceSet& parameters) override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _count;
};

// The offer wall's payment; `OnClosed` learns the resource and amount once the popup has gone.
struct OfferWallRewardInput {
    std::function<void(ResourceType, int)> OnClosed;
    int RewardAmount = 0;
    ResourceType RewardResource = ResourceType::None;

    void Close() const {
        if (OnClosed) {
            OnClosed(RewardResource, RewardAmount);
        }
    }
};

class OfferWallRewardScreen final
    : public RewardPopupScreen<OfferWallRewardScreen, OfferWallRewardInput> {
public:
    using Input = OfferWallRewardInput;

    template <class Self = OfferWallRewardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<RewardPopupScreen, Self>(),
                              std::tuple{Field("_ticketsText", &Self::_ticketsText),
                                         Field("_rewardIcon", &Self::_rewardIcon),
                                         Field("_useResourceIcon", &Self::_useResourceIcon)});
    }

protected:
    void OnLoaded(const Input& parameters) override;

    void OnGone() override { HandOver(); }

    // A popup torn down before its close still hands the payment on, once.
    void OnDestroy() override;

private:
    void HandOver();

    Engine::Ref<Engine::UI::UIText> _ticketsText;
    Engine::Ref<Engine::UI::Image> _rewardIcon;
    bool _useResourceIcon = false;
    Input _parametres;
    bool _handedOver = true;
};

extern template class RewardPopupScreen<VipDailyRewardScreen, Loomwork::UI::UntypedScreenValue>;
extern template class RewardPopupScreen<MinerVipDailyRewardScreen, ResourceSet>;
extern template class RewardPopupScreen<OfferWallRewardScreen, OfferWallRewardInput>;

RUNTIME_TYPE_NAME(VipDailyRewardScreen, "Game.VipDailyRewardScreen");
RUNTIME_TYPE_NAME(MinerVipDailyRewardScreen, "Game.MinerVipDailyRewardScreen");
RUNTIME_TYPE_NAME(OfferWallRewardScreen, "Game.OfferWallRewardScreen");

// The conversions of these components' fields compile once, in reward_popup_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VipDailyRewardScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinerVipDailyRewardScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferWallRewardScreen);

void RegisterRewardPopupComponentTypes();

}  // namespace Game
