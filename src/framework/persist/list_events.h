// list_events.h - the callback types of data lists, list components and the list controller.
#pragma once

#include <string>

#include <framework/properties/method.h>
#include <framework/properties/typinfo.h>

namespace vyn {

/// Progress inside the file being loaded: (Number, Count).
using TListStatus = TEvent<int, int>;
/// A data list starts reading a file: (FileName).
using TListStart = TEvent<const std::string&>;
/// The list controller starts a file: (FileName, FileNo, Files).
using TListStartLoad = TEvent<const std::string&, int, int>;
/// A list component could not load: (Sender, Msg).
using TLoadError = TEvent<TObject*, const std::string&>;

namespace ti {
const TTypeInfo* TListStatus();
const TTypeInfo* TListStartLoad();
const TTypeInfo* TLoadError();
}  // namespace ti

}  // namespace vyn
