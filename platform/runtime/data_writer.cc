/*
 * Checks keys that come from data and throws the writers' failures; the key is recorded before its
 * check, so the failure's path can already name it.
 */
#include "platform/runtime/data_writer.h"

#include "platform/runtime/exception.h"
#include "platform/runtime/utf8_validation.h"

namespace Runtime {

void DataWriter::WriteDataKey(std::string_view key) {
    WriteKey(key);
    if (!IsValidUtf8(key)) {
        Fail("key is not valid UTF-8");
    }
}

void DataWriter::Fail(std::string_view message) const {
    std::string text = _path.ToString();
    if (!text.empty()) {
        text += ": ";
    }
    text += message;
    throw InvalidDataException(std::move(text));
}

}  // namespace Runtime
