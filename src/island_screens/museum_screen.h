#pragma once

// The museum's popup with tabs; its collection tab shows every monument of the game as a cell of
// a grid (icon, boost, level progress, a badge when it can be progressed), styled by its state.
//
// - MuseumMonumentModel: one cell's data; placeholders (type None) pad the grid to a multiple of
//   four, never zero of them. Refresh re-reads level, state and progress in place and raises
//   Refreshed, which redraws the cells that show the model.
// - MuseumMonumentView with MuseumMonumentProgressBar: one cell (its level bar fills 0 for a
//   maximum of 0).
// - MuseumGridAdapter: the grid's cells over the models; a cell's click selects its model.
// - MuseumTab: builds the models once per screen and refreshes them later; a placeholder's click
//   shows the not-available alert, a reachable monument opens the collection screen, a locked one
//   tours the camera to where it lies (the museum hides meanwhile).
// - MuseumScreen: the first tab with a button is selected on opening; records without a button
//   are ignored. The first opening shows the tutorial, whose button writes the save's flag.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "island_screens/monument_manager.h"
#include "island_screens/screen_tutorial_popup.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/monument_settings.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI {
class TabButton;
}

namespace Game {

class NotificationBadge;

// The alert of a monument that cannot be shown: "monument_not_available_hint_key" for 0.8 s.
void ShowMonumentNotAvailableAlert();

class MuseumMonumentModel {
public:
    // None, with the error "MonumentDescriptor not found for type {0}", without settings.
    static std::shared_ptr<MuseumMonumentModel> Create(MonumentType type,
                                                       std::shared_ptr<MonumentManager> manager);
    static std::shared_ptr<MuseumMonumentModel> CreateFakeModel();

    Runtime::Event<> Refreshed;

    MonumentType Type() const { return _type; }

    MonumentState State() const { return _state; }

    int Level() const { return _level; }

    int MaxLevel() const { return _maxLevel; }

    bool CanProgress() const { return _canProgress; }

    StatType BoostType() const { return _boostType; }

    const std::string& Name() const { return _name; }

    const Engine::Color& BoostUnderlayColor() const { return _boostUnderlayColor; }

    const MonumentDescriptor* Descriptor() const { return _descriptor; }

    // Nothing for a placeholder.
    void Refresh();

private:
    std::shared_ptr<MonumentManager> _manager;
    const MonumentDescriptor* _descriptor = nullptr;
    std::string _name;
    int _level = 0;
    int _maxLevel = 0;
    Engine::Color _boostUnderlayColor;
    MonumentType _type = MonumentType::None;
    MonumentState _state = MonumentState::Locked;
    StatType _boostType = StatType::None;
    bool _canProgress = false;
};

class MuseumMonumentProgressBar final : public Engine::Behaviour {
public:
    void UpdateProgressBar(int level, int maxLevel);

    template <class Self = MuseumMonumentProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fill", &Self::_fill), Field("_txtLevel", &Self::_txtLevel)};
    }

private:
    Engine::Ref<Engine::UI::Image> _fill;
    Engine::Ref<Engine::UI::UIText> _txtLevel;
};

class MuseumMonumentView final : public Engine::Behaviour {
public:
    // The click selects this cell's model.
    Runtime::Event<const std::shared_ptr<MuseumMonumentModel>&> Selected;

    const std::shared_ptr<MuseumMonumentModel>& Model() const { return _model; }

    bool ShowsMagnifier() const;
    bool ShowsBadge() const;

    const Engine::Ref<Engine::UI::Button>& SelectButton() const { return _btnSelectMonument; }

    void UpdateView(std::shared_ptr<MuseumMonumentModel> model);
    void Clear();
    void SetViewByState(MonumentState state);

    template <class Self = MuseumMonumentView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_monumentIcon", &Self::_monumentIcon),
                          Field("_magnifier", &Self::_magnifier),
                          Field("_boostUnderlay", &Self::_boostUnderlay),
                          Field("_boost", &Self::_boost),
                          Field("_boostFade", &Self::_boostFade),
                          Field("_levelProgress", &Self::_levelProgress),
                          Field("_maxLevel", &Self::_maxLevel),
                          Field("_btnSelectMonument", &Self::_btnSelectMonument),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_unbuiltIconShade", &Self::_unbuiltIconShade)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _monumentIcon;
    Engine::Ref<Engine::SceneObject> _magnifier;
    Engine::Ref<Engine::UI::Image> _boostUnderlay;
    Engine::Ref<Engine::UI::Image> _boost;
    Engine::Ref<Engine::SceneObject> _boostFade;
    Engine::Ref<MuseumMonumentProgressBar> _levelProgress;
    Engine::Ref<Engine::SceneObject> _maxLevel;
    Engine::Ref<Engine::UI::Button> _btnSelectMonument;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Color _unbuiltIconShade{0.5f, 0.5f, 0.5f, 1};
    std::shared_ptr<MuseumMonumentModel> _model;
    Runtime::ScopedSubscription _refreshed;
    Runtime::ScopedSubscription _click;
};

