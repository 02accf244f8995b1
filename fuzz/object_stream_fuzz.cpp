// object_stream_fuzz.cpp - libFuzzer entry point for object-stream reading:
// lists, a signed record and ReadNewObject over hostile bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include <framework/ini/framework_startup.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persistent.h>
#include <framework/streams/stream.h>

#include "fuzz_records.h"

namespace {

// Malformed input must end in an exception; anything else is a finding.
template <class F> void expectCleanFailure(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    static const bool started = [] {
        startFramework();
        fuzz::registerFuzzRecords();
        return true;
    }();
    (void)started;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    expectCleanFailure([&] {
        TMemoryStream s(bytes);
        TYarvPersistList list(true);
        list.LoadFromStreamSigned(s, {});
        for (int i = 0; i < list.Count(); ++i) (void)list.Items(i);
    });
    expectCleanFailure([&] {
        TMemoryStream s(bytes);
        fuzz::TFuzzRecord record;
        record.LoadFromStreamSigned(s, {});
        // What was read must write out again.
        TMemoryStream out;
        record.SaveToStream(out);
    });
    expectCleanFailure([&] {
        TMemoryStream s(bytes);
        TYarvPersistent reader;
        std::unique_ptr<TPersistent> object = reader.ReadNewObject(s);
        if (auto* p = dynamic_cast<TYarvPersistent*>(object.get())) {
            TMemoryStream out;
            p->SaveToStream(out);
        }
    });
    return 0;
}
