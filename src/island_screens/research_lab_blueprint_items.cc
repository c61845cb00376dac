/*
 * Works out which state a lab blueprint is in, switches or animates between the views of those
 * states, and turns a payment into a saved purchase. The item view derives its state from the save
 * and two indices, so Initialize has to run before the state means anything. A change of state is
 * either shown at once or built as one sequence: the old view's exit, the swap, the new view's
 * entrance. Recording a purchase does not change what is shown; the owner must ask for an update
 * afterwards. The overlay is separate and only hands its sequence to the caller.
 */
#include "island_screens/research_lab_blueprint_items.h"

#include <array>
#include <utility>

#include "buildings/screen_opening_triggers.h"
#include "devconsole/debug/game_event_log.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/product_descriptors.h"
#include "settings/products_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/graphic_alpha.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr const char* kPlacement = "research_lab";
// Differs from kPlacement in its capital letter, so the two are distinct strings and cannot stand
// in for each other.
constexpr const char* kLabNotEnoughSource = "Research_lab";

using Engine::Ease;
using Engine::TransformTweens;
using Engine::UI::UiTweens;

Engine::Ref<Engine::UI::RectTransform> RectOf(const Engine::Ref<Engine::UI::Image>& image) {
    return image ? image->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                 : Engine::Ref<Engine::UI::RectTransform>{};
}

// The line's width tweened to `width`, its height kept.
Engine::Tween LineWidth(const Engine::Ref<Engine::UI::RectTransform>& line, float width,
                        float seconds) {
    // The line must be set, since it is dereferenced at once. Its height is read here, when the
    // tween is built, and becomes the target's y.
    Engine::UI::RectTransform* rect = line.Get();
    return Engine::Tweens::To(
        line, [rect] { return rect->SizeDelta(); },
        [rect](Engine::Vector2 size) { rect->SetSizeDelta(size); },
        Engine::Vector2{width, rect->SizeDelta().y}, seconds);
}

// Without a current save nothing counts as purchased.
bool IsPurchased(const std::string& blueprint) {
    const auto save = CurrentSaveArea<PurchasesArea>();
    return save && save->IsProductBlueprintPurchased(blueprint);
}

// The "pop" both the button and the icon play: up to 1.3, then to `end`.
void AppendPop(Engine::Sequence& sequence, Engine::Transform& transform, float upSeconds, float end,
               float endSeconds) {
    // The two steps play one after the other, so a pop lasts upSeconds + endSeconds: 0.1 and 0.2
    // give 0.3 s, the length of the fades started beside it.
    sequence.Append(TransformTweens::Scale(transform, 1.3f, upSeconds).SetEase(Ease::OutBack))
        .Append(TransformTweens::Scale(transform, end, endSeconds).SetEase(Ease::InBack));
}

}  // namespace

void ResearchLabBlueprintView::Initialize(const std::string& blueprintId) {
    const SpriteReference* icon =
        GameSettings::Get().ProductsSettings().GetBlueprintIcon(blueprintId);
    // Without an icon both images keep the sprites they have.
    if (icon == nullptr || !icon->Asset()) {
        return;
    }
    const Engine::Ref<Engine::Sprite> sprite(icon->Asset());
    for (const Engine::Ref<Engine::UI::Image>& image : {_blueprintIcon, _blueprintLockedIcon}) {
        if (image) {
            image->SetSprite(sprite);
        }
    }
}

void ResearchLabBlueprintView::UpdateState(bool locked) {
    if (_blueprintLockedIcon) {
        _blueprintLockedIcon->SceneObject()->SetActive(locked);
    }
}

bool ResearchLabBlueprintView::LockedIconShown() const {
    return _blueprintLockedIcon && _blueprintLockedIcon->SceneObject()->ActiveSelf();
}

Engine::Sequence ResearchLabBlueprintView::Show() {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_blueprintLockedIcon) {
        // The fade takes 0.2 s, then the object is switched off. The callback holds its own
        // reference and tests it when it runs, because the icon may be gone by then.
        sequence.Append(UiTweens::Fade(*_blueprintLockedIcon, 0, 0.2f))
            .AppendCallback([icon = _blueprintLockedIcon] {
                if (icon) {
                    icon->SceneObject()->SetActive(false);
                }
            });
    }
    sequence.SetId(this);
    return sequence;
}

