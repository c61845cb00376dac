#pragma once

// The clan house's introduction, once per save: once the house is built (at once when it stands
// already as the island starts), the camera is taken to it as an island action and the princess
// tells about clans in the story dialog; the camera stays until the dialog has closed, and only
// then is the introduction saved as done. Not for a player in a clan, while the clans are off
// (a configuration that switches them on during play arms it) or where no story dialog can open
// (the camera, already on its way, is let go at once and the introduction stays due).

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {
class UnlockableByResource;
}

namespace Game::Clans {

class ClanBuildingFocus final : public Engine::Behaviour {
public:
    static constexpr const char* kFirstMessageKey = "princess_clan_tutor_message_1_key";
    static constexpr const char* kSecondMessageKey = "princess_clan_tutor_message_2_key";

    // Whether the camera may leave the house: once the dialog has closed.
    bool CanRelease() const { return _canRelease; }

    void SetUnlockable(Engine::Ref<UnlockableByResource> unlockable) {
        _unlockableByResource = std::move(unlockable);
    }

    template <class Self = ClanBuildingFocus>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_unlockableByResource", &Self::_unlockableByResource)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Arms the introduction when it is due; while the clans are off, again at each configuration
    // applied during play.
    void TryArm();
    void Schedule();
    void OnFocused();

    Engine::Ref<UnlockableByResource> _unlockableByResource;
    bool _canRelease = false;
    Runtime::ScopedSubscription _purchased;
    Runtime::ScopedSubscription _configReapplied;
};

RUNTIME_TYPE_NAME(ClanBuildingFocus, "Game.Clans.ClanBuildingFocus");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanBuildingFocus);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanBuildingFocus);

}  // namespace Game::Clans
