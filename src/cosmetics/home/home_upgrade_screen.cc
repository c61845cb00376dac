/*
 * Runs the home upgrade screen: it builds the road of stops when loaded, sells the next level and
 * redraws when the saved level changes. A successful purchase only raises the level in the save;
 * the save's event then drives the redraw, so the screen and its stops take the level from one
 * source. Levels count from zero and index the settings' visuals, while the texts show them from
 * one. The panel's tweens carry the screen as their id, so destroying the screen stops them
 * together. The panel accepts input only between the end of its opening and the start of its
 * closing.
 */
#include "cosmetics/home/home_upgrade_screen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "buildings/buildings_services.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kIconSwapSeconds = 0.2f;
constexpr float kLockedIconAlpha = 0.5f;

// Falls back to level 0 when there is no home area in the save.
int SavedHomeLevel() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    return home ? home->HomeLevel() : 0;
}

const std::vector<GameSettings::HomeUpgradeVisualContainer>& Visuals() {
    return GameSettings::Get().GetHomeSettings().HomeUpgradeVisualContainers();
}

Engine::Ref<Engine::Sprite> SpriteOf(const GameSettings::HomeUpgradeVisualContainer& visual) {
    return Engine::Ref<Engine::Sprite>(visual.Image().Asset());
}

// Changes opacity only; the group's object stays active.
void ShowGroup(const Engine::Ref<Engine::UI::CanvasGroup>& group, bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1 : 0);
    }
}

