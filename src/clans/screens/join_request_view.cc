/*
 * Relays the taps on a request's two buttons in two steps, from button to row and from row to
 * holder, each passing itself on. The row subscribes in Awake and the holder in Bind, so the
 * holder hears only the row it is bound to.
 */
#include "clans/screens/join_request_view.h"

#include <utility>

#include "clans/clan_user.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

// As the row first shows, not at its first frame: a tap may come in the frame the row shows.
void JoinRequestView::Awake() {
    SetButton(SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
    if (_acceptButton) {
        _accept = _acceptButton->OnClick.Subscribe([this] { AcceptButtonClicked.Raise(*this); });
    }
    if (_declineButton) {
        _decline = _declineButton->OnClick.Subscribe([this] { DeclineButtonClicked.Raise(*this); });
    }
}

void JoinRequestView::Init(std::shared_ptr<ClanUser> user) {
    // The user is copied here and moved only into the base view below; moved first, it would leave
    // this call a null user.
    FoldableDataView::Init(user);
    if (_baseView) {
        _baseView->Init(std::move(user));
    }
}

void JoinRequestView::OnDestroy() {
    FoldableDataView::OnDestroy();
    _accept = {};
    _decline = {};
}

void JoinRequestViewHolder::Bind(Engine::Ref<Engine::SceneObject> root) {
    // Dropped first, so that binding to a root without a row view leaves no link to the previous
    // row.
    _accept = {};
    _decline = {};
    FoldableViewHolder::Bind(std::move(root));
    if (View()) {
        _accept = View()->AcceptButtonClicked.Subscribe(
            [this](JoinRequestView&) { AcceptButtonClicked.Raise(*this); });
        _decline = View()->DeclineButtonClicked.Subscribe(
            [this](JoinRequestView&) { DeclineButtonClicked.Raise(*this); });
    }
}

RUNTIME_RECORD_CONVERSIONS(JoinRequestView)
ENGINE_COMPONENT_TYPE(JoinRequestView)

}  // namespace Game::Clans
