/*
 * Describes the clan screens, the clan chat and the clan services as short English lines and hands
 * them to a FrontEnd. WatchClans is the entry point: it registers per-frame callbacks that look up
 * their screen or manager afresh, build a text from its current state and call Show when that text
 * differs from the one remembered. The builder functions ending in Text keep no state; what was
 * last shown lives in the mutable captures of the callbacks. Those callbacks hold the FrontEnd by
 * reference, so it must outlive them. When the run ends, ReportClans writes a closing summary from
 * the manager, settings, cache, save and recorded SDK calls.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "clans/chat.h"
#include "clans/chat_connection.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_data_cache.h"
#include "clans/clan_notifications.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/message_screen.h"
#include "clans/screens/chat_message_row_view.h"
#include "clans/screens/chat_screen_tutorial.h"
#include "clans/screens/clan_chat_adapter.h"
#include "clans/screens/clan_chat_list.h"
#include "clans/screens/clan_chat_screen.h"
#include "clans/screens/clan_info_control.h"
#include "clans/screens/clan_notification_listener.h"
#include "clans/screens/clan_profile_view.h"
#include "clans/screens/clan_screen_tutorial.h"
#include "clans/screens/clan_stat_view.h"
#include "clans/screens/clan_user_info_screen.h"
#include "clans/screens/clans_screen.h"
#include "clans/screens/clans_search_filters_screen.h"
#include "clans/screens/edit_clan_control.h"
#include "clans/screens/edit_clan_member_control.h"
#include "clans/screens/edit_clan_user_screen.h"
#include "clans/screens/online_status.h"
#include "clans/screens/requested_resource_view.h"
#include "clans/screens/resource_request_button.h"
#include "clans/screens/resource_request_response_screen.h"
#include "clans/screens/resource_request_screen.h"
#include "clans/screens/slider_value_counter.h"
#include "extensions/core/color_extensions.h"
#include "hud/backpack_filter.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "platform/sdk/quill_kit_native.h"
#include "resources/resource_type.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "social/clan_profile_medals_view.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/text_value_switcher.h"

namespace Game {

namespace {

// Walks the layout's screens from last to first and stops at the first message screen, so with two
// of them in the list the later one is told. With none in the list nothing is shown.
void ShowNewestMessageScreen(const FrontEnd& frontEnd) {
    const auto screens = Loomwork::UI::UIScreenLayout::Screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (const auto* message = dynamic_cast<const Clans::MessageScreen*>(screen->get())) {
            frontEnd.Show("Message screen",
                          "\"" + message->TitleText() + "\": \"" + message->MessageText() + "\".");
            return;
        }
    }
}

// Superadmin and Admin read as "owner" and "officer", the words the role screen's watcher also
// uses for its toggles. A state without a case of its own reads as "member", so a new state needs
// a case here to be told apart.
const char* RoleNameOfFrontEnd(Clans::GroupUserState role) {
    switch (role) {
    case Clans::GroupUserState::Superadmin:
        return "owner";
    case Clans::GroupUserState::Admin:
        return "officer";
    case Clans::GroupUserState::JoinRequest:
        return "asking to join";
    default:
        return "member";
    }
}

// The clans screen's tab and page, its clan with the members, the clans found and the list's
// empty sign, as the player sees them; empty while no clans screen shows.
std::string ClansScreenTabText(const Clans::ClansScreen& screen) {
    using Clans::ClansScreenTab;
    const ClansScreenTab tab = screen.SelectedTab();
    // The CreateOnEditClan tab stands for three pages. The greetings are tested first, and after
    // that a shown clan means its form is being edited, while no clan means a new one is being
    // made. A tab without a name here falls back to its number.
    std::string text = tab == ClansScreenTab::CreateOnEditClan
                           ? (screen.ShowsGreetings() ? "the greetings (create or join)"
                              : screen.ShownClan()    ? "the clan's form"
                                                      : "the new clan's form")
                       : tab == ClansScreenTab::ActiveClan   ? "the player's clan"
                       : tab == ClansScreenTab::JoinRequests ? "the join requests"
                       : tab == ClansScreenTab::ClansSearch
                           ? "the clan search"
                           : "tab " + std::to_string(static_cast<int>(tab));
    // The empty sign is added whatever tab is selected, so a tab with an empty list still tells
    // what its list reads.
    if (const std::string empty = screen.EmptyListText(); !empty.empty()) {
        text += ", the list reads '" + empty + "'";
    }
    return text;
}

// Limited to the ActiveClan tab because a shown clan also exists on other pages, such as the edit
// form. A clan with 2 of 50 places taken reads "clan 'Oaks', 2 / 50 members: Ann (owner), Bob
// (member)".
std::string ClansScreenClanText(const Clans::ClansScreen& screen) {
    const std::shared_ptr<Clans::Clan> clan = screen.ShownClan();
    if (!clan || screen.SelectedTab() != Clans::ClansScreenTab::ActiveClan) {
        return {};
    }
    std::string members;
    for (const auto& user : screen.ShownClanmates()) {
        // Null entries are skipped. The member count in the result comes from the clan itself, so
        // it does not depend on how many names are listed here.
        if (user) {
            members += (members.empty() ? "" : ", ") + user->Name() + " ("
                       + RoleNameOfFrontEnd(user->State()) + ")";
        }
    }
    return "clan '" + clan->Name() + "', " + std::to_string(clan->EdgeCount()) + " / "
           + std::to_string(clan->MaxCount()) + " members"
           + (members.empty() ? std::string() : ": " + members);
}

// Results are held back while the screen is locked, so a list that changes under the lock is told
// once it unlocks. Two finds read "clans found: Oaks 3 / 50 open, Elms 50 / 50 closed".
std::string ClansScreenSearchText(const Clans::ClansScreen& screen) {
    if (screen.SelectedTab() != Clans::ClansScreenTab::ClansSearch || screen.IsLocked()
        || screen.FoundClans().empty()) {
        return {};
    }
    std::string clans;
    for (const auto& clan : screen.FoundClans()) {
        clans += (clans.empty() ? "" : ", ") + clan->Name() + " "
                 + std::to_string(clan->EdgeCount()) + " / " + std::to_string(clan->MaxCount())
                 + (clan->Open() ? " open" : " closed");
    }
    return "clans found: " + clans;
}

// Like the other describers, this returns no final full stop, because WatchClansScreen adds it. An
// empty result means there is nothing to tell.
std::string ClansScreenErrorText(const Clans::ClansScreen& screen) {
    const std::string error = screen.ErrorBannerText();
    return error.empty() ? std::string() : "the banner says '" + error + "'";
}

// A clan guide's hint bubble by its text; empty while none shows.
std::string HintTextOfClanGuide(const Engine::Ref<Clans::ClanTutorialMessage>& hint) {
    if (!hint) {
        return {};
    }
    // The hint's text is read from the first label among its child components. A bubble without a
    // label gives the same empty result as no bubble, so callers need one check for both.
    const auto labels = hint->SceneObject()->GetComponentsInChildren<Engine::UI::UIText>();
    return labels.empty() ? std::string() : labels.front()->Text();
}

// The guide's hint that shows over the screen, by its text.
std::string ClansScreenGuideText(const Clans::ClansScreen& screen) {
    const Engine::Ref<Clans::ClanScreenTutorial>& tutorial = screen.Tutorial();
    // A missing tutorial and a tutorial without a hint both end up as an empty string here.
    const std::string hint = tutorial ? HintTextOfClanGuide(tutorial->ShownHint()) : "";
    return hint.empty() ? std::string() : "the guide's hint '" + hint + "'";
}

// The header of the player's clan: its figures that show and what its button does.
std::string ClansScreenHeaderText(const Clans::ClansScreen& screen) {
    using Clans::ClansScreenTab;
    const Engine::Ref<Clans::ClanInfoControl>& header = screen.ClanInfo();
    const ClansScreenTab tab = screen.SelectedTab();
    // The header is described on two tabs, the player's clan and its join requests, and needs a
    // shown clan. Elsewhere the result is empty, so returning to one of these tabs shows the line
    // again.
    if (!header || !screen.ShownClan()
        || (tab != ClansScreenTab::ActiveClan && tab != ClansScreenTab::JoinRequests)) {
        return {};
    }
    std::string figures;
    // The loop goes over addresses of the references the header returns, so the references
    // themselves are not copied. Their order here is the order of the figures in the text.
    for (const auto* stat : {&header->LanguageStat(), &header->RequestTypeStat(),
                             &header->MembersStat(), &header->RequirementStat()}) {
        // A figure counts when its view exists, its own object is active and its value is not
        // empty. The null test has to come first, since the other two go through the view.
        if (*stat && (*stat)->SceneObject()->ActiveSelf() && !(*stat)->Value().empty()) {
            figures += (figures.empty() ? "" : ", ") + (*stat)->Value();
        }
    }
    // The lock outranks the icon: a locked button reads "is locked" whether it would delete or
    // leave the clan.
    return "the header reads " + figures + "; its button "
           + (header->IsLocked()          ? std::string("is locked")
              : header->ShowsDeleteIcon() ? std::string("deletes the clan")
                                          : std::string("leaves the clan"));
}

// The join requests listed, once they are loaded.
std::string ClansScreenRequestsText(const Clans::ClansScreen& screen) {
    // As with the search, an unlocked screen is taken as the sign that loading is over, and an
    // empty list gives no text at all.
    if (screen.SelectedTab() != Clans::ClansScreenTab::JoinRequests || screen.IsLocked()
        || screen.ShownJoinRequests().empty()) {
        return {};
    }
    std::string names;
    for (const auto& user : screen.ShownJoinRequests()) {
        if (user) {
            names += (names.empty() ? "" : ", ") + user->Name();
        }
    }
    return "join requests from " + names;
}

// The form's minimum level as it reads, and whether the player may step through its choices.
std::string ClansScreenFormText(const Clans::ClansScreen& screen) {
    const Engine::Ref<Clans::EditClanControl>& form = screen.ClanForm();
    // The greetings share this tab with the form, so they are ruled out as well. The level
    // switcher is tested here because it is dereferenced just below.
    if (!form || screen.SelectedTab() != Clans::ClansScreenTab::CreateOnEditClan
        || screen.ShowsGreetings() || !form->RequiredLevels()) {
        return {};
    }
    const Clans::EditClanControl::RequiredLevelSwitcher& levels = *form->RequiredLevels();
    const std::size_t choices = levels.GetValuesList().size();
    // Index() counts from zero, so index 2 among 5 values reads "choice 3 of 5". A switcher that
    // is not interactable, or that has a single value, reads "fixed" because the player cannot
    // step it.
    return "the form's minimum level reads '" + levels.ShownText() + "' ("
           + (levels.Interactable() && choices > 1 ? "choice " + std::to_string(levels.Index() + 1)
                                                         + " of " + std::to_string(choices)
                                                   : std::string("fixed"))
           + ")";
}

// The form's name as typed and the language it gives the clan, with the flag it shows.
std::string ClansScreenFormLanguageText(const Clans::ClansScreen& screen) {
    const Engine::Ref<Clans::EditClanControl>& form = screen.ClanForm();
    // Unlike the minimum level text, this does not require a switcher: the name and language come
    // from the form, and a missing language switcher merely changes the flag part.
    if (!form || screen.SelectedTab() != Clans::ClansScreenTab::CreateOnEditClan
        || screen.ShowsGreetings()) {
        return {};
    }
    const Engine::Ref<Clans::EditClanControl::LanguageSwitcher>& flags = form->Languages();
    const std::string language = form->Language();
    return "the form's name reads '" + form->NameText() + "', its language is '" + language + "', "
           + (flags && flags->Value() == language && !flags->GetValuesList().empty()
                  ? "flag " + std::to_string(flags->Index() + 1) + " of "
                        + std::to_string(flags->GetValuesList().size())
                  : std::string("without a flag"));
}

// The form's create or save button while it waits for the server.
std::string ClansScreenFormBusyText(const Clans::ClansScreen& screen) {
    const Engine::Ref<Clans::EditClanControl>& form = screen.ClanForm();
    // This does not look at the selected tab, so a busy form is told even when another tab is in
    // front.
    return form && form->IsBusy() ? "the form's button shows it is loading" : std::string();
}

// The popup of a member's row: the member's name and the buttons it offers.
std::string ClansScreenMemberPopupText(const Clans::ClansScreen& screen) {
    const Engine::Ref<Clans::EditClanMemberControl>& popup = screen.MemberPopup();
    // A missing popup and a popup without a member both become a null member, which the one check
    // below handles.
    const std::shared_ptr<Clans::ClanUser> member = popup ? popup->ShownMember() : nullptr;
    if (!member) {
        return {};
    }
    // Preview is part of the text for whichever member is shown, while edit and kick are added
    // according to the popup's own state. With both, it reads "offers preview, edit, kick".
    return "the popup of '" + member->Name() + "' offers preview"
           + (popup->ShowsEditButton() ? ", edit" : "")
           + (popup->ShowsKickButton() ? ", kick" : "");
}

// Registers one frame callback per describer, each with its own remembered text. A change in one
// part, such as the error banner, therefore shows that part's line without repeating the others. A
// new describer has to be added to the list below and must take the screen by const reference and
// return a string.
void WatchClansScreen(FrontEnd& frontEnd) {
    for (auto* describe :
         {&ClansScreenTabText, &ClansScreenClanText, &ClansScreenSearchText, &ClansScreenErrorText,
          &ClansScreenGuideText, &ClansScreenMemberPopupText, &ClansScreenRequestsText,
          &ClansScreenHeaderText, &ClansScreenFormLanguageText, &ClansScreenFormText,
          &ClansScreenFormBusyText}) {
        // The function pointer is captured by value, since the loop variable is gone by the time
        // the callback runs. The lambda is mutable so that its remembered text lasts from one
        // frame to the next.
        frontEnd.EachFrame([&frontEnd, describe, shown = std::string()]() mutable {
            // From the moment the screen shows, not while its scene loads.
            const auto screens = Engine::FindObjectsByType<Clans::ClansScreen>();
            // A missing or inactive screen is treated like a describer with nothing to say. That
            // stores an empty text, so the same description is shown again when the screen comes
            // back.
            const std::string now =
                screens.empty() || screens.front()->State() != Loomwork::UI::ScreenState::Active
                    ? std::string()
                    : describe(*screens.front());
            // The empty text is remembered too, though it is not shown. A banner that appears,
            // goes and appears again with the same words is thus shown twice.
            if (now != shown) {
                shown = now;
                if (!now.empty()) {
                    frontEnd.Show("Clans screen", now + ".");
                }
            }
        });
    }
}

// The filters dialog's language and its flag's place among the choices, as they change.
void WatchClansSearchFilters(FrontEnd& frontEnd) {
    // Follows the same pattern as the clans screen: closing the dialog empties the remembered
    // text, so opening it again tells the language even if it is unchanged.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screens = Engine::FindObjectsByType<Clans::ClansSearchFiltersScreen>();
        std::string now;
        if (!screens.empty() && screens.front()->State() == Loomwork::UI::ScreenState::Active) {
            const Clans::ClansSearchFiltersScreen& filters = *screens.front();
            now = "the language is '" + filters.Language() + "'";
            // The language stands on its own when there is no switcher. With one, index 0 among 12
            // values reads "flag 1 of 12".
            if (const auto& flags = filters.Languages()) {
                now += ", flag " + std::to_string(flags->Index() + 1) + " of "
                       + std::to_string(flags->GetValuesList().size());
            }
        }
        if (now != shown) {
            shown = now;
            if (!now.empty()) {
                frontEnd.Show("Clan filters", now + ".");
            }
        }
    });
}

// The flags are a bit set, so both are tested on their own rather than in a switch. With both set
// the result is "unread chat, join requests"; with neither of these two bits it is "none".
std::string NotificationFlagsText(Clans::ClanNotificationType flags) {
    using Clans::ClanNotificationType;
    std::string text;
    if ((flags & ClanNotificationType::Chat) != ClanNotificationType::None) {
        text = "unread chat";
    }
    if ((flags & ClanNotificationType::JoinRequests) != ClanNotificationType::None) {
        text += (text.empty() ? "" : ", ") + std::string("join requests");
    }
    return text.empty() ? "none" : text;
}

// A chat line as the player reads it: the sender and what was said, asked or happened.
std::string ChatLineText(const Clans::ChatMessage& message, const Clans::ClansManager& manager) {
    // Both this callback and the next one borrow the manager by reference, so they are meant for
    // use within this call and should not be stored.
    const Clans::ChatLocalizer localize = [&manager](const std::string& key) {
        return manager.Localize(key);
    };
    const auto missed = [&manager](const std::string& id) {
        return manager.TryLoadMissedUserName(id);
    };
    // SenderName gets a translator for keys and a lookup by user id, both going through the
    // manager, so the name can be worked out without the message knowing the manager.
    const std::string sender = message.SenderName(localize, missed);
    const std::string text = Clans::ChatMessageText(message, localize);
    // The message's dynamic type picks the punctuation. A typed text is quoted, as in Ann:
    // "hello"; a request follows the sender without a colon, so that it reads as a sentence; a
    // system message takes a colon without quotes. Another kind yields the sender alone.
    if (dynamic_cast<const Clans::TextChatMessage*>(&message)) {
        return sender + ": \"" + text + "\"";
    }
    if (dynamic_cast<const Clans::ResourceRequestChatMessage*>(&message)) {
        return sender + " " + text;
    }
    if (dynamic_cast<const Clans::SystemChatMessage*>(&message)) {
        return sender + ": " + text;
    }
    return sender;
}

// A row of the chat screen's list as the player sees it on the row's scene object: the day
// header, the new-messages marker, the sender with the role, the text, a failed message's
// buttons, a request's footer.
std::string ChatRowText(const Clans::ChatMessageRow& row) {
    const Engine::Ref<Clans::ChatMessageRowView>& view = row.View();
    // A row can exist without a view, in which case there is no label to read. The placeholder
    // keeps such a row in the list's text.
    if (!view) {
        return "(not shown)";
    }
    std::string text;
    if (const std::string group = view->TimeGroupText(); !group.empty()) {
        text += "[" + group + "] ";
    }
    if (view->ShowsNewMarker()) {
        text += "(new) ";
    }
    // A null message is tolerated here, because dynamic_cast of a null pointer gives null and the
    // row then takes the plain colon form. WatchClanChatScreen skips rows without a message before
    // calling this.
    const Clans::ChatMessage* message = row.Message().get();
    // The header's role and the message's age, as the row shows them beside the sender.
    const std::string role = view->RoleText();
    const std::string age = view->TimeText();
    // The comma goes in just when both parts are present: "officer" and "5m" give "officer, 5m",
    // while either one alone stands without a comma. If both are empty, the brackets are left out
    // below.
    const std::string header = role + (role.empty() || age.empty() ? "" : ", ") + age;
    // The words come from the view, so they are what the labels hold, and the message's type
    // decides just the punctuation, the same way as in ChatLineText.
    text +=
        view->SenderText() + (header.empty() ? "" : " (" + header + ")")
        + (dynamic_cast<const Clans::TextChatMessage*>(message) ? ": \"" + view->BodyText() + "\""
           : dynamic_cast<const Clans::ResourceRequestChatMessage*>(message)
               ? " " + view->BodyText()
               : ": " + view->BodyText());
    // The buttons are named even when they cannot be pressed; ", off" marks that case, giving "
    // (not sent: resend, delete, off)".
    if (view->ShowsResendAndDelete()) {
        text += std::string(" (not sent: resend, delete")
                + (view->ResendAndDeleteInteractable() ? "" : ", off") + ")";
    }
    if (view->ShowsCriticalScheme()) {
        text += " (critical)";
    }
    // Help, take and the busy dots are told as part of the footer, so without footer text they are
    // left out. A footer "3 / 10" with help and dots reads " (3 / 10, help, ...)".
    if (const std::string footer = view->FooterText(); !footer.empty()) {
        text += " (" + footer
                + (view->ShowsHelpButton()   ? ", help"
                   : view->ShowsTakeButton() ? ", take"
                                             : "")
                + (view->ShowsBusyDots() ? ", ..." : "") + ")";
    }
    return text;
}

std::string ButtonIconText(const Clans::ResourceRequestButton& button) {
    // None stands for the button's default icon here, whereas in RequestedViewText it means that
    // no icon is shown.
    return button.IconResource() == ResourceType::None
               ? std::string("the default icon")
               : "the " + Runtime::EnumName(button.IconResource()) + " icon";
}

// A request popup's view of the resource: its icon, amount and tier colour.
std::string RequestedViewText(const Clans::RequestedResourceView* view) {
    // ActiveInHierarchy also counts a hidden parent, so a view inside a switched-off panel gives
    // no text even if its own object is active.
    if (!view || !view->SceneObject()->ActiveInHierarchy()) {
        return {};
    }
    const std::string icon = view->Resource() == ResourceType::None
                                 ? std::string("no icon")
                                 : "the " + Runtime::EnumName(view->Resource()) + " icon";
    // The text begins with a space because callers append it straight after a word or a comma. A
    // caller that puts it elsewhere has to allow for that.
    return " shown as " + icon + " with " + std::to_string(view->Count()) + " on "
           + Tarn::Extensions::ColorExtensions::ToHex(view->BackgroundColor());
}

// The request popup's offer and pick, as they change.
void WatchResourceRequestScreen(FrontEnd& frontEnd) {
    // The text built here is not empty while the popup is active, so there is no check for
    // emptiness before Show. Closing clears the remembered text instead, which makes a reopened
    // popup tell its offer again.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screens = Engine::FindObjectsByType<Clans::ResourceRequestScreen>();
        if (screens.empty() || screens.front()->State() != Loomwork::UI::ScreenState::Active) {
            shown.clear();
            return;
        }
        const Clans::ResourceRequestScreen& screen = *screens.front();
        std::string offered;
        for (const auto& [type, amount] : screen.Offered()) {
            offered += (offered.empty() ? "" : ", ") + Runtime::EnumName(type) + " "
                       + std::to_string(amount);
        }
        // The offer and the pick form one text, so changing either shows both again. The view's
        // description is added just when a resource is picked, which lets a reader compare the
        // picked amount with the one displayed.
        const std::string now = "offers " + (offered.empty() ? std::string("nothing") : offered)
                                + "; picked "
                                + (screen.SelectedResource() == ResourceType::None
                                       ? std::string("nothing")
                                       : Runtime::EnumName(screen.SelectedResource()) + " "
                                             + std::to_string(screen.SelectedResourceAmount()) + ","
                                             + RequestedViewText(screen.RequestedView()));
        if (now != shown) {
            shown = now;
            frontEnd.Show("Resource request screen", now + ".");
        }
    });
}

// The help popup's slider label: what it reads and where it stands, centred or pushed aside.
std::string SliderCounterText(const Clans::ResourceRequestResponseScreen& screen) {
    // The slider's label is looked up among the screen's child components and the first one found
    // is used. Without one the slider part drops out of the sentence.
    const auto counters =
        screen.SceneObject()->GetComponentsInChildren<Clans::SliderValueCounter>();
    if (counters.empty()) {
        return {};
    }
    const auto [left, right] = counters.front()->ShownOffsets();
    // A larger left offset means the label is pushed to the right: offsets of 12 and 0 read "right
    // of the middle", 0 and 12 read "left of the middle". Equal offsets, whatever their size,
    // count as centred.
    return ", the slider reads '" + counters.front()->Text() + "' "
           + (left > right   ? "right of the middle"
              : right > left ? "left of the middle"
                             : "in the middle");
}

// The help popup's missing resource, holding, slider and price, as they change.
void WatchResourceRequestResponseScreen(FrontEnd& frontEnd) {
    // Moving the slider changes the amount in the text, so a drag shows a line for each frame in
    // which the described values differ from the last ones. Closing the popup clears the memory,
    // as in the request popup.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screens = Engine::FindObjectsByType<Clans::ResourceRequestResponseScreen>();
        if (screens.empty() || screens.front()->State() != Loomwork::UI::ScreenState::Active) {
            shown.clear();
            return;
        }
        const Clans::ResourceRequestResponseScreen& screen = *screens.front();
        // The price is left out unless it is above zero, so a gift from the player's own stock
        // reads "the player has 20, gives 5" with no mention of gems.
        const std::string now =
            "the player has " + std::to_string(screen.UserResourceAmount()) + ", gives "
            + std::to_string(screen.AmountToShare())
            + (screen.GemsPrice() > 0 ? " for " + std::to_string(screen.GemsPrice()) + " gems"
                                      : std::string())
            + (screen.IsHelpAvailable() ? "" : ", help off") + SliderCounterText(screen)
            + "; the missing" + RequestedViewText(screen.ResourceView());
        if (now != shown) {
            shown = now;
            frontEnd.Show("Help screen", now + ".");
        }
    });
}

// The member profile as it shows: the name (editable or not), level, flag, slots with the health
// and attack summary and the help count where the profile gives them, outfit, backpack, medals.
std::string ClanProfileText(const Clans::ClanProfileView& view) {
    // An empty list is spelled "none" here, so the sentence keeps all its parts and two profiles
    // can be compared piece by piece.
    const auto list = [](const std::vector<std::string>& items) {
        return items.empty() ? std::string("none") : Clans::ClanProfileListText(items);
    };
    // A missing value is kept apart from zero: an unset number reads "as authored", while a real
    // zero reads "0".
    const auto stat = [](const std::optional<int>& value) {
        return value ? std::to_string(*value) : std::string("as authored");
    };
    return "'" + view.Name + "'" + (view.NameEditable ? " (editable)" : "") + ", level "
           + std::to_string(view.Level) + ", flag '" + view.Flag + "'; equipment "
           + Clans::ClanProfileEquipmentText(view) + "; health " + stat(view.Health) + ", attack "
           + stat(view.Attack) + ", helped " + stat(view.Helped) + "; outfit " + list(view.Outfit)
           + "; backpack " + (view.Backpack.empty() ? std::string("none") : view.Backpack)
           + "; medals " + list(view.Medals);
}

// The profile's action buttons, when it offers any.
std::string ClanProfileButtonsText(const Clans::ClanUserInfoScreen& screen) {
    // The lock is mentioned together with the buttons, so a locked screen that offers no buttons
    // adds nothing to the text. The leading "; " joins it to the profile text in front.
    const std::vector<std::string> buttons = screen.ShownButtons();
    return buttons.empty() ? std::string()
                           : "; buttons " + Clans::ClanProfileListText(buttons)
                                 + (screen.IsLocked() ? " (locked)" : "");
}

// The profile's row of medal icons: each slot's icon, "-" where it hides.
std::string ClanProfileMedalIconsText(const ClanProfileMedalsView& row) {
    std::vector<std::string> icons;
    for (const auto& slot : row.MedalsIcons()) {
        // A missing or hidden icon still adds its "-", so positions are kept. Three slots with the
        // middle one hidden give the entries a, "-" and c, which shows which slot is empty.
        icons.push_back(slot && slot->ShowsIcon() ? slot->ShownIcon() : "-");
    }
    return Clans::ClanProfileListText(icons);
}

// Sets up two separate callbacks, one for the medal icons and one for the profile itself. Their
// memories are apart, so icons that change do not repeat the long profile line, and the other way
// round.
void WatchClanUserInfoScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        // The medal row is found by its own component and not through the info screen, so its
        // icons are told without regard to that screen's state.
        const auto rows = Engine::FindObjectsByType<ClanProfileMedalsView>();
        const std::string now =
            rows.empty() ? std::string() : ClanProfileMedalIconsText(*rows.front());
        if (now != shown) {
            shown = now;
            if (!now.empty()) {
                frontEnd.Show("Clan profile", "medal icons " + now + ".");
            }
        }
    });
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screens = Engine::FindObjectsByType<Clans::ClanUserInfoScreen>();
        // The loading note is part of the compared text, so the end of loading shows the profile
        // again even if no other value changed.
        const std::string now =
            screens.empty() || screens.front()->State() != Loomwork::UI::ScreenState::Active
                ? std::string()
                : (screens.front()->IsLoading() ? "loading under its shade, " : "")
                      + ClanProfileText(screens.front()->View())
                      + ClanProfileButtonsText(*screens.front());
        if (now != shown) {
            shown = now;
            if (!now.empty()) {
                frontEnd.Show("Clan profile", now + ".");
            }
        }
    });
}

// The role screen's member with the role it has, the role toggles that show (the one on
// marked, and whether it shows its highlight) and whether it is locked, as they change.
void WatchEditClanUserScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<Clans::EditClanUserScreen>();
        // A screen without a member counts as closed, since the text below dereferences the member
        // for its name and state.
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active || !screen->Member()) {
            shown.clear();
            return;
        }
        // Names are matched to the toggles by position, so this order has to stay the same as the
        // order in which TogglesShown, TogglesHighlighted and FirstToggleOn count them.
        static constexpr const char* kRoles[] = {"owner", "officer", "member"};
        const std::vector<bool> toggles = screen->TogglesShown();
        const std::optional<int> on = screen->FirstToggleOn();
        const std::vector<bool> highlighted = screen->TogglesHighlighted();
        std::string names;
        // The two bounds keep the index inside both lists. Toggles beyond the named roles are
        // ignored, and a hidden toggle is skipped without shifting the names of those after it.
        for (std::size_t index = 0; index < toggles.size() && index < std::size(kRoles); ++index) {
            if (toggles[index]) {
                const bool lit = index < highlighted.size() && highlighted[index];
                // An unset optional compares unequal to an index, so with no toggle on no role is
                // marked. With toggles hidden, shown, shown, the second one on and lit, the text
                // reads "officer (on, highlighted), member".
                names +=
                    (names.empty() ? "" : ", ") + std::string(kRoles[index])
                    + (on == static_cast<int>(index) ? (lit ? " (on, highlighted)" : " (on)") : "");
            }
        }
        const std::string now = "'" + screen->Member()->Name() + "', "
                                + RoleNameOfFrontEnd(screen->Member()->State()) + "; the roles "
                                + names + (screen->IsLocked() ? "; locked" : "");
        if (now != shown) {
            shown = now;
            frontEnd.Show("Role screen", now + ".");
        }
    });
}

// The chat screen's clan, footer, request button, list rows in sight and error banner, as they
// change.
void WatchClanChatScreen(FrontEnd& frontEnd) {
    // Keeps a separate memory for each part of the screen, so that a new row or a cooldown is told
    // alone. The optional values mark "not seen yet", which differs from both true and false.
    frontEnd.EachFrame([&frontEnd, shown = std::string(), footer = std::optional<bool>(),
                        banner = std::string(), sent = std::optional<int>(), button = std::string(),
                        header = std::string(), blocked = false, hint = std::string()]() mutable {
        const Engine::Ref<Clans::ClanChatScreen> screen = Clans::ClanChatScreen::Find();
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            // The count is set just on frames where the screen was active, so having a value here
            // means it has closed since. The number comes from the last active frame, because the
            // screen may no longer exist, and the reset below keeps the line from repeating.
            if (sent) {
                frontEnd.Show("Clan chat screen",
                              "closed with " + std::to_string(*sent) + " messages sent.");
            }
            shown.clear();
            footer.reset();
            sent.reset();
            button.clear();
            header.clear();
            blocked = false;
            hint.clear();
            return;
        }
        for (const auto& status :
             screen->SceneObject()->GetComponentsInChildren<Clans::OnlineStatus>()) {
            // An empty status text is passed over without touching the memory, so a header that
            // goes blank for a moment and returns with the same words gives no second line.
            if (const std::string now = status->ShownText(); !now.empty() && now != header) {
                header = now;
                frontEnd.Show("Clan chat screen", "the header reads '" + now + "'.");
            }
        }
        // The memory starts as false, so opening the screen with a free input says nothing; the
        // first line comes when the cooldown begins.
        if (screen->IsInputBlocked() != blocked) {
            blocked = screen->IsInputBlocked();
            frontEnd.Show("Clan chat screen", blocked ? "the send cooldown covers the input."
                                                      : "the input is free again.");
        }
        if (const Clans::ResourceRequestButton* request = screen->RequestButton()) {
            // While a request is pending the icon is left out and the text stands alone. Ending
            // the pending state therefore changes the line even if the button's words stay the
            // same.
            const std::string now =
                request->Text() + (request->IsPending() ? "" : ", " + ButtonIconText(*request));
            if (now != button) {
                button = now;
                frontEnd.Show("Clan chat screen", "the request button reads '" + now + "'.");
            }
        }
        // Stored each active frame without being shown; the branch for a closed screen above uses
        // it for its last line.
        sent = screen->TotalMessagesSent();
        // An unset footer is unequal to either state, so the first active frame after opening
        // tells the clan's name and whether the footer is locked. After that the line comes when
        // the lock changes.
        if (footer != screen->IsFooterLocked()) {
            footer = screen->IsFooterLocked();
            frontEnd.Show("Clan chat screen", "'" + screen->ClanNameText() + "', the footer is "
                                                  + (*footer ? "locked." : "open."));
        }
        const Clans::ClanChatAdapter* adapter = screen->Adapter();
        const Clans::ClanChatList* list = adapter ? adapter->List() : nullptr;
        // The adapter or its list may not exist yet. The row text is then skipped for this frame,
        // while the other parts of the screen are still looked at.
        if (list) {
            std::string rows;
            for (const Clans::ChatMessageRow* row : list->VisibleRows()) {
                // Rows without a message are left out of the text but still count as rows in
                // sight, so the number can be higher than the number of rows described.
                if (row->Message()) {
                    rows += (rows.empty() ? "" : " | ") + ChatRowText(*row);
                }
            }
            // Scrolling changes the rows in sight and so the text, for instance to "3 of 40 rows
            // in sight: " followed by the rows joined with " | ".
            const std::string now = std::to_string(list->VisibleRows().size()) + " of "
                                    + std::to_string(list->ItemsCount()) + " rows in sight"
                                    + (rows.empty() ? std::string() : ": " + rows);
            if (now != shown) {
                shown = now;
                // The text may end with a player's or a translated sentence, so a full stop is
                // added just when it has none.
                frontEnd.Show("Clan chat screen", now.ends_with('.') ? now : now + ".");
            }
        }
        if (const std::string error = screen->ErrorBannerText(); error != banner) {
            banner = error;
            if (!error.empty()) {
                frontEnd.Show("Clan chat screen", "the banner says '" + error + "'.");
            }
        }
        const Engine::Ref<Clans::ChatScreenTutorial>& tutorial = screen->Tutorial();
        const std::string guide = tutorial ? HintTextOfClanGuide(tutorial->ShownHint()) : "";
        // The hint's going is told as well as its coming, unlike the banner above, which is silent
        // when it empties.
        if (guide != hint) {
            hint = guide;
            frontEnd.Show("Clan chat screen", guide.empty()
                                                  ? "the guide's hint goes."
                                                  : "the guide's hint '" + guide + "' shows.");
        }
    });
}

// The chat's connection, the online count and each message as it enters the history, the
// notification flags and the HUD's clan badge, as they change.
void WatchClanChat(FrontEnd& frontEnd) {
    // Watches the chat service through the manager, independent of which screen is open. The
    // online count starts at -1 so that a first count of 0 is still seen as a change.
    frontEnd.EachFrame([&frontEnd, state = std::string(), online = -1,
                        seen = std::set<std::shared_ptr<Clans::ChatMessage>>(),
                        flags = std::optional<Clans::ClanNotificationType>(),
                        badge = std::optional<bool>()]() mutable {
        const Engine::Ref<Clans::ClansManager> manager = Clans::ClansManager::Instance();
        Clans::Chat* chat = manager ? manager->GetChat() : nullptr;
        const Clans::ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
        // Nothing is cleared when the chat is missing, so messages already told are not told again
        // once it is back.
        if (!chat || !connection) {
            return;
        }
        if (const std::string now = connection->StateText(); now != state) {
            state = now;
            frontEnd.Show("Clan chat", "the chat is " + now + ".");
        }
        // The count is looked at just while connected, so whatever it holds during a broken
        // connection shows no line. After reconnecting it is told if it differs from the last one
        // shown.
        if (connection->Connected() && chat->OnlineCount() != online) {
            online = chat->OnlineCount();
            frontEnd.Show("Clan chat", std::to_string(online) + " online.");
        }
        for (const auto& message : chat->MessagesHistory()) {
            // Messages are told apart by object and not by content: a new object with the same
            // words is shown, while a change inside a known one is not. Holding the shared
            // pointers also keeps a freed address from being reused by a later message and
            // mistaken for a known one, at the cost of keeping the messages alive.
            if (seen.insert(message).second) {
                const std::string line = ChatLineText(*message, *manager);
                frontEnd.Show("Clan chat", line.ends_with('.') ? line : line + ".");
            }
        }
        // The unset memory differs from every status, so the first one is shown even when it is
        // "none".
        if (const Clans::ClanNotifications* notifications = manager->GetClanNotifications();
            notifications && notifications->Status() != flags) {
            flags = notifications->Status();
            frontEnd.Show("Clan notifications", NotificationFlagsText(*flags) + ".");
        }
        for (const auto& listener : Engine::FindObjectsByType<Clans::ClanNotificationListener>()) {
            // As the memory starts unset, the first listener found tells its badge even when the
            // badge is hidden.
            if (listener->IsBadgeVisible() != badge) {
                badge = listener->IsBadgeVisible();
                frontEnd.Show("HUD", std::string("the clans button's notification badge ")
                                         + (*badge ? "shows." : "hides."));
            }
        }
    });
}

// Sums up the clan state once, with a guard around each source. A run without a manager still gets
// the settings, cache, tutorial and analytics lines, so the report also serves runs that never
// reached the clans.
void ReportClans(const FrontEnd& frontEnd) {
    const Engine::Ref<Clans::ClansManager> manager = Clans::ClansManager::Instance();
    frontEnd.Show("Clans report", "the manager is "
                                      + (manager ? manager->StatusText() : std::string("absent"))
                                      + ".");
    // The settings are fetched after the readiness check; when they are not ready, the line is
    // left out instead of claiming that clans are off.
    if (GameSettings::IsReady()) {
        const ClansSettings& settings = GameSettings::Get().ClansSettings();
        frontEnd.Show("Clans report", std::string("clans ") + (settings.IsEnabled() ? "on" : "off")
                                          + ", chat " + (settings.IsChatEnabled() ? "on" : "off")
                                          + ".");
    }
    if (manager) {
        const std::shared_ptr<Clans::Clan> clan = manager->GetClan();
        // The role is optional even with a clan, and is printed as the enum's number rather than
        // through RoleNameOfFrontEnd, which keeps apart states that would both read "member".
        const std::optional<Clans::GroupUserState> role = manager->MyselfRole();
        frontEnd.Show("Clans report",
                      clan ? "the player is in '" + clan->Name() + "'"
                                 + (role ? " with role " + std::to_string(static_cast<int>(*role))
                                         : std::string())
                                 + "."
                           : std::string("the player is in no clan."));
    }
    // The path is built from the data directory and the cache's file name for the text alone. The
    // contents shown next to it come from the manager's cache in memory; the file is not opened
    // here.
    const std::string path = (std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                              / Clans::ClanDataCache::kFileName)
                                 .string();
    // Each step passes a null on to the next, so a missing manager, cache or record all lead to
    // "no record".
    const Clans::ClanDataCache* cache = manager ? manager->DataCache() : nullptr;
    const Clans::ClanCacheData* record = cache ? cache->Data() : nullptr;
    frontEnd.Show("Clans report",
                  "the cache " + path + " holds "
                      + (record ? Runtime::ToJsonText(Runtime::ConstRecordRef(*record))
                                : std::string("no record"))
                      + ".");
    // Without a core save area the line is dropped, so "not done" means that a save was there and
    // said so.
    if (const auto core = CurrentSaveArea<CoreSaveArea>()) {
        frontEnd.Show("Clans report",
                      std::string("the clan building's tutorial is ")
                          + (core->ClanBuildingTutorialCompleted() ? "done" : "not done") + ".");
    }
    std::string events;
    int count = 0;
    for (const Sdk::QuillKitNative::Call& call : Sdk::QuillKitNative::Calls()) {
        // The empty check has to stand before args[0] is read. Calls to other methods, and events
        // whose name lacks the "clan_" prefix, are not counted.
        if (call.method == "trackEvent" && !call.args.empty()
            && call.args[0].starts_with("clan_")) {
            // The count before the increment picks the separator, so the first name follows a
            // colon. Two events give "2 clan analytics events: clan_a, clan_b." and none gives "0
            // clan analytics events."
            events += (count++ == 0 ? ": " : ", ") + call.args[0];
        }
    }
    frontEnd.Show("Clans report", std::to_string(count) + " clan analytics events" + events + ".");
    // These are plain pointers obtained through the manager, whose reference is held until the
    // function returns. Both are needed for the line, since it joins the connection's state with
    // the chat's figures.
    const Clans::Chat* chat = manager ? manager->GetChat() : nullptr;
    const Clans::ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
    if (chat && connection) {
        frontEnd.Show("Clans report", "the chat is " + connection->StateText() + ", "
                                          + std::to_string(chat->OnlineCount()) + " online, "
                                          + std::to_string(chat->MessagesHistory().size())
                                          + " messages in the history.");
    }
    if (const Clans::ClanNotifications* notifications =
            manager ? manager->GetClanNotifications() : nullptr) {
        frontEnd.Show("Clans report", "the clan notifications: "
                                          + NotificationFlagsText(notifications->Status()) + ".");
    }
}

}  // namespace

// Sets up the clan watching for a run; call it once per FrontEnd, as a second call would register
// the callbacks again and double the lines.
void WatchClans(FrontEnd& frontEnd) {
    // Message screens are told from the load event instead of by polling, so two in a row with the
    // same words are both shown. The subscription is handed to Keep so that it is not lost when
    // this function returns.
    frontEnd.Keep(Loomwork::UI::UIScreenLayout::ScreenLoaded().Subscribe(
        [&frontEnd](Runtime::TypeKey screen) {
            // The event carries just the screen's type, so the screen itself has to be looked up
            // in the layout, where the newest one is taken.
            if (screen == Runtime::TypeOf<Clans::MessageScreen>()) {
                ShowNewestMessageScreen(frontEnd);
            }
        }));
    WatchClansScreen(frontEnd);
    WatchClansSearchFilters(frontEnd);
    WatchClanChat(frontEnd);
    WatchClanChatScreen(frontEnd);
    WatchResourceRequestScreen(frontEnd);
    WatchResourceRequestResponseScreen(frontEnd);
    WatchClanUserInfoScreen(frontEnd);
    WatchEditClanUserScreen(frontEnd);
    WatchClanFlags(frontEnd);
    // The report waits for the run's end because it reads totals, such as the analytics events and
    // the chat history, that are still growing before then.
    frontEnd.AtRunEnd([&frontEnd] { ReportClans(frontEnd); });
}

}  // namespace Game