// The canvas group's opacity towards `alpha` over `seconds` of real time.
Engine::Tween Fade(const Engine::Ref<Engine::UI::CanvasGroup>& group, float alpha, float seconds) {
    // The tween holds a bare pointer to the group, so it must not outlive it. Callers give the
    // tween the screen's id, by which OnDestroy kills it.
    Engine::UI::CanvasGroup* target = group.Get();
    return Engine::Tweens::To([target] { return target->Alpha(); },
                              [target](float a) { target->SetAlpha(a); }, alpha, seconds)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace

void HomeUpgradeRoadLevel::Initialize(int level, Engine::Ref<Engine::Sprite> sprite, bool isLast,
                                      bool room, bool size) {
    // Stored before UpdateState runs, as that compares it with the saved level.
    _level = level;
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
    if (_points) {
        // Hidden on the last stop, which has no further stop after it.
        _points->SetActive(!isLast);
    }
    _infoUse = room || size;
    if (_infoUse && _infoText) {
        // A level that brings both a room and more space announces the room.
        _infoText->SetKey(room ? RoomInfoKey : SizeInfoKey);
    }
    UpdateState();
}

// With a saved level of 2, stops 0 to 2 are reached, stop 3 is locked and shows its info, and stop
// 4 onwards is locked without info.
void HomeUpgradeRoadLevel::UpdateState() {
    const int homeLevel = SavedHomeLevel();
    SetState(homeLevel < _level ? HomeUpgradeRoadLevelState::Locked
                                : HomeUpgradeRoadLevelState::Active);
    if (_state == HomeUpgradeRoadLevelState::Locked) {
        // Set on each update, not only on a change of state. When the home goes from level 2 to 3,
        // stop 4 stays locked, so SetState does nothing, yet its info must now appear.
        ShowInfo(_infoUse && _level == homeLevel + 1);
    }
}

void HomeUpgradeRoadLevel::SetState(HomeUpgradeRoadLevelState state) {
    // A new stop starts as None, so its first update always redraws.
    if (state != _state) {
        _state = state;
        Redraw();
    }
}

// The panel is the text's parent object, the same one that ShowInfo switches. Without a text or a
// parent it counts as hidden.
bool HomeUpgradeRoadLevel::InfoShown() const {
    return _infoText && _infoText->SceneObject()->Transform().Parent()
           && _infoText->SceneObject()->Transform().Parent()->SceneObject()->ActiveSelf();
}

void HomeUpgradeRoadLevel::ShowInfo(bool shown) {
    if (_infoText && _infoText->SceneObject()->Transform().Parent()) {
        _infoText->SceneObject()->Transform().Parent()->SceneObject()->SetActive(shown);
    }
}

void HomeUpgradeRoadLevel::Redraw() {
    switch (_state) {
    case HomeUpgradeRoadLevelState::Locked:
        ShowGroup(_check, false);
        ShowGroup(_lock, true);
        if (_iconCanvas) {
            _iconCanvas->SetAlpha(kLockedIconAlpha);
        }
        break;
    case HomeUpgradeRoadLevelState::Active:
        ShowGroup(_check, true);
        ShowGroup(_lock, false);
        ShowGroup(_iconCanvas, true);
        // UpdateState leaves the info of reached stops alone, so the panel is closed here when a
        // stop turns from locked to reached.
        ShowInfo(false);
        break;
    case HomeUpgradeRoadLevelState::None:
        break;
    }
}

void HomeUpgradeScreen::OnLoaded(const HomeUpgradeScreenInput& input) {
    for (const Engine::Ref<Engine::UI::Button>& button :
         {Engine::Ref<Engine::UI::Button>(_closeButton), _touchBlocker,
          Engine::Ref<Engine::UI::Button>(_okButton)}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this, button] {
                // The touch blocker is disabled on its first press, so further taps on it do not
                // ask to close again.
                if (button == _touchBlocker) {
                    button->SetInteractable(false);
                }
                Close();
            }));
        }
    }
    UIScreen::OnLoaded(input);
    if (_upgradeButton) {
        _upgradeButton->SceneObject()->SetActive(true);
        _subscriptions.push_back(_upgradeButton->SuccessPurchase.Subscribe([this] { Upgrade(); }));
        _subscriptions.push_back(
            _upgradeButton->NotEnough.Subscribe([](ResourceType type, int missing) {
                NotEnough::Something(type, missing, NotEnoughPlacement, false);
            }));
    }
    // Hidden until ShowButtons finds that the last level is reached.
    if (_okButton) {
        _okButton->SceneObject()->SetActive(false);
    }
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // The redraw hangs on the save's event instead of the purchase, so a level raised
        // elsewhere while the screen is open is shown too.
        _homeWasUpgraded = home->HomeWasUpgraded.Subscribe([this](int level) { Refresh(level); });
    }
    if (_nextLevelText) {
        _nextLevelText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [](const Runtime::CulturePtr& culture, const std::string& format) {
                // One is added for counting from one and one for the next level: at saved level 3
                // the screen shows 4 as current and 5 as next.
                const int next = SavedHomeLevel() + 2;
                return culture ? Runtime::Format(*culture, format, next)
                               : Runtime::Format(format, next);
            }));
    }
    const auto& visuals = Visuals();
    if (_levelsGrid && _lightBack) {
        const auto& back = _lightBack->SceneObject()->GetComponent<Engine::UI::RectTransform>();
        if (back) {
            // Pads both ends so that a cell fits in the middle of the back. With a back 500 wide
            // and cells of 200, each side gets 150.
            const int side = static_cast<int>(back->Rect().width - _levelsGrid->CellSize().x) / 2;
            _levelsGrid->EditPadding().left = side;
            _levelsGrid->EditPadding().right = side;
        }
    }
    _levels.clear();
    // Without a template or a grid the loop makes no stops, and the rest of the screen still
    // loads.
    for (std::size_t i = 0; i < visuals.size() && _homeUpgradeRoadLevelTemplate && _levelsGrid;
         ++i) {
        auto stop = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_homeUpgradeRoadLevelTemplate, &_levelsGrid->SceneObject()->Transform());
        // Switched on explicitly, so the template itself may be kept inactive in the scene.
        stop->SceneObject()->SetActive(true);
        stop->Initialize(static_cast<int>(i), SpriteOf(visuals[i]), i + 1 == visuals.size(),
                         visuals[i].UpRoom(), visuals[i].UpSize());
        _levels.push_back(stop);
    }
    const int level = SavedHomeLevel();
    ShowPrice(level);
    ShowIcon(level, false);
    ShowTexts(level);
    ShowButtons(level);
    // Waits one frame before placing the road, because ScrollRoad reads the grid's width, which
    // the new stops affect only after layout. The screen is passed as a parameter, not captured: a
    // coroutine keeps its parameters, but the temporary lambda and its captures would be gone when
    // it resumes.
    StartRoutine([](HomeUpgradeScreen* self) -> Engine::Routine {
        co_yield nullptr;
        self->ScrollRoad(SavedHomeLevel(), false);
    }(this));
    if (_canvasGroup) {
        Engine::Transform& panel = _canvasGroup->SceneObject()->Transform();
        panel.SetLocalScale(Engine::Vector3::Zero());
        _canvasGroup->SetAlpha(0);
        // Input stays off until the pop-in completes; OnBackButtonPressed relies on this flag as
        // well.
        _canvasGroup->SetInteractable(false);
        Fade(_canvasGroup, 1, kOpenSeconds).SetId(this);
        Engine::TransformTweens::Scale(panel, 1, kOpenSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([self = Engine::Ref<HomeUpgradeScreen>::From(this)] {
                if (self && self->_canvasGroup) {
                    self->_canvasGroup->SetInteractable(true);
                }
            });
    }
}

