#pragma once

// The name of the island the player is on, in a rich-text label: the island's saved name, with
// "Home", "HomeShop" and a blank location counting as the home island "Level". Markup in a
// player-typed name is shown as text. On the island of the running live event it shows the
// event's own name for it, "<event id>_islandname_key", in one line. In automatic mode it follows
// the island: it redraws when a level loads and when the island is renamed.

#include <string>
#include <tuple>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RichTextLabel;
}  // namespace Engine::UI

namespace Game {

class IslandName final : public Loomwork::DeferredSceneBehaviour {
public:
    // Raised after any label has drawn its text.
    static Runtime::Event<const IslandName&, const std::string&>& Drawn();

    // Draws the current island's name.
    void UpdateName();

    template <class Self = IslandName>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_label", &Self::_label), Field("autoUpdate", &Self::_autoUpdate)};
    }

protected:
    void DeferredOnEnable() override;
    void DeferredOnDisable() override;

private:
    Engine::Ref<Engine::UI::RichTextLabel> _label;
    bool _autoUpdate = true;
    Runtime::ScopedSubscription _levelLoaded;
    Runtime::ScopedSubscription _nameUpdated;
};

RUNTIME_TYPE_NAME(IslandName, "Game.IslandName");
// The conversions of the label's fields compile once, in island_name.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandName);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandName);

}  // namespace Game
