/*
 * Drives the home editor: Awake wires the buttons, tabs and drag controller to the screen, and
 * OnLoaded fills the pages, opens the interior tab and shows the selection panel. A part's press
 * goes through a page callback to the screen and on to HomeRoomSet, which holds the room's pieces,
 * floor and walls. The drag controller owns the selection, and its change event swaps the
 * selection and placement panels. Saving, piece creation and icon loading finish later, so their
 * continuations hold a reference to the screen and check it again before touching it.
 */
#include "cosmetics/home/home_screen.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "content/game/addressable_helper.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/interior_drag_controller.h"
#include "cosmetics/home/interior_object.h"
#include "cosmetics/home/room_object_select.h"
#include "cosmetics/home/switch_home_editor_button.h"
#include "host/app_host/task_extensions.h"
#include "hud/ads_banner.h"
#include "hud/tutorial_controller.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/task.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The tag of a part's descriptor; empty for a part the settings do not describe.
std::string TagOf(const std::string& id) {
    // Until the settings are ready a part reads as undescribed, so IsPiece answers false and the
    // floor code takes the id for a covering.
    if (!GameSettings::IsReady()) {
        return {};
    }
    const GameSettings::HomePartContentDescriptor* descriptor =
        GameSettings::Get().GetHomePartContentDescriptor(id);
    return descriptor ? descriptor->Tag() : std::string();
}

// Floor, wall and tabletop parts are pieces; any other part of the floor tab is a covering.
bool IsPiece(const std::string& id) {
    const std::string tag = TagOf(id);
    return tag == InteriorObjectPlacementType::Floor || tag == InteriorObjectPlacementType::Wall
           || tag == InteriorObjectPlacementType::Tabletop;
}

// The sprite at `atlas`/`id`; none when the atlas has no such sprite.
Engine::Ref<Engine::Sprite> IconIn(const std::string& atlas, const std::string& id) {
    // An atlas "icons" and a part "sofa" give "icons/sofa". The empty test below keeps a missing
    // atlas from being looked up as "/sofa".
    const std::string path = atlas + "/" + id;
    return !atlas.empty() && Engine::Resources::IsRegistered(path)
               ? Engine::Resources::Load<Engine::Sprite>(path)
               : Engine::Ref<Engine::Sprite>();
}

// One attempt at the downloadable icons: their atlas once it is there, empty on a failure.
Runtime::Task<> LoadIconAtlasAsync(Engine::Ref<HomeScreen> screen, std::string key,
                                   std::function<void(Engine::Ref<HomeScreen>, std::string)> done) {
    // Stays empty when the download throws, the root is null or the root has no HomePartIconAtlas,
    // so `done` sees one failure value for all three.
    std::string atlas;
    // The task is started with Forget and nobody awaits it, so an exception has to be caught and
    // logged here; otherwise `done` would not run and the loader would wait on.
    try {
        const Engine::Ref<Engine::SceneObject> root =
            co_await AddressableHelper::DownloadThenLoadRootAsync(key, key);
        const auto icons =
            root ? root->GetComponent<HomePartIconAtlas>() : Engine::Ref<HomePartIconAtlas>();
        atlas = icons ? icons->Atlas() : std::string();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    // The screen can be destroyed during the await, so it is tested only now, right before `done`
    // writes to it.
    if (screen && !screen->IsDestroyed()) {
        done(screen, std::move(atlas));
    }
}

// Adds `by` to the anchored height and keeps x. An object without a RectTransform stays where it
// is.
void Lift(Engine::SceneObject& object, float by) {
    if (const auto rect = object.GetComponent<Engine::UI::RectTransform>()) {
        Engine::Vector2 at = rect->AnchoredPosition();
        at.y += by;
        rect->SetAnchoredPosition(at);
    }
}

}  // namespace

// --- HomeScreenTab ---

