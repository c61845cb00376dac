/*
 * Shows one letter with its text and gifts, marks it read on opening and gives the gifts when the
 * player claims them. SetupScreen picks one of three states: a letter without rewards is claimed
 * at once, an already claimed one shows its gifts under a fader, and the rest wait for the claim
 * button. The gifts are turned into products once, and that same list is drawn as items and later
 * given. The message is laid out a frame later, when the state has settled whether the gifts row
 * takes up room. Closing plays a motion first and ends the screen after it.
 */
#include "meta_screens/mail/mail_message_screen.h"

#include <algorithm>
#include <cstddef>

#include "extensions/core/engine_classes_extensions.h"
#include "game/liveops/game_letter.h"
#include "liveops/mail/mail_service.h"
#include "meta_screens/mail/mail_popup_motion.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "social/achievement_manager.h"
#include "store/rewards/product.h"
#include "store/rewards/reward_utils.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// More gifts than this scroll, and stand from the left instead of the centre.
constexpr std::size_t kGiftsInView = 3;

// The least height of a short message's view while the gifts row shows.
constexpr float kMessageHeightBesideGifts = 210;

// Gives null for a missing letter and for one that is not a GameLetter, so callers must check. The
// pointer is borrowed and lasts only as long as the letter.
const GameLetter* GameLetterOf(const Loomwork::Mail::LetterPtr& letter) {
    return dynamic_cast<const GameLetter*>(letter.get());
}

// The letter's gifts as products; a gift of no amount (or a negative one) is left out, so a
// hostile letter can never take from the player.
std::vector<std::shared_ptr<IProduct>> GiftsOf(const GameLetter& letter) {
    // The attachment and its rewards are used without a check, so the caller must have seen
    // HasRewards first, as SetupScreen does.
    std::vector<std::shared_ptr<IProduct>> gifts;
    for (std::shared_ptr<IProduct>& product :
         RewardUtils::GetRewardProducts(*letter.Attachment()->GetRewards())) {
        // Amounts of 5, 0 and -2 leave just the first gift; the other two are logged.
        if (product->Amount() <= 0) {
            Runtime::Console::LogError("Letter " + letter.Id() + ": the gift "
                                       + product->AnalyticsRepresentation()
                                       + " gives nothing and is left out.");
            continue;
        }
        gifts.push_back(std::move(product));
    }
    return gifts;
}

}  // namespace

void MailMessageScreen::OnLoaded(const MailMessageParameters& parameters) {
    _parameters = parameters;
    // Either button may be absent from the scene. The handlers capture this, so their
    // subscriptions are kept and dropped in OnDestroy.
    for (const auto& button : {_closeButton, _blockerButton}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(parameters);
    SetupScreen();
    // Comes after the setup, so the popup moves in with its text and gifts already filled.
    MailPopupMotion::In(this, _blockerImage.Get(), _popupGroup.Get(), parameters.ShowImmediately);
}

void MailMessageScreen::SetupScreen() {
    const Loomwork::Mail::LetterPtr& letter = _parameters.MailData;
    // Without a letter the popup still opens, with what the scene was authored with, and can be
    // closed.
    if (!letter) {
        return;
    }
    Loomwork::Mail::MailService::Instance().ReadLetter(letter);
    if (_titleText) {
        _titleText->SetText(letter->Title().value_or(""));
    }
    if (_messageText) {
        _messageText->SetText(letter->Message().value_or(""));
    }
    // The routine yields before it measures, so it sees the gifts group as the state chosen below
    // has left it, although it is started first.
    StartRoutine(LayoutMessageNextFrame());
    const GameLetter* game = GameLetterOf(letter);
    if (game == nullptr || !game->HasRewards()) {
        // The button says OK and closes, and the letter is claimed now.
        if (_mailGiftItemTemplate) {
            _mailGiftItemTemplate->SceneObject()->SetActive(false);
        }
        if (_claimButton) {
            _subscriptions.push_back(_claimButton->OnClick.Subscribe([this] { Close(); }));
        }
        SetClaimed();
        SetScreenState(ScreenState::Message);
        return;
    }
    // No claim handler is bound in this case, so the gifts are only shown and cannot be given a
    // second time.
    if (letter->IsClaimed()) {
        SetClaimed();
        SetScreenState(ScreenState::Claimed);
    } else {
        if (_claimButton) {
            _subscriptions.push_back(
                _claimButton->OnClick.Subscribe([this] { OnClaimButtonClicked(); }));
        }
        SetScreenState(ScreenState::GetGifts);
    }
    // Must come before CreateGifts, which draws this list and decides by its size whether the row
    // scrolls.
    _products = GiftsOf(*game);
    CreateGifts();
}

void MailMessageScreen::CreateGifts() {
    if (_mailGiftItemTemplate && _mailGiftsParent) {
        for (const std::shared_ptr<IProduct>& product : _products) {
            const Engine::Ref<MailGiftItem> item =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_mailGiftItemTemplate, &_mailGiftsParent->Transform());
            // The template may be inactive in the scene, and a copy would then be inactive too.
            item->SceneObject()->SetActive(true);
            item->SetProduct(*product);
        }
        // Hidden once the copies are made, so that it does not stand in the row as one more gift.
        _mailGiftItemTemplate->SceneObject()->SetActive(false);
    }
    if (_giftsScrollRect) {
        _giftsScrollRect->SetHorizontal(GiftsScroll());
    }
    if (_mailGiftsParent) {
        // With four gifts the pivot is at the left edge and the row grows to the right from there;
        // with two it is in the middle and the row grows both ways.
        _mailGiftsParent->SetPivot(GiftsScroll() ? Engine::Vector2{0, 0.5F}
                                                 : Engine::Vector2{0.5F, 0.5F});
        const Engine::Vector2 at = _mailGiftsParent->AnchoredPosition();
        // The sideways offset is cleared to suit the pivot just set, while the height keeps the
        // scene's value.
        _mailGiftsParent->SetAnchoredPosition({0, at.y});
    }
}

