#pragma once

// The resource icons of the settings on images.

#include "resources/resource_type.h"

namespace Engine::UI {
class Image;
}

namespace Game {

// Shows the settings' icon of `type`; an image of a type without an icon is left as it is.
void SetResourceIcon(Engine::UI::Image& image, ResourceType type);

}  // namespace Game
