#pragma once

// The build information asset ("BuildInfoData" in the built-in resources): the build revision
// and the source commit, stored by the build pipeline. The version is computed at run time from
// the application's version text and the stored revision.

#include <optional>
#include <string>
#include <tuple>

#include "host/framework/version.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"

namespace Loomwork {

class BuildInfoData : public Engine::ScriptableObject {
public:
    static constexpr const char* DataAssetName = "BuildInfoData";

    BuildInfoData() = default;

    // The "BuildInfoData" resource, or a new empty asset in memory when there is none.
    static Engine::Ref<BuildInfoData> LoadOrCreate();

    int Revision() const { return _revision; }

    // Also forgets the computed version, so the next read uses the new revision.
    void SetRevision(int revision);

    // major.minor.build of the application's version with the stored revision, negative parts
    // read as 0 (a two-part version has build 0). None, with the warning "Failed to parse the
    // application version.", when the version text does not parse; the next read tries again.
    std::optional<Loomwork::Version> Version();

    std::string CommitId;

    template <class Self = BuildInfoData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_revision", &Self::_revision),
                          Runtime::Field("CommitId", &Self::CommitId)};
    }

protected:
    // The same computation, once, without reading negative parts as 0: a two-part application
    // version warns here and is computed by the first read.
    void OnEnable() override;

private:
    std::optional<Loomwork::Version> Compute(bool negativesAsZero) const;

    int _revision = 0;
    std::optional<Loomwork::Version> _version;
};

}  // namespace Loomwork
