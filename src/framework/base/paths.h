// paths.h - file names and folders; "\" and "/" are both accepted as separators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyn {

/// Turns every "\" into "/".
std::string normalizePath(std::string_view path);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
/// Folder part including the trailing separator ("" when there is none).
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
/// Extension with its dot, "" when there is none.
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
bool ForceDirectories(std::string_view path);
bool DeleteFile(std::string_view path);

/// Reads a whole file; raises EFOpenError "Cannot open file \"%s\"" when it can't.
std::string readFileBytes(std::string_view path);
/// Writes and flushes a temporary file in the same folder, renames it over the
/// target (a crash never leaves it half-written). Raises EFCreateError "Cannot create
/// file \"%s\". <the system's reason>"; the old file is untouched, no temporary left.
void writeFileAtomically(std::string_view path, std::string_view bytes);

/// Whether a file name matches a mask of "*" and "?" wildcards, ASCII letters
/// compared without case.
bool matchesFileMask(std::string_view name, std::string_view mask);

/// Files of `folder` whose names match `mask` ("*.wkdf", "?" and "*" wildcards,
/// ignoring case), sorted by name.
std::vector<std::string> listFiles(std::string_view folder, std::string_view mask);

/// The folder of the running executable, with a trailing "/".
std::string executableFolder();

} // namespace vyn
