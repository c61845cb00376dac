#pragma once

// The reward list both idle-raid screens show: one gift view per resource (its icon and "x{n}")
// and one card per item, under one container. A list without resources shows nothing at all, its
// items included; a long list grows down from the top of its viewport, a short one sits in the
// middle.

#include <vector>

#include "platform/engine/ref.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class EquipmentItem;
class EquipmentItemCard;
class MailGiftItem;

class AfkPatrolRewardViews {
public:
    // More views than this pin the list to the top.
    static constexpr int CentredViews = 8;

    AfkPatrolRewardViews() = default;

    // The templates stay where they are (the owner hides them); the views go under `parent`.
    AfkPatrolRewardViews(Engine::Ref<MailGiftItem> resourceTemplate,
                         Engine::Ref<EquipmentItemCard> cardTemplate,
                         Engine::Ref<Engine::UI::RectTransform> parent);

    // Destroys the old views and makes the new ones.
    void Show(const TolerantEnumMap<ResourceType, int>& resources,
              const std::vector<EquipmentItem>& items);

    void Clear();

    const std::vector<Engine::Ref<MailGiftItem>>& Resources() const { return _resources; }

    const std::vector<Engine::Ref<EquipmentItemCard>>& Items() const { return _items; }

private:
    Engine::Ref<MailGiftItem> _resourceTemplate;
    Engine::Ref<EquipmentItemCard> _cardTemplate;
    Engine::Ref<Engine::UI::RectTransform> _parent;
    std::vector<Engine::Ref<MailGiftItem>> _resources;
    std::vector<Engine::Ref<EquipmentItemCard>> _items;
};

}  // namespace Game
