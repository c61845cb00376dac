/*
 * Runs layout passes over a tree of rectangles and queues the ones to run later. Marking a
 * rectangle climbs to the topmost group covering it and queues that root; RebuildMarkedLayouts
 * later empties the queue, while a forced rebuild runs at once. Both use the same pass, which
 * calls the groups' virtual size and placing methods. The queue and the call records sit in one
 * process-wide store.
 */
#include "platform/engine/ui/layout_group.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

struct Records {
    std::vector<Ref<RectTransform>> forced;
    std::vector<Ref<RectTransform>> marked;
    // The layout roots marked since the last canvas update, each once.
    std::vector<Ref<RectTransform>> pendingRoots;
};

// Built on first use, so it is ready whichever caller comes first during start-up.
Records& TheRecords() {
    static Records records;
    return records;
}

RUNTIME_PROCESS_RESET(Engine, [] { TheRecords() = {}; });

// The enabled groups of the active subtree: `visit` sees children before parents when
// `childrenFirst`, else parents first.
void VisitGroups(Transform& node, bool childrenFirst,
                 const std::function<void(LayoutGroup&)>& visit) {
    // An inactive node ends the walk for its whole subtree. A missing or disabled group only skips
    // its own visit; its children are still walked.
    if (!node.SceneObject()->ActiveInHierarchy()) {
        return;
    }
    Ref<LayoutGroup> group = node.SceneObject()->GetComponent<LayoutGroup>();
    const bool runs = group.IsSet() && group->Enabled();
    if (runs && !childrenFirst) {
        visit(*group);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        VisitGroups(node.GetChild(i), childrenFirst, visit);
    }
    if (runs && childrenFirst) {
        visit(*group);
    }
}

// The records keep the latest calls only: a game that marks a changing text every frame would
// otherwise keep every rectangle it ever marked.
constexpr std::size_t kMaxRecordedCalls = 256;

// Repeated calls for one rectangle are all kept. At 256 entries the oldest goes before the new one
// is added, so the list never grows past that.
void Record(std::vector<Ref<RectTransform>>& calls, RectTransform& rect) {
    if (calls.size() >= kMaxRecordedCalls) {
        calls.erase(calls.begin());
    }
    calls.push_back(Ref<RectTransform>::From(&rect));
}

bool HasRunningGroup(const Engine::SceneObject& node) {
    const Ref<LayoutGroup> group = node.GetComponent<LayoutGroup>();
    return group.IsSet() && group->Enabled();
}

// The rectangle whose layout pass covers a change of `rect`: the topmost of the unbroken chain of
// parents with layout groups above it, or `rect` itself; none when no group lays any of them out.
RectTransform* LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Transform* parent = rect.Transform().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        const Ref<RectTransform> parentRect = parent->SceneObject()->GetComponent<RectTransform>();
        if (!parentRect.IsSet() || !HasRunningGroup(*parent->SceneObject())) {
            // A parent without a rectangle or an enabled group hides any group further up: that
            // one does not arrange this branch directly.
            break;
        }
        root = parentRect.Get();
    }
    // Matters when the loop did not climb: `root` is then still `rect`, which needs an enabled
    // group of its own to count.
    return HasRunningGroup(*root->SceneObject()) ? root : nullptr;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    const Engine::Transform& own = Transform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::SceneObject& child = *own.GetChild(i).SceneObject();
        // Tests the child's own flag, not its state in the hierarchy, so switching off an ancestor
        // does not change the list.
        if (!child.ActiveSelf()) {
            continue;
        }
        if (Ref<RectTransform> rect = child.GetComponent<RectTransform>()) {
            children.push_back(rect.Get());
        }
    }
    return children;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return static_cast<float>(axis == 0 ? _padding.left + _padding.right
                                        : _padding.top + _padding.bottom);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(_childAlignment);
    // Reads the alignment as a cell in rows of three: 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
    // = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f
                     : static_cast<float>(alignment / 3) * 0.5f;
}

// With a width of 200, padding of 10 on both sides and a block of 100, the surplus is 80; centred,
// the block starts at 10 + 40 = 50. A block too large makes the surplus negative, and any
// alignment share above 0 then pulls the start back. The group's object must have a RectTransform.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const Vector2 size = SceneObject()->GetComponent<RectTransform>()->Rect().Size();
    const float available = axis == 0 ? size.x : size.y;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top)
           + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    _totalMinSize[axis] = totalMin;
    _totalPreferredSize[axis] = totalPreferred;
    _totalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 sizeDelta = child.SizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(sizeDelta);
    // Comes after the size is stored, because this overload reads the size back to work out the
    // position.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    Vector2 at = child.AnchoredPosition();
    if (axis == 0) {
        // `pos` is the near edge but the anchored position is the pivot's: pos 10, size 40 and
        // pivot 0.5 give 30. Vertically the same numbers give -30, since y grows upward and the
        // anchor is the top edge.
        at.x = pos + child.SizeDelta().x * child.Pivot().x;
    } else {
        at.y = -pos - child.SizeDelta().y * (1 - child.Pivot().y);
    }
    child.SetAnchoredPosition(at);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Record(TheRecords().forced, rect);
    LayOutImmediate(rect);
}

void LayoutRebuilder::LayOutImmediate(RectTransform& rect) {
    // Widths first: heights may follow from them.
    Transform& root = rect.Transform();
    // Four full walks rather than one: placing a group can resize the groups inside it, which must
    // be settled before they place their own children.
    VisitGroups(root, true, [](LayoutGroup& group) { group.CalculateLayoutInputHorizontal(); });
    VisitGroups(root, false, [](LayoutGroup& group) { group.SetChildrenAlongAxis(0); });
    VisitGroups(root, true, [](LayoutGroup& group) { group.CalculateLayoutInputVertical(); });
    VisitGroups(root, false, [](LayoutGroup& group) { group.SetChildrenAlongAxis(1); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Records& records = TheRecords();
    // Recorded before the root is looked up, so a mark that no group covers still shows in
    // MarkedRebuilds.
    Record(records.marked, rect);
    RectTransform* root = LayoutRoot(rect);
    if (root == nullptr) {
        return;
    }
    const Ref<RectTransform> marked = Ref<RectTransform>::From(root);
    // Two children marked under the same root queue it once, so it is laid out once per update.
    if (std::find(records.pendingRoots.begin(), records.pendingRoots.end(), marked)
        == records.pendingRoots.end()) {
        records.pendingRoots.push_back(marked);
    }
}

void LayoutRebuilder::RebuildMarkedLayouts() {
    // Roots marked while these are laid out wait for the next pass.
    for (const Ref<RectTransform>& root : std::exchange(TheRecords().pendingRoots, {})) {
        // A root switched off since it was marked loses its mark here; activating it later does
        // not bring the pass back.
        if (root.IsSet() && root->SceneObject()->ActiveInHierarchy()) {
            LayOutImmediate(*root);
        }
    }
}

// The reference is to the live list, which later rebuilds change; copy it to compare before and
// after.
const std::vector<Ref<RectTransform>>& LayoutRebuilder::ForcedRebuilds() {
    return TheRecords().forced;
}

const std::vector<Ref<RectTransform>>& LayoutRebuilder::MarkedRebuilds() {
    return TheRecords().marked;
}

RUNTIME_RECORD_CONVERSIONS(LayoutGroup)
ENGINE_COMPONENT_TYPE(LayoutGroup)

}  // namespace Engine::UI
