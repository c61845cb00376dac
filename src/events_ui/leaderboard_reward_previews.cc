/*
 * Turns a leaderboard place into its chest's content and shows it in one of two ways. A row's
 * click goes through its request to the processor, which looks the content up and either fills the
 * shared bubble or opens the info screen. The screen gets only the place and looks the content up
 * again itself. Loading it runs in a fixed order: hide, decorate, build cells, animate in. The
 * tweens carry the screen as their id, so closing and destruction can stop them together.
 */
#include "events_ui/leaderboard_reward_previews.h"

#include <string>
#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/active_event_colors.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/product_view_item.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/game/preview_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/reward_settings.h"
#include "resources/rewards.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using Engine::TimeMode;

std::optional<ChestRewardData> LeaderboardPlaceRewardContent(int place) {
    const auto controller = CurrentGameEventsController();
    // Kept for the log lines; it stays empty when there is no controller.
    const std::string eventId = controller ? controller->ActiveEventId() : std::string();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    if (settings == nullptr) {
        Runtime::Console::LogError("Can't find event settings for event id: " + eventId);
        return std::nullopt;
    }
    const auto& challenge = settings->LeaderboardChallengeSettings();
    if (!challenge || !challenge->_leaderBoardSettings) {
        Runtime::Console::LogError("Can't find leaderboard settings for leaderboard id: "
                                   + eventId);
        return std::nullopt;
    }
    // A tier is found by place, not by exact match: with tiers at 1, 3 and 10, place 2 takes the
    // tier of 3, and place 11 gets none.
    const std::optional<std::string> chestId =
        challenge->_leaderBoardSettings->GetRewardChestIdByPlace(place);
    // A place without a chest id and an id without a chest both end as null here, so one check
    // handles the two.
    const RewardTierChest* chest =
        chestId ? GameSettings::Get().RewardChests().GetTierChest(*chestId) : nullptr;
    if (chest == nullptr) {
        Runtime::Console::LogError("No reward chest for place " + std::to_string(place)
                                   + " of the leaderboard of event id: " + eventId);
        return std::nullopt;
    }
    return chest->GetRewardContent(false);
}

void LeaderboardRewardPreviewRequest::Click(const Engine::Vector3& pinPoint) const {
    // Returns before the analytics call too, so a row without a place reports no click.
    if (_place == kNoPlace) {
        Runtime::Console::LogError("Place is not set for LeaderboardRewardPreviewButton");
        return;
    }
    if (_processor) {
        (void)_processor->RequestPreview(_place, pinPoint, _type, {}, false);
    }
    // Sent whether or not a processor is set or a preview appeared: it counts clicks, not
    // previews.
    AnalyticsHelper::TrackRegattaFinalRewardClicked(_place);
}

Engine::Ref<ChestPreviewBubble>
GameEventRewardPreviewProcessor::RequestPreview(int target, const Engine::Vector3& pinPoint,
                                                int type, Callback onComplete,
                                                bool forceUpdateLayout) {
    (void)type;
    const std::optional<ChestRewardData> content = LeaderboardPlaceRewardContent(target);
    if (!content) {
        return {};
    }
    // Decided before the bubble is looked at, so a medal chest opens its screen even where no
    // bubble is set. The empty result then means "no bubble", not "nothing shown".
    if (!content->MedalRewards().empty()) {
        GameEventLeaderboardInfoScreen::Show(
            "GameEventLeaderboardInfoScreen",
            GameEventLeaderboardInfoScreenParameters{.Place = target}, {}, false);
        return {};
    }
    if (!_previewBubble) {
        return {};
    }
    Rewards::Builder builder = Rewards::Construct();
    content->WriteToRewards(builder);
    // One bubble object serves all requests, so each request has to move it to its own pin.
    _previewBubble->SceneObject()->SetActive(true);
    _previewBubble->Transform().SetPosition(pinPoint);
    _previewBubble->Show(builder.Create(), -1, std::move(onComplete), forceUpdateLayout);
    return _previewBubble;
}

Engine::Ref<ChestPreviewBubble> GameEventRewardPreviewProcessor::GetPreviewBubble(int type) const {
    (void)type;
    return _previewBubble;
}

void GameEventRewardPreviewProcessor::SetPreviewBubble(
    Engine::Ref<ChestPreviewBubble> previewBubble, int type) {
    (void)type;
    _previewBubble = std::move(previewBubble);
}

RUNTIME_RECORD_CONVERSIONS(GameEventRewardPreviewProcessor)
ENGINE_COMPONENT_TYPE(GameEventRewardPreviewProcessor)

GameEventLeaderboardInfoScreen::GameEventLeaderboardInfoScreen() = default;

// Defined here because the header only forward-declares the types that the screen's fields refer
// to.
GameEventLeaderboardInfoScreen::~GameEventLeaderboardInfoScreen() = default;