void HomeScreenTab::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] {
            // The screen's handler, TabButton, sets the state of all its tabs; the direct call
            // below raises this one even when nothing has subscribed.
            TabWasPressed.Raise(_type);
            ActiveState(true);
        });
    }
    // Remembered before a press can move the tab under _parentActive, since ActiveState(false)
    // brings it back to this parent.
    _startParent = Transform().Parent();
    // The badge starts invisible to match _showBadge being false, so the refresh below animates it
    // in only when there is something new.
    if (_canvasBadge) {
        _canvasBadge->SetAlpha(0);
        _canvasBadge->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    RefreshBadge();
}

void HomeScreenTab::OnEnable() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        _newProducts = home->NewHomeProductCountChange.Subscribe([this](bool) { RefreshBadge(); });
        // OnDisable drops the subscription, so the count may have changed unseen in the meantime
        // and is read afresh.
        RefreshBadge();
        if (!GameSettings::IsReady()) {
            return;
        }
        const std::string& first = GameSettings::Get().FirstTutorialHomeProductPurchaseId();
        const GameSettings::HomePartContentDescriptor* descriptor =
            GameSettings::Get().GetHomePartContentDescriptor(first);
        const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
        // The hand appears only on the tab whose type matches the first tutorial product, and only
        // while the save still asks for that step. Other tutorials are hidden first so that this
        // hand stands alone.
        if (descriptor && descriptor->ScreenType() == _type && tutorials
            && home->NeedShowPlaceHomeProductTutorial(first, HomeScreen::kFirstProductMission)) {
            tutorials->HideAll();
            if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(this)) {
                ClickTutorialExtensions::ShowBindedToUiObject(*click, SceneObject(), {0, 40, 0},
                                                              true, 0);
                // Set only once the hand is really up. OnDisable relies on it to call HideAll for
                // this tab's own hand and leave other tutorials alone when the tab never showed
                // one.
                _tutorialFingerActive = true;
            }
        }
    }
}

void HomeScreenTab::OnDisable() {
    if (_tutorialFingerActive) {
        _tutorialFingerActive = false;
        if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
            tutorials->HideAll();
        }
    }
    _newProducts.Reset();
}

void HomeScreenTab::RefreshBadge() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    // A tab without a save shows no badge; otherwise a single new part of its type is enough.
    SetShowBadge(home && home->GetNewPurchasedHomeProducts(_type) > 0);
}

void HomeScreenTab::SetShowBadge(bool show) {
    // The count can go from 2 to 3 with the badge already up; returning here keeps the animation
    // from starting over.
    if (show == _showBadge) {
        return;
    }
    _showBadge = show;
    if (_canvasBadge) {
        SwitchHomeEditorButton::AnimateBadge(*_canvasBadge, show);
    }
}

void HomeScreenTab::ActiveState(bool active) {
    if (_back) {
        _back->SetColor(active ? _activeBackColor : _backColor);
    }
    if (_lightBack) {
        _lightBack->SetColor(active ? _activeLightBackColor : _lightBackColor);
    }
    // The height is local to the parent the tab has at this moment, before the move below. Active
    // is -8 and the default resting height is -36, so an active tab stands 28 units higher.
    Engine::Vector3 at = Transform().LocalPosition();
    at.y = active ? -8 : _startHeight;
    Transform().SetLocalPosition(at);
    if (_startParent != nullptr && _parentActive) {
        Transform().SetParent(active ? &_parentActive->Transform() : _startParent, true);
    }
}

// --- HomeScreenPageContainer ---

void HomeScreenPageContainer::KillTweens() {
    // Hide tags its closing sequence with `this`, while the fades are killed by their group. Both
    // must go, or a leftover from the previous Show or Hide would work against the next one.
    Engine::Tweens::Kill(this);
    for (const Engine::Ref<Engine::UI::CanvasGroup>& group : _canvases) {
        if (group) {
            Engine::Tweens::Kill(group.Get());
        }
    }
}

