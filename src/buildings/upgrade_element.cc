/*
 * Binds one upgrade, found by id and type, to its scene parts and keeps the buttons, texts,
 * requirement rows and tutorial highlight in step with the save. Initialize fetches the
 * descriptors and the level record and subscribes to both the level and the requirement states;
 * Deinitialize drops those subscriptions. From then on data flows one way: Buy pays and asks the
 * controller for a level, and the record's change notification comes back through OnLevelChanged,
 * which refreshes the view. UpdateButtons picks the state and SetButtonsState applies it. Scene
 * parts are tested for null before use, so a layout may leave some out.
 */
#include "buildings/upgrade_element.h"

#include <memory>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_screen.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/purchases_area.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Loomwork::Localization::LocalizedTextModule;
using Loomwork::Localization::MakeTextFormatter;

constexpr float kEffectStep = 0.3f;

// The module's localized format filled with `number`.
void ShowNumber(const Engine::Ref<LocalizedTextModule>& text, int number) {
    if (!text) {
        return;
    }
    // The number is captured by value because the formatter stays with the text module after this
    // function has returned.
    text->SetFormatter(
        MakeTextFormatter([number](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, number);
        }));
    text->UpdateView(true);
}

void SetColor(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

// Up and back down on the y axis over `duration`.
Engine::Sequence BounceVertical(Engine::Transform& transform, float duration) {
    // The two halves run one after the other: with a duration of 0.3 the y scale reaches 1.15
    // after 0.15 and is back at 1 after 0.3.
    return Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::ScaleY(transform, 1.15f, duration / 2))
        .Append(Engine::TransformTweens::ScaleY(transform, 1.0f, duration / 2));
}

// A flash: the graphic's alpha up to 1 and back to 0 over `duration`.
Engine::Sequence Flash(Engine::UI::Graphic& graphic, float duration) {
    return Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(graphic, 1, duration / 2))
        .Append(Engine::UI::UiTweens::Fade(graphic, 0, duration / 2));
}

}  // namespace

// Has to run before Awake when parts are supplied this way, since Awake subscribes only to the
// buttons it finds at that moment. The colours are not among the parts and keep their current
// values.
void UpgradeElement::SetParts(Parts parts) {
    _content = std::move(parts.content);
    _flash = std::move(parts.flash);
    _levelBadgeFlash = std::move(parts.levelBadgeFlash);
    _buttonsRoot = std::move(parts.buttonsRoot);
    _icon = std::move(parts.icon);
    _iconBackground = std::move(parts.iconBackground);
    _levelText = std::move(parts.levelText);
    _levelText2 = std::move(parts.levelText2);
    _nextLevelText = std::move(parts.nextLevelText);
    _levelBadge = std::move(parts.levelBadge);
    _extendedLevelBadge = std::move(parts.extendedLevelBadge);
    _nameText = std::move(parts.nameText);
    _description = std::move(parts.description);
    _upgradeButton = std::move(parts.upgradeButton);
    _disabledButton = std::move(parts.disabledButton);
    _skipButton = std::move(parts.skipButton);
    _expandButton = std::move(parts.expandButton);
    _timeProgressBar = std::move(parts.timeProgressBar);
    _outlineImage = std::move(parts.outlineImage);
    _backgroundImage = std::move(parts.backgroundImage);
    _shade = std::move(parts.shade);
    _requirementInfo = std::move(parts.requirementInfo);
    _showSkipScreen = parts.showSkipScreen;
}

void UpgradeElement::Awake() {
    if (_upgradeButton && _upgradeButton->Button()) {
        // The subscriptions are stored in _clicks and not tied to Initialize, so binding the
        // element to another upgrade neither loses nor doubles a click handler. The handlers read
        // _id and _upgradeType when clicked and so act on the current upgrade.
        _clicks.push_back(_upgradeButton->Button()->OnClick.Subscribe([this] { Buy(); }));
    }
    if (_skipButton) {
        _clicks.push_back(_skipButton->OnClick.Subscribe([this] { OnSkipClicked(); }));
    }
    if (_expandButton) {
        _clicks.push_back(_expandButton->OnClick.Subscribe([this] { OnSlotClicked(); }));
    }
}

