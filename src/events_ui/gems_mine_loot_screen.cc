/*
 * Shows granted loot in up to two stages, a preview of a chest or building skin and then a grid of
 * resource cards, and at the end registers the events UI's component types. OnLoaded builds the
 * preview, cards and icons, then Present starts the icons' flight and the first stage. _cards ties
 * a resource type to its card, running count and flying icons, and the flights in and out both
 * work on it. A tap goes through CompleteStage, which ends the preview or starts the closing.
 * Tweens carry the screen or an icon's image as id, through which OnDestroy kills them.
 */
#include "events_ui/gems_mine_loot_screen.h"

#include <algorithm>
#include <memory>

#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/event_reward_reveal.h"
#include "events_ui/free_paid_offer_prize_screen.h"
#include "events_ui/game_event_button.h"
#include "events_ui/game_event_chest_animations.h"
#include "events_ui/game_event_chest_info_screen.h"
#include "events_ui/game_event_ended_screen.h"
#include "events_ui/game_event_exchange_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_golden_ticket_button.h"
#include "events_ui/game_event_header_style_element.h"
#include "events_ui/game_event_hint_view.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_leaderboard_club_tab_page.h"
#include "events_ui/game_event_leaderboard_mission_tab.h"
#include "events_ui/game_event_leaderboard_mission_view.h"
#include "events_ui/game_event_leaderboard_page.h"
#include "events_ui/game_event_leaderboard_pedestal_style.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/game_event_leaderboard_screen_footer.h"
#include "events_ui/game_event_leaderboard_selected_mission_view.h"
#include "events_ui/game_event_lottery_info_screen.h"
#include "events_ui/game_event_message_screen.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_not_enough_screen.h"
#include "events_ui/game_event_orders_character_info_panel.h"
#include "events_ui/game_event_page_helpers.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_premium_popups.h"
#include "events_ui/game_event_premium_rewards_display.h"
#include "events_ui/game_event_product_reward_item.h"
#include "events_ui/game_event_quests_tutorial.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_full.h"
#include "events_ui/game_event_screen_iap_premium_state_button.h"
#include "events_ui/game_event_screen_lottery_page.h"
#include "events_ui/game_event_screen_mega_pass_page.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_mine_pass_page.h"
#include "events_ui/game_event_screen_missions_page.h"
#include "events_ui/game_event_screen_offers_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "events_ui/game_event_screen_premium_color_element.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_short.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_section_background_view.h"
#include "events_ui/game_event_seller_screen.h"
#include "events_ui/game_event_store_bundle.h"
#include "events_ui/game_event_store_preview_screen.h"
#include "events_ui/game_event_store_product.h"
#include "events_ui/game_event_store_product_character.h"
#include "events_ui/game_event_store_product_content_layout.h"
#include "events_ui/game_event_store_product_detail_infos.h"
#include "events_ui/game_event_store_product_rewards_info.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "events_ui/game_event_travel_button.h"
#include "events_ui/game_event_vfx_spawn_place_override.h"
#include "events_ui/leaderboard_button_effect.h"
#include "events_ui/leaderboard_popup_mine_pass_level.h"
#include "events_ui/leaderboard_reward_previews.h"
#include "events_ui/leaderboard_tab_page.h"
#include "events_ui/lottery_chances_view.h"
#include "events_ui/lottery_gift_progress.h"
#include "events_ui/lottery_view.h"
#include "events_ui/mine_pass_distant_reward.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "events_ui/mine_pass_rewards_strip.h"
#include "events_ui/play_button_message.h"
#include "events_ui/product_view_item.h"
#include "extensions/core/color_scheme_component.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/game/preview_bubbles.h"
#include "hud/notification_badge.h"
#include "hud/screen_error_notification.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ui_flare_fx.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/item_info_summary.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/field_cell_view_cover_changer.h"
#include "ui/widgets/layout_text_loom_button.h"
#include "ui/widgets/linear_simple_gradient_image.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/loom_toggle.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

namespace {

using Engine::TimeMode;
using Engine::Vector2;
using Engine::Vector3;

// FlashFadeSeconds has to stay below FlashScaleSeconds, because the preview is swapped out when
// the growth ends and the flash should be opaque by then.
constexpr float FlashFadeSeconds = 0.2f;
constexpr float FlashScaleSeconds = 0.5f;
constexpr float FlashScale = 140;
constexpr float FlashOutSeconds = 0.3f;

// The image is dereferenced untested, so it must be set. The result can be empty, and the callers
// test it before use.
Engine::Ref<Engine::UI::RectTransform> RectOf(const Engine::Ref<Engine::UI::Image>& image) {
    return image->SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

// With both anchors on the parent's centre, the size delta is the rect's own width and height. An
// icon copied from a stretched card icon would otherwise take its size from whatever parent it is
// put under.
void Centre(Engine::UI::RectTransform& rect, float size) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({size, size});
}

}  // namespace

