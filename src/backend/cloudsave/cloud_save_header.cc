/*
 * Turns a header into its stored JSON text and back. ReadValue fills the count and the encoder in
 * the object but hands the metadata out as text, so that the untyped header can keep it and a
 * typed one can parse it further. Create adds the time stamp of the storage object.
 */
#include "backend/cloudsave/cloud_save_header.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"

namespace Loomwork::Nakama::CloudSave {

std::string CloudSaveHeaderBase::ToValue(int blocksCount, const std::string& encoder,
                                         const std::optional<std::string>& metadataJson) {
    nlohmann::ordered_json value = {{"BlocksCount", blocksCount}, {"Encoder", encoder}};
    // Parsing nests the metadata as a JSON value; added as a string it would be stored quoted and
    // escaped. Text that is not valid JSON throws here.
    value["Metadata"] = metadataJson ? nlohmann::ordered_json::parse(*metadataJson)
                                     : nlohmann::ordered_json(nullptr);
    return value.dump();
}

void CloudSaveHeaderBase::ReadValue(const std::string& value,
                                    std::optional<std::string>& metadataJson) {
    const nlohmann::ordered_json json = Runtime::ParseJson(value);
    if (!json.is_object()) {
        throw Runtime::InvalidDataException("The cloud save header is not a JSON object.");
    }
    if (const auto count = json.find("BlocksCount");
        count != json.end() && count->is_number_integer()) {
        const auto parsed = count->get<std::int64_t>();
        // Clamps before narrowing: -5 becomes -1 and 3000000000 becomes 2147483647. A missing or
        // non-integer count leaves the default 0.
        _blocksCount = parsed < 0 ? -1 : parsed > INT32_MAX ? INT32_MAX : static_cast<int>(parsed);
    }
    if (const auto encoder = json.find("Encoder"); encoder != json.end() && encoder->is_string()) {
        _encoder = encoder->get<std::string>();
    }
    if (const auto metadata = json.find("Metadata");
        metadata != json.end() && !metadata->is_null()) {
        metadataJson = metadata->dump();
    }
}

std::optional<Runtime::DateTime> CloudSaveHeaderBase::ParseTime(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<Runtime::DateTime> time = Runtime::DateTime::TryParseRoundTrip(text);
    return time ? std::optional(time->ToUniversalTime()) : std::nullopt;
}

CloudSaveHeader CloudSaveHeader::Create(const ::Nakama::ApiStorageObject& object) {
    CloudSaveHeader header;
    header.ReadValue(object.value, header._metadata);
    if (const std::optional<Runtime::DateTime> created = ParseTime(object.createTime)) {
        header.SetCreateTime(*created);
    }
    return header;
}

}  // namespace Loomwork::Nakama::CloudSave
