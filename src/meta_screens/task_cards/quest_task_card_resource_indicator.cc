/*
 * Shows one resource's icon with a formatted amount. Init sets the icon and passes the number on
 * to UpdateAmount, which later changes can call alone, leaving the icon as it is.
 */
#include "meta_screens/task_cards/quest_task_card_resource_indicator.h"

#include <utility>

#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void QuestTaskCardResourceIndicator::SetParts(Engine::Ref<Engine::UI::Image> icon,
                                              Engine::Ref<Engine::UI::UIText> amount) {
    _icon = std::move(icon);
    _amountText = std::move(amount);
}

void QuestTaskCardResourceIndicator::Init(ResourceType type, int amount) {
    _type = type;
    if (_icon) {
        const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(type);
        // A resource with no icon in the settings clears the image, so an icon from an earlier
        // Init doesn't stay beside the new amount.
        _icon->SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset())
                                           : nullptr);
    }
    UpdateAmount(amount);
}

void QuestTaskCardResourceIndicator::UpdateAmount(int amount) {
    // Stored ahead of the check, so Amount() is current even when no text part is set.
    _amount = amount;
    if (_amountText) {
        _amountText->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(amount));
    }
}

RUNTIME_RECORD_CONVERSIONS(QuestTaskCardResourceIndicator)
ENGINE_COMPONENT_TYPE(QuestTaskCardResourceIndicator)

}  // namespace Game