// Call this before OnLoaded, which subscribes to the touch blocker and the preview and builds the
// cards; views set later would miss that. An empty member clears the reference held before. The
// methods here test a view before they dereference it, so a missing one drops its part of the
// show.
void GemsMineLootScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _touchBlocker = std::move(views.touchBlocker);
    _tapToContinue = std::move(views.tapToContinue);
    _flash = std::move(views.flash);
    _productPreview = std::move(views.productPreview);
    _descriptionPanel = std::move(views.descriptionPanel);
    _grid = std::move(views.grid);
    _resourceCardSource = std::move(views.resourceCardSource);
    _root = std::move(views.root);
    _backpackPoint = std::move(views.backpackPoint);
}

// Counts the icons whose image still exists, in the air or landed, because landing keeps the
// image. A card made with three icons gives 3 both before and after they land. A type without a
// card gives 0.
int GemsMineLootScreen::FlyingIcons(ResourceType type) const {
    for (const auto& [cardType, card] : _cards) {
        if (cardType == type) {
            return static_cast<int>(std::ranges::count_if(
                card.icons, [](const Icon& icon) { return static_cast<bool>(icon.image); }));
        }
    }
    return 0;
}

void GemsMineLootScreen::HidePreview() {
    if (_productPreview) {
        _productPreview->SceneObject()->SetActive(false);
    }
}

void GemsMineLootScreen::OnDestroy() {
    // The subscriptions go first. Their callbacks hold a bare this, so neither a tap nor the end
    // of the preview may reach the screen while it is being taken down.
    _tap.Reset();
    _previewEnded.Reset();
    // Two kills are needed: the icons' tweens carry the image as id, while the flash and the
    // closing sequence carry the screen.
    KillIconTweens();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void GemsMineLootScreen::OnLoaded(const Parameters& parameters) {
    // Stored first, because the setup methods read _screenParameters instead of taking an
    // argument. _isPreviewStage starts from the parameter but is cleared when the stage ends, so
    // code that asks whether there was a preview at all reads IsPreviewEnabled.
    _screenParameters = parameters;
    _isPreviewStage = parameters.IsPreviewEnabled;
    if (_touchBlocker) {
        _tap = _touchBlocker->OnClick.Subscribe([this] { CompleteStage(); });
    }
    // The order counts from here on: Prepare works on the preview and grid set up before it, and
    // Present flies the icons that SetUpRewards made.
    SetUpPreview();
    if (parameters.IsRewardsEnabled) {
        SetUpRewards();
    }
    Prepare();
    UIScreen::OnLoaded(parameters);
    Present();
}

// Taps come in through the touch blocker, so switching it off holds back CompleteStage during
// fades and reveals. Without a blocker this does nothing, and OnLoaded has subscribed no tap
// either.
void GemsMineLootScreen::EnableInteraction(bool enable) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enable);
    }
}

void GemsMineLootScreen::SetUpPreview() {
    // The prize descriptions come with the event store's chest and outfit texts; until then the
    // panel stays hidden.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_descriptionPanel, false);
    if (!_productPreview) {
        return;
    }
    // A chest template wins over a building skin when both are given. With neither, no content is
    // created here, but the end of the preview is still subscribed.
    if (_screenParameters.LootChestTemplate) {
        (void)_productPreview->CreateChestPreview(*_screenParameters.LootChestTemplate);
    } else if (_screenParameters.BuildingSkinTemplate) {
        (void)_productPreview->CreateBuildingSkinPreview(*_screenParameters.BuildingSkinTemplate,
                                                         BuildingSkinPreviewSeconds);
    }
    _previewEnded = _productPreview->PreviewCompleted.Subscribe([this] { OnPreviewCompleted(); });
}

