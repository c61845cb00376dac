#pragma once

// The outline ("stroke") materials of renderers: replacing or hiding a renderer's outline, and
// the built-in outline materials. Also offered through helpers.h.

#include "platform/engine/ref.h"

namespace Engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace Engine

namespace Game::Helpers {

// Puts `material` in place of the first outline material of a live renderer (the first present
// one whose lower-cased, non-blank name contains "stroke"); a renderer without one is left alone.
void ReplaceRendererStrokes(const Engine::Ref<Engine::Renderer>& renderer,
                            const Engine::Ref<Engine::Material>& material);

// Hides the outline of a renderer: its outline material becomes the transparent one.
void RemoveRendererStrokes(const Engine::Ref<Engine::Renderer>& renderer);

// The same for every renderer of `object` and below it, inactive ones included.
void RemoveRendererStrokesBelow(const Engine::SceneObject& object);

// RemoveRendererStrokesBelow while the levels draw no outlines (Location::RemoveObjectStrokes).
void RemoveObjectStrokesWhenAsked(const Engine::SceneObject& object);

}  // namespace Game::Helpers

namespace Game {

// The built-in outline materials: the transparent one that hides an outline and the world
// objects' own outline. Each read loads the resource again.
class StrokeMaterial {
public:
    static constexpr const char* TransparentPath = "TransparentMaterial";
    static constexpr const char* ObjectPath = "Object_Stroke";

    static Engine::Ref<Engine::Material> Transparent();
    static Engine::Ref<Engine::Material> Object();

    // Makes both known to the engine's resources; again changes nothing.
    static void RegisterBuiltIns();
};

}  // namespace Game
