/*
 * Pairs a provider with its registration options, from which the storage service can tell whether
 * autosave applies.
 */
#pragma once

#include <memory>

#include "host/storage/data_provider.h"
#include "host/storage/data_provider_options.h"

namespace Halden::Storage {

// A registration of the storage service.
struct DataProviderEntity {
    std::shared_ptr<IDataProvider<>> DataProvider;
    // Without explicit options a provider is not autosaved.
    DataProviderOptions Options = DataProviderOptions::None;

    bool AutosaveEnabled() const {
        return Runtime::HasFlag(Options, DataProviderOptions::Autosave);
    }
};

}  // namespace Halden::Storage
