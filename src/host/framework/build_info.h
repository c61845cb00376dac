#pragma once

// The build information of the running application, read from the "BuildInfoData" asset on
// first use.

#include <optional>
#include <string>

#include "host/framework/build_info_data.h"

namespace Loomwork {

class BuildInfo {
public:
    // Changes the asset's values; the build pipeline stores the asset, so Save() does nothing at
    // run time.
    class BuildInfoEditor {
    public:
        explicit BuildInfoEditor(Engine::Ref<BuildInfoData> data) : _data(std::move(data)) {}

        BuildInfoEditor& SetRevision(int revision);
        BuildInfoEditor& SetCommitId(std::string commitId);

        void Save() {}

    private:
        Engine::Ref<BuildInfoData> _data;
    };

    // The cached asset while it lives; else BuildInfoData::LoadOrCreate().
    static Engine::Ref<BuildInfoData> Data();

    static std::optional<Loomwork::Version> Version() { return Data()->Version(); }

    // "v" followed by the version ("v1.52.0.7"), or "v" alone when there is none.
    static std::string FormatedVersion();

    static const std::string& CommitId() { return Data()->CommitId; }

    static BuildInfoEditor Edit() { return BuildInfoEditor(Data()); }
};

}  // namespace Loomwork
