// app_paths.h - the folders the framework notes at start-up: the application
// folder, the per-user folders of TRegistryPaths, and the folders it writes.
#pragma once

#include <string>
#include <string_view>

#include <framework/properties/typinfo.h>

namespace vyn {

/// Where a data-list component finds its folder: the application folder, or the
/// folder a per-user setting names (the shared data files, the product pictures,
/// and the folders of the other Kerrow applications).
enum TRegistryPaths { rpDefaultPath, rpCommonFiles, rpHTML, rpDesigner, rpPricing, rpDocuments, rpSupport };
VYN_DECLARE_TYPE(TRegistryPaths);

/// Runs once at start-up, before any data-list component is created:
/// notes the application folder (`folder`, or the executable's folder when empty),
/// reads the folder of every TRegistryPaths value after rpDefaultPath from the
/// per-user store (Platform().registry()), and creates "bin/" and "quotes/".
/// Those two go to userDataFolder() when the application folder is not writable.
/// Raises EInOutError when a folder cannot be created.
void initFrameworkPaths(std::string_view folder = {});

/// The application folder with a trailing "/" (the executable's folder until
/// initFrameworkPaths says otherwise).
std::string appFolder();
/// The folders the program writes its settings and quotations to ("/"-terminated).
std::string binFolder();
std::string quotesFolder();
/// The folder read for `path` at start-up ("" when the setting is empty);
/// rpDefaultPath answers appFolder().
std::string registryPath(TRegistryPaths path);
/// The per-user store's key for `path` ("Software\Kerrow\Common Files"); "" for rpDefaultPath.
std::string registryKey(TRegistryPaths path);
/// $XDG_DATA_HOME/vyn/ (or ~/.local/share/vyn/).
std::string userDataFolder();

}  // namespace vyn