void ResearchLabBlueprintView::KillTweens() {
    Engine::Tweens::Kill(this);
}

void ResearchLabBlueprintItemState::SetActive(bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : {_underGO, _overGO}) {
        if (object) {
            object->SetActive(active);
        }
    }
}

bool ResearchLabBlueprintItemState::IsShown() const {
    return (_underGO && _underGO->ActiveSelf()) || (_overGO && _overGO->ActiveSelf());
}

void ResearchLabBlueprintItemState::KillTweens() {
    Engine::Tweens::Kill(this);
}

void ResearchLabBlueprintLockedState::SetActive(bool active) {
    ResearchLabBlueprintItemState::SetActive(active);
    // The lines are shown exactly when this state is not: switching the locked state off turns
    // them on, which is why it overrides the plain switch.
    for (const Engine::Ref<Engine::UI::Image>& line : {_leftConnectionLine, _rightConnectionLine}) {
        if (line) {
            line->SceneObject()->SetActive(!active);
        }
    }
}

// Has no entrance: the empty sequence is not active, so AnimateUpdateState appends nothing and the
// view appears through SetActive alone. The callback is not run.
Engine::Sequence ResearchLabBlueprintLockedState::Show(Callback callback) {
    (void)callback;
    return {};
}

// Draws the connection lines out from zero width in 0.3 s, then pops the button away in another
// 0.3 s, 0.6 s with all parts set.
Engine::Sequence ResearchLabBlueprintLockedState::Hide(Callback callback) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    const auto left = RectOf(_leftConnectionLine);
    const auto right = RectOf(_rightConnectionLine);
    // Full widths are read while building, because the first callback sets both lines to 0 and
    // they must grow back to these values.
    const float leftWidth = left ? left->SizeDelta().x : 0;
    const float rightWidth = right ? right->SizeDelta().x : 0;
    sequence.AppendCallback(
        [left, right, rightWidth, self = Engine::Ref<Engine::Object>::From(this)] {
            for (const auto& line : {left, right}) {
                if (line) {
                    line->SetSizeDelta({0, line->SizeDelta().y});
                    line->SceneObject()->SetActive(true);
                }
            }
            // Started from the callback, the right line grows beside the left one instead of after
            // it. This tween is not part of the sequence, so it needs the view's id itself for
            // KillTweens to reach it.
            if (right && self) {
                LineWidth(right, rightWidth, 0.3f).SetId(self.Get());
            }
        });
    if (left) {
        sequence.Append(LineWidth(left, leftWidth, 0.3f));
    }
    if (_buttonCanvasGroup) {
        // A callback takes no time in the sequence, so the 0.3 s fade runs together with the pop
        // appended next. The same pattern is used in the other states.
        sequence.AppendCallback([group = _buttonCanvasGroup, this] {
            if (group) {
                UiTweens::Fade(*group, 0, 0.3f).SetId(this);
            }
        });
        AppendPop(sequence, _buttonCanvasGroup->Transform(), 0.1f, 0, 0.2f);
    }
    // Appended last, so it runs when the whole exit has played. AnimateUpdateState passes an empty
    // callback, hence the test.
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetId(this);
    return sequence;
}

// Brings in the button first and the icon after it, 0.3 s each.
Engine::Sequence ResearchLabBlueprintUnlockedState::Show(Callback callback) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // The reset waits for playback instead of happening while building, as the old view's exit
    // plays before this. The icon is hidden here too, or it would be visible during the button's
    // 0.3 s.
    sequence.AppendCallback([button = _buttonCanvasGroup, icon = _blueprintIcon, this] {
        if (icon) {
            Loomwork::UI::SetGraphicAlpha(*icon, 0);
            icon->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
        if (button) {
            button->SetAlpha(0);
            button->Transform().SetLocalScale(Engine::Vector3::Zero());
            UiTweens::Fade(*button, 1, 0.3f).SetId(this);
        }
    });
    if (_buttonCanvasGroup) {
        AppendPop(sequence, _buttonCanvasGroup->Transform(), 0.2f, 1, 0.1f);
    }
    if (_blueprintIcon) {
        sequence.AppendCallback([icon = _blueprintIcon, this] {
            if (icon) {
                UiTweens::Fade(*icon, 1, 0.3f).SetId(this);
            }
        });
        AppendPop(sequence, _blueprintIcon->Transform(), 0.2f, 1, 0.1f);
    }
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetId(this);
    return sequence;
}

