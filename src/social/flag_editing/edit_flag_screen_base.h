#pragma once

// The base of the flag editors (the island's and the clan's): a screen that takes a value and
// gives one of the same type back, with a row of tabs, one per flag part, and a scroll area of
// choice buttons per part. Selecting a tab shows the areas of its part (the one colour area for
// the three colour tabs) and marks exactly the tabs of that part active; the derived screens
// fill the areas from GetButtonsData and write a pick into their flag by the selected tab.

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/tween/tween_id.h"
#include "platform/runtime/data_record.h"
#include "social/flag_editing/edit_flag_screen_parts.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "ui/screens/ui_screen.h"

namespace Game {

template <class TScreen, class TData>
class EditFlagScreenBase : public Loomwork::UI::UIScreen<TScreen, TData, TData> {
public:
    HavenloftFlagPartType FlagPartType() const { return _flagPartType; }

    // A different value refreshes the page once; the same one does nothing.
    void SetFlagPartType(HavenloftFlagPartType value) {
        if (value == _flagPartType) {
            return;
        }
        _flagPartType = value;
        UpdatePage();
    }

    // Selects a tab: its part, then every tab marked active exactly when it is of that part.
    void TabButton(HavenloftFlagPartType type) {
        SetFlagPartType(type);
        for (const Engine::Ref<HavenloftFlagPartButton>& tab : _parts.TabButtons()) {
            tab->ActiveState(tab->TypeFlags() == type);
        }
    }

    [[nodiscard]] static std::vector<HavenloftButtonData>
    GetButtonsData(HavenloftFlagPartType flagPartType, HavenloftSettingsDataType dataType) {
        return EditFlagScreenParts::GetButtonsData(flagPartType, dataType);
    }

    const std::vector<Engine::Ref<HavenloftFlagPartButton>>& TabButtons() {
        return _parts.TabButtons();
    }

    const std::vector<Engine::Ref<HavenloftScrollRect>>& Scrolls() { return _parts.Scrolls(); }

protected:
    // The window's parts as the derived screens' scenes set them.
    template <class Self>
    static constexpr auto PartsFields() {
        using Runtime::Setter;
        return std::tuple{Setter("_saveButton", &Self::SetSaveButton),
                          Setter("_shade", &Self::SetShade),
                          Setter("_canvasGroup", &Self::SetCanvasGroup),
                          Setter("_touchBlocker", &Self::SetTouchBlocker),
                          Setter("_tabButtonsRoot", &Self::SetTabButtonsRoot),
                          Setter("_scrollsRoot", &Self::SetScrollsRoot)};
    }

    void SetSaveButton(Engine::Ref<Loomwork::UI::LoomButton> value) {
        _parts.saveButton = std::move(value);
    }

    void SetShade(Engine::Ref<Engine::UI::Image> value) { _parts.shade = std::move(value); }

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> value) {
        _parts.canvasGroup = std::move(value);
    }

    void SetTouchBlocker(Engine::Ref<Loomwork::UI::LoomButton> value) {
        _parts.touchBlocker = std::move(value);
    }

    void SetTabButtonsRoot(Engine::Ref<Engine::SceneObject> value) {
        _parts.tabButtonsRoot = std::move(value);
    }

    void SetScrollsRoot(Engine::Ref<Engine::SceneObject> value) {
        _parts.scrollsRoot = std::move(value);
    }

    // Shows and hides the scroll areas for the selected tab.
    virtual void UpdatePage() { _parts.ShowAreasFor(_flagPartType); }

    void AnimateInPreparation() { _parts.AnimateInPreparation(); }

    void AnimateIn() { _parts.AnimateIn(Engine::TweenId(this)); }

    void AnimateOut(std::function<void()> done) {
        _parts.AnimateOut(Engine::TweenId(this), std::move(done));
    }

    // The window's parts, set on the screen's scene.
    EditFlagScreenParts _parts;

private:
    HavenloftFlagPartType _flagPartType = HavenloftFlagPartType::None;
};

}  // namespace Game
