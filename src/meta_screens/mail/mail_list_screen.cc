/*
 * Turns the letters it is given into sorted, tappable rows and opens the matching screen on a tap.
 * Each letter first passes through the kind tests in the unnamed namespace, which return the
 * letter to show, perhaps as a copy with texts and gifts filled in, or nothing, in which case it
 * gets no row. OnLoaded keeps the parameters, builds the rows, starts the motion and then opens a
 * letter by kind if asked, which needs the rows to exist. Taps end in MarkHandled, which changes
 * the row's look, while the letters themselves are changed through the mail service.
 */
#include "meta_screens/mail/mail_list_screen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/liveops/game_letter.h"
#include "game/liveops/local_mail_composer.h"
#include "liveops/mail/mail_service.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/mail_message_screen.h"
#include "meta_screens/mail/mail_popup_motion.h"
#include "meta_screens/mail/ui_mail_message.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/equipment_item.h"
#include "resources/resource_pairs.h"
#include "resources/rewards.h"
#include "settings/clans_settings.h"
#include "settings/game_event_leaderboard_settings.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/leaderboard_mail_data.h"
#include "settings/mail_settings.h"
#include "settings/regatta_settings.h"
#include "settings/reward_chests_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// More rows than this scroll.
constexpr std::size_t kRowsInView = 4;

// Absent, empty and all-whitespace texts count alike, since all_of is true for an empty range. The
// unsigned char matters because isspace is undefined for negative values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) {
        return std::isspace(c) != 0;
    });
}

// A game letter of the Common kind with something to show; another letter with a title or a
// message.
bool IsCommonLetter(const Loomwork::Mail::ILetter& letter) {
    // A game letter is judged by its kind alone: one of another kind is refused here even if it
    // has a title.
    if (const auto* game = dynamic_cast<const GameLetter*>(&letter)) {
        return game->LetterType() == GameLetterType::Common && !game->IsEmpty();
    }
    return !IsBlank(letter.Title()) || !IsBlank(letter.Message());
}

// A letter that is not a game letter counts as having no gifts.
bool HasRewards(const Loomwork::Mail::ILetter& letter) {
    const auto* game = dynamic_cast<const GameLetter*>(&letter);
    return game != nullptr && game->HasRewards();
}

// Fills an empty text from its key (with the letter's number as argument when it has one); a key
// without a translation gives the fallback, logged. False: the text stays as it was.
bool TrySetStringIfRequired(std::optional<std::string>& text, const std::string& key,
                            const char* fallback, const std::string& errorMessage,
                            const std::optional<std::int32_t>& argument) {
    // A text sent with the letter wins over the key. An empty key also ends here, without a log
    // entry.
    if (!IsBlank(text) || key.empty()) {
        return false;
    }
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    std::string localized;
    // A service that is absent or not yet ready leaves `localized` empty, so it is handled like a
    // missing translation.
    if (service && service->IsReady()) {
        localized = argument ? service->GetLocalizedString(key, *argument)
                             : service->GetLocalizedString(key);
    }
    if (localized.empty()) {
        Runtime::Console::LogError(errorMessage);
        localized = fallback;
    }
    // The fallback counts as filled too, so the caller makes a copy of the letter for it.
    text = std::move(localized);
    return true;
}

// A leaderboard letter's empty title and message from the board's letter keys (those for a
// letter with gifts, or without), the message with the place or score as argument; true when
// either was filled.
bool FillLetterTexts(std::optional<std::string>& title, std::optional<std::string>& message,
                     const LeaderboardMailData& keys, bool rewarded, const char* titleFallback,
                     const std::string& board, const std::optional<std::int32_t>& argument) {
    const auto missing = [&board](const char* key) {
        return std::string("[MAIL] Missing ") + key
               + " key in event settings for leaderboard : " + board;
    };
    // Both results are stored before they are combined; joining the two calls with || would skip
    // the message whenever the title was filled.
    const bool titled = TrySetStringIfRequired(
        title, rewarded ? keys.TitleKey() : keys.NoRewardTitleKey(), titleFallback,
        missing(rewarded ? "TitleKey" : "NoRewardTitleKey"), std::nullopt);
    const bool written =
        TrySetStringIfRequired(message, rewarded ? keys.MessageKey() : keys.NoRewardMessageKey(),
                               rewarded ? "Your reward." : "No reward.",
                               missing(rewarded ? "MessageKey" : "NoRewardMessageKey"), argument);
    return titled || written;
}