// Puts the groups at the start of their appearance: transparent and, unless only alpha is
// animated, shrunk to nothing.
void HomeScreenPageContainer::SetInitialState() {
    for (const Engine::Ref<Engine::UI::CanvasGroup>& group : _canvases) {
        if (group) {
            group->SetAlpha(0);
            if (!_onlyAlpha) {
                group->Transform().SetLocalScale(Engine::Vector3::Zero());
            }
        }
    }
}

void HomeScreenPageContainer::Show(float startDelay) {
    // Comes first because a Hide still waiting would otherwise run its callback later and switch
    // off the panel just shown.
    KillTweens();
    SceneObject()->SetActive(true);
    SetInitialState();
    // The groups start 0.07 s apart: with a start delay of 0.2, group 0 begins at 0.2 s and group
    // 2 at 0.34 s. A null entry keeps its slot in the timing.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i]) {
            UIAnimationExtensions::ShowCanvasGroup(
                *_canvases[i], startDelay + kGroupSpacing * static_cast<float>(i), kFadeSeconds,
                true, _onlyAlpha);
        }
    }
}

void HomeScreenPageContainer::Hide(float startDelay) {
    KillTweens();
    // The index is tested before it is decremented, so the unsigned counter runs from size - 1
    // down to 0 and an empty list is skipped without wrapping round.
    for (std::size_t i = _canvases.size(); i-- > 0;) {
        if (_canvases[i]) {
            UIAnimationExtensions::HideCanvasGroup(
                *_canvases[i], startDelay + kGroupSpacing * static_cast<float>(i), kFadeSeconds,
                true, _onlyAlpha);
        }
    }
    // With no delay this fires at 0.2 s, when group 1, started at 0.07 s, would need until 0.27 s.
    // That is why the callback kills the group tweens before it deactivates the panel. It leaves
    // the `this` id alone, as that is the sequence running the callback. Unscaled time lets the
    // panel close even while game time is stopped.
    Engine::Tweens::Sequence()
        .AppendInterval(startDelay + kFadeSeconds)
        .AppendCallback([self = Engine::Ref<HomeScreenPageContainer>::From(this)] {
            if (self && !self->IsDestroyed()) {
                for (const Engine::Ref<Engine::UI::CanvasGroup>& group : self->_canvases) {
                    if (group) {
                        Engine::Tweens::Kill(group.Get());
                    }
                }
                self->SceneObject()->SetActive(false);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// The tweens are keyed by the addresses of this panel and its groups, so they are ended before
// those go away.
void HomeScreenPageContainer::OnDestroy() {
    KillTweens();
}

// --- HomeScreenPlaceButtonTutorialBounce ---

float HomeScreenPlaceButtonTutorialBounce::PulseAt(double seconds) {
    // The sine plus 1 runs from 0 to 2, which scales to 0 to 0.25 on top of 1. At 0 s the result
    // is 1.125, near 0.2 s it peaks at 1.25 and near 0.59 s it is back at 1.
    return 1 + 0.125f * static_cast<float>(std::sin(8 * seconds) + 1);
}

void HomeScreenPlaceButtonTutorialBounce::OnEnable() {
    // The selection is looked at once, on enabling. A selection that changes while the button
    // stays enabled neither starts nor stops the pulse.
    const auto screens = Engine::FindObjectsByType<HomeScreen>();
    const HomeScreen* screen = screens.empty() ? nullptr : screens.front().Get();
    const InteriorObject* piece = screen ? screen->Selected() : nullptr;
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (piece == nullptr || !home || !GameSettings::IsReady()) {
        return;
    }
    const std::string& first = GameSettings::Get().FirstTutorialHomeProductPurchaseId();
    if (piece->Type() == first && !home->WasHomeProductPlaced(first)) {
        StartRoutine(Pulse());
    }
}

Engine::Routine HomeScreenPlaceButtonTutorialBounce::Pulse() {
    // Ends with the object's disabling, as every routine of a behaviour does.
    while (true) {
        const float scale = PulseAt(Engine::Time::TimeSinceLevelLoad());
        Transform().SetLocalScale({scale, scale, scale});
        co_yield nullptr;
    }
}

// --- HomeScreen ---

InteriorObject* HomeScreen::Selected() const {
    // Null means either no controller or nothing selected, and callers treat the two alike.
    return _interiorDragController ? _interiorDragController->Selected() : nullptr;
}

void HomeScreen::Awake() {
    // Null buttons are skipped. The subscriptions are kept in _subscriptions because the handlers
    // capture `this` and must not outlive the screen.
    const auto click = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    click(_closeButton, [this] { Close(); });
    if (_interiorDragController) {
        // The panels follow the controller's event, so code here that selects a piece need not
        // open the placement panel itself.
        _subscriptions.push_back(_interiorDragController->SelectionChanged.Subscribe(
            [this] { SwitchPanels(Selected() != nullptr); }));
    }
    click(_turnLeftButton, [this] { Rotate(-90); });
    click(_turnRightButton, [this] { Rotate(90); });
    click(_placeButton, [this] { Place(); });
    click(_removeButton, [this] { Remove(); });
    for (const Engine::Ref<HomeScreenTab>& tab : _tabButtons) {
        if (tab) {
            _subscriptions.push_back(tab->TabWasPressed.Subscribe(this, &HomeScreen::TabButton));
        }
    }
    // Asked once, in Awake: a banner that appears later does not move these parts.
    if (AdsBanner::IsActive()) {
        // Clear of the banner: the close button and both panels sit higher.
        for (const Engine::Behaviour* part : std::initializer_list<const Engine::Behaviour*>{
                 _closeButton.Get(), _objectSelectPanel.Get(), _objectPlacementPanel.Get()}) {
            if (part != nullptr) {
                Lift(*part->SceneObject(), kBannerLift);
            }
        }
    }
}

// The pages build their buttons on the screen's routines, which run once it is active.
void HomeScreen::StartPages() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (!GameSettings::IsReady() || !home) {
        return;
    }
    for (const Engine::Ref<RoomObjectSelectTab>& page : _pages) {
        if (!page) {
            continue;
        }
        std::vector<std::string> ids;
        for (const GameSettings::HomePartContentDescriptor& descriptor :
             GameSettings::Get().GetHomePartContentDescriptors(page->Type())) {
            // Only bought parts get a button, in the order in which the settings list them.
            if (home->WasHomeProductPurchased(descriptor.Id())) {
                ids.push_back(descriptor.Id());
            }
        }
        // `placed` tells a button whether its part is in use and `pressed` acts on it. The room
        // set is looked up at each call rather than captured, so the callbacks follow whichever
        // instance is current. Types other than floor and wall share the add-or-remove behaviour.
        RoomObjectSelectTab::PlacedTest placed;
        RoomObjectSelectButton::Pressed pressed;
        switch (page->Type()) {
        case HomeScreenType::Floor:
            placed = [this](const std::string& id) {
                return IsFloorSelected(id);
            };
            pressed = [this](const std::string& id) {
                SetFloor(id);
            };
            break;
        case HomeScreenType::Wall:
            placed = [](const std::string& id) {
                const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
                return set && set->IsWallSelected(id);
            };
            pressed = [this](const std::string& id) {
                SetWalls(id);
            };
            break;
        default:
            placed = [](const std::string& id) {
                const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
                return set && set->HasInteriorObject(id);
            };
            pressed = [this](const std::string& id) {
                AddOrRemoveInteriorObject(id);
            };
            break;
        }
        StartRoutine(
            page->Initialize(*this, std::move(ids), std::move(placed), std::move(pressed)));
    }
}

void HomeScreen::GetHomePartIcon(const std::string& id, Engine::UI::Image& image) {
    if (const Engine::Ref<Engine::Sprite> local = IconIn(_homePartSpriteAtlasLocal, id)) {
        image.SetSprite(local);
        image.SetColor(Engine::Color::White());
        return;
    }
    // Many icons can ask in the same frame; the running test makes them share one loader, while
    // each gets its own WaitForIcon. With the atlas already loaded that routine skips its wait and
    // sets the sprite.
    if (!_loadHomePartSpriteAtlasRoutine.IsRunning() && _homePartSpriteAtlas.empty()) {
        _loadHomePartSpriteAtlasRoutine = StartRoutine(LoadHomePartSpriteAtlas());
    }
    StartRoutine(WaitForIcon(Engine::Ref<Engine::UI::Image>::From(&image), id));
}

Engine::Routine HomeScreen::LoadHomePartSpriteAtlas() {
    while (_homePartSpriteAtlas.empty()) {
        // This asks whether the optional holds a value, not whether it is true: false still means
        // an attempt is under way. It is set before the task starts, because a task that finishes
        // at once writes its outcome here and a later assignment would overwrite it.
        if (!_homePartSpriteAtlasStatus) {
            _homePartSpriteAtlasStatus = false;
            Halden::Threading::TaskExtensions::Forget(LoadIconAtlasAsync(
                Engine::Ref<HomeScreen>::From(this), _homePartSpriteAtlasReference,
                [](Engine::Ref<HomeScreen> screen, std::string atlas) {
                    // A failed attempt clears the status: the next frame tries again.
                    screen->_homePartSpriteAtlas = std::move(atlas);
                    screen->_homePartSpriteAtlasStatus = screen->_homePartSpriteAtlas.empty()
                                                             ? std::nullopt
                                                             : std::optional<bool>(true);
                }));
        }
        co_yield nullptr;
    }
}

Engine::Routine HomeScreen::WaitForIcon(Engine::Ref<Engine::UI::Image> image, std::string id) {
    while (_homePartSpriteAtlas.empty()) {
        if (!image || image->IsDestroyed()) {
            co_return;
        }
        // One full turn per second whatever the frame rate: a frame of 0.02 s turns the image by
        // 7.2 degrees.
        image->Transform().SetLocalRotation(
            image->Transform().LocalRotation()
            * Engine::Quaternion::Euler(0, 0, -360 * Engine::Time::DeltaTime()));
        co_yield nullptr;
    }
    if (image && !image->IsDestroyed()) {
        // The spin can stop at any angle, so the image is set upright before it gets its sprite.
        image->Transform().SetLocalRotation(Engine::Quaternion::Identity());
        image->SetSprite(IconIn(_homePartSpriteAtlas, id));
        image->SetColor(Engine::Color::White());
    }
}

void HomeScreen::OnDisable() {
    // The loaded atlas goes with the screen; a load under way finds the screen gone or starts
    // again when it is shown next.
    _homePartSpriteAtlas.clear();
    // The status must be cleared together with the atlas. An empty atlas with a status still set
    // would keep the next loader yielding without ever starting an attempt.
    _homePartSpriteAtlasStatus.reset();
    _loadHomePartSpriteAtlasRoutine = {};
    UIScreen::OnDisable();
}

void HomeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    StartPages();
    UIScreen::OnLoaded(input);
    // The current type starts as None, so on the first load this passes the equality test in
    // SetCurrentType and sets which page is active.
    TabButton(HomeScreenType::Interior);
    SwitchPanels(false);
}

void HomeScreen::SetCurrentType(HomeScreenType type) {
    if (type == _homeScreenType) {
        return;
    }
    _homeScreenType = type;
    for (const Engine::Ref<RoomObjectSelectTab>& page : _pages) {
        if (page) {
            page->SceneObject()->SetActive(page->Type() == type);
        }
    }
}

void HomeScreen::TabButton(HomeScreenType type) {
    // Clears the new marks of the tab being left, not of the one opened: going from Interior to
    // Wall clears Interior. It must therefore run before SetCurrentType replaces _homeScreenType.
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        home->ClearNewPurchasedHomeProducts(_homeScreenType);
    }
    SetCurrentType(type);
    for (const Engine::Ref<HomeScreenTab>& tab : _tabButtons) {
        if (tab) {
            tab->ActiveState(tab->Type() == type);
        }
    }
}

// The 0.2 s delay equals the fade time, so the new panel starts to appear as the old one goes
// inactive. There is no test for an unchanged state: a repeated call plays the appearance again.
void HomeScreen::SwitchPanels(bool selected) {
    HomeScreenPageContainer* hidden = (selected ? _objectSelectPanel : _objectPlacementPanel).Get();
    HomeScreenPageContainer* shown = (selected ? _objectPlacementPanel : _objectSelectPanel).Get();
    if (hidden != nullptr) {
        hidden->Hide(0);
    }
    if (shown != nullptr) {
        shown->Show(0.2f);
    }
}

bool HomeScreen::IsFloorSelected(const std::string& id) const {
    const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
    if (!set) {
        return false;
    }
    // The floor page mixes both kinds: a piece counts as selected when it stands in the room, a
    // covering when it is the room's current floor.
    return IsPiece(id) ? set->HasInteriorObject(id) : set->IsFloorSelected(id);
}

void HomeScreen::ShowVfx(InteriorObject& piece) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, piece.Transform().Position(),
                                        Engine::Quaternion::Identity());
}

