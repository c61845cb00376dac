/*
 * Runs a screen that fades out before it closes, and a tutorial switch kept in the save. The back
 * button's click and the back press both end in Close, which locks input, fades the root group and
 * passes the caller's result to the base class once the fade is done. The tutorial component
 * stores nothing itself: it reads and writes one flag of the current save area, inverted.
 */
#include "island_screens/library_screen.h"

#include <memory>

#include "island_screens/island_screens_component_types.h"
#include "island_screens/vertical_list_scroll.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kLibraryFadeSeconds = 0.2f;

}  // namespace

void LibraryScreen::Awake() {
    UIScreen::Awake();
    if (_backButton) {
        _back = _backButton->OnClick.Subscribe([this] { Close(); });
    }
}

void LibraryScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _activeGradeLevelIndex = -1;
    MoveToItem(0);
    UIScreen::OnLoaded(parameters);
}

// A missing viewport counts as height 0. With no items and a 1400-unit viewport, index 0 gives
// 1400 - 250 = 1150.
float LibraryScreen::GetScrollPosition(int index) const {
    const float viewport = _gradeItemsViewport ? _gradeItemsViewport->Rect().height : 0;
    return VerticalListScrollPosition(_itemHeight, index, _itemsCount, viewport,
                                      ScreenBottomOffset);
}

void LibraryScreen::MoveToItem(int index) {
    if (index < 0 || index >= _itemsCount || !_gradeItemsRoot) {
        return;
    }
    // Starts from the current position so that only y changes and the horizontal placement stays.
    Engine::Vector2 position = _gradeItemsRoot->AnchoredPosition();
    position.y = GetScrollPosition(index);
    _gradeItemsRoot->SetAnchoredPosition(position);
}

void LibraryScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    if (!_rootContent) {
        UIScreen::Close(result);
        return;
    }
    // OnBackButtonPressed reads this same flag, so a back press during the fade is suppressed.
    _rootContent->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_rootContent, 0, kLibraryFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<LibraryScreen>::From(this), result] {
            if (self) {
                // The qualified call goes straight to the base; the override would run its closing
                // checks again.
                self->UIScreen::Close(result);
            }
        });
}

void LibraryScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && _rootContent && _rootContent->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void LibraryScreen::OnDestroy() {
    // The click handler captures a raw `this`, so it is dropped here along with the tweens tagged
    // with this screen.
    _back = {};
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

bool LibraryScreenTutorialPopup::IsTutorialActive() const {
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    return save && !save->LibraryTutorialWasShown();
}

void LibraryScreenTutorialPopup::SetIsTutorialActive(bool active) {
    // Stored inverted: active = false writes "was shown" = true. Without a save area nothing is
    // written, and IsTutorialActive answers false.
    if (const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>()) {
        save->SetLibraryTutorialWasShown(!active);
    }
}

RUNTIME_RECORD_CONVERSIONS(LibraryScreen)
RUNTIME_RECORD_CONVERSIONS(LibraryScreenTutorialPopup)

void RegisterLibraryScreenComponentTypes() {
    Engine::ComponentTypes::Register<LibraryScreen>();
    Engine::ComponentTypes::Register<LibraryScreenTutorialPopup>();
}

}  // namespace Game
