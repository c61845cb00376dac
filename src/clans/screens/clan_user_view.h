#pragma once

// A clanmate's row: the member's name, role and, in development builds only, race score. The
// row follows its member's role while it shows that member.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game::Clans {

class ClanUser;

class ClanUserView final : public Engine::Behaviour {
public:
    void Init(const std::shared_ptr<ClanUser>& user);

    const std::shared_ptr<ClanUser>& User() const { return _user; }

    template <class Self = ClanUserView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_name", &Self::_name), Field("_role", &Self::_role),
                          Field("_regattaScore", &Self::_regattaScore)};
    }

protected:
    void OnDestroy() override;

private:
    void DrawRole();

    Engine::Ref<Engine::UI::UIText> _name;
    Engine::Ref<Engine::UI::UIText> _role;
    Engine::Ref<Engine::UI::UIText> _regattaScore;
    std::shared_ptr<ClanUser> _user;
    Runtime::ScopedSubscription _stateChanged;
};

RUNTIME_TYPE_NAME(ClanUserView, "Game.Clans.ClanUserView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanUserView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanUserView);

}  // namespace Game::Clans
