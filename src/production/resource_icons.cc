/*
 * Puts the settings' icon on an image, leaving the present sprite when the type has no entry or
 * the entry no asset.
 */
#include "production/resource_icons.h"

#include "platform/engine/ui/image.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void SetResourceIcon(Engine::UI::Image& image, ResourceType type) {
    const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
    if (icon != nullptr && icon->Asset()) {
        image.SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
    }
}

}  // namespace Game