void GemsMineLootScreen::SetUpRewards() {
    // Cells left from an earlier setup are destroyed first, so that a second load does not add to
    // them. The test skips cells that are already gone.
    for (const Engine::Ref<LootResourceIndicator>& item : _items) {
        if (item) {
            Engine::Object::Destroy(item->SceneObject().Get());
        }
    }
    // Both lists are emptied together, because a card shares its indicator with an entry of
    // _items.
    _items.clear();
    _cards.clear();
    if (!_resourceCardSource) {
        return;
    }
    for (const auto& [type, amount] : _screenParameters.Resources) {
        // Amounts of zero or less get neither a cell nor icons, so a card's amount is at least 1.
        if (amount < 1) {
            continue;
        }
        Engine::Ref<LootResourceIndicator> indicator =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceCardSource, _grid ? &_grid->Transform() : nullptr);
        // The copy is switched on explicitly, so the source card can itself be inactive.
        indicator->SceneObject()->SetActive(true);
        // The card starts at 0 with its own icon hidden. Land raises the count and shows the icon
        // when a flying icon arrives.
        indicator->Init(type, 0);
        if (indicator->Icon()) {
            indicator->Icon()->SceneObject()->SetActive(false);
        }
        _items.push_back(indicator);
        const auto known = std::ranges::find(_cards, type, &std::pair<ResourceType, Card>::first);
        if (known == _cards.end()) {
            _cards.emplace_back(
                type, Card{.indicator = indicator, .amount = amount, .counted = 0, .icons = {}});
        }
    }
    // x and y are taken from the parameter and the depth is set to 0. This one point is the start
    // for the icons of all cards.
    const Vector3 start{_screenParameters.MineIconPosition.x, _screenParameters.MineIconPosition.y,
                        0};
    for (auto& [type, card] : _cards) {
        // The card's own icon is the model for its flying icons. A card whose indicator has none
        // gets no flying icons, and both flights pass over it.
        const Engine::Ref<Engine::UI::Image>& source = card.indicator->Icon();
        if (!source) {
            continue;
        }
        // One icon per unit, up to IconsPerCard. The icons cannot outnumber the amount, so a share
        // is at least 1: an amount of 17 on 5 icons gives 17 / 5 = 3 with 2 left over, hence
        // shares of 4, 4, 3, 3, 3. The division stands inside the loop and is not reached with
        // zero icons.
        const int icons = std::min(card.amount, IconsPerCard);
        for (int i = 0; i < icons; ++i) {
            Engine::Ref<Engine::UI::Image> image =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *source, _root ? &_root->Transform() : nullptr);
            image->SceneObject()->SetActive(true);
            // Anchors and size come before the position, because changing the anchors can move a
            // rect. The start point is therefore written last.
            if (const auto rect = RectOf(image)) {
                Centre(*rect, IconSize);
            }
            image->Transform().SetLocalScale({1, 1, 1});
            image->Transform().SetPosition(start);
            // The amount split evenly, the remainder on the first icons.
            const int share = card.amount / icons + (i < card.amount % icons ? 1 : 0);
            // The shares of a card add up to its amount, and both flights rely on that when they
            // step the count.
            card.icons.push_back(Icon{.image = image, .share = share, .landed = false});
        }
    }
}

void GemsMineLootScreen::Prepare() {
    // Taps stay off until a stage is ready for them. The fade-in's callback turns them on for the
    // preview, the end of the cards' reveal for the rewards.
    EnableInteraction(false);
    // The returned alpha must be kept, since both stages pass it on together with the tap label. A
    // missing preview or grid goes in as null.
    _tapToContinueAlpha = PrepareEventRewardReveal(
        {.preview = _productPreview ? _productPreview->SceneObject().Get() : nullptr,
         .descriptionPanel = _descriptionPanel.Get(),
         .grid = _grid ? _grid->SceneObject().Get() : nullptr,
         .canvasGroup = _canvasGroup.Get(),
         .hint = _tapToContinue.Get()},
        _screenParameters.IsPreviewEnabled);
}

void GemsMineLootScreen::Present() {
    // The flight is set up with the fade-in and not with the rewards stage, so icons can land and
    // counts can rise while the preview is still up.
    FlyIcons();
    // The callback tests its Ref and IsClosing, because the screen may be closing or gone when the
    // fade ends. Without a preview it returns early and leaves the taps to StartRewardsStage,
    // which enables them after the cards' reveal.
    FadeInEventRewardScreen(
        _canvasGroup.Get(), FadeInDelaySeconds, this,
        [self = Engine::Ref<GemsMineLootScreen>::From(this)] {
            if (!self || self->IsClosing() || !self->_screenParameters.IsPreviewEnabled) {
                return;
            }
            self->EnableInteraction(true);
            StartEventRewardPreviewStage(
                self->_productPreview.Get(), self->_tapToContinue.Get(), self->_tapToContinueAlpha,
                self->_screenParameters.IsRewardsEnabled, TapLabelDelaySeconds, self.Get());
        });
    // Without a preview the cards' stage starts right away, alongside the fade-in. With one it
    // waits for CompletePreview.
    if (!_screenParameters.IsPreviewEnabled) {
        StartRewardsStage();
    }
}

