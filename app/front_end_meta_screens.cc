/*
 * Describes the mail, settings, language, social, save and story screens in words as the player
 * would see them. Most of it polls: callbacks given to EachFrame find a screen, build a text from
 * its objects and call FrontEnd::Show when that text or an open flag changes. Three watch classes
 * keep the last texts for mail, settings and language, while the smaller checks keep one shared
 * value inside their lambda. Story lines and the social widget's badge come from subscriptions
 * instead. Inactive screens are treated as closed, which resets the memory so that the next
 * opening is told again.
 */
#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "extensions/sound/i_audio_service.h"
#include "game/play/social_subscription_button.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/blured_background_image.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/mail_list_screen.h"
#include "meta_screens/mail/mail_message_screen.h"
#include "meta_screens/mail/ui_mail_message.h"
#include "meta_screens/mail/unread_mail_notificator.h"
#include "meta_screens/popup_menu.h"
#include "meta_screens/settings/cloud_save_alert_screen.h"
#include "meta_screens/settings/language_button_module.h"
#include "meta_screens/settings/localization_list_item.h"
#include "meta_screens/settings/localization_screens.h"
#include "meta_screens/settings/no_internet_connection_screen.h"
#include "meta_screens/settings/save_selection_screens.h"
#include "meta_screens/settings/settings_screen.h"
#include "meta_screens/settings/social_subscription_popup.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "store/rewards/product.h"
#include "store/rewards/products.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_toggle.h"

