/*
 * Drives a flag picture from the clans manager through one routine that first polls for a clan and
 * then watches it. The change event and the one-second comparison both end in Show, which records
 * the flag text it drew so that the next comparison can tell whether anything is new.
 */
#include "clans/screens/clan_flag_sync.h"

#include <vector>

#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_flag.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/flag_data_container.h"

namespace Game::Clans {

void ClanFlagSync::OnEnable() {
    Show(nullptr);
    StartRoutine(WaitForClan());
}

Engine::Routine ClanFlagSync::WaitForClan() {
    Engine::Ref<ClansManager> manager = ClansManager::Instance();
    while (!manager || !manager->HasActiveClan()) {
        co_yield Engine::WaitForSeconds{kClanCheckSeconds};
        // The manager is asked for again after each wait, since it may be created later than this
        // component.
        manager = ClansManager::Instance();
    }
    Show(manager->GetClan());
    _clanChanged =
        manager->ClanChanged.Subscribe([this](const std::shared_ptr<Clan>& /*previous*/,
                                              const std::shared_ptr<Clan>& clan) { Show(clan); });
    for (;;) {
        co_yield Engine::WaitForSeconds{kClanCheckSeconds};
        // The manager may be gone after a wait, so it is checked before use and the routine ends
        // without it.
        if (!manager) {
            co_return;
        }
        const std::shared_ptr<Clan> clan = manager->GetClan();
        if (clan && clan->AvatarUrl() != _shownFlag) {
            Show(clan);
        }
    }
}

void ClanFlagSync::Show(const std::shared_ptr<Clan>& clan) {
    if (!_clanFlag) {
        return;
    }
    const std::vector<std::string>* flag = clan ? clan->AvatarData() : nullptr;
    // Recorded only when there is flag data to draw; otherwise the empty text stands for a hidden
    // flag.
    _shownFlag = flag ? clan->AvatarUrl() : std::string();
    _clanFlag->SceneObject()->SetActive(flag != nullptr);
    if (flag) {
        _clanFlag->UpdateFlag(FlagDataContainer(*flag));
    }
}

void ClanFlagSync::OnDisable() {
    _clanChanged.Reset();
}

RUNTIME_RECORD_CONVERSIONS(ClanFlagSync)
ENGINE_COMPONENT_TYPE(ClanFlagSync)

}  // namespace Game::Clans
