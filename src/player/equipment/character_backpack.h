#pragma once

// The backpack model on a character's back (the hero, a stand, a preview): a downloadable view
// of the backpack id under a root. Views arrive later than they are asked for; the latest
// Select wins, so a view that arrives after a newer Select (or after its holder went or was
// disabled) goes straight back to its pool and the holder never carries two models.

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "content/game/addressable_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CharacterBackpackView : public TypedFactoryProduct<std::string> {
public:
    using Created = std::function<void(Engine::Ref<CharacterBackpackView>)>;

    // A view of `id` under `parent` at its origin, unrotated, at scale 1, once it arrives; none
    // at once without a factory, and none when the content has no such backpack.
    static void Create(const std::string& id, Engine::Transform& parent, Created created);
};

RUNTIME_TYPE_NAME(CharacterBackpackView, "Game.CharacterBackpackView");

class CharacterBackpackViewFactory final
    : public AddressableFactory<CharacterBackpackViewFactory, CharacterBackpackView, std::string> {
};

RUNTIME_TYPE_NAME(CharacterBackpackViewFactory, "Game.CharacterBackpackViewFactory");

class CharacterBackpack : public Engine::Behaviour {
public:
    // The current model goes back to its pool; a non-empty id asks for the view of that id,
    // which takes the root's layer (and drops outlines with `_removeOutline`) when it arrives.
    void Select(const std::string& id);

    const Engine::Ref<CharacterBackpackView>& View() const { return _view; }

    void SetRoot(Engine::Ref<Engine::SceneObject> root) { _root = std::move(root); }

    void SetRemoveOutline(bool value) { _removeOutline = value; }

    template <class Self = CharacterBackpack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root),
                          Field("_removeOutline", &Self::_removeOutline)};
    }

private:
    void OnViewArrived(std::uint64_t request, Engine::Ref<CharacterBackpackView> view);
    void ReturnView();

    Engine::Ref<Engine::SceneObject> _root;
    bool _removeOutline = false;
    Engine::Ref<CharacterBackpackView> _view;
    std::uint64_t _lastRequest = 0;
};

RUNTIME_TYPE_NAME(CharacterBackpack, "Game.CharacterBackpack");

// The conversions of these components' fields compile once, in character_backpack.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterBackpack);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterBackpackView);

}  // namespace Game
