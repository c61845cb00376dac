/*
 * Builds a flat list of reward widgets by copying two templates under one parent, and keeps a
 * reference to each copy so that the next build can destroy it. Show starts from Clear, so lists
 * never add up across refreshes. Resource views come first and cards after them, and their total
 * decides where the parent's pivot sits.
 */
#include "hero_screens/afk_raid/afk_patrol_reward_views.h"

#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/equipment_item_cards.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "resources/equipment_item.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

AfkPatrolRewardViews::AfkPatrolRewardViews(Engine::Ref<MailGiftItem> resourceTemplate,
                                           Engine::Ref<EquipmentItemCard> cardTemplate,
                                           Engine::Ref<Engine::UI::RectTransform> parent)
    : _resourceTemplate(std::move(resourceTemplate))
    , _cardTemplate(std::move(cardTemplate))
    , _parent(std::move(parent)) {}

void AfkPatrolRewardViews::Clear() {
    for (const auto& view : _resources) {
        Engine::Object::Destroy(view->SceneObject().Get());
    }
    for (const auto& card : _items) {
        Engine::Object::Destroy(card->SceneObject().Get());
    }
    _resources.clear();
    _items.clear();
}

void AfkPatrolRewardViews::Show(const TolerantEnumMap<ResourceType, int>& resources,
                                const std::vector<EquipmentItem>& items) {
    Clear();
    // The old views are gone by now, so an empty map leaves a blank list, with the parent's pivot
    // as it was.
    if (resources.empty()) {
        return;
    }
    Engine::Transform* parent = _parent ? &_parent->Transform() : nullptr;
    using Tarn::Extensions::EngineClassesExtensions;
    if (_resourceTemplate) {
        for (const auto& [type, amount] : resources) {
            Engine::Ref<MailGiftItem> view =
                EngineClassesExtensions::Instantiate(*_resourceTemplate, parent);
            // The raid screen hides its templates, so a copy is switched on explicitly.
            view->SceneObject()->SetActive(true);
            view->SceneObject()->SetName(Runtime::EnumName(type));
            const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
            view->SetIcon(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
            view->SetAmount(amount);
            _resources.push_back(view);
        }
    }
    if (_cardTemplate) {
        for (const EquipmentItem& item : items) {
            Engine::Ref<EquipmentItemCard> card =
                EngineClassesExtensions::Instantiate(*_cardTemplate, parent);
            // The card gets its own copy, because the caller's vector may be a temporary.
            card->Initialize(std::make_shared<EquipmentItem>(EquipmentItem::CopyOf(item)));
            card->MarkedSeen();
            card->SceneObject()->SetActive(true);
            _items.push_back(card);
        }
    }
    if (_parent) {
        const std::size_t views = _resources.size() + _items.size();
        // With CentredViews at 8, five resources and three cards give a pivot of 0.5; a ninth view
        // gives 1.0. The position then returns to zero, so an earlier offset does not carry over.
        _parent->SetPivot({0.5f, views > CentredViews ? 1.0f : 0.5f});
        _parent->SetAnchoredPosition({0, 0});
    }
}

}  // namespace Game
