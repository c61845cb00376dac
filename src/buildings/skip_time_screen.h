#pragma once

// The skip-time screen: the one place where the player pays to shorten a timer. It works on a
// skip request and offers three ways on one panel: apply (one kind of skip item, as many as the
// slider says; minutes beyond the end come back as smaller items of its group), quick skip (the
// mix that SkipTimeHelper chooses, confirmed on SkipTimeQuickScreen) and complete (the priced
// button, whose price in the settings' price resource falls with the time left). An item the
// player does not hold opens the store at its skip-time section. The first time a long enough
// timer is shown, a tutorial grants starter items once per save and points at the apply button.
//
//     SkipTimeScreen::Show(std::make_shared<TimeContainerSkipTimeParameters>(timer, "mine", {}));
//
// Every charge checks the holdings first: an item no longer held is neither spent nor skipped.
// The request's OnClosed hears, when the screen starts closing, whether the timer ended.

#include <memory>
#include <vector>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "buildings/skip_time_widgets.h"
#include "hud/resource_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class GameSaveData;

class SkipTimeScreen final
    : public Loomwork::UI::UIScreen<SkipTimeScreen, std::shared_ptr<ISkipParameters>> {
public:
    using IQuickSkipParameters = Game::IQuickSkipParameters;
    using ISkipParameters = Game::ISkipParameters;

    static constexpr const auto& DefaultResources = kDefaultSkipTimeResources;

    // The views of the screen's scene; each may be missing. The panel's rectangle is the
    // canvas group's: its height is `maxHeight` while the quick button shows, else `minHeight`.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> applyButton;
        Engine::Ref<Engine::UI::Button> quickButton;
        Engine::Ref<Engine::UI::Button> addResourceButton;
        Engine::Ref<Engine::UI::Button> removeResourceButton;
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> completeButton;
        Engine::Ref<Engine::UI::Image> progressBar;
        Engine::Ref<Engine::UI::UIText> progressBarTimer;
        Engine::Ref<Engine::UI::Slider> resourceSlider;
        Engine::Ref<Engine::UI::UIText> selectedResourceCounter;
        Engine::Ref<Engine::UI::UIText> timeToSkip;
        float minHeight = 0;
        float maxHeight = 0;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // The items chosen on the slider.
    int SelectedResourceCount() const { return _selectedCount; }

    // Clamped to between 1 (0 when nothing can be chosen) and the slider's maximum.
    void SetSelectedResourceCount(int value);

    // The current item button, or none.
    const Engine::Ref<SkipTimeScreenResourceSelector>& CurrentSelector() const {
        return _currentSelector;
    }

    const std::vector<Engine::Ref<SkipTimeScreenResourceSelector>>& Selectors() const {
        return _selectors;
    }

    int SliderMaximum() const { return _sliderMax; }

    int AvailableMinutesToSkip() const { return _availableMinutesToSkip; }

    // Once: stops the screen's tweens and the tutorial, tells the request whether the timer
    // ended, then closes after the panel's animation.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes while the panel is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const std::shared_ptr<ISkipParameters>& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChooseCurrentSelector();
    void SetCurrentSelector(Engine::Ref<SkipTimeScreenResourceSelector> selector);
    void UpdateSliderLimits();
    void ShowQuickButton(bool shown);
    void RecountAvailableMinutes();

    void OnSelectorPressed(SkipTimeScreenResourceSelector& selector);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void Apply();
    void QuickSkip();
    void OnCompletePurchased();
    void OnCompleteNotEnough(ResourceType type, int missing);

    void AnimateTime(Runtime::TimeSpan from, Runtime::TimeSpan to);
    void ShowTimer(float progress, Runtime::TimeSpan timeLeft);
    void StartTutorial();
    Engine::Routine SkipTimeTutorialRoutine();

    Views _views;
    std::shared_ptr<GameSaveData> _save;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    std::shared_ptr<ISkipParameters> _parameters;
    const SettingsRecords::SkipTimePrice* _skipTimePrice = nullptr;
    std::vector<Engine::Ref<SkipTimeScreenResourceSelector>> _selectors;
    std::vector<ResourceType> _resources;
    Engine::Ref<SkipTimeScreenResourceSelector> _currentSelector;
    int _selectedCount = 0;
    int _sliderMax = 0;
    int _availableMinutesToSkip = 0;
    bool _quickSkipWithoutOverflow = false;
    bool _isAnimating = false;
    bool _isFullSkipDone = false;
    int _previousSecondsLeft = 0;
    float _animatedSeconds = 0;
    std::vector<Runtime::ScopedSubscription> _viewHandlers;
    std::vector<Runtime::ScopedSubscription> _selectorsPressed;
};

RUNTIME_TYPE_NAME(SkipTimeScreen, "Game.SkipTimeScreen");

}  // namespace Game
