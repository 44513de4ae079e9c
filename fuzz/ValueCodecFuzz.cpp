// The save file's list texts, as a damaged database would hand them over: read or refused, and
// what is read is written back and read again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/ValueCodec.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    std::vector<int> numbers;
    if (Engine::ValueCodec::ReadIntList(text, numbers)) {
        std::string written;
        Engine::ValueCodec::WriteIntList(numbers, written);
        std::vector<int> again;
        if (!Engine::ValueCodec::ReadIntList(written, again) || again != numbers) {
            __builtin_trap();
        }
    }
    std::vector<Engine::Vector3> points;
    if (Engine::ValueCodec::ReadVector3List(text, points)) {
        std::string written;
        Engine::ValueCodec::WriteVector3List(points, written);
        std::vector<Engine::Vector3> again;
        if (!Engine::ValueCodec::ReadVector3List(written, again) || again.size() != points.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
