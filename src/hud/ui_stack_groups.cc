/*
 * Carries out the folding of a crowded column. Elements register with the handler and report being
 * enabled or disabled through events, which only set a flag; Update then runs one layout pass for
 * however many changes came in. The pass measures free room from the spacers, unfolds, folds, and
 * rebuilds the layout after each step so that the next measurement is current. Groups move and
 * scale their elements and mirror their badges, while the handler alone decides when a group
 * folds.
 */
#include "hud/ui_stack_groups.h"

#include <algorithm>
#include <utility>

#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(StackGroupType, None, Offers, Passes);

namespace {

// A pass that keeps finding something to fold stops here once every group is folded.
constexpr int kMaxFoldPasses = 10;

float RectHeight(const Engine::Component& component) {
    const auto rect = component.SceneObject()->GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->Rect().height : 0.0f;
}

template <class T>
void DropDead(std::vector<Engine::Ref<T>>& list) {
    std::erase_if(list, [](const Engine::Ref<T>& each) { return !each; });
}

}  // namespace

// --- UIStackElement ---

void UIStackElement::SetParts(StackGroupType group,
                              Engine::Ref<Engine::UI::LayoutElement> layoutElement,
                              Engine::Ref<NotificationBadge> badge) {
    _group = group;
    _layoutElement = std::move(layoutElement);
    _notificationBadge = std::move(badge);
}

bool UIStackElement::IsBadgeActive() const {
    return _notificationBadge && _notificationBadge->IsVisible();
}

// An element preferring 80 but laid out at 60 is scaled; at exactly 80 it is not.
bool UIStackElement::IsScaled() const {
    return RectHeight(*this) < Height();
}

bool UIStackElement::IsActive() const {
    return SceneObject()->ActiveInHierarchy();
}

// Without a layout element the height is 0, so the element adds nothing to its group's height sum.
float UIStackElement::Height() const {
    return _layoutElement ? _layoutElement->PreferredHeight() : 0.0f;
}

void UIStackElement::Awake() {
    const Engine::Transform* parent = Transform().Parent();
    if (parent == nullptr) {
        return;
    }
    if (const auto handler = parent->SceneObject()->GetComponent<UIElementsStackHandler>()) {
        handler->RegisterElement(*this);
    }
}

void UIStackElement::OnEnable() {
    OnActivated.Raise(*this);
    if (_notificationBadge) {
        // Passes the badge's change on with this element as the sender, so a group needs to know
        // only its elements. The subscription lasts while the element is enabled.
        _badgeChanged = _notificationBadge->OnBadgeStateChanged.Subscribe(
            [this] { OnBadgeStateChanged.Raise(*this); });
    }
}

void UIStackElement::OnDisable() {
    OnDisabled.Raise(*this);
    _badgeChanged.Reset();
}

// --- UIStackGroup ---

Runtime::Event<const UIStackGroup&>& UIStackGroup::GroupingChanged() {
    // One event shared by all groups; a listener tells them apart by the argument.
    static Runtime::Event<const UIStackGroup&> event;
    return event;
}

Runtime::Event<const UIStackGroup&>& UIStackGroup::Toggled() {
    static Runtime::Event<const UIStackGroup&> event;
    return event;
}

void UIStackGroup::SetParts(GroupType type, int priority,
                            Engine::Ref<Loomwork::UI::LoomButton> button,
                            Engine::Ref<NotificationBadge> badge,
                            Engine::Ref<Engine::UI::RectTransform> elementsParent) {
    _groupType = type;
    _priority = priority;
    _button = std::move(button);
    _notificationBadge = std::move(badge);
    _elementsParent = std::move(elementsParent);
}

void UIStackGroup::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { OnClick(); });
    }
}

void UIStackGroup::OnEnable() {
    // Badge changes are not followed while the group is disabled, so the badge is worked out
    // afresh here.
    SubscribeToBadges();
    UpdateBadge();
}

void UIStackGroup::OnDisable() {
    _badgeChanges.clear();
}

void UIStackGroup::AddElement(UIStackElement& element) {
    _elements.push_back(Engine::Ref<UIStackElement>::From(&element));
    // A disabled group only stores the element; OnEnable subscribes to it later.
    if (IsActiveAndEnabled()) {
        SubscribeToBadges();
        UpdateBadge();
    }
}

void UIStackGroup::ClearElements() {
    _elements.clear();
    _badgeChanges.clear();
}

void UIStackGroup::DropDeadElements() {
    DropDead(_elements);
}

