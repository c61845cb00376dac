/*
 * Works out what one quick earning pays and runs the popup that hands it out for a ticket or a
 * watched ad. The saved patrol record and the settings go into CurrentQuickEarningOffer;
 * UpdateScreen keeps the result in _offer and draws it, and ClaimReward later grants that same
 * _offer instead of working it out again. Both payment paths keep one order: check, spend the
 * allowance, track, claim, then refresh or close. The refresh has to come last, because it
 * replaces _offer with the one for the advanced use counter.
 */
#include "hero_screens/afk_raid/quick_earning_screen.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "game/play/session_screen_services.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/scene_references.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_set.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/afk_patrol_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// Looked up anew on each call instead of being kept by the screen. Null when there is no missions
// area, so callers must check it; the record belongs to the save.
AfkPatrolData* SavedPatrol() {
    const auto missions = CurrentSaveArea<MissionsArea>();
    return missions ? &missions->AfkPatrol() : nullptr;
}

// A scene reference that is not set is passed over, so callers need no check of their own.
template <class T>
void SetEarningPartShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

// Sets (not adds) the amount: a later set of the same type replaces the earlier. Unspecified
// runes become a random set of runes of that total.
void PutIntoOffer(QuickEarningOffer& offer, ResourceType type, int amount) {
    if (type != ResourceType::RuneUnspecified) {
        offer.resources.insert_or_assign(type, amount);
        return;
    }
    // The draw is random, so two calls with the same record can give different runes; this is why
    // the screen claims its stored offer. Runes drawn with a count of 0 get no entry, and a drawn
    // rune also replaces an earlier amount of its own type.
    for (const auto& [rune, count] : ResourceExtensions::GetRandomRunesSet(amount)) {
        if (count > 0) {
            offer.resources.insert_or_assign(rune, count);
        }
    }
}

// ⌊rate × steps⌋ as a count, 0 for a rate that is no number or not above 0.
int StretchAmount(float rate, int steps) {
    // With 3 steps a rate of 0.5 makes 1.5 and gives 1, while 0.3 makes 0.9 and gives 0. The
    // product is taken in double, so a large float rate does not overflow here.
    const double amount = std::floor(static_cast<double>(rate) * steps);
    // Written as a negated comparison because NaN compares false with everything: amount <= 0
    // would let it through to the cast.
    if (!(amount > 0)) {
        return 0;
    }
    // The limit is applied before the cast, since converting a double outside the range of int is
    // undefined behaviour.
    return amount >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(amount);
}

// The formatter keeps the count function, not a number, so each formatting of the text reads the
// value of that moment.
Loomwork::Localization::TextFormatter CountFormatter(std::string key, std::function<int()> count) {
    return Loomwork::Localization::MakeTextFormatter(
        [key = std::move(key), count = std::move(count)](const Runtime::CulturePtr& culture,
                                                         const std::string& text) {
            return FormatLocalized(key, culture, text, count());
        });
}

}  // namespace

QuickEarningOffer CurrentQuickEarningOffer(const AfkPatrolData& patrol) {
    const GameSettings::AfkPatrolSettings& settings = GameSettings::Get().AFKPatrolSettings();
    QuickEarningOffer offer;
    const auto& firsts = settings.FirstQuickEarningRewards();
    const int used = patrol.PatrolQuickEarningCounter();
    // The counter of past uses is the index of the next entry: with two entries, counters 0 and 1
    // pick them and 2 falls through to the computed stretch. The sign is tested before the cast,
    // as a negative counter would become a huge index.
    if (used >= 0 && static_cast<std::size_t>(used) < firsts.size()) {
        const GameSettings::AfkPatrolRewards& entry = firsts[static_cast<std::size_t>(used)];
        for (const ResourceSet& set : entry.Resources()) {
            PutIntoOffer(offer, set.Type(), set.Count());
        }
        // Items come from the designers' entries alone; the computed stretch below fills in
        // resources only.
        offer.items = entry.Items();
        return offer;
    }
    // A step of no time would pay without end: such settings give nothing.
    if (settings.PatrolMinTime() <= 0 || settings.PatrolInstantRewardTime() <= 0) {
        return offer;
    }
    // Whole steps only, as the integer division drops the rest: 30 minutes in steps of 10 make 3,
    // and 25 would make 2. An instant time shorter than one step makes 0 steps, and with them an
    // empty offer.
    const int steps = settings.PatrolInstantRewardTime() / settings.PatrolMinTime();
    for (const auto& descriptor : settings.PatrolResourceRewardDescriptors()) {
        if (const int amount = StretchAmount(descriptor.Progression().PatrolRate(), steps);
            amount > 0) {
            PutIntoOffer(offer, descriptor.ResourceType(), amount);
        }
    }
    return offer;
}

