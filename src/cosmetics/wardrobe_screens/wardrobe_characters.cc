/*
 * Shows one preview model at a time and keeps the name, the switch button and the hero's equipment
 * in step with the wardrobe controller. The section's Initialize subscribes to the controller,
 * gathers the models and shows the active one; later changes arrive as controller events. A tap on
 * the switch button just asks the controller for the next character, and the models change when
 * its event comes back. Turning is separate: the pointer handlers add to an angle still to be
 * turned, and Update spends it frame by frame.
 */
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"

#include <algorithm>
#include <cctype>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/wardrobe_layout.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "player/equipment/character_inventory.h"
#include "player/equipment/preview_character.h"
#include "resources/equipment_types.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/player_character_types.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The item sets whose first pick takes an equipment slot's item off, so that the look shows.
constexpr std::pair<const char*, EquipmentItemType> kWardrobeOutfitEquipmentPairs[] = {
    {"hair", EquipmentItemType::Helmet}};

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for the negative values a plain char can give for non-ASCII bytes.
bool WardrobeIsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// ---- model ----

void WardrobeCharacter::Initialize() {
    if (_character) {
        PreparePreviewCharacter(*_character, _inventoryItemsForHide);
    }
}

// The animator set in the scene wins; otherwise it is looked up on the model at each call and not
// stored. Without either the result is empty.
Engine::Ref<CharacterAnimator> WardrobeCharacter::Animator() const {
    if (_characterAnimator || !_character) {
        return _characterAnimator;
    }
    return _character->GetComponent<CharacterAnimator>();
}

CharacterAction WardrobeCharacter::LastCharacterAction() const {
    return static_cast<CharacterAction>(_lastCharacterAction);
}

// Picks at random among the distinct actions other than the last one, so an action listed twice is
// no likelier than the rest. With the list A, B, A and A played last, the choices are just B. A
// list holding only the last action leaves no choice, so Empty is played and remembered, and the
// next call can pick the listed action again.
void WardrobeCharacter::DoFeedback() {
    std::vector<CharacterAction> choices;
    for (const CharacterAction action : _feedbackActions) {
        if (static_cast<std::int32_t>(action) != _lastCharacterAction
            && std::find(choices.begin(), choices.end(), action) == choices.end()) {
            choices.push_back(action);
        }
    }
    const CharacterAction action =
        choices.empty() ? CharacterAction::Empty
                        : choices[Engine::Random::Range(0, static_cast<int>(choices.size()))];
    // Remembered even when no animator is found, so the choice moves on regardless of whether
    // anything was played.
    _lastCharacterAction = static_cast<std::int32_t>(action);
    if (const auto animator = Animator()) {
        animator->DoCharacterAction(action);
    }
}

// Three things must hold before the save is touched: the slot is listed for this model, the model
// carries a CharacterInventory, and the equipment save area exists. True means the request was
// passed on; whether the slot held an item is not checked.
bool WardrobeCharacter::TryUnEquipInventoryItem(EquipmentItemType itemType) {
    if (std::find(_inventoryItemsForUnEquip.begin(), _inventoryItemsForUnEquip.end(), itemType)
            == _inventoryItemsForUnEquip.end()
        || !_character || !_character->GetComponent<CharacterInventory>()) {
        return false;
    }
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    if (!equipment) {
        return false;
    }
    equipment->UnEquipItem(itemType);
    return true;
}

// ---- switch button ----

void WardrobeCharactersSwitchButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { Clicked.Raise(*this); });
    }
}

void WardrobeCharactersSwitchButton::OnDestroy() {
    _clicked.Reset();
    _itemStateChanged.Reset();
}

void WardrobeCharactersSwitchButton::Initialize(std::weak_ptr<WardrobeController> controller) {
    _wardrobeController = std::move(controller);
    // With the controller already gone nothing is subscribed, and IsBadgeShown answers false.
    if (const auto live = _wardrobeController.lock()) {
        _itemStateChanged = live->OutfitItemStateChanged.Subscribe(
            [this](const std::string&) { UpdateBadge(true); });
    }
}

void WardrobeCharactersSwitchButton::SetNextCharacter(WardrobeCharacterType characterType,
                                                      bool animated) {
    // Stored before UpdateBadge runs, because the badge is worked out for this character and not
    // for the one on show.
    _nextCharacterType = characterType;
    for (const CharacterIcon& icon : _icons) {
        if (icon.icon) {
            icon.icon->SetActive(icon.characterType == characterType);
        }
    }
    UpdateBadge(animated);
}

bool WardrobeCharactersSwitchButton::IsBadgeShown() const {
    const auto controller = _wardrobeController.lock();
    return controller && controller->IsAnyNewOutfit(_nextCharacterType);
}

