// list_events.cpp - type descriptors of the list callback types.
#include <framework/persist/list_events.h>

#include <cstddef>

namespace vyn::ti {

namespace {

// Parameter data (per parameter: flags, 2 = const; name; type name) may hold zero bytes.
template <std::size_t N> std::string paramData(const char (&text)[N]) { return std::string(text, N - 1); }

}  // namespace

const TTypeInfo* TListStatus() {
    static const TTypeInfo* t = makeMethodType("TListStatus", 2, paramData("\2\6Number\7Integer\2\5Count\7Integer"));
    return t;
}

const TTypeInfo* TListStartLoad() {
    static const TTypeInfo* t = makeMethodType(
        "TListStartLoad", 3, paramData("\2\10FileName\6String\2\6FileNo\7Integer\2\5Files\7Integer"));
    return t;
}

const TTypeInfo* TLoadError() {
    static const TTypeInfo* t = makeMethodType("TLoadError", 2, paramData("\0\6Sender\7TObject\2\3Msg\6String"));
    return t;
}

}  // namespace vyn::ti
