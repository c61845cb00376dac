#pragma once

// The identity of a member function bound to an owner object, as delegates compare: two bindings
// of the same owner object and the same member function are equal, however they were made. This
// is what lets code unsubscribe by handing over a fresh binding of its own handler.

#include <array>
#include <cstring>

namespace Runtime {

struct MethodIdentity {
    const void* owner;
    const void* ownerType;
    std::array<unsigned char, 2 * sizeof(void*)> method;

    template <class Owner, class Method>
    static MethodIdentity Of(const Owner* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodIdentity::method));
        MethodIdentity identity{owner, &kOwnerType<Owner>, {}};
        std::memcpy(identity.method.data(), &method, sizeof(Method));
        return identity;
    }

    // The member function pointer stored by Of.
    template <class Method>
    Method MethodAs() const {
        Method method;
        std::memcpy(&method, this->method.data(), sizeof(Method));
        return method;
    }

    bool operator==(const MethodIdentity&) const = default;

private:
    // One address per owner type, so that equal bytes of different types never compare equal.
    template <class Owner>
    static constexpr char kOwnerType = 0;
};

}  // namespace Runtime
