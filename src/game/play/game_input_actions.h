/*
 * Binds the named actions of a parsed input asset to typed handles, one for each map, and lets a
 * listener subscribe to a whole map at once. The base template does the work: its constructor
 * looks the actions up in the order the derived class lists them, and the index-based accessors
 * rely on that order. AddCallbacks turns one instance into subscriptions held by a single
 * registration, so erasing the registration ends them together. The set class at the end owns the
 * asset and the handles, passes asset-wide calls on and hands the handles out by reference.
 */
#pragma once

// The game's one set of input actions: five maps over touch, gamepad, mouse and keyboard, read
// from the document the class holds. The game manager creates it at launch and enables it; the
// on-screen stick, the hero, the gamepad controller, tutorials and the debug handlers read its
// actions.
//
// Each map has a handle with one accessor per action and callback registration through an
// interface with one method per action: the methods hear the action's started, performed and
// cancelled notifications. Instances are held weakly, so a registrant that is gone drops out by
// itself at its next notification.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_action_asset.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/event.h"

namespace Game {

// A map's handle. TCallbacks has one method per action, in the map's order.
template <class TCallbacks>
class InputActionMapHandle {
public:
    using Method = void (TCallbacks::*)(Engine::Input::InputAction&);

    // The subscriptions capture `this`, so a handle has to stay at one address. Deleting the copy
    // operations also keeps the compiler from supplying moves.
    InputActionMapHandle(const InputActionMapHandle&) = delete;
    InputActionMapHandle& operator=(const InputActionMapHandle&) = delete;

    const Engine::Input::InputActionMap& Get() const { return *_map; }

    // Works action by action, not through the map, while Enabled() below asks the map. Switching
    // all its actions off is what makes the map report itself as disabled.
    void Enable() { ForEachAction(&Engine::Input::InputAction::Enable); }

    void Disable() { ForEachAction(&Engine::Input::InputAction::Disable); }

    bool Enabled() const { return _map->Enabled(); }

    // Ignored for none and for an instance registered already.
    void AddCallbacks(const std::shared_ptr<TCallbacks>& instance) {
        // Identity is the object's address, so the same object passed through two different shared
        // pointers still counts as registered.
        if (!instance || Find(instance.get()) != _registrations.end()) {
            return;
        }
        // The reference is good only within this call: a later emplace_back or erase may move the
        // registrations. The lambdas below therefore capture the key and not the registration.
        Registration& registration = _registrations.emplace_back();
        registration.key = instance.get();
        for (const auto& [action, method] : _actions) {
            // Three subscriptions per action, so a listener on a map of eight actions gets 24. All
            // three events lead to the same method, and the receiver has to read the action's
            // phase to tell them apart.
            for (auto* notification : {&action->Started, &action->Performed, &action->Canceled}) {
                registration.subscriptions.push_back(notification->Subscribe(
                    [this, weak = std::weak_ptr<TCallbacks>(instance), key = instance.get(),
                     method = method](Engine::Input::InputAction& context) {
                        // The locked pointer keeps the instance alive for the length of the call,
                        // even if its last other owner lets go of it meanwhile.
                        if (const auto callbacks = weak.lock()) {
                            ((*callbacks).*method)(context);
                        } else {
                            // An expired weak pointer no longer yields the address, which is why
                            // the key is captured beside it. The key is only compared here, not
                            // dereferenced.
                            Forget(key);
                        }
                    }));
            }
        }
    }

    // An instance that was not registered changes nothing, and neither does an empty pointer,
    // since no registration has a null key.
    void RemoveCallbacks(const std::shared_ptr<TCallbacks>& instance) { Forget(instance.get()); }

    // Every registered instance is forgotten, then `instance` is added.
    void SetCallbacks(const std::shared_ptr<TCallbacks>& instance) {
        // Each pass erases the entry it looks up, so the list shrinks by one until it is empty.
        // With no instance given, AddCallbacks then adds nothing and the map is left without
        // listeners.
        while (!_registrations.empty()) {
            Forget(_registrations.front().key);
        }
        AddCallbacks(instance);
    }

protected:
    // Fails with an argument error when the map or an action is missing.
    InputActionMapHandle(const Engine::Input::InputActionAsset& asset, std::string_view map,
                         std::initializer_list<std::pair<std::string_view, Method>> actions) {
        _map = asset.FindActionMap(map);
        for (const auto& [name, method] : actions) {
            // The path carries the map's name, so "Player" and "Joystick" give "Player/Joystick".
            // The last argument asks for an error on a miss, so a failed lookup ends construction
            // instead of leaving an empty entry for an accessor to return.
            _actions.emplace_back(
                asset.FindAction(std::string(map) + "/" + std::string(name), true), method);
        }
    }

    // `index` is the position in the list given to the constructor and is not range-checked. The
    // returned reference lives as long as the handle; copy the pointer to keep the action longer.
    const std::shared_ptr<Engine::Input::InputAction>& Action(std::size_t index) const {
        return _actions[index].first;
    }

private:
    // One listener's share of the map. The scoped subscriptions end when the registration is
    // destroyed, so Forget needs no separate unsubscribe step.
    struct Registration {
        const TCallbacks* key = nullptr;
        std::vector<Runtime::ScopedSubscription> subscriptions;
    };

