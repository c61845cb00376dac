#pragma once

// Sets a graphic's colour alpha, keeping red, green and blue.

namespace Engine::UI {
class Graphic;
}

namespace Loomwork::UI {

void SetGraphicAlpha(Engine::UI::Graphic& graphic, float alpha);

}  // namespace Loomwork::UI