void UIStackGroup::SubscribeToBadges() {
    // The whole list is subscribed again on each call, so the old subscriptions must go first or
    // one badge change would run UpdateBadge several times.
    _badgeChanges.clear();
    for (const auto& element : _elements) {
        if (element) {
            _badgeChanges.push_back(
                element->OnBadgeStateChanged.Subscribe([this](UIStackElement&) { UpdateBadge(); }));
        }
    }
}

void UIStackGroup::UpdateBadge() {
    if (!_notificationBadge) {
        return;
    }
    const bool anyBadge =
        std::ranges::any_of(_elements, [](const Engine::Ref<UIStackElement>& each) {
            return each && each->IsBadgeActive() && each->IsActive();
        });
    if (anyBadge) {
        _notificationBadge->Show(0, false);
    } else {
        _notificationBadge->Hide(nullptr);
    }
}

void UIStackGroup::GroupElements() {
    // Activation comes first, so the elements move under a group that is already switched on.
    SceneObject()->SetActive(true);
    if (_elementsParent) {
        for (const auto& element : _elements) {
            if (element) {
                element->Transform().SetParent(&_elementsParent->Transform(), false);
            }
        }
    }
    // Set before the event is raised, so that listeners already see the group as folded.
    _isGrouped = true;
    Collapse();
    UpdateBadge();
    GroupingChanged().Raise(*this);
}

void UIStackGroup::UngroupElements() {
    Open();
    Engine::Transform& group = Transform();
    if (Engine::Transform* parent = group.Parent()) {
        for (const auto& element : _elements) {
            if (element) {
                element->Transform().SetParent(parent, false);
                // Each element goes directly behind the group and pushes the earlier ones back: A,
                // B, C end up as group, C, B, A.
                element->Transform().SetSiblingIndex(group.GetSiblingIndex() + 1);
            }
        }
    }
    // Switched off only after the elements have moved out, as they would otherwise become inactive
    // with it.
    SceneObject()->SetActive(false);
    // UpdateLayout also calls this for groups that were never folded but have at most one active
    // element. The old flag keeps those calls from raising the event.
    const bool wasGrouped = std::exchange(_isGrouped, false);
    if (wasGrouped) {
        GroupingChanged().Raise(*this);
    }
}

void UIStackGroup::Open() {
    SetElementsScale(1);
}

void UIStackGroup::Collapse() {
    SetElementsScale(0);
}

// Scaling to 0 does not deactivate an element, so collapsed ones still count in
// ActiveElementsCount and ElementsHeightSum, which the unfold check relies on.
void UIStackGroup::SetElementsScale(float scale) {
    for (const auto& element : _elements) {
        if (element) {
            element->Transform().SetLocalScale(Engine::Vector3(scale, scale, scale));
        }
    }
}

void UIStackGroup::OnClick() {
    if (_isOpened) {
        Collapse();
    } else {
        Open();
    }
    _isOpened = !_isOpened;
    // Raised after the flip, so IsOpened already gives the new state.
    Toggled().Raise(*this);
}

float UIStackGroup::Height() const {
    return RectHeight(*this);
}

int UIStackGroup::ActiveElementsCount() const {
    return static_cast<int>(
        std::ranges::count_if(_elements, [](const Engine::Ref<UIStackElement>& each) {
            return each && each->IsActive();
        }));
}

float UIStackGroup::ElementsHeightSum() const {
    float sum = 0;
    for (const auto& element : _elements) {
        if (element && element->IsActive()) {
            sum += element->Height();
        }
    }
    return sum;
}

// --- UIElementsStackHandler ---

void UIElementsStackHandler::SetParts(Engine::Ref<Engine::UI::VerticalLayoutGroup> layoutGroup,
                                      std::vector<Engine::Ref<UIStackGroup>> groups,
                                      std::vector<Engine::Ref<Engine::UI::LayoutElement>> spaces) {
    _verticalLayoutGroup = std::move(layoutGroup);
    _groups = std::move(groups);
    _spaces = std::move(spaces);
}

void UIElementsStackHandler::Awake() {
    BuildGroupsByType();
    for (const auto& group : _groups) {
        if (group) {
            group->SceneObject()->SetActive(false);
        }
    }
}

void UIElementsStackHandler::OnEnable() {
    // The exchange returns the old value, so only the first enable asks for a pass.
    if (!std::exchange(_wasActive, true)) {
        _updateLayoutRequired = true;
    }
}

void UIElementsStackHandler::Update() {
    if (_updateLayoutRequired) {
        UpdateLayout();
    }
}

