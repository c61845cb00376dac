/*
 * Builds a popup of cards from a receiver's price and keeps it in step with the player's storage.
 * Loading creates the cards and subscribes to the buttons, the storage and the guidance; storage
 * updates and rebuilt cards then go through one check that closes the popup when no shown card is
 * short. The screen's subscriptions share one list, and its tweens share the screen as their id,
 * so closing can drop both at once before it animates out and hands over to the base class.
 */
#include "island_screens/resource_receiver_state_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/popup_animation.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "island_screens/island_screens_component_types.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kReceiverStateOpenSeconds = 0.3f;
constexpr float kReceiverStateCloseSeconds = 0.2f;
constexpr int kFirstRowCards = 3;

std::string Short(int value) {
    return Loomwork::AANotationNumberFormatter::Default().FormatNumber(value, 1);
}

}  // namespace

// Passes the button's click on with the card itself as argument; the screen listens to that event
// in CreateCards.
void ResourceReceiverCardView::Awake() {
    if (_findButton) {
        _clicked = _findButton->OnClick.Subscribe([this] { OnFindButton.Raise(*this); });
    }
}

void ResourceReceiverCardView::Initialize(ResourceType resourceType, int availableCount,
                                          int requiredCount) {
    _resourceType = resourceType;
    if (_resourceIcon) {
        SetResourceIcon(*_resourceIcon, resourceType);
    }
    UpdateCount(availableCount, requiredCount);
}

// The find button and the tick exclude each other: 4 of 5 shows the button, 5 of 5 the tick. A
// requirement of 0 counts as met.
void ResourceReceiverCardView::UpdateCount(int availableCount, int requiredCount) {
    _isHasResources = availableCount >= requiredCount;
    if (_findButton) {
        _findButton->SceneObject()->SetActive(!_isHasResources);
    }
    if (_completeIcon) {
        _completeIcon->SetActive(_isHasResources);
    }
    if (_countText) {
        _countText->SetText(CountText(availableCount, requiredCount));
    }
}

std::string ResourceReceiverCardView::CountText(int availableCount, int requiredCount) {
    if (availableCount < requiredCount) {
        return "<color=#ff6363>" + Short(availableCount) + "</color>/" + Short(requiredCount);
    }
    return Short(availableCount) + "/" + Short(requiredCount);
}

// Without a current save the player counts as holding 0, so the cards still show the full need.
int ResourceReceiverStateScreen::Held(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
}

// The input is stored first because CreateCards reads the receiver from it.
void ResourceReceiverStateScreen::OnLoaded(const Input& input) {
    _parameters = input;
    CreateCards();
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] { Close(); }));
    }
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        for (auto& subscription :
             storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                               &ResourceReceiverStateScreen::OnResourceUpdated)) {
            _subscriptions.push_back(std::move(subscription));
        }
    }
    _subscriptions.push_back(NotEnough::OnShowResourceSource().Subscribe(
        [this](ResourcesHintScreenHintType hint) { OnShowResourceSource(hint); }));
    UIScreen::OnLoaded(input);
    HidePopup({}, _canvasGroup);
    // Input stays off while the popup opens, which also makes OnBackButtonPressed swallow the back
    // button during that time. The tweens run on unscaled time, so a paused or slowed game does
    // not hold them up.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kReceiverStateOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        Engine::TransformTweens::Scale(_canvasGroup->Transform(), 1.0f, kReceiverStateOpenSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete(InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this),
                                               _canvasGroup, nullptr));
    }
    // Close does nothing unless the screen is Active; Update repeats this test, so a missing
    // receiver is still caught later.
    if (!_parameters.ResourceReceiver) {
        Close();
    }
}

// Only empties the list and destroys no card, so a rebuild has to call DestroyCards first or the
// old cards would stay in the rows.
void ResourceReceiverStateScreen::CreateCards() {
    _resourceCards.clear();
    if (!_parameters.ResourceReceiver || !_resourceReceiverCardViewTemplate) {
        return;
    }
    LimitedResourceReceiverBase& receiver = *_parameters.ResourceReceiver;
    const std::vector<ResourceSet>& sets = receiver.ResourceSets();
    if (_secondCardsLineParent) {
        _secondCardsLineParent->SetActive(sets.size() > 2);
    }
    _resourceReceiverCardViewTemplate->SceneObject()->SetActive(false);
    // Indexes 0 to 2 go to the first row, 3 and up to the second. A resource with nothing left to
    // deliver still gets a card, only a hidden one, so a price of four resources makes four
    // entries even if one needs 0.
    for (std::size_t index = 0; index < sets.size(); ++index) {
        const ResourceType type = sets[index].Type();
        const Engine::Ref<Engine::SceneObject>& row =
            index < kFirstRowCards ? _firstCardsLineParent : _secondCardsLineParent;
        Engine::Ref<ResourceReceiverCardView> card =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceReceiverCardViewTemplate, row ? &row->Transform() : nullptr);
        if (!card) {
            continue;
        }
        const int required = receiver.GetLeftAmount(type);
        const int held = Held(type);
        card->SceneObject()->SetActive(required > 0);
        card->Initialize(type, held, required);
        const std::string productId = receiver.ProductId();
        // The handler holds copies of the type, shortfall and product id, so a click does not
        // reach into a receiver that may be gone. With 5 needed and 2 held it asks for 3.
        _subscriptions.push_back(card->OnFindButton.Subscribe(
            [type, missing = required - held, productId](ResourceReceiverCardView&) {
                NotEnough::Something(type, missing, productId, false);
            }));
        _resourceCards.push_back(std::move(card));
    }
}

