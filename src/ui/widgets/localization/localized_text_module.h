#pragma once

// Keeps a plain UI text showing its key's translation (or a custom text). Besides the shared
// rules it applies the language's font override and size multiplier to the text's own font, and
// for a right-to-left culture converts the text into visual order and mirrors its alignment.
// Font, size and alignment are assigned only when they differ from the text's. A label whose
// scene gives no key takes the scene's text as its key on its first enable.

#include <string>
#include <tuple>

#include "platform/engine/font.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module_base.h"

namespace Loomwork::Localization {

class LocalizedTextModule final : public LocalizedTextModuleBase<Engine::UI::UIText> {
public:
    LocalizedTextModule();

    // The text's own alignment, captured on the first enable.
    Engine::UI::TextAnchor Alignment() const { return _alignment; }

    void SetAlignment(Engine::UI::TextAnchor alignment);

    bool AllowFontOverriding() const { return _allowFontOverriding; }

    void SetAllowFontOverriding(bool value);

    bool AllowFontSizeOverriding() const { return _allowFontSizeOverriding; }

    void SetAllowFontSizeOverriding(bool value);

    bool AllowTextAlignmentOverriding() const { return _allowTextAlignmentOverriding; }

    void SetAllowTextAlignmentOverriding(bool value);

    // The scene's key: the text its label shows once the service is ready.
    const std::string& SceneKey() const { return Key(); }

    void SetSceneKey(const std::string& key) { SetKey(key); }

    template <class Self = LocalizedTextModule>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("key", &Self::SceneKey, &Self::SetSceneKey)};
    }

protected:
    void Redraw() override;
    void CaptureSceneText() override;

private:
    bool _allowFontOverriding = true;
    bool _allowFontSizeOverriding = true;
    bool _allowTextAlignmentOverriding = true;
    bool _captured = false;
    Engine::Ref<Engine::Font> _baseFont;
    int _baseFontSize = 0;
    Engine::UI::TextAnchor _alignment = Engine::UI::TextAnchor::UpperLeft;
};

RUNTIME_TYPE_NAME(LocalizedTextModule, "Loomwork.Localization.LocalizedTextModule")
// Looked up by many units: its key is made once, in localized_text_module.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(LocalizedTextModule);

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocalizedTextModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LocalizedTextModule);

}  // namespace Loomwork::Localization
