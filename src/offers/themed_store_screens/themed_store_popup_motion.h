#pragma once

// How the themed stores' pop-ups appear: the shade to 0.8 and the content to full alpha in
// 0.2 s while the content grows from nothing with OutBack, on unscaled time with `owner` as the
// tweens' id; `shown` runs once the content has grown (at once without content).

#include <functional>

#include "platform/engine/ref.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Game {

void ShowThemedStorePopup(const void* owner, const Engine::Ref<Engine::UI::Image>& shade,
                          const Engine::Ref<Engine::UI::CanvasGroup>& content,
                          std::function<void()> shown);

}  // namespace Game
