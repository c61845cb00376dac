/*
 * Runs the life of an upgrade popup: it arranges its views, fills in its elements, animates in,
 * hides and returns around flows that lead elsewhere, and closes once. OnLoaded prepares
 * everything and ends by starting the opening animation. Elements report back through callbacks
 * that hold the screen weakly, while level and upgrade changes arrive through subscriptions that
 * both Close and OnDestroy drop. Opening and closing animations share one tween id, so a later one
 * replaces an earlier one. The interactable flag stays off from the start of hiding until an
 * opening has finished, and back presses are decided by it.
 */
#include "buildings/upgrade_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "buildings/upgrade_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

constexpr float kUpgradeAnimationSeconds = 0.3f;
// The shade's alpha while the popup is open; opening starts from 0 and closing returns to it.
constexpr float kUpgradeShadeAlpha = 0.5f;
// How far the town hall's and the blacksmith's screens sit higher.
constexpr float kRaisedRoot = 225;
// What the list's view gains in height on every look but the blacksmith's.
constexpr float kListExtraHeight = 154;
// Added once to the height of the whole list, not per element.
constexpr float kListPadding = 40;

}  // namespace

std::string UpgradeNameWithLevel(Game::UpgradeType type, const std::string& id, int levelIndex) {
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    const UpgradeContentDescriptor* descriptor =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(type, id);
    // Without a descriptor the text still has the separating space in front, as in " Lv. 3" for
    // index 2.
    return (descriptor != nullptr ? localization.GetLocalizedString(descriptor->NameKey())
                                  : std::string())
           + " " + localization.GetLocalizedString("lv_short_2_key", levelIndex + 1);
}

