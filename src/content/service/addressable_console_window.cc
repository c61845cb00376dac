/*
 * Builds the console window that lets a developer steer content downloads and read the state of
 * the download cache. The constructor lays the widgets out once and wires their handlers; the
 * handlers fetch the development service when they fire, so the window keeps no service of its
 * own. Opening the console copies the service's state into the switches, then UpdateCacheInfo
 * fills the cache figures, which the "Update" button can refresh later. BytesToString turns those
 * byte counts into short text.
 */
#include "content/service/addressable_console_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/service/addressable_service.h"
#include "platform/content/addressables.h"
#include "platform/engine/color.h"
#include "platform/runtime/culture_info.h"

namespace Loomwork::Addressable {

namespace {

namespace Console = Halden::DevConsole;

// Returns the value text of a new labelled row, so that the caller can keep it and overwrite it.
// It reads "N/A" until UpdateCacheInfo first runs.
std::shared_ptr<Console::ConsoleText> AddCacheProperty(Console::IConsoleContainerWidget& parent,
                                                       std::string name) {
    auto text = Console::ConsoleTextExtensions::AddLabelProperty(parent, std::move(name), "N/A");
    text->SetColor(Engine::Color(189.0f / 255.0f, 189.0f / 255.0f, 1.0f, 1.0f))
        .SetTextAlignment(Engine::UI::TextAnchor::MiddleRight);
    return Console::LayoutWidthApiExtensions::SetFixedWidth(text, 200);
}

}  // namespace

AddressableConsoleWindow::AddressableConsoleWindow() {
    SetCaption("Content Delivery");
    _allowInternetAccess =
        Console::ValueChangedApiExtensions::AddValueChangedHandler<Console::ConsoleToggle>(
            Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Allow Internet Access"),
            [](Console::ConsoleToggle& toggle) {
                // Asked for at each change, because the window can be built before a service
                // exists; with none the change is dropped.
                if (const auto& debug = AddressableService::Debug()) {
                    debug->SetAllowInternetAccess(toggle.Value());
                }
            });
    _forceFailDownloading =
        Console::ValueChangedApiExtensions::AddValueChangedHandler<Console::ConsoleToggle>(
            Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Force Fail Downloading"),
            [](Console::ConsoleToggle& toggle) {
                if (const auto& debug = AddressableService::Debug()) {
                    debug->SetForceFailDownloading(toggle.Value());
                }
            });
    _cancelDownloading =
        Console::ConsoleButtonExtensions::AddButton(*this, "Cancel All Downloading Tasks");
    _cancelDownloading->AddClickHandler([](Console::ConsoleButton&) {
        if (const auto& debug = AddressableService::Debug()) {
            debug->CancelDownloading();
        }
    });
    // The tests find widgets by position: switches at 0 and 1, the button at 2, this space at 3,
    // the heading at 4 and the columns at 5. Inserting a widget above shifts them.
    Console::ConsoleSpaceExtensions::AddSpace(*this, -1);
    Console::ConsoleTextExtensions::AddText(*this, "Cache");
    auto columns = Console::ConsoleColumnsLayoutExtensions::AddColumnsLayout(*this);
    columns->SetFillMode(Console::ColumnsLayoutFillMode::ByColumns).SetColumnsCount(2);
    _cacheValid = AddCacheProperty(*columns, "Cache Valid");
    _cacheTotalSpace = AddCacheProperty(*columns, "Total Space");
    _cacheFreeSpace = AddCacheProperty(*columns, "Free Space");
    _cacheOccupiedSpace = AddCacheProperty(*columns, "Occupied Space");
    Console::ConsoleButtonExtensions::AddButton(*this, "Update")
        ->AddClickHandler([this](Console::ConsoleButton&) { UpdateCacheInfo(); });
}

void AddressableConsoleWindow::OnConsoleOpening() {
    if (AddressableService::Registered() == nullptr) {
        SetInteractable(false);
    }
    const std::shared_ptr<IAddressableServiceDebug>& debug = AddressableService::Debug();
    // Without a development service this shows on and the forced failure below shows off, and both
    // are locked.
    _allowInternetAccess->SetValue(debug == nullptr || debug->AllowInternetAccess());
    _forceFailDownloading->SetValue(debug != nullptr && debug->ForceFailDownloading());
    _allowInternetAccess->SetInteractable(debug != nullptr);
    _forceFailDownloading->SetInteractable(debug != nullptr);
    UpdateCacheInfo();
    _cancelDownloading->SetInteractable(debug != nullptr);
}

void AddressableConsoleWindow::UpdateCacheInfo() {
    // A snapshot: the figures stay as they are until the next opening or a press of "Update".
    const Content::CacheInfo cache = Content::Addressables::CurrentCache();
    _cacheValid->SetText(cache.Valid ? "True" : "False");
    _cacheTotalSpace->SetText(BytesToString(cache.MaximumAvailableStorageSpace));
    _cacheFreeSpace->SetText(BytesToString(cache.SpaceFree));
    _cacheOccupiedSpace->SetText(BytesToString(cache.SpaceOccupied));
}

std::string AddressableConsoleWindow::BytesToString(std::int64_t size) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (size == 0) {
        return "0 B";
    }
    // Converted before the sign is dropped, so the smallest 64-bit value cannot overflow. The sign
    // is lost: -512 shows as "512 B".
    double magnitude = std::fabs(static_cast<double>(size));
    int unit = 0;
    // The bound keeps the index within the seven units. The largest 64-bit size is about 2^63,
    // which six divisions bring to 8, shown as "8 EB".
    while (magnitude >= 1024.0 && unit < 6) {
        magnitude /= 1024.0;
        ++unit;
    }
    // Halves go to the even neighbour: the default rounding mode.
    const double value = std::nearbyint(magnitude * 10.0) / 10.0;
    char text[64];
    // Whole values drop the decimal: 1048576 gives "1 MB", not "1.0 MB".
    if (value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f %s", value, kUnits[unit]);
        return text;
    }
    // One decimal, after the device's decimal separator.
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    // The value has a fraction here, so a point is present as long as the C locale writes one;
    // without it the replace would throw.
    std::string shown = text;
    const std::size_t point = shown.find('.');
    shown.replace(point, 1,
                  Runtime::CultureInfo::CurrentCulture()->NumberFormat().decimalSeparator);
    return shown;
}

}  // namespace Loomwork::Addressable
