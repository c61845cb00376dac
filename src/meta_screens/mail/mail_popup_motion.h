#pragma once

// The inbox's and the letter screen's shared motion, on real time with the screen as the tweens'
// id: in, the dimming image to half opacity and the popup from a tenth to its full size (at once
// when asked); out, both to nothing, then `done`.

#include <functional>

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Game::MailPopupMotion {

void In(const void* id, Engine::UI::Image* blocker, Engine::UI::CanvasGroup* popup,
        bool immediately);

void Out(const void* id, Engine::UI::Image* blocker, Engine::UI::CanvasGroup* popup,
         std::function<void()> done);

}  // namespace Game::MailPopupMotion
