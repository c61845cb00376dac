#pragma once

// The idle raid's instant haul: instead of waiting, the player takes at once what a fixed stretch
// of patrol time brings, paid with a ticket or a watched ad. Each payment has its own allowance in
// the save's patrol record; the first offers are the designers' fixed list, later ones the
// computed stretch. The running patrol is left alone. The screen closes itself once both
// allowances are spent.
//
//     QuickEarningScreen::Show();

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/afk_raid/afk_patrol_reward_views.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class AfkPatrolData;
class EquipmentItemCard;
class MailGiftItem;
class TicketRewardedVideoButtonModule;

// What one quick earning gives.
struct QuickEarningOffer {
    TolerantEnumMap<ResourceType, int> resources;
    std::vector<EquipmentItem> items;
};

// The offer for the patrol's record as it stands: the designers' entry for the next use while
// there is one, else for each known resource ⌊rate × (instant minutes ÷ step minutes)⌋ above 0.
// A step or instant time of 0 or less, or a rate that is no number, gives nothing of it.
[[nodiscard]] QuickEarningOffer CurrentQuickEarningOffer(const AfkPatrolData& patrol);

class QuickEarningScreen final
    : public PopupScreen<QuickEarningScreen, Loomwork::UI::UntypedScreenValue,
                         Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* TicketPlacement = "AfkPatrolQuickEarning";
    static constexpr const char* AdPlacement = "ad_rewarded_afk_patrol_quick_earning";
    static constexpr const char* ClaimPlacement = "afk_patrol_quick_earning";
    static constexpr const char* LootTitleKey = "arena_loot_title";
    // The scene's texts: the ticket allowance left, the minutes one quick earning pays.
    static constexpr const char* TicketsCountKey = "afk_patrol_quick_earning_tickets_key";
    static constexpr const char* DescriptionKey = "afk_patrol_quick_earning_description_key";

    const QuickEarningOffer& Offer() const { return _offer; }

    const std::vector<Engine::Ref<MailGiftItem>>& ResourceViews() const {
        return _views.Resources();
    }

    const std::vector<Engine::Ref<EquipmentItemCard>>& ItemViews() const { return _views.Items(); }

    bool IsWaiting() const { return _waitingState && _waitingState->ActiveSelf(); }

    bool IsTicketPaymentShown() const;
    bool IsAdPaymentShown() const;

    // The ticket button's press: the tickets store without a ticket, else one ticket pays.
    void PayWithTicket();

    template <class Self = QuickEarningScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_waitingState", &Self::_waitingState),
            Field("_rewardsParent", &Self::_rewardsParent),
            Field("_ticketsCount", &Self::_ticketsCount),
            Field("_descriptionText", &Self::_descriptionText),
            Field("_closeButton", &Self::_closeButton),
            Field("_shadeButton", &Self::_shadeButton),
            Field("_ticketButton", &Self::_ticketButton),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_resourceViewTemplate", &Self::_resourceViewTemplate),
            Field("_equipmentItemCardTemplate", &Self::_equipmentItemCardTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

private:
    void UpdateScreen();
    void OnTicketAdUseCompleted(bool usedTicket, bool watched);
    // Counts the use and gives the offer, shown on the loot screen.
    void ClaimReward(AfkPatrolData& patrol);
    // After a payment: the next offer while an allowance is left, else the close.
    void RefreshOrClose(const AfkPatrolData& patrol);
    void RedrawTicketButton();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _waitingState;
    Engine::Ref<Engine::UI::RectTransform> _rewardsParent;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _ticketsCount;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _descriptionText;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _shadeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _ticketButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<MailGiftItem> _resourceViewTemplate;
    Engine::Ref<EquipmentItemCard> _equipmentItemCardTemplate;

    QuickEarningOffer _offer;
    AfkPatrolRewardViews _views;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(QuickEarningScreen, "Game.QuickEarningScreen");

// The conversions of QuickEarningScreen's fields compile once, in quick_earning_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuickEarningScreen);

}  // namespace Game