void UpgradeElement::Initialize(std::string id, Game::UpgradeType upgradeType,
                                NotEnoughHandler notEnoughShown, NotEnoughHandler notEnoughHid,
                                Engine::Ref<Engine::SceneObject> view) {
    // Lets an element be bound again without an explicit Deinitialize: the previous record's
    // subscription goes before the new id is taken, so a change of the old upgrade cannot refresh
    // the new one.
    Deinitialize();
    _parentView = std::move(view);
    _notEnoughShown = std::move(notEnoughShown);
    _notEnoughHid = std::move(notEnoughHid);
    _id = std::move(id);
    _upgradeType = upgradeType;
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    _upgradeDescriptor = settings.GetUpgradeEconomyDescriptor(upgradeType, _id, true);
    _upgradeContentDescriptor = settings.GetUpgradeContentDescriptor(upgradeType, _id);
    // Without a purchases area the record pointer stays null after the Deinitialize above, and
    // CurrentLevel then reports 0 instead of failing.
    if (const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>()) {
        _upgradeLevelContainer = &save->GetUpgradeLevelContainer(_id, upgradeType);
        _levelChanged = _upgradeLevelContainer->SubscribeLevelChanged(
            [this](std::int32_t levelIndex, bool changed) { OnLevelChanged(levelIndex, changed); });
    }
    if (_upgradeContentDescriptor != nullptr) {
        SetNameKey(_upgradeContentDescriptor->NameKey());
        // A descriptor without an icon asset or a description key leaves whatever the scene part
        // already shows.
        if (_icon && _upgradeContentDescriptor->Icon().Asset()) {
            _icon->SetSprite(
                Engine::Ref<Engine::Sprite>(_upgradeContentDescriptor->Icon().Asset()));
        }
        if (_description && !_upgradeContentDescriptor->DescriptionKey().empty()) {
            _description->SetKey(_upgradeContentDescriptor->DescriptionKey());
        }
    }
    if (_requirementInfo) {
        // Subscribed ahead of RebuildRequirements further down, so a condition state raised while
        // the rows are being built already reaches the button's colour.
        _conditionsChanged = _requirementInfo->ConditionStatesChanged.Subscribe([this](bool met) {
            if (_upgradeButton) {
                _upgradeButton->UpdateColor(met);
            }
        });
    }
    UpdateButtons();
    CheckTutorial();
    RedrawTexts();
    RebuildRequirements();
    // Set last, so that OnEnable does not run the tutorial check on a half-bound element.
    _initialized = true;
}

void UpgradeElement::Deinitialize() {
    // The record belongs to the save area, so the pointer is only forgotten, not deleted. The
    // descriptors stay set until the next Initialize replaces them.
    if (_upgradeLevelContainer != nullptr) {
        _levelChanged.Reset();
        _upgradeLevelContainer = nullptr;
    }
    if (_requirementInfo) {
        _requirementInfo->Deinitialize();
        _conditionsChanged.Reset();
    }
    _initialized = false;
}

void UpgradeElement::OnEnable() {
    // An element can be enabled before it has an id and a type to compare with the mission. In
    // that case Initialize makes the check itself once it has bound them.
    if (_initialized) {
        CheckTutorial();
    }
}

void UpgradeElement::OnDisable() {
    // Clears the highlight and the pending completion action. Because _isTutorialActive is now
    // false, the check in the next OnEnable counts as a fresh transition and restores the colours
    // if the mission still asks for this upgrade.
    SetTutorialActive(false, false, {});
}

void UpgradeElement::OnDestroy() {
    Deinitialize();
}

int UpgradeElement::CurrentLevel() const {
    // A record index of -1 gives 0 and index 4 gives level 5. The callers compare and display this
    // number, not the index.
    return _upgradeLevelContainer != nullptr ? _upgradeLevelContainer->LevelIndex() + 1 : 0;
}

void UpgradeElement::SetOwningScreen(Engine::Ref<UpgradeScreen> screen) {
    if (_requirementInfo) {
        _requirementInfo->SetUpgradeScreen(std::move(screen));
    }
}

