#pragma once

// Keeps a flag picture in step with the player's clan: hidden until the clans manager holds a
// clan (asked again every second), then the clan's flag, redrawn at every change of clan; a clan
// without a flag, or none, hides it. The manager tells a change of clan only, not a new flag of
// the same clan (the owner's edit): the held clan's flag is compared every second as well. It
// starts over each time it is enabled, so that it also follows from an object that hides and
// shows again (the HUD's clans button).

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class Clan;
class ClanFlag;

class ClanFlagSync final : public Engine::Behaviour {
public:
    static constexpr float kClanCheckSeconds = 1;

    template <class Self = ClanFlagSync>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_clanFlag", &Self::_clanFlag)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForClan();
    void Show(const std::shared_ptr<Clan>& clan);

    Engine::Ref<ClanFlag> _clanFlag;
    // The clan's flag as last shown, empty for none.
    std::string _shownFlag;
    Runtime::ScopedSubscription _clanChanged;
};

RUNTIME_TYPE_NAME(ClanFlagSync, "Game.Clans.ClanFlagSync");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanFlagSync);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanFlagSync);

}  // namespace Game::Clans
