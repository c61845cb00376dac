/*
 * Walks a player through two hint bubbles with a shade that takes the taps. Start decides from the
 * save and the player's clan whether the guide runs; after that a tap hides the current bubble,
 * and the callback at the end of the hiding shows the next one or finishes the guide. The step
 * number moves inside those callbacks, not at the tap, and tells a tap which bubble it belongs to.
 * Bubbles animate through tweens tagged with their own address, and a new animation first kills
 * the one under way.
 */
#include "clans/screens/clan_screen_tutorial.h"

#include <memory>
#include <utility>

#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

// Scales and fades the bubble's group together, tagged with the bubble.
Engine::Sequence PopOfClanTutorial(const ClanTutorialMessage& bubble,
                                   Engine::UI::CanvasGroup& group, float to, float seconds,
                                   Engine::Ease ease) {
    // The tag is what lets Tweens::Kill(this) in the bubble find this sequence again; Join runs
    // the fade alongside the scale, not after it.
    return Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(group.Transform(), to, seconds).SetEase(ease))
        .Join(Engine::UI::UiTweens::Fade(group, to, seconds).SetEase(ease))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&bubble);
}

bool PlayerHasClanOfClanTutorial() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager && manager->GetClan() != nullptr;
}

}  // namespace

void ClanTutorialMessage::Start() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void ClanTutorialMessage::ShowAt(Engine::Ref<Engine::UI::RectTransform> target) {
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        // Reset to nothing because a killed pop-out can leave the group half scaled and half
        // faded.
        _canvasGroup->Transform().SetLocalScale({0, 0, 0});
        _canvasGroup->SetAlpha(0);
        (void)PopOfClanTutorial(*this, *_canvasGroup, 1, _appearTime, Engine::Ease::OutBack);
    }
    // Set before the activation, so that LateUpdate has the new anchor as soon as the bubble is
    // active.
    _target = std::move(target);
    SceneObject()->SetActive(true);
}

void ClanTutorialMessage::Hide(std::function<void()> hidden) {
    // Killing drops the earlier sequence with its callback, so when a second call interrupts a
    // pop-out, only the later call's `hidden` runs.
    Engine::Tweens::Kill(this);
    const Engine::Ref<ClanTutorialMessage> self = Engine::Ref<ClanTutorialMessage>::From(this);
    auto done = [self, hidden = std::move(hidden)] {
        if (self) {
            self->SceneObject()->SetActive(false);
        }
        if (hidden) {
            hidden();
        }
    };
    // Nothing to animate, so `hidden` runs before Hide returns.
    if (!_canvasGroup) {
        done();
        return;
    }
    (void)PopOfClanTutorial(*this, *_canvasGroup, 0, _appearTime, Engine::Ease::InBack)
        .OnComplete(std::move(done));
}

bool ClanTutorialMessage::IsShown() const {
    return SceneObject()->ActiveInHierarchy();
}

void ClanTutorialMessage::LateUpdate() {
    if (!_target || !_rectTransform) {
        return;
    }
    // Placed on the anchor afresh each frame before the offset is added; otherwise the offset
    // would pile up. With an offset of 40 over an anchor at 700 the bubble stays at 740.
    _rectTransform->Transform().SetPosition(_target->Transform().Position());
    Engine::Vector2 anchored = _rectTransform->AnchoredPosition();
    anchored.y += _offset;
    _rectTransform->SetAnchoredPosition(anchored);
}

void ClanTutorialMessage::OnDestroy() {
    Engine::Tweens::Kill(this);
}

// IsShown goes by the object being active, so a bubble that is popping out is still returned until
// its hiding is done.
Engine::Ref<ClanTutorialMessage> ClanScreenTutorial::ShownHint() const {
    for (const auto& bubble : {_createClanHintBubble, _findClanHintBubble}) {
        if (bubble && bubble->IsShown()) {
            return bubble;
        }
    }
    return {};
}

void ClanScreenTutorial::SetParts(Parts parts) {
    _btnShade = std::move(parts.shade);
    _createClanHintBubble = std::move(parts.createClanHint);
    _findClanHintBubble = std::move(parts.findClanHint);
    _createHintPlace = std::move(parts.createHintPlace);
    _findHintPlace = std::move(parts.findHintPlace);
}

void ClanScreenTutorial::Start() {
    const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>();
    const bool completed = save && save->ClanScreenTutorialCompleted();
    _state = completed ? ClanTutorialState::Completed : ClanTutorialState::NotStarted;
    // A player with a clan skips the guide without marking it completed, so _state stays
    // NotStarted and a later Start without a clan can still run it.
    if (completed || PlayerHasClanOfClanTutorial()) {
        if (_btnShade) {
            _btnShade->SceneObject()->SetActive(false);
        }
        return;
    }
    if (_btnShade) {
        _btnShade->SceneObject()->SetActive(true);
        _shadeClicked = _btnShade->OnClick.Subscribe(this, &ClanScreenTutorial::OnShadeClicked);
    }
    if (_createClanHintBubble) {
        _createClanHintBubble->ShowAt(_createHintPlace);
    }
    if (_findClanHintBubble) {
        _findClanHintBubble->Hide({});
    }
}

void ClanScreenTutorial::OnShadeClicked() {
    const Engine::Ref<ClanScreenTutorial> self = Engine::Ref<ClanScreenTutorial>::From(this);
    if (_internalState == 0 && _createClanHintBubble) {
        _createClanHintBubble->Hide([self] {
            if (!self) {
                return;
            }
            if (self->_findClanHintBubble) {
                self->_findClanHintBubble->ShowAt(self->_findHintPlace);
            }
            // Raised after ShowAt, so a listener to step 1 already finds the find-clan bubble
            // through ShownHint.
            self->SetStep(1);
        });
    } else if (_internalState == 1 && _findClanHintBubble) {
        _findClanHintBubble->Hide([self] {
            if (!self) {
                return;
            }
            if (self->_btnShade) {
                self->_btnShade->SceneObject()->SetActive(false);
            }
            // Save and state are settled before step 2 is announced, so a listener sees a finished
            // guide.
            if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
                save->SetClanScreenTutorialCompleted(true);
            }
            self->_state = ClanTutorialState::Completed;
            self->SetStep(2);
        });
    }
}

void ClanScreenTutorial::SetStep(int step) {
    // Stored first, so Step() already gives the new value inside a handler.
    _internalState = step;
    InternalStateChanged(step);
}

void ClanScreenTutorial::OnDestroy() {
    _shadeClicked = {};
}

RUNTIME_RECORD_CONVERSIONS(ClanTutorialMessage)
ENGINE_COMPONENT_TYPE(ClanTutorialMessage)
RUNTIME_RECORD_CONVERSIONS(ClanScreenTutorial)
ENGINE_COMPONENT_TYPE(ClanScreenTutorial)

}  // namespace Game::Clans
