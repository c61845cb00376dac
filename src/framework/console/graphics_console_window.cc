/*
 * Builds the dropdowns and links them to the engine's settings. Quality and frame-rate picks go
 * straight from the dropdown's value to a setter, while a resolution pick carries an index and
 * goes through OnResolutionChanged. The constructor creates the dropdowns first and then calls
 * FillResolutions, which gathers the resolution items and the distinct rates in one pass over the
 * screen's modes.
 */
#include "framework/console/graphics_console_window.h"

#include <cstddef>
#include <set>
#include <span>
#include <string>

#include "extensions/scene/target_frame_rate_utils.h"
#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"

namespace Loomwork {

namespace Console = Halden::DevConsole;

GraphicsConsoleWindow::GraphicsConsoleWindow() {
    SetCaption("Graphics");
    _antiAliasing = Console::IntDropdownExtensions::AddIntDropdownProperty(*this, "Anti Aliasing");
    // The item values are the numbers handed to the quality setting, so picking "SMAA 4x" passes
    // 4.
    _antiAliasing->AddItems({{0, "Disabled"}, {2, "SMAA 2x"}, {4, "SMAA 4x"}, {8, "SMAA 8x"}})
        .SetValue(Engine::QualitySettings::AntiAliasing())
        .AddValueChangedHandler([](Console::IntDropdown& dropdown) {
            Engine::QualitySettings::SetAntiAliasing(dropdown.Value());
        });

    _shadows = Console::EnumDropdownExtensions::AddEnumDropdownProperty<Engine::ShadowQuality>(
        *this, "Shadows");
    _shadows
        ->AddItems({{Engine::ShadowQuality::Disable, "Disabled"},
                    {Engine::ShadowQuality::HardOnly, "Hard Shadows Only"},
                    {Engine::ShadowQuality::All, "Hard and Soft Shadows"}})
        .SetValue(Engine::QualitySettings::Shadows())
        .AddValueChangedHandler([](Console::EnumDropdown<Engine::ShadowQuality>& dropdown) {
            Engine::QualitySettings::SetShadows(dropdown.Value());
        });

    _shadowResolution =
        Console::EnumDropdownExtensions::AddEnumDropdownProperty<Engine::ShadowResolution>(
            *this, "Shadows Resolution");
    _shadowResolution->SetValue(Engine::QualitySettings::GetShadowResolution())
        .AddValueChangedHandler([](Console::EnumDropdown<Engine::ShadowResolution>& dropdown) {
            Engine::QualitySettings::SetShadowResolution(dropdown.Value());
        });

    _vSync = Console::IntDropdownExtensions::AddIntDropdownProperty(*this, "V Sync");
    _vSync->AddItems({{0, "Disabled"}, {1, "Every VBlank"}, {2, "Every 2nd VBlank"}})
        .SetValue(Engine::QualitySettings::VSyncCount())
        .AddValueChangedHandler([](Console::IntDropdown& dropdown) {
            Engine::QualitySettings::SetVSyncCount(dropdown.Value());
        });

    _resolutions = Console::IntDropdownExtensions::AddIntDropdownProperty(*this, "Resolutions");
    // The handler holds a plain pointer to this window, so it must not run after the window is
    // gone.
    _resolutions->AddValueChangedHandler(
        [this](Console::IntDropdown& dropdown) { OnResolutionChanged(dropdown); });

    _targetFrameRate =
        Console::IntDropdownExtensions::AddIntDropdownProperty(*this, "Target Frame Rate");
    // "Unlimited" is the fallback selection: it stays unless FillResolutions finds the current
    // rate among the supported modes.
    _targetFrameRate->AddItem(-1, "Unlimited").SetSelectedItemIndex(0);
    _targetFrameRate->AddValueChangedHandler([](Console::IntDropdown& dropdown) {
        Engine::Application::SetTargetFrameRate(dropdown.Value());
    });
    // Comes last because it adds items to both _resolutions and _targetFrameRate, which must exist
    // by then.
    FillResolutions();
}

void GraphicsConsoleWindow::FillResolutions() {
    const Engine::Resolution current = Engine::Screen::CurrentResolution();
    const int currentRate = TargetFrameRateUtils::GetRefreshRate(current);
    const std::span<const Engine::Resolution> supported = Engine::Screen::Resolutions();
    // The set drops repeated rates and keeps them ascending, so modes at 90, 60 and 60 Hz give 60
    // and then 90.
    std::set<int> rates;
    for (std::size_t i = 0; i < supported.size(); ++i) {
        const Engine::Resolution& each = supported[i];
        const int rate = TargetFrameRateUtils::GetRefreshRate(each);
        // The item's value is the mode's index in the engine's list, which OnResolutionChanged
        // uses to find the mode again.
        _resolutions->AddItem(static_cast<int>(i),
                              Runtime::Format("{0}x{1} {2}Hz", each.height, each.width, rate));
        rates.insert(rate);
        // Rates are compared after rounding, so two modes of the same size at 59.94 and 60.5 Hz
        // both match a current 60 Hz. Each match selects again, and the last one stays selected.
        if (each.width == current.width && each.height == current.height && rate == currentRate) {
            _resolutions->SetSelectedItemIndex(static_cast<int>(i));
        }
    }
    for (const int rate : rates) {
        _targetFrameRate->AddItem(rate, Runtime::Format("{0}Hz", rate));
        if (rate == currentRate) {
            _targetFrameRate->SetValue(rate);
        }
    }
}

void GraphicsConsoleWindow::OnResolutionChanged(const Console::IntDropdown& sender) const {
    const std::span<const Engine::Resolution> supported = Engine::Screen::Resolutions();
    const int index = sender.Value();
    // The list is read anew on every pick, so the index is checked against its present length; a
    // negative or too large one changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= supported.size()) {
        return;
    }
    const Engine::Resolution& picked = supported[static_cast<std::size_t>(index)];
    Runtime::Console::Log(Runtime::Format("Switch to resolution {0}x{1} {2}Hz", picked.height,
                                          picked.width,
                                          TargetFrameRateUtils::GetRefreshRate(picked)));
    // Passes the mode's exact rate ratio, not the rounded rate of the log text, so 60000/1001
    // stays 60000/1001.
    Engine::Screen::SetResolution(picked.width, picked.height, Engine::Screen::GetFullScreenMode(),
                                  picked.refreshRateRatio);
}

}  // namespace Loomwork