bool NamesTheRegatta(const std::string& leaderboardName) {
    // Works on a lower-case copy and accepts two spellings, so "Summer_REGATTA" and "regata_2"
    // both match.
    std::string lower = leaderboardName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("regatta") != std::string::npos || lower.find("regata") != std::string::npos;
}

// The clan race's reward letter as its row shows it: the stored letter, or a copy whose empty
// texts the race's letter keys fill; none for a letter of another kind.
std::optional<Loomwork::Mail::LetterPtr> RegattaLetter(const Loomwork::Mail::LetterPtr& stored) {
    // The cast of a null pointer gives null, so an empty letter leaves here as well.
    const auto* letter = dynamic_cast<const GameLetter*>(stored.get());
    if (letter == nullptr || !letter->Attachment()) {
        return std::nullopt;
    }
    const GameLetterType type = letter->LetterType();
    const GameLetterAttachment& attachment = *letter->Attachment();
    // Live events use the place reward kind too, so the board's name decides. A letter refused
    // here is offered to EventLeaderboardLetter next.
    if ((type != GameLetterType::LeaderboardPlaceReward
         && type != GameLetterType::LeaderboardScoreReward)
        || !NamesTheRegatta(attachment.LeaderboardName())) {
        return std::nullopt;
    }
    const bool place = type == GameLetterType::LeaderboardPlaceReward;
    // The letter keys can't be read yet; the letter still gets its row, with the texts it came
    // with.
    if (!GameSettings::IsReady()) {
        return stored;
    }
    const RegattaSettings& regatta = GameSettings::Get().Regatta();
    const LeaderboardMailData& keys =
        place ? regatta.PlaceRewardLetterContent() : regatta.ScoreRewardLetterContent();
    // Absent gifts and an empty bundle are treated alike, and both choose the texts for a letter
    // without a reward.
    const bool rewarded = attachment.GetRewards() && attachment.GetRewards()->Count() > 0;
    std::optional<std::string> title = letter->Title();
    std::optional<std::string> message = letter->Message();
    // The message's number follows the kind: the place for a place reward, the score for a score
    // reward.
    const bool changed =
        FillLetterTexts(title, message, keys, rewarded, "Regatta", attachment.LeaderboardName(),
                        place ? attachment.LeaderboardPlace() : attachment.LeaderboardScore());
    // With nothing filled the stored letter itself is shown, and no copy is made.
    if (!changed) {
        return stored;
    }
    return letter->WithTexts(std::move(title), std::move(message), attachment);
}

// The gifts of a live event's leaderboard place: its chest's contents as a bundle; none when the
// place has no chest or the chest is unknown.
std::optional<Rewards> PlaceChestRewards(const GameEventLeaderboardSettings& board, int place) {
    // An unknown chest id and a place without a chest both end as null here, and the caller logs
    // the failure.
    const std::optional<std::string> chestId = board.GetRewardChestIdByPlace(place);
    const RewardTierChest* chest =
        chestId ? GameSettings::Get().RewardChests().GetTierChest(*chestId) : nullptr;
    if (chest == nullptr) {
        return std::nullopt;
    }
    const ChestRewardData content = chest->GetRewardContent(false);
    std::vector<ResourceIntPair> resources;
    for (const auto& [type, amount] : content.ResourcesRewards()) {
        resources.emplace_back(type, amount);
    }
    std::vector<EquipmentReward> equipments;
    for (const EquipmentItem& item : content.EquipmentRewards()) {
        equipments.emplace_back(item.Id(), item.Rarity(), item.StoredLevel(), false);
    }
    return Rewards::Builder()
        .AddResources(resources)
        .AddEquipments(equipments)
        .AddMedals(content.MedalRewards())
        .Create();
}

