#pragma once

// The chunk editor's own scene: once it starts it opens the editor on an empty chunk; the
// editor closing opens the mine screen, on the edited chunk (a new mine of the chosen id's
// settings whose first lines are the chunk) or, by the play button, on the player's own mine;
// the mine screen closing opens the editor again on the same chunk and file name.

#include <tuple>

#include "minigames/mine_editor/mine_editor_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class MineMiniGameEditorStarter final : public Engine::Behaviour {
public:
    // The development scene that holds the starter.
    static constexpr const char* SceneName = "MineMiniGameEditorStarter";

    static void ShowMineMiniGameEditorScreen(MineMiniGameEditorFieldData fieldData);
    static void ShowMineMiniGameScreen(MineMiniGameEditorFieldData fieldData);

    template <class Self = MineMiniGameEditorStarter>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void Start() override;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorStarter, "Game.MineMiniGameEditorStarter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorStarter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorStarter);

}  // namespace Game
