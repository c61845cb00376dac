#include "buildings/gems_mine_upgrade_screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/popup_animation.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen.h"
#include "extensions/core/time_span_extensions.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/resource_icons.h"
#include "save/game_save_data.h"
#include "save/resource_mine_container.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module_base.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

using Loomwork::Timer::TimerFormatter;

constexpr float kShadeAlpha = 0.5f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kTickSeconds = 1;
constexpr float kSkipAnimationSeconds = 1;
constexpr float kSearchFadeSeconds = 0.1f;

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void GemsMineUpgradeTab::SetParts(Engine::Ref<Engine::UI::Button> button,
                                  Engine::Ref<Engine::UI::Image> icon) {
    if (_button && _click.IsValid()) {
        _button->OnClick.Remove(_click);
        _click = {};
    }
    _button = std::move(button);
    _icon = std::move(icon);
    Bind();
}

void GemsMineUpgradeTab::Awake() { Bind(); }

void GemsMineUpgradeTab::Bind() {
    if (!_button || _click.IsValid()) {
        return;
    }
    _click = _button->OnClick.Add([this] {
        TabWasPressed.Raise(_type);
        ActiveState(true);
    });
    if (!GameSettings::Get().IsResourceMineUnlocked(_type)) {
        _button->SetInteractable(false);
        if (_icon) {
            Engine::Color color = _icon->Color();
            color.a = 0.5f;
            _icon->SetColor(color);
        }
    }
}

void GemsMineUpgradeTab::OnEnable() {
    if (_icon) {
        SetResourceIcon(*_icon, _type);
    }
}

void GemsMineUpgradeTab::ActiveState(bool active) {
    _isActive = active;
    Engine::Vector3 position = Transform().LocalPosition();
    position.y = active ? 0 : _startHeight;
    Transform().SetLocalPosition(position);
}

std::string GemsMineUpgradeScreen::SkipPlacement(ResourceType type) {
    std::string name = Runtime::EnumName(type);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "rare_gems_skip_" + name + "_timer";
}

void GemsMineUpgradeScreen::Awake() {
    if (_views.closeButton) {
        _views.closeButton->OnClick.Add([this] { Close(); });
    }
    if (_views.touchBlocker) {
        _views.touchBlocker->OnClick.Add([this] {
            _views.touchBlocker->SetInteractable(false);
            Close();
        });
    }
    for (const Engine::Ref<GemsMineUpgradeTab>& tab : _views.tabs) {
        if (tab) {
            _subscriptions.push_back(
                tab->TabWasPressed.Add([this](ResourceType type) { TabButton(type); }));
        }
    }
    if (_views.skipButton) {
        _views.skipButton->OnClick.Add([this] { OnSkipButtonClicked(); });
    }
    if (_views.searchButton) {
        _views.searchButton->OnClick.Add([this] {
            BuildingScreens::Current().FocusOnMine(
                _selected,
                [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool shown) {
                    if (self) {
                        self->OnStartSearch(shown);
                    }
                },
                [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool shown) {
                    if (self) {
                        self->OnFinishSearch(shown);
                    }
                });
        });
    }
}

void GemsMineUpgradeScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    for (const Engine::Ref<SpecialResourceMine>& mine :
         BuildingScreens::Current().SpecialResourceMines()) {
        if (mine) {
            _mines.insert_or_assign(mine->GetResourceType(), mine);
        }
    }
    for (const Engine::Ref<GemsMineUpgradeView>& line : _views.lines) {
        if (line) {
            _subscriptions.push_back(
                line->HintStarted.Add([this](bool shown) { OnStartSearch(shown); }));
            _subscriptions.push_back(
                line->HintCompleted.Add([this](bool shown) { OnFinishSearch(shown); }));
        }
    }
    // Both buttons start hidden; the countdown decides.
    _skipButtonVisible = true;
    SetButtonShown(_views.skipButton, _skipButtonVisible, false);
    _searchButtonVisible = true;
    SetButtonShown(_views.searchButton, _searchButtonVisible, false);

    SetInteractable(false);
    HidePopup(_views.shade, _views.canvasGroup);
    AnimatePopup(_views.shade, _views.canvasGroup, this, kShadeAlpha, 1, kOpenSeconds,
                 Engine::Ease::OutBack, Engine::Ease::OutBack,
                 [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)] {
                     if (self && !self->_closing) {
                         if (self->_views.canvasGroup) {
                             self->_views.canvasGroup->SetInteractable(true);
                         }
                         self->SetInteractable(true);
                     }
                 });

    if (_input.Resource == ResourceType::None) {
        TabButton(ResourceType::Crystal);
    } else {
        _placement = SingleMinePlacement;
        _inLibrary = false;
        SetShown(_views.tabButtonsRoot, false);
        TabButton(_input.Resource);
    }
}

