// write_fault.h - a seam for tests: makes one step of writeFileAtomically fail
// as the system would (a full disk while writing, a lost write reported by
// fsync or close, a refused rename), so that every saving path can be checked
// against it. Nothing in the program installs a hook; no input reaches it.
#pragma once

#include <functional>
#include <string>

namespace vyn {

/// The steps of an atomic write, in order: create the temporary file, write
/// the bytes, flush them to the disk, close the file, rename it over the target.
enum class TWriteStep { Open, Write, Sync, Close, Rename };

/// Asked before each step with the target's name (as given, "/" separators):
/// 0 lets the step run, an errno value makes it fail with that error. A failed
/// Write has written the first half of the bytes; a failed Close has closed
/// the file; a failed Open has created nothing.
using TWriteFaultHook = std::function<int(TWriteStep step, const std::string& target)>;

/// Installs `hook` (empty: none) and returns the one it replaces.
TWriteFaultHook setWriteFaultHook(TWriteFaultHook hook);

}  // namespace vyn
