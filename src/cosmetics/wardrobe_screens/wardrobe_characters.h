/*
 * Declares four scene components built around the preview models. The section and its switch
 * button are started through Initialize with the wardrobe controller, which they hold weakly,
 * while the rotator gathers its own list of models in Awake. A tap runs from the switch button's
 * Clicked event to the section, on to the controller, and back as an event that moves the section
 * to the next model and gives the button its new next character. Their subscriptions end in
 * OnDestroy.
 */
#pragma once

// The wardrobe's character section: the preview models of the characters (one shown at a time,
// turned by a horizontal drag), the shown character's name and the button that switches to the
// next character, with a badge while that one has new items. The models wear what the controller
// selects and previews through their own outfit component; this section arranges them.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/wardrobe_character_type.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class CharacterAnimator;
class NotificationBadge;
class WardrobeController;
// Declared with their underlying type, so vectors of them can be members here without the full
// definitions; the type must match those definitions.
enum class CharacterAction : std::int32_t;
enum class EquipmentItemType : std::int32_t;

// One preview model.
class WardrobeCharacter final : public Engine::Behaviour {
public:
    // Hides the slots the model never shows, takes its tool away and drops its outlines.
    void Initialize();
    // Plays one of the model's feedback actions, never the one played last while there is another.
    void DoFeedback();
    // Takes the slot's item off the hero's real equipment when the model may do so.
    [[nodiscard]] bool TryUnEquipInventoryItem(EquipmentItemType itemType);

    WardrobeCharacterType CharacterType() const { return _characterType; }

    const Engine::Ref<Engine::SceneObject>& Character() const { return _character; }

    // May be empty, so check it before use.
    Engine::Ref<CharacterAnimator> Animator() const;
    CharacterAction LastCharacterAction() const;

    template <class Self = WardrobeCharacter>
    static constexpr auto Fields() {
        using Runtime::Field;
        // These names are the keys a scene file's fields use, as in "_characterType": "Hero".
        // Renaming one cuts it off from scenes that set it. The last action is not listed, being
        // run-time state.
        return std::tuple{Field("_characterType", &Self::_characterType),
                          Field("_character", &Self::_character),
                          Field("_inventoryItemsForUnEquip", &Self::_inventoryItemsForUnEquip),
                          Field("_inventoryItemsForHide", &Self::_inventoryItemsForHide),
                          Field("_feedbackActions", &Self::_feedbackActions),
                          Field("_characterAnimator", &Self::_characterAnimator)};
    }

private:
    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    // The model's own scene object, which may differ from the one this component sits on. Without
    // it, nothing is prepared or taken off.
    Engine::Ref<Engine::SceneObject> _character;
    // Slots this model may empty in the saved equipment, unlike the hidden ones below, which go to
    // the preparation of the preview.
    std::vector<EquipmentItemType> _inventoryItemsForUnEquip;
    std::vector<EquipmentItemType> _inventoryItemsForHide;
    std::vector<CharacterAction> _feedbackActions;
    Engine::Ref<CharacterAnimator> _characterAnimator;
    // Stays -1 until the first feedback; held as a plain integer so that it can have this starting
    // value.
    std::int32_t _lastCharacterAction = -1;
};

// The button that offers the next character: it shows that character's icon and new-item badge,
// and leaves the switching to whoever listens to Clicked.
class WardrobeCharactersSwitchButton final : public Engine::Behaviour {
public:
    struct CharacterIcon {
        WardrobeCharacterType characterType = WardrobeCharacterType::None;
        Engine::Ref<Engine::SceneObject> icon;

        template <class Self = CharacterIcon>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("characterType", &Self::characterType),
                              Field("icon", &Self::icon)};
        }
    };

    // Raised on a tap with the button itself as the argument; the section listens to it.
    Runtime::Event<WardrobeCharactersSwitchButton&> Clicked;

    void Initialize(std::weak_ptr<WardrobeController> controller);
    // Shows the icons whose type matches, hides the rest and refreshes the badge. A type without
    // an icon leaves them all hidden.
    void SetNextCharacter(WardrobeCharacterType characterType, bool animated);

    WardrobeCharacterType NextCharacter() const { return _nextCharacterType; }

    // Worked out from the controller at each call, not read from the badge, so it answers even
    // when no badge is set.
    bool IsBadgeShown() const;

    template <class Self = WardrobeCharactersSwitchButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_icons", &Self::_icons),
                          Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateBadge(bool animated);

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    std::vector<CharacterIcon> _icons;
    Engine::Ref<NotificationBadge> _notificationBadge;
    std::weak_ptr<WardrobeController> _wardrobeController;
    WardrobeCharacterType _nextCharacterType = WardrobeCharacterType::None;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _itemStateChanged;
};