void GemsMineLootScreen::FlyIcons() {
    // One delay runs on through all the cards, so the icons leave one after another in card order.
    // With two cards of 3 icons, the second card's first icon starts at FirstIconDelaySeconds + 3
    // * IconDelaySeconds.
    float delay = FirstIconDelaySeconds;
    for (std::size_t c = 0; c < _cards.size(); ++c) {
        Card& card = _cards[c].second;
        for (std::size_t i = 0; i < card.icons.size(); ++i) {
            const Engine::Ref<Engine::UI::Image> image = card.icons[i].image;
            const auto rect = RectOf(image);
            // The size callbacks keep this bare pointer, which is valid as long as the image
            // lives. The image is also the tween's id, and KillIconTweens stops the tween through
            // it.
            Engine::UI::RectTransform* sized = rect.Get();
            if (sized != nullptr) {
                Centre(*sized, IconStartSize);
                Engine::Tweens::To(
                    image, [sized] { return sized->SizeDelta().x; },
                    [sized](float size) {
                        sized->SetSizeDelta({size, size});
                    },
                    IconSize, IconGrowSeconds)
                    .SetDelay(delay)
                    .SetId(image.Get())
                    .OnComplete([sized] {
                        // Ends on the exact size, whatever value the tween's last step gave.
                        sized->SetSizeDelta({IconSize, IconSize});
                    });
            }
            // One jump of JumpHeight from where the icon starts to its card.
            auto from = std::make_shared<Vector3>();
            // from and progress are shared pointers because several callbacks of the tween use
            // them after this loop step has ended. from is filled when the tween starts, so it
            // holds the icon's position after the delay and not the one at setup.
            auto progress = std::make_shared<float>(0);
            Engine::Transform* moved = &image->Transform();
            const Engine::Ref<LootResourceIndicator> target = card.indicator;
            Engine::Tweens::To(
                image, [progress] { return *progress; },
                [progress, from, moved, target](float t) {
                    *progress = t;
                    // If the card goes while the icon is in the air, the icon stays where it is.
                    if (!target) {
                        return;
                    }
                    // The card's position is read again at each step, so the icon still meets a
                    // card that moves during the flight.
                    Vector3 at = Vector3::LerpUnclamped(*from, target->Transform().Position(), t);
                    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle: t = 0.25 adds
                    // 0.75 of JumpHeight, t = 0.5 the whole of it and t = 1 nothing, so the icon
                    // ends on the card itself. The linear ease below makes rise and fall last
                    // equally long.
                    at.y += JumpHeight * 4 * t * (1 - t);
                    moved->SetPosition(at);
                },
                1.0f, JumpSeconds)
                .SetDelay(delay)
                .SetEase(Engine::Ease::Linear)
                .SetId(image.Get())
                .OnStart([from, moved] { *from = moved->Position(); })
                .OnComplete([self = Engine::Ref<GemsMineLootScreen>::From(this), c, i] {
                    // The card is looked up again by index, because a reference kept since the
                    // tween was made would dangle if _cards had been rebuilt in between.
                    if (self && c < self->_cards.size()) {
                        Card& landed = self->_cards[c].second;
                        self->Land(landed, landed.icons[i], true);
                    }
                });
            delay += IconDelaySeconds;
        }
    }
}

// Puts an icon on its card at most once: the landed flag turns a second call away, which matters
// when closing goes over the icons again. counted is false when closing settles icons that are
// still in the air, and their shares are then not added.
void GemsMineLootScreen::Land(Card& card, Icon& icon, bool counted) {
    if (icon.landed || !icon.image || !card.indicator) {
        return;
    }
    // Set before the all_of below, which has to include this icon to recognise the last landing.
    icon.landed = true;
    const Engine::Ref<Engine::UI::Image>& cardIcon = card.indicator->Icon();
    icon.image->Transform().SetPosition(card.indicator->Transform().Position());
    // The first landing shows the card's own icon, hidden since setup. The flown image becomes its
    // first child and moves with the card from then on.
    if (cardIcon) {
        cardIcon->SceneObject()->SetActive(true);
        icon.image->Transform().SetParent(&cardIcon->Transform());
        icon.image->Transform().SetAsFirstSibling();
    }
    if (!counted) {
        return;
    }
    // The last landing sets the full amount, while earlier ones add their share without passing
    // it. An amount of 7 on 3 icons has shares 3, 2, 2, so the count reads 3, 5, 7.
    const bool last = std::ranges::all_of(card.icons, &Icon::landed);
    card.counted = last ? card.amount : std::min(card.amount, card.counted + icon.share);
    card.indicator->SetCount(card.counted);
}

void GemsMineLootScreen::StartRewardsStage() {
    if (_grid) {
        _grid->SceneObject()->SetActive(true);
    }
    std::vector<Engine::Transform*> cells;
    for (const Engine::Ref<LootResourceIndicator>& item : _items) {
        cells.push_back(&item->Transform());
    }
    // Taps come back when the reveal ends, unless closing has begun. Enabling them then would undo
    // what CloseWithFlyOut switched off.
    RevealEventRewardCells(cells, _tapToContinue.Get(), _tapToContinueAlpha, this,
                           [self = Engine::Ref<GemsMineLootScreen>::From(this)] {
                               if (self && !self->IsClosing()) {
                                   self->EnableInteraction(true);
                               }
                           });
}

