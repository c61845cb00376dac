#pragma once

// Further layouts of the developer console: a grid of columns, an empty spacer, and a property
// row that shows a title beside its value.

#include <memory>
#include <string>

#include "devconsole/console_controls.h"
#include "devconsole/console_widget.h"

namespace Halden::DevConsole {

enum class ColumnsLayoutFillMode {
    ByRows = 0,
    ByColumns = 1,
};

class ConsoleColumnsLayout final : public ConsoleContainer {
public:
    ColumnsLayoutFillMode FillMode() const { return _fillMode; }

    ConsoleColumnsLayout& SetFillMode(ColumnsLayoutFillMode mode) {
        _fillMode = mode;
        return *this;
    }

    int ColumnsCount() const { return _columnsCount; }

    ConsoleColumnsLayout& SetColumnsCount(int value) {
        _columnsCount = value;
        return *this;
    }

private:
    ColumnsLayoutFillMode _fillMode = ColumnsLayoutFillMode::ByRows;
    int _columnsCount = 1;
};

class ConsoleSpace final : public ConsoleWidget {
public:
    explicit ConsoleSpace(float height) : _height(height) {}

    float Height() const { return _height; }

private:
    float _height;
};

// A row titled `Title()` whose one child is its value.
class ConsoleProperty final : public ConsoleContainer {
public:
    explicit ConsoleProperty(std::string title) : _title(std::move(title)) {}

    const std::string& Title() const { return _title; }

private:
    std::string _title;
};

class ConsoleColumnsLayoutExtensions {
public:
    ConsoleColumnsLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleColumnsLayout> AddColumnsLayout(ConsoleContainer& container) {
        return container.AddWidget(std::make_shared<ConsoleColumnsLayout>());
    }
};

class ConsoleSpaceExtensions {
public:
    ConsoleSpaceExtensions() = delete;

    static constexpr float kDefaultSpace = 10;

    // A negative `space` asks for the default height.
    static std::shared_ptr<ConsoleSpace> AddSpace(ConsoleContainer& container, float space) {
        return container.AddWidget(
            std::make_shared<ConsoleSpace>(space < 0 ? kDefaultSpace : space));
    }
};

class ConsolePropertyExtensions {
public:
    ConsolePropertyExtensions() = delete;

    // A property row titled `title` showing `text`; the text widget is handed back.
    static std::shared_ptr<ConsoleText> AddLabelProperty(ConsoleContainer& container,
                                                         std::string title, std::string text) {
        auto row = container.AddWidget(std::make_shared<ConsoleProperty>(std::move(title)));
        return ConsoleTextExtensions::AddText(*row, std::move(text));
    }
};

}  // namespace Halden::DevConsole
