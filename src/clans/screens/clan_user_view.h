#pragma once

// A clanmate's row: the member's name, role and, in development builds only, race score. The
// row follows its member's role while it shows that member.

#include <memory>
#include <tuple>

#include "clans/screens/foldable_data_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game::Clans {

class ClanUser;

class ClanUserView final : public FoldableDataView<std::shared_ptr<ClanUser>, ClanUserView> {
public:
    void Init(std::shared_ptr<ClanUser> user) override;

    const std::shared_ptr<ClanUser>& User() const { return Data(); }

    template <class Self = ClanUserView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(FoldFields<Self>(),
                              std::tuple{Field("_name", &Self::_name), Field("_role", &Self::_role),
                                         Field("_regattaScore", &Self::_regattaScore)});
    }

protected:
    // A row with a button of its own (a join request's) reports its taps.
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawRole();

    Engine::Ref<Engine::UI::UIText> _name;
    Engine::Ref<Engine::UI::UIText> _role;
    Engine::Ref<Engine::UI::UIText> _regattaScore;
    Runtime::ScopedSubscription _stateChanged;
};

RUNTIME_TYPE_NAME(ClanUserView, "Game.Clans.ClanUserView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanUserView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanUserView);

}  // namespace Game::Clans

namespace Game::Clans {

// The list kit's holder of a member's or a requester's row.
class ClanUserViewHolder final
    : public FoldableViewHolder<std::shared_ptr<ClanUser>, ClanUserView, ClanUserViewHolder> {
public:
    // The row shows its member again.
    void Refresh() {
        if (View()) {
            View()->Init(Data());
        }
    }
};

}  // namespace Game::Clans
