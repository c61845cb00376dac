// Feeds arbitrary bytes to the BSON reader. Every bad input must end in a Runtime exception;
// anything else (a crash, a sanitizer report, another exception) is a fault. A document that
// reads is written back in both formats, which exercises the kept raw values.

#include <cstddef>
#include <cstdint>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/data_codec_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sample::AllKinds record;
    try {
        Runtime::PopulateFromBson(std::span<const std::uint8_t>(data, size), record);
        Runtime::ToBson(record);
        Runtime::ToJsonText(record);
    } catch (const Runtime::Exception&) {
    }
    return 0;
}