// The content takes the message's wrapped height (a scene cannot size it to its text); a message
// that fits shrinks its view to itself, between the gifts row's least height and the view's.
Engine::Routine MailMessageScreen::LayoutMessageNextFrame() {
    // Waits a frame, so that the text and the gifts row are in place before anything is measured.
    co_yield nullptr;
    if (!_messageScrollRect || !_messageContent || !_messageViewport || !_messageText) {
        co_return;
    }
    // Axis 1 is the vertical one, so this is the height the text wants at its current width.
    const float content = Engine::UI::LayoutUtility::GetPreferredSize(
        *_messageText->SceneObject()->GetComponent<Engine::UI::RectTransform>(), 1);
    _messageContent->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, content);
    // Read before the view is resized below, since it serves as the upper limit for the view's
    // height.
    const float viewport = _messageViewport->Rect().height;
    _messageLaidOut = true;
    // A message exactly as high as the viewport takes this branch too, and the view keeps its
    // size.
    if (content >= viewport) {
        _messageScrollRect->SetVertical(true);
        if (_bottomScrollFader) {
            _bottomScrollFader->SetActive(true);
        }
        co_return;
    }
    const bool giftsShown = _giftsGroup && _giftsGroup->SceneObject()->ActiveInHierarchy();
    // The least height may not exceed the viewport, because std::clamp needs its lower bound to be
    // no greater than its upper. With a viewport of 500 and gifts shown, a message of 120 gets a
    // view of 210 and one of 300 gets 300; without gifts the 120 stays 120. With a viewport of 180
    // the least drops from 210 to 180.
    const float least = std::min(giftsShown ? kMessageHeightBesideGifts : 0.0F, viewport);
    const auto view = _messageScrollRect->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    view->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                    std::clamp(content, least, viewport));
    if (_bottomScrollFader) {
        _bottomScrollFader->SetActive(false);
    }
    _messageScrollRect->SetVertical(false);
}

// Settled by the layout routine; before that has run, this tells the scroll view's setting from
// the scene.
bool MailMessageScreen::MessageScrolls() const {
    return _messageScrollRect && _messageScrollRect->Vertical();
}

// The height of the scroll view itself, which shrinks for a short message, and not that of the
// text inside it. Without a scroll view it is 0.
float MailMessageScreen::MessageViewHeight() const {
    return _messageScrollRect ? _messageScrollRect->SceneObject()
                                    ->GetComponent<Engine::UI::RectTransform>()
                                    ->Rect()
                                    .height
                              : 0.0F;
}

// Three gifts still stand centred and the fourth starts the scrolling. The answer holds only once
// _products is filled.
bool MailMessageScreen::GiftsScroll() const {
    return _products.size() > kGiftsInView;
}

// Falls back to the default for a missing letter, one that is not a GameLetter, one without an
// attachment and one whose custom placement is empty.
std::string MailMessageScreen::Placement() const {
    const GameLetter* game = GameLetterOf(_parameters.MailData);
    const bool named =
        game != nullptr && game->Attachment() && !game->Attachment()->CustomPlacement().empty();
    return named ? game->Attachment()->CustomPlacement() : kDefaultPlacement;
}

