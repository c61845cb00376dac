#pragma once

// Declarations that the game's data classes carry for the content editor: how a field is shown
// and constrained (array element titles, unit labels, fields available under a condition,
// drop-down choices, notes, read-only fields, layer choosers, interface-typed references). The
// running game acts on none of them, except FilePathAttribute, through which the serialized
// list assets find their built-in resource. Each stores its arguments in read-only accessors of
// the same names.
//
// A class declares its file path as a static member:
//     static constexpr Tarn::Inspector::FilePathAttribute
//     kFilePath{"Project/Resources/Lists/X.asset"};

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/runtime/type_info.h"

namespace Tarn::Inspector {

// Each element of an array field is titled by its member named `TitleVariableName`, between
// `Prefix` and `Postfix`.
class ArrayElementsAttribute {
public:
    constexpr explicit ArrayElementsAttribute(std::string_view titleVariableName,
                                              std::string_view prefix = "",
                                              std::string_view postfix = "")
        : _titleVariableName(titleVariableName)
        , _prefix(prefix)
        , _postfix(postfix) {}

    constexpr std::string_view TitleVariableName() const { return _titleVariableName; }

    constexpr std::string_view Prefix() const { return _prefix; }

    constexpr std::string_view Postfix() const { return _postfix; }

private:
    std::string_view _titleVariableName;
    std::string_view _prefix;
    std::string_view _postfix;
};

// An array of weights shown against the total named by `TotalWeightProperty`.
class ArrayOddsAttribute {
public:
    constexpr explicit ArrayOddsAttribute(std::string_view totalWeightProperty,
                                          std::optional<std::string_view> customLabel = {},
                                          bool useNumeration = true,
                                          bool isHumanReadableNumeration = true)
        : _totalWeightProperty(totalWeightProperty)
        , _customLabel(customLabel)
        , _useNumeration(useNumeration)
        , _isHumanReadableNumeration(isHumanReadableNumeration) {}

    constexpr std::string_view TotalWeightProperty() const { return _totalWeightProperty; }

    constexpr std::optional<std::string_view> CustomLabel() const { return _customLabel; }

    constexpr bool UseNumeration() const { return _useNumeration; }

    constexpr bool IsHumanReadableNumeration() const { return _isHumanReadableNumeration; }

private:
    std::string_view _totalWeightProperty;
    std::optional<std::string_view> _customLabel;
    bool _useNumeration;
    bool _isHumanReadableNumeration;
};

// The field may be edited only when the fixed flag is on, or while the bool member named
// `PropertyName` is true (false with `Invert`); `Hide` hides the field instead of locking it.
class AvailableIfAttribute {
public:
    constexpr explicit AvailableIfAttribute(bool isAvailable, bool hide = false)
        : _isAvailable(isAvailable)
        , _hide(hide) {}

    constexpr explicit AvailableIfAttribute(std::string_view propertyName, bool invert = false,
                                            bool hide = false)
        : _propertyName(propertyName)
        , _hide(hide)
        , _invert(invert) {}

    constexpr bool IsAvailable() const { return _isAvailable; }

    constexpr std::string_view PropertyName() const { return _propertyName; }

    constexpr bool Hide() const { return _hide; }

    constexpr bool Invert() const { return _invert; }

private:
    bool _isAvailable = false;
    std::string_view _propertyName;
    bool _hide;
    bool _invert = false;
};

// A public static function of a type, found by name (the C++ form of looking a method up on a
// type). A type offers them as `static auto StaticMethods()` returning a tuple of these.
template <class Result>
struct StaticMethod {
    std::string_view name;
    Result (*function)();
};

template <class Result>
StaticMethod(std::string_view, Result (*)()) -> StaticMethod<Result>;

// The string field is chosen from `Strings`: given, or the result of a static function of a
// type when that result is a list of strings (empty otherwise). A function that the type does
// not have is logged as an error and leaves the list empty.
class DropdownListAttribute {
public:
    explicit DropdownListAttribute(std::vector<std::string> strings)
        : _strings(std::move(strings)) {}