class MuseumGridAdapter final : public Engine::Behaviour {
public:
    Runtime::Event<const std::shared_ptr<MuseumMonumentModel>&> MonumentSelected;

    const std::vector<std::shared_ptr<MuseumMonumentModel>>& Data() const { return _data; }

    const std::vector<Engine::Ref<MuseumMonumentView>>& Cells() const { return _cells; }

    // Binds one cell per model, reusing the cells made before; each cell takes its monument's
    // type name ("Placeholder" for the padding).
    void SetItems(std::vector<std::shared_ptr<MuseumMonumentModel>> items);

    // The first model of the type; the error "Model not found for type {0}" without one.
    void HandleMonumentSelection(MonumentType type);

    template <class Self = MuseumGridAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cellTemplate", &Self::_cellTemplate),
                          Field("_cellsRoot", &Self::_cellsRoot)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<MuseumMonumentView> _cellTemplate;
    Engine::Ref<Engine::SceneObject> _cellsRoot;
    std::vector<std::shared_ptr<MuseumMonumentModel>> _data;
    std::vector<Engine::Ref<MuseumMonumentView>> _cells;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

class MuseumScreenSection : public Engine::Behaviour {
public:
    // Each time its tab becomes the selected one.
    virtual void Initialize() = 0;
};

class MuseumTab final : public MuseumScreenSection {
public:
    const Engine::Ref<MuseumGridAdapter>& Grid() const { return _gridAdapter; }

    void Initialize() override;
    void Refresh();

    template <class Self = MuseumTab>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_gridAdapter", &Self::_gridAdapter)};
    }

protected:
    void OnDestroy() override;

private:
    void OnMonumentSelected(const std::shared_ptr<MuseumMonumentModel>& model);

    Engine::Ref<MuseumGridAdapter> _gridAdapter;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<MuseumMonumentModel>> _monumentModels;
    Runtime::ScopedSubscription _selected;
};

// The museum's tutorial: due while the save's "_museumTutorialWasShown" is false.
class MonumentBlueprintScreenTutorialPopup final : public ScreenTutorialPopupBase {
public:
    bool IsTutorialActive() const override;
    void SetIsTutorialActive(bool active) override;

    template <class Self = MonumentBlueprintScreenTutorialPopup>
    static constexpr auto Fields() {
        return ScreenTutorialPopupBase::Fields<Self>();
    }
};

class MuseumScreen final : public Loomwork::UI::UIScreen<MuseumScreen> {
public:
    struct TabsSections {
        Engine::Ref<Loomwork::UI::TabButton> Tab;
        Engine::Ref<MuseumScreenSection> Section;

        template <class Self = TabsSections>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Tab", &Self::Tab), Field("Section", &Self::Section)};
        }
    };

    const std::vector<TabsSections>& Tabs() const { return _tabs; }

    const Engine::Ref<MonumentBlueprintScreenTutorialPopup>& Tutorial() const { return _tutorial; }

    void AnimateIn();
    void AnimateOut(std::function<void()> callback);

    void PlayShowAnimation() { AnimateIn(); }

    void PlayHideAnimation() { AnimateOut({}); }

    // The collection tab refreshes its cells.
    void RefreshCollection();

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MuseumScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),           Field("_canvasGroup", &Self::_canvasGroup),
            Field("_infoButton", &Self::_infoButton), Field("_closeButton", &Self::_closeButton),
            Field("_btnShade", &Self::_btnShade),     Field("_touchBlocker", &Self::_touchBlocker),
            Field("_tutorial", &Self::_tutorial),     Field("_tabs", &Self::_tabs)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void OnTabSelected(const Loomwork::UI::TabButton& selected);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _infoButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _btnShade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<MonumentBlueprintScreenTutorialPopup> _tutorial;
    std::vector<TabsSections> _tabs;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MuseumMonumentProgressBar, "Game.MuseumMonumentProgressBar");
RUNTIME_TYPE_NAME(MuseumMonumentView, "Game.MuseumMonumentView");
RUNTIME_TYPE_NAME(MuseumGridAdapter, "Game.MuseumGridAdapter");
RUNTIME_TYPE_NAME(MuseumScreenSection, "Game.MuseumScreenSection");
RUNTIME_TYPE_NAME(MuseumTab, "Game.MuseumTab");
RUNTIME_TYPE_NAME(MonumentBlueprintScreenTutorialPopup,
                  "Game.MonumentBlueprintScreenTutorialPopup");
RUNTIME_TYPE_NAME(MuseumScreen::TabsSections, "Game.MuseumScreen.TabsSections");
RUNTIME_TYPE_NAME(MuseumScreen, "Game.MuseumScreen");

// The conversions of these components' fields compile once, in museum_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumMonumentProgressBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumMonumentProgressBar);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumMonumentView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumMonumentView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumGridAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumGridAdapter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentBlueprintScreenTutorialPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentBlueprintScreenTutorialPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumScreen);

}  // namespace Game