// A live event's leaderboard place letter as its row shows it: a copy carrying the event's id,
// the leaderboards' reward placement, the place's chest when the server sent no gifts and its
// empty texts filled from the board's letter keys. None for a letter of another kind, or one
// whose gifts cannot be found (logged).
std::optional<Loomwork::Mail::LetterPtr> EventLeaderboardLetter(const GameLetter& letter) {
    // The attachment is tested before its fields are read, and the settings must be ready because
    // the board is looked up in them below.
    if (letter.LetterType() != GameLetterType::LeaderboardPlaceReward || !letter.Attachment()
        || letter.Attachment()->LeaderboardName().empty()
        || !letter.Attachment()->LeaderboardPlace() || !GameSettings::IsReady()) {
        return std::nullopt;
    }
    // A copy, so that the gifts and ids set below stay out of the stored letter. `name` refers
    // into this copy and may be used only until the attachment is moved at the end.
    GameLetterAttachment attachment = *letter.Attachment();
    const std::string& name = attachment.LeaderboardName();
    const int place = *attachment.LeaderboardPlace();
    const GameSettings& settings = GameSettings::Get();
    const GameEventSettings* event =
        settings.GameEventsSettings().TryGetSettingsByLeaderboardId(name);
    if (event == nullptr || !event->LeaderboardChallengeSettings()
        || !event->LeaderboardChallengeSettings()->_leaderBoardSettings) {
        return std::nullopt;
    }
    const GameEventLeaderboardSettings& board =
        *event->LeaderboardChallengeSettings()->_leaderBoardSettings;
    // Only absent gifts are replaced by the chest. A bundle that was sent empty stays empty and
    // leads to the texts without a reward.
    if (!attachment.GetRewards()) {
        std::optional<Rewards> rewards = PlaceChestRewards(board, place);
        if (!rewards) {
            Runtime::Console::LogError(
                "[MAIL]: Can't find rewards in event settings for leaderboard '" + name + "'.");
            return std::nullopt;
        }
        attachment.SetRewards(std::move(*rewards));
    }
    attachment.SetCustomPlacement(settings.LeaderboardsSettings().RewardsAnalyticsPlacement());
    attachment.SetGameEventID(event->Id());
    // Gifts are present by now, either sent with the letter or set from the chest above.
    const bool rewarded = attachment.GetRewards()->Count() > 0;
    std::optional<std::string> title = letter.Title();
    std::optional<std::string> message = letter.Message();
    // The result is not needed: the attachment has changed, so a copy is returned in either case.
    FillLetterTexts(title, message, board.MailData(), rewarded,
                    rewarded ? "Event Reward" : "Event Complete", name, place);
    return letter.WithTexts(std::move(title), std::move(message), std::move(attachment));
}

// A missing list counts as 0, and empty entries are passed over.
int ClaimedCount(const Loomwork::Mail::LettersPtr& mails) {
    int claimed = 0;
    if (mails) {
        for (const Loomwork::Mail::LetterPtr& letter : *mails) {
            claimed += letter && letter->IsClaimed() ? 1 : 0;
        }
    }
    return claimed;
}

bool ShowsUpdateInfo() {
    return GameSettings::IsReady() && GameSettings::Get().Mail().ShowUpdateInfoMessage();
}

// Unclaimed first, then the newest; letters without a receive time after those with one.
bool ComesFirst(const Loomwork::Mail::LetterPtr& a, const Loomwork::Mail::LetterPtr& b) {
    // Claimed state outranks time: an unclaimed letter without a time still stands before a
    // claimed one with a time. Two letters that tie give false both ways, as sorting requires.
    if (a->IsClaimed() != b->IsClaimed()) {
        return !a->IsClaimed();
    }
    const auto atA = a->ReceivedAt();
    const auto atB = b->ReceivedAt();
    if (atA.has_value() != atB.has_value()) {
        return atA.has_value();
    }
    return atA && *atA > *atB;
}

// The invariant culture's short date.
std::string ShortDate(const std::optional<Runtime::DateTime>& at) {
    // Keeps the first ten characters, the length of the pattern, which cuts off the time of day.
    // It relies on ToString starting with the date in that form.
    return at ? at->ToString().substr(0, std::string("MM/dd/yyyy").size()) : std::string();
}

}  // namespace