void QuickEarningScreen::Awake() {
    PopupScreen::Awake();
    CloseOnPress(_closeButton);
    CloseOnPress(_shadeButton);
    if (_ticketButton) {
        // The callbacks capture this, so their subscriptions are kept in _subscriptions and end
        // with the screen in OnDestroy.
        _subscriptions.push_back(_ticketButton->OnClick.Subscribe([this] { PayWithTicket(); }));
    }
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _subscriptions.push_back(_ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            [this](bool usedTicket, bool watched) {
                OnTicketAdUseCompleted(usedTicket, watched);
            }));
    }
    if (_ticketsCount) {
        // Shows the uses still allowed, not the tickets the player holds; without a patrol record
        // it shows 0.
        _ticketsCount->SetFormatter(CountFormatter(TicketsCountKey, [] {
            const AfkPatrolData* patrol = SavedPatrol();
            return patrol ? patrol->AfkPatrolSkippetsCount() : 0;
        }));
    }
    if (_descriptionText) {
        _descriptionText->SetFormatter(CountFormatter(DescriptionKey, [] {
            return GameSettings::Get().AFKPatrolSettings().PatrolInstantRewardTime();
        }));
    }
    // The ticket balance can change while the popup is open, so the button and its count are
    // redrawn on ticket changes; other currencies are ignored.
    if (const auto save = CurrentSave()) {
        _subscriptions.push_back(
            SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
                [this](int currency, int, int, const std::string&) {
                    if (currency == static_cast<int>(Currency::Ticket)) {
                        RedrawTicketButton();
                    }
                }));
    }
}

void QuickEarningScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Must be built before UpdateScreen below, which shows the offer through these views.
    _views =
        AfkPatrolRewardViews(_resourceViewTemplate, _equipmentItemCardTemplate, _rewardsParent);
    UIScreen::OnLoaded(parameters);
    if (_ticketRewardedVideoButtonModule) {
        // Blank placements keep the ones set on waking.
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    UpdateScreen();
    PopWindowIn();
}

void QuickEarningScreen::UpdateScreen() {
    // The templates are only patterns for the reward views and stay hidden. The two payment
    // controls start hidden as well and come back below only if their allowance is above 0.
    SetEarningPartShown(_resourceViewTemplate, false);
    SetEarningPartShown(_equipmentItemCardTemplate, false);
    SetEarningPartShown(_ticketButton, false);
    SetEarningPartShown(_ticketRewardedVideoButtonModule, false);
    const AfkPatrolData* patrol = SavedPatrol();
    // Without a patrol record the offer is empty and both payments stay hidden.
    _offer = patrol ? CurrentQuickEarningOffer(*patrol) : QuickEarningOffer{};
    if (_waitingState) {
        _waitingState->SetActive(_offer.resources.empty());
    }
    _views.Show(_offer.resources, _offer.items);
    RedrawTicketButton();
    SetEarningPartShown(_ticketRewardedVideoButtonModule, patrol && patrol->AfkPatrolAdCount() > 0);
}

void QuickEarningScreen::RedrawTicketButton() {
    const AfkPatrolData* patrol = SavedPatrol();
    // Follows the allowance, not the tickets held: a player with uses left but no ticket still
    // sees the button, and pressing it leads to the store.
    SetEarningPartShown(_ticketButton, patrol && patrol->AfkPatrolSkippetsCount() > 0);
    if (_ticketsCount) {
        _ticketsCount->UpdateView(true);
    }
}

