#pragma once

// An enumeration that a record sent to the server writes by its member name, as the server's
// services read them; reading takes a name or a number.

#include "platform/runtime/data_reader.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/data_writer.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork::Nakama {

template <Runtime::DeclaredEnum E>
struct NamedEnum {
    E value{};

    bool operator==(const NamedEnum&) const = default;
};

}  // namespace Loomwork::Nakama

namespace Runtime {

template <DeclaredEnum E>
struct DataConverter<Loomwork::Nakama::NamedEnum<E>> {
    static void Write(DataWriter& writer, const Loomwork::Nakama::NamedEnum<E>& named) {
        writer.WriteString(EnumName(named.value));
    }

    static void Read(DataReader& reader, Loomwork::Nakama::NamedEnum<E>& named) {
        ReadValue(reader, named.value);
    }
};

}  // namespace Runtime
