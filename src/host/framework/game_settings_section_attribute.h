#pragma once

// Editor annotations of settings fields and enumeration values. They only hold their values.

#include <optional>
#include <string>

#include "platform/runtime/exception.h"

namespace Loomwork {

// Groups a settings field under a named section of the settings editor.
class GameSettingsSectionAttribute {
public:
    GameSettingsSectionAttribute() = default;

    // Fails with an argument-null error for "name" when `name` is empty.
    explicit GameSettingsSectionAttribute(std::string name) : _name(std::move(name)) {
        if (_name->empty()) {
            throw Runtime::ArgumentNullException("name");
        }
    }

    const std::optional<std::string>& Name() const { return _name; }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int value) { _sortingOrder = value; }

private:
    std::optional<std::string> _name;
    int _sortingOrder = 0;
};

// The name the editor shows for an enumeration value.
class CustomEnumNameAttribute {
public:
    explicit CustomEnumNameAttribute(std::string displayName)
        : _displayName(std::move(displayName)) {}

    const std::string& DisplayName() const { return _displayName; }

private:
    std::string _displayName;
};

// Marks an enumeration field that the editor edits through a searchable list.
class SearchableEnumAttribute {};

}  // namespace Loomwork
