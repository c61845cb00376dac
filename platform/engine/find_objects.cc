#include "platform/engine/find_objects.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "platform/engine/component_index.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Engine {

namespace {

Ref<Component> FindInHierarchy(SceneObject& object,
                               const std::function<bool(const Component&)>& visit,
                               FindObjectsInactive inactive) {
    if ((inactive == FindObjectsInactive::Exclude && !object.ActiveSelf())
        || object.IsDestroyed()) {
        return {};
    }
    for (const auto& component : object.Components()) {
        if (visit(*component)) {
            return Ref<Component>(component);
        }
    }
    Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto found = FindInHierarchy(transform.GetChild(i).Owner(), visit, inactive)) {
            return found;
        }
    }
    return {};
}

Ref<Component> FindInScene(Scene scene, const std::function<bool(const Component&)>& visit,
                           FindObjectsInactive inactive) {
    for (const auto& root : scene.GetRootSceneObjects()) {
        if (auto found = FindInHierarchy(*root, visit, inactive)) {
            return found;
        }
    }
    return {};
}

struct Candidate {
    Component* component;
    SceneObject* object;
    int sceneRank;
    // Its place in the walk, in the search's list of places.
    std::size_t placeStart;
    std::size_t placeLength;
};

// A search's working lists, kept from one search to the next so that a search made every frame
// does not allocate them again. A search calls no code of the game's, so none runs inside another.
struct SearchScratch {
    // The scenes a search covers, by handle, in the order it covers them.
    std::vector<int> scenes;
    std::vector<Candidate> candidates;
    // Each candidate's place in the walk (PlaceInWalk), one after another.
    std::vector<int> places;
    std::vector<std::size_t> order;
    // What the last search found.
    std::vector<Component*> found;
};

SearchScratch& Scratch() {
    static SearchScratch scratch;
    return scratch;
}

void CollectSearchedScenes(std::vector<int>& handles) {
    handles.clear();
    const int count = SceneManager::SceneCount();
    for (int i = 0; i < count; ++i) {
        handles.push_back(SceneManager::GetSceneAt(i).Handle());
    }
    handles.push_back(SceneManager::KeptObjectsScene().Handle());
}

// The candidate's object and scene rank when the search covers it: the component is live, its
// object and every parent are neither destroyed nor (with Exclude) inactive, and the root is in
// a searched scene.
bool Covered(Component& component, FindObjectsInactive inactive,
             const std::vector<int>& searchedScenes, Candidate& candidate) {
    if (component.IsDestroyed()) {
        return false;
    }
    const Ref<SceneObject> owner = component.SceneObject();
    if (!owner.IsSet()) {
        return false;
    }
    SceneObject* each = owner.Get();
    for (;;) {
        if (each->IsDestroyed()
            || (inactive == FindObjectsInactive::Exclude && !each->ActiveSelf())) {
            return false;
        }
        const Transform* parent = each->Transform().Parent();
        if (parent == nullptr) {
            break;
        }
        each = &parent->Owner();
    }
    const auto scene =
        std::find(searchedScenes.begin(), searchedScenes.end(), each->Scene().Handle());
    if (scene == searchedScenes.end()) {
        return false;
    }
    candidate = {&component, owner.Get(), static_cast<int>(scene - searchedScenes.begin()), 0, 0};
    return true;
}

// Appends where the candidate stands in the walk of the scenes: the scene's rank, the root's
// index, the index of each object below it among its siblings, then the component's place on its
// object, below every child index since an object's components come before its children.
void PlaceInWalk(Candidate& candidate, std::vector<int>& places) {
    const std::size_t start = places.size();
    const auto& components = candidate.object->Components();
    const auto slot = std::find_if(components.begin(), components.end(), [&](const auto& each) {
        return each.get() == candidate.component;
    });
    places.push_back(static_cast<int>(slot - components.begin()) + INT_MIN);
    for (const Transform* each = &candidate.object->Transform(); each != nullptr;
         each = each->Parent()) {
        places.push_back(each->GetSiblingIndex());
    }
    places.push_back(candidate.sceneRank);
    std::reverse(places.begin() + static_cast<std::ptrdiff_t>(start), places.end());
    candidate.placeStart = start;
    candidate.placeLength = places.size() - start;
}

}  // namespace

Ref<Component> Detail::FindComponent(const std::function<bool(const Component&)>& visit,
                                     FindObjectsInactive inactive) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        if (auto found = FindInScene(SceneManager::GetSceneAt(i), visit, inactive)) {
            return found;
        }
    }
    return FindInScene(SceneManager::KeptObjectsScene(), visit, inactive);
}

const std::vector<int>& Detail::TypeMatches::WantedTypes() {
    const auto ask = [this](int type) {
        const auto& components = ComponentIndex::OfType(type);
        if (components.empty()) {
            return false;
        }
        if (_isA(*components.front())) {
            _wanted.push_back(type);
        }
        return true;
    };
    std::erase_if(_pending, ask);
    const auto& seen = ComponentIndex::TypesSeen();
    for (; _asked < seen.size(); ++_asked) {
        if (!ask(seen[_asked])) {
            _pending.push_back(seen[_asked]);
        }
    }
    return _wanted;
}

std::span<Component* const> Detail::FindComponents(TypeMatches& wanted,
                                                   FindObjectsInactive inactive) {
    SearchScratch& scratch = Scratch();
    CollectSearchedScenes(scratch.scenes);
    std::vector<Candidate>& candidates = scratch.candidates;
    candidates.clear();
    for (const int type : wanted.WantedTypes()) {
        for (Component* component : ComponentIndex::OfType(type)) {
            Candidate candidate{};
            if (Covered(*component, inactive, scratch.scenes, candidate)) {
                candidates.push_back(candidate);
            }
        }
    }
    std::vector<std::size_t>& order = scratch.order;
    order.resize(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (candidates.size() > 1) {
        scratch.places.clear();
        for (Candidate& each : candidates) {
            PlaceInWalk(each, scratch.places);
        }
        const auto place = [&](std::size_t index) {
            const Candidate& candidate = candidates[index];
            const auto first =
                scratch.places.begin() + static_cast<std::ptrdiff_t>(candidate.placeStart);
            return std::pair(first, first + static_cast<std::ptrdiff_t>(candidate.placeLength));
        };
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto [aFirst, aLast] = place(a);
            const auto [bFirst, bLast] = place(b);
            return std::lexicographical_compare(aFirst, aLast, bFirst, bLast);
        });
    }
    scratch.found.clear();
    for (const std::size_t index : order) {
        scratch.found.push_back(candidates[index].component);
    }
    return scratch.found;
}

Ref<Component> Detail::FindComponent(TypeMatches& wanted,
                                     const std::function<bool(const Component&)>& visit,
                                     FindObjectsInactive inactive) {
    // Copied, as `visit` may search again.
    const std::span<Component* const> found = FindComponents(wanted, inactive);
    const std::vector<Component*> components(found.begin(), found.end());
    for (Component* each : components) {
        if (visit(*each)) {
            return Ref<Component>::From(each);
        }
    }
    return {};
}

}  // namespace Engine