void UIElementsStackHandler::BuildGroupsByType() {
    for (const auto& group : _groups) {
        if (group) {
            // The first group of a type wins. A later one with the same type stays in _groups but
            // is handed no elements on registration.
            _groupsByType.try_emplace(group->Type(), group);
        }
    }
}

void UIElementsStackHandler::RegisterElement(UIStackElement& element) {
    const auto ref = Engine::Ref<UIStackElement>::From(&element);
    if (std::ranges::find(_elements, ref) != _elements.end()) {
        return;
    }
    // An element may wake before the handler does, so the lookup is built on first need.
    if (_groupsByType.empty()) {
        BuildGroupsByType();
    }
    _elements.push_back(ref);
    // An element without a matching group is never folded, yet it stays registered and its changes
    // still request a pass.
    if (const auto group = _groupsByType.find(element.Group());
        group != _groupsByType.end() && group->second) {
        group->second->AddElement(element);
    }
    const auto request = [this](UIStackElement&) {
        _updateLayoutRequired = true;
    };
    _elementChanges.push_back(element.OnActivated.Subscribe(request));
    _elementChanges.push_back(element.OnDisabled.Subscribe(request));
    _updateLayoutRequired = true;
}

// With no live spacers the sum is 0, which UpdateLayout reads as no room.
float UIElementsStackHandler::GetFreeSpace() const {
    float free = 0;
    for (const auto& space : _spaces) {
        if (space) {
            free += RectHeight(*space);
        }
    }
    return free;
}

void UIElementsStackHandler::Rebuild() {
    if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

std::vector<UIStackGroup*> UIElementsStackHandler::GroupsByPriority() const {
    // Plain pointers that own nothing, meant for use within a single pass.
    std::vector<UIStackGroup*> groups;
    for (const auto& group : _groups) {
        if (group) {
            groups.push_back(group.Get());
        }
    }
    std::ranges::stable_sort(groups, [](const UIStackGroup* a, const UIStackGroup* b) {
        return a->Priority() > b->Priority();
    });
    return groups;
}

void UIElementsStackHandler::UpdateLayout() {
    // Cleared first, so that an element the pass itself switches asks for the next pass.
    _updateLayoutRequired = false;
    DropDead(_elements);
    const std::vector<UIStackGroup*> groups = GroupsByPriority();
    // Destroyed elements must go before the checks below, because ElementsCount is the plain size
    // of the list.
    for (UIStackGroup* group : groups) {
        group->DropDeadElements();
    }
    const float spacing = _verticalLayoutGroup ? _verticalLayoutGroup->Spacing() : 0.0f;
    // The spacer and group heights read below are results of the layout, so it is brought up to
    // date first.
    Rebuild();
    for (UIStackGroup* group : groups) {
        // Unfolding swaps the group button for its elements. Three active elements of 80, a button
        // of 80 and a spacing of 10 need 240 - 80 + 2 * 10 = 180 of free room.
        const bool fitsAgain =
            group->IsGrouped()
            && GetFreeSpace() >= group->ElementsHeightSum() - group->Height()
                                     + spacing * static_cast<float>(group->ElementsCount() - 1);
        if (fitsAgain || group->ActiveElementsCount() <= 1) {
            group->UngroupElements();
            // Repeated per group, so that the next group is checked against the room this one has
            // left.
            Rebuild();
        }
    }
    for (int passes = 1; GetFreeSpace() <= 0; ++passes) {
        if (passes > kMaxFoldPasses
            && std::ranges::all_of(groups, [](const UIStackGroup* g) { return g->IsGrouped(); })) {
            break;
        }
        // The list is sorted, so the first match has the highest priority. A folded group no
        // longer matches, and one with fewer than two active elements never does; when none is
        // left the column stays full.
        const auto candidate = std::ranges::find_if(
            groups, [](const UIStackGroup* g) { return !g->IsGrouped() && g->IsGroupAvailable(); });
        if (candidate == groups.end()) {
            break;
        }
        (*candidate)->GroupElements();
        // The loop condition reads spacer heights, which show the gain from this fold only after a
        // rebuild.
        Rebuild();
    }
}

RUNTIME_RECORD_CONVERSIONS(UIStackElement)
RUNTIME_RECORD_CONVERSIONS(UIStackGroup)
RUNTIME_RECORD_CONVERSIONS(UIElementsStackHandler)

void RegisterStackGroupComponentTypes() {
    Engine::ComponentTypes::Register<UIStackElement>();
    Engine::ComponentTypes::Register<UIStackGroup>();
    Engine::ComponentTypes::Register<UIElementsStackHandler>();
}

}  // namespace Game
