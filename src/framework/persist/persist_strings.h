// persist_strings.h - TPersistStrings: a string list that knows its file's folder and name.
#pragma once

#include <string>

#include <framework/properties/string_list.h>

namespace vyn {

class TPersistStrings : public TStringList {
    VYN_CLASS(TPersistStrings)
public:
    TPersistStrings() = default;

    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& path) { FPath = path; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& fileName) { FFileName = fileName; }

    /// Copies the lines and, from another TPersistStrings, Path and FileName.
    void Assign(const TPersistent* source) override;

    // Spare slots for descendants; nothing calls them.
    virtual void SpareHook1() {}
    virtual void SpareHook2() {}
    virtual void SpareHook3() {}

private:
    std::string FPath;
    std::string FFileName;
};

}  // namespace vyn
