#pragma once

// A value kept exactly as a document held it, for data whose shape this layer does not know
// (blocks of other services, keys of later versions): read from a document and written back
// unchanged. Written to the same format it is copied as it came; written to the other format
// it is converted value by value. Copies share the same immutable content.

#include <memory>
#include <utility>

namespace Runtime {

class DataWriter;

class RawValue {
public:
    // The content in its own format, made by the codec that read it.
    class Content {
    public:
        virtual ~Content() = default;
        // Writes the value through the generic writer calls.
        virtual void WriteTo(DataWriter& writer) const = 0;
    };

    // No value; written as null.
    RawValue() = default;

    explicit RawValue(std::shared_ptr<const Content> content) : _content(std::move(content)) {}

    bool HasValue() const { return _content != nullptr; }

    const Content* Get() const { return _content.get(); }

private:
    std::shared_ptr<const Content> _content;
};

}  // namespace Runtime
