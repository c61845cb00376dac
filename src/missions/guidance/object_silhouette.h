#pragma once

// The see-through preview of a building that has not been bought yet: a stripped copy of the
// building's objects standing exactly over its site, drawn only with the shared silhouette
// material. The copy keeps its meshes, renderers, animators and building views and loses every
// other component, every canvas, every character with a navigation agent and every object tagged
// "NoSilhouette"; ground pieces named with a size ("Land_3x2") shrink to their first tile
// stretched to that size.
//
// The copy is stripped while it is still inactive, so none of the removed components ever wakes
// (a copied receiver or worker house would otherwise bind to the save); the silhouette shows once
// the removed objects and components are gone (the end of the frame of Create, or of the next
// frame when Create ran between frames; under a site that is inactive, once the site is active),
// and never once it is destroyed. It goes away with Destroy or as soon as the building's receiver
// fills, whichever comes first, and lets go of the receiver either way.

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Component;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game {

class LimitedResourceReceiverBase;
class UnlockableByResource;

class ObjectSilhouette final : public Engine::Behaviour {
public:
    static constexpr const char* kRootName = "Silhouette";
    static constexpr const char* kMaterialPath = "TransparentSilhouette";
    static constexpr const char* kNoSilhouetteTag = "NoSilhouette";

    // A silhouette of `target`'s building object under the target; none when the target has no
    // building object or the copy cannot be made (logged).
    static Engine::Ref<ObjectSilhouette> Create(UnlockableByResource& target);

    // The size a ground piece's name carries: the first "<digit>x<digit>" of the lower-case
    // name; none without one.
    struct LandSize {
        int x = 1;
        int z = 1;
    };

    static std::optional<LandSize> FindLandSize(std::string_view name);

    // The shared silhouette material, made on first need from the built-in one (none when that
    // is missing).
    static const Engine::Ref<Engine::Material>& SharedMaterial();

    // Strips and recolours the copy under the root; the root and everything under it are
    // activated once the removed objects and components are gone.
    void Setup();

    // Destroys the root (and the whole silhouette) if it still exists and lets go of the
    // receiver.
    void Destroy();

    const Engine::Ref<Engine::SceneObject>& Root() const { return _root; }

protected:
    // The wait for the show runs on the silhouette's root, which is active from Create on.
    void OnEnable() override;

    void OnDestroy() override { ReleaseReceiver(); }

private:
    // Whether `object` remains.
    bool Prune(Engine::SceneObject& object);
    // Reduces a sized ground piece to its first child; true when it did.
    bool FixLand(Engine::SceneObject& object);
    void DestroyObject(Engine::SceneObject& object);
    bool IsRemoved(const Engine::SceneObject& object) const;
    // Whether every object and component this silhouette destroyed is gone.
    bool RemovedAreGone() const;
    void StripComponents();
    static void ConvertSkinnedMesh(Engine::SkinnedMeshRenderer& renderer);
    void Recolour();
    void Show();
    static Engine::Routine ShowNextFrame(std::weak_ptr<ObjectSilhouette> silhouette);
    void WatchReceiver(const Engine::Ref<LimitedResourceReceiverBase>& receiver);
    void ReleaseReceiver();

    Engine::Ref<Engine::SceneObject> _root;
    std::vector<Engine::Ref<Engine::Renderer>> _renderersBuffer;
    std::vector<std::shared_ptr<Engine::Component>> _componentsBuffer;
    // The objects this silhouette destroyed; they stay in the tree until the end of the frame.
    std::unordered_set<const Engine::SceneObject*> _removed;
    // The objects and components this silhouette destroyed, until they are gone.
    std::vector<std::weak_ptr<Engine::Object>> _pending;
    std::weak_ptr<LimitedResourceReceiverBase> _receiver;
    Runtime::ScopedSubscription _full;
    bool _shown = false;
    bool _withdrawn = false;
};

RUNTIME_TYPE_NAME(ObjectSilhouette, "Game.ObjectSilhouette")

}  // namespace Game