// Plays the button's pop (0.3 s), the line's shrinking (0.2 s) and the icon's pop (0.15 + 0.3 s)
// in turn, 0.95 s with all parts set. A part that is not set is skipped and shortens the exit.
Engine::Sequence ResearchLabBlueprintUnlockedState::Hide(Callback callback) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_buttonCanvasGroup) {
        sequence.AppendCallback([button = _buttonCanvasGroup, this] {
            if (button) {
                UiTweens::Fade(*button, 0, 0.3f).SetId(this);
            }
        });
        AppendPop(sequence, _buttonCanvasGroup->Transform(), 0.1f, 0, 0.2f);
    }
    if (const auto line = RectOf(_leftConnectionLine)) {
        sequence.Append(LineWidth(line, 0, 0.2f));
    }
    if (_blueprintIcon) {
        sequence.AppendCallback([icon = _blueprintIcon, this] {
            if (icon) {
                UiTweens::Fade(*icon, 0, 0.3f).SetId(this);
            }
        });
        AppendPop(sequence, _blueprintIcon->Transform(), 0.15f, 0, 0.3f);
    }
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetId(this);
    return sequence;
}

// Only the icon is animated: it starts invisible at zero scale and pops in over 0.3 + 0.15 s.
Engine::Sequence ResearchLabBlueprintPurchasedState::Show(Callback callback) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_blueprintIcon) {
        sequence.AppendCallback([icon = _blueprintIcon, this] {
            if (icon) {
                Loomwork::UI::SetGraphicAlpha(*icon, 0);
                icon->Transform().SetLocalScale(Engine::Vector3::Zero());
                UiTweens::Fade(*icon, 1, 0.3f).SetId(this);
            }
        });
        AppendPop(sequence, _blueprintIcon->Transform(), 0.3f, 1, 0.15f);
    }
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetId(this);
    return sequence;
}

// Has no exit, as GetState keeps answering Purchased while the save holds the blueprint. The
// callback is not run.
Engine::Sequence ResearchLabBlueprintPurchasedState::Hide(Callback callback) {
    (void)callback;
    return {};
}

// Binds the item to its blueprint and its place. The blueprint gives two ids: ProductId finds the
// icon and the name here, while BlueprintToUnlock is what the save records and GetState asks for.
// A null blueprint is accepted and looked up with an empty id.
void ResearchLabBlueprintItemView::Initialize(Engine::Ref<ResearchLabBlueprint> blueprint,
                                              int index, int activeIndex) {
    _blueprint = std::move(blueprint);
    _index = index;
    _activeIndex = activeIndex;
    const std::string productId = _blueprint ? _blueprint->ProductId() : std::string();
    const ProductsSettings& products = GameSettings::Get().ProductsSettings();
    const GameSettings::BlueprintContentDescriptor* descriptor =
        products.GetBlueprintContentDescriptor(productId);
    _icon = descriptor != nullptr && descriptor->Icon().Asset()
                ? Engine::Ref<Engine::Sprite>(descriptor->Icon().Asset())
                : Engine::Ref<Engine::Sprite>{};
    // The template is copied at most once, under the description root or, without one, under the
    // item itself. The copy is switched on explicitly, so it does not depend on the template's own
    // active flag.
    if (_blueprintViewTemplate && !_blueprintView) {
        Engine::Transform* root =
            _gradeDescriptionRoot ? &_gradeDescriptionRoot->Transform() : &Transform();
        _blueprintView =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_blueprintViewTemplate, root);
        if (_blueprintView) {
            _blueprintView->SceneObject()->SetActive(true);
            _blueprintView->Initialize(productId);
        }
    }
    // Comes after the blueprint view is made, because ShowState also sets that view's locked icon.
    UpdateState(activeIndex);
    if (_priceButtonModule) {
        _priceButtonModule->Initialize(products.GetBlueprintPrice(index), kPlacement);
        // The handlers capture this, so the subscriptions are kept in members and dropped in
        // OnDestroy.
        _paid = _priceButtonModule->SuccessPurchase.Subscribe([this] { Purchase(); });
        _notEnough = _priceButtonModule->NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnNotEnough(type, missing); });
    }
    _descriptionKey = descriptor != nullptr ? descriptor->NameKey() : std::string();
    for (const auto& text : {_unlockGradeDescriptionText, _purchasedGradeDescriptionText}) {
        if (!text) {
            continue;
        }
        // Without a descriptor there is no name to show, so the text is hidden rather than left
        // with its former content.
        text->SceneObject()->SetActive(descriptor != nullptr);
        if (descriptor != nullptr) {
            text->SetKey(_descriptionKey, true);
        }
    }
}

