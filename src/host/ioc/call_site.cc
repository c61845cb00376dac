/*
 * Forwards each kind of call site to its own visitor method, so the code that produces objects
 * lives in the visitor and not in the call sites. The call site and scope are passed on unchanged,
 * and the visitor's result is returned as it is.
 */
#include "host/ioc/call_site.h"

namespace Halden::Ioc {

std::shared_ptr<void> ConstantCallSite::Accept(ICallSiteVisitor& visitor,
                                               ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstantCallSite(*this, scope);
}

std::shared_ptr<void> FactoryCallSite::Accept(ICallSiteVisitor& visitor,
                                              ServiceProviderEngineScope& scope) const {
    return visitor.VisitFactoryCallSite(*this, scope);
}

std::shared_ptr<void> ActivatorCallSite::Accept(ICallSiteVisitor& visitor,
                                                ServiceProviderEngineScope& scope) const {
    return visitor.VisitActivatorCallSite(*this, scope);
}

std::shared_ptr<void> ConstructorCallSite::Accept(ICallSiteVisitor& visitor,
                                                  ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstructorCallSite(*this, scope);
}

// The visitor gets the wrapper, not the call site inside it, and reaches the inner one through
// CallSite().
std::shared_ptr<void> TransientCallSite::Accept(ICallSiteVisitor& visitor,
                                                ServiceProviderEngineScope& scope) const {
    return visitor.VisitTransientCallSite(*this, scope);
}

std::shared_ptr<void> ScopedCallSite::Accept(ICallSiteVisitor& visitor,
                                             ServiceProviderEngineScope& scope) const {
    return visitor.VisitScopedCallSite(*this, scope);
}

// Needed although the base class has an Accept: without it a singleton would be visited as a
// scoped call site.
std::shared_ptr<void> SingletonCallSite::Accept(ICallSiteVisitor& visitor,
                                                ServiceProviderEngineScope& scope) const {
    return visitor.VisitSingletonCallSite(*this, scope);
}

}  // namespace Halden::Ioc