void HomeScreen::AddOrRemoveInteriorObject(const std::string& id) {
    const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
    // Until a requested piece arrives, the lookup below cannot be relied on to find it, so a
    // second press would order a duplicate. The pending set turns such presses away.
    if (!set || _pendingCreations.contains(id)) {
        return;
    }
    if (InteriorObject* piece = set->FindInteriorObject(id)) {
        // The effect takes its position from the piece, so it is played before the removal.
        ShowVfx(*piece);
        set->RemoveInteriorObject(*piece);
        if (_interiorDragController) {
            _interiorDragController->RemoveSelection();
        }
        return;
    }
    // Inserted before the request because the callback may run at once; inserted afterwards, the
    // id would stay pending and block the part's button.
    _pendingCreations.insert(id);
    set->AddInteriorObject(
        id, [self = Engine::Ref<HomeScreen>::From(this), id](Engine::Ref<InteriorObject> piece) {
            if (!self || self->IsDestroyed()) {
                return;
            }
            // Erased before the null test, so a failed creation can be tried again with another
            // press.
            self->_pendingCreations.erase(id);
            if (!piece) {
                return;
            }
            piece->Bounce();
            self->ShowVfx(*piece);
            // The screen and piece are passed as parameters, which the coroutine keeps in its own
            // frame. Captures would belong to the temporary lambda and be gone by the time the
            // routine resumes.
            self->StartRoutine([](Engine::Ref<HomeScreen> screen,
                                  Engine::Ref<InteriorObject> arrived) -> Engine::Routine {
                co_yield Engine::WaitForFixedUpdate{};
                // The wait gives the user time to close the screen or the piece time to be
                // destroyed, so everything is tested again before selecting.
                if (screen && !screen->IsClosing() && arrived && !arrived->IsDestroyed()
                    && screen->_interiorDragController) {
                    screen->_interiorDragController->Select(*arrived);
                }
            }(self, std::move(piece)));
        });
}