// The save is asked first, so a bought blueprint is Purchased at any index. With active index 2
// and nothing bought, item 1 is None, item 2 Unlocked and item 3 Locked. With the initial active
// index of -1, items from 0 up are Locked.
ResearchLabBlueprintItemView::State ResearchLabBlueprintItemView::GetState() const {
    if (_blueprint && IsPurchased(_blueprint->BlueprintToUnlock())) {
        return State::Purchased;
    }
    if (_activeIndex < _index) {
        return State::Locked;
    }
    return _index == _activeIndex ? State::Unlocked : State::None;
}

// Also null when the state's view is not set in the scene, so callers test the result even for a
// real state.
ResearchLabBlueprintItemState* ResearchLabBlueprintItemView::GetItemState(State state) const {
    switch (state) {
    case State::Locked:
        return _lockState.Get();
    case State::Unlocked:
        return _unlockState.Get();
    case State::Purchased:
        return _purchaseState.Get();
    case State::None:
        break;
    }
    return nullptr;
}

void ResearchLabBlueprintItemView::UpdateState(int activeIndex) {
    _activeIndex = activeIndex;
    _activeState = GetState();
    ShowState();
}

void ResearchLabBlueprintItemView::ShowState() {
    // All views go off before one goes on. The order matters for the connection lines: switching
    // the locked view off shows them, and switching it on afterwards hides them again.
    for (State state : {State::Locked, State::Unlocked, State::Purchased}) {
        if (ResearchLabBlueprintItemState* view = GetItemState(state)) {
            view->SetActive(false);
        }
    }
    if (_blueprintView) {
        // The locked icon is the default and is taken away below only when an Unlocked or
        // Purchased view is found.
        _blueprintView->UpdateState(true);
    }
    if (ResearchLabBlueprintItemState* view = GetItemState(_activeState)) {
        view->SetActive(true);
        if (_blueprintView && _activeState != State::Locked) {
            _blueprintView->UpdateState(false);
        }
    }
}

