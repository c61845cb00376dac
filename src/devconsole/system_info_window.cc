/*
 * Gathers facts about the build and the device into sections of records, then turns them into rows
 * of controls and plain-text reports. The constructor fills the standard sections;
 * OnConsoleInitialize later walks the same list once to build the controls. Reports are written
 * from the records at the moment a copy button is clicked, not from the controls. The advertising
 * identifier is the exception: it is requested when its row is built, and its answer arrives
 * through a callback that updates the row.
 */
#include "devconsole/system_info_window.h"

#include <algorithm>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "platform/engine/application_info.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/format.h"
#include "platform/runtime/string_utils.h"

namespace Halden::DevConsole {

namespace {

// Only a starting size that spares early reallocations; a longer report still grows as needed.
constexpr std::size_t kReportCapacity = 512;

std::shared_ptr<ConsoleButton> AddCopyButton(IConsoleContainerWidget& container, std::string text) {
    return LayoutWidthApiExtensions::SetFixedWidth(
        ConsoleButtonExtensions::AddButton(container, std::move(text)),
        SystemInfoWindow::CopyButtonWidth);
}

}  // namespace

void SystemInfoWindow::Record::CreateView(IConsoleContainerWidget& window) {
    // The row is left out on screen only; WriteToReport still writes the name with nothing after
    // it.
    if (_value.empty()) {
        return;
    }
    auto row = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    row->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    AddPropertyNameView(*row);
    ConsoleTextExtensions::AddText(*row, _value);
}

void SystemInfoWindow::Record::WriteToReport(std::string& report) const {
    report += _name + ": " + _value + "\n";
}

void SystemInfoWindow::Record::AddPropertyNameView(IConsoleContainerWidget& layout) const {
    // The fixed width with right alignment makes the names of all rows end at the same place, so
    // the values line up in a column.
    LayoutWidthApiExtensions::SetFixedWidth(ConsoleTextExtensions::AddText(layout, _name + ":"),
                                            NameWidth)
        ->SetTextAlignment(Engine::UI::TextAnchor::MiddleRight)
        .SetColor(Engine::Color(189.0f / 255, 189.0f / 255, 1, 1));
}

void SystemInfoWindow::AdvertisingIdentifierRecord::CreateView(IConsoleContainerWidget& window) {
    auto row = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    AddPropertyNameView(*row);
    _text = LayoutWidthApiExtensions::SetFlexibleWidth(
        ConsoleTextExtensions::AddText(*row, "Requesting..."), 1);
    _copy = AddCopyButton(*row, "Copy");
    // Stays off until an identifier arrives, so that "Requesting..." or a failure text cannot be
    // copied.
    _copy->SetInteractable(false);
    _copy->AddClickHandler(
        [text = _text](ConsoleButton&) { ConsoleUtils::SetClipboard(text->Text()); });
    const bool requested = Engine::SystemInfo::RequestAdvertisingIdentifierAsync(
        [this, text = _text, copy = _copy](const std::string& identifier, bool,
                                           const std::string&) {
            if (identifier.empty()) {
                // Set in two places because the report reads the record's value while the row
                // shows the text control.
                SetValue("Failed to request");
                text->SetText("Failed to request");
            } else {
                text->SetText(identifier);
                copy->SetInteractable(true);
            }
        });
    if (!requested) {
        SetValue("Not supported");
        _text->SetText("Not supported");
    }
}

int SystemInfoWindow::Section::IndexOfRecord(const std::string& name) const {
    // Lowers ASCII letters only, so "type" finds "Type". With duplicates the first record wins.
    const std::string wanted = Runtime::ToLowerAscii(name);
    for (std::size_t i = 0; i < _records.size(); ++i) {
        if (Runtime::ToLowerAscii(_records[i]->Name()) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SystemInfoWindow::Section::AddRecord(std::shared_ptr<Record> record) {
    // Names are not checked here: a second record of the same name is kept, but lookups by name
    // reach only the first.
    _records.push_back(std::move(record));
}

void SystemInfoWindow::Section::AddRecord(std::string name, std::string value) {
    AddRecord(std::make_shared<Record>(std::move(name), std::move(value)));
}

bool SystemInfoWindow::Section::RemoveRecord(const std::string& name) {
    const int index = IndexOfRecord(name);
    if (index < 0) {
        return false;
    }
    // Removes one record; a later duplicate then becomes the one found by that name.
    _records.erase(_records.begin() + index);
    return true;
}

void SystemInfoWindow::Section::AddOrReplaceRecord(const std::string& name,
                                                   std::shared_ptr<Record> record) {
    const int index = IndexOfRecord(name);
    if (index < 0) {
        AddRecord(std::move(record));
    } else {
        // The name serves only to find the place. The new record keeps its own name, so if the two
        // differ it is found by its own from now on.
        _records[static_cast<std::size_t>(index)] = std::move(record);
    }
}

void SystemInfoWindow::Section::AddOrReplaceRecord(const std::string& name, std::string value) {
    // The new record takes the spelling passed in: replacing "RAM" by way of "ram" shows "ram"
    // afterwards.
    AddOrReplaceRecord(name, std::make_shared<Record>(name, std::move(value)));
}

// Adds the header alone; the rows of the records are added by OnConsoleInitialize, straight to the
// window.
void SystemInfoWindow::Section::CreateView(IConsoleContainerWidget& window) {
    if (!window.Widgets().empty()) {
        ConsoleSpaceExtensions::AddSpace(window, 20);
        SplitterExtensions::AddSplitter(window);
    }
    auto header = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    ConsoleTextExtensions::AddText(*header, _name);
    // Takes up the free width, which pushes the button to the far end of the header.
    ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*header);
    // The report is put together on each click, so it holds the records as they are then.
    AddCopyButton(*header, "Copy")->AddClickHandler([this](ConsoleButton&) {
        std::string report;
        report.reserve(kReportCapacity);
        WriteToReport(report);
        ConsoleUtils::SetClipboard(std::move(report));
    });
}

void SystemInfoWindow::Section::WriteToReport(std::string& report) const {
    // For "CPU" this writes "CPU" and, on the next line, "===".
    report += _name + "\n" + std::string(_name.size(), '=') + "\n";
    for (const std::shared_ptr<Record>& record : _records) {
        record->WriteToReport(report);
    }
}

SystemInfoWindow::SystemInfoWindow() {
    SetCaption("System Info");
    SetSpacing(10);
    using Engine::SystemInfo;
    const std::shared_ptr<Section> project = GetOrAddSection("Project");
    project->AddRecord("Version", Engine::ApplicationInfo::Version());
    project->AddRecord("App id", Engine::ApplicationInfo::Identifier());
    project->AddRecord("Engine version", Engine::ApplicationInfo::EngineVersion());
    const std::shared_ptr<Section> device = GetOrAddSection("Device");
    device->AddRecord("Name", SystemInfo::DeviceName());
    device->AddRecord("Type", SystemInfo::DeviceType());
    device->AddRecord("Model", SystemInfo::DeviceModel());
    device->AddRecord("OS", SystemInfo::OperatingSystem());
    device->AddRecord("RAM", std::to_string(SystemInfo::SystemMemorySize()));
    const std::shared_ptr<Section> cpu = GetOrAddSection("CPU");
    cpu->AddRecord("Type", SystemInfo::ProcessorType());
    cpu->AddRecord("Cores", std::to_string(SystemInfo::ProcessorCount()));
    cpu->AddRecord("Frequency", std::to_string(SystemInfo::ProcessorFrequency()));
    const std::shared_ptr<Section> gpu = GetOrAddSection("GPU");
    gpu->AddRecord("Vendor", SystemInfo::GraphicsDeviceVendor());
    gpu->AddRecord("Graphics API", SystemInfo::GraphicsDeviceVersion());
    gpu->AddRecord("VRAM", std::to_string(SystemInfo::GraphicsMemorySize()));
    gpu->AddRecord("MT rendering", SystemInfo::GraphicsMultiThreaded() ? "True" : "False");
    // Dividing by 10.0 keeps the decimal: a level of 45 gives "4.5", where whole-number division
    // would give 4.
    gpu->AddRecord("Shader level",
                   Runtime::FormatValue(SystemInfo::GraphicsShaderLevel() / 10.0, "N1"));
    // Creates "Misc" already here, so sections the game adds later stand behind it until
    // OnConsoleInitialize moves it.
    MiscSection()->AddRecord(std::make_shared<AdvertisingIdentifierRecord>());
}

int SystemInfoWindow::IndexOfSection(const std::string& name) const {
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        // Unlike record names, case matters: GetOrAddSection("device") adds a new section beside
        // "Device".
        if (_sections[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SystemInfoWindow::ContainsSection(const std::string& name) const {
    return IndexOfSection(name) >= 0;
}

std::shared_ptr<SystemInfoWindow::Section>
SystemInfoWindow::GetSection(const std::string& name) const {
    const int index = IndexOfSection(name);
    return index < 0 ? nullptr : _sections[static_cast<std::size_t>(index)];
}

std::shared_ptr<SystemInfoWindow::Section> SystemInfoWindow::AddSection(std::string name) {
    auto section = std::make_shared<Section>(std::move(name));
    // Does not look for an existing section of that name; GetOrAddSection is the call that avoids
    // duplicates.
    _sections.push_back(section);
    return section;
}

void SystemInfoWindow::AddSection(std::shared_ptr<Section> section) {
    _sections.push_back(std::move(section));
}

std::shared_ptr<SystemInfoWindow::Section>
SystemInfoWindow::GetOrAddSection(const std::string& name) {
    std::shared_ptr<Section> section = GetSection(name);
    return section != nullptr ? section : AddSection(name);
}

const std::shared_ptr<SystemInfoWindow::Section>& SystemInfoWindow::MiscSection() {
    if (_miscSection == nullptr) {
        // Looked up by name first, so a section already called "Misc" is taken over instead of
        // doubled. Sections are never removed, so the kept pointer stays in the list.
        _miscSection = GetOrAddSection(MiscSectionName);
    }
    return _miscSection;
}

std::string SystemInfoWindow::CreateReport() const {
    std::string report;
    report.reserve(kReportCapacity);
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        if (i > 0) {
            report += "\n";
        }
        _sections[i]->WriteToReport(report);
    }
    return report;
}

void SystemInfoWindow::OnConsoleInitialize(IDevConsoleDesigner& /*console*/) {
    const int misc = IndexOfSection(MiscSectionName);
    if (misc >= 0) {
        // Moves "Misc" to the end and keeps the order of the rest: Project, Device, CPU, GPU,
        // Misc, Game becomes Project, Device, CPU, GPU, Game, Misc. If it is already last nothing
        // changes. The list itself is reordered, so reports follow the new order too.
        std::rotate(_sections.begin() + misc, _sections.begin() + misc + 1, _sections.end());
    }
    for (const std::shared_ptr<Section>& section : _sections) {
        section->CreateView(*this);
        for (const std::shared_ptr<Record>& record : section->Records()) {
            // A virtual call, through which the advertising identifier gets requested. A record's
            // CreateView must not add or remove records of its section, as that would invalidate
            // this loop.
            record->CreateView(*this);
        }
    }
    SplitterExtensions::AddSplitter(*this);
    auto buttons = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    buttons->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    AddCopyButton(*buttons, "Copy All")->AddClickHandler([this](ConsoleButton&) {
        ConsoleUtils::SetClipboard(CreateReport());
    });
}

std::shared_ptr<SystemInfoWindow>
SystemInfoWindowExtensions::AddSystemInfoWindow(IConsoleContainerWidget& page) {
    auto window = std::make_shared<SystemInfoWindow>();
    page.AddWidget(window);
    // Returned so that the caller can go on adding sections and records before the console
    // initializes.
    return window;
}

}  // namespace Halden::DevConsole
