#pragma once

// Reading, writing and naming purchase content records.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class IIapContent;

class IapContentUtls {
public:
    IapContentUtls() = delete;

    // The record of the JSON, by its tag compared exactly. No tag: FormatException "There is no
    // required property 'tag'."; a tag of no kind: NotImplementedException "There is no
    // implementation for tag == '<tag>'."; a value the kind cannot read: the reader's error.
    [[nodiscard]] static std::unique_ptr<IIapContent> Parse(const nlohmann::ordered_json* data);
    [[nodiscard]] static std::unique_ptr<IIapContent> Parse(const std::string& json);

    // The string value of the object's property named "tag" in any letter case; none when the
    // data is no object or the value no string.
    static std::optional<std::string> GetTag(const nlohmann::ordered_json* data);

    // The record's analytics tag, none when it is blank or the record cannot be read.
    static std::optional<std::string> GetAnalyticsTag(const nlohmann::ordered_json* data);

    // The record's JSON; null for no record.
    static nlohmann::ordered_json ConvertToJson(const IIapContent* content);
};

}  // namespace Game
