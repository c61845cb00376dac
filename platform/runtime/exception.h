/*
 * Declares a tree of exception classes rooted in std::exception, so a handler for that type also
 * receives these. Texts come from two virtual methods, Message and TypeName: what() forwards to
 * the first, and ToString combines both with the inner exception. A class with more detail to show
 * overrides Message and returns a string composed in its constructor. The free functions at the
 * end give the same texts for an exception held only as a std::exception_ptr. The place of a class
 * in the tree decides which handlers catch it, so changing a base changes behavior at catch sites.
 */
#pragma once

// The failure kinds of the system. Every failure is one of these exceptions; each carries its
// exact message and a type name ("System.InvalidOperationException") that log texts print.
//
// Message() is the text a caller reads; ToString() is the full text for logs: type name, message
// and the chain of inner exceptions.

#include <any>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

// Root of the tree and usable by itself. Catch it by reference: a copy made as Exception loses the
// derived type name and any extended message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = "Exception of type 'System.Exception' was thrown.",
                       std::exception_ptr innerException = nullptr);
    // Out of line, so that the vtable, type information and destructor compile once
    // (exception.cc), not in every unit that throws.
    ~Exception() override;

    // The pointer leads into the string that Message() returns, so it is valid only while the
    // exception lives and that string is unchanged.
    const char* what() const noexcept override { return Message().c_str(); }

    // An override must return a string stored in the object, since both callers and what() keep
    // referring to it after the call. It must not throw either, because what() is noexcept.
    virtual const std::string& Message() const { return _message; }

    virtual std::string_view TypeName() const { return "System.Exception"; }

    // Null when the failure has no recorded cause; check it before rethrowing or passing it to
    // ExceptionText.
    const std::exception_ptr& InnerException() const { return _innerException; }

    // Free-form values attached by whoever handles the failure (for example a log level).
    std::map<std::string, std::any>& Data() { return _data; }

    const std::map<std::string, std::any>& Data() const { return _data; }

    // "Type: message", then " ---> " and the inner exception's full text when there is one.
    std::string ToString() const;

private:
    // The text as given to the constructor. Where a class overrides Message, this stays the plain
    // form without the added detail.
    std::string _message;
    std::exception_ptr _innerException;
    // Empty until someone adds to it. Values set through a reference to the caught exception
    // travel on with a plain rethrow; those set on a copy do not.
    std::map<std::string, std::any> _data;
};

// Gives a class its log name. FullName should be a string literal, because TypeName returns a view
// that must stay valid after the call. A subclass that leaves the macro out reports the name of
// its nearest base that has it.
#define RUNTIME_EXCEPTION_TYPE(Name, FullName)                                                     \
    std::string_view TypeName() const override {                                                   \
        return FullName;                                                                           \
    }

// Common base of most kinds below. AggregateException is not under it, so a handler for
// SystemException does not catch that one.
class SystemException : public Exception {
public:
    using Exception::Exception;
    ~SystemException() override;
    RUNTIME_EXCEPTION_TYPE(SystemException, "System.SystemException")
};

// A handler for this type also catches ObjectDisposedException, which derives from it.
class InvalidOperationException : public SystemException {
public:
    explicit InvalidOperationException(
        std::string message = "Operation is not valid due to the current state of the object.",
        std::exception_ptr inner = nullptr);
    ~InvalidOperationException() override;
    RUNTIME_EXCEPTION_TYPE(InvalidOperationException, "System.InvalidOperationException")
};

// Message() appends " (Parameter 'name')" when a parameter name is given.
class ArgumentException : public SystemException {
public:
    // The message comes first here, unlike in the two subclasses below, where the parameter name
    // does.
    explicit ArgumentException(
        std::string message = "Value does not fall within the expected range.",
        std::string paramName = {}, std::exception_ptr inner = nullptr);
    ~ArgumentException() override;

    const std::string& Message() const override { return _fullMessage; }

    const std::string& ParamName() const { return _paramName; }
    RUNTIME_EXCEPTION_TYPE(ArgumentException, "System.ArgumentException")

private:
    // Kept apart from the message so that a caller can read the name without parsing text; empty
    // when none was given.
    std::string _paramName;
    std::string _fullMessage;
};

// A single string is taken as the parameter name: ArgumentNullException("key") has the message
// "Value cannot be null. (Parameter 'key')".
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName,
                                   std::string message = "Value cannot be null.");
    ~ArgumentNullException() override;
    RUNTIME_EXCEPTION_TYPE(ArgumentNullException, "System.ArgumentNullException")
};

// Takes the parameter name first as well; the base appends it to the message.
// ArgumentOutOfRangeException("index", "Too large.") gives "Too large. (Parameter 'index')".
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName,
        std::string message = "Specified argument was out of the range of valid values.");
    ~ArgumentOutOfRangeException() override;
    RUNTIME_EXCEPTION_TYPE(ArgumentOutOfRangeException, "System.ArgumentOutOfRangeException")
};

class NotImplementedException : public SystemException {
public:
    explicit NotImplementedException(
        std::string message = "The method or operation is not implemented.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(NotImplementedException, "System.NotImplementedException")
};

class NotSupportedException : public SystemException {
public:
    explicit NotSupportedException(std::string message = "Specified method is not supported.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(NotSupportedException, "System.NotSupportedException")
};

// A sign-in or identity check that failed.
class AuthenticationException : public SystemException {
public:
    // The constructor takes no inner exception, so InnerException() is null even though the
    // default text refers to one.
    explicit AuthenticationException(std::string message = "Authentication failed, see inner "
                                                           "exception.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(AuthenticationException,
                           "System.Security.Authentication.AuthenticationException")
};

// Message(): "Cannot access a disposed object.\nObject name: '<name>'."
class ObjectDisposedException : public InvalidOperationException {
public:
    // A single string is the object's name, not the message.
    explicit ObjectDisposedException(std::string objectName,
                                     std::string message = "Cannot access a disposed object.");