void GemsMineUpgradeScreen::TabButton(ResourceType type) {
    if (_closing) {
        return;
    }
    if (type != _selected) {
        _selected = type;
        UpdatePage();
        if (_closing) {
            return;
        }
    }
    if (_views.progressIcon) {
        SetResourceIcon(*_views.progressIcon, type);
    }
    ShowSkipHeader();
    if (_inLibrary) {
        for (const Engine::Ref<GemsMineUpgradeTab>& tab : _views.tabs) {
            if (tab) {
                tab->ActiveState(tab->Type() == type);
            }
        }
    }
    PaintSelectedCountdown();
    StartTimerTick();
}

void GemsMineUpgradeScreen::UpdatePage() {
    for (const MineModel& model : _views.models) {
        SetShown(model.model, model.type == _selected);
    }
    const GameSettings::SpecialMineSettings* settings =
        GameSettings::Get().GetSpecialMineSettings(_selected);
    if (settings == nullptr) {
        Close();
        return;
    }
    const std::vector<GameSettings::SpecialMineUpgradeSettings>* tracks[] = {
        &settings->ProductionLevels(), &settings->SpeedLevels(), &settings->CapacityLevels()};
    for (std::size_t i = 0; i < 3 && i < _views.lines.size(); ++i) {
        const Engine::Ref<GemsMineUpgradeView>& line = _views.lines[i];
        if (!line) {
            continue;
        }
        line->Initialize(*tracks[i], _selected, static_cast<UpgradeMineType>(i), _placement);
        line->Purchased.Remove(this, &GemsMineUpgradeScreen::OnSomethingPurchased);
        line->Purchased.Add(this, &GemsMineUpgradeScreen::OnSomethingPurchased);
    }
}

void GemsMineUpgradeScreen::OnSomethingPurchased(GemsMineUpgradeView& source) {
    for (const Engine::Ref<GemsMineUpgradeView>& line : _views.lines) {
        if (line && line.Get() != &source) {
            line->UpdateButtonState();
        }
    }
}

void GemsMineUpgradeScreen::ShowSkipHeader() {
    if (!_views.skipTimeHeader) {
        return;
    }
    const GameSettings::MineTimeSkipPreset* preset =
        GameSettings::Get().GetMinesTimeSkipSettings().GetPresetFor(_selected);
    const int minutes = preset != nullptr ? preset->SkipMinutes() : 0;
    const std::string value = minutes % 60 != 0 ? TimerFormatter::GetMinutesString(minutes % 60)
                                                : TimerFormatter::GetHoursString(minutes / 60);
    _views.skipTimeHeader->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [value](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, value);
        }));
    _views.skipTimeHeader->UpdateView(true);
}

ResourceMineContainer* GemsMineUpgradeScreen::SelectedContainer() const {
    // The timer the mine itself counts on, saved under its storage's id.
    SpecialResourceMine* mine = SelectedMine();
    return mine != nullptr && mine->Mine() ? mine->Mine()->Container() : nullptr;
}

SpecialResourceMine* GemsMineUpgradeScreen::SelectedMine() const {
    auto found = _mines.find(_selected);
    return found != _mines.end() && found->second ? found->second.Get() : nullptr;
}

void GemsMineUpgradeScreen::PaintCountdown(double elapsed, double interval) {
    const double clamped = std::clamp(elapsed, 0.0, std::max(interval, 0.0));
    const double left = std::max(interval, 0.0) - clamped;
    const Runtime::TimeSpan span = Runtime::TimeSpan::FromSeconds(left);
    _ringFill = interval > 0 ? 1 - std::clamp(static_cast<float>(left / interval), 0.0f, 1.0f) : 1;
    if (_views.timerFillImage) {
        _views.timerFillImage->SetFillAmount(_ringFill);
    }
    _timerText = Tarn::Extensions::TimeSpanExtensions::ToHHMM(span);
    for (std::size_t i = 0; i < _timerText.size() && i < _views.timerSymbols.size(); ++i) {
        if (_views.timerSymbols[i]) {
            _views.timerSymbols[i]->SetText(std::string(1, _timerText[i]));
        }
    }
    const auto hours = static_cast<long long>(span.TotalHours());
    if (_views.hoursText) {
        _views.hoursText->SetText(TimerFormatter::GetHoursString(hours, false));
    }
    if (_views.minutesText) {
        _views.minutesText->SetText(TimerFormatter::GetMinutesString(span.Minutes(), false));
    }
    SetShown(_views.timerTitle, left > 0);
    SetShown(_views.timerReadyTitle, left <= 0);
}

void GemsMineUpgradeScreen::PaintSelectedCountdown() {
    ResourceMineContainer* container = SelectedContainer();
    SpecialResourceMine* mine = SelectedMine();
    if (container == nullptr || mine == nullptr) {
        return;
    }
    if (mine->IsWorking() && mine->IsUnlocked()) {
        PaintCountdown(container->Timer(), container->Interval());
    } else {
        PaintCountdown(0, 0);
    }
    UpdateButtonsState(_ringFill < 1);
}

void GemsMineUpgradeScreen::UpdateButtonsState(bool timeLeft) {
    if (_inLibrary) {
        SetButtonShown(_views.searchButton, _searchButtonVisible, !timeLeft);
    } else {
        SetButtonShown(_views.searchButton, _searchButtonVisible, false);
    }
    const bool canSkip = GameSettings::Get().GetResourceFactoryAndMineSettings().CanSkipGemsMineTime();
    SetButtonShown(_views.skipButton, _skipButtonVisible, canSkip && timeLeft);
}

