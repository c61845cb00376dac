/*
 * Registers the component classes of the clan and chat screens with the engine, together with a
 * few shared Loomwork::UI widgets. One function does it as a flat run of calls, with no branch, no
 * value read back and no state kept here. The class is the template argument, so its declaration
 * must be visible: a new component needs an include above as well as a line in the list.
 * ClansSearchFiltersScreen, ClansSearchList and EditClanControl also carry an
 * ENGINE_COMPONENT_TYPE line in their own sources, and are named here in addition to that.
 */
#include "clans/screens/clans_screens_component_types.h"

#include "clans/screens/chat_connection_error.h"
#include "clans/screens/chat_input_anti_spam.h"
#include "clans/screens/chat_message_row_view.h"
#include "clans/screens/chat_screen_tutorial.h"
#include "clans/screens/clan_building_focus.h"
#include "clans/screens/clan_chat_adapter.h"
#include "clans/screens/clan_chat_screen.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_flag_buttons.h"
#include "clans/screens/clan_flag_sync.h"
#include "clans/screens/clan_info_control.h"
#include "clans/screens/clan_notification_listener.h"
#include "clans/screens/clan_screen_error_notifications.h"
#include "clans/screens/clan_screen_tutorial.h"
#include "clans/screens/clan_stat_view.h"
#include "clans/screens/clan_user_info_screen.h"
#include "clans/screens/clan_user_view.h"
#include "clans/screens/clan_view.h"
#include "clans/screens/clanmates_list.h"
#include "clans/screens/clans_chat_button.h"
#include "clans/screens/clans_screen.h"
#include "clans/screens/clans_search_filters_screen.h"
#include "clans/screens/clans_search_list.h"
#include "clans/screens/edit_clan_control.h"
#include "clans/screens/edit_clan_flag_screen.h"
#include "clans/screens/edit_clan_member_control.h"
#include "clans/screens/edit_clan_user_screen.h"
#include "clans/screens/join_request_view.h"
#include "clans/screens/join_requests_list.h"
#include "clans/screens/online_status.h"
#include "clans/screens/pull_to_refresh_control.h"
#include "clans/screens/requested_resource_view.h"
#include "clans/screens/resource_request_button.h"
#include "clans/screens/resource_request_response_screen.h"
#include "clans/screens/resource_request_screen.h"
#include "clans/screens/slider_value_counter.h"
#include "clans/screens/toggle_selection_highlighter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "ui/screens/loading_button_state.h"
#include "ui/widgets/material_driven_images.h"
#include "ui/widgets/text_value_switcher.h"

namespace Game::Clans {

// Nothing returns early, so one call of this function goes through the whole list. No line uses
// the result of another. Removing a line still compiles, so the build does not tell when a type
// has dropped out.
void RegisterClansScreensComponentTypes() {
    Engine::ComponentTypes::Register<ChatConnectionError>();
    Engine::ComponentTypes::Register<Loomwork::UI::IntValueSwitcher>();
    // EditClanControl holds two of these, one for creating and one for applying, and enables at
    // most the one whose operation is running.
    Engine::ComponentTypes::Register<Loomwork::UI::LoadingButtonState>();
    Engine::ComponentTypes::Register<ChatInputAntiSpam>();
    Engine::ComponentTypes::Register<ClanBuildingFocus>();
    Engine::ComponentTypes::Register<ClanChatAdapter>();
    Engine::ComponentTypes::Register<ChatMessageRowView>();
    Engine::ComponentTypes::Register<ChatScreenTutorial>();
    Engine::ComponentTypes::Register<ClanChatScreen>();
    Engine::ComponentTypes::Register<ClanColorButton>();
    Engine::ComponentTypes::Register<ClanEmblemButton>();
    Engine::ComponentTypes::Register<ClanFlag>();
    Engine::ComponentTypes::Register<ClanFlagSync>();
    Engine::ComponentTypes::Register<ClanInfoControl>();
    Engine::ComponentTypes::Register<ClanOutlineButton>();
    Engine::ComponentTypes::Register<ClanNotificationListener>();
    // This type and the next are distinct classes despite their similar names, so neither line
    // stands in for the other.
    Engine::ComponentTypes::Register<ClansScreenErrorNotification>();
    Engine::ComponentTypes::Register<ChatScreenErrorNotification>();
    Engine::ComponentTypes::Register<ClanScreenTutorial>();
    Engine::ComponentTypes::Register<ClanStatView>();
    Engine::ComponentTypes::Register<ClanTutorialMessage>();
    Engine::ComponentTypes::Register<ClanUserInfoScreen>();
    Engine::ComponentTypes::Register<ClanUserView>();
    Engine::ComponentTypes::Register<ClanView>();
    Engine::ComponentTypes::Register<ClanmatesList>();
    // The concrete list is registered rather than its base ClanPageScrollAdapter, which is a
    // template and becomes a type only once its arguments are given.
    Engine::ComponentTypes::Register<ClansSearchList>();
    Engine::ComponentTypes::Register<JoinRequestView>();
    Engine::ComponentTypes::Register<JoinRequestsList>();
    Engine::ComponentTypes::Register<PullToRefreshControl>();
    Engine::ComponentTypes::Register<ClansChatButton>();
    Engine::ComponentTypes::Register<ClansScreen>();
    Engine::ComponentTypes::Register<SliderValueCounter>();
    Engine::ComponentTypes::Register<ToggleSelectionHighlighter>();
    Engine::ComponentTypes::Register<ClansSearchFiltersScreen>();
    // EditClanControl opens EditClanFlagScreen to change the flag, so the two are used together
    // and both need their line.
    Engine::ComponentTypes::Register<EditClanControl>();
    Engine::ComponentTypes::Register<EditClanFlagScreen>();
    Engine::ComponentTypes::Register<EditClanMemberControl>();
    Engine::ComponentTypes::Register<EditClanUserScreen>();
    Engine::ComponentTypes::Register<OnlineStatus>();
    Engine::ComponentTypes::Register<RequestedResourceView>();
    Engine::ComponentTypes::Register<ResourceRequestButton>();
    Engine::ComponentTypes::Register<ResourceRequestResponseScreen>();
    Engine::ComponentTypes::Register<ResourceRequestScreen>();
    // The pattern layer of the clan flags.
    Engine::ComponentTypes::Register<Loomwork::UI::MaskedFillImage>();
}

}  // namespace Game::Clans