void MailMessageScreen::OnClaimButtonClicked() {
    if (_isClaimed) {
        return;
    }
    // Another screen on the same letter may have claimed it since this one opened.
    const bool claimedElsewhere = _parameters.MailData->IsClaimed();
    // The claim is recorded before the gifts are given, so a further click in the meantime ends at
    // the check above.
    SetClaimed();
    if (!claimedElsewhere) {
        RewardUtils::GiveReward(_products, Placement(), nullptr, false);
        ReportLeaderboardPlace();
    }
    // Reached in both cases: when the letter was claimed elsewhere the screen still shows it as
    // claimed, but gives and reports nothing.
    SetScreenState(ScreenState::Claimed);
}

// Called only after gifts were given, so a letter that was already claimed on opening sends no
// second report.
void MailMessageScreen::ReportLeaderboardPlace() const {
    const GameLetter* game = GameLetterOf(_parameters.MailData);
    if (game == nullptr || game->LetterType() != GameLetterType::LeaderboardPlaceReward) {
        return;
    }
    // Not checked for null: the claim handler is bound only for letters with rewards, whose
    // attachment GiftsOf has already used.
    const GameLetterAttachment& attachment = *game->Attachment();
    // Without a place there is nothing to tell the achievements; the report says -1.
    const std::optional<std::int32_t>& place = attachment.LeaderboardPlace();
    // A place of 2 goes to both the achievements and the report. If there is no achievement
    // manager, the report is still sent.
    if (place) {
        if (const auto achievements = AchievementManager::Instance()) {
            achievements->OnLeaderBoardCompleted(attachment.GameEventID(), *place);
        }
    }
    AnalyticsHelper::TrackLeaderboardEnd(attachment.GameEventID(), attachment.LeaderboardName(),
                                         place.value_or(-1), attachment.GetRewards());
}

// The flag stops this screen's own button, while the service's claim is what other screens on the
// letter see.
void MailMessageScreen::SetClaimed() {
    _isClaimed = true;
    Loomwork::Mail::MailService::Instance().ClaimLetter(_parameters.MailData);
}

void MailMessageScreen::SetScreenState(ScreenState state) {
    // Setting the current state again touches nothing, so an object changed from outside is not
    // put right by a repeated call.
    if (state == _currentScreenState) {
        return;
    }
    _currentScreenState = state;
    // Scene parts are optional, and one that is not set is passed over.
    const auto show = [](const Engine::Ref<Engine::SceneObject>& object, bool active) {
        if (object) {
            object->SetActive(active);
        }
    };
    show(_okText, state == ScreenState::Message);
    show(_claimText, state == ScreenState::GetGifts);
    show(_claimedText, state == ScreenState::Claimed);
    show(_giftsFader, state == ScreenState::Claimed);
    // The gifts stay visible after the claim, under the fader, and only a plain message hides the
    // whole group.
    if (_giftsGroup) {
        _giftsGroup->SceneObject()->SetActive(state == ScreenState::Claimed
                                              || state == ScreenState::GetGifts);
    }
    if (_claimButton) {
        _claimButton->SetInteractable(state == ScreenState::Message
                                      || state == ScreenState::GetGifts);
    }
    // The button's look is switched apart from whether it takes clicks, so both have to change
    // with the state.
    if (_claimButtonStateModule) {
        _claimButtonStateModule->SetIsButtonActive(state != ScreenState::Claimed);
    }
}

void MailMessageScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // During the opening or closing motion the press is used up here, so it neither closes the
    // popup early nor goes on to another handler.
    if (!Interactable() || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void MailMessageScreen::Close(const MailMessageResult& result) {
    // BeginClosing is asked only while the screen is active, and a refusal ends the call, so
    // repeated presses do not start a second closing motion.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // Drops a layout that is still waiting for its frame, which would otherwise resize the message
    // while the popup moves out.
    StopAllRoutines();
    MailPopupMotion::Out(this, _blockerImage.Get(), _popupGroup.Get(),
                         [self = Engine::Ref<MailMessageScreen>::From(this), result] {
                             // The screen may be destroyed before the motion ends, and the
                             // reference is then empty. The base Close is named outright, because
                             // a plain Close would come back to this override.
                             if (self) {
                                 self->UIScreen::Close(result);
                             }
                         });
}

void MailMessageScreen::OnDestroy() {
    // Motions started for this screen and the click handlers both refer to it, so they end before
    // the base class tears it down.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MailMessageScreen)

}  // namespace Game
