// list_component.h - TYARVBaseListComponent: a component that names one data
// file and owns the list of records read from it.
#pragma once

#include <memory>
#include <string>

#include <framework/persist/list_events.h>
#include <framework/persist/object_list.h>
#include <framework/properties/object.h>

namespace vyn {

/// Published: OnLoadError, AutoLoad (default true), FileName, Path (reads as
/// GetPath), Required (default false). A concrete class creates its data list
/// in CreateList and calls CreateList from its own constructor.
class TYARVBaseListComponent : public TComponent {
    VYN_CLASS(TYARVBaseListComponent)
public:
    explicit TYARVBaseListComponent(TComponent* owner);
    ~TYARVBaseListComponent() override;

    virtual TListStart GetListStartHandler() const;
    virtual TListStatus GetStatusHandler() const;
    virtual void SetListStartHandler(const TListStart& handler);
    virtual void SetStatusHandler(const TListStatus& handler);
    virtual void DoStatus(int Number, int Count);
    virtual void DoListStart(const std::string& FileName);
    /// The folder the file is looked for in; here the Path value.
    virtual std::string GetPath() const;
    /// The data list; null when the class has none.
    virtual TYARVObjectList* GetList() const;
    /// A spare slot for descendants; nothing calls it.
    virtual void SpareHook() {}
    /// Creates the data list of the concrete class; nothing here.
    virtual void CreateList() {}
    /// Passes a load error's message to OnLoadError, with this component as sender.
    virtual void DoLoadError(const std::string& Msg);
    /// Reads the file into the data list: the application folder + GetPath +
    /// FileName, else GetPath + FileName. Never raises: errors go to DoLoadError,
    /// except a missing or unopenable file of a list that is not Required,
    /// which leaves the list as it was.
    virtual void Load();

    /// Loads the file when AutoLoad is set and the component is not being designed.
    void Loaded() override;
    /// From another list component: FileName, Path, the load folder and the records.
    void Assign(const TPersistent* source) override;

    bool AutoLoad() const { return FAutoLoad; }
    void SetAutoLoad(bool on) { FAutoLoad = on; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& fileName) { FFileName = fileName; }
    /// The stored Path value (GetPath may resolve it differently).
    const std::string& PathValue() const { return FPath; }
    void SetPath(const std::string& path) { FPath = path; }
    bool Required() const { return FRequired; }
    void SetRequired(bool on) { FRequired = on; }
    /// The folder the file was last loaded from ("/"-terminated; empty before a load).
    const std::string& LoadFolder() const { return FLoadFolder; }

    TLoadError OnLoadError;

protected:
    /// Installs the data list; CreateList of a concrete class calls it.
    void setList(std::unique_ptr<TYARVObjectList> list) { FList = std::move(list); }

private:
    bool FAutoLoad = true;
    std::string FFileName;
    std::string FPath;
    bool FRequired = false;
    std::string FLoadFolder;
    std::unique_ptr<TYARVObjectList> FList;
};

}  // namespace vyn
