#pragma once

// A join request's row: the requester as a member row shows them (the base view), with the
// accept and decline buttons. The row's own tap opens the requester's profile; the buttons' taps
// are raised with the row, and its holder raises them with itself, so that the list answers the
// request its row shows now.

#include <memory>
#include <tuple>

#include "clans/screens/clan_user_view.h"
#include "clans/screens/foldable_data_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class ClanUser;

class JoinRequestView final : public FoldableDataView<std::shared_ptr<ClanUser>, JoinRequestView> {
public:
    Runtime::Event<JoinRequestView&> AcceptButtonClicked;
    Runtime::Event<JoinRequestView&> DeclineButtonClicked;

    void Init(std::shared_ptr<ClanUser> user) override;

    template <class Self = JoinRequestView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(FoldFields<Self>(),
                              std::tuple{Field("_baseView", &Self::_baseView),
                                         Field("_acceptButton", &Self::_acceptButton),
                                         Field("_declineButton", &Self::_declineButton)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<ClanUserView> _baseView;
    Engine::Ref<Loomwork::UI::LoomButton> _acceptButton;
    Engine::Ref<Loomwork::UI::LoomButton> _declineButton;
    Runtime::ScopedSubscription _accept;
    Runtime::ScopedSubscription _decline;
};

RUNTIME_TYPE_NAME(JoinRequestView, "Game.Clans.JoinRequestView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(JoinRequestView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(JoinRequestView);

// The list kit's holder of a join request's row; it follows its row's buttons while it lives.
class JoinRequestViewHolder final
    : public FoldableViewHolder<std::shared_ptr<ClanUser>, JoinRequestView, JoinRequestViewHolder> {
public:
    Runtime::Event<JoinRequestViewHolder&> AcceptButtonClicked;
    Runtime::Event<JoinRequestViewHolder&> DeclineButtonClicked;

    void Bind(Engine::Ref<Engine::SceneObject> root);

private:
    Runtime::ScopedSubscription _accept;
    Runtime::ScopedSubscription _decline;
};

}  // namespace Game::Clans
