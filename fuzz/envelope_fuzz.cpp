// envelope_fuzz.cpp - libFuzzer entry point for encrypted envelopes: opening
// one with a fixed key, then reading the object block inside it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include <framework/ini/framework_startup.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persistent.h>
#include <framework/streams/envelope.h>

#include "fuzz_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    static const bool started = [] {
        startFramework();
        fuzz::registerFuzzRecords();
        return true;
    }();
    (void)started;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        TMemoryStream source(bytes);
        TBlowfishSubStream plain;
        plain.SetKey("fuzz-key");
        plain.DecryptFrom(source);
        TYarvReader reader(plain);
        std::unique_ptr<TPersistent> object(reader.ReadObjectBlock(nullptr));
        reader.FixupReferences();
    } catch (const std::exception&) {
    }
    // The same bytes through the object's own entry point (envelope after the signature).
    try {
        TMemoryStream source(bytes);
        fuzz::TFuzzRecord record;
        record.LoadFromStreamEncryptedSigned(source, "fuzz-key");
    } catch (const std::exception&) {
    }
    return 0;
}
