#include "platform/runtime/data_codec_test_support.h"

namespace Sample {

RUNTIME_ENUM_MEMBERS(Fruit, (None, Runtime::kEnumIgnored), Apple, Pear,
                     (Old, Runtime::kEnumObsolete), Rotten)
RUNTIME_ENUM_MEMBERS(Wide, Far)
RUNTIME_ENUM_MEMBERS(Tiny, Low, High)

}  // namespace Sample