void UpgradeElement::SetIsShadeEnable(bool value) {
    _isShadeEnable = value;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_shade, value);
}

void UpgradeElement::SetNameKey(const std::string& key) {
    if (_nameText) {
        _nameText->SetKey(key, true);
    }
}

// Exactly one of the two badges is left active. The texts are redrawn as well, so each pass
// through SetButtonsState also refreshes the level numbers and the description.
void UpgradeElement::SwitchLevelBadge(bool extended) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_levelBadge, !extended);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_extendedLevelBadge, extended);
    RedrawTexts();
}

void UpgradeElement::SetTimeContainer(const TimeContainer* timer) {
    if (_timeProgressBar) {
        _timeProgressBar->Initialize(timer);
    }
}

void UpgradeElement::ShowRequirementInfo(bool shown) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_requirementInfo, shown);
}

bool UpgradeElement::AreRequirementsMet() const {
    // An element without requirement rows counts as met. Its buy click does not pay here but opens
    // the full screen.
    return !_requirementInfo || _requirementInfo->AreConditionsValid();
}

// The order of the tests decides the state. The maximum level comes first, so with MaxLevel 10 a
// record index of 9 gives level 10 and Finished even if a timer exists. A running timer comes
// before the slot test, because an upgrade in progress must show its own timer and not the state
// for a lack of slots. A missing controller gives Ready, though Buy then returns without paying.
void UpgradeElement::UpdateButtons() {
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (_upgradeDescriptor == nullptr) {
        SetButtonsState(ButtonsState::NotInitialized, nullptr);
    } else if (CurrentLevel() >= _upgradeDescriptor->MaxLevel()) {
        SetButtonsState(ButtonsState::Finished, nullptr);
    } else if (const TimeContainer* timer =
                   controller ? controller->TryGetUpgradeTimeContainer(_id, _upgradeType)
                              : nullptr) {
        SetButtonsState(ButtonsState::Upgrading, timer);
    } else if (!controller || controller->HasFreeUpgradeSlot()) {
        SetButtonsState(ButtonsState::Ready, nullptr);
    } else {
        SetButtonsState(ButtonsState::Waiting, nullptr);
    }
}

void UpgradeElement::SetButtonsState(ButtonsState state, const TimeContainer* timer) {
    _state = state;
    // Each button is active in one state only, so at most one of the four shows. NotInitialized
    // matches none of them and hides them all.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_skipButton,
                                                                  state == ButtonsState::Upgrading);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_upgradeButton,
                                                                  state == ButtonsState::Ready);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_expandButton,
                                                                  state == ButtonsState::Waiting);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_disabledButton,
                                                                  state == ButtonsState::Finished);
    SwitchLevelBadge(state == ButtonsState::Upgrading);
    // The progress bar receives null in every state but Upgrading, so it does not keep the timer
    // of an upgrade that has ended.
    SetTimeContainer(state == ButtonsState::Upgrading ? timer : nullptr);
    // Time and requirements are looked up only here, because the buy button is visible in no other
    // state.
    if (state == ButtonsState::Ready && _upgradeButton) {
        const float time = GameSettings::Get().GetUpgradeSettings().GetUpgradeTime(
            _upgradeType, _id, CurrentLevel());
        _upgradeButton->UpgateState(time, AreRequirementsMet());
        // A purchase whose advert has not reported back takes no second click.
        if (_upgradeButton->Button()) {
            _upgradeButton->Button()->SetInteractable(!_purchaseInFlight);
        }
    }
    // While the upgrade runs there is nothing to pay, so the rows are hidden; every other state,
    // Finished included, shows them.
    ShowRequirementInfo(state != ButtonsState::Upgrading);
}

void UpgradeElement::UpdateShade() {
    if (_upgradeDescriptor == nullptr) {
        return;
    }
    // The shade covers an upgrade that has no level yet: index -1 or no record at all turns it on,
    // index 0 turns it off.
    SetIsShadeEnable(_upgradeLevelContainer == nullptr || _upgradeLevelContainer->LevelIndex() < 0);
}