void HomeUpgradeScreen::Upgrade() {
    BuildingsServices::Current().PlayMoneySpendFeedback();
    // Set before the level is raised, so a close from then on reports the upgrade.
    _offerAccepted = true;
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // The addition saturates, so the highest int stays as it is instead of overflowing. The
        // screen is redrawn through HomeWasUpgraded, not from here.
        home->SetHomeLevel(Runtime::SafePlus(home->HomeLevel(), 1));
    }
}

// The stops ignore `level` and read the save themselves, so the save must already hold the new
// level when the event comes. ShowButtons runs last, so at the final level it has the last word on
// which button is visible.
void HomeUpgradeScreen::Refresh(int level) {
    ShowTexts(level);
    for (const auto& stop : _levels) {
        if (stop) {
            stop->UpdateState();
        }
    }
    ShowPrice(level);
    ShowIcon(level, true);
    ScrollRoad(level, true);
    ShowButtons(level);
}

void HomeUpgradeScreen::ShowPrice(int level) {
    const int count = static_cast<int>(Visuals().size());
    // Beyond the last visual the price is left alone; ShowButtons hides the button.
    if (!_upgradeButton || level >= count) {
        return;
    }
    // The price is looked up by the current level: the entry for level 2 pays for going from 2 to
    // 3.
    const int price = GameSettings::Get().GetHomeUpgradePrice(level);
    if (price > 0) {
        _upgradeButton->Initialize(ResourceType::Money, price, Placement);
        return;
    }
    // An unpriced button would sell the level for nothing, or at the last level's price.
    if (level < count - 1) {
        Runtime::Console::LogError("HomeUpgradeScreen: home level " + std::to_string(level)
                                   + " has no price; the next level is not for sale.");
    }
    _upgradeButton->SceneObject()->SetActive(false);
}

void HomeUpgradeScreen::ShowIcon(int level, bool animated) {
    const auto& visuals = Visuals();
    if (visuals.empty()) {
        return;
    }
    const int count = static_cast<int>(visuals.size());
    // The sprite is copied into the lambda, since the animated path calls it later. Clamping shows
    // the last picture for a level beyond the visuals.
    const auto show = [this, sprite = SpriteOf(visuals[std::clamp(level, 0, count - 1)])] {
        for (const auto& image : {_icon, _iconOutline}) {
            if (image) {
                image->SetSprite(sprite);
            }
        }
    };
    if (level >= count || !animated || !_iconCanvasGroup) {
        show();
        return;
    }
    Engine::Transform& holder = _iconCanvasGroup->SceneObject()->Transform();
    // Shrinks for 0.2 s, swaps the sprite while the holder has no size, then grows for 0.2 s, so
    // the change itself is never seen.
    Engine::Tweens::Sequence()
        .SetId(this)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .Append(Engine::TransformTweens::Scale(holder, 0, kIconSwapSeconds)
                    .SetEase(Engine::Ease::InBack))
        .AppendCallback(show)
        .Append(Engine::TransformTweens::Scale(holder, 1, kIconSwapSeconds)
                    .SetEase(Engine::Ease::OutBack));
}

