#pragma once

// What a character model shows for one piece of equipment or outfit: an object per item id that
// an item set switches on and off. ICharacterOutfitItem is what the inventory and the outfit
// both switch (an item object, an outfit colour); CharacterInventoryItem is the child object of
// one item id, shown exactly when that id is selected.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ICharacterOutfitItem {
public:
    virtual const std::string& Id() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SwitchActive(const std::string& id) = 0;

protected:
    ~ICharacterOutfitItem() = default;
};

class CharacterInventoryItem : public Engine::Behaviour, public ICharacterOutfitItem {
public:
    const std::string& Id() const override { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    // Shows or hides its own object.
    void SetActive(bool active) override;

    // Shown exactly when `id` equals its own id.
    void SwitchActive(const std::string& id) override { SetActive(id == _id); }

    // The princess's wardrobe pieces: the save buys this id, or wears it in its slot.
    void Purchase();
    void Select();

    template <class Self = CharacterInventoryItem>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Self::_id)};
    }

protected:
    std::string _id;
};

RUNTIME_TYPE_NAME(CharacterInventoryItem, "Game.CharacterInventoryItem");

// The conversions of CharacterInventoryItem's fields compile once, in character_inventory_item.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterInventoryItem);

}  // namespace Game
