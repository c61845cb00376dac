#pragma once

// The two formats of the record codec tests and their fixture: each typed case runs once
// through JSON text and once through BSON, its input documents written as JSON text and turned
// into BSON by libbson.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <bson/bson.h>
#include <gtest/gtest.h>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Runtime::TestFormats {

struct JsonFormat {
    using Bytes = std::string;

    static Bytes Write(ConstRecordRef record) { return ToJsonText(record); }

    static void Read(const Bytes& bytes, RecordRef record) { PopulateFromJsonText(bytes, record); }

    static Bytes FromJson(std::string_view json) { return std::string(json); }
};

struct BsonFormat {
    using Bytes = std::vector<std::uint8_t>;

    static Bytes Write(ConstRecordRef record) { return ToBson(record); }

    static void Read(const Bytes& bytes, RecordRef record) { PopulateFromBson(bytes, record); }

    static Bytes FromJson(std::string_view json) {
        bson_error_t error;
        bson_t* document = bson_new_from_json(reinterpret_cast<const std::uint8_t*>(json.data()),
                                              static_cast<ssize_t>(json.size()), &error);
        EXPECT_NE(document, nullptr) << error.message << " in " << json;
        if (document == nullptr) {
            return {};
        }
        const std::uint8_t* data = bson_get_data(document);
        Bytes bytes(data, data + document->len);
        bson_destroy(document);
        return bytes;
    }
};

template <class Format>
class DataCodecTest : public ::testing::Test {
protected:
    template <class T>
    void ReadJson(std::string_view json, T& record) {
        Format::Read(Format::FromJson(json), record);
    }

    // The message of the failure reading `json` into a fresh T.
    template <class T>
    std::string ReadError(std::string_view json) {
        T record;
        try {
            ReadJson(json, record);
        } catch (const InvalidDataException& error) {
            return error.Message();
        }
        return "no error";
    }
};

using CodecFormats = ::testing::Types<JsonFormat, BsonFormat>;

}  // namespace Runtime::TestFormats
