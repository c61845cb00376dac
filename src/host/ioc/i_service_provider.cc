/*
 * Throws the error of GetRequiredService outside the header template, naming the requested type by
 * its full name.
 */
#include "host/ioc/i_service_provider.h"

#include "platform/runtime/exception.h"

namespace Halden::Ioc::Detail {

void ThrowNoService(Runtime::TypeKey serviceType) {
    throw Runtime::InvalidOperationException("There is no service of type '"
                                             + serviceType->FullName() + "'.");
}

}  // namespace Halden::Ioc::Detail
