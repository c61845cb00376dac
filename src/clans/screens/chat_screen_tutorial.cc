/*
 * Shows the chat hint at most once, with _state guarding this component and the save guarding
 * later ones. Start reads the save and either completes at once or listens for taps on the shade;
 * TryShow shows the hint and records it, and a tap runs Hide.
 */
#include "clans/screens/chat_screen_tutorial.h"

#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

// Has to run before Start, which subscribes to the shade that is set at that moment.
void ChatScreenTutorial::SetParts(Parts parts) {
    _shade = std::move(parts.shade);
    _anchor = std::move(parts.anchor);
    _message = std::move(parts.message);
}

void ChatScreenTutorial::Start() {
    const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>();
    if (save && save->ChatTutorialCompleted()) {
        _state = ClanTutorialState::Completed;
        SetShadeShown(false);
        return;
    }
    if (_shade) {
        _shadeClicked = _shade->OnClick.Subscribe(this, &ChatScreenTutorial::Hide);
    }
}

void ChatScreenTutorial::TryShow() {
    if (!IsActiveAndEnabled() || _state == ClanTutorialState::Completed) {
        SetShadeShown(false);
        return;
    }
    SetShadeShown(true);
    if (_message) {
        _message->ShowAt(_anchor);
    }
    // Set even when there is no save to write to, so the hint still cannot return on this
    // component.
    _state = ClanTutorialState::Completed;
    if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
        save->SetChatTutorialCompleted(true);
    }
}

Engine::Ref<ClanTutorialMessage> ChatScreenTutorial::ShownHint() const {
    return _message && _message->IsShown() ? _message : Engine::Ref<ClanTutorialMessage>();
}

void ChatScreenTutorial::SetShadeShown(bool shown) {
    if (_shade) {
        _shade->SceneObject()->SetActive(shown);
    }
}

void ChatScreenTutorial::Hide() {
    if (!_message) {
        SetShadeShown(false);
        return;
    }
    const Engine::Ref<ChatScreenTutorial> self = Engine::Ref<ChatScreenTutorial>::From(this);
    // The callback may run after this component is destroyed, so it holds a checked reference
    // instead of a bare this.
    _message->Hide([self] {
        if (self) {
            self->SetShadeShown(false);
        }
    });
}

void ChatScreenTutorial::OnDestroy() {
    _shadeClicked = {};
}

RUNTIME_RECORD_CONVERSIONS(ChatScreenTutorial)
ENGINE_COMPONENT_TYPE(ChatScreenTutorial)

}  // namespace Game::Clans