    auto Find(const TCallbacks* key) {
        return std::find_if(_registrations.begin(), _registrations.end(),
                            [key](const Registration& each) { return each.key == key; });
    }

    void Forget(const TCallbacks* key) {
        const auto found = Find(key);
        if (found == _registrations.end()) {
            return;
        }
        _registrations.erase(found);
    }

    void ForEachAction(void (Engine::Input::InputAction::*call)()) {
        for (const auto& entry : _actions) {
            ((*entry.first).*call)();
        }
    }

    // Not owned: it points at a map of the asset given to the constructor.
    const Engine::Input::InputActionMap* _map = nullptr;
    // The shared pointers keep the actions alive as long as the handle, independently of the
    // asset's own hold on them.
    std::vector<std::pair<std::shared_ptr<Engine::Input::InputAction>, Method>> _actions;
    std::vector<Registration> _registrations;
};

class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnJoystick(Engine::Input::InputAction& context) = 0;
};

class IControllerActions {
public:
    virtual ~IControllerActions() = default;
    virtual void OnCancel(Engine::Input::InputAction& context) = 0;
    virtual void OnAccept(Engine::Input::InputAction& context) = 0;
    virtual void OnStart(Engine::Input::InputAction& context) = 0;
    virtual void OnSelect(Engine::Input::InputAction& context) = 0;
    virtual void OnAction1(Engine::Input::InputAction& context) = 0;
    virtual void OnAction2(Engine::Input::InputAction& context) = 0;
    virtual void OnShoulderLeft(Engine::Input::InputAction& context) = 0;
    virtual void OnShoulderRight(Engine::Input::InputAction& context) = 0;
};

class IGeneralActions {
public:
    virtual ~IGeneralActions() = default;
    virtual void OnTouch(Engine::Input::InputAction& context) = 0;
    virtual void OnAnyClick(Engine::Input::InputAction& context) = 0;
};

class ICheatsActions {
public:
    virtual ~ICheatsActions() = default;
    virtual void OnOptionsKey(Engine::Input::InputAction& context) = 0;
    virtual void OnOffersKey(Engine::Input::InputAction& context) = 0;
    virtual void OnMissionKey(Engine::Input::InputAction& context) = 0;
    virtual void OnQuestKey(Engine::Input::InputAction& context) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigateUI(Engine::Input::InputAction& context) = 0;
    virtual void OnPoint(Engine::Input::InputAction& context) = 0;
    virtual void OnClick(Engine::Input::InputAction& context) = 0;
    virtual void OnSubmit(Engine::Input::InputAction& context) = 0;
    virtual void OnCancel(Engine::Input::InputAction& context) = 0;
};

class PlayerActions final : public InputActionMapHandle<IPlayerActions> {
public:
    explicit PlayerActions(const Engine::Input::InputActionAsset& asset)
        : InputActionMapHandle(asset, "Player", {{"Joystick", &IPlayerActions::OnJoystick}}) {}

    const std::shared_ptr<Engine::Input::InputAction>& Joystick() const { return Action(0); }
};

// The accessor numbers must match the order of the action list passed to the base class. An action
// inserted before Start, for example, would move Start from 2 to 3 and shift all those after it.
class ControllerActions final : public InputActionMapHandle<IControllerActions> {
public:
    explicit ControllerActions(const Engine::Input::InputActionAsset& asset);

    const std::shared_ptr<Engine::Input::InputAction>& Cancel() const { return Action(0); }

    const std::shared_ptr<Engine::Input::InputAction>& Accept() const { return Action(1); }

    const std::shared_ptr<Engine::Input::InputAction>& Start() const { return Action(2); }

    const std::shared_ptr<Engine::Input::InputAction>& Select() const { return Action(3); }

    const std::shared_ptr<Engine::Input::InputAction>& Action1() const { return Action(4); }

    const std::shared_ptr<Engine::Input::InputAction>& Action2() const { return Action(5); }

    const std::shared_ptr<Engine::Input::InputAction>& ShoulderLeft() const { return Action(6); }

    const std::shared_ptr<Engine::Input::InputAction>& ShoulderRight() const { return Action(7); }
};

class GeneralActions final : public InputActionMapHandle<IGeneralActions> {
public:
    explicit GeneralActions(const Engine::Input::InputActionAsset& asset)
        : InputActionMapHandle(
            asset, "General",
            {{"Touch", &IGeneralActions::OnTouch}, {"AnyClick", &IGeneralActions::OnAnyClick}}) {}

    const std::shared_ptr<Engine::Input::InputAction>& Touch() const { return Action(0); }

    const std::shared_ptr<Engine::Input::InputAction>& AnyClick() const { return Action(1); }
};