namespace Game {

namespace {

// Builds one line for the whole list, so any change in a row, such as a letter going from "new" to
// "handled", gives a different text and makes the caller tell the list again.
std::string InboxRows(const MailListScreen& inbox) {
    if (inbox.Rows().empty()) {
        return "the inbox is empty.";
    }
    std::string text =
        std::to_string(inbox.Rows().size()) + (inbox.Rows().size() == 1 ? " row: " : " rows: ");
    // A flag rather than an index decides on the comma, because missing rows are skipped and the
    // first one written need not be the first in the list.
    bool first = true;
    for (const Engine::Ref<UIMailMessage>& row : inbox.Rows()) {
        if (!row) {
            continue;
        }
        text += (first ? "" : ", ") + std::string("\"") + row->Title() + "\" ("
                + (row->MailData() ? row->MailData()->Id() : std::string()) + ", "
                + (row->IsActual() ? "new" : "handled") + ", " + row->Date() + ")";
        first = false;
    }
    return text + (inbox.IsScrollable() ? "; the list scrolls under its faders." : ".");
}

// What the player holds of the letter's resource gifts, as the HUD's counters show it.
std::string Holdings(const MailMessageScreen& screen) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    std::string text;
    for (const auto& product : screen.Products()) {
        // Gifts of other kinds fail the cast and are left out, as the storage area is asked by
        // resource type.
        const auto* resource = dynamic_cast<const ResourceProduct*>(product.get());
        if (save && resource) {
            // The amount is read from the save at each look, so a claim that changes it also
            // changes the letter's text and is told with the new amount.
            text += (text.empty() ? "; the player holds " : ", ")
                    + Runtime::EnumName(resource->Type()) + " "
                    + std::to_string(
                        AreaOf<ResourceStorageArea>(*save).GetResourceForPlayer(resource->Type()));
        }
    }
    return text;
}

// The letter screen: the letter, its gifts, what its button does and what the player holds.
std::string Letter(const MailMessageScreen& screen) {
    // A letter with two gifts to claim reads: title, id and message, then ", gifts a, b; the
    // button claims them", then the player's holdings. Since state and holdings are part of the
    // text, claiming gives a new line without any event.
    const Loomwork::Mail::LetterPtr& letter = screen.Letter();
    if (!letter) {
        return "no letter.";
    }
    std::string text = "\"" + letter->Title().value_or("") + "\" (" + letter->Id() + "): \""
                       + letter->Message().value_or("") + "\"";
    if (screen.Products().empty()) {
        text += ", no gifts";
    } else {
        text += ", gifts";
        bool first = true;
        for (const auto& product : screen.Products()) {
            text += (first ? " " : ", ") + product->AnalyticsRepresentation();
            first = false;
        }
        text += screen.GiftsScroll() ? " (scrolling)" : "";
    }
    using State = MailMessageScreen::ScreenState;
    switch (screen.CurrentScreenState()) {
    case State::GetGifts:
        text += "; the button claims them";
        break;
    case State::Claimed:
        text += "; claimed";
        break;
    case State::Message:
        text += "; the button says OK";
        break;
    // No button text is added for this state; the letter and its gifts are still described.
    case State::None:
        break;
    }
    return text + Holdings(screen) + ".";
}

// What the inbox, its badge, the letter screen, the update notice and the HUD's menu show as
// they change.
class MailScreensWatch {
public:
    // Keeps only a reference, so the front end must live as long as the watch does.
    explicit MailScreensWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // Screens count once they have opened: their rows and pages are made then.
        const auto inbox = Loomwork::UI::UIScreenLayout::FindScreen<MailListScreen>();
        // A closed inbox gives an empty text, while an open one without rows still gives a
        // sentence. That lets the empty text mean "closed": it is remembered but never shown, and
        // reopening the same list tells it again.
        std::string rows = inbox && inbox->IsActive() ? InboxRows(*inbox) : std::string();
        if (rows != _rows) {
            if (!rows.empty()) {
                _frontEnd.Show("Mail list", rows);
            }
            _rows = std::move(rows);
        }
        const auto letter = Loomwork::UI::UIScreenLayout::FindScreen<MailMessageScreen>();
        std::string letterText = letter && letter->IsActive() ? Letter(*letter) : std::string();
        if (letterText != _letter) {
            if (!letterText.empty()) {
                _frontEnd.Show("Mail letter", letterText);
            }
            _letter = std::move(letterText);
        }
        std::string layout;
        // Laying out can finish after the letter itself is told, so the fit of the message has its
        // own text and its own line. It stays empty until the layout is done.
        if (letter && letter->IsActive() && letter->IsMessageLaidOut()) {
            // The cast drops the fraction, so a view 412.8 high reads 412 and changes below one
            // unit bring no new line.
            layout = letter->MessageScrolls()
                         ? "the message scrolls under its fader."
                         : Runtime::Format("the message fits its view, {0} high.",
                                           static_cast<int>(letter->MessageViewHeight()));
        }
        if (layout != _layout) {
            if (!layout.empty()) {
                _frontEnd.Show("Mail letter", layout);
            }
            _layout = std::move(layout);
        }
        auto notice = Loomwork::UI::UIScreenLayout::FindScreen<GameUpdateInfoScreen>();
        // Dropping the reference to an inactive notice lets the code below test one thing for both
        // absent and closed.
        if (notice && !notice->IsActive()) {
            notice = {};
        }
        // Minus one stands for no notice, so opening at step 0 counts as a change and reads "page
        // 1 of 3" when there are three steps.
        const int page = notice ? notice->Step() : -1;
        if (page != _page) {
            // A step at or past the last page is remembered but not told, so no "page 4 of 3"
            // appears.
            if (notice && page < notice->MaxStepCount()) {
                _frontEnd.Show("Update notice", "page " + std::to_string(page + 1) + " of "
                                                    + std::to_string(notice->MaxStepCount()) + ".");
            }
            _page = page;
        }
        // Minus one means no badge icon was found, 0 that it is off and 1 that it shows. With
        // several notificators the last one that has an icon decides.
        int badge = -1;
        for (const auto& each : Engine::FindObjectsByType<UnreadMailNotificator>()) {
            if (each->NotificatorIcon()) {
                badge = each->NotificatorIcon()->ActiveSelf() ? 1 : 0;
            }
        }
        if (badge != _badge) {
            // A badge that disappears with its screen resets the memory without a line, and its
            // state is told when one is found again.
            if (badge >= 0) {
                _frontEnd.Show("Mail", badge == 1 ? "the badge shows." : "the badge is off.");
            }
            _badge = badge;
        }
        const auto menu = PopupMenu::Instance();
        // Uses the same three values: minus one without a menu, 0 hidden, 1 shown.
        const int shown = menu ? (menu->IsShown() ? 1 : 0) : -1;
        if (shown != _menu) {
            // Finding a menu that is hidden goes from minus one to 0 and is not told. Leaving 1 is
            // told as going, whether the menu was hidden or no longer exists.
            if (shown == 1 || _menu == 1) {
                _frontEnd.Show("HUD",
                               shown == 1 ? "the pop-up menu shows." : "the pop-up menu goes.");
            }
            _menu = shown;
        }
    }

private:
    FrontEnd& _frontEnd;
    std::string _rows;
    std::string _letter;
    std::string _layout;
    // The three numbers start at minus one, meaning nothing seen yet, so that a first value of 0
    // can be told apart from it.
    int _page = -1;
    int _badge = -1;
    int _menu = -1;
};

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

