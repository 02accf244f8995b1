// base_node.h - TCurrenyNode and TBaseNode: the currency access and discount
// rules shared by product nodes and part entries.
#pragma once

#include <string>

#include <framework/persist/persistent.h>
#include <lom/currency.h>

namespace vyn {

/// Reads and writes the process-wide currency.
class TCurrenyNode : public TYarvPersistent {
    VYN_CLASS(TCurrenyNode)
public:
    virtual TCurrencyType GetGlobalCurrency() const;
    virtual void SetGlobalCurrency(TCurrencyType currency);
    /// The currency prices are read in; the process-wide one here.
    virtual TCurrencyType GetCurrencyType() const;
    virtual void SetCurrencyType(TCurrencyType currency);
};

/// A node of the discount tree: a fraction (0.25 is 25 %), the value saved
/// before an edit, and the flag telling that a schedule set it.
class TBaseNode : public TCurrenyNode {
    VYN_CLASS(TBaseNode)
public:
    virtual std::string GetDiscGrps() const;
    virtual void SetDiscGrps(const std::string& value);
    /// Stores the value when it differs.
    virtual void SetDiscount(double value);
    virtual std::string GetFullName() const;
    virtual bool ChildrenMatch() const;
    /// Discount equals `value` exactly.
    virtual bool IsDiscount(double value) const;
    virtual bool ChildrenHaveDiscount(double value) const;
    virtual bool PartsHaveDiscount(double value) const;
    virtual void DiscountHook() {}
    /// Discount and saved discount 0, flag cleared.
    virtual void ResetDiscount();
    virtual void CollapseDiscount() {}
    virtual void CollapseHook() {}
    virtual void BuildFullName() {}
    virtual bool CheckUniform();
    /// Discount back to the saved value, flag cleared.
    virtual void RevertDiscount();

    double Discount() const { return FDiscount; }
    bool HasDiscount() const { return FDiscount > 0; }
    double SavedDiscount() const { return FSavedDiscount; }
    void SetSavedDiscount(double value) { FSavedDiscount = value; }
    bool DiscountSet() const { return FDiscountSet; }
    void SetDiscountSet(bool on) { FDiscountSet = on; }

protected:
    void copyDiscountFrom(const TBaseNode& other) {
        FDiscount = other.FDiscount;
        FSavedDiscount = other.FSavedDiscount;
        FDiscountSet = other.FDiscountSet;
    }

private:
    double FDiscount = 0;
    double FSavedDiscount = 0;
    bool FDiscountSet = false;
};

}  // namespace vyn