void HomeScreen::SetFloor(const std::string& id) {
    // A piece is toggled like furniture and left to be arranged; a covering needs no placing, so
    // it is applied and saved straight away.
    if (IsPiece(id)) {
        AddOrRemoveInteriorObject(id);
        return;
    }
    if (const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance()) {
        set->SetFloor(id);
        set->SaveInteriorObjects(true, {});
    }
}

void HomeScreen::SetWalls(const std::string& id) {
    if (const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance()) {
        set->SetWalls(id);
        set->SaveInteriorObjects(true, {});
    }
}

void HomeScreen::Rotate(float angle) {
    InteriorObject* piece = Selected();
    // Wall pieces keep their orientation. The turn buttons pass -90 or 90 degrees for the others.
    if (piece != nullptr && !piece->SceneObject()->CompareTag(InteriorObjectPlacementType::Wall)) {
        piece->Rotate(angle);
    }
}

void HomeScreen::Place() {
    // The selection is read before RemoveSelection clears it, or there would be no piece to
    // bounce.
    if (InteriorObject* piece = Selected()) {
        piece->Bounce();
    }
    if (_interiorDragController) {
        _interiorDragController->RemoveSelection();
    }
    if (const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance()) {
        // The selection panel returns when the save reports back, unless the screen has been
        // destroyed or begun closing by then.
        set->SaveInteriorObjects(true, [self = Engine::Ref<HomeScreen>::From(this)] {
            if (self && !self->IsDestroyed() && !self->IsClosing()) {
                self->SwitchPanels(false);
            }
        });
    }
}

