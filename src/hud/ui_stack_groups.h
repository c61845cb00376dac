#pragma once

// Folding HUD buttons into group buttons when a column runs out of room. The column's
// `UIElementsStackHandler` owns the pass; each `UIStackGroup` is a group button that folds the
// elements of its kind under itself; each `UIStackElement` is a button that may be folded. An
// element registers with the handler on its direct parent when it wakes. The pass runs at most
// once a frame, after a registration, enable or disable: it unfolds the groups that fit again,
// highest priority first, then folds the highest-priority foldable group until the column has
// free room (the sum of its spacers' heights). A folded group's button toggles its elements
// between opened (scale 1) and collapsed (scale 0), and its badge shows while any of its active
// elements shows one.

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class NotificationBadge;

enum class StackGroupType : std::int32_t {
    None = 0,
    Offers = 1,
    Passes = 2,
};
RUNTIME_TYPE_NAME(StackGroupType, "Game.StackGroupType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StackGroupType);

class UIStackElement final : public Engine::Behaviour {
public:
    Runtime::Event<UIStackElement&> OnActivated;
    Runtime::Event<UIStackElement&> OnDisabled;
    Runtime::Event<UIStackElement&> OnBadgeStateChanged;

    // The element's badge exists and is active and shown.
    bool IsBadgeActive() const;
    // Squeezed below its preferred height by the column.
    bool IsScaled() const;

    bool IsActive() const;

    // The preferred height.
    float Height() const;

    StackGroupType Group() const { return _group; }

    void SetParts(StackGroupType group, Engine::Ref<Engine::UI::LayoutElement> layoutElement,
                  Engine::Ref<NotificationBadge> badge);

    template <class Self = UIStackElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_group", &Self::_group),
                          Field("_layoutElement", &Self::_layoutElement),
                          Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    StackGroupType _group = StackGroupType::None;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Runtime::ScopedSubscription _badgeChanged;
};

RUNTIME_TYPE_NAME(UIStackElement, "UIStackElement")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIStackElement);

class UIStackGroup final : public Engine::Behaviour {
public:
    using GroupType = StackGroupType;

    // Raised for each group as it folds and unfolds; the headless front end follows it.
    static Runtime::Event<const UIStackGroup&>& GroupingChanged();
    // Raised for each press of a group's button, once its elements have opened or collapsed.
    static Runtime::Event<const UIStackGroup&>& Toggled();

    void AddElement(UIStackElement& element);
    void ClearElements();
    // Activates the group and moves its elements under it, collapsed.
    void GroupElements();
    // Opens the elements and moves each right behind the group (so they end in reverse list
    // order), then deactivates the group.
    void UngroupElements();
    void Open();
    void Collapse();
    // The group button: collapses when opened, opens otherwise. Folding leaves the flag as it is.
    void OnClick();

    // Drops the elements that were destroyed.
    void DropDeadElements();

    float Height() const;

    int ElementsCount() const { return static_cast<int>(_elements.size()); }

    int ActiveElementsCount() const;
    float ElementsHeightSum() const;

    bool IsGroupAvailable() const { return ActiveElementsCount() > 1; }

    int Priority() const { return _priority; }

    bool IsGrouped() const { return _isGrouped; }

    bool IsOpened() const { return _isOpened; }

    GroupType Type() const { return _groupType; }

    const std::vector<Engine::Ref<UIStackElement>>& Elements() const { return _elements; }

    void SetParts(GroupType type, int priority, Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<NotificationBadge> badge,
                  Engine::Ref<Engine::UI::RectTransform> elementsParent);

    template <class Self = UIStackGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_groupType", &Self::_groupType),
                          Field("_priority", &Self::_priority), Field("_button", &Self::_button),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_elementsParent", &Self::_elementsParent)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeToBadges();
    void UpdateBadge();
    void SetElementsScale(float scale);

    GroupType _groupType = GroupType::None;
    int _priority = 0;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Ref<Engine::UI::RectTransform> _elementsParent;
    std::vector<Engine::Ref<UIStackElement>> _elements;
    bool _isGrouped = false;
    bool _isOpened = false;
    Runtime::ScopedSubscription _clicked;
    std::vector<Runtime::ScopedSubscription> _badgeChanges;
};

RUNTIME_TYPE_NAME(UIStackGroup, "UIStackGroup")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIStackGroup);

class UIElementsStackHandler final : public Engine::Behaviour {
public:
    void RegisterElement(UIStackElement& element);
    void UpdateLayout();
    // The sum of the spacers' heights.
    float GetFreeSpace() const;

    bool UpdateLayoutRequired() const { return _updateLayoutRequired; }

    void SetParts(Engine::Ref<Engine::UI::VerticalLayoutGroup> layoutGroup,
                  std::vector<Engine::Ref<UIStackGroup>> groups,
                  std::vector<Engine::Ref<Engine::UI::LayoutElement>> spaces);

    template <class Self = UIElementsStackHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_verticalLayoutGroup", &Self::_verticalLayoutGroup),
                          Field("_groups", &Self::_groups), Field("_spaces", &Self::_spaces)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void BuildGroupsByType();
    void Rebuild();
    // The live groups, highest priority first; equal priorities keep their template order.
    std::vector<UIStackGroup*> GroupsByPriority() const;

    Engine::Ref<Engine::UI::VerticalLayoutGroup> _verticalLayoutGroup;
    std::vector<Engine::Ref<UIStackGroup>> _groups;
    std::vector<Engine::Ref<Engine::UI::LayoutElement>> _spaces;
    std::vector<Engine::Ref<UIStackElement>> _elements;
    std::map<StackGroupType, Engine::Ref<UIStackGroup>> _groupsByType;
    bool _updateLayoutRequired = false;
    bool _wasActive = false;
    std::vector<Runtime::ScopedSubscription> _elementChanges;
};

RUNTIME_TYPE_NAME(UIElementsStackHandler, "UIElementsStackHandler")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIElementsStackHandler);

// The component types above, for the scenes that name them.
void RegisterStackGroupComponentTypes();

}  // namespace Game