void UpgradeElement::RedrawTexts() {
    const int level = CurrentLevel();
    ShowNumber(_levelText, level);
    ShowNumber(_levelText2, level);
    ShowNumber(_nextLevelText, level + 1);
    // The level numbers above need no descriptor, but the description takes its values and its
    // maximum from one.
    if (!_description || _upgradeDescriptor == nullptr) {
        return;
    }
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    // At the maximum there is no next value to show, so a fixed text replaces the formatted pair
    // and the method ends before asking for level + 1.
    if (level >= _upgradeDescriptor->MaxLevel()) {
        _description->SetCustomText(
            "<b><color=#F84F5C>" + localization.GetLocalizedString("max_key") + "</color></b>",
            true);
        return;
    }
    // The custom text set at the maximum level has to go first, since the element may have been
    // bound since then to an upgrade that can still grow.
    _description->RemoveCustomText();
    const std::string current =
        Runtime::Format("<color=#f84a58>{0}</color>", _upgradeDescriptor->GetValue(level));
    const std::string next =
        Runtime::Format("<color=#07ba25>{0}</color>", _upgradeDescriptor->GetValue(level + 1));
    // The localized format receives the current value as argument 0 and the next as argument 1. At
    // level 3 that is the value of 3 in red and the value of 4 in green.
    _description->SetFormatter(
        MakeTextFormatter([current, next](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, current, next);
        }));
    _description->UpdateView(true);
}

void UpgradeElement::RebuildRequirements() {
    if (_requirementInfo) {
        // The rows depend on the level, so they are built again after each real level change as
        // well as on binding.
        _requirementInfo->Initialize(_upgradeType, _id, CurrentLevel(), Placement, _notEnoughShown,
                                     _notEnoughHid);
    }
}

void UpgradeElement::OpenFullScreen() {
    UpgradeScreen::Parameters parameters;
    parameters.Id = _id;
    parameters.UpgradeType = _upgradeType;
    parameters.ShowShade = true;
    // The handlers are copied, not moved: the element still needs them for its own
    // RebuildRequirements.
    parameters.NotEnoughShown = _notEnoughShown;
    parameters.NotEnoughHid = _notEnoughHid;
    UpgradeScreen::Show(std::move(parameters));
}

void UpgradeElement::Buy() {
    // Guards the method itself as well as the button, because Buy is public and can be called
    // without a click.
    if (_purchaseInFlight) {
        return;
    }
    // With no rows there is nothing here that could take the payment, so the purchase is handed to
    // the full screen.
    if (!_requirementInfo) {
        OpenFullScreen();
        return;
    }
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    // Without a controller nothing could apply the level, so nothing is paid.
    if (!controller) {
        return;
    }
    // TryPurchase both checks and pays. On failure the method leaves before the flag, the feedback
    // and the level request, so the element's state is unchanged.
    if (!_requirementInfo->TryPurchase()) {
        GameSaveServices::Current().ShowAlert(NotValidAlertKey, 0.8f);
        return;
    }
    BuildingsServices& services = BuildingsServices::Current();
    services.HideTutorial();
    // Raised before AddLevel and UpdateButtons, so a refresh set off by either already finds the
    // button locked. It also precedes ShowInterstitial, so a callback that came at once would
    // still leave the flag cleared.
    _purchaseInFlight = true;
    services.PlayMoneySpendFeedback();
    (void)controller->AddLevel(_id, _upgradeType);
    UpdateButtons();
    // The callback holds a reference and tests it, because the element may be gone by the time the
    // advert ends.
    services.ShowInterstitial(InterstitialPlacement,
                              [self = Engine::Ref<UpgradeElement>::From(this)] {
                                  if (self) {
                                      self->OnPurchaseFinished();
                                  }
                              });
    if (_isTutorialActive && _tutorialCompleteAction) {
        // Moved out and cleared before the call, so the action runs once even if it leads back
        // into this element.
        std::function<void()> action = std::move(_tutorialCompleteAction);
        _tutorialCompleteAction = {};
        action();
    }
}