// Destroys the whole scene object of each card, not just the component, and empties the list so
// that later checks no longer see the old cards.
void ResourceReceiverStateScreen::DestroyCards() {
    for (const Engine::Ref<ResourceReceiverCardView>& card : _resourceCards) {
        if (card) {
            Engine::Object::Destroy(card->SceneObject().Get());
        }
    }
    _resourceCards.clear();
}

// The need is read anew from the receiver, as it may have changed since the card was made; a card
// whose need has dropped to 0 is hidden. The check at the end runs even if no card matches the
// type.
void ResourceReceiverStateScreen::OnResourceUpdated(ResourceType type, int amount, int,
                                                    const std::string&) {
    if (IsClosing()) {
        return;
    }
    const auto card =
        std::find_if(_resourceCards.begin(), _resourceCards.end(),
                     [type](const auto& each) { return each && each->GetResourceType() == type; });
    if (card != _resourceCards.end() && _parameters.ResourceReceiver) {
        const int required = _parameters.ResourceReceiver->GetLeftAmount(type);
        (*card)->UpdateCount(amount, required);
        (*card)->SceneObject()->SetActive(required > 0);
    }
    CheckCardsState();
}

// Hidden and vanished cards count as satisfied. An empty list passes too, so a screen without
// cards closes. With Wood at 5 of 5 and Stone at 2 of 3 it stays open until the third Stone
// arrives.
void ResourceReceiverStateScreen::CheckCardsState() {
    if (std::all_of(_resourceCards.begin(), _resourceCards.end(), [](const auto& card) {
            return !card || !card->SceneObject()->ActiveSelf() || card->IsHasResources();
        })) {
        Close();
    }
}

void ResourceReceiverStateScreen::OnShowResourceSource(ResourcesHintScreenHintType hint) {
    if (IsClosing()) {
        return;
    }
    if (hint == ResourcesHintScreenHintType::None || hint == ResourcesHintScreenHintType::Store) {
        DestroyCards();
        CreateCards();
        // The new cards may already be satisfied by what the player holds now, in which case the
        // screen closes at once.
        CheckCardsState();
    } else {
        Close();
    }
}

// Checked by polling, since none of the screen's subscriptions reports the loss of the receiver.
void ResourceReceiverStateScreen::Update() {
    // A receiver bought or unloaded while the screen is open takes the screen with it.
    if (!IsClosing() && State() == Loomwork::UI::ScreenState::Active
        && !_parameters.ResourceReceiver) {
        Close();
    }
}

bool ResourceReceiverStateScreen::IsSecondRowShown() const {
    return _secondCardsLineParent && _secondCardsLineParent->ActiveSelf();
}

void ResourceReceiverStateScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so a call made before the screen is Active returns without
    // beginning a close that could not go on.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // From here on clicks, storage updates and guidance no longer reach the screen while it
    // animates out.
    _subscriptions.clear();
    // Stops an opening that is still running, which would otherwise drive the same fade and scale
    // against the closing tweens. It has to come before those are created, because they carry the
    // same id.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    // Runs after the animation, so it keeps its own copy of the result and tests that the screen
    // still exists. The qualified call reaches the base class; a plain Close would land in this
    // override again and return early.
    const auto finish = [self = Engine::Ref<ResourceReceiverStateScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    // With nothing to animate, the base close follows immediately.
    if (!_canvasGroup) {
        finish();
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kReceiverStateCloseSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Fade and scale both take 0.2 s; the real close hangs on the scale alone, so it runs once.
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0.0f, kReceiverStateCloseSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(finish);
}

// A press during the opening or closing animation is suppressed instead of closing the screen.
void ResourceReceiverStateScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_canvasGroup && _canvasGroup->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The callbacks hold a bare pointer to this screen, so they are dropped here as well, for a screen
// destroyed without passing through Close.
void ResourceReceiverStateScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ResourceReceiverCardView)
RUNTIME_RECORD_CONVERSIONS(ResourceReceiverStateScreen)

void RegisterResourceReceiverStateScreenComponentTypes() {
    Engine::ComponentTypes::Register<ResourceReceiverCardView>();
    Engine::ComponentTypes::Register<ResourceReceiverStateScreen>();
}

}  // namespace Game
