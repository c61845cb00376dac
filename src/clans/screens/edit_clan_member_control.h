#pragma once

// The small popup on a clanmate's row of the clans screen: the member's name with a preview
// button and, when the player may act on the member, the edit and kick buttons. Each button
// raises its event with the member and closes the popup; it pops in at the row's height and
// shrinks away.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class ClanUser;

class EditClanMemberControl final : public Engine::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.15f;

    void Open(const std::shared_ptr<ClanUser>& member, bool canManipulatePlayer, float positionY);
    void Close();

    // The member it was opened for while it shows, else none.
    std::shared_ptr<ClanUser> ShownMember() const;

    bool ShowsEditButton() const;
    bool ShowsKickButton() const;

    Runtime::Event<const std::shared_ptr<ClanUser>&> PreviewButtonClicked;
    Runtime::Event<const std::shared_ptr<ClanUser>&> EditButtonClicked;
    Runtime::Event<const std::shared_ptr<ClanUser>&> KickButtonClicked;

    template <class Self = EditClanMemberControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_name", &Self::_name),
                          Field("_previewButton", &Self::_previewButton),
                          Field("_editButton", &Self::_editButton),
                          Field("_kickButton", &Self::_kickButton)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Raise(Runtime::Event<const std::shared_ptr<ClanUser>&>& clicked);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::UIText> _name;
    Engine::Ref<Loomwork::UI::LoomButton> _previewButton;
    Engine::Ref<Loomwork::UI::LoomButton> _editButton;
    Engine::Ref<Loomwork::UI::LoomButton> _kickButton;
    std::shared_ptr<ClanUser> _member;
    bool _closing = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(EditClanMemberControl, "Game.Clans.EditClanMemberControl");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EditClanMemberControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(EditClanMemberControl);

}  // namespace Game::Clans