std::string YesNo(bool value) {
    return value ? "true" : "false";
}

// An object of the settings panel by its path under the panel.
const Engine::Transform* PanelObject(const SettingsScreen& screen, const std::string& path) {
    return screen.SceneObject()->Transform().Find("SettingsPanel/" + path);
}

// A switch of the settings panel by its object's name; "?" without it.
std::string SwitchState(const SettingsScreen& screen, const char* name) {
    const Engine::Transform* found = PanelObject(screen, name);
    const auto toggle =
        found ? found->SceneObject()->GetComponent<Loomwork::UI::LoomToggle>() : nullptr;
    return toggle ? OnOff(toggle->IsOn()) : "?";
}

// What a text under the screen's root reads, quoted; "?" without it.
std::string QuotedText(const Engine::SceneObject& root, const std::string& path) {
    const Engine::Transform* found = root.Transform().Find(path);
    const auto text = found ? found->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
    return text ? "\"" + text->Text() + "\"" : "?";
}

// What a text of the settings panel reads, quoted.
std::string PanelText(const SettingsScreen& screen, const std::string& path) {
    return QuotedText(*screen.SceneObject(), "SettingsPanel/" + path);
}

// What the settings screen shows while it is open, with the saved switches and the clock's
// scale behind it.
class SettingsScreenWatch {
public:
    explicit SettingsScreenWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        auto screen = Loomwork::UI::UIScreenLayout::FindScreen<SettingsScreen>();
        // The pause holds the clock until the screen has gone, so the close is told then.
        if (_open && screen && screen->State() == Loomwork::UI::ScreenState::Closing) {
            return;
        }
        if (screen && !screen->IsActive()) {
            screen = {};
        }
        if (!screen) {
            // Runs once per closing. Clearing the remembered texts here makes the next opening
            // tell its state, labels and cloud button in full, even if nothing changed in between.
            if (_open) {
                _frontEnd.Show("Settings", "closed; the time scale is "
                                               + Runtime::Format("{0}", Engine::Time::TimeScale())
                                               + ".");
                _open = false;
                _state.clear();
                _labels.clear();
                _cloud.clear();
                _consentOffered = false;
            }
            return;
        }
        if (!_open) {
            _open = true;
            _frontEnd.Show(
                "Settings",
                std::string("the ")
                    + (screen->Mode() == SettingsScreenMode::Pause ? "pause" : "settings")
                    + " screen opens.");
        }
        // Switches, save, audio and clock share one text, so pressing a switch shows in a single
        // line whether the save and the audio followed.
        std::string state = "music " + SwitchState(*screen, "MusicToggle") + ", sound "
                            + SwitchState(*screen, "SoundToggle") + ", vibration "
                            + SwitchState(*screen, "VibrationToggle");
        // Without a save object the clause is left out rather than filled with defaults.
        if (const auto save = Loomwork::LoomGameSaveData::Instance()) {
            state += "; the save: MuteMusic " + YesNo(save->MuteMusic()) + ", MuteSfx "
                     + YesNo(save->MuteSfx()) + ", IsHapticEnabled "
                     + YesNo(save->IsHapticEnabled());
        }
        // The audio service is asked for only when an app host exists, and its clause is dropped
        // when the service is null.
        if (Halden::AppHost::Instance() != nullptr) {
            if (const auto audio =
                    Halden::Ioc::ServiceNullableSingleton<Loomwork::IAudioService>::Instance()) {
                state += "; the audio mutes the music: " + YesNo(audio->MuteMusic());
            }
        }
        state += "; the time scale is " + Runtime::Format("{0}", Engine::Time::TimeScale());
        if (state != _state) {
            _frontEnd.Show("Settings", state + ".");
            _state = std::move(state);
        }
        // Kept apart from the state so that a language change tells the labels again without the
        // switches, and a switch does not repeat the labels.
        std::string labels = "titled " + PanelText(*screen, "SettingsTitle") + "; the switches "
                             + PanelText(*screen, "MusicToggle/MusicToggleLabel") + ", "
                             + PanelText(*screen, "SoundToggle/SoundToggleLabel") + ", "
                             + PanelText(*screen, "VibrationToggle/VibrationToggleLabel");
        if (labels != _labels) {
            _frontEnd.Show("Settings", labels + ".");
            _labels = std::move(labels);
        }
        const Engine::Transform* cloudButton = PanelObject(*screen, "CloudSaveButton");
        // A hidden or missing button gives an empty text, so the button going is remembered
        // silently, while a new label on a visible button is told.
        std::string cloud = cloudButton != nullptr && cloudButton->SceneObject()->ActiveSelf()
                                ? PanelText(*screen, "CloudSaveButton/CloudSaveButtonText")
                                : std::string();
        if (cloud != _cloud) {
            if (!cloud.empty()) {
                _frontEnd.Show("Settings", "the cloud button reads " + cloud + ".");
            }
            _cloud = std::move(cloud);
        }
        // The consent button shows only where privacy rules apply, so it is told only then.
        const Engine::Transform* consent =
            screen->SceneObject()->Transform().Find("SettingsPanel/ConsentButton");
        const bool offered = consent != nullptr && consent->SceneObject()->ActiveSelf();
        if (offered != _consentOffered && (offered || _consentOffered)) {
            _frontEnd.Show("Settings",
                           offered ? "the consent button shows." : "the consent button goes.");
        }
        _consentOffered = offered;
    }