bool QuickEarningScreen::IsTicketPaymentShown() const {
    // Reports the state set by the last redraw; it does not look at the save again.
    return _ticketButton && _ticketButton->SceneObject()->ActiveSelf();
}

bool QuickEarningScreen::IsAdPaymentShown() const {
    return _ticketRewardedVideoButtonModule
           && _ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf();
}

void QuickEarningScreen::PayWithTicket() {
    AfkPatrolData* patrol = SavedPatrol();
    const auto save = CurrentSave();
    // A press that arrives while the popup is already closing must not take a ticket.
    if (patrol == nullptr || save == nullptr || IsClosing()) {
        return;
    }
    auto& storage = *SaveArea<ResourceStorageArea>(save);
    // The held tickets are checked before the allowance, so with none the store opens even if no
    // use is left. Nothing is spent on this path and the popup stays open.
    if (storage.GetTickets() <= 0) {
        SessionScreenServices::Current().ShowStoreTicketsScreen(TicketPlacement,
                                                                ActionInitiator::User, [] {});
        return;
    }
    if (patrol->AfkPatrolSkippetsCount() <= 0) {
        return;
    }
    (void)storage.ChangeTickets(-1, TicketPlacement);
    // The ticket and the allowance are separate counts, and a ticket payment lowers both by one.
    patrol->SpendAfkPatrolSkippet();
    AnalyticsHelper::TrackAfkPatrolSkippetUse(_offer.resources, _offer.items);
    ClaimReward(*patrol);
    RefreshOrClose(*patrol);
}

// How the module was paid makes no difference here: either way the use counts against the ad
// allowance, and this method takes no ticket from the storage.
void QuickEarningScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool watched) {
    AfkPatrolData* patrol = SavedPatrol();
    // An ad that ends after the allowance ran out, or after the close began, gives nothing.
    if (!watched || patrol == nullptr || patrol->AfkPatrolAdCount() <= 0 || IsClosing()) {
        return;
    }
    patrol->SpendAfkPatrolAd();
    AnalyticsHelper::TrackAfkPatrolAdUse(_offer.resources, _offer.items);
    ClaimReward(*patrol);
    RefreshOrClose(*patrol);
}

void QuickEarningScreen::ClaimReward(AfkPatrolData& patrol) {
    const auto save = CurrentSave();
    // Advancing the counter first does not alter this grant, since _offer is already fixed; it
    // makes the next UpdateScreen pick the following offer.
    patrol.UsePatrolQuickEarning();
    LootScreenParameters loot;
    for (const auto& [type, amount] : _offer.resources) {
        loot.Resources.emplace_back(type, amount);
        (void)SaveArea<ResourceStorageArea>(save)->AddResource(
            std::string(PlayerStorage::kPlayerStorageId), type, amount, ClaimPlacement, true);
    }
    for (const EquipmentItem& item : _offer.items) {
        // A new key per grant: the designers' entry names one item however often it is given.
        auto collected = std::make_shared<EquipmentItem>(EquipmentItem::CopyOf(item));
        // The loot screen gets its own copy, separate from the item that goes into the save. The
        // copy has to be made before the move on the next line, which leaves collected empty.
        loot.EquipmentItems.push_back(std::make_shared<EquipmentItem>(*collected));
        SaveArea<EquipmentArea>(save)->CollectItem(std::move(collected), ClaimPlacement, false);
    }
    loot.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(LootTitleKey);
    ShowLootScreen(std::move(loot));
}

void QuickEarningScreen::RefreshOrClose(const AfkPatrolData& patrol) {
    // One allowance left is enough to stay open: with 0 ticket uses and 1 ad use the refresh hides
    // the ticket button and keeps the ad.
    if (patrol.AfkPatrolSkippetsCount() > 0 || patrol.AfkPatrolAdCount() > 0) {
        UpdateScreen();
    } else {
        Close();
    }
}

void QuickEarningScreen::OnDestroy() {
    // Dropped before the base class tears down, so no event reaches a half-destroyed screen.
    _subscriptions.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(QuickEarningScreen)

}  // namespace Game