void MailListScreen::OnLoaded(const MailListParameters& parameters) {
    // Stored first, because AutoOpen and the tap handler read the letters from here.
    _parameters = parameters;
    // Tapping outside the popup closes it just like the close button; the subscriptions are kept
    // until OnDestroy.
    for (const auto& button : {_closeButton, _blockerButton}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(parameters);
    CreateInboxLetters(parameters.Mails);
    AnimateIn(parameters.ShowImmediately);
    // Comes after the rows are built, since the letter is opened through its row.
    if (parameters.AutoOpenType) {
        AutoOpen(*parameters.AutoOpenType);
    }
    // False stands for the list itself; OnMailPressed reports an opened letter with true.
    AnalyticsHelper::TrackMailScreenOrMessageOpened(false, ClaimedCount(parameters.Mails));
}

void MailListScreen::AutoOpen(GameLetterType type) {
    if (!_parameters.Mails) {
        return;
    }
    // Goes by the order of the given list, not by that of the rows. The first letter of the kind
    // decides: if it has no row, nothing opens and later ones are not tried.
    for (const Loomwork::Mail::LetterPtr& letter : *_parameters.Mails) {
        const auto* game = dynamic_cast<const GameLetter*>(letter.get());
        if (game == nullptr || game->LetterType() != type) {
            continue;
        }
        // By id: a row may hold the letter's localized copy.
        const auto row = std::find_if(_rows.begin(), _rows.end(), [&letter](const auto& each) {
            return each && each->MailData() && each->MailData()->Id() == letter->Id();
        });
        if (row != _rows.end()) {
            OnMailPressed(*row);
        }
        return;
    }
}

void MailListScreen::CreateInboxLetters(const Loomwork::Mail::LettersPtr& mails) {
    _rows.clear();
    std::vector<Loomwork::Mail::LetterPtr> letters;
    if (mails) {
        // Empty entries are dropped here because ComesFirst reads both letters without a check.
        for (const Loomwork::Mail::LetterPtr& letter : *mails) {
            if (letter) {
                letters.push_back(letter);
            }
        }
    }
    // Stable, so letters that tie keep the order they came in.
    std::stable_sort(letters.begin(), letters.end(), ComesFirst);
    bool updateInfoShown = false;
    for (const Loomwork::Mail::LetterPtr& letter : letters) {
        if (letter->Id() == LocalMailComposer::UpdateInfoMailId) {
            // One row at most, and none while the settings hide it.
            if (!updateInfoShown && ShowsUpdateInfo()) {
                updateInfoShown = true;
                if (const auto row = CreateLetterView(letter)) {
                    row->LoomButton()->OnClick.Add([this, weak = Engine::Ref<UIMailMessage>(row)] {
                        OnUpdateInfoMailPressed(weak);
                    });
                }
            }
            // Reached for a hidden or repeated update letter too, which keeps it from getting an
            // ordinary row further down.
            continue;
        }
        // The clan race is asked first, as its place letters also have the kind that
        // EventLeaderboardLetter looks for. What neither takes must be a common letter to be
        // shown.
        std::optional<Loomwork::Mail::LetterPtr> shown = RegattaLetter(letter);
        if (const auto* game = dynamic_cast<const GameLetter*>(letter.get()); !shown && game) {
            shown = EventLeaderboardLetter(*game);
        }
        if (!shown && IsCommonLetter(*letter)) {
            shown = letter;
        }
        if (!shown) {
            continue;
        }
        // An empty result means that there is no button to hook, so the button needs no check
        // inside.
        if (const auto row = CreateLetterView(*shown)) {
            row->LoomButton()->OnClick.Add(
                [this, weak = Engine::Ref<UIMailMessage>(row)] { OnMailPressed(weak); });
        }
    }
    if (_mailElementTemplate) {
        _mailElementTemplate->SceneObject()->SetActive(false);
    }
    // Goes by the rows made, not the letters received: a mailbox holding only letters that can't
    // be shown reads as empty.
    if (_emptyMailboxText) {
        _emptyMailboxText->SetActive(_rows.empty());
    }
    // Four rows stand still and the fifth turns scrolling on, together with both faders.
    const bool scrolls = _rows.size() > kRowsInView;
    for (const auto& fader : {_topScrollFader, _bottomScrollFader}) {
        if (fader) {
            fader->SetActive(scrolls);
        }
    }
    if (_scrollRect) {
        _scrollRect->SetVertical(scrolls);
    }
}

// True only when the scroll view and both faders exist and are on, the state CreateInboxLetters
// sets for a long list.
bool MailListScreen::IsScrollable() const {
    return _scrollRect && _scrollRect->Vertical() && _topScrollFader
           && _topScrollFader->ActiveSelf() && _bottomScrollFader
           && _bottomScrollFader->ActiveSelf();
}

Engine::Ref<UIMailMessage>
MailListScreen::CreateLetterView(const Loomwork::Mail::LetterPtr& letter) {
    if (!_mailElementTemplate || !_mailsParent) {
        return {};
    }
    const Engine::Ref<UIMailMessage> row = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_mailElementTemplate, &_mailsParent->Transform());
    row->SceneObject()->SetActive(true);
    const bool claimed = letter->IsClaimed();
    // Claimed is tested first, so a claimed letter shows the read icon even if it had gifts.
    row->SetMessageIcon(claimed               ? _messageReadedSprite
                        : HasRewards(*letter) ? _presentBoxSprite
                                              : _messageSprite);
    row->SetTitle(letter->Title().value_or(""));
    row->SetDate(ShortDate(letter->ReceivedAt()));
    row->SetIsActual(!claimed);
    // The row keeps the letter as shown, filled copy included, and this is what a tap opens.
    row->SetMailData(letter);
    _rows.push_back(row);
    // A row without a button stays in the list and counts for scrolling, but the caller gets an
    // empty reference and adds no tap handler.
    return row->LoomButton() ? row : Engine::Ref<UIMailMessage>();
}

