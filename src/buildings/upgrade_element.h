/*
 * Declares the scene component behind one upgrade row, with its serialized parts, its runtime
 * state and the calls an owner makes on it. Parts arrive through the Fields table or SetParts and
 * must be there before Awake; Initialize then binds an upgrade, and may be called again to bind
 * another. The queries return what the last refresh stored, apart from CurrentLevel, which reads
 * the level record on each call. Owners learn of a new level from OnUpgradeLevelChanged.
 */
#pragma once

// One row of an upgrade screen: the icon, name, level and description of one upgrade of one
// owner, and the place where its next level is bought. The buttons follow one table of states
// (no descriptor, maximum level, an upgrade running, a free upgrade slot, no free slot). A
// purchase pays the requirements, asks the upgrade controller for the level and then shows the
// interstitial "ad_interstitial_upgrade_item": payment and level sit in the same frame, so an
// application that dies during the advert loses neither, and the buy button takes no second
// click until the advert's flow is over. A real level change plays the level-up effect; the
// current story mission's upgrade is highlighted, with the tutorial's pointer the first time.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/upgrade_button.h"
#include "buildings/upgrade_requirement_info.h"
#include "buildings/upgrade_time_progress_bar.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

// Forward declarations are enough because the header uses these types only through pointers or in
// a Ref parameter; the definitions are needed in upgrade_element.cc.
class TimeContainer;
class UpgradeEconomyDescriptor;
class UpgradeContentDescriptor;
class UpgradeLevelContainer;
class UpgradeScreen;

// Two lifetimes meet in this class: click subscriptions last from Awake to destruction, while the
// level and condition subscriptions last from Initialize to Deinitialize.
class UpgradeElement final : public Engine::Behaviour {
public:
    // Upgrading shows the skip button and the timer, Ready the buy button, Waiting the expand
    // button and Finished the disabled button. NotInitialized shows none of them.
    enum class ButtonsState {
        Upgrading = 0,
        Ready = 1,
        Waiting = 2,
        Finished = 3,
        NotInitialized = 4,
    };

    // Where resources paid for an upgrade go.
    static constexpr const char* Placement = "upgrade";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_upgrade_item";
    static constexpr const char* NotValidAlertKey = "upgrade_conditions_are_not_valid_key";

    // After a real level change: (element, level index).
    Runtime::Event<UpgradeElement&, int> OnUpgradeLevelChanged;

    // Binds to the upgrade of (id, type); `view` is where the tutorial pointer goes.
    void Initialize(std::string id, UpgradeType upgradeType, NotEnoughHandler notEnoughShown,
                    NotEnoughHandler notEnoughHid, Engine::Ref<Engine::SceneObject> view);

    // Ends the binding but keeps the id, type and descriptors readable. Initialize and OnDestroy
    // call it too, so an owner needs it only to unbind early.
    void Deinitialize();

    // Works out the state afresh from the descriptor, the level, the running timer and the free
    // slots. To be called when one of these changes without a level change, for example when
    // another upgrade takes the last slot.
    void UpdateButtons();
    // Does nothing until a descriptor is bound. Initialize and level changes do not call it, so
    // the owner decides when the shade follows the level.
    void UpdateShade();

    void SetNameKey(const std::string& key);
    void SwitchLevelBadge(bool extended);
    // The timer is passed on to the progress bar and not kept here; null means that no upgrade is
    // running.
    void SetTimeContainer(const TimeContainer* timer);
    void ShowRequirementInfo(bool shown);

    // The state as of the last UpdateButtons, not a live query: a timer that has ended since then
    // is not reflected.
    ButtonsState State() const { return _state; }

