#pragma once

// One choice of the island flag editor: a colour shown as its swatch, or an emblem, pattern or
// border drawn over the blue swatch. A premium part the save has not unlocked shows the reward
// button (a ticket or a rewarded ad) in place of the pick; its reward unlocks the part for good
// and picks it. A conditional emblem still locked shows the lock, and a tap runs its lock action
// instead of picking it.

#include <tuple>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/havenloft_types.h"
#include "social/flag_editing/flag_configuration_button_base.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class TicketRewardedVideoButtonModule;

class HavenloftButton final : public FlagConfigurationButtonBase {
public:
    // The catalogue of the island flags.
    static constexpr HavenloftSettingsDataType DataType = HavenloftSettingsDataType::Island;
    static constexpr const char* AdsPlacement = "ad_rewarded_flag_premium";
    static constexpr const char* TicketPlacement = "FlagColor";
    static constexpr float EmblemIconScale = 0.5f;
    static constexpr float BorderIconScale = 0.25f;

    HavenloftButton();
    ~HavenloftButton() override;

    void Initialize(const HavenloftButtonData& data) override;

    // The pick button's click: a locked conditional emblem runs its lock action, any other
    // choice is reported.
    void ButtonWasPressed();

    // The colour entry the swatch shows.
    HavenloftColorType SwatchColor() const { return _havenloftColor; }

    bool IsRewardButtonShown() const;
    bool IsLockShown() const;

    // Scene configuration, before the button wakes.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> pickButton,
                  Engine::Ref<TicketRewardedVideoButtonModule> rewardModule,
                  Engine::Ref<Engine::UI::CanvasGroup> rewardButton,
                  Engine::Ref<Engine::UI::Image> lockIcon) {
        _pickButton = std::move(pickButton);
        _ticketRewardedVideoButtonModule = std::move(rewardModule);
        _rewardButtonCanvasGroup = std::move(rewardButton);
        _lockIcon = std::move(lockIcon);
    }

    template <class Self = HavenloftButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_background", &Self::_background),
            Field("_icon", &Self::_icon),
            Field("_pickButton", &Self::_pickButton),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_lockIcon", &Self::_lockIcon),
            Field("_rewardButtonCanvasGroup", &Self::_rewardButtonCanvasGroup),
            Field("_hideTime", &Self::_hideTime)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void UpdatePremium();
    void UpdateLock();
    [[nodiscard]] bool IsPurchasable() const;
    [[nodiscard]] bool IsLockedEmblem() const;
    void OnRewardCompleted(bool usedTicket, bool success);
    void UnlockPart() const;

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::LoomButton> _pickButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Image> _lockIcon;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardButtonCanvasGroup;
    float _hideTime = 0.3f;

    HavenloftColorType _havenloftColor = HavenloftColorType::Blue;
    Runtime::ScopedSubscription _pick;
    Runtime::ScopedSubscription _reward;
};

RUNTIME_TYPE_NAME(HavenloftButton, "Game.HavenloftButton");
// The conversions of the button's fields compile once, in havenloft_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HavenloftButton);

}  // namespace Game
