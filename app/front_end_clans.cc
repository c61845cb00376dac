#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_data_cache.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/message_screen.h"
#include "clans/screens/clans_screen.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/json_codec.h"
#include "platform/sdk/quill_kit_native.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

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
    std::string text = tab == ClansScreenTab::CreateOnEditClan
                           ? (screen.ShowsGreetings() ? "the greetings (create or join)"
                              : screen.ShownClan()    ? "the clan's form"
                                                      : "the new clan's form")
                       : tab == ClansScreenTab::ActiveClan ? "the player's clan"
                       : tab == ClansScreenTab::ClansSearch
                           ? "the clan search"
                           : "tab " + std::to_string(static_cast<int>(tab));
    if (const std::string empty = screen.EmptyListText(); !empty.empty()) {
        text += ", the list reads '" + empty + "'";
    }
    return text;
}

std::string ClansScreenClanText(const Clans::ClansScreen& screen) {
    const std::shared_ptr<Clans::Clan> clan = screen.ShownClan();
    if (!clan || screen.SelectedTab() != Clans::ClansScreenTab::ActiveClan) {
        return {};
    }
    std::string members;
    for (const auto& user : screen.ShownClanmates()) {
        if (user) {
            members += (members.empty() ? "" : ", ") + user->Name() + " ("
                       + RoleNameOfFrontEnd(user->State()) + ")";
        }
    }
    return "clan '" + clan->Name() + "', " + std::to_string(clan->EdgeCount()) + " / "
           + std::to_string(clan->MaxCount()) + " members"
           + (members.empty() ? std::string() : ": " + members);
}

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

std::string ClansScreenErrorText(const Clans::ClansScreen& screen) {
    const std::string error = screen.ErrorBannerText();
    return error.empty() ? std::string() : "the banner says '" + error + "'";
}

void WatchClansScreen(FrontEnd& frontEnd) {
    for (auto* describe : {&ClansScreenTabText, &ClansScreenClanText, &ClansScreenSearchText,
                           &ClansScreenErrorText}) {
        frontEnd.EachFrame([&frontEnd, describe, shown = std::string()]() mutable {
            // From the moment the screen shows, not while its scene loads.
            const auto screens = Engine::FindObjectsByType<Clans::ClansScreen>();
            const std::string now =
                screens.empty() || screens.front()->State() != Loomwork::UI::ScreenState::Active
                    ? std::string()
                    : describe(*screens.front());
            if (now != shown) {
                shown = now;
                if (!now.empty()) {
                    frontEnd.Show("Clans screen", now + ".");
                }
            }
        });
    }
}

void ReportClans(const FrontEnd& frontEnd) {
    const Engine::Ref<Clans::ClansManager> manager = Clans::ClansManager::Instance();
    frontEnd.Show("Clans report", "the manager is "
                                      + (manager ? manager->StatusText() : std::string("absent"))
                                      + ".");
    if (GameSettings::IsReady()) {
        const ClansSettings& settings = GameSettings::Get().ClansSettings();
        frontEnd.Show("Clans report", std::string("clans ") + (settings.IsEnabled() ? "on" : "off")
                                          + ", chat " + (settings.IsChatEnabled() ? "on" : "off")
                                          + ".");
    }
    if (manager) {
        const std::shared_ptr<Clans::Clan> clan = manager->GetClan();
        const std::optional<Clans::GroupUserState> role = manager->MyselfRole();
        frontEnd.Show("Clans report",
                      clan ? "the player is in '" + clan->Name() + "'"
                                 + (role ? " with role " + std::to_string(static_cast<int>(*role))
                                         : std::string())
                                 + "."
                           : std::string("the player is in no clan."));
    }
    const std::string path = (std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                              / Clans::ClanDataCache::kFileName)
                                 .string();
    const Clans::ClanDataCache* cache = manager ? manager->DataCache() : nullptr;
    const Clans::ClanCacheData* record = cache ? cache->Data() : nullptr;
    frontEnd.Show("Clans report",
                  "the cache " + path + " holds "
                      + (record ? Runtime::ToJsonText(Runtime::ConstRecordRef(*record))
                                : std::string("no record"))
                      + ".");
    if (const auto core = CurrentSaveArea<CoreSaveArea>()) {
        frontEnd.Show("Clans report",
                      std::string("the clan building's tutorial is ")
                          + (core->ClanBuildingTutorialCompleted() ? "done" : "not done") + ".");
    }
    std::string events;
    int count = 0;
    for (const Sdk::QuillKitNative::Call& call : Sdk::QuillKitNative::Calls()) {
        if (call.method == "trackEvent" && !call.args.empty()
            && call.args[0].starts_with("clan_")) {
            events += (count++ == 0 ? ": " : ", ") + call.args[0];
        }
    }
    frontEnd.Show("Clans report", std::to_string(count) + " clan analytics events" + events + ".");
}

}  // namespace

void WatchClans(FrontEnd& frontEnd) {
    frontEnd.Keep(Loomwork::UI::UIScreenLayout::ScreenLoaded().Subscribe(
        [&frontEnd](Runtime::TypeKey screen) {
            if (screen == Runtime::TypeOf<Clans::MessageScreen>()) {
                ShowNewestMessageScreen(frontEnd);
            }
        }));
    WatchClansScreen(frontEnd);
    frontEnd.AtRunEnd([&frontEnd] { ReportClans(frontEnd); });
}

}  // namespace Game