    const std::string& Id() const { return _id; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    // The level number (index + 1), 0 without a record.
    int CurrentLevel() const;

    bool IsInitialized() const { return _initialized; }

    // Holds the last value asked for, even when the layout has no shade object.
    bool IsShadeEnable() const { return _isShadeEnable; }

    void SetIsShadeEnable(bool value);

    // True while the row is highlighted, which does not imply that a pointer is shown.
    bool IsTutorialActive() const { return _isTutorialActive; }

    // The view given to Initialize. It may be null, and the pointer is then requested without a
    // parent transform.
    const Engine::Ref<Engine::SceneObject>& TutorialParent() const { return _parentView; }

    // The buy button's click.
    void Buy();

    const Engine::Ref<UpgradeRequirementInfo>& RequirementInfo() const { return _requirementInfo; }

    // The screen that holds the element, which its requirement rows lead back to.
    void SetOwningScreen(Engine::Ref<UpgradeScreen> screen);

    // The scene references for a caller that builds the element in code. It mirrors the entries of
    // Fields except for the colours, so a new part has to be added in both places and in SetParts.
    struct Parts {
        Engine::Ref<Engine::SceneObject> content;
        Engine::Ref<Engine::UI::Graphic> flash;
        Engine::Ref<Engine::UI::Graphic> levelBadgeFlash;
        Engine::Ref<Engine::SceneObject> buttonsRoot;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Graphic> iconBackground;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> levelText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> levelText2;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> nextLevelText;
        Engine::Ref<Engine::SceneObject> levelBadge;
        Engine::Ref<Engine::SceneObject> extendedLevelBadge;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> nameText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        Engine::Ref<UpgradeButton> upgradeButton;
        Engine::Ref<Engine::SceneObject> disabledButton;
        Engine::Ref<Engine::UI::Button> skipButton;
        Engine::Ref<Engine::UI::Button> expandButton;
        Engine::Ref<UpgradeTimeProgressBar> timeProgressBar;
        Engine::Ref<Engine::UI::Graphic> outlineImage;
        Engine::Ref<Engine::UI::Graphic> backgroundImage;
        Engine::Ref<Engine::SceneObject> shade;
        Engine::Ref<UpgradeRequirementInfo> requirementInfo;
        bool showSkipScreen = true;
    };

    // Takes the struct by value and moves the references out of it. Every part is overwritten, so
    // a member left empty in the argument clears the one held before.
    void SetParts(Parts parts);

    // Lists what is configured from outside: parts, colours and the skip switch. Binding and
    // purchase state such as _id or _purchaseInFlight is left out on purpose of use, being set at
    // run time by Initialize and Buy.
    template <class Self = UpgradeElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_content", &Self::_content),
                          Field("_flash", &Self::_flash),
                          Field("_levelBadgeFlash", &Self::_levelBadgeFlash),
                          Field("_buttonsRoot", &Self::_buttonsRoot),
                          Field("_icon", &Self::_icon),
                          Field("_iconBackground", &Self::_iconBackground),
                          Field("_levelText", &Self::_levelText),
                          Field("_levelText2", &Self::_levelText2),
                          Field("_nextLevelText", &Self::_nextLevelText),
                          Field("_levelBadge", &Self::_levelBadge),
                          Field("_extendedLevelBadge", &Self::_extendedLevelBadge),
                          Field("_nameText", &Self::_nameText),
                          Field("_description", &Self::_description),
                          Field("_upgradeButton", &Self::_upgradeButton),
                          Field("_disabledButton", &Self::_disabledButton),
                          Field("_skipButton", &Self::_skipButton),
                          Field("_expandButton", &Self::_expandButton),
                          Field("_timeProgressBar", &Self::_timeProgressBar),
                          Field("_outlineImage", &Self::_outlineImage),
                          Field("_backgroundImage", &Self::_backgroundImage),
                          Field("_iconBackgroundColor", &Self::_iconBackgroundColor),
                          Field("_defaultOutlineColor", &Self::_defaultOutlineColor),
                          Field("_defaultbackgroundColor", &Self::_defaultbackgroundColor),
                          Field("_tutorialOutlineColor", &Self::_tutorialOutlineColor),
                          Field("_tutorialbackgroundColor", &Self::_tutorialbackgroundColor),
                          Field("_shade", &Self::_shade),
                          Field("_showSkipScreen", &Self::_showSkipScreen),
                          Field("_requirementInfo", &Self::_requirementInfo)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSkipClicked();
    void OnSlotClicked();
    void OnPurchaseFinished();
    void OpenFullScreen();
    void OnLevelChanged(int levelIndex, bool changed);
    // The timer matters only for Upgrading; the other states ignore it.
    void SetButtonsState(ButtonsState state, const TimeContainer* timer);
    void RedrawTexts();
    void RebuildRequirements();
    void CheckTutorial();
    // The action is kept only if the pointer is wanted and can be shown, and then runs on the next
    // successful Buy.
    void SetTutorialActive(bool active, bool showPointer, std::function<void()> completeAction);
    void PlayLevelUpEffect();
    bool AreRequirementsMet() const;

    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<Engine::UI::Graphic> _flash;
    Engine::Ref<Engine::UI::Graphic> _levelBadgeFlash;
    Engine::Ref<Engine::SceneObject> _buttonsRoot;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Graphic> _iconBackground;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _levelText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _levelText2;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _nextLevelText;
    Engine::Ref<Engine::SceneObject> _levelBadge;
    Engine::Ref<Engine::SceneObject> _extendedLevelBadge;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _nameText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<UpgradeButton> _upgradeButton;
    Engine::Ref<Engine::SceneObject> _disabledButton;
    Engine::Ref<Engine::UI::Button> _skipButton;
    Engine::Ref<Engine::UI::Button> _expandButton;
    Engine::Ref<UpgradeTimeProgressBar> _timeProgressBar;
    Engine::Ref<Engine::UI::Graphic> _outlineImage;
    Engine::Ref<Engine::UI::Graphic> _backgroundImage;
    // White is the default for all five colours, so until they are configured the highlight makes
    // no visible difference.
    Engine::Color _iconBackgroundColor = Engine::Color::White();
    Engine::Color _defaultOutlineColor = Engine::Color::White();
    Engine::Color _defaultbackgroundColor = Engine::Color::White();
    Engine::Color _tutorialOutlineColor = Engine::Color::White();
    Engine::Color _tutorialbackgroundColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _shade;
    // When false, a click on the skip button opens the full upgrade screen instead of the
    // skip-time screen.
    bool _showSkipScreen = true;
    Engine::Ref<UpgradeRequirementInfo> _requirementInfo;

    // Not owned: points into the purchases area of the save. Null before Initialize, after
    // Deinitialize and when there is no such area.
    UpgradeLevelContainer* _upgradeLevelContainer = nullptr;
    // Not owned either. Null means that the settings gave no economy data, which puts the buttons
    // in NotInitialized.
    const UpgradeEconomyDescriptor* _upgradeDescriptor = nullptr;
    const UpgradeContentDescriptor* _upgradeContentDescriptor = nullptr;
    // Its callback captures this, so it must not outlive the element; Deinitialize resets it
    // together with the record pointer.
    Runtime::ScopedSubscription _levelChanged;
    Runtime::ScopedSubscription _conditionsChanged;
    std::string _id;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    ButtonsState _state = ButtonsState::NotInitialized;
    bool _isTutorialActive = false;
    // Empty unless the tutorial pointer conditions held at the last check. Buy tests it before
    // calling.
    std::function<void()> _tutorialCompleteAction;
    bool _initialized = false;
    // True from a successful payment until the advert's callback. It blocks Buy and keeps the
    // button from being interactable.
    bool _purchaseInFlight = false;
    Engine::Ref<Engine::SceneObject> _parentView;
    // Both handlers are kept for the element's lifetime because the requirement rows are rebuilt
    // at each level and the full screen needs them too.
    NotEnoughHandler _notEnoughShown;
    NotEnoughHandler _notEnoughHid;
    bool _isShadeEnable = false;
    // One entry for each button found in Awake; destroying the vector ends the subscriptions.
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(UpgradeElement, "Game.UpgradeElement");

// The conversions of UpgradeElement's fields compile once, in upgrade_element.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeElement);

}  // namespace Game
