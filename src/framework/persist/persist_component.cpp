// persist_component.cpp - components that save themselves to streams and files.
#include <framework/persist/persist_component.h>

#include <framework/persist/object_stream.h>
#include <framework/persist/persist_ini_forms.h>
#include <framework/streams/stream.h>

#include <framework/base/format.h>
#include <framework/base/paths.h>

#include <algorithm>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVPersistComponent, TComponent) {}

TYARVPersistComponent::TYARVPersistComponent(TComponent* owner) : TComponent(owner) {}

// Clearing the flag makes the reader callback accept every unknown stored handler name.
void TYARVPersistComponent::FindMethod(const std::string&, bool& error) { error = false; }

void TYARVPersistComponent::GetSignature(TSignature& signature) const { signature.fill(0); }

void TYARVPersistComponent::LoadFromFile(const std::string& fileName) {
    // The existence check comes first, so a missing file raises its own exception type rather than
    // failing when the stream opens.
    if (!FileExists(fileName)) throw EFileDoesNotExist(Format("%0s : File Does Not Exist", {fileName}));
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    try {
        LoadFromStream(stream);
    } catch (EStreamError& e) {
        // A stream error is passed with the file name to nameStreamFile and then rethrown as the
        // same object; other exceptions pass through untouched.
        nameStreamFile(e, fileName);
        throw;
    }
}

void TYARVPersistComponent::SaveToFile(const std::string& fileName) const {
    TMemoryStream stream;
    // The whole record is built in memory before the file is touched, so a failing SaveToStream
    // leaves the existing file as it was.
    SaveToStream(stream);
    stream.SaveToFile(fileName);
}

void TYARVPersistComponent::LoadFromStream(TStream& stream) {
    TSignature expected;
    GetSignature(expected);
    if (hasSignature(expected)) {
        TSignature found;
        const std::string head = TStreamTokenizer(stream).ReadBytes(static_cast<std::int64_t>(found.size()),
                                                                    "the 8-byte file signature");
        std::copy(head.begin(), head.end(), found.begin());
        // Any byte that differs from the class's signature raises before the record is read.
        if (found != expected)
            throw EInvalidFileSignature(Format("%0s in %0s", {"Invalid File Type", ClassName()}));
    }
    // The guard sets FLoading and calls BeginLoading; its destructor clears FLoading and csLoading
    // whether the read returns or throws.
    struct LoadingFlag {
        TYARVPersistComponent& c;
        explicit LoadingFlag(TYARVPersistComponent& component) : c(component) {
            c.FLoading = true;
            c.BeginLoading();
        }
        ~LoadingFlag() {
            c.FLoading = false;
            c.excludeState(csLoading);
        }
    } flag(*this);
    TYarvReader reader(stream);
    reader.Root = Owner();
    // Unreadable data is not skipped, so an unknown property fails the load.
    reader.SkipUnreadable = false;
    reader.OnUnknownMethod = [this](const std::string& name) {
        // The flag starts true, so an override that leaves it untouched rejects the name.
        bool error = true;
        FindMethod(name, error);
        return !error;
    };
    reader.ReadComponentRecord(*this);
    reader.FixupReferences();
    // FLoading is cleared before Loaded, so Loaded sees IsLoading() false, while csLoading stays
    // set until the guard is destroyed on return.
    FLoading = false;
    Loaded();
}

void TYARVPersistComponent::SaveToStream(TStream& stream) const {
    TMemoryStream buffer;
    TSignature signature;
    GetSignature(signature);
    // The signature goes into the same buffer ahead of the record, so the target stream receives
    // both together only after the record was written.
    if (hasSignature(signature)) buffer.WriteBuffer(signature.data(), static_cast<std::int64_t>(signature.size()));
    TYarvWriter writer(buffer);
    writer.Root = Owner();
    writer.WriteComponentRecord(*this);
    stream.CopyFrom(buffer, 0);
}

void TYARVPersistComponent::LoadFromINI(const std::string& fileName, const std::string& section) {
    // This forwards to the installed INI forms, which raise when none is installed.
    PersistIniForms().LoadComponentFromINI(*this, fileName, section);
}

void TYARVPersistComponent::SaveToINI(const std::string& fileName, const std::string& section) {
    PersistIniForms().SaveComponentToINI(*this, fileName, section);
}

}  // namespace vyn