private:
    FrontEnd& _frontEnd;
    bool _open = false;
    std::string _state;
    std::string _labels;
    std::string _cloud;
    bool _consentOffered = false;
};

// Gives lines such as "name (culture, flag sprite, current, selected)". The bracket is closed only
// at the end, because the last two marks are added only when they apply.
std::string LanguageRow(const LocalizationListItem& row) {
    const auto name = row.SceneObject()->Transform().Find("LanguageRowName");
    const auto flag = row.SceneObject()->Transform().Find("LanguageRowFlag");
    const auto* text =
        name ? name->SceneObject()->GetComponent<Engine::UI::UIText>().Get() : nullptr;
    std::string line =
        (text ? text->Text() : std::string("?")) + " ("
        + (row.Culture() ? row.Culture()->Name() : std::string("?")) + ", flag "
        + SpriteName(flag ? flag->SceneObject()->GetComponent<Engine::UI::Image>().Get() : nullptr);
    if (row.IsCurrent()) {
        line += ", current";
    }
    if (row.IsSelected()) {
        line += ", selected";
    }
    return line + ")";
}

// A page of the social popup: its reward's amount while its layout shows, else nothing more.
std::string SocialPage(const Engine::Transform& panel, const std::string& page) {
    const Engine::Transform* layout =
        panel.Find("SocialPopup" + page + "Button/SocialPopup" + page + "Reward");
    // An inactive reward layout is treated like a missing one, so an amount left in a hidden text
    // is not reported.
    if (layout == nullptr || !layout->SceneObject()->ActiveSelf()) {
        return page + " without a reward";
    }
    const Engine::Transform* amount =
        layout->Find("SocialPopup" + page + "RewardOffer/SocialPopup" + page + "RewardAmount");
    const auto text = amount ? amount->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
    return page + " with a reward of " + (text ? text->Text() : std::string("?"));
}

