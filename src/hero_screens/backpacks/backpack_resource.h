#pragma once

// A backpack lying in the world as a pickup (a fake pickup of kind Backpack), showing the model
// of its backpack, as a stage reward drops it.

#include <string>
#include <tuple>

#include "level/objects/fake_resource.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/character_backpack.h"

namespace Game {

class BackpackResource final : public FakeResource {
public:
    // The backpack pickup at `position` showing `id`; none without its template.
    static Engine::Ref<BackpackResource> Create(const std::string& id,
                                                const Engine::Vector3& position);

    // Shows the model of `id`.
    void Initialize(const std::string& id);
    using FakeResource::Initialize;

    const std::string& BackpackID() const { return _backpackID; }

    void SetBackpack(Engine::Ref<CharacterBackpack> backpack) { _backpack = std::move(backpack); }

    template <class Self = BackpackResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<FakeResource, Self>(),
                              std::tuple{Runtime::Field("_backpack", &Self::_backpack)});
    }

private:
    Engine::Ref<CharacterBackpack> _backpack;
    std::string _backpackID;
};

RUNTIME_TYPE_NAME(BackpackResource, "Game.BackpackResource");

// The conversions of BackpackResource's fields compile once, in backpack_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackResource);

}  // namespace Game
