// stream_dump.h - decodes any object-stream file into JSON, without knowing
// its classes (for `vyn stream dump`).
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vyn {

/// {"signature": text-or-null, "records": [...]}; see FORMATS.md. The file has
/// no signature when its first byte is the list-begin byte 1 or when the whole
/// file parses as records from its first byte (an unsigned component record
/// starts with its class name's length); otherwise its first 8 bytes are the
/// signature. Raises EReadError "Invalid object stream at offset %d: %s" for
/// bytes that are not an object stream.
nlohmann::ordered_json dumpObjectStream(std::string_view bytes);

}  // namespace vyn
