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
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mail_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// More rows than this scroll.
constexpr std::size_t kRowsInView = 4;

bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) {
        return std::isspace(c) != 0;
    });
}

// A game letter of the Common kind with something to show; another letter with a title or a
// message. The leaderboards' reward letters get no row here.
bool IsCommonLetter(const Loomwork::Mail::ILetter& letter) {
    if (const auto* game = dynamic_cast<const GameLetter*>(&letter)) {
        return game->LetterType() == GameLetterType::Common && !game->IsEmpty();
    }
    return !IsBlank(letter.Title()) || !IsBlank(letter.Message());
}

bool HasRewards(const Loomwork::Mail::ILetter& letter) {
    const auto* game = dynamic_cast<const GameLetter*>(&letter);
    return game != nullptr && game->HasRewards();
}

bool ShowsUpdateInfo() {
    return GameSettings::IsReady() && GameSettings::Get().Mail().ShowUpdateInfoMessage();
}

// Unclaimed first, then the newest; letters without a receive time after those with one.
bool ComesFirst(const Loomwork::Mail::LetterPtr& a, const Loomwork::Mail::LetterPtr& b) {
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
    return at ? at->ToString().substr(0, std::string("MM/dd/yyyy").size()) : std::string();
}

}  // namespace

void MailListScreen::OnLoaded(const MailListParameters& parameters) {
    _parameters = parameters;
    for (const auto& button : {_closeButton, _blockerButton}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(parameters);
    CreateInboxLetters(parameters.Mails);
    AnimateIn(parameters.ShowImmediately);
}

void MailListScreen::CreateInboxLetters(const Loomwork::Mail::LettersPtr& mails) {
    _rows.clear();
    std::vector<Loomwork::Mail::LetterPtr> letters;
    if (mails) {
        for (const Loomwork::Mail::LetterPtr& letter : *mails) {
            if (letter) {
                letters.push_back(letter);
            }
        }
    }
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
            continue;
        }
        if (!IsCommonLetter(*letter)) {
            continue;
        }
        if (const auto row = CreateLetterView(letter)) {
            row->LoomButton()->OnClick.Add(
                [this, weak = Engine::Ref<UIMailMessage>(row)] { OnMailPressed(weak); });
        }
    }
    if (_mailElementTemplate) {
        _mailElementTemplate->SceneObject()->SetActive(false);
    }
    if (_emptyMailboxText) {
        _emptyMailboxText->SetActive(_rows.empty());
    }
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

Engine::Ref<UIMailMessage>
MailListScreen::CreateLetterView(const Loomwork::Mail::LetterPtr& letter) {
    if (!_mailElementTemplate || !_mailsParent) {
        return {};
    }
    const Engine::Ref<UIMailMessage> row = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_mailElementTemplate, &_mailsParent->Transform());
    row->SceneObject()->SetActive(true);
    const bool claimed = letter->IsClaimed();
    row->SetMessageIcon(claimed               ? _messageReadedSprite
                        : HasRewards(*letter) ? _presentBoxSprite
                                              : _messageSprite);
    row->SetTitle(letter->Title().value_or(""));
    row->SetDate(ShortDate(letter->ReceivedAt()));
    row->SetIsActual(!claimed);
    row->SetMailData(letter);
    _rows.push_back(row);
    return row->LoomButton() ? row : Engine::Ref<UIMailMessage>();
}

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
    MailMessageScreen::Show(std::move(parameters),
                            [this, row, self = Engine::Ref<MailListScreen>::From(this)](
                                const MailMessageResult& result) {
                                if (self && row && result.GiftClaimed) {
                                    MarkHandled(*row);
                                }
                            });
}

void MailListScreen::OnUpdateInfoMailPressed(const Engine::Ref<UIMailMessage>& row) {
    if (!row) {
        return;
    }
    GameUpdateInfoScreen::Show();
    MarkHandled(*row);
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    service.ReadLetter(row->MailData());
    service.ClaimLetter(row->MailData());
}

void MailListScreen::AnimateIn(bool immediately) {
    MailPopupMotion::In(this, _blockerImage.Get(), _popupGroup.Get(), immediately);
}

void MailListScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!Interactable() || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void MailListScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    MailPopupMotion::Out(this, _blockerImage.Get(), _popupGroup.Get(),
                         [self = Engine::Ref<MailListScreen>::From(this), result] {
                             if (self) {
                                 self->UIScreen::Close(result);
                             }
                         });
}

void MailListScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MailListScreen)

}  // namespace Game