    template <class T>
    DropdownListAttribute(Runtime::TypeTag<T>, std::string_view methodName) {
        bool found = false;
        if constexpr (requires { T::StaticMethods(); }) {
            std::apply(
                [&](const auto&... methods) { (TakeIfNamed(methods, methodName, found), ...); },
                T::StaticMethods());
        }
        if (!found) {
            LogMissingMethod(methodName, Runtime::TypeOf<T>()->FullName());
        }
    }

    const std::vector<std::string>& Strings() const { return _strings; }

private:
    template <class Result>
    void TakeIfNamed(const StaticMethod<Result>& method, std::string_view name, bool& found) {
        if (found || method.name != name) {
            return;
        }
        found = true;
        if constexpr (std::is_convertible_v<Result, std::vector<std::string>>) {
            _strings = method.function();
        } else {
            (void)method.function();
        }
    }

    static void LogMissingMethod(std::string_view methodName, const std::string& typeName);

    std::vector<std::string> _strings;
};

// An array with one element per value of the enumeration `EnumType`.
class EnumArrayAttribute {
public:
    constexpr explicit EnumArrayAttribute(Runtime::TypeKey enumType) : _enumType(enumType) {}

    constexpr Runtime::TypeKey EnumType() const { return _enumType; }

private:
    Runtime::TypeKey _enumType;
};

// An enumeration-indexed array of weights against the total named by `TotalWeightProperty`.
class EnumArrayOddsAttribute : public EnumArrayAttribute {
public:
    constexpr EnumArrayOddsAttribute(Runtime::TypeKey enumType,
                                     std::string_view totalWeightProperty)
        : EnumArrayAttribute(enumType)
        , _totalWeightProperty(totalWeightProperty) {}

    constexpr std::string_view TotalWeightProperty() const { return _totalWeightProperty; }

private:
    std::string_view _totalWeightProperty;
};

// Where the settings asset of a class is stored in the project: "Assets/" followed by the
// path it was given.
class FilePathAttribute {
public:
    constexpr explicit FilePathAttribute(std::string_view path) : _path(path) {}

    std::string Path() const { return "Assets/" + std::string(_path); }

private:
    std::string_view _path;
};

enum class InfoBoxType : std::int32_t {
    Info = 0,
    Warning = 1,
    Error = 2,
};

// A note shown with the field.
class InfoBoxAttribute {
public:
    constexpr explicit InfoBoxAttribute(std::string_view message,
                                        InfoBoxType type = InfoBoxType::Info)
        : _message(message)
        , _type(type) {}

    constexpr std::string_view Message() const { return _message; }

    constexpr InfoBoxType Type() const { return _type; }

private:
    std::string_view _message;
    InfoBoxType _type;
};

// The int field holds a layer.
class LayerAttribute {};

// A unit label shown after the field, with a label width.
class PostfixAttribute {
public:
    constexpr explicit PostfixAttribute(std::string_view text, float width = 0)
        : _text(text)
        , _width(width) {}

    constexpr std::string_view Text() const { return _text; }

    constexpr float Width() const { return _width; }

private:
    std::string_view _text;
    float _width;
};

// The field is shown but not editable.
class ReadOnlyAttribute {};

// On an interface-typed field held by reference: the editor chooses the class that implements
// the interface.
class SerializeReferenceInterfaceAttribute {};

// The string field is chosen from the entries of the serialized list asset of type `ListType`,
// with an extra empty choice when `NoneField`.
class SerializedListAttribute {
public:
    constexpr explicit SerializedListAttribute(Runtime::TypeKey listType, bool noneField = true)
        : _listType(listType)
        , _noneField(noneField) {}

    constexpr Runtime::TypeKey ListType() const { return _listType; }

    constexpr bool NoneField() const { return _noneField; }

private:
    Runtime::TypeKey _listType;
    bool _noneField;
};

}  // namespace Tarn::Inspector
