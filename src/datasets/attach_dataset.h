// attach_dataset.h - TAttachPropDataSet: one object, found by a component and a
// property path, shown as a one-record dataset.
//
//   TAttachPropDataSet ds(owner);
//   ds.AttachClass().SetComponent(salesInfo); ds.AttachClass().SetProp("SalesContact");
//   ds.Loaded();  ds.Open();  ds.FieldByName("City")->AsString();
#pragma once

#include <memory>

#include <datasets/list_dataset.h>
#include <framework/persist/attach_component.h>

namespace vyn {

class TAttachPropDataSet : public TBaseListDataset {
    VYN_CLASS(TAttachPropDataSet)
public:
    explicit TAttachPropDataSet(TComponent* owner);
    ~TAttachPropDataSet() override;

    /// The attached object itself; there is no copy.
    TPersistent* Prototype() const override { return FObject; }
    int RecordCount() const override { return 1; }

    TYARVAttachClassProp& AttachClass() const { return *FAttachClass; }
    /// Copies Component and Prop.
    void SetAttachClass(TYARVAttachClassProp* value);
    /// The attached object; null when the path did not resolve.
    TPersistent* AttachedObject() const { return FObject; }

    /// Resolves the path, then rebuilds the fields.
    void Loaded() override;
    /// Resolves the attach path again (an empty path: the component itself).
    /// An unknown path leaves no object; the error is swallowed.
    void ResolveObject();
    /// Clears the attached object when it is a persistent object.
    void EmptyDataset();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    std::vector<TFieldDef> buildFieldDefs() override;
    bool canBindFields() const override { return FObject != nullptr; }
    TPersistent* loadCurrent() override { return FObject; }
    void storeCurrent(TPersistent*) override {}
    void deleteRecord() override {}

private:
    std::unique_ptr<TYARVAttachClassProp> FAttachClass;
    TPersistent* FObject = nullptr;
};

}  // namespace vyn
