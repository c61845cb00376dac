/*
 * Emits the string-list reader that the header's extern template leaves callers to link against.
 */
#include "platform/runtime/data_value.h"

namespace Runtime {

template void ReadValue<std::vector<std::string>>(DataReader& reader,
                                                  std::vector<std::string>& value);

}  // namespace Runtime
