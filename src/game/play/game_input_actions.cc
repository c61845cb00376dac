/*
 * Holds the game's input actions as one JSON document and turns it into an asset with typed access
 * to its maps. The GameInputActions constructor parses the document and builds a handle on that
 * asset for each of the five maps. Control schemes are looked up by name on first use, and their
 * positions are kept in optional slots beside the asset. Dispose swaps the asset for an empty one
 * and clears those slots, because a position holds only for the asset it was found in. Names tie
 * it all together, so the document and the code must spell them alike.
 */
#include "game/play/game_input_actions.h"

#include "platform/runtime/exception.h"

namespace Game {

namespace {

// A binding refers to its action by name within its own map, so Cancel in Controller and Cancel in
// UI are two actions, and renaming one means changing its bindings too. The groups of a binding
// name the bindingGroup of a control scheme; a semicolon parts several, as in Mouse;Gamepad, which
// puts the mouse position of the UI map in both schemes. The composite Keyboard names no key
// itself: the entries up, down, left and right are its parts and must stay directly behind it. One
// control may serve several maps, as the left mouse button does for AnyClick and Click.
constexpr std::string_view kDocument = R"json({
    "name": "GameInputActions",
    "version": 1,
    "maps": [
        {"name": "Player", "id": "bdd20c74-4b4e-4922-8697-75960c8a1410", "actions": [
            {"name": "Joystick", "type": "Value", "id": "666f0312-8cbc-4972-aa5a-e51b0ec361d2", "expectedControlType": "Vector2", "initialStateCheck": true}
        ], "bindings": [
            {"name": "Keyboard", "id": "b55fb4c0-8574-4627-9992-9dab36afd2af", "path": "2DVector", "action": "Joystick", "isComposite": true},
            {"name": "up", "id": "767cd13d-beff-4fc5-bb96-f05715ad58a9", "path": "<Keyboard>/upArrow", "groups": "Mouse", "action": "Joystick", "isPartOfComposite": true},
            {"name": "down", "id": "f7e18239-1434-4152-9901-a681a1b51500", "path": "<Keyboard>/downArrow", "groups": "Mouse", "action": "Joystick", "isPartOfComposite": true},
            {"name": "left", "id": "c8ac298f-e6c5-459d-a4a2-9dd976fd2926", "path": "<Keyboard>/leftArrow", "groups": "Mouse", "action": "Joystick", "isPartOfComposite": true},
            {"name": "right", "id": "91b854c9-fe39-4bc0-96a4-14eb6536b2c2", "path": "<Keyboard>/rightArrow", "groups": "Mouse", "action": "Joystick", "isPartOfComposite": true},
            {"id": "eea564bb-2fa4-4972-9e1f-0256ac43c90d", "path": "<Gamepad>/dpad", "groups": "Gamepad", "action": "Joystick"},
            {"id": "35806ee1-6067-491e-a2ba-2fb5fe29237f", "path": "<Gamepad>/leftStick", "groups": "Gamepad", "action": "Joystick"}
        ]},
        {"name": "Controller", "id": "a3a52b9b-45a7-41c9-a5c7-5167283e3756", "actions": [
            {"name": "Cancel", "type": "Button", "id": "93c71212-d244-4325-8d79-017125fd1f2f", "expectedControlType": "Button"},
            {"name": "Accept", "type": "Button", "id": "17c7f082-a4b2-4cea-8cb8-314b7557cb7f", "expectedControlType": "Button"},
            {"name": "Start", "type": "Button", "id": "2f973960-f25c-4b2a-8e12-04cf63214564", "expectedControlType": "Button"},
            {"name": "Select", "type": "Button", "id": "c5357e3c-89b7-42f9-8512-6b41f2af79b2", "expectedControlType": "Button"},
            {"name": "Action1", "type": "Button", "id": "4e118b39-0225-4fd5-a0ea-30701b80b5c2", "expectedControlType": "Button"},
            {"name": "Action2", "type": "Button", "id": "9ac81981-c7d0-4204-886c-fdc60c67314d", "expectedControlType": "Button"},
            {"name": "ShoulderLeft", "type": "Button", "id": "785f9563-bc3f-42be-9549-40277694b053", "expectedControlType": "Button"},
            {"name": "ShoulderRight", "type": "Button", "id": "601a47e9-2708-472e-b888-411f07e6417b", "expectedControlType": "Button"}
        ], "bindings": [
            {"id": "8a9a3055-088e-41c3-9711-c7dd703c3c55", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad", "action": "Cancel"},
            {"id": "87a5037b-d685-49a9-a31c-ed918962eccd", "path": "<Gamepad>/buttonEast", "groups": "Gamepad", "action": "Accept"},
            {"id": "e77a5554-313b-4e4c-93f5-e3714577681a", "path": "<Gamepad>/start", "groups": "Gamepad", "action": "Start"},
            {"id": "f237e886-3d6e-4e39-8797-ae601dd6116a", "path": "<Gamepad>/select", "groups": "Gamepad", "action": "Select"},
            {"id": "7accaa21-1736-46ec-8271-849e0dab7ef8", "path": "<Gamepad>/buttonWest", "groups": "Gamepad", "action": "Action1"},
            {"id": "cccb18ba-ad0c-4f56-b15c-007897722334", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad", "action": "Action2"},
            {"id": "954d1a16-f960-4ad4-9eb0-231327d759a9", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad", "action": "ShoulderLeft"},
            {"id": "94dab5d5-7778-4e51-880a-6b1c40dbf7b2", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad", "action": "ShoulderRight"}
        ]},
        {"name": "General", "id": "f28c3c07-3bae-4c24-b322-150c01663410", "actions": [
            {"name": "Touch", "type": "Value", "id": "e5454bc7-fe54-49fd-bf4a-e6afd4b3c87e", "expectedControlType": "Touch", "initialStateCheck": true},
            {"name": "AnyClick", "type": "Button", "id": "135576a5-75b0-421a-97ea-aea08c1db70f", "expectedControlType": "Button"}
        ], "bindings": [
            {"id": "c2ca63fe-3935-432a-b19a-b603f0ca42f5", "path": "<Touchscreen>/primaryTouch", "groups": "Touch", "action": "Touch"},
            {"id": "e9121cff-d139-49af-974b-b47e9c1b6325", "path": "<Mouse>/leftButton", "groups": "Mouse", "action": "AnyClick"},
            {"id": "9d382dc4-4eb2-4bdb-9b4f-8de1b4e9d162", "path": "<Pen>/tip", "groups": "Touch", "action": "AnyClick"},
            {"id": "42bb6e63-3e92-4bc1-b29a-2a041ae249e5", "path": "<Touchscreen>/touch*/Press", "groups": "Touch", "action": "AnyClick"},
            {"id": "aa90a841-fbf3-4492-adfb-5814b3afbca1", "path": "<Gamepad>/rightStickPress", "groups": "Gamepad", "action": "AnyClick"}
        ]},
        {"name": "Cheats", "id": "85d45d69-0fd3-4a5e-9c0c-7634224777c8", "actions": [
            {"name": "OptionsKey", "type": "Button", "id": "5f5c4ebe-1e0d-45d3-ae7c-09151825e41b", "expectedControlType": "Button"},
            {"name": "OffersKey", "type": "Button", "id": "26863630-a697-446d-95e7-192d66a1122f", "expectedControlType": "Button"},
            {"name": "MissionKey", "type": "Button", "id": "068828bd-cf6a-4478-bb01-1dbeab1a2392", "expectedControlType": "Button"},
            {"name": "QuestKey", "type": "Button", "id": "b8dbcdd3-7243-4fab-ae16-74604a7ed859", "expectedControlType": "Button"}
        ], "bindings": [
            {"id": "082fda2c-7e84-450b-9c40-be60d533784a", "path": "<Keyboard>/alt", "groups": "Mouse", "action": "OptionsKey"},
            {"id": "1aaab07c-bb4b-4b8d-9373-6049e0b3991d", "path": "<Keyboard>/i", "groups": "Mouse", "action": "OffersKey"},
            {"id": "9322913d-1d54-46af-b349-477fac44bc37", "path": "<Keyboard>/x", "groups": "Mouse", "action": "MissionKey"},
            {"id": "1c71888f-f1c4-4b70-8866-81d8850987ec", "path": "<Keyboard>/z", "groups": "Mouse", "action": "QuestKey"}
        ]},
        {"name": "UI", "id": "d0b642e5-db5c-40d4-bdd3-aa76686690e1", "actions": [
            {"name": "NavigateUI", "type": "Value", "id": "8bebba09-7a85-4a54-8d19-c93fe99f04b9", "expectedControlType": "Vector2", "initialStateCheck": true},
            {"name": "Point", "type": "PassThrough", "id": "1b0ce6eb-d4cc-44ff-b3b7-df1ea8b557ac", "expectedControlType": "Vector2", "initialStateCheck": true},
            {"name": "Click", "type": "PassThrough", "id": "fafaa0bb-f99a-4b15-9cd7-b1f6a7d8332a", "expectedControlType": "Button", "initialStateCheck": true},
            {"name": "Submit", "type": "Button", "id": "7f8c881e-1d7c-4c23-ab86-eeceb4b52b1a", "expectedControlType": "Button"},
            {"name": "Cancel", "type": "Button", "id": "e6392ce3-fc51-4113-9e62-3998228244d9", "expectedControlType": "Button"}
        ], "bindings": [
            {"id": "7018e23e-6e18-4839-a21c-16144abc4d71", "path": "<Gamepad>/rightStick", "groups": "Gamepad", "action": "NavigateUI"},
            {"id": "c85e5181-7d1c-4c30-8289-8cedee75b560", "path": "<Mouse>/position", "groups": "Mouse;Gamepad", "action": "Point"},
            {"id": "58e26a9e-80b5-4a8e-99d1-1a8cf99c641c", "path": "<Pen>/position", "groups": "Touch", "action": "Point"},
            {"id": "8f165d78-8a79-45b6-aa06-1a43059f834e", "path": "<Touchscreen>/touch*/position", "groups": "Touch", "action": "Point"},
            {"id": "3d6f02ac-abd9-43f8-81fd-60be2ca2799b", "path": "<Mouse>/leftButton", "groups": "Mouse;Gamepad", "action": "Click"},
            {"id": "9ebf3c2f-ba63-4043-b659-35c68d84dbb9", "path": "<Pen>/tip", "groups": "Touch", "action": "Click"},
            {"id": "292f351f-6398-46c4-9f0e-a5638d7cb852", "path": "<Touchscreen>/touch*/press", "groups": "Touch", "action": "Click"},
            {"id": "1ddc5d6b-198f-4cb1-bb0a-47a789406dad", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad", "action": "Click"},
            {"id": "405cd6e2-5e2f-4682-82a5-340eed3405d1", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad", "action": "Click"},
            {"id": "bc48ceae-88e7-48cf-95e5-99acfe37b3a9", "path": "<Gamepad>/rightStickPress", "groups": "Gamepad", "action": "Click"},
            {"id": "0e07d7d1-cb0c-4eaa-8ee4-ae46df2573d8", "path": "*/{Submit}", "action": "Submit"},
            {"id": "b4b620b5-d5bf-42ca-be25-f54676e57f64", "path": "*/{Cancel}", "action": "Cancel"}
        ]}
    ],
    "controlSchemes": [
        {"name": "Touch", "bindingGroup": "Touch", "devices": [
            {"devicePath": "<Touchscreen>", "isOptional": false}
        ]},
        {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [
            {"devicePath": "<Gamepad>", "isOptional": false},
            {"devicePath": "<VirtualMouse>", "isOptional": true}
        ]},
        {"name": "Mouse", "bindingGroup": "Mouse", "devices": [
            {"devicePath": "<Mouse>", "isOptional": false},
            {"devicePath": "<Keyboard>", "isOptional": true}
        ]}
    ]
})json";

}  // namespace

// Ties the actions of the Controller map to the handler methods of IControllerActions, as pairs of
// action name and member pointer. The map name decides which Cancel is meant, since the UI map has
// one as well. A new controller action needs an entry in the document's Controller map, a method
// in the interface and a pair here, with the same name in the document and the pair. For example,
// the gamepad's west button is bound to Action1, and the pair for Action1 leads to OnAction1.
ControllerActions::ControllerActions(const Engine::Input::InputActionAsset& asset)
    : InputActionMapHandle(asset, "Controller",
                           {{"Cancel", &IControllerActions::OnCancel},
                            {"Accept", &IControllerActions::OnAccept},
                            {"Start", &IControllerActions::OnStart},
                            {"Select", &IControllerActions::OnSelect},
                            {"Action1", &IControllerActions::OnAction1},
                            {"Action2", &IControllerActions::OnAction2},
                            {"ShoulderLeft", &IControllerActions::OnShoulderLeft},
                            {"ShoulderRight", &IControllerActions::OnShoulderRight}}) {}

// The asset has to come first, because every handle after it is built from the parsed asset.
// Members are initialized in the order the class declares them, not in the order of this list, so
// _asset must stay declared above the handles; otherwise they would dereference a pointer that is
// not set yet.
GameInputActions::GameInputActions()
    : _asset(Engine::Input::InputActionAsset::FromJson(kDocument))
    , _player(std::make_unique<PlayerActions>(*_asset))
    , _controller(std::make_unique<ControllerActions>(*_asset))
    , _general(std::make_unique<GeneralActions>(*_asset))
    , _cheats(std::make_unique<CheatsActions>(*_asset))
    , _ui(std::make_unique<UIActions>(*_asset)) {}

// The view points at the literal in static storage, so it stays valid for the whole run, also
// after Dispose, and nothing is copied. It gives the document as written, not the current state of
// an asset.
std::string_view GameInputActions::Json() {
    return kDocument;
}

// Turns the input off and lets go of the parsed asset. A second call does no harm: it disables the
// empty asset, puts another in its place and clears slots that are clear already.
void GameInputActions::Dispose() {
    if (_asset) {
        // Disabled before the pointer is replaced, since afterwards this object can no longer
        // reach the old asset to stop its actions.
        _asset->Disable();
        // An empty asset instead of null, so that Scheme can still dereference the pointer; it
        // then finds no scheme of that name and throws.
        _asset = std::make_shared<Engine::Input::InputActionAsset>();
    }
    // The slots are cleared even when there was no asset. A kept position, such as 2 for Mouse,
    // would make Scheme skip its search and index past the end of the empty asset's list.
    _touchScheme.reset();
    _gamepadScheme.reset();
    _mouseScheme.reset();
}

// Gives the scheme called `name`, searching only while `index` is empty and filling it for the
// next call. Slot and name belong together: a filled slot is used without a look at the name, so
// passing the Touch slot with the name Mouse would return Touch. In this document Touch, Gamepad
// and Mouse sit at 0, 1 and 2. The reference points into the asset's own list, so it should not be
// kept across Dispose.
const Engine::Input::InputControlScheme& GameInputActions::Scheme(std::optional<std::size_t>& index,
                                                                  std::string_view name) {
    if (!index) {
        // The search result goes straight into the caller's slot. A miss leaves the slot empty, so
        // a later call searches again instead of using a bad position.
        index = _asset->FindControlSchemeIndex(name);
        if (!index) {
            // The name is made a string first because a string_view cannot simply be added to a
            // literal.
            throw Runtime::InvalidOperationException("No control scheme '" + std::string(name)
                                                     + "' in the game's input actions.");
        }
    }
    // The slot is filled by now, either from an earlier call or just above, as a miss has already
    // thrown.
    return _asset->ControlSchemes()[*index];
}

}  // namespace Game
