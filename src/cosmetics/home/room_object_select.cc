/*
 * Builds a page of home part buttons over several frames and keeps each button's check mark, badge
 * and tutorial hand in step with the home's state. The page makes its buttons through the factory
 * and gives each a callback: a press runs the caller's handler first, then tests the check marks
 * of the whole page again. Check marks come from the placed test handed to the page, while the
 * badge and the hand are read from the save. Enabling the page refreshes marks and badges and
 * holds the list at its top, so it can be hidden and shown again without a rebuild.
 */
#include "cosmetics/home/room_object_select.h"

#include <memory>
#include <utility>

#include "cosmetics/home/home_screen.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// Buttons built in one frame, after the first, which comes alone.
constexpr std::size_t kButtonsPerFrame = 10;
// Frames for which an enabled page holds its scroll view at the top while its layout settles.
constexpr int kTopHoldFrames = 10;

}  // namespace

// --- RoomObjectSelectButton ---

Engine::Ref<RoomObjectSelectButton>
RoomObjectSelectButton::Create(const std::string& id, int siblingIndex, Engine::Transform& parent,
                               HomeScreen& screen, Pressed callback) {
    const Engine::Ref<RoomObjectSelectButtonFactory>& factory =
        RoomObjectSelectButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    // The factory may give no button; the empty result is passed on, and the page then leaves that
    // id out of its list.
    Engine::Ref<RoomObjectSelectButton> button = factory->Create(&parent);
    if (button) {
        button->Initialize(id, siblingIndex, screen, std::move(callback), false);
    }
    return button;
}

void RoomObjectSelectButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe(this, &RoomObjectSelectButton::OnPressed);
    }
}

void RoomObjectSelectButton::Initialize(const std::string& id, int siblingIndex, HomeScreen& screen,
                                        Pressed callback, bool isEmpty) {
    SetSelected(false);
    if (_button) {
        _button->SceneObject()->SetActive(!isEmpty);
    }
    if (_empty) {
        _empty->SetActive(isEmpty);
    }
    if (!isEmpty) {
        _id = id;
        if (_textPlaceholder) {
            _textPlaceholder->SetText(id);
        }
        if (_icon) {
            screen.GetHomePartIcon(id, *_icon);
        }
        _callback = std::move(callback);
    }
    Transform().SetSiblingIndex(siblingIndex);
    // The badge and the tutorial check below both go by _id, so they must follow its assignment
    // above.
    UpdateNewBadge();
    // A button built on a page not shown yet points at nothing the player sees: its page's
    // showing enables it, which checks again.
    if (SceneObject()->ActiveInHierarchy()) {
        TryShowTutorials();
    }
}

// The check mark's enabled flag is the only record of the selection: without a check mark
// SetSelected has no effect and this stays false.
bool RoomObjectSelectButton::Selected() const {
    return _checkMark && _checkMark->Enabled();
}

void RoomObjectSelectButton::SetSelected(bool selected) {
    if (_checkMark) {
        _checkMark->SetEnabled(selected);
    }
}

void RoomObjectSelectButton::UpdateNewBadge() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (_badgeNew) {
        // A missing save area or an empty id switches the badge off rather than leaving its last
        // state.
        _badgeNew->SetActive(home && !_id.empty() && home->IsNewPurchasedHomeProduct(_id));
    }
}

void RoomObjectSelectButton::OnEnable() {
    TryShowTutorials();
}

void RoomObjectSelectButton::OnDisable() {
    HideTutorial();
}

void RoomObjectSelectButton::TryShowTutorials() {
    if (!GameSettings::IsReady()) {
        return;
    }
    // If this part is named by both settings and both missions wait, the second call clears the
    // first one's hand and puts up its own.
    TryShowTutorial(GameSettings::Get().FirstPurchaseTutorialHomeProductPurchaseId(), kBedMission);
    TryShowTutorial(GameSettings::Get().FirstTutorialHomeProductPurchaseId(), kFirstProductMission);
}

void RoomObjectSelectButton::TryShowTutorial(const std::string& productId,
                                             const std::string& tutorialName) {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    // An empty _id is ruled out first, or a button not yet initialised would match an empty
    // product id from the settings.
    if (_id.empty() || productId != _id || !home || !tutorials
        || !home->NeedShowPlaceHomeProductTutorial(productId, tutorialName)) {
        return;
    }
    tutorials->HideAll();
    if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*click, SceneObject(), {0, -40, 0}, true, 0);
        _tutorialActive = true;
    }
}

