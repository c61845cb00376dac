#include "platform/runtime/data_writer.h"

#include "platform/runtime/exception.h"

namespace Runtime {

void DataWriter::Fail(std::string_view message) const {
    std::string text = _path.ToString();
    if (!text.empty()) {
        text += ": ";
    }
    text += message;
    throw InvalidDataException(std::move(text));
}

}  // namespace Runtime
