#pragma once

#include <optional>
#include <string>

namespace Halden::Storage {

// Turns a file name as a data owner knows it into a path of the file system.
class IPathResolver {
public:
    virtual ~IPathResolver() = default;

    // The path of `filename`, or none when this resolver has no answer for it.
    virtual std::optional<std::string> GetPath(const std::string& filename) const = 0;
};

}  // namespace Halden::Storage
