/*
 * Collects the graphics under a point in one walk over the scene, then sorts them from topmost to
 * lowest. The walk's callback returns false for hits as well as misses, so the search goes on to
 * further graphics. A hit takes its canvas's sorting order and hierarchy path during the walk, so
 * the sort compares plain numbers and does not go back to the scene.
 */
#include "platform/engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/engine/behaviour.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"

namespace Engine::UI {

namespace {

struct Hit {
    Ref<Graphic> graphic;
    int sortingOrder;
    // Sibling indices from the root down; a later path is drawn later.
    std::vector<int> path;
};

// The climb starts at the graphic's own transform, so a group on the same object counts. One
// enabled group that lets raycasts through is enough, even when a nearer group blocks them.
bool BlockedByGroup(const Transform& transform) {
    for (const Transform* each = &transform; each != nullptr; each = each->Parent()) {
        const Ref<CanvasGroup> group = each->SceneObject()->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->BlocksRaycasts()) {
            return true;
        }
    }
    return false;
}

// Taking the least and greatest of the corners makes their order irrelevant, as when a negative
// scale mirrors the rectangle. Points exactly on an edge count as inside.
bool Contains(const RectTransform& rect, const Vector2& position) {
    const auto corners = rect.WorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return position.x >= xMin && position.x <= xMax && position.y >= yMin && position.y <= yMax;
}

// Asks only the graphic's own object, not its parents, and one refusal is enough. A filter that is
// a disabled or inactive behaviour has no say; a filter that is no behaviour is always asked.
bool Filtered(const Engine::SceneObject& owner, const Vector2& position) {
    for (const std::shared_ptr<Component>& component : owner.Components()) {
        const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (filter != nullptr && (behaviour == nullptr || behaviour->IsActiveAndEnabled())
            && !filter->IsRaycastLocationValid(position)) {
            return true;
        }
    }
    return false;
}

// The climb gathers indices from the leaf up, so they are reversed to let a comparison start at
// the root.
std::vector<int> PathOf(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* each = &transform; each != nullptr; each = each->Parent()) {
        path.push_back(each->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<Ref<Graphic>> GraphicRaycaster::RaycastAll(const Vector2& screenPosition) {
    std::vector<Hit> hits;
    Detail::FindComponent(Detail::MatchesOf<Graphic>(), [&](const Component& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        if (graphic == nullptr || component.IsDestroyed() || !graphic->IsActiveAndEnabled()
            || !graphic->RaycastTarget()) {
            return false;
        }
        const Ref<Engine::SceneObject> owner = graphic->SceneObject();
        const Ref<Canvas> canvas = owner->GetComponentInParent<Canvas>();
        const Ref<RectTransform> rect = owner->GetComponent<RectTransform>();
        // The null tests must come first, since Contains dereferences the rectangle.
        if (!canvas || !rect || !Contains(*rect, screenPosition)
            || BlockedByGroup(owner->Transform()) || Filtered(*owner, screenPosition)) {
            return false;
        }
        hits.push_back({Ref<Graphic>::From(const_cast<Graphic*>(graphic)), canvas->SortingOrder(),
                        PathOf(owner->Transform())});
        return false;
    });
    // With equal sorting orders the greater path wins: {0, 2, 1} comes before {0, 2}, its parent,
    // because a prefix compares as smaller, and both come before {0, 1, 5}.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.path > b.path;
    });
    std::vector<Ref<Graphic>> graphics;
    graphics.reserve(hits.size());
    for (Hit& hit : hits) {
        graphics.push_back(std::move(hit.graphic));
    }
    return graphics;
}

}  // namespace Engine::UI
