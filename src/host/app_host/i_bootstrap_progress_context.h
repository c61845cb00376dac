#pragma once

namespace Halden {

// How far the start-up is: every action is one step of equal weight.
class IBootstrapProgressContext {
public:
    virtual ~IBootstrapProgressContext() = default;

    virtual int TotalSteps() const = 0;
    virtual int CompletedSteps() const = 0;
};

}  // namespace Halden
