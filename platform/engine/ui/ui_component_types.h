#pragma once

// Registers the UI stand-in's component types that scene files and copies of live objects
// (SceneFile::Capture) carry: rectangles, canvases, canvas groups, images, texts and layout
// groups.

namespace Engine::UI {

void RegisterComponentTypes();

}  // namespace Engine::UI