void UpgradeElement::OnPurchaseFinished() {
    _purchaseInFlight = false;
    // The button's interactable state is written only in SetButtonsState, so clearing the flag
    // alone would leave the button locked.
    UpdateButtons();
}

void UpgradeElement::OnSkipClicked() {
    if (!_showSkipScreen) {
        OpenFullScreen();
        return;
    }
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    // The timer is looked up at the click and not taken from the last button update, since the
    // upgrade may have finished in between; then the click does nothing.
    if (TimeContainer* timer =
            controller ? controller->TryGetUpgradeTimeContainer(_id, _upgradeType) : nullptr) {
        ShowSkipTimeScreen(
            std::make_shared<TimeContainerSkipTimeParameters>(*timer, Placement, nullptr));
    }
}

void UpgradeElement::OnSlotClicked() {
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    // When all slots are already unlocked there is nothing to sell, and the click has no effect.
    if (controller && controller->HasUpgradeSlotToUnlock()) {
        BuildingsServices::Current().ShowPurchaseUpgradeSlotScreen();
    }
}

void UpgradeElement::OnLevelChanged(int levelIndex, bool changed) {
    if (!changed) {
        return;
    }
    // Buttons, texts and requirement rows are brought up to date before the event is raised, so a
    // listener that queries the element sees the new level.
    UpdateButtons();
    RedrawTexts();
    CheckTutorial();
    PlayLevelUpEffect();
    RebuildRequirements();
    OnUpgradeLevelChanged.Raise(*this, levelIndex);
}

void UpgradeElement::PlayLevelUpEffect() {
    BuildingsServices& services = BuildingsServices::Current();
    if (_icon) {
        const auto& localization = Loomwork::Localization::LocalizationService::Instance();
        services.ShowFlyingCounter(localization.GetLocalizedString("lv_short_key", CurrentLevel()),
                                   _icon->Transform().Position() + Engine::Vector3{0, 10, 0});
    }
    // Alpha is set to 0 as the graphics are activated; otherwise they would show at their old
    // alpha until their tween starts.
    for (const auto* flash : {&_flash, &_levelBadgeFlash}) {
        if (*flash) {
            (*flash)->SceneObject()->SetActive(true);
            Engine::Color color = (*flash)->Color();
            color.a = 0;
            (*flash)->SetColor(color);
        }
    }
    if (_buttonsRoot) {
        // The buttons disappear at once and grow back in the last stage, starting at 0.8.
        _buttonsRoot->Transform().SetLocalScale({0, 0, 0});
    }
    // Stops an effect still running from an earlier level, found by the id given to the sequence
    // below. Without this two sequences would drive the same transforms.
    Engine::Tweens::Kill(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence().AppendInterval(0.2f);
    float at = 0.2f;
    if (_content) {
        sequence.Insert(at, BounceVertical(_content->Transform(), kEffectStep));
    }
    if (_flash) {
        sequence.Insert(at, Flash(*_flash, kEffectStep));
    }
    // Stage times: content bounce and flash from 0.2 to 0.5, badge pulse and badge flash from 0.5
    // to 0.8, buttons from 0.8 to 1.1, clean-up at 1.1.
    at += kEffectStep;
    sequence.InsertCallback(at, [this] { RedrawTexts(); });
    if (_levelBadge) {
        // An effect killed halfway can leave the badge anywhere between 1 and 1.2, so the pulse
        // starts from a known scale.
        _levelBadge->Transform().SetLocalScale({1, 1, 1});
        sequence.Insert(at, Engine::Tweens::Sequence()
                                .Append(Engine::TransformTweens::Scale(_levelBadge->Transform(),
                                                                       1.2f, kEffectStep / 2))
                                .Append(Engine::TransformTweens::Scale(_levelBadge->Transform(),
                                                                       1.0f, kEffectStep / 2)));
    }
    if (_levelBadgeFlash) {
        sequence.Insert(at, Flash(*_levelBadgeFlash, kEffectStep));
    }
    at += kEffectStep;
    if (_buttonsRoot) {
        sequence.Insert(at,
                        Engine::TransformTweens::Scale(_buttonsRoot->Transform(), 1.0f, kEffectStep)
                            .SetEase(Engine::Ease::OutBack));
    }
    at += kEffectStep;
    sequence.InsertCallback(at, [this] {
        if (_levelBadge) {
            Engine::Tweens::KillTarget(&_levelBadge->Transform());
            _levelBadge->Transform().SetLocalScale({1, 1, 1});
        }
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_flash, false);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_levelBadgeFlash, false);
    });
    // Its callbacks reach into the element: the effect dies with it.
    sequence.SetLink(Engine::Ref<Engine::Object>::From(this));
    sequence.SetId(this);
    services.PlayUpgradeCompletedFeedback();
}