// Handles a tap: in the preview stage it ends the preview, after that it closes the screen. With
// preview and rewards both enabled this takes two taps, or one when the preview ends by itself.
void GemsMineLootScreen::CompleteStage() {
    if (IsClosing() || !TakesTaps()) {
        return;
    }
    if (_isPreviewStage) {
        // Cleared before CompletePreview, so that the preview's own end, should it still be
        // reported, is turned away in OnPreviewCompleted.
        _isPreviewStage = false;
        CompletePreview();
        return;
    }
    CloseWithFlyOut();
}

// The preview's own end does the work of a tap, but just when cards are to follow. With rewards
// disabled the prize stays on show until the player taps.
void GemsMineLootScreen::OnPreviewCompleted() {
    // A preview that ends after its stage, or without cards to follow, changes nothing.
    if (IsClosing() || !_isPreviewStage || !_screenParameters.IsRewardsEnabled) {
        return;
    }
    _isPreviewStage = false;
    CompletePreview();
}

void GemsMineLootScreen::CompletePreview() {
    // A second call finds the flag set and returns, so the flash and the change of stage cannot
    // start twice.
    if (_isCompleted) {
        return;
    }
    _isCompleted = true;
    // There are three ways on: without rewards the screen closes, with rewards but no flash it
    // changes to the cards at once, and with both it goes through the chained tweens below.
    if (!_screenParameters.IsRewardsEnabled || !_flash) {
        if (!_screenParameters.IsRewardsEnabled) {
            CloseWithFlyOut();
        } else {
            EnableInteraction(false);
            HidePreview();
            StartRewardsStage();
        }
        return;
    }
    // The alpha is set to 0 before the object is switched on, so the flash fades in from nothing
    // whatever colour it had before.
    _flash->SetColor({1, 1, 1, 0});
    _flash->SceneObject()->SetActive(true);
    // Unscaled time keeps the flash running when game time is slowed or stopped. The change to the
    // cards hangs on these tweens, so scaled time could hold the screen up here.
    Engine::UI::UiTweens::Fade(*_flash, 1, FlashFadeSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    // The swap hangs on the longer of the two tweens. The fade is done after 0.2 s and the growth
    // after 0.5 s, so the preview goes while the flash has been at full alpha for 0.3 s.
    Engine::TransformTweens::Scale(_flash->Transform(), FlashScale, FlashScaleSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<GemsMineLootScreen>::From(this)] {
            if (!self || self->IsClosing()) {
                return;
            }
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(self->_descriptionPanel,
                                                                          false);
            self->HidePreview();
            // Just the alpha of the label is changed, its colour stays. StartRewardsStage later
            // passes the label on with the alpha kept by Prepare.
            if (self->_tapToContinue) {
                Engine::Color color = self->_tapToContinue->Color();
                color.a = 0;
                self->_tapToContinue->SetColor(color);
            }
            // The cards wait for this fade too, so their stage starts about 0.8 s after the flash
            // began: 0.5 s of growth and 0.3 s of fading out.
            Engine::UI::UiTweens::Fade(*self->_flash, 0, FlashOutSeconds)
                .SetTimeMode(TimeMode::Unscaled)
                .SetId(self.Get())
                .OnComplete([self] {
                    if (!self || self->IsClosing()) {
                        return;
                    }
                    self->EnableInteraction(false);
                    self->_flash->SceneObject()->SetActive(false);
                    self->StartRewardsStage();
                });
        });
}