// Builds the change without playing it; the caller gets the sequence through `tween`. With all
// parts set, Unlocked to Purchased takes 0.95 s for the exit, 0.2 s for the locked icon's fade and
// 0.45 s for the entrance, 1.6 s in all.
bool ResearchLabBlueprintItemView::AnimateUpdateState(int activeIndex, Engine::Sequence& tween) {
    _activeIndex = activeIndex;
    const State next = GetState();
    if (next == _activeState) {
        // Cleared so that the caller cannot play a sequence left from an earlier call. The new
        // active index is kept even so.
        tween = {};
        return false;
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    ResearchLabBlueprintItemState* previous = GetItemState(_activeState);
    if (previous != nullptr) {
        if (Engine::Sequence hide = previous->Hide({}); hide.IsActive()) {
            sequence.Append(hide);
        }
    }
    // Set before anything has played: ActiveState already gives the new state, and a repeated call
    // with the same index returns false while the animation is still running.
    _activeState = next;
    if (next == State::Purchased && _blueprintView) {
        sequence.Append(_blueprintView->Show());
    }
    ResearchLabBlueprintItemState* following = GetItemState(next);
    // Turns the raw pointer into a reference the callbacks can test later, since a view may be
    // destroyed before its turn comes. A null view gives an empty reference.
    const auto hold = [](ResearchLabBlueprintItemState* view) {
        return view != nullptr ? Engine::Ref<ResearchLabBlueprintItemState>::From(view)
                               : Engine::Ref<ResearchLabBlueprintItemState>{};
    };
    // The old view stays on until its exit has played. The new one must be on before its entrance,
    // whose first callback resets alpha and scale at once.
    sequence.AppendCallback([old = hold(previous)] {
        if (old) {
            old->SetActive(false);
        }
    });
    sequence.AppendCallback([view = hold(following)] {
        if (view) {
            view->SetActive(true);
        }
    });
    if (following != nullptr) {
        if (Engine::Sequence show = following->Show({}); show.IsActive()) {
            sequence.Append(show);
        }
    }
    // The inner sequences were tagged by their own views; this tag belongs to the joined one.
    sequence.SetId(this);
    tween = sequence;
    return true;
}

// Killing the item's own id is not enough: fades started from callbacks carry the id of their
// state view, so each view is asked to stop its own.
void ResearchLabBlueprintItemView::KillTweens() {
    Engine::Tweens::Kill(this);
    for (State state : {State::Locked, State::Unlocked, State::Purchased}) {
        if (ResearchLabBlueprintItemState* view = GetItemState(state)) {
            view->KillTweens();
        }
    }
    if (_blueprintView) {
        _blueprintView->KillTweens();
    }
}

// Runs when the price button reports a successful payment, so the price has already been taken.
void ResearchLabBlueprintItemView::Purchase() {
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (!_blueprint || !save) {
        return;
    }
    // One purchase per item: the button is done once paid, and a price paid for a blueprint
    // already recorded (bought elsewhere meanwhile) goes back to the player.
    if (_priceButtonModule && _priceButtonModule->Button()) {
        _priceButtonModule->Button()->SetInteractable(false);
    }
    const std::string& id = _blueprint->BlueprintToUnlock();
    // Has to be asked before recording, since afterwards the answer would be yes for every
    // purchase.
    if (save->IsProductBlueprintPurchased(id)) {
        if (_priceButtonModule && _priceButtonModule->HasPrice()) {
            if (const auto storages = CurrentSaveArea<ResourceStorageArea>()) {
                storages->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                      _priceButtonModule->ResourceType(),
                                      _priceButtonModule->Amount(), kPlacement, true);
            }
        }
        Runtime::Console::LogWarning("The blueprint " + id
                                     + " was bought already; its price went back.");
        return;
    }
    // From here GetState answers Purchased, but the views and _activeState keep the old state
    // until UpdateState or AnimateUpdateState is called.
    save->PurchaseBlueprintProduct(id);
    GameEventLog::Log(GameEventType::BlueprintPurchase, id, "");
}

void ResearchLabBlueprintItemView::OnNotEnough(ResourceType type, int missing) {
    const auto self = Engine::Ref<ResearchLabBlueprintItemView>::From(this);
    // The guidance may end after the screen has closed: the item is asked first.
    NotEnough::Something(
        type, missing,
        [self](bool shown) {
            if (self) {
                self->HintStarted.Raise(shown);
            }
        },
        [self](bool shown) {
            if (self) {
                self->HintCompleted.Raise(shown);
            }
        },
        kLabNotEnoughSource, false);
}

// Drops the subscriptions whose handlers point at this item, then stops the tweens that still
// write to its views.
void ResearchLabBlueprintItemView::OnDestroy() {
    _paid.Reset();
    _notEnough.Reset();
    KillTweens();
}

// Keeps the shade's own alpha as the target to fade back to, because Show starts by setting it to
// 0. Without a shade the default stays.
void ResearchLabBlueprintPurchasingPreview::Awake() {
    if (_shade) {
        _sourceShadeAlpha = _shade->Color().a;
    }
}

// The rays' tween loops without end, so it has to be killed here; it shares its id with the
// overlay's sequence, which stops too.
void ResearchLabBlueprintPurchasingPreview::OnDisable() {
    Engine::Tweens::Kill(this);
}