void UpgradeElement::CheckTutorial() {
    const MissionUpgradeCondition mission =
        BuildingsServices::Current().CurrentMissionUpgradeCondition();
    const std::shared_ptr<ExperienceArea> experience = CurrentSaveArea<ExperienceArea>();
    const std::shared_ptr<TradePortArea> tradePort = CurrentSaveArea<TradePortArea>();
    using Kind = MissionUpgradeCondition::Kind;
    // NoMission clears the highlight. Other highlights by upgrade type alone, without a pointer,
    // so several elements of that type can be lit together. The dedicated kinds need type and id
    // to match and the mission to be still unperformed, and only they can bring up the pointer.
    switch (mission.kind) {
    case Kind::NoMission:
        SetTutorialActive(false, false, {});
        return;
    case Kind::Other:
        SetTutorialActive(experience && experience->TutorialUpgradeType() == _upgradeType, false,
                          {});
        return;
    case Kind::DedicatedUpgrade:
    case Kind::DedicatedWorkerUpgrade: {
        const bool worker = mission.kind == Kind::DedicatedWorkerUpgrade;
        const bool active =
            !mission.performed && mission.upgradeType == _upgradeType && mission.id == _id;
        if (!active || !tradePort) {
            SetTutorialActive(false, false, {});
            return;
        }
        const bool shown = worker ? tradePort->IsWorkerUpgradeTutorialShowed()
                                  : tradePort->IsUpgradeTutorialShowed();
        // The pointer appears only until the save records its tutorial as shown. The action
        // fetches the trade port area again when it runs, so it writes to the save that is current
        // at the purchase and not to the one seen here.
        SetTutorialActive(true, !shown, [worker] {
            if (const std::shared_ptr<TradePortArea> current = CurrentSaveArea<TradePortArea>()) {
                if (worker) {
                    current->CompleteWorkerUpgradeTutorial();
                } else {
                    current->CompleteUpgradeTutorial();
                }
            }
        });
        return;
    }
    }
}

void UpgradeElement::SetTutorialActive(bool active, bool showPointer,
                                       std::function<void()> completeAction) {
    BuildingsServices& services = BuildingsServices::Current();
    // Colours change only on a real transition, and a pointer already on screen is hidden then.
    // Repeated checks with the same answer skip this block.
    if (active != _isTutorialActive) {
        _isTutorialActive = active;
        services.HideTutorial();
        SetColor(_iconBackground, active ? _tutorialbackgroundColor : _iconBackgroundColor);
        SetColor(_outlineImage, active ? _tutorialOutlineColor : _defaultOutlineColor);
        SetColor(_backgroundImage, active ? _tutorialbackgroundColor : _defaultbackgroundColor);
    }
    // Dropped on every call, whatever the arguments, so Buy cannot complete a tutorial that
    // belongs to an earlier mission.
    _tutorialCompleteAction = {};
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    const bool running = controller && controller->IsUpgradeInProgress(_id, _upgradeType);
    // No pointer while this upgrade is running, because the buy button it would aim at is hidden
    // then. The completion action is stored under the same condition, so a purchase made without
    // the pointer does not mark the tutorial as shown.
    if (active && showPointer && !running && _upgradeButton) {
        _tutorialCompleteAction = std::move(completeAction);
        if (auto target =
                _upgradeButton->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            services.ShowClickPointer(*target, _parentView ? &_parentView->Transform() : nullptr,
                                      {0, -40, 0}, 0.1f);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradeElement)

void RegisterUpgradeElementComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeElement>();
}

}  // namespace Game
