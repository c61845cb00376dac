/*
 * Runs the member popup from opening to switching itself off. Open fills it in, starts it from
 * nothing and tweens it up; the preview, edit and kick buttons go through Raise, which hands the
 * member to listeners and then calls Close. Close marks the popup as closing at once but leaves
 * the object active until the shrink is done. The tweens carry `this` as their id, so either
 * direction can cancel the other.
 */
#include "clans/screens/edit_clan_member_control.h"

#include <string>

#include "clans/clan_user.h"
#include "clans/screens/clan_button_clicks.h"
#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

bool ShowsOfEditClanMember(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
    // ActiveSelf is the button's own switch, so the answer does not depend on whether the popup
    // itself is active.
    return button && button->SceneObject()->ActiveSelf();
}

}  // namespace

void EditClanMemberControl::Open(const std::shared_ptr<ClanUser>& member, bool canManipulatePlayer,
                                 float positionY) {
    _member = member;
    _closing = false;
    SetClanViewText(_name, member ? member->Name() : std::string());
    EngineClassesExtensions::SetActiveIfPresent(_editButton, canManipulatePlayer);
    EngineClassesExtensions::SetActiveIfPresent(_kickButton, canManipulatePlayer);
    Engine::Transform& transform = SceneObject()->Transform();
    // Only the height changes; x and z stay as they were.
    Engine::Vector3 position = transform.Position();
    position.y = positionY;
    transform.SetPosition(position);
    transform.SetLocalScale({0, 0, 0});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    SceneObject()->SetActive(true);
    // A shrink left over from Close has to go first, or its completion would switch the reopened
    // popup off.
    Engine::Tweens::Kill(this);
    (void)Engine::TransformTweens::Scale(transform, 1, kScaleSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetId(this);
    if (_canvasGroup) {
        (void)Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kFadeSeconds).SetId(this);
    }
}

void EditClanMemberControl::Close() {
    _closing = true;
    Engine::Tweens::Kill(this);
    const Engine::Ref<EditClanMemberControl> self = Engine::Ref<EditClanMemberControl>::From(this);
    (void)Engine::TransformTweens::Scale(SceneObject()->Transform(), 0, kScaleSeconds)
        .SetEase(Engine::Ease::InBack)
        .SetId(this)
        .OnComplete([self] {
            // The popup may be destroyed before the shrink ends, so the callback holds a ref and
            // tests it.
            if (self) {
                self->SceneObject()->SetActive(false);
            }
        });
    if (_canvasGroup) {
        (void)Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kFadeSeconds).SetId(this);
    }
}

std::shared_ptr<ClanUser> EditClanMemberControl::ShownMember() const {
    // _member is kept after closing, so these two tests are what makes it read as none: the first
    // from the moment Close is called, the second once the object is inactive.
    return !_closing && SceneObject()->ActiveInHierarchy() ? _member : nullptr;
}

bool EditClanMemberControl::ShowsEditButton() const {
    return ShowsOfEditClanMember(_editButton);
}

bool EditClanMemberControl::ShowsKickButton() const {
    return ShowsOfEditClanMember(_kickButton);
}

void EditClanMemberControl::OnEnable() {
    SubscribeClanButtonClick(_subscriptions, _closeButton, [this] { Close(); });
    SubscribeClanButtonClick(_subscriptions, _previewButton,
                             [this] { Raise(PreviewButtonClicked); });
    SubscribeClanButtonClick(_subscriptions, _editButton, [this] { Raise(EditButtonClicked); });
    SubscribeClanButtonClick(_subscriptions, _kickButton, [this] { Raise(KickButtonClicked); });
}

void EditClanMemberControl::OnDisable() {
    // Undoes OnEnable. Without it each reopening would add another set of handlers and one click
    // would raise its event twice.
    _subscriptions.clear();
}

void EditClanMemberControl::OnDestroy() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
}

void EditClanMemberControl::Raise(Runtime::Event<const std::shared_ptr<ClanUser>&>& clicked) {
    // A button pressed while the popup shrinks away acts no more.
    if (_closing) {
        return;
    }
    // Listeners get a local copy, so one that opens the popup for someone else does not change the
    // member under those still to be called.
    const std::shared_ptr<ClanUser> member = _member;
    clicked.Raise(member);
    Close();
}

RUNTIME_RECORD_CONVERSIONS(EditClanMemberControl)
ENGINE_COMPONENT_TYPE(EditClanMemberControl)

}  // namespace Game::Clans
