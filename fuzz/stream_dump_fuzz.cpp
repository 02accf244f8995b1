// stream_dump_fuzz.cpp - libFuzzer entry point for the class-free stream
// decoder behind `vyn stream dump`.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <framework/base/exceptions.h>
#include <cli/stream_dump.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    nlohmann::ordered_json j;
    try {
        j = dumpObjectStream(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EReadError& e) {
        // Bad bytes are reported with their offset, nothing else.
        if (std::string_view(e.what()).rfind("Invalid object stream at offset ", 0) != 0) __builtin_trap();
        return 0;
    }
    // What the command prints must be valid JSON text (valid UTF-8 throughout).
    (void)j.dump(2);
    return 0;
}