void GemsMineLootScreen::CloseWithFlyOut() {
    // When BeginClosing returns false nothing more is done, so another tap cannot set up a second
    // flight out.
    if (!BeginClosing()) {
        return;
    }
    EnableInteraction(false);
    ClosingStarted();
    // Brings the icons to a common state first: those still in the air lose their tweens, get full
    // size and scale and are put on their card. Their shares are not counted, so a card closed
    // early keeps the count it showed.
    for (auto& [type, card] : _cards) {
        for (Icon& icon : card.icons) {
            if (icon.image) {
                // Killed before the icon is placed, or a jump still running would go on moving it.
                Engine::Tweens::Kill(icon.image.Get());
                if (const auto rect = RectOf(icon.image)) {
                    Centre(*rect, IconSize);
                }
                icon.image->Transform().SetLocalScale({1, 1, 1});
            }
            Land(card, icon, false);
        }
    }
    Engine::Sequence flyOut = Engine::Tweens::Sequence();
    // Without a backpack point the icons fly to the origin.
    const Vector3 backpack = _backpackPoint ? _backpackPoint->Transform().Position() : Vector3{};
    // The icons of one card leave together, and the next card follows FlyOutTypeDelaySeconds
    // later. Three cards thus start at FlyOutFirstDelaySeconds plus 0, 1 and 2 of those steps.
    float delay = FlyOutFirstDelaySeconds;
    for (std::size_t c = 0; c < _cards.size(); ++c) {
        Card& card = _cards[c].second;
        for (std::size_t i = 0; i < card.icons.size(); ++i) {
            const Engine::Ref<Engine::UI::Image> image = card.icons[i].image;
            if (!image) {
                continue;
            }
            // Land returns early for icons that had landed before, so the start point is set here
            // from the card's present position for old and new arrivals alike.
            image->Transform().SetPosition(card.indicator->Transform().Position());
            flyOut.Insert(
                delay, Engine::TransformTweens::Move(image->Transform(), backpack, FlyOutSeconds)
                           .SetId(image.Get())
                           .OnStart([self = Engine::Ref<GemsMineLootScreen>::From(this), c, i] {
                               if (!self || c >= self->_cards.size()) {
                                   return;
                               }
                               Card& leaving = self->_cards[c].second;
                               // The count falls by an icon's share as the icon leaves, and the
                               // last icon sets 0. With 7 in shares 3, 2, 2 it reads 4, 2, 0. A
                               // card closed after its first landing shows 3 and drops to 0 with
                               // the first icon; max keeps the next ones from taking it below 0.
                               const bool last = i + 1 == leaving.icons.size();
                               leaving.counted =
                                   last ? 0 : std::max(0, leaving.counted - leaving.icons[i].share);
                               leaving.indicator->SetCount(leaving.counted);
                               if (leaving.counted < 1) {
                                   leaving.indicator->SceneObject()->SetActive(false);
                               }
                           }));
            // The fade is placed at the start of the sequence and not at the card's delay. Like
            // the move, it carries the image as id.
            flyOut.Insert(
                0, Engine::UI::UiTweens::Fade(*image, 0, FlyOutFadeSeconds).SetId(image.Get()));
        }
        delay += FlyOutTypeDelaySeconds;
    }
    // The screen closes from the end of the sequence, so it stays up for the whole flight. With
    // the screen as its id, the sequence is also stopped by the kill in OnDestroy.
    flyOut.SetId(this).OnComplete([self = Engine::Ref<GemsMineLootScreen>::From(this)] {
        if (!self) {
            return;
        }
        // Icon tweens that are left are stopped before Close, while the images are still at hand
        // in _cards.
        self->KillIconTweens();
        self->Close(nullptr);
    });
}