// The order matters: the popup is made invisible before its content is built, and the show tweens
// start last, from the values set while hiding.
void GameEventLeaderboardInfoScreen::OnLoaded(const Parameters& parameters) {
    _place = parameters.Place;
    // Dropping earlier subscriptions first keeps one per button if the screen is loaded again.
    _taps.clear();
    if (_closeButton) {
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { InternalClose(); }));
    }
    if (_touchBlocker) {
        _taps.push_back(_touchBlocker->OnClick.Subscribe([this] { InternalClose(); }));
    }
    PrepareElementsBeforeShow();
    InitializeElements();
    RequestPreview(_place);
    UIScreen::OnLoaded(parameters);
    ShowElements();
}

void GameEventLeaderboardInfoScreen::PrepareElementsBeforeShow() {
    SetInteractable(false);
    if (_shade) {
        // Only the alpha is zeroed; the shade's own tint is kept for the fade.
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
    }
    if (_popupView) {
        _popupView->Transform().SetLocalScale({0, 0, 1});
        _popupView->SetAlpha(0);
    }
}

void GameEventLeaderboardInfoScreen::InitializeElements() {
    const auto controller = CurrentGameEventsController();
    const auto looks = controller != nullptr ? controller->ActiveEventViewContent() : nullptr;
    // Has to run before the cells are requested, since the colouring at the end of that step also
    // covers the decoration.
    if (_decorRoot && looks && looks->LeaderboardInfoPopupDecor()) {
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*looks->LeaderboardInfoPopupDecor(),
                                                               &_decorRoot->Transform());
    }
}

void GameEventLeaderboardInfoScreen::RequestPreview(int place) {
    // Cells of an earlier request are destroyed before the list is emptied; clearing alone would
    // leave their objects in the grid.
    for (const Engine::Ref<ProductViewItem>& item : _items) {
        if (item) {
            Engine::Object::Destroy(item->SceneObject().Get());
        }
    }
    _items.clear();
    const std::optional<ChestRewardData> content = LeaderboardPlaceRewardContent(place);
    if (!content) {
        return;
    }
    // Medals and equipment count as 1 each, and a medal also passes its level. A chest with the
    // medal island_builder, the item steel_sword_new and 50 gold gives three cells in that order.
    for (const MedalReward& medal : content->MedalRewards()) {
        CreateProductView(ProductsHelper::GetProduct(RewardType::Medal, ResourceType::None,
                                                     medal.Id(), 1, medal.Level()));
    }
    for (const EquipmentItem& item : content->EquipmentRewards()) {
        CreateProductView(
            ProductsHelper::GetProduct(RewardType::Item, ResourceType::None, item.Id(), 1, 0));
    }
    // A resource is identified by its type, so its id stays empty and the amount carries the
    // count.
    for (const auto& [type, amount] : content->ResourcesRewards()) {
        CreateProductView(ProductsHelper::GetProduct(RewardType::Resource, type, {}, amount, 0));
    }
    // The cells are in: the popup, its decoration and the cells take the event's colours.
    ApplyActiveEventScreenColors(*SceneObject());
}

// A product that cannot be made gets no cell.
void GameEventLeaderboardInfoScreen::CreateProductView(
    const std::shared_ptr<const IProduct>& product) {
    if (product == nullptr || !_rewardItemTemplate) {
        return;
    }
    // Without a grid the copy is made with no parent.
    Engine::Ref<ProductViewItem> cell = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_rewardItemTemplate, _rewardsGrid ? &_rewardsGrid->Transform() : nullptr);
    // Switched on explicitly, so the template itself can stay inactive.
    cell->SceneObject()->SetActive(true);
    cell->Init(product, ProductViewItem::ProductViewState::Common);
    _items.push_back(std::move(cell));
}

// The shade and the popup come in together; input comes with the show's start.
void GameEventLeaderboardInfoScreen::ShowElements() {
    if (_shade) {
        // Fades from the alpha of 0 set while hiding to 0.5 in 0.2 s, on unscaled time, so a
        // paused game doesn't stall it.
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kShowSeconds)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    if (_popupView) {
        Engine::UI::UiTweens::Fade(*_popupView, 1, kShowSeconds)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
        // The OutBack ease carries the scale slightly past 1 before it settles, while the alpha
        // fades in beside it.
        Engine::TransformTweens::Scale(_popupView->Transform(), {1, 1, 1}, kShowSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    // Runs as the tweens start, not when they end, so a tap within the 0.2 s can already close the
    // popup.
    SetInteractable(true);
}

// The close button, the touch blocker, the back button and ForceClose all end here, so the
// BeginClosing check guards every one of them.
void GameEventLeaderboardInfoScreen::InternalClose() {
    if (!BeginClosing()) {
        return;
    }
    // Stops show tweens still running, which would otherwise go on changing the shade and popup
    // during the close.
    Engine::Tweens::Kill(this);
    Close({});
}

void GameEventLeaderboardInfoScreen::ForceClose() {
    if (Interactable()) {
        InternalClose();
    }
}

void GameEventLeaderboardInfoScreen::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    // Before the show has started the press is suppressed instead of closing a half-built popup.
    if (Interactable()) {
        InternalClose();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The tap handlers capture this screen and the tweens use it as their id, so both are dropped
// before the base class tears down.
void GameEventLeaderboardInfoScreen::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardInfoScreen)

}  // namespace Game
