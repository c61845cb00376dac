/*
 * Shares one asset reference across the process and answers version and commit queries from it.
 * The editor writes to that same asset, so a change shows in the next read.
 */
#include "host/framework/build_info.h"

#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

Engine::Ref<BuildInfoData>& CachedBuildInfo() {
    static Engine::Ref<BuildInfoData> data;
    return data;
}

}  // namespace

// Without this, Data() would keep handing out the asset loaded before the reset.
RUNTIME_PROCESS_RESET(Host, [] { CachedBuildInfo() = {}; });

BuildInfo::BuildInfoEditor& BuildInfo::BuildInfoEditor::SetRevision(int revision) {
    _data->SetRevision(revision);
    return *this;
}

BuildInfo::BuildInfoEditor& BuildInfo::BuildInfoEditor::SetCommitId(std::string commitId) {
    _data->CommitId = std::move(commitId);
    return *this;
}

Engine::Ref<BuildInfoData> BuildInfo::Data() {
    Engine::Ref<BuildInfoData>& data = CachedBuildInfo();
    if (!data) {
        data = BuildInfoData::LoadOrCreate();
    }
    return data;
}

std::string BuildInfo::FormatedVersion() {
    std::optional<Loomwork::Version> version = Version();
    return "v" + (version ? version->ToString() : std::string());
}

}  // namespace Loomwork