// What the language list shows as its rows change, the notice after a change and the settings'
// language button.
class LanguageScreensWatch {
public:
    explicit LanguageScreensWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        auto list = Loomwork::UI::UIScreenLayout::FindScreen<LocalizationSelectScreen>();
        std::string rows;
        // The count is written even for a list without rows, so an open list never gives the empty
        // text that stands for a closed one.
        if (list && list->IsActive()) {
            rows = std::to_string(list->Rows().size()) + " rows: ";
            bool first = true;
            for (const Engine::Ref<LocalizationListItem>& row : list->Rows()) {
                if (row) {
                    rows += (first ? "" : ", ") + LanguageRow(*row);
                    first = false;
                }
            }
            rows += ".";
        }
        if (rows != _rows) {
            if (!rows.empty()) {
                _frontEnd.Show("Language list", rows);
            }
            _rows = std::move(rows);
        }
        const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<LocalizationAlertScreen>();
        // The notice counts once its message shows its text.
        std::string message;
        if (notice && notice->IsActive()) {
            const auto found =
                notice->SceneObject()->Transform().Find("LanguageAlertWindow/LanguageAlertMessage");
            const auto text =
                found ? found->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
            message = text ? text->Text() : std::string();
        }
        // Speaks once per opening, at the first frame on which the message has text.
        if (!message.empty() && !_notice) {
            _frontEnd.Show("Language notice", message);
        }
        // Once set, the flag holds while the notice stays active, even if its message turns empty
        // for a time. It falls only when the notice closes, so a refilled message is not told
        // twice.
        _notice = !message.empty() || (_notice && notice && notice->IsActive());
        std::string button;
        // With several language buttons in the scene the last one visited gives the text; with
        // none it stays empty, which is remembered but not shown.
        for (const auto& each : Engine::FindObjectsByType<LanguageButtonModule>()) {
            const Engine::Transform& at = each->SceneObject()->Transform();
            const auto name = at.Find("LanguageButtonName");
            const auto flag = at.Find("LanguageButtonFlag");
            const auto hint = at.Find("LanguageButtonHint");
            const auto nameText =
                name ? name->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
            button =
                (nameText ? nameText->Text() : std::string("?")) + ", flag "
                + SpriteName(flag ? flag->SceneObject()->GetComponent<Engine::UI::Image>().Get()
                                  : nullptr)
                + (hint && hint->SceneObject()->ActiveSelf() ? ", its hint shows." : ", no hint.");
        }
        if (button != _button) {
            if (!button.empty()) {
                _frontEnd.Show("Language button", button);
            }
            _button = std::move(button);
        }
    }

private:
    FrontEnd& _frontEnd;
    std::string _rows;
    bool _notice = false;
    std::string _button;
};

// The game behind a story dialog, once per dialog: the dialog draws it before its first line.
void ShowStoryBackground(FrontEnd& frontEnd, Engine::Ref<Engine::RenderTexture>& shown) {
    // Called for every posted line, since the picture may not exist when the dialog is first
    // found.
    const auto dialog = Loomwork::UI::UIScreenLayout::FindScreen<StartReverieScreen>();
    if (!dialog || !dialog->Background()) {
        return;
    }
    const Engine::Ref<Engine::RenderTexture>& picture = dialog->Background()->RenderTexture();
    // The texture itself identifies the dialog: further lines over the same picture return here,
    // and a new picture is told once.
    if (!picture || picture == shown) {
        return;
    }
    shown = picture;
    frontEnd.Show("Story dialog", "the game behind it, blurred (" + std::to_string(picture->Width())
                                      + " x " + std::to_string(picture->Height()) + ").");
}

}  // namespace

// Defined outside the unnamed namespace, so it has external linkage and other files can call it. A
// null image and an image without a sprite both give "none".
std::string SpriteName(const Engine::UI::Image* image) {
    return image != nullptr && image->Sprite() ? image->Sprite()->Name() : std::string("none");
}

