// find_file.h - TFindFile: collects the files of a folder (optionally its
// subfolders, breadth-first) that match a mask.
//
//   TFindFile ff(nullptr);
//   ff.SetDirectory(folder); ff.SetFilter("*.wkdf"); ff.Execute();
//   for (int i = 0; i < ff.Files()->Count(); ++i) use(ff.Files()->Strings(i));
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

enum TAttrOption { ffReadOnly, ffHidden, ffSystem, ffVolumeID, ffDirectory, ffArchive };
using TAttrOptions = TSet<TAttrOption>;
VYN_DECLARE_TYPE(TAttrOption);
VYN_DECLARE_TYPE(TAttrOptions);

/// (Sender, NewPath, var Abort)
using TNewPathEvent = TEvent<TObject*, const std::string&, bool&>;
/// (Sender, Path, var Abort)
using TFileFound = TEvent<TObject*, const std::string&, bool&>;

class TFindFile : public TComponent {
    VYN_CLASS(TFindFile)
public:
    explicit TFindFile(TComponent* owner);
    ~TFindFile() override;

    bool Recurse() const { return recurse_; }
    void SetRecurse(bool on) { recurse_ = on; }
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& d) { directory_ = d; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& f) { filter_ = f; }
    TStrings* Files() const { return files_.get(); }
    /// Copies the lines.
    void SetFiles(TStrings* files);
    TAttrOptions Attributes() const { return attributes_; }
    void SetAttributes(TAttrOptions a) { attributes_ = a; }

    TNotifyEvent BeforeExecute;
    TNotifyEvent AfterExecute;
    TNewPathEvent OnNewPath;
    TFileFound OnFileFound;

    /// Clears the results, then searches Directory (recursively with Recurse).
    void Execute();
    /// Stops a running search after the current entry.
    void Abort() { abort_ = true; }
    bool Aborted() const { return abort_; }
    std::uint64_t TotalSize() const { return totalSize_; }
    int DirectoryCount() const { return directories_; }
    int FileCount() const { return fileCount_; }

private:
    void searchFolder(const std::string& folder);
    void searchTree();

    bool recurse_ = false;
    std::string directory_;
    std::string filter_ = "*.bpl";
    std::unique_ptr<TStringList> files_;
    TAttrOptions attributes_{ffReadOnly, ffHidden, ffSystem, ffArchive};
    bool abort_ = false;
    std::uint64_t totalSize_ = 0;
    int directories_ = 0;
    int fileCount_ = 0;
};

} // namespace vyn