class CheatsActions final : public InputActionMapHandle<ICheatsActions> {
public:
    explicit CheatsActions(const Engine::Input::InputActionAsset& asset)
        : InputActionMapHandle(asset, "Cheats",
                               {{"OptionsKey", &ICheatsActions::OnOptionsKey},
                                {"OffersKey", &ICheatsActions::OnOffersKey},
                                {"MissionKey", &ICheatsActions::OnMissionKey},
                                {"QuestKey", &ICheatsActions::OnQuestKey}}) {}

    const std::shared_ptr<Engine::Input::InputAction>& OptionsKey() const { return Action(0); }

    const std::shared_ptr<Engine::Input::InputAction>& OffersKey() const { return Action(1); }

    const std::shared_ptr<Engine::Input::InputAction>& MissionKey() const { return Action(2); }

    const std::shared_ptr<Engine::Input::InputAction>& QuestKey() const { return Action(3); }
};

class UIActions final : public InputActionMapHandle<IUIActions> {
public:
    explicit UIActions(const Engine::Input::InputActionAsset& asset)
        : InputActionMapHandle(asset, "UI",
                               {{"NavigateUI", &IUIActions::OnNavigateUI},
                                {"Point", &IUIActions::OnPoint},
                                {"Click", &IUIActions::OnClick},
                                {"Submit", &IUIActions::OnSubmit},
                                {"Cancel", &IUIActions::OnCancel}}) {}

    const std::shared_ptr<Engine::Input::InputAction>& NavigateUI() const { return Action(0); }

    const std::shared_ptr<Engine::Input::InputAction>& Point() const { return Action(1); }

    const std::shared_ptr<Engine::Input::InputAction>& Click() const { return Action(2); }

    const std::shared_ptr<Engine::Input::InputAction>& Submit() const { return Action(3); }

    // This is "UI/Cancel", a different action from "Controller/Cancel"; the map name in the lookup
    // path keeps the two apart.
    const std::shared_ptr<Engine::Input::InputAction>& Cancel() const { return Action(4); }
};

class GameInputActions final : public Runtime::IDisposable {
public:
    // Parses the document; a map or an action it lacks is an argument error.
    GameInputActions();

    // The document the set is read from.
    static std::string_view Json();

    // Disables every action and lets the parsed asset go; the maps' handles stay usable but
    // reach nothing new.
    void Dispose() override;

    const std::shared_ptr<Engine::Input::InputActionAsset>& Asset() const { return _asset; }

    // Goes through the asset and so reaches the actions of all the maps, the cheats included. A
    // single map is switched through its own handle.
    void Enable() { _asset->Enable(); }

    void Disable() { _asset->Disable(); }

    bool Contains(const Engine::Input::InputAction& action) const {
        return _asset->Contains(action);
    }

    std::vector<std::shared_ptr<Engine::Input::InputAction>> Actions() const {
        return _asset->Actions();
    }

    // Accepts an action's id as well as its name. Since two maps have a Cancel, a bare name can be
    // ambiguous; a path such as "UI/Cancel" or the id is not.
    std::shared_ptr<Engine::Input::InputAction> FindAction(std::string_view nameOrId,
                                                           bool throwIfNotFound = false) const {
        return _asset->FindAction(nameOrId, throwIfNotFound);
    }

    const std::vector<Engine::Input::InputControlScheme>& ControlSchemes() const {
        return _asset->ControlSchemes();
    }

    // The schemes by name; their indices are looked up on first use.
    const Engine::Input::InputControlScheme& TouchScheme() { return Scheme(_touchScheme, "Touch"); }

    const Engine::Input::InputControlScheme& GamepadScheme() {
        return Scheme(_gamepadScheme, "Gamepad");
    }

    const Engine::Input::InputControlScheme& MouseScheme() { return Scheme(_mouseScheme, "Mouse"); }

    // The set keeps ownership of the handle, so a caller must not hold this reference beyond the
    // set's life. An action's shared pointer, by contrast, may be copied and kept.
    PlayerActions& Player() { return *_player; }

    ControllerActions& Controller() { return *_controller; }

    GeneralActions& General() { return *_general; }

    CheatsActions& Cheats() { return *_cheats; }

    UIActions& UI() { return *_ui; }

private:
    // `index` is a mutable reference so that the position found can be kept in the caller's
    // member; this is why the scheme accessors are not const.
    const Engine::Input::InputControlScheme& Scheme(std::optional<std::size_t>& index,
                                                    std::string_view name);

    // Declared before the handles, so it is destroyed after them; they are built from it and point
    // at its maps.
    std::shared_ptr<Engine::Input::InputActionAsset> _asset;
    std::unique_ptr<PlayerActions> _player;
    std::unique_ptr<ControllerActions> _controller;
    std::unique_ptr<GeneralActions> _general;
    std::unique_ptr<CheatsActions> _cheats;
    std::unique_ptr<UIActions> _ui;
    // Empty until the scheme is first asked for. The optional is needed because 0 is itself a
    // valid index.
    std::optional<std::size_t> _touchScheme;
    std::optional<std::size_t> _gamepadScheme;
    std::optional<std::size_t> _mouseScheme;
};

}  // namespace Game
