#pragma once

// The console's built-in asset "Halden.DevConsole/InternalResources" (under ResourcesRoot, with
// the console's other built-in data): the log page's record icons and their tints. Instance() loads
// it once per data folder and keeps it while it lives; without the asset (or with an unreadable
// one, reported once) the console tints with colours built in, so its log still shows.
//
//     icon.SetColor(InternalResources::Instance().WarningIconColor());

#include <string>
#include <tuple>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

class InternalResources final : public Engine::ScriptableObject {
public:
    static constexpr const char* ResourcesRoot = "Halden.DevConsole";

    static const InternalResources& Instance();

    // "Halden.DevConsole/" followed by `path`.
    [[nodiscard]] static std::string PathOf(const std::string& path);

    // None without the asset: the lines show their tints alone.
    const Engine::Ref<Engine::Sprite>& InfoIcon() const { return _infoIcon; }

    const Engine::Ref<Engine::Sprite>& WarningIcon() const { return _warningIcon; }

    const Engine::Ref<Engine::Sprite>& ErrorIcon() const { return _errorIcon; }

    const Engine::Color& InfoIconColor() const { return _infoIconColor; }

    const Engine::Color& WarningIconColor() const { return _warningIconColor; }

    const Engine::Color& ErrorIconColor() const { return _errorIconColor; }

    template <class Self = InternalResources>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_infoIcon", &Self::_infoIcon),
                          Field("_warningIcon", &Self::_warningIcon),
                          Field("_errorIcon", &Self::_errorIcon),
                          Field("_infoIconColor", &Self::_infoIconColor),
                          Field("_warningIconColor", &Self::_warningIconColor),
                          Field("_errorIconColor", &Self::_errorIconColor)};
    }

private:
    Engine::Ref<Engine::Sprite> _infoIcon;
    Engine::Ref<Engine::Sprite> _warningIcon;
    Engine::Ref<Engine::Sprite> _errorIcon;
    Engine::Color _infoIconColor{0.8f, 0.8f, 0.8f, 1};
    Engine::Color _warningIconColor{1, 0.9f, 0.2f, 1};
    Engine::Color _errorIconColor{1, 0.3f, 0.3f, 1};
};

RUNTIME_TYPE_NAME(InternalResources, "Halden.DevConsole.InternalResources");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InternalResources);

}  // namespace Halden::DevConsole
