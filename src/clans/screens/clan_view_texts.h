#pragma once

// The clan views' optional labels: an unset label is a part the view does without.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"

namespace Game::Clans {

inline void SetClanViewText(const Engine::Ref<Engine::UI::UIText>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace Game::Clans
