/*
 * Builds the signature text of a constructor for messages, separating parameter type names with
 * commas; without parameters it is "Void .ctor()".
 */
#include "host/ioc/constructors.h"

namespace Halden::Ioc {

std::string ConstructorInfo::ToString() const {
    std::string text = "Void .ctor(";
    for (std::size_t i = 0; i < _parameterTypes.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += _parameterTypes[i]->FullName();
    }
    text += ')';
    return text;
}

}  // namespace Halden::Ioc
