#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_data_cache.h"
#include "clans/clans_manager.h"
#include "clans/message_screen.h"
#include "platform/engine/application_paths.h"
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
    frontEnd.AtRunEnd([&frontEnd] { ReportClans(frontEnd); });
}

}  // namespace Game