// An empty icon still replaces the picture, while an empty key leaves the description as it is.
void ResearchLabBlueprintPurchasingPreview::Configure(const Engine::Ref<Engine::Sprite>& icon,
                                                      const std::string& descriptionKey) {
    if (_icon) {
        _icon->SetSprite(icon);
    }
    if (_description && !descriptionKey.empty()) {
        _description->SetKey(descriptionKey, true);
    }
}

Engine::Sequence ResearchLabBlueprintPurchasingPreview::Show() {
    // One unit of the timeline: a wait of 0.15 s, the pop in 0.15 s, the hold 2.15 s and the pop
    // out 0.15 s make 2.6 s.
    constexpr float kPop = 0.15f;
    const auto self = Engine::Ref<ResearchLabBlueprintPurchasingPreview>::From(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.AppendCallback([self] {
        if (!self) {
            return;
        }
        // Shade and card are made invisible before the object is switched on, so the overlay does
        // not flash at full size.
        if (self->_shade) {
            Loomwork::UI::SetGraphicAlpha(*self->_shade, 0);
        }
        if (self->_canvasGroup) {
            self->_canvasGroup->SetAlpha(0);
            self->_canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
        self->SceneObject()->SetActive(true);
        if (self->_rays) {
            Engine::Transform* rays = &self->_rays->Transform();
            // One turn takes 2.4 s, 150 degrees a second. Linear easing and equal rotations at 0
            // and 360 hide the seam between loops. It runs as a tween of its own because an
            // endless loop would keep the sequence from reaching its later steps.
            Engine::Tweens::To(
                self->_rays, [] { return 0.f; },
                [rays](float angle) {
                    rays->SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));
                },
                360.f, 2.4f)
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .SetId(self.Get());
        }
        if (self->_vfx) {
            self->_vfx->SetActive(true);
        }
    });
    sequence.AppendInterval(kPop);
    // Scales and fades the card and fades the shade in the same 0.15 s. Without a card an interval
    // takes its place, so the total length stays the same and the shade still has a step to join.
    const auto pop = [&](float scale, float alpha, float shade, Ease ease) {
        if (_canvasGroup) {
            sequence.Append(
                TransformTweens::Scale(_canvasGroup->Transform(), scale, kPop).SetEase(ease));
            sequence.Join(UiTweens::Fade(*_canvasGroup, alpha, kPop).SetEase(ease));
        } else {
            sequence.AppendInterval(kPop);
        }
        if (_shade) {
            sequence.Join(UiTweens::Fade(*_shade, shade, kPop).SetEase(ease));
        }
    };
    // The shade's target is read when Show is called, not when the sequence plays.
    pop(1, 1, _sourceShadeAlpha, Ease::OutBack);
    sequence.AppendInterval(2 + kPop);
    pop(0, 0, 0, Ease::InBack);
    // Switching the object off at the end makes a later Show start from a hidden overlay.
    sequence.AppendCallback([self] {
        if (self) {
            self->SceneObject()->SetActive(false);
        }
    });
    sequence.SetId(this);
    return sequence;
}

RUNTIME_ENUM_MEMBERS(ResearchLabBlueprintItemView::State, None, Locked, Unlocked, Purchased)

RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintView)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintLockedState)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintUnlockedState)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintPurchasedState)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintItemView)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintPurchasingPreview)

void RegisterResearchLabBlueprintItemsComponentTypes() {
    using Engine::ComponentTypes;
    // The base ResearchLabBlueprintItemState is not registered: it has pure virtual methods and
    // cannot be created, so only its three concrete states are.
    ComponentTypes::Register<ResearchLabBlueprintView>();
    ComponentTypes::Register<ResearchLabBlueprintLockedState>();
    ComponentTypes::Register<ResearchLabBlueprintUnlockedState>();
    ComponentTypes::Register<ResearchLabBlueprintPurchasedState>();
    ComponentTypes::Register<ResearchLabBlueprintItemView>();
    ComponentTypes::Register<ResearchLabBlueprintPurchasingPreview>();
}

}  // namespace Game
