/*
 * Turns integer and vector lists into bracketed text and back, and checks loaded values against
 * their type. Both list readers go through ReadWholeList, which moves one ListReader cursor over
 * the text and hands over the result only once the whole text is accounted for. The writers build
 * the same grammar without spaces, replacing what the output string held.
 */
#include "engine/storage/ValueCodec.h"

#include <charconv>
#include <limits>

#include "engine/time/DateTime.h"

namespace Engine {

namespace {

class ListReader {
public:
    explicit ListReader(std::string_view text) : _text(text) {}

    // Doubles as a test for an optional character: on a mismatch only spaces have been passed,
    // which the next call would skip anyway.
    bool Char(char expected) {
        SkipSpaces();
        if (_position == _text.size() || _text[_position] != expected) {
            return false;
        }
        ++_position;
        return true;
    }

    template <class T>
    bool Number(T& out) {
        SkipSpaces();
        const char* end = _text.data() + _text.size();
        // Takes the longest number at the cursor, so for an int "1.5" yields 1 and leaves ".5",
        // which then fails as neither comma nor bracket. An int beyond its range is an error, not
        // a wrapped value.
        const auto [next, error] = std::from_chars(_text.data() + _position, end, out);
        if (error != std::errc()) {
            return false;
        }
        _position = static_cast<std::size_t>(next - _text.data());
        return true;
    }

    bool AtEnd() {
        SkipSpaces();
        return _position == _text.size();
    }

private:
    void SkipSpaces() {
        while (_position < _text.size() && (_text[_position] == ' ' || _text[_position] == '\n')) {
            ++_position;
        }
    }

    std::string_view _text;
    std::size_t _position = 0;
};

// Reads "[item, item, ...]" with `readItem` reading one item.
template <class ReadItem>
bool ReadList(ListReader& reader, ReadItem readItem) {
    if (!reader.Char('[')) {
        return false;
    }
    // Without this early exit "[]" would fail, as the loop demands an item first.
    if (reader.Char(']')) {
        return true;
    }
    // A comma commits to another item, so "[1,]" is refused inside the loop.
    do {
        if (!readItem()) {
            return false;
        }
    } while (reader.Char(','));
    return reader.Char(']');
}

// Reads the whole text as a list of T, each item read by `readItem(reader, item)`; `out` is only
// replaced when all of it reads.
template <class T, class ReadItem>
bool ReadWholeList(std::string_view text, std::vector<T>& out, ReadItem readItem) {
    ListReader reader(text);
    std::vector<T> values;
    const bool read = ReadList(reader, [&] {
        T value{};
        if (!readItem(reader, value)) {
            return false;
        }
        values.push_back(value);
        return true;
    });
    // Text after the closing bracket, as in "[1]2", also refuses the list.
    if (!read || !reader.AtEnd()) {
        return false;
    }
    out = std::move(values);
    return true;
}

template <class T>
void WriteNumber(T value, std::string& out) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating null, so the end pointer bounds the copy.
    out.append(digits, end);
}

}  // namespace

void ValueCodec::WriteIntList(const std::vector<int>& values, std::string& out) {
    out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        WriteNumber(values[i], out);
    }
    out += ']';
}

bool ValueCodec::ReadIntList(std::string_view text, std::vector<int>& out) {
    return ReadWholeList(text, out, [](ListReader& reader, int& value) { return reader.Number(value); });
}

void ValueCodec::WriteVector3List(const std::vector<Vector3>& values, std::string& out) {
    out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i > 0 ? ",[" : "[";
        WriteNumber(values[i].x, out);
        out += ',';
        WriteNumber(values[i].y, out);
        out += ',';
        WriteNumber(values[i].z, out);
        out += ']';
    }
    out += ']';
}

bool ValueCodec::ReadVector3List(std::string_view text, std::vector<Vector3>& out) {
    return ReadWholeList(text, out, [](ListReader& reader, Vector3& value) {
        return reader.Char('[') && reader.Number(value.x) && reader.Char(',') && reader.Number(value.y) &&
               reader.Char(',') && reader.Number(value.z) && reader.Char(']');
    });
}

// Lists and dates are parsed into locals that are thrown away; only the verdict counts.
bool ValueCodec::IsReadable(const StoredValue& value) {
    DateTime moment;
    std::vector<int> integers;
    std::vector<Vector3> vectors;
    switch (value.type) {
        case ValueType::Int:
            // The field is 64 bits wide, so 2147483648 can be held there but is refused here.
            return value.integer >= std::numeric_limits<int>::min() &&
                   value.integer <= std::numeric_limits<int>::max();
        case ValueType::Bool:
            return value.integer == 0 || value.integer == 1;
        case ValueType::DateTime:
            return DateTime::ParseIso(value.text, moment);
        case ValueType::IntList:
            return ReadIntList(value.text, integers);
        case ValueType::Vector3List:
            return ReadVector3List(value.text, vectors);
        case ValueType::String:
            return true;
    }
    return false;
}

}  // namespace Engine
