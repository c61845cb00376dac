#pragma once

// The language list and its notice.
//
// The language list: a row per culture the localization service supports, with its flag and
// native name. The language in use is marked current and selected (or, without it, the first
// row of the same language, reported as a fallback); a press selects another row. Confirming a
// different row switches the service's culture at once, closes with that culture and shows the
// language notice; anything else closes with no culture. Its tweens run on real time.

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class ScrollRect;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LocalizationListItem;

// What both language screens share: the window over a shade, which opens and closes with the
// same tweens on real time; a close once the closing began changes nothing.
template <class TScreen, class TResult>
class LanguageWindowScreen
    : public Loomwork::UI::UIScreen<TScreen, Loomwork::UI::UntypedScreenValue, TResult> {
public:
    void Close(const TResult& result) override;

protected:
    void AnimateIn();
    void OnDestroy() override;

    // The scene's shade and window.
    virtual const Engine::Ref<Engine::UI::Image>& Shade() const = 0;
    virtual const Engine::Ref<Engine::UI::CanvasGroup>& Window() const = 0;

private:
    using Base = Loomwork::UI::UIScreen<TScreen, Loomwork::UI::UntypedScreenValue, TResult>;
};

class LocalizationSelectScreen final
    : public LanguageWindowScreen<LocalizationSelectScreen, Runtime::CulturePtr> {
public:
    static constexpr const char* SceneName = "LocalizationSelectScreen";
    static constexpr float AnimationSeconds = 0.3f;

    // The content's anchored y that centres a row at anchored y `row` in a viewport of height
    // `viewport` over content of height `content`, keeping the content's ends inside the view; a
    // content no taller than the viewport stays at its top.
    [[nodiscard]] static float SnapOffset(float row, float viewport, float content);

    const std::vector<Engine::Ref<LocalizationListItem>>& Rows() const { return _rows; }

    const Engine::Ref<LocalizationListItem>& CurrentItem() const { return _currentItem; }

    const Engine::Ref<LocalizationListItem>& SelectedItem() const { return _selectedItem; }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = LocalizationSelectScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_window", &Self::_window),
                          Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_scrollView", &Self::_scrollView),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_confirmButton", &Self::_confirmButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

private:
    void CreateRows();
    void OnRowPressed(LocalizationListItem& row);
    void Confirm();
    void SnapTo(const LocalizationListItem& row);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<LocalizationListItem> _itemTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _confirmButton;

    std::vector<Engine::Ref<LocalizationListItem>> _rows;
    Engine::Ref<LocalizationListItem> _currentItem;
    Engine::Ref<LocalizationListItem> _selectedItem;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(LocalizationSelectScreen, "Game.LocalizationSelectScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocalizationSelectScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LocalizationSelectScreen);

// The notice after a change of language: its OK button closes it; the back button does nothing.
class LocalizationAlertScreen final
    : public LanguageWindowScreen<LocalizationAlertScreen, Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "LocalizationAlertScreen";

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = LocalizationAlertScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_window", &Self::_window),
                          Field("_okButton", &Self::_okButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<Loomwork::UI::LoomButton> _okButton;
    Runtime::ScopedSubscription _ok;
};

RUNTIME_TYPE_NAME(LocalizationAlertScreen, "Game.LocalizationAlertScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocalizationAlertScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LocalizationAlertScreen);

}  // namespace Game