void HomeUpgradeScreen::ShowTexts(int level) {
    const int count = static_cast<int>(Visuals().size());
    // Caps the number at the road's end: with 5 visuals, a saved level of 7 is shown as 5.
    const int shown = std::min(level, count - 1);
    if (_nextLevelText) {
        // The formatter computes its number from the save, so the view has to be refreshed for a
        // new level to show.
        _nextLevelText->UpdateView(true);
    }
    if (_levelText) {
        _levelText->SetText(std::to_string(shown + 1));
    }
    // The count is checked first because std::clamp needs a lower bound no greater than the upper
    // one, and no visuals would make that -1.
    if (_levelNameText && count > 0) {
        _levelNameText->SetKey(Visuals()[std::clamp(level, 0, count - 1)].NameKey());
    }
}

void HomeUpgradeScreen::ShowButtons(int level) {
    // With 5 visuals, levels 0 to 3 keep the price button and level 4 or above swaps it for OK.
    // With no visuals OK is shown at once. The swap goes one way; nothing here brings the price
    // button back.
    if (level < static_cast<int>(Visuals().size()) - 1) {
        return;
    }
    if (_upgradeButton) {
        _upgradeButton->SceneObject()->SetActive(false);
    }
    if (_okButton) {
        _okButton->SceneObject()->SetActive(true);
    }
}

void HomeUpgradeScreen::ScrollRoad(int level, bool animated) {
    if (!_levelsGrid) {
        return;
    }
    const auto grid = _levelsGrid->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!grid) {
        return;
    }
    const int count = static_cast<int>(_levels.size());
    const float step = _levelsGrid->CellSize().x + _levelsGrid->Spacing().x;
    // Each level moves the road left by one cell and its gap. With cells of 200 and spacing of 20,
    // level 3 gives -660, which a grid 600 wide limits to -600. With no stops the index becomes
    // -1, and the upper bound keeps the road at 0.
    const float x = std::clamp(-static_cast<float>(std::min(level, count - 1)) * step,
                               -grid->Rect().width, 0.0f);
    const Engine::Vector2 target{x, grid->AnchoredPosition().y};
    if (!animated || level >= count) {
        grid->SetAnchoredPosition(target);
        return;
    }
    // Stops a slide still under way, so that two tweens do not pull the road to different places.
    // This is why the new one sets its target below.
    Engine::Tweens::KillTarget(grid.Get());
    Engine::UI::RectTransform* rect = grid.Get();
    Engine::Tweens::To([rect] { return rect->AnchoredPosition(); },
                       [rect](Engine::Vector2 p) { rect->SetAnchoredPosition(p); }, target,
                       kRoadSlideSeconds)
        .SetTarget(rect)
        .SetId(this);
}

void HomeUpgradeScreen::Close(const HomeUpgradeScreenResult& result) {
    // Only an active screen can begin closing, so repeated presses during the animation end here.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Dropped first, so a level change during the closing animation no longer redraws the screen.
    _homeWasUpgraded.Reset();
    ClosingStarted();
    const auto close = [self = Engine::Ref<HomeUpgradeScreen>::From(this), result] {
        if (self) {
            // The qualified name calls the base class directly; a plain virtual call would come
            // back to this method.
            self->UIScreen::Close(result);
        }
    };
    if (!_canvasGroup) {
        close();
        return;
    }
    _canvasGroup->SetInteractable(false);
    Fade(_canvasGroup, 0, kCloseSeconds).SetEase(Engine::Ease::OutExpo).SetId(this);
    Engine::TransformTweens::Scale(_canvasGroup->SceneObject()->Transform(), 0, kCloseSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(close);
}

void HomeUpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // While the panel is opening or closing the press is suppressed instead of closing the screen.
    if (_canvasGroup && _canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void HomeUpgradeScreen::OnDestroy() {
    // Tweens go first because they hold bare pointers to the screen's parts; the subscriptions
    // follow because their handlers capture the screen.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    _homeWasUpgraded.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_ENUM_MEMBERS(HomeUpgradeRoadLevelState, None, Active, Locked)
RUNTIME_RECORD_CONVERSIONS(HomeUpgradeRoadLevel)
ENGINE_COMPONENT_TYPE(HomeUpgradeRoadLevel)
RUNTIME_RECORD_CONVERSIONS(HomeUpgradeScreen)
ENGINE_COMPONENT_TYPE(HomeUpgradeScreen)

}  // namespace Game
