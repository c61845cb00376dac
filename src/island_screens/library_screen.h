#pragma once

// The library's screen of the resource mines' grades. No feature fills or opens it: it stays a
// shell with its back button, no grade items, no active grade (−1) and an empty progress bar, and
// its first-visit card on the save's "_libraryTutorialWasShown".

#include <tuple>

#include "island_screens/screen_tutorial_popup.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LibraryScreen final : public Loomwork::UI::UIScreen<LibraryScreen> {
public:
    // Scene units left free below the last item.
    static constexpr float ScreenBottomOffset = 250;

    // No grade is active in this game.
    [[nodiscard]] static int GetActiveGradeLevel() { return -1; }

    [[nodiscard]] static Engine::Vector2 GetProgressBarSize(int /*index*/) { return {0, 0}; }

    int ActiveGradeLevelIndex() const { return _activeGradeLevelIndex; }

    int ItemsCount() const { return _itemsCount; }

    [[nodiscard]] float GetScrollPosition(int index) const;
    // Scrolls to item `index` when the list holds it; nothing otherwise.
    void MoveToItem(int index);

    void Close() { Close({}); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = LibraryScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootContent", &Self::_rootContent),
                          Field("_backButton", &Self::_backButton),
                          Field("_gradeItemsRoot", &Self::_gradeItemsRoot),
                          Field("_gradeItemsViewport", &Self::_gradeItemsViewport),
                          Field("_progressBarFillRect", &Self::_progressBarFillRect),
                          Field("_itemHeight", &Self::_itemHeight)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Loomwork::UI::LoomButton> _backButton;
    Engine::Ref<Engine::UI::RectTransform> _gradeItemsRoot;
    Engine::Ref<Engine::UI::RectTransform> _gradeItemsViewport;
    Engine::Ref<Engine::UI::RectTransform> _progressBarFillRect;
    float _itemHeight = 0;

    // Nothing creates grade items in this game.
    int _itemsCount = 0;
    int _activeGradeLevelIndex = -1;
    Runtime::ScopedSubscription _back;
};

class LibraryScreenTutorialPopup final : public ScreenTutorialPopupBase {
public:
    bool IsTutorialActive() const override;
    void SetIsTutorialActive(bool active) override;

    template <class Self = LibraryScreenTutorialPopup>
    static constexpr auto Fields() {
        return ScreenTutorialPopupBase::Fields<Self>();
    }
};

RUNTIME_TYPE_NAME(LibraryScreen, "Game.LibraryScreen");
RUNTIME_TYPE_NAME(LibraryScreenTutorialPopup, "Game.LibraryScreenTutorialPopup");

// The conversions of these components' fields compile once, in library_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LibraryScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LibraryScreenTutorialPopup);

}  // namespace Game