// Owns the choice of the model on show and passes the controller's events on to it, the name label
// and the switch button.
class WardrobeCharactersController final : public Engine::Behaviour {
public:
    // Used for the hero when the saved player name is blank or there is no core save.
    static constexpr const char* HeroNameKey = "player_name_key";
    static constexpr const char* PrincessNameKey = "princess_name_key";

    // Must come before the other calls are useful: until it has gathered the models,
    // ShownCharacter is empty and the switch icon has no next character.
    void Initialize(std::weak_ptr<WardrobeController> controller);
    void ApplyBottomOffset(float offset);

    // The model shown, or none.
    Engine::Ref<WardrobeCharacter> ShownCharacter() const;

    const Engine::Ref<WardrobeCharactersSwitchButton>& SwitchButton() const {
        return _charactersSwitchButton;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& CharacterName() const {
        return _characterName;
    }

    template <class Self = WardrobeCharactersController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_charactersSwitchButton", &Self::_charactersSwitchButton),
                          Field("_characterName", &Self::_characterName)};
    }

protected:
    void OnDestroy() override;

private:
    std::size_t NextIndex() const;
    void OnActiveCharacterChanged();
    void OnOutfitPreviewed(WardrobeCharacterType characterType,
                           const std::vector<std::string>& items, bool isSelectedItem);
    void OnOutfitSelected(WardrobeCharacterType characterType, const std::string& itemId);
    void UpdateCharacterName();
    void UpdateSwitchIcon(bool animated);

    Engine::Ref<WardrobeCharactersSwitchButton> _charactersSwitchButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _characterName;
    std::weak_ptr<WardrobeController> _wardrobeController;
    // The order of this list is the order in which the button goes through the characters.
    std::vector<Engine::Ref<WardrobeCharacter>> _characters;
    // Valid as an index only while the list is not empty, so each use checks for that first.
    std::size_t _selectedCharacterIndex = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// Turns the shown models as the pointer drags across the area, easing out after the drag.
class WardrobeCharactersRotator final : public Engine::Behaviour,
                                        public Engine::UI::IPointerDownHandler,
                                        public Engine::UI::IPointerUpHandler,
                                        public Engine::UI::IDragHandler {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    // The angle still to be turned, not the model's present angle; it goes to 0 as the turn ends.
    float TargetAngle() const { return _targetAngle; }

    template <class Self = WardrobeCharactersRotator>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rotationSpeed", &Self::_rotationSpeed)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // Degrees turned per unit of horizontal pointer movement.
    float _rotationSpeed = 1;
    std::vector<Engine::Ref<WardrobeCharacter>> _characters;
    // True between pointer down and pointer up, and lets OnDrag add to the angle.
    bool _isRotationActive = false;
    // True from the first drag until the remaining angle is spent, so it can outlast the touch.
    bool _isCharacterRotating = false;
    Engine::Vector2 _touchPosition;
    float _targetAngle = 0;
};

// The quoted names are what a scene file gives as a component's type, so they have to stay the
// same for existing scenes to find these classes.
RUNTIME_TYPE_NAME(WardrobeCharacter, "Game.WardrobeCharacter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeCharacter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeCharacter);
RUNTIME_TYPE_NAME(WardrobeCharactersSwitchButton, "Game.WardrobeCharactersSwitchButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeCharactersSwitchButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeCharactersSwitchButton);
RUNTIME_TYPE_NAME(WardrobeCharactersController, "Game.WardrobeCharactersController");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeCharactersController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeCharactersController);
RUNTIME_TYPE_NAME(WardrobeCharactersRotator, "Game.WardrobeCharactersRotator");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeCharactersRotator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeCharactersRotator);

}  // namespace Game