void UpgradeScreen::Awake() {
    // Either view may be absent from a scene. The subscriptions are kept in members and outlast
    // Close, whose own guard turns away further clicks.
    for (const auto& button : {_views.closeButton, _views.touchBlocker}) {
        if (button) {
            _closeClicks.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    // Subscribed before OnLoaded initialises the tabs, so the tab chosen there already reaches
    // OnTabSelected and scrolls the list.
    if (_views.tabController) {
        _tabSelected =
            _views.tabController->TabSelected.Subscribe(this, &UpgradeScreen::OnTabSelected);
    }
}

void UpgradeScreen::OnLoaded(const Parameters& parameters) {
    _upgradeType = parameters.UpgradeType;
    // Has to be set before the first InitializeElement, which looks a type up here to tell whether
    // its element belongs to the list.
    _additionalUpgradeTypes = parameters.AdditionalUpgradeTypes;
    _screenType = parameters.ScreenType;
    const auto n = static_cast<int>(_additionalUpgradeTypes.size());

    // On these looks a matching header is still shown, but it does not become the active one, so
    // UpdateCaption leaves its text alone.
    const bool captionless = _screenType == UpgradeScreenTriggerType::Blacksmith
                             || _screenType == UpgradeScreenTriggerType::Bathyscaphe
                             || _screenType == UpgradeScreenTriggerType::BathyscaphePlayer;
    for (const Engine::Ref<UpgradeScreenHeader>& header : _views.headers) {
        const bool matches = header && header->Type() == _screenType;
        if (header) {
            header->SetActive(matches);
        }
        if (matches && !captionless) {
            _activeHeader = header;
        }
    }
    if (captionless && _views.secondaryCaption) {
        _views.secondaryCaption->SetActive(false);
    }

    if (_views.root
        && (_screenType == UpgradeScreenTriggerType::TownHall
            || _screenType == UpgradeScreenTriggerType::Blacksmith)) {
        // The offset is added to the current position, so a second run on the same view would
        // raise it by 450 instead of 225.
        _views.root->SetAnchoredPosition(_views.root->AnchoredPosition()
                                         + Engine::Vector2{0, kRaisedRoot});
    }
    if (n > 0 && _views.scroll) {
        if (auto view = _views.scroll->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            float h = view->Rect().height;
            if (_screenType != UpgradeScreenTriggerType::Blacksmith) {
                h += kListExtraHeight;
            }
            // The list is as tall as its elements need, up to the view's height. With cell and
            // spacing together 110 and a view of 300, two elements take min(454, 260) = 260 and
            // five take min(454, 590) = 454; the blacksmith's look, without the extra, stops at
            // 300.
            const float list =
                (_views.layoutCellHeight + _views.layoutSpacing) * static_cast<float>(n)
                + kListPadding;
            view->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                            std::min(h, list));
        }
    }

    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // Without a main upgrade or a save there is neither a followed level nor a main element.
    if (_upgradeType != Game::UpgradeType::None && save) {
        // UpdateCaption is called from this callback alone, so the title's first text comes
        // through it too, and the header has to be picked beforehand.
        _captionLevel = save->GetUpgradeLevelContainer(parameters.Id, _upgradeType)
                            .SubscribeLevelChanged([this](std::int32_t levelIndex, bool) {
                                UpdateCaption(levelIndex);
                            });
        // Comes before the loop over the list, which keeps the main element at the front of
        // `_elements`.
        InitializeElement(_views.upgradeElement, parameters.Id, _upgradeType);
    }

    if (_views.workerName) {
        if (parameters.HouseId.empty()) {
            _views.workerName->SceneObject()->SetActive(false);
        } else {
            _views.workerName->Initialize(parameters.HouseId);
            // The worker's name takes the place of the secondary caption.
            if (_views.secondaryCaption) {
                _views.secondaryCaption->SetActive(false);
            }
        }
    }

    for (int i = 0; i < n; ++i) {
        if (!_views.upgradeElementTemplate || !_views.scroll || !_views.scroll->Content()) {
            break;
        }
        Engine::Ref<UpgradeElement> element =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_views.upgradeElementTemplate, &_views.scroll->Content()->Transform());
        // Switches the copy on even if the template itself is kept inactive in the scene.
        element->SceneObject()->SetActive(true);
        const auto index = static_cast<std::size_t>(i);
        // Types and ids are matched by position, and the ids may be fewer: with two types and the
        // single id "hall", the second element gets an empty id instead of a read past the end.
        InitializeElement(element,
                          index < parameters.AdditionalUpgradeIds.size()
                              ? parameters.AdditionalUpgradeIds[index]
                              : std::string(),
                          _additionalUpgradeTypes[index]);
    }

    if (_views.tabController) {
        // The first argument asks for tabs only when there is something on both of them: a main
        // upgrade and at least one listed one.
        _views.tabController->Initialize(_upgradeType != Game::UpgradeType::None && n > 0,
                                         parameters.TabIndex, _screenType);
    }
    if (_views.shade) {
        _views.shade->SetEnabled(parameters.ShowShade);
    }

    // An upgrade started anywhere can change what the buttons here may offer, so one change
    // refreshes the whole set and not just the element concerned.
    _upgradeChanges.Subscribe([this] { RefreshElements(); });
    _notEnoughShown = parameters.NotEnoughShown;
    _notEnoughHid = parameters.NotEnoughHid;

    if (_views.timerRewardedButtonFrame) {
        const bool townHall = _screenType == UpgradeScreenTriggerType::TownHall;
        _views.timerRewardedButtonFrame->SetActive(townHall);
        for (const auto& reward :
             _views.timerRewardedButtonFrame->GetComponentsInChildren<TimerRewardedButton>()) {
            if (townHall) {
                // The screen passes itself as the handler, whose GetRewardButtonValue supplies the
                // amount.
                reward->Initialize(this, RewardAdsPlacement, RewardTicketPlacement,
                                   RewardPlacement);
            }
        }
    }

    RefreshElements();
    UIScreen::OnLoaded(parameters);
    // Stays off until the opening animation has ended; until then OnBackButtonPressed suppresses
    // the press.
    SetInteractable(false);
    if (_views.shade) {
        Engine::Color color = _views.shade->Color();
        // Just the alpha is cleared, so the shade keeps the colour given in the scene. Together
        // with the zero alpha and scale below this is the state the opening animation starts from.
        color.a = 0;
        _views.shade->SetColor(color);
    }
    if (_views.canvasGroup) {
        _views.canvasGroup->SetAlpha(0);
        _views.canvasGroup->Transform().SetLocalScale({0, 0, 0});
    }
    PlayOpen([this] { SetInteractable(true); });
}

