// find_file.cpp - file search by mask, folder by folder.
#include <framework/ini/find_file.h>

#include <framework/base/paths.h>
#include <framework/base/text.h>

#include <algorithm>
#include <deque>
#include <filesystem>

namespace fs = std::filesystem;

namespace vyn {

VYN_ENUM_TYPE(TAttrOption, "ffReadOnly", "ffHidden", "ffSystem", "ffVolumeID", "ffDirectory", "ffArchive")
VYN_SET_TYPE(TAttrOptions, TAttrOption)

namespace {

// Parameter descriptions: flags byte, name, type name (flag 1 marks a var parameter).
constexpr char kNewPathParams[] = "\0\6Sender\7TObject\0\7NewPath\6String\1\5Abort\7Boolean";
constexpr char kFileFoundParams[] = "\0\6Sender\7TObject\0\4Path\6String\1\5Abort\7Boolean";

const TTypeInfo* newPathEventType() {
    static const TTypeInfo* t =
        makeMethodType("TNewPathEvent", 3, std::string(kNewPathParams, sizeof kNewPathParams - 1));
    return t;
}

const TTypeInfo* fileFoundEventType() {
    static const TTypeInfo* t =
        makeMethodType("TFileFound", 3, std::string(kFileFoundParams, sizeof kFileFoundParams - 1));
    return t;
}

// "*.*" matches every name, with or without an extension.
bool matchesMask(std::string_view name, std::string_view mask) {
    return matchesFileMask(name, mask == "*.*" ? std::string_view("*") : mask);
}

struct Entry {
    std::string name;
    TAttrOptions attributes;
    std::uint64_t size = 0;
    bool symlink = false;
};

// The folder's entries (without "." and "..") with their attributes as the
// search sees them: a leading "." hides a name, a missing owner write permission
// makes it read-only, every non-folder carries the archive mark.
std::vector<Entry> readFolder(const std::string& folder) {
    std::vector<Entry> out;
    std::error_code ec;
    for (fs::directory_iterator it(normalizePath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        Entry e;
        e.name = it->path().filename().string();
        std::error_code se;
        fs::file_status st = it->status(se);
        e.symlink = it->is_symlink(se);
        bool dir = fs::is_directory(st);
        if (dir) e.attributes.include(ffDirectory);
        else e.attributes.include(ffArchive);
        if (!e.name.empty() && e.name[0] == '.') e.attributes.include(ffHidden);
        if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) e.attributes.include(ffReadOnly);
        if (!dir) {
            auto size = it->file_size(se);
            if (!se) e.size = size;
        }
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return CompareText(a.name, b.name) < 0; });
    return out;
}

// Listed unless it carries a special attribute (hidden, system, volume, folder)
// that the mask does not ask for.
bool attributesAccepted(TAttrOptions entry, TAttrOptions wanted) {
    const TAttrOptions special{ffHidden, ffSystem, ffVolumeID, ffDirectory};
    return ((entry * special) - wanted).empty();
}

}  // namespace

VYN_IMPLEMENT_CLASS(TFindFile, TComponent) {
    b.field("Recurse", &TFindFile::recurse_).def(false);
    b.field("Directory", &TFindFile::directory_);
    b.field("Filter", &TFindFile::filter_);
    b.prop("Files", &TFindFile::Files, &TFindFile::SetFiles);
    b.field("Attributes", &TFindFile::attributes_).def(TAttrOptions{ffReadOnly, ffHidden, ffSystem, ffArchive});
    b.field("BeforeExecute", &TFindFile::BeforeExecute);
    b.field("AfterExecute", &TFindFile::AfterExecute);
    b.field("OnNewPath", &TFindFile::OnNewPath, newPathEventType());
    b.field("OnFileFound", &TFindFile::OnFileFound, fileFoundEventType());
}

TFindFile::TFindFile(TComponent* owner) : TComponent(owner), files_(std::make_unique<TStringList>()) {}

TFindFile::~TFindFile() = default;

void TFindFile::SetFiles(TStrings* files) {
    if (files) files_->Assign(files);
    else files_->Clear();
}

void TFindFile::Execute() {
    abort_ = false;
    files_->Clear();
    totalSize_ = 0;
    directories_ = 0;
    fileCount_ = 0;
    BeforeExecute(this);
    if (!directory_.empty()) {
        if (recurse_) searchTree();
        else searchFolder(directory_);
    }
    AfterExecute(this);
}

void TFindFile::searchFolder(const std::string& folder) {
    const std::string path = IncludeTrailingPathDelimiter(folder);
    OnNewPath(this, path, abort_);
    if (abort_) return;
    for (const Entry& e : readFolder(path)) {
        if (!matchesMask(e.name, filter_) || !attributesAccepted(e.attributes, attributes_)) continue;
        if (e.attributes == TAttrOptions{ffDirectory}) {
            ++directories_;
        } else {
            ++fileCount_;
            files_->Add(path + e.name);
            OnFileFound(this, path + e.name, abort_);
        }
        totalSize_ += e.size;
        if (abort_) return;
    }
}

void TFindFile::searchTree() {
    // Breadth-first: a folder's own files come before those of its subfolders.
    std::deque<std::string> queue{directory_};
    while (!queue.empty() && !abort_) {
        const std::string folder = IncludeTrailingPathDelimiter(queue.front());
        for (const Entry& e : readFolder(folder))
            // Linked folders are not entered, so a link cycle cannot make the search endless.
            if (e.attributes.contains(ffDirectory) && !e.symlink) queue.push_back(folder + e.name);
        searchFolder(folder);
        queue.pop_front();
    }
}

} // namespace vyn