void WardrobeCharactersSwitchButton::UpdateBadge(bool animated) {
    if (_notificationBadge) {
        _notificationBadge->SetActive(IsBadgeShown(), animated);
    }
}

// ---- section ----

void WardrobeCharactersController::Initialize(std::weak_ptr<WardrobeController> controller) {
    _wardrobeController = std::move(controller);
    const auto live = _wardrobeController.lock();
    if (!live) {
        return;
    }
    _subscriptions.push_back(live->ActiveScreenCharacterChanged.Subscribe(
        this, &WardrobeCharactersController::OnActiveCharacterChanged));
    _subscriptions.push_back(live->CharacterOutfitSelected.Subscribe(
        this, &WardrobeCharactersController::OnOutfitSelected));
    _subscriptions.push_back(live->CharacterOutfitPreviewed.Subscribe(
        this, &WardrobeCharactersController::OnOutfitPreviewed));
    // Changing the category drops the looks not saved.
    _subscriptions.push_back(
        live->ActiveScreenCharacterCategoryChanged.Subscribe([weak = _wardrobeController] {
            if (const auto wardrobe = weak.lock()) {
                wardrobe->ResetCharactersOutfitsPreview();
            }
        }));
    _characters = SceneObject()->GetComponentsInChildren<WardrobeCharacter>(true);
    // Index 0 stands when no model matches the active character, so the first model is shown then.
    _selectedCharacterIndex = 0;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        // Each model is prepared and hidden first, and one is switched on afterwards, so that
        // exactly one is on show whatever the scene had active.
        _characters[i]->Initialize();
        _characters[i]->SceneObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        if (_characters[i]->CharacterType() == live->ScreenState().ActiveCharacter) {
            _selectedCharacterIndex = i;
            break;
        }
    }
    if (!_characters.empty()) {
        _characters[_selectedCharacterIndex]->SceneObject()->SetActive(true);
    }
    if (_charactersSwitchButton) {
        _charactersSwitchButton->Initialize(_wardrobeController);
        _subscriptions.push_back(
            _charactersSwitchButton->Clicked.Subscribe([this](WardrobeCharactersSwitchButton&) {
                // Only the controller is told here. The index and the models change in
                // OnActiveCharacterChanged, so a switch has a single path.
                const auto wardrobe = _wardrobeController.lock();
                if (wardrobe && !_characters.empty()) {
                    wardrobe->SetScreenActiveCharacter(_characters[NextIndex()]->CharacterType());
                }
            }));
    }
    UpdateCharacterName();
    UpdateSwitchIcon(false);
}

void WardrobeCharactersController::OnDestroy() {
    _subscriptions.clear();
}

Engine::Ref<WardrobeCharacter> WardrobeCharactersController::ShownCharacter() const {
    return _characters.empty() ? Engine::Ref<WardrobeCharacter>()
                               : _characters[_selectedCharacterIndex];
}

// Wraps round: with two models, index 1 gives (1 + 1) % 2 = 0. A single model is its own next one,
// and the empty case is caught first because a remainder by zero is undefined.
std::size_t WardrobeCharactersController::NextIndex() const {
    return _characters.empty() ? 0 : (_selectedCharacterIndex + 1) % _characters.size();
}

// Adds to the present offset, so calls accumulate: 40 applied twice raises the bottom edge by 80.
void WardrobeCharactersController::ApplyBottomOffset(float offset) {
    if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::Vector2 bottom = rect->OffsetMin();
        bottom.y += offset;
        rect->SetOffsetMin(bottom);
    }
}

void WardrobeCharactersController::OnActiveCharacterChanged() {
    if (_characters.empty()) {
        return;
    }
    _characters[_selectedCharacterIndex]->SceneObject()->SetActive(false);
    // Steps one place along the list and does not look up the controller's new character, so the
    // event has to stand for a move to the next model, which is what the switch button asks for.
    _selectedCharacterIndex = NextIndex();
    _characters[_selectedCharacterIndex]->SceneObject()->SetActive(true);
    UpdateSwitchIcon(true);
    UpdateCharacterName();
}

// The hero goes by the saved player name unless it is blank; otherwise a localized name is used.
// It runs at the start and on a character change, so a name saved in between shows at the next
// change.
void WardrobeCharactersController::UpdateCharacterName() {
    const Engine::Ref<WardrobeCharacter> shown = ShownCharacter();
    if (!_characterName || !shown) {
        return;
    }
    const auto core = CurrentSaveArea<CoreSaveArea>();
    const bool hero = shown->CharacterType() == WardrobeCharacterType::Hero;
    if (hero && core && !WardrobeIsBlank(core->PlayerName())) {
        // The key is emptied before the custom text is set, and below the custom text is removed
        // before a key is set, so the two sources are not left in place together.
        _characterName->SetKey(std::string());
        _characterName->SetCustomText(core->PlayerName(), true);
        return;
    }
    _characterName->RemoveCustomText(false);
    _characterName->SetKey(hero ? HeroNameKey : PrincessNameKey);
}