void UpgradeScreen::InitializeElement(const Engine::Ref<UpgradeElement>& element,
                                      const std::string& id, Game::UpgradeType type) {
    // An absent element is not added to `_elements` either.
    if (!element) {
        return;
    }
    // A listed element gets the scroll's object as its viewport; for other types the viewport
    // stays null.
    const bool listed =
        std::find(_additionalUpgradeTypes.begin(), _additionalUpgradeTypes.end(), type)
        != _additionalUpgradeTypes.end();
    Engine::Ref<Engine::SceneObject> viewport;
    if (listed && _views.scroll) {
        viewport = _views.scroll->SceneObject();
    }
    auto self = Engine::Ref<UpgradeScreen>::From(this);
    element->SetOwningScreen(self);
    // The element keeps these, so they hold the screen weakly.
    const std::weak_ptr<UpgradeScreen> weak = self.Shared();
    element->Initialize(
        id, type,
        [weak](bool shown) {
            // The lock holds the screen for the length of the call. Once the screen is gone, the
            // callback does nothing.
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnNotEnoughShown(shown);
            }
        },
        [weak](bool hid) {
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnNotEnoughHid(hid);
            }
        },
        std::move(viewport));
    _elements.push_back(element);
}

void UpgradeScreen::RefreshElements() {
    for (const Engine::Ref<UpgradeElement>& element : _elements) {
        if (element) {
            element->UpdateShade();
            element->UpdateButtons();
        }
    }
}

void UpgradeScreen::UpdateCaption(int levelIndex) {
    // Ends here on the captionless looks and where no header matches.
    if (!_activeHeader || !_activeHeader->TitleText()) {
        return;
    }
    std::string caption = UpgradeNameWithLevel(
        _upgradeType, _views.upgradeElement ? _views.upgradeElement->Id() : std::string(),
        levelIndex);
    // Raises the level's text along with the name, by the rules of the current culture: "Town Hall
    // Lv. 1" becomes "TOWN HALL LV. 1".
    if (_screenType == UpgradeScreenTriggerType::TownHall) {
        caption = Runtime::CultureInfo::CurrentCulture()->ToUpper(caption);
    }
    _activeHeader->TitleText()->SetText(std::move(caption));
}

void UpgradeScreen::SelectTab(int index, Game::UpgradeType upgradeType) {
    if (_views.tabController) {
        _views.tabController->SelectTab(index, upgradeType);
    }
}

void UpgradeScreen::OnTabSelected(int index, Game::UpgradeType type) {
    // Index 1 is the list's tab; the first tab has nothing to scroll.
    if (index == 1) {
        StartRoutine(ScrollNextFrame(type));
    }
}

Engine::Routine UpgradeScreen::ScrollNextFrame(Game::UpgradeType type) {
    // Waits one frame, which gives a newly filled list time to be laid out before ScrollTo reads
    // the content's height.
    co_yield nullptr;
    auto found = std::find(_additionalUpgradeTypes.begin(), _additionalUpgradeTypes.end(), type);
    // The first match counts, and a type that is not listed leads to the top. With 110 per
    // element, the third one lies at 2 * 110 = 220.
    const auto index =
        found != _additionalUpgradeTypes.end() ? found - _additionalUpgradeTypes.begin() : 0;
    ScrollTo((_views.layoutCellHeight + _views.layoutSpacing) * static_cast<float>(index));
}

void UpgradeScreen::ScrollTo(float position) {
    if (!_views.scroll || !_views.scroll->Content()) {
        return;
    }
    Engine::UI::RectTransform& content = *_views.scroll->Content();
    float limit = content.Rect().height;
    if (auto view = _views.scroll->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        // The furthest useful offset puts the content's end at the view's end: content of 1000 in
        // a view of 454 allows 546, so a wish for 770 stops there.
        limit -= view->Rect().height;
    }
    if (position < 0) {
        position = 0;
    } else if (position > limit) {
        position = limit;
    }
    content.SetAnchoredPosition({content.AnchoredPosition().x, position});
}

