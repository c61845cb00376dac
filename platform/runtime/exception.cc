/*
 * Builds the message and log texts of the exception classes, and turns a std::exception_ptr back
 * into text. ToString and ExceptionText call each other to walk a chain of inner exceptions, one
 * level per call, until one has no inner exception. Classes with an extended message compose it
 * once in the constructor, so that Message can return a reference to a stored string.
 */
#include "platform/runtime/exception.h"

namespace Runtime {

namespace {

// .NET appends inner messages in parentheses: "One or more errors occurred. (a) (b)".
std::string AggregateMessage(const std::string& message,
                             const std::vector<std::exception_ptr>& inner) {
    std::string text = message;
    for (const std::exception_ptr& error : inner) {
        text += " (";
        text += ExceptionMessage(error);
        text += ')';
    }
    return text;
}

}  // namespace

Exception::Exception(std::string message, std::exception_ptr innerException)
    : _message(std::move(message))
    , _innerException(std::move(innerException)) {}

Exception::~Exception() = default;

SystemException::~SystemException() = default;

std::string Exception::ToString() const {
    std::string text(TypeName());
    // The virtual call picks up extended messages, such as the parameter suffix of
    // ArgumentException.
    const std::string& message = Message();
    if (!message.empty()) {
        text += ": ";
        text += message;
    }
    // Also keeps a null pointer away from ExceptionText, which rethrows what it is given.
    if (_innerException) {
        text += "\n ---> ";
        text += ExceptionText(_innerException);
        text += "\n   --- End of inner exception stack trace ---";
    }
    return text;
}

// The base gets a copy of the message because the body still needs the text. With "Bad value." and
// "count", Message() gives "Bad value. (Parameter 'count')"; an empty name adds nothing.
ArgumentException::ArgumentException(std::string message, std::string paramName,
                                     std::exception_ptr inner)
    : SystemException(message, inner)
    , _paramName(std::move(paramName)) {
    _fullMessage = std::move(message);
    if (!_paramName.empty()) {
        _fullMessage += " (Parameter '" + _paramName + "')";
    }
}

ArgumentException::~ArgumentException() = default;

// The exceptions thrown most often: constructed and destroyed here, not in every unit that throws.
InvalidOperationException::InvalidOperationException(std::string message, std::exception_ptr inner)
    : SystemException(std::move(message), std::move(inner)) {}

InvalidOperationException::~InvalidOperationException() = default;

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentNullException::~ArgumentNullException() = default;

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::~ArgumentOutOfRangeException() = default;

// The text is passed on by copy and moved only in the body. The name "Cache" adds a second line,
// "Object name: 'Cache'."; an empty name leaves the message alone.
ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(message)
    , _objectName(std::move(objectName)) {
    _fullMessage = std::move(message);
    if (!_objectName.empty()) {
        _fullMessage += "\nObject name: '" + _objectName + "'.";
    }
}

// The order of initialization matters: the base copies the first inner exception before the vector
// is moved, and the full message is built from the member after the move. An empty vector gives a
// null inner exception and the message unchanged.
AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions,
                                       std::string message)
    : Exception(message, innerExceptions.empty() ? nullptr : innerExceptions.front())
    , _innerExceptions(std::move(innerExceptions))
    , _fullMessage(AggregateMessage(message, _innerExceptions)) {}

// The pointer must not be null, as std::rethrow_exception requires. Rethrowing is how the type is
// recovered, and Exception has to be caught before std::exception, its base, or ToString would
// never be reached.
std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        // Returned by value, so the text outlives the exception object.
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string ExceptionTypeName(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return std::string(e.TypeName());
    } catch (const std::exception&) {
        return "std::exception";
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Runtime