// The screen's id does not reach these tweens, so they are stopped image by image. Icons whose
// image is gone are skipped.
void GemsMineLootScreen::KillIconTweens() {
    for (const auto& [type, card] : _cards) {
        for (const Icon& icon : card.icons) {
            if (icon.image) {
                Engine::Tweens::Kill(icon.image.Get());
            }
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(GemsMineLootScreen)
ENGINE_COMPONENT_TYPE(GemsMineLootScreen)

void RegisterEventsUiComponentTypes() {
    // The challenge leaderboard footer's premium flare.
    Engine::ComponentTypes::Register<UIFlareFx>();
    // A Register call names one component type. Types that come from a group's own function, such
    // as the preview bubbles further down, have no line of their own here.
    Engine::ComponentTypes::Register<GameEventScreenPremiumColorElement>();
    Engine::ComponentTypes::Register<GameEventProductPreview2DScene>();
    Engine::ComponentTypes::Register<GameEventProductPreview>();
    Engine::ComponentTypes::Register<GameEventStoreProductCharacter>();
    Engine::ComponentTypes::Register<GameEventStoreProductContentLayout>();
    Engine::ComponentTypes::Register<GemsMineLootScreen>();
    Engine::ComponentTypes::Register<ProductViewItem>();
    Engine::ComponentTypes::Register<GameEventProductRewardItem>();
    Engine::ComponentTypes::Register<GameEventGoldenTicketButton>();
    Engine::ComponentTypes::Register<GameEventButton>();
    Engine::ComponentTypes::Register<GameEventScreenTab>();
    Engine::ComponentTypes::Register<GameEventScreenTabsController>();
    Engine::ComponentTypes::Register<GameEventScreenPage>();
    Engine::ComponentTypes::Register<GameEventScreenPagesController>();
    Engine::ComponentTypes::Register<GameEventScreenFull>();
    Engine::ComponentTypes::Register<GameEventScreenMiddleSized>();
    Engine::ComponentTypes::Register<GameEventScreenShort>();
    Engine::ComponentTypes::Register<GameEventSectionBackgroundView>();
    Engine::ComponentTypes::Register<GameEventScreenFooter>();
    // The travel button shows the two places a component appears in: ENGINE_COMPONENT_TYPE in its
    // own .cc file and a Register call in this list.
    Engine::ComponentTypes::Register<GameEventTravelButton>();
    Engine::ComponentTypes::Register<GameEventQuestsTutorial>();
    Engine::ComponentTypes::Register<GameEventScreenIAPPremiumStateButton>();
    Engine::ComponentTypes::Register<PageBodyOffset>();
    Engine::ComponentTypes::Register<ValentineHeaderFormatter>();
    Engine::ComponentTypes::Register<GameEventLeaderboardScreen>();
    Engine::ComponentTypes::Register<GameEventLeaderboardMissionTab>();
    Engine::ComponentTypes::Register<GameEventLeaderboardClubTabPage>();
    Engine::ComponentTypes::Register<GameEventLeaderboardMissionView>();
    Engine::ComponentTypes::Register<GameEventLeaderboardSelectedMissionView>();
    Engine::ComponentTypes::Register<GameEventLeaderboardScreenFooter>();
    Engine::ComponentTypes::Register<LeaderboardsScreenErrorNotification>();
    Engine::ComponentTypes::Register<LeaderboardButtonEffect>();
    Engine::ComponentTypes::Register<LeaderboardPedestal>();
    Engine::ComponentTypes::Register<GameEventLeaderboarPedestalStyle>();
    Engine::ComponentTypes::Register<Loomwork::UI::LinearSimpleGradientImage>();
    Engine::ComponentTypes::Register<LeaderboardPlacesControl>();
    Engine::ComponentTypes::Register<LeaderboardScrollAdapter>();
    Engine::ComponentTypes::Register<LeaderboardTabPage>();
    Engine::ComponentTypes::Register<GameEventLeaderboardPage>();
    Engine::ComponentTypes::Register<GameEventScreenProgressBar>();
    Engine::ComponentTypes::Register<GameEventScreenPassLevel>();
    Engine::ComponentTypes::Register<GameEventScreenProgress>();
    Engine::ComponentTypes::Register<GameEventRewardPreviewProcessor>();
    Engine::ComponentTypes::Register<GameEventLeaderboardInfoScreen>();
    Engine::ComponentTypes::Register<GameEventResourceCounter>();
    Engine::ComponentTypes::Register<GameEventStoreResourcesController>();
    Engine::ComponentTypes::Register<GameEventStoreProduct>();
    // The cards' reward badges.
    Engine::ComponentTypes::Register<GameEventStoreProductRewardsInfo>();
    Engine::ComponentTypes::Register<GameEventStoreProductEquipmentInfo>();
    Engine::ComponentTypes::Register<GameEventStoreProductBackpackInfo>();
    Engine::ComponentTypes::Register<GameEventStoreProductBuildingSkinInfo>();
    Engine::ComponentTypes::Register<GameEventMissionView>();
    Engine::ComponentTypes::Register<GameEventScreenMissionsPage>();
    Engine::ComponentTypes::Register<GameEventScreenPassSlot>();
    Engine::ComponentTypes::Register<GameEventScreenPassPage>();
    Engine::ComponentTypes::Register<GameEventScreenMegaPassSlot>();
    Engine::ComponentTypes::Register<GameEventScreenMegaPassPage>();
    Engine::ComponentTypes::Register<GameEventStoreProductsController>();
    Engine::ComponentTypes::Register<GameEventStoreBundle>();
    Engine::ComponentTypes::Register<GameEventScreenOffersPage>();
    Engine::ComponentTypes::Register<GameEventStorePreviewScreen>();
    Engine::ComponentTypes::Register<GameEventChestInfoScreen>();
    Engine::ComponentTypes::Register<GameEventChallengeChestInfoScreen>();
    // Its purchase button, whose face holds the prices.
    Engine::ComponentTypes::Register<Loomwork::UI::LayoutTextLoomButton>();
    // The challenge chest's summary of an equipment main reward.
    RegisterItemInfoSummaryComponentTypes();
    Engine::ComponentTypes::Register<GameEventEndedScreen>();
    Engine::ComponentTypes::Register<GameEventExchangeScreen>();
    Engine::ComponentTypes::Register<GameEventSellerScreen>();
    Engine::ComponentTypes::Register<GameEventNotEnoughScreen>();
    Engine::ComponentTypes::Register<GameEventHintView>();
    Engine::ComponentTypes::Register<FreePaidOfferPrizeScreen>();
    Engine::ComponentTypes::Register<GameEventInfoScreen>();
    Engine::ComponentTypes::Register<GameEventForcedCompletionScreen>();
    Engine::ComponentTypes::Register<GameEventInfoPopup>();
    Engine::ComponentTypes::Register<ForcedCompletionPopup>();
    Engine::ComponentTypes::Register<GameEventMessageScreen>();
    Engine::ComponentTypes::Register<GameEventMessagePopup>();
    Engine::ComponentTypes::Register<GameEventSectionFocusButton>();
    Engine::ComponentTypes::Register<PagingTutorial>();
    Engine::ComponentTypes::Register<GameEventInfoElement>();
    Engine::ComponentTypes::Register<GameEventInfoElementText>();
    Engine::ComponentTypes::Register<GameEventHeaderStyleElement>();
    Engine::ComponentTypes::Register<GameEventOrdersCharacterInfoPanel>();
    Engine::ComponentTypes::Register<GameEventOrderResourceIndicator>();
    Engine::ComponentTypes::Register<GameEventChestAnimationsController>();
    Engine::ComponentTypes::Register<GameEventChestAnimationEventInvoker>();
    Engine::ComponentTypes::Register<GameEventChestVfxController>();
    // This type has no fields to load, but it is a component that scenes can hold and is
    // registered like the rest.
    Engine::ComponentTypes::Register<GameEventVfxSpawnPlaceOverride>();
    Engine::ComponentTypes::Register<ChallengeEventGoldenTicketScreen>();
    Engine::ComponentTypes::Register<GameEventSuperPremiumScreen>();
    Engine::ComponentTypes::Register<GameEventSuperPremiumColumnPopup>();
    Engine::ComponentTypes::Register<GameEventUpgradablePremiumPopup>();
    Engine::ComponentTypes::Register<GameEventSuperPremiumPopup>();
    Engine::ComponentTypes::Register<GameEventPremiumPopupRewardView>();
    Engine::ComponentTypes::Register<GameEventUpgradePremiumChoice>();
    Engine::ComponentTypes::Register<GameEventPremiumUnlockControl>();
    Engine::ComponentTypes::Register<MinePassRewardsView>();
    Engine::ComponentTypes::Register<GameEventScreenMinePassPage>();
    Engine::ComponentTypes::Register<MinePassRewardScreenAnimation>();
    Engine::ComponentTypes::Register<GameEventMinePassRewardScreen>();
    Engine::ComponentTypes::Register<MinePassSimpleRewardView>();
    Engine::ComponentTypes::Register<MinePassShortPremiumListView>();
    Engine::ComponentTypes::Register<MinePassPurchasedPremiumAdapter>();
    Engine::ComponentTypes::Register<MinePassPremiumPurchasedScreen>();
    Engine::ComponentTypes::Register<GameEventPremiumRewardsDisplay>();
    // Declared under island_screens and not under events_ui, yet registered here with the event
    // screens' own types.
    Engine::ComponentTypes::Register<BaseExchangeResourceItem>();
    Engine::ComponentTypes::Register<MinePassDistantRewardComponent>();
    Engine::ComponentTypes::Register<LeaderboardPopupMinePassLevelComponent>();
    Engine::ComponentTypes::Register<GameEventLotteryInfoScreen>();
    Engine::ComponentTypes::Register<Tarn::UI::ColorSchemeComponent>();
    Engine::ComponentTypes::Register<Lottery::LotteryColorSchemeSelector>();
    Engine::ComponentTypes::Register<Lottery::LotteryFieldCellView>();
    Engine::ComponentTypes::Register<Loomwork::UI::FieldCellViewCoverChanger>();
    Engine::ComponentTypes::Register<Lottery::LotteryBorderCellView>();
    Engine::ComponentTypes::Register<Lottery::LotteryView>();
    Engine::ComponentTypes::Register<PlayButtonMessage>();
    Engine::ComponentTypes::Register<Lottery::LotteryGiftProgressView>();
    Engine::ComponentTypes::Register<Lottery::LotteryGiftProgress>();
    Engine::ComponentTypes::Register<Lottery::LotteryChancesView>();
    Engine::ComponentTypes::Register<Loomwork::UI::RoundedRectFillImage>();
    // Hands over to another registration function, so look there for the preview bubbles' types.
    RegisterPreviewBubbleComponentTypes();
    Engine::ComponentTypes::Register<Lottery::GameEventScreenLotteryPage>();
    // The widgets the event screens' scenes hold.
    Engine::ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
    // From here on the types are shared widgets from the ui and hud folders, so this function
    // covers more than the classes of events_ui.
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomToggle>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedRichTextUIModule>();
    Engine::ComponentTypes::Register<NotificationBadge>();
    Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
}

}  // namespace Game
