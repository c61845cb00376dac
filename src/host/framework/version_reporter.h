#pragma once

#include <string>

namespace Loomwork {

// A component that reports its name and version to whoever lists component versions.
class IVersionReporter {
public:
    virtual ~IVersionReporter() = default;

    virtual std::string Title() const = 0;
    virtual std::string Version() const = 0;
};

// The engine's name and version.
class EngineVersionReporter final : public IVersionReporter {
public:
    std::string Title() const override;
    std::string Version() const override;
};

}  // namespace Loomwork
