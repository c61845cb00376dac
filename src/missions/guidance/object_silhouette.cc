#include "missions/guidance/object_silhouette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "buildings/unlockable_by_resource.h"
#include "extensions/components/vfx.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/console.h"
#include "production/limited_resource_receiver_base.h"
#include "production/product_unlock_progress.h"

namespace Game {

namespace {

// The building views of the world objects, which sit above the missions, by the names their
// types have in scene files: a silhouette is a capture, which holds registered types only.
constexpr std::array<std::string_view, 2> kKeptViewTypes = {"Game.ObjectView",
                                                            "Game.ObjectViewTransfromModifier"};

// The component types a silhouette keeps, by exact type.
bool IsKeptType(const Engine::Component& component) {
    const std::type_index type = typeid(component);
    if (type == typeid(ObjectSilhouette) || type == typeid(Engine::MeshFilter)
        || type == typeid(Engine::Renderer) || type == typeid(Engine::MeshRenderer)
        || type == typeid(Engine::SkinnedMeshRenderer) || type == typeid(Engine::Animator)) {
        return true;
    }
    const Engine::ComponentTypes::Type* registered = Engine::ComponentTypes::FindOf(component);
    return registered != nullptr
           && std::find(kKeptViewTypes.begin(), kKeptViewTypes.end(), registered->name)
                  != kKeptViewTypes.end();
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<ObjectSilhouette::LandSize> ObjectSilhouette::FindLandSize(std::string_view name) {
    for (std::size_t i = 0; i + 2 < name.size(); ++i) {
        const char separator =
            static_cast<char>(std::tolower(static_cast<unsigned char>(name[i + 1])));
        if (IsDigit(name[i]) && separator == 'x' && IsDigit(name[i + 2])) {
            return LandSize{name[i] - '0', name[i + 2] - '0'};
        }
    }
    return std::nullopt;
}

const Engine::Ref<Engine::Material>& ObjectSilhouette::SharedMaterial() {
    // Made once and kept for the rest of the run, like the built-in it copies.
    static Engine::Ref<Engine::Material> material;
    if (!material || material->IsDestroyed()) {
        if (const auto source = Engine::Resources::Load<Engine::Material>(kMaterialPath)) {
            material = Engine::Material::Create(*source);
        }
    }
    return material;
}

Engine::Ref<ObjectSilhouette> ObjectSilhouette::Create(UnlockableByResource& target) {
    const Engine::Ref<Engine::SceneObject>& building = target.Object();
    if (!building || building->IsDestroyed()) {
        return {};
    }
    std::shared_ptr<const Engine::SceneFile> copy;
    try {
        copy = Engine::SceneFile::Capture(*building);
    } catch (const std::exception& error) {
        Runtime::Console::LogError("No silhouette of '" + building->Name() + "': " + error.what());
        return {};
    }
    auto root = Engine::SceneObject::Create(kRootName, target.SceneObject()->Scene());
    root->Transform().SetParent(&target.Transform(), true);
    root->SetActive(false);
    const std::vector<Engine::Ref<Engine::SceneObject>> roots =
        copy->Instantiate(root->Scene(), &root->Transform());
    for (const Engine::Ref<Engine::SceneObject>& each : roots) {
        // The copy stands exactly where the building will stand.
        const Engine::Vector3 scale = building->Transform().LossyScale();
        const Engine::Vector3 rootScale = root->Transform().LossyScale();
        each->Transform().SetPositionAndRotation(building->Transform().Position(),
                                                 building->Transform().Rotation());
        each->Transform().SetLocalScale({rootScale.x != 0 ? scale.x / rootScale.x : scale.x,
                                         rootScale.y != 0 ? scale.y / rootScale.y : scale.y,
                                         rootScale.z != 0 ? scale.z / rootScale.z : scale.z});
    }
    auto silhouette = root->AddComponent<ObjectSilhouette>();
    silhouette->_root = root;
    silhouette->Setup();
    silhouette->WatchReceiver(target.Receiver());
    // The copy stays inactive under an active root: the silhouette waits on its own for the
    // removed components to be gone, so none of them ever wakes, also under a site that is
    // inactive now (it waits then from the frame the site wakes).
    for (const Engine::Ref<Engine::SceneObject>& each : roots) {
        each->SetActive(false);
    }
    root->SetActive(true);
    return silhouette;
}

void ObjectSilhouette::OnEnable() {
    if (!_shown && !_withdrawn && _root) {
        StartRoutine(ShowNextFrame(Engine::Ref<ObjectSilhouette>::From(this).Shared()));
    }
}

Engine::Routine ObjectSilhouette::ShowNextFrame(std::weak_ptr<ObjectSilhouette> silhouette) {
    // Destroy takes effect at the end of a frame: until then a removed component would still
    // wake with its object. The wait is made in a statement of its own: this compiler mishandles
    // a lambda made inside a co_yield expression.
    Engine::WaitUntil gone{[silhouette] {
        const auto self = silhouette.lock();
        return !self || self->RemovedAreGone();
    }};
    co_yield std::move(gone);
    if (const auto self = silhouette.lock()) {
        self->Show();
    }
}

void ObjectSilhouette::Show() {
    if (_shown || _withdrawn || !_root || _root->IsDestroyed()) {
        return;
    }
    _shown = true;
    std::vector<Engine::SceneObject*> objects;
    const auto collect = [&](auto& self, Engine::SceneObject& object) -> void {
        if (IsRemoved(object)) {
            return;
        }
        objects.push_back(&object);
        for (int i = 0; i < object.Transform().ChildCount(); ++i) {
            self(self, *object.Transform().GetChild(i).SceneObject());
        }
    };
    collect(collect, *_root);
    // Parents first: each object wakes with its whole stripped tree in place.
    for (Engine::SceneObject* object : objects) {
        object->SetActive(true);
    }
}

void ObjectSilhouette::Setup() {
    if (!_root) {
        return;
    }
    // Nested buildings show as built. Their progress is found among active objects only, so a
    // copy that is still inactive keeps its parts as they are.
    for (const Engine::Ref<UnlockableByResource>& unlockable :
         _root->GetComponentsInChildren<UnlockableByResource>(true)) {
        const auto progress =
            unlockable->SceneObject()->GetComponentsInChildren<BuildingUnlockProgress>(false);
        if (!progress.empty()) {
            progress.front()->SetAsBuiltAndClear();
        }
        unlockable->SceneObject()->SetActive(true);
    }
    for (const Engine::Ref<Engine::UI::Canvas>& canvas :
         _root->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
        DestroyObject(*canvas->SceneObject());
    }
    Prune(*_root);
    StripComponents();
    Recolour();
}

bool ObjectSilhouette::Prune(Engine::SceneObject& object) {
    if (IsRemoved(object)) {
        return false;
    }
    if (object.GetComponent<Engine::NavMeshAgent>() || object.CompareTag(kNoSilhouetteTag)) {
        DestroyObject(object);
        return false;
    }
    FixLand(object);
    bool childRemains = false;
    const int count = object.Transform().ChildCount();
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& child = *object.Transform().GetChild(i).SceneObject();
        if (!IsRemoved(child) && Prune(child)) {
            childRemains = true;
        }
    }
    if (childRemains) {
        return true;
    }
    // The transform counts as one kept component; an object with nothing else goes.
    const auto kept = std::count_if(
        object.Components().begin(), object.Components().end(),
        [](const std::shared_ptr<Engine::Component>& component) { return IsKeptType(*component); });
    if (kept + 1 <= 1) {
        DestroyObject(object);
        return false;
    }
    return true;
}

bool ObjectSilhouette::FixLand(Engine::SceneObject& object) {
    std::string name = object.Name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto size = FindLandSize(name);
    const int children = object.Transform().ChildCount();
    if (!size || (size->x == 1 && size->z == 1) || children == 0) {
        return false;
    }
    for (int i = 1; i < children; ++i) {
        DestroyObject(*object.Transform().GetChild(i).SceneObject());
    }
    Engine::SceneObject& first = *object.Transform().GetChild(0).SceneObject();
    first.Transform().SetLocalScale({static_cast<float>(size->x), 1, static_cast<float>(size->z)});
    first.Transform().SetLocalPosition({0, 0, 0});
    first.SetActive(true);
    return true;
}

void ObjectSilhouette::DestroyObject(Engine::SceneObject& object) {
    _removed.insert(&object);
    // It stays in the tree until the end of the frame; inactive, it never wakes there.
    object.SetActive(false);
    _pending.push_back(object.shared_from_this());
    Engine::Object::Destroy(&object);
}

bool ObjectSilhouette::RemovedAreGone() const {
    return std::ranges::all_of(_pending, [](const std::weak_ptr<Engine::Object>& each) {
        const auto object = each.lock();
        return !object || object->IsDestroyed();
    });
}

bool ObjectSilhouette::IsRemoved(const Engine::SceneObject& object) const {
    for (const Engine::Transform* each = &object.Transform(); each != nullptr;
         each = each->Parent()) {
        if (_removed.contains(each->SceneObject().Get())) {
            return true;
        }
    }
    return false;
}

void ObjectSilhouette::StripComponents() {
    for (const Engine::Ref<Engine::Component>& component :
         _root->GetComponentsInChildren<Engine::Component>(true)) {
        if (!IsRemoved(*component->SceneObject())) {
            _componentsBuffer.push_back(component.Shared());
        }
    }
    // Effects go first, before the components they may rely on.
    std::stable_partition(_componentsBuffer.begin(), _componentsBuffer.end(),
                          [](const std::shared_ptr<Engine::Component>& component) {
                              return dynamic_cast<const Loomwork::Vfx*>(component.get()) != nullptr;
                          });
    for (const std::shared_ptr<Engine::Component>& component : _componentsBuffer) {
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(component.get());
            skinned != nullptr && typeid(*skinned) == typeid(Engine::SkinnedMeshRenderer)) {
            ConvertSkinnedMesh(*skinned);
            _pending.push_back(component);
            Engine::Object::Destroy(component.get());
        } else if (!IsKeptType(*component)) {
            _pending.push_back(component);
            Engine::Object::Destroy(component.get());
        }
    }
    _componentsBuffer.clear();
}

void ObjectSilhouette::ConvertSkinnedMesh(Engine::SkinnedMeshRenderer& renderer) {
    Engine::SceneObject& object = *renderer.SceneObject();
    object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(renderer.SharedMesh());
    object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(renderer.SharedMaterials());
}

void ObjectSilhouette::Recolour() {
    const Engine::Ref<Engine::Material>& material = SharedMaterial();
    for (const Engine::Ref<Engine::Renderer>& renderer :
         _root->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (!IsRemoved(*renderer->SceneObject()) && !renderer->IsDestroyed()) {
            _renderersBuffer.push_back(renderer);
        }
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderersBuffer) {
        renderer->SetSharedMaterials(std::vector<Engine::Ref<Engine::Material>>(
            renderer->SharedMaterials().size(), material));
    }
    _renderersBuffer.clear();
}

void ObjectSilhouette::WatchReceiver(const Engine::Ref<LimitedResourceReceiverBase>& receiver) {
    if (!receiver) {
        return;
    }
    _receiver = receiver.Shared();
    const std::weak_ptr<ObjectSilhouette> weak = Engine::Ref<ObjectSilhouette>::From(this).Shared();
    _full = receiver->Full.Subscribe([weak] {
        if (const auto self = weak.lock()) {
            self->Destroy();
        }
    });
}

void ObjectSilhouette::ReleaseReceiver() {
    _full.Reset();
    _receiver.reset();
}

void ObjectSilhouette::Destroy() {
    _withdrawn = true;
    ReleaseReceiver();
    if (_root && !_root->IsDestroyed()) {
        Engine::Object::Destroy(_root.Get());
    }
}

void RegisterObjectSilhouetteComponentTypes() {
    Engine::ComponentTypes::Register<ObjectSilhouette>();
    // The built-in material every silhouette draws with (a copy of it); its look is content.
    if (!Engine::Resources::IsRegistered(ObjectSilhouette::kMaterialPath)) {
        Engine::Resources::Register(ObjectSilhouette::kMaterialPath, [] {
            return Engine::Material::Create(ObjectSilhouette::kMaterialPath).Shared();
        });
    }
}

}  // namespace Game