    const std::string& Message() const override { return _fullMessage; }

    const std::string& ObjectName() const { return _objectName; }
    RUNTIME_EXCEPTION_TYPE(ObjectDisposedException, "System.ObjectDisposedException")

private:
    std::string _objectName;
    // Holds the message with the name line added; what() and ToString() show this text, as both go
    // through Message().
    std::string _fullMessage;
};

class OperationCanceledException : public SystemException {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(OperationCanceledException, "System.OperationCanceledException")
};

// Derives from OperationCanceledException, so one handler covers both; to treat this kind
// differently, its catch clause must come first.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.")
        : OperationCanceledException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(TaskCanceledException, "System.Threading.Tasks.TaskCanceledException")
};

// Separate from the cancellation classes: a handler for OperationCanceledException does not catch
// a timeout.
class TimeoutException : public SystemException {
public:
    explicit TimeoutException(std::string message = "The operation has timed out.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(TimeoutException, "System.TimeoutException")
};

class FormatException : public SystemException {
public:
    explicit FormatException(
        std::string message = "One of the identified items was in an invalid format.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(FormatException, "System.FormatException")
};

class KeyNotFoundException : public SystemException {
public:
    explicit KeyNotFoundException(
        std::string message = "The given key was not present in the dictionary.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(KeyNotFoundException, "System.Collections.Generic.KeyNotFoundException")
};

class InvalidCastException : public SystemException {
public:
    explicit InvalidCastException(std::string message = "Specified cast is not valid.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(InvalidCastException, "System.InvalidCastException")
};

class IndexOutOfRangeException : public SystemException {
public:
    explicit IndexOutOfRangeException(
        std::string message = "Index was outside the bounds of the array.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(IndexOutOfRangeException, "System.IndexOutOfRangeException")
};

class NullReferenceException : public SystemException {
public:
    explicit NullReferenceException(
        std::string message = "Object reference not set to an instance of an object.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(NullReferenceException, "System.NullReferenceException")
};

class OverflowException : public SystemException {
public:
    explicit OverflowException(
        std::string message = "Arithmetic operation resulted in an overflow.")
        : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(OverflowException, "System.OverflowException")
};

// Accepts an inner exception, so a lower-level cause can be kept and shown by ToString(). The two
// classes that follow derive from it and are caught with it.
class IOException : public SystemException {
public:
    explicit IOException(std::string message = "I/O error occurred.",
                         std::exception_ptr inner = nullptr)
        : SystemException(std::move(message), inner) {}
    RUNTIME_EXCEPTION_TYPE(IOException, "System.IO.IOException")
};

// Offers only a message, so it has no inner exception.
class EndOfStreamException : public IOException {
public:
    explicit EndOfStreamException(
        std::string message = "Unable to read beyond the end of the stream.")
        : IOException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(EndOfStreamException, "System.IO.EndOfStreamException")
};

// The file name is stored beside the message and not added to it. Log texts show the name only if
// the thrower puts it in the message, which is the first argument.
class FileNotFoundException : public IOException {
public:
    explicit FileNotFoundException(std::string message = "Unable to find the specified file.",
                                   std::string fileName = {})
        : IOException(std::move(message))
        , _fileName(std::move(fileName)) {}

    const std::string& FileName() const { return _fileName; }
    RUNTIME_EXCEPTION_TYPE(FileNotFoundException, "System.IO.FileNotFoundException")

private:
    std::string _fileName;
};

// Despite the System.IO name it derives from SystemException directly, so a handler for
// IOException does not catch it.
class InvalidDataException : public SystemException {
public:
    explicit InvalidDataException(std::string message = "Found invalid data while decoding.",
                                  std::exception_ptr inner = nullptr)
        : SystemException(std::move(message), inner) {}
    RUNTIME_EXCEPTION_TYPE(InvalidDataException, "System.IO.InvalidDataException")
};

// Several failures at once; InnerExceptions() keeps them in the order they happened.
class AggregateException : public Exception {
public:
    // Pointers in the vector must not be null, because each is rethrown to read its message. With
    // inner messages "a" and "b" the default text becomes "One or more errors occurred. (a) (b)".
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions,
                                std::string message = "One or more errors occurred.");

    // InnerException() gives only the first of these, and ToString() prints the full text of that
    // one alone; the others appear there just by their messages.
    const std::vector<std::exception_ptr>& InnerExceptions() const { return _innerExceptions; }

    const std::string& Message() const override { return _fullMessage; }
    RUNTIME_EXCEPTION_TYPE(AggregateException, "System.AggregateException")

private:
    std::vector<std::exception_ptr> _innerExceptions;
    std::string _fullMessage;
};

// The full log text of any caught exception: ToString() for ours, "std::exception: what()" for
// others, "Unknown exception" for non-exception throws.
std::string ExceptionText(const std::exception_ptr& error);

// The message of any caught exception (Message() for ours, what() for others).
std::string ExceptionMessage(const std::exception_ptr& error);

// The type name of any caught exception.
std::string ExceptionTypeName(const std::exception_ptr& error);

}  // namespace Runtime