// Gives the row the look that a claimed letter gets on creation, without rebuilding or re-sorting
// the list; the letter itself is not touched.
void MailListScreen::MarkHandled(UIMailMessage& row) const {
    row.SetIsActual(false);
    row.SetMessageIcon(_messageReadedSprite);
}

void MailListScreen::OnMailPressed(const Engine::Ref<UIMailMessage>& row) {
    // One letter screen at a time: a second tap, or a tap on another row, waits for it.
    if (!row || Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>()) {
        return;
    }
    MailMessageParameters parameters;
    parameters.MailData = row->MailData();
    // The answer comes when the letter's screen closes, and the list or the row may be gone by
    // then, so both are checked. Closing without taking the gift leaves the row as it was.
    MailMessageScreen::Show(std::move(parameters),
                            [this, row, self = Engine::Ref<MailListScreen>::From(this)](
                                const MailMessageResult& result) {
                                if (self && row && result.GiftClaimed) {
                                    MarkHandled(*row);
                                }
                            });
    AnalyticsHelper::TrackMailScreenOrMessageOpened(true, ClaimedCount(_parameters.Mails));
}

void MailListScreen::OnUpdateInfoMailPressed(const Engine::Ref<UIMailMessage>& row) {
    if (!row) {
        return;
    }
    GameUpdateInfoScreen::Show();
    // Marked at once, without waiting for the info screen's result, and then read and claimed
    // through the service, in that order.
    MarkHandled(*row);
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    service.ReadLetter(row->MailData());
    service.ClaimLetter(row->MailData());
}

void MailListScreen::AnimateIn(bool immediately) {
    MailPopupMotion::In(this, _blockerImage.Get(), _popupGroup.Get(), immediately);
}

void MailListScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // While the list takes no taps or is already closing, the press is suppressed instead of being
    // passed on.
    if (!Interactable() || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void MailListScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The second of two quick taps on the close buttons ends here, so the closing motion starts
    // once.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The base class closes the screen when the motion calls back. The result is copied into the
    // callback, because the parameter is a reference that need not last that long.
    MailPopupMotion::Out(this, _blockerImage.Get(), _popupGroup.Get(),
                         [self = Engine::Ref<MailListScreen>::From(this), result] {
                             if (self) {
                                 self->UIScreen::Close(result);
                             }
                         });
}

void MailListScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    // The button handlers hold a bare `this`, so they are dropped before the base class is torn
    // down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MailListScreen)

}  // namespace Game
