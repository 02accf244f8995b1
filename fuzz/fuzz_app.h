// fuzz_app.h - a private application folder for the fuzz targets that read
// files through the program's own components: a copy of the sample catalog,
// the framework's paths pointed at it, a recording platform (no message boxes,
// no per-user settings touched) and, for the targets that need one, the data
// container loaded on it. Everything is made once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {
class TDataContainer;
class TRecordingPlatform;
}  // namespace vyn

namespace vyn::fuzz {

/// The application folder (trailing "/"): data/ copied from the sample, empty
/// Discounts/, bin/ and quotes/. Removed when the process ends normally.
const std::string& fuzzAppFolder();
/// The platform installed for the process; call clearPlatform between inputs.
TRecordingPlatform& fuzzPlatform();
/// Forgets what the platform recorded, so that a long run does not grow.
void clearPlatform();
/// The data container on the application folder, created on the first call.
TDataContainer& fuzzContainer();
/// Writes the input's bytes to `path` (replacing it).
void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace vyn::fuzz
