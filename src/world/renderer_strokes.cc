/*
 * Finds a renderer's outline by material name and swaps that slot for another material. The
 * removing functions all end in ReplaceRendererStrokes with the transparent material, for one
 * renderer or a whole subtree. StrokeMaterial loads the built-in materials by path, so
 * RegisterBuiltIns has to run before those loads unless the paths are registered elsewhere.
 */
#include "world/renderer_strokes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"

namespace Game::Helpers {

void ReplaceRendererStrokes(const Engine::Ref<Engine::Renderer>& renderer,
                            const Engine::Ref<Engine::Material>& material) {
    if (!renderer) {
        return;
    }
    // The edit happens in a local list, so nothing changes on the renderer until
    // SetSharedMaterials hands the list back.
    std::vector<Engine::Ref<Engine::Material>> materials = renderer->SharedMaterials();
    for (Engine::Ref<Engine::Material>& slot : materials) {
        if (!slot) {
            continue;
        }
        std::string name = slot->Name();
        // Taking each character as unsigned char matters, because std::tolower is undefined for
        // negative values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find_first_not_of(" \t\n\r") != std::string::npos
            && name.find("stroke") != std::string::npos) {
            slot = material;
            // The list is moved away while the loop still refers to it, so the return must follow
            // at once. With slots "Body", "Tree_Stroke" and "Stroke2", only the second is
            // replaced.
            renderer->SetSharedMaterials(std::move(materials));
            return;
        }
    }
}

void RemoveRendererStrokes(const Engine::Ref<Engine::Renderer>& renderer) {
    ReplaceRendererStrokes(renderer, StrokeMaterial::Transparent());
}

void RemoveRendererStrokesBelow(const Engine::SceneObject& object) {
    // Loaded once for the whole walk, since each Transparent() call loads again.
    const Engine::Ref<Engine::Material> transparent = StrokeMaterial::Transparent();
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>(true)) {
        ReplaceRendererStrokes(renderer, transparent);
    }
}

void RemoveObjectStrokesWhenAsked(const Engine::SceneObject& object) {
    if (Location::RemoveObjectStrokes()) {
        RemoveRendererStrokesBelow(object);
    }
}

}  // namespace Game::Helpers

namespace Game {

Engine::Ref<Engine::Material> StrokeMaterial::Transparent() {
    return Engine::Resources::Load<Engine::Material>(TransparentPath);
}

Engine::Ref<Engine::Material> StrokeMaterial::Object() {
    return Engine::Resources::Load<Engine::Material>(ObjectPath);
}

void StrokeMaterial::RegisterBuiltIns() {
    for (const char* path : {TransparentPath, ObjectPath}) {
        if (!Engine::Resources::IsRegistered(path)) {
            // The factory copies the pointer, which stays valid because the paths are string
            // literals.
            Engine::Resources::Register(path,
                                        [path] { return Engine::Material::Create(path).Shared(); });
        }
    }
}

}  // namespace Game
