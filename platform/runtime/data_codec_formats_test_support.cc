/*
 * Implements the two test formats by handing records to the JSON and BSON codecs, and turns JSON
 * test input into bytes of the format: unchanged for JSON, through libbson for BSON.
 */
#include "platform/runtime/data_codec_formats_test_support.h"

#include <bson/bson.h>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/json_codec.h"

namespace Runtime::TestFormats {

JsonFormat::Bytes JsonFormat::Write(ConstRecordRef record) {
    return ToJsonText(record);
}

void JsonFormat::Read(const Bytes& bytes, RecordRef record) {
    PopulateFromJsonText(bytes, record);
}

JsonFormat::Bytes JsonFormat::FromJson(std::string_view json) {
    return std::string(json);
}

BsonFormat::Bytes BsonFormat::Write(ConstRecordRef record) {
    return ToBson(record);
}

void BsonFormat::Read(const Bytes& bytes, RecordRef record) {
    PopulateFromBson(bytes, record);
}

BsonFormat::Bytes BsonFormat::FromJson(std::string_view json) {
    bson_error_t error;
    bson_t* document = bson_new_from_json(reinterpret_cast<const std::uint8_t*>(json.data()),
                                          static_cast<ssize_t>(json.size()), &error);
    EXPECT_NE(document, nullptr) << error.message << " in " << json;
    // EXPECT_NE records the failure but does not leave the function, so the null document has to
    // be caught here before it is dereferenced.
    if (document == nullptr) {
        return {};
    }
    const std::uint8_t* data = bson_get_data(document);
    // Copied before bson_destroy, because the data pointer refers to memory the document owns.
    Bytes bytes(data, data + document->len);
    bson_destroy(document);
    return bytes;
}

}  // namespace Runtime::TestFormats
