#pragma once

// The developer console's window "Graphics": the renderer's anti-aliasing, shadows, shadow
// resolution and vertical sync, the screen's resolution and the target frame rate, each a
// dropdown that applies a pick at once. Built once; the selections show the values of the
// build and are not read again. A value that no item carries selects nothing.
//
// "Resolutions" lists the screen's supported modes in the engine's order as "{height}x{width}
// {rate}Hz", the rate rounded to whole hertz (halves to even); "Target Frame Rate" offers
// "Unlimited" (-1) and then each distinct rate of those modes, ascending.

#include <memory>

#include "devconsole/console_dropdowns.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/quality_settings.h"

namespace Loomwork {

class GraphicsConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    GraphicsConsoleWindow();

    const std::shared_ptr<Halden::DevConsole::IntDropdown>& AntiAliasing() const {
        return _antiAliasing;
    }

    const std::shared_ptr<Halden::DevConsole::IntDropdown>& Resolutions() const {
        return _resolutions;
    }

    const std::shared_ptr<Halden::DevConsole::IntDropdown>& TargetFrameRate() const {
        return _targetFrameRate;
    }

private:
    // Logs "Switch to resolution {height}x{width} {rate}Hz" and switches to the picked mode,
    // keeping the full-screen mode.
    void OnResolutionChanged(const Halden::DevConsole::IntDropdown& sender) const;

    // The resolutions' and the frame rates' items, the current ones selected.
    void FillResolutions();

    std::shared_ptr<Halden::DevConsole::IntDropdown> _antiAliasing;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<Engine::ShadowQuality>> _shadows;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<Engine::ShadowResolution>> _shadowResolution;
    std::shared_ptr<Halden::DevConsole::IntDropdown> _vSync;
    std::shared_ptr<Halden::DevConsole::IntDropdown> _resolutions;
    std::shared_ptr<Halden::DevConsole::IntDropdown> _targetFrameRate;
};

}  // namespace Loomwork