void WardrobeCharactersController::UpdateSwitchIcon(bool animated) {
    if (_charactersSwitchButton && !_characters.empty()) {
        _charactersSwitchButton->SetNextCharacter(_characters[NextIndex()]->CharacterType(),
                                                  animated);
    }
}

void WardrobeCharactersController::OnOutfitPreviewed(WardrobeCharacterType characterType,
                                                     const std::vector<std::string>&,
                                                     bool isSelectedItem) {
    const Engine::Ref<WardrobeCharacter> shown = ShownCharacter();
    // Reacts to a look being tried on, not to the preview of an item already selected, and not to
    // changes on a character that is hidden.
    if (!isSelectedItem && shown && shown->CharacterType() == characterType) {
        shown->DoFeedback();
    }
}

void WardrobeCharactersController::OnOutfitSelected(WardrobeCharacterType characterType,
                                                    const std::string& itemId) {
    const Engine::Ref<WardrobeCharacter> shown = ShownCharacter();
    const auto controller = _wardrobeController.lock();
    if (!shown || !controller || shown->CharacterType() != characterType) {
        return;
    }
    const std::optional<std::string> setId = controller->GetOutfitItemSet(itemId);
    if (!setId) {
        return;
    }
    for (const auto& [pairedSet, slot] : kWardrobeOutfitEquipmentPairs) {
        // The order of the tests matters: TryUnEquipInventoryItem changes the saved equipment, so
        // it comes last, after the controller's check. The controller is told of the removal only
        // if it went through. Picking an item of the "hair" set can thus take the helmet off,
        // while other sets match no pair.
        if (*setId == pairedSet && !controller->IsAnySetItemUnEquipped(characterType, *setId)
            && shown->TryUnEquipInventoryItem(slot)) {
            (void)controller->UnEquipItemFromSet(characterType, *setId);
        }
    }
}

// ---- rotator ----

void WardrobeCharactersRotator::Awake() {
    _characters = SceneObject()->GetComponentsInChildren<WardrobeCharacter>(true);
}

void WardrobeCharactersRotator::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    _isRotationActive = true;
    _touchPosition = eventData.position;
}

// Adds this event's movement to the angle still to be turned. At speed 1, a drag from x 300 to x
// 280 adds 20, so dragging left turns by a positive angle.
void WardrobeCharactersRotator::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (!_isRotationActive) {
        return;
    }
    _isCharacterRotating = true;
    _targetAngle += (_touchPosition.x - eventData.position.x) * _rotationSpeed;
    // Moved along with the pointer, so the next event adds its own distance and not the whole drag
    // again.
    _touchPosition = eventData.position;
}

void WardrobeCharactersRotator::OnPointerUp(const Engine::UI::PointerEventData&) {
    // Ends the drag but not the turning; Update goes on until the remaining angle is used up.
    _isRotationActive = false;
}

void WardrobeCharactersRotator::Update() {
    if (!_isCharacterRotating) {
        return;
    }
    // One step serves all models active in the scene. With 20 left and a step of 5, each of them
    // turns by 5 and 15 remain for later frames.
    const float step = WardrobeRotationStep(_targetAngle);
    for (const Engine::Ref<WardrobeCharacter>& character : _characters) {
        if (character && character->Character() && character->Character()->ActiveInHierarchy()) {
            Engine::Transform& model = character->Character()->Transform();
            Engine::Vector3 angles = model.LocalEulerAngles();
            angles.y += step;
            model.SetLocalEulerAngles(angles);
        }
    }
    _targetAngle -= step;
    if (Engine::Mathf::Approximately(_targetAngle, 0)) {
        // Set to exactly zero, so that no remainder is carried into the next drag, and Update
        // returns early until then.
        _targetAngle = 0;
        _isCharacterRotating = false;
    }
}

RUNTIME_RECORD_CONVERSIONS(WardrobeCharacter)
ENGINE_COMPONENT_TYPE(WardrobeCharacter)
RUNTIME_RECORD_CONVERSIONS(WardrobeCharactersSwitchButton)
ENGINE_COMPONENT_TYPE(WardrobeCharactersSwitchButton)
RUNTIME_RECORD_CONVERSIONS(WardrobeCharactersController)
ENGINE_COMPONENT_TYPE(WardrobeCharactersController)
RUNTIME_RECORD_CONVERSIONS(WardrobeCharactersRotator)
ENGINE_COMPONENT_TYPE(WardrobeCharactersRotator)

}  // namespace Game