int UpgradeScreen::GetRewardButtonValue() const {
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    int value = settings.UpgradeScreenMoneyAmount();
    const int period = settings.UpgradeScreenMoneyProgressionPeriod();
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // A period below 1 switches the progression off and also keeps the division below from
    // dividing by zero.
    if (period >= 1 && save) {
        // The division drops the remainder, so only full periods count: 25 uses at a period of 10
        // add two steps.
        value += settings.UpgradeScreenMoneyProgressionStep()
                 * (save->UpgradeScreenMoneyRewardUseCount() / period);
    }
    return value;
}

void UpgradeScreen::OnNotEnoughShown(bool shown) {
    // On false nothing has led the player away, so the content stays as it is and the caller is
    // merely told.
    if (shown) {
        if (_views.touchBlocker) {
            _views.touchBlocker->SetInteractable(false);
        }
        if (_views.scroll) {
            _views.scroll->SetEnabled(false);
        }
        // Hides the content without closing the screen: the empty callback ends nothing, and
        // OnNotEnoughHid brings the same screen back.
        PlayClose({});
    }
    if (_notEnoughShown) {
        _notEnoughShown(shown);
    }
}

void UpgradeScreen::OnNotEnoughHid(bool hid) {
    if (hid) {
        // Scrolling and the touch blocker return when the animation has ended, so a tap during it
        // cannot close the half-shown popup.
        PlayOpen([this] {
            SetInteractable(true);
            if (_views.scroll) {
                _views.scroll->SetEnabled(true);
            }
            if (_views.touchBlocker) {
                _views.touchBlocker->SetInteractable(true);
            }
        });
    }
    if (_notEnoughHid) {
        _notEnoughHid(hid);
    }
}

void UpgradeScreen::PlayOpen(std::function<void()> then) {
    // Ends an animation still running for this screen; otherwise a hiding and an opening would
    // drive the same alpha and scale at once.
    Engine::Tweens::Kill(Engine::TweenId(this));
    AnimatePopup(_views.shade, _views.canvasGroup, this, kUpgradeShadeAlpha, 1,
                 kUpgradeAnimationSeconds, Engine::Ease::Unset, Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<UpgradeScreen>::From(this), _views.canvasGroup,
                                        std::move(then)));
}

void UpgradeScreen::PlayClose(std::function<void()> then) {
    BuildingsServices::Current().HideTutorial();
    Engine::Tweens::Kill(Engine::TweenId(this));
    // Input goes off before the animation starts, not when it ends, so a press during the fade has
    // no effect.
    SetInteractable(false);
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_views.shade, _views.canvasGroup, this, 0, 0, kUpgradeAnimationSeconds,
                 Engine::Ease::OutExpo, Engine::Ease::Unset, std::move(then));
}

void UpgradeScreen::RemoveSubscriptions() {
    // Runs twice for a screen that is closed and then destroyed, so each step here has to bear
    // being repeated.
    for (const Engine::Ref<UpgradeElement>& element : _elements) {
        if (element) {
            element->Deinitialize();
        }
    }
    _captionLevel.Reset();
    _upgradeChanges.Unsubscribe();
}

void UpgradeScreen::Close() {
    Close(nullptr);
}

void UpgradeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A second call, or one outside the active state, returns here, so the steps below run once.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    for (const auto& button : {_views.touchBlocker, _views.closeButton}) {
        if (button) {
            button->SetInteractable(false);
        }
    }
    // Dropped before the animation, so a level gained while the popup fades no longer changes its
    // title or buttons.
    RemoveSubscriptions();
    // Also stops a ScrollNextFrame that is still waiting for its frame.
    StopAllRoutines();
    ClosingStarted();
    // The result is captured as a copy, because the caller's reference may be gone when the
    // animation ends. The qualified call goes straight to the base class; an unqualified one would
    // land in this override again.
    PlayClose([self = Engine::Ref<UpgradeScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

void UpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The flag is off during opening and closing and while another flow hides the content.
    if (Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void UpgradeScreen::OnDestroy() {
    // Covers a screen destroyed without having gone through Close.
    RemoveSubscriptions();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(UpgradeScreenHeader)
RUNTIME_RECORD_CONVERSIONS(UpgradeScreen)

void RegisterUpgradeScreenComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeScreenHeader>();
    Engine::ComponentTypes::Register<UpgradeScreen>();
}

}  // namespace Game