// HideAll takes down more than this button's own hand, so it is called only if this button put one
// up. Without the flag, disabling any button of the page would wipe a hand shown elsewhere.
void RoomObjectSelectButton::HideTutorial() {
    if (!_tutorialActive) {
        return;
    }
    _tutorialActive = false;
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
}

void RoomObjectSelectButton::OnPressed() {
    // The hand goes before the handler runs, so a hint that the handler puts up is not hidden by
    // the same press.
    HideTutorial();
    if (_callback) {
        _callback(_id);
    }
}

// --- RoomObjectSelectTab ---

Engine::Routine RoomObjectSelectTab::Initialize(HomeScreen& screen, std::vector<std::string> ids,
                                                PlacedTest wasObjectPlaced,
                                                RoomObjectSelectButton::Pressed pressed) {
    // Stored before the first button exists, because a press or an enabling in the middle of the
    // build already runs UpdateButtonSelection.
    _wasObjectPlaced = std::move(wasObjectPlaced);
    // This reference keeps the page's object in memory across the yields, so that IsDestroyed can
    // still be asked after each one. The screen is held by plain reference and must outlive the
    // build.
    const auto page = Engine::Ref<RoomObjectSelectTab>::From(this);
    Engine::Transform& root = _buttonRoot ? _buttonRoot->Transform() : Transform();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The button keeps its callback: the page is held weakly, or the two would keep each
        // other alive after their screen is gone.
        auto onPress = [weakPage = std::weak_ptr<RoomObjectSelectTab>(page.Shared()),
                        pressed](const std::string& id) {
            if (pressed) {
                pressed(id);
            }
            if (const Engine::Ref<RoomObjectSelectTab> alive(weakPage.lock()); alive) {
                alive->UpdateButtonSelection();
            }
        };
        if (Engine::Ref<RoomObjectSelectButton> button = RoomObjectSelectButton::Create(
                ids[i], static_cast<int>(i), root, screen, std::move(onPress))) {
            _buttons.push_back(std::move(button));
        }
        // The pause follows indices 0, 10, 20 and so on. With 25 ids the first frame builds button
        // 0, the second 1 to 10, the third 11 to 20 and the fourth 21 to 24.
        if (i % kButtonsPerFrame == 0) {
            co_yield nullptr;
            if (!page || page->IsDestroyed()) {
                co_return;
            }
        }
    }
    ScrollToTop();
    co_yield nullptr;
    if (!page || page->IsDestroyed()) {
        co_return;
    }
    // The last buttons may still shift the layout in the frame after they are added, so the top is
    // set once more.
    ScrollToTop();
    UpdateButtonSelection();
}

// Without a placed test every mark is cleared. Enabling the page before Initialize has run is
// harmless, as the list is still empty.
void RoomObjectSelectTab::UpdateButtonSelection() {
    for (const Engine::Ref<RoomObjectSelectButton>& button : _buttons) {
        if (button) {
            button->SetSelected(_wasObjectPlaced && _wasObjectPlaced(button->Id()));
        }
    }
}

void RoomObjectSelectTab::ScrollToTop() {
    if (_scrollRect) {
        _scrollRect->SetVerticalNormalizedPosition(1);
    }
}

void RoomObjectSelectTab::OnEnable() {
    UpdateButtonSelection();
    for (const Engine::Ref<RoomObjectSelectButton>& button : _buttons) {
        if (button) {
            button->UpdateNewBadge();
        }
    }
    StartRoutine(HoldAtTop());
}

Engine::Routine RoomObjectSelectTab::HoldAtTop() {
    for (int frame = 0; frame < kTopHoldFrames; ++frame) {
        ScrollToTop();
        // Speed left over from a drag would carry the view away from the top again between two
        // frames.
        if (_scrollRect) {
            _scrollRect->StopMovement();
        }
        co_yield nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(RoomObjectSelectButton)
ENGINE_COMPONENT_TYPE(RoomObjectSelectButton)
RUNTIME_RECORD_CONVERSIONS(RoomObjectSelectButtonFactory)
ENGINE_COMPONENT_TYPE(RoomObjectSelectButtonFactory)
RUNTIME_RECORD_CONVERSIONS(RoomObjectSelectTab)
ENGINE_COMPONENT_TYPE(RoomObjectSelectTab)

}  // namespace Game