void WatchMetaScreens(FrontEnd& frontEnd) {
    // The lambda is not mutable, so the picture told last sits behind a shared pointer, through
    // which it can still be changed. The same holds for the other lambdas below that keep a value
    // called shown or frames.
    frontEnd.Keep(StartReverieScreen::MessagePosted().Subscribe(
        [&frontEnd, shown = std::make_shared<Engine::Ref<Engine::RenderTexture>>()](
            const StartReverieMessage& line) {
            // Comes before the line's own text so that the background is told ahead of the
            // dialog's first words.
            ShowStoryBackground(frontEnd, *shown);
            frontEnd.Show(
                "Story dialog",
                Runtime::EnumName(line.NpcType()) + " on the "
                    + (line.Orientation() == ChatMessageOrientation::Left ? "left" : "right") + ": "
                    + line.Text() + ".");
        }));
    // Each watch is owned by its callback through a shared pointer, so it outlives this function
    // and keeps its memory from frame to frame.
    auto mail = std::make_shared<MailScreensWatch>(frontEnd);
    frontEnd.EachFrame([mail] { mail->Look(); });
    auto settings = std::make_shared<SettingsScreenWatch>(frontEnd);
    frontEnd.EachFrame([settings] { settings->Look(); });
    auto languages = std::make_shared<LanguageScreensWatch>(frontEnd);
    frontEnd.EachFrame([languages] { languages->Look(); });
    frontEnd.EachFrame([&frontEnd, shown = std::make_shared<bool>(false)] {
        const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<SocialSubscriptionPopup>();
        const bool open = popup && popup->IsActive();
        // Only the step from closed to open speaks; rewards that change while the popup stays open
        // are not told.
        if (open && !*shown) {
            const Engine::Transform* panel =
                popup->SceneObject()->Transform().Find("SocialPopupPanel");
            if (panel != nullptr) {
                frontEnd.Show("Social popup", "the pages: " + SocialPage(*panel, "Facebook") + ", "
                                                  + SocialPage(*panel, "Discord") + ".");
            }
        }
        *shown = open;
    });
    // The HUD's social widget's badge, as it changes while the widget shows.
    frontEnd.Keep(SocialSubscribtionButton::ViewUpdated().Subscribe(
        [&frontEnd,
         shown = std::make_shared<std::optional<bool>>()](const SocialSubscribtionButton& button) {
            // The optional starts empty, and an empty one differs from both true and false, so the
            // first update of a visible widget is told whichever way its badge stands. Updates of
            // a hidden widget are ignored and leave the memory as it was.
            if (button.SceneObject()->ActiveInHierarchy() && *shown != button.IsBadgeActive()) {
                *shown = button.IsBadgeActive();
                frontEnd.Show("Social button", **shown ? "the badge shows." : "no badge.");
            }
        }));
    // The save selection's two saves, once per opening.
    frontEnd.EachFrame([&frontEnd, shown = std::make_shared<bool>(false)] {
        const auto selection = Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>();
        const bool open = selection && selection->IsActive();
        // The flag is compared before it is updated at the end of the callback, so the two saves
        // are read on the first open frame alone.
        if (open && !*shown) {
            const Engine::SceneObject& root = *selection->SceneObject();
            // Builds the three paths from one name: "LaterSave" gives
            // "SaveSelectionPanel/LaterSave/LaterSaveLevel", and likewise Date and Time. A text
            // that is not found reads as a question mark.
            const auto save = [&root](const std::string& name) {
                const std::string at = "SaveSelectionPanel/" + name + "/" + name;
                return QuotedText(root, at + "Level") + " " + QuotedText(root, at + "Date") + " "
                       + QuotedText(root, at + "Time");
            };
            // Only the later save is marked as cloud or device; the earlier one is given by its
            // texts alone.
            frontEnd.Show("Save selection",
                          "the later save ("
                              + std::string(selection->LaterSave().IsCloud ? "cloud" : "device")
                              + ") " + save("LaterSave") + ", the earlier " + save("EarlierSave")
                              + ".");
        }
        *shown = open;
    });
    // The no-connection notice, once per opening.
    frontEnd.EachFrame([&frontEnd, shown = std::make_shared<bool>(false)] {
        const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<NoInternetConnectionScreen>();
        const bool open = notice && notice->IsActive();
        // Both texts are read on the opening frame, and closing the notice clears the flag for the
        // next time.
        if (open && !*shown) {
            frontEnd.Show(
                "No-connection notice",
                QuotedText(*notice->SceneObject(), "NoInternetPopup/NoInternetTitle") + ", "
                    + QuotedText(*notice->SceneObject(), "NoInternetPopup/NoInternetMessage")
                    + ".");
        }
        *shown = open;
    });
    // The notice that a newer build wrote the cloud save, once per opening, a frame after it
    // takes input: its message fills in its versions as it next redraws.
    frontEnd.EachFrame([&frontEnd, frames = std::make_shared<int>(0)] {
        const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<CloudSaveAlertScreen>();
        // The count below needs unbroken frames: a notice that stops taking input drops it to 0,
        // and it is told again after two more frames of input.
        const bool open = notice && notice->IsActive() && notice->Interactable();
        *frames = open ? *frames + 1 : 0;
        // The count goes 1, 2, 3 and on while the notice is open, so testing for exactly 2 speaks
        // once, on the second frame, and not again until it has been back at 0.
        if (*frames == 2) {
            frontEnd.Show(
                "Cloud save notice",
                QuotedText(*notice->SceneObject(), "CloudSaveAlertPanel/CloudSaveAlertMessage")
                    + ".");
        }
    });
}

}  // namespace Game