void HomeScreen::Remove() {
    const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
    // The piece is read, shown off and removed while still selected; after that only the selection
    // is cleared and the pointer is not used again. The remaining pieces then get their positions
    // fixed before the panels switch.
    if (InteriorObject* piece = Selected(); piece != nullptr && set) {
        ShowVfx(*piece);
        set->RemoveInteriorObject(*piece);
    }
    if (_interiorDragController) {
        _interiorDragController->RemoveSelection();
    }
    if (set) {
        set->FixInteriorObjectPositions([self = Engine::Ref<HomeScreen>::From(this)] {
            if (self && !self->IsDestroyed() && !self->IsClosing()) {
                self->SwitchPanels(false);
            }
        });
    }
}

void HomeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing lets a single call through, so a double press or a close during the save stops
    // here.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    if (_closeButton) {
        _closeButton->SetInteractable(false);
    }
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // No tab change follows, so the open tab's new marks are cleared here instead of in
        // TabButton.
        home->ClearNewPurchasedHomeProducts(_homeScreenType);
    }
    if (_interiorDragController) {
        _interiorDragController->RemoveSelection();
    }
    // A selected piece swapped the walkable ground for its guide planes: the hero walks again.
    if (const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance()) {
        set->ShowColliders(HomeRoomSet::kNavMeshTag);
    }
    // `result` is captured by value because the save may call this after Close has returned and
    // the caller's object is gone.
    const auto finish = [self = Engine::Ref<HomeScreen>::From(this), result] {
        if (!self || self->IsDestroyed()) {
            return;
        }
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        // The hint needs the first product's mission to be current and that product to have been
        // placed. It is checked after the save so that a piece placed in this visit can count.
        if (save && GameSettings::IsReady()
            && AreaOf<MissionsArea>(*save).CurrentMission() == kFirstProductMission
            && AreaOf<HomeArea>(*save).WasHomeProductPlaced(
                GameSettings::Get().FirstTutorialHomeProductPurchaseId())) {
            HomeRoomSet::ShowMessage(kCleanedAndPlacedHint, {});
        }
        // The qualified call goes to the base class. A plain Close would re-enter this override,
        // be turned away by the guard at its top and leave the screen open.
        self->UIScreen::Close(result);
    };
    if (const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance()) {
        set->SaveInteriorObjects(true, finish);
    } else {
        // Without a room set there is nothing to save, but the screen still has to close.
        finish();
    }
}

// These pairs match the ELSEWHERE pairs in the header. The bounce component declares no Fields and
// has no pair in either place.
RUNTIME_RECORD_CONVERSIONS(HomeScreenTab)
ENGINE_COMPONENT_TYPE(HomeScreenTab)
RUNTIME_RECORD_CONVERSIONS(HomeScreenPageContainer)
ENGINE_COMPONENT_TYPE(HomeScreenPageContainer)
RUNTIME_RECORD_CONVERSIONS(HomePartIconAtlas)
ENGINE_COMPONENT_TYPE(HomePartIconAtlas)
RUNTIME_RECORD_CONVERSIONS(HomeScreen)
ENGINE_COMPONENT_TYPE(HomeScreen)

}  // namespace Game