void GemsMineUpgradeScreen::SetButtonShown(const Engine::Ref<Engine::UI::Button>& button,
                                           bool& visible, bool shown) {
    if (visible == shown) {
        return;
    }
    visible = shown;
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

void GemsMineUpgradeScreen::StartTimerTick() {
    StopTimerTick();
    if (!_closing && SceneObject()->ActiveInHierarchy()) {
        _timerRoutine = StartRoutine(UpdateTimer());
    }
}

void GemsMineUpgradeScreen::StopTimerTick() {
    if (_timerRoutine.IsRunning()) {
        StopRoutine(_timerRoutine);
    }
    _timerRoutine = {};
}

Engine::Routine GemsMineUpgradeScreen::UpdateTimer() {
    while (true) {
        co_yield Engine::WaitForSeconds{kTickSeconds};
        if (_closing) {
            co_return;
        }
        PaintSelectedCountdown();
    }
}

void GemsMineUpgradeScreen::OnStartSearch(bool shown) {
    if (!shown) {
        return;
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup>& root = _views.canvasGroup) {
        root->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*root, 0, kSearchFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void GemsMineUpgradeScreen::OnFinishSearch(bool shown) {
    if (!shown) {
        return;
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup>& root = _views.canvasGroup) {
        root->SetInteractable(true);
        Engine::UI::UiTweens::Fade(*root, 1, kSearchFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    StartTimerTick();
}

void GemsMineUpgradeScreen::OnSkipButtonClicked() {
    ResourceMineContainer* container = SelectedContainer();
    _oldTimer = container != nullptr ? container->Timer() : 0;
    SetButtonShown(_views.skipButton, _skipButtonVisible, false);
    SetButtonShown(_views.searchButton, _searchButtonVisible, false);
    if (container == nullptr) {
        return;
    }
    StopTimerTick();
    SkipTimeScreen::Show(std::make_shared<TimeContainerSkipTimeParameters>(
        *container, SkipPlacement(_selected),
        [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool fullySkipped) {
            if (self) {
                self->OnSkipScreenClosed(fullySkipped);
            }
        }));
}

void GemsMineUpgradeScreen::OnSkipScreenClosed(bool fullySkipped) {
    _fullTimeSkipped = fullySkipped;
    ResourceMineContainer* container = SelectedContainer();
    if (container == nullptr || _closing) {
        return;
    }
    DoProcessTimeSkip(_oldTimer, container->Timer(), container->Interval());
}

void GemsMineUpgradeScreen::DoProcessTimeSkip(double from, double to, double interval) {
    StopTimerTick();
    PaintCountdown(from, interval);
    int amount = 0;
    if (SpecialResourceMine* mine = SelectedMine()) {
        mine->ForceUpdateProduction();
        if (!_inLibrary && _fullTimeSkipped) {
            amount = mine->GiveResource(mine->ResourceAmount(), _placement);
        }
    }
    const bool full = _fullTimeSkipped;
    _animatedElapsed = static_cast<float>(from);
    Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    const Engine::TweenId id(this);
    Engine::Tweens::To(
        owner, [this] { return _animatedElapsed; },
        [this, interval](float elapsed) {
            _animatedElapsed = elapsed;
            PaintCountdown(elapsed, interval);
        },
        static_cast<float>(full ? interval : to), kSkipAnimationSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([self = Engine::Ref<GemsMineUpgradeScreen>::From(this), full, amount] {
            if (!self || self->_closing) {
                return;
            }
            if (full) {
                self->TryGiveLoot(amount);
            } else {
                self->StartTimerTick();
            }
        });
}

void GemsMineUpgradeScreen::TryGiveLoot(int amount) {
    if (_inLibrary) {
        StartTimerTick();
        return;
    }
    Engine::Vector2 iconPosition;
    if (_views.progressIcon) {
        const Engine::Vector3 at = _views.progressIcon->Transform().Position();
        iconPosition = {at.x, at.y};
    }
    BuildingScreens::Current().ShowGemsMineLoot(
        _selected, amount, iconPosition, [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)] {
            if (self) {
                self->StartTimerTick();
            }
        });
}

void GemsMineUpgradeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_closing || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closing = true;
    StopTimerTick();
    Engine::Tweens::Kill(this);
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(false);
    }
    ClosingStarted();
    AnimatePopup(_views.shade, _views.canvasGroup, this, 0, 0, kCloseSeconds,
                 Engine::Ease::OutExpo, Engine::Ease::OutQuad,
                 [self = Engine::Ref<GemsMineUpgradeScreen>::From(this), result] {
                     if (!self) {
                         return;
                     }
                     if (self->_input.OnClosed) {
                         self->_input.OnClosed(self->_fullTimeSkipped);
                     }
                     self->UIScreen::Close(result);
                 });
}

void GemsMineUpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!_views.canvasGroup || _views.canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GemsMineUpgradeScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

}  // namespace Game
