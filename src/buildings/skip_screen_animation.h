#pragma once

// The opening and closing of the skip screens' panels, on unscaled time and tagged with the
// screen: the panel fades in and grows from nothing (ease-out-back) while its shade fades in,
// and fades out and shrinks (ease-out-exponential) while the shade fades out; `then` runs when
// the panel's animation ends (at once without a panel).

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"

namespace Game::SkipScreenAnimation {

// Panel and shade transparent, the panel scaled to nothing.
void Prepare(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
             const Engine::Ref<Engine::UI::CanvasGroup>& shade);

void Open(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
          const Engine::Ref<Engine::UI::CanvasGroup>& shade, const Engine::TweenId& screen,
          std::function<void()> then);

void Close(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
           const Engine::Ref<Engine::UI::CanvasGroup>& shade, const Engine::TweenId& screen,
           std::function<void()> then);

}  // namespace Game::SkipScreenAnimation
