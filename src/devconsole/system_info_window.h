#pragma once

// The console window of facts about the build and the device: named sections of name-value
// records ("Project", "Device", "CPU", "GPU", then "Misc" with the advertising identifier). The
// game adds sections and records, or replaces records by name, until the console initializes;
// the controls are built then, once, so later changes reach only the copied reports. Each
// section's "Copy" and the window's "Copy All" put a plain-text report on the clipboard.

#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"

namespace Halden::DevConsole {

class ConsoleButton;
class ConsoleText;

class SystemInfoWindow final : public CustomConsoleWindow, public IConsoleInitializeHandler {
public:
    static constexpr float CopyButtonWidth = 150;
    static constexpr const char* MiscSectionName = "Misc";

    class Record {
    public:
        static constexpr float NameWidth = 250;

        Record(std::string name, std::string value)
            : _name(std::move(name))
            , _value(std::move(value)) {}

        virtual ~Record() = default;

        const std::string& Name() const { return _name; }

        const std::string& Value() const { return _value; }

        // A row of the name and the value; none for an empty value.
        virtual void CreateView(IConsoleContainerWidget& window);

        // "Name: Value" and a line feed, an empty value included.
        void WriteToReport(std::string& report) const;

    protected:
        void SetValue(std::string value) { _value = std::move(value); }

        void AddPropertyNameView(IConsoleContainerWidget& layout) const;

    private:
        std::string _name;
        std::string _value;
    };

    // "IDFA": "N/A" until the platform answers; "Not supported" where it has none, "Failed to
    // request" for an empty answer. A received identifier is shown and copied by the row's own
    // button; the reported value stays "N/A".
    class AdvertisingIdentifierRecord final : public Record {
    public:
        AdvertisingIdentifierRecord() : Record("IDFA", "N/A") {}

        void CreateView(IConsoleContainerWidget& window) override;

    private:
        std::shared_ptr<ConsoleText> _text;
        std::shared_ptr<ConsoleButton> _copy;
    };

    class Section {
    public:
        explicit Section(std::string name) : _name(std::move(name)) {}

        const std::string& Name() const { return _name; }

        const std::vector<std::shared_ptr<Record>>& Records() const { return _records; }

        // Record names compare ignoring case; -1 when there is none.
        [[nodiscard]] int IndexOfRecord(const std::string& name) const;

        void AddRecord(std::shared_ptr<Record> record);
        void AddRecord(std::string name, std::string value);
        bool RemoveRecord(const std::string& name);
        // The record found by name takes the new one, in its place; else it is appended.
        void AddOrReplaceRecord(const std::string& name, std::shared_ptr<Record> record);
        void AddOrReplaceRecord(const std::string& name, std::string value);

        // The header (after a space and a line unless the window is still empty) with "Copy".
        void CreateView(IConsoleContainerWidget& window);

        // The name, a line of "=" as long, then each record.
        void WriteToReport(std::string& report) const;

    private:
        std::string _name;
        std::vector<std::shared_ptr<Record>> _records;
    };

    // Collects the standard sections.
    SystemInfoWindow();

    const std::vector<std::shared_ptr<Section>>& Sections() const { return _sections; }

    // Section names compare exactly; -1 when there is none.
    [[nodiscard]] int IndexOfSection(const std::string& name) const;
    [[nodiscard]] bool ContainsSection(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<Section> GetSection(const std::string& name) const;
    std::shared_ptr<Section> AddSection(std::string name);
    void AddSection(std::shared_ptr<Section> section);
    std::shared_ptr<Section> GetOrAddSection(const std::string& name);
    const std::shared_ptr<Section>& MiscSection();

    // Every section's report, an empty line between two.
    [[nodiscard]] std::string CreateReport() const;

    // Builds the controls: "Misc" last, the sections and records, a line and "Copy All".
    void OnConsoleInitialize(IDevConsoleDesigner& console) override;

private:
    std::vector<std::shared_ptr<Section>> _sections;
    std::shared_ptr<Section> _miscSection;
};

class SystemInfoWindowExtensions {
public:
    SystemInfoWindowExtensions() = delete;

    static std::shared_ptr<SystemInfoWindow> AddSystemInfoWindow(IConsoleContainerWidget& page);
};

}  // namespace Halden::DevConsole
