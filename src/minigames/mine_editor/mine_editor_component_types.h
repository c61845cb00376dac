#pragma once

namespace Game {

// The chunk editor's scene components: its screen, cells, marks, popup, toolbars and starter.
void RegisterMineMiniGameEditorComponentTypes();

}  // namespace Game
