#pragma once

// The two formats of the record codec tests and their fixture: each typed case runs once
// through JSON text and once through BSON, its input documents written as JSON text and turned
// into BSON by libbson.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Runtime::TestFormats {

struct JsonFormat {
    using Bytes = std::string;

    static Bytes Write(ConstRecordRef record);

    static void Read(const Bytes& bytes, RecordRef record);

    static Bytes FromJson(std::string_view json);
};

struct BsonFormat {
    using Bytes = std::vector<std::uint8_t>;

    static Bytes Write(ConstRecordRef record);

    static void Read(const Bytes& bytes, RecordRef record);

    static Bytes FromJson(std::string_view json);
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
