#pragma once

// A test scene's drop button: each operation drops at the component's position what it names,
// every drop carrying "editor_drop_button". Texts that name no resource or upgrade kind (by
// exact name or number) drop nothing; of the loops over every equipment item or resource kind a
// failed drop is logged and the loop goes on.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Game {

class DropSource final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "editor_drop_button";

    // True when the item was dropped.
    bool DropItem(const std::string& id);
    void DropAllItems();
    void DropAllResources();
    void DropResource(const std::string& type);
    void DropToolOffer(const std::string& id);
    // The same tool offer as DropToolOffer.
    void DropAnimalFormOffer(const std::string& id);
    void DropXP(int value);
    void DropHealth();
    void DropBlueprint(const std::string& id);
    void DropFromHole();
    // Every home product of the settings; the ids dropped by the end of the loop are logged.
    void DropHomeProducts();
};

RUNTIME_TYPE_NAME(DropSource, "Game.DropSource")

}  // namespace Game
