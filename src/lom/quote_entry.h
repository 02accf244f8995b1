// quote_entry.h - TLOMQuoteEntry: a product-database entry on a quotation, with
// quantity, group, option flag, cable pricing and running totals.
//
//   TLOMQuoteEntry* e = quote.AddFromLOM(*db.Parts().Items(i));
//   e->SetQuantity(3);  quote.Recalc();  double x = e->Extended();
#pragma once

#include <functional>
#include <string>

#include <lom/lom_entry.h>

namespace vyn {

class TQuoteList;

class TLOMQuoteEntry : public TLOMEntry {
    VYN_CLASS(TLOMQuoteEntry)
public:
    TLOMQuoteEntry() = default;
    ~TLOMQuoteEntry() override;

    /// The owning list's currency; the process-wide one without an owning list.
    TCurrencyType GetCurrencyType() const override;
    /// Ignored: an entry is priced in its list's currency.
    void SetCurrencyType(TCurrencyType currency) override;
    /// (p - p*d) + (e - e*d), e = CableLength*PricePerFoot + BaseCablePrice for a cable.
    double GetPrice() const override;
    /// For a cable, PartNo used as a format with CableLength as its one integer
    /// argument ("CCK-%0d" gives "CCK-150"); PartNo itself otherwise. A pattern
    /// that does not fit an integer answers the stored pattern unchanged.
    std::string GetPartNo() const override;
    /// Price text of Extended, without currency symbol.
    std::string GetExtendedPrice() const override;
    /// Price x Quantity.
    double GetTotal() const;
    /// Copies only the part and product-database fields.
    void AssignLOM(const TPersistent* source);
    /// From a quote entry: the product-database fields and every quote field
    /// except AvailabilityChecked; from a product-database entry: its fields only.
    /// Ends with the change notification.
    void Assign(const TPersistent* source) override;

    /// Whether the cable pattern fills in without error (true for other entries).
    bool PartNoPatternValid() const;

    int Quantity() const { return FQuantity; }
    /// A different value is stored and reported to the owning list (modified,
    /// OnQuoteChange) unless it is updating. Totals wait for Recalc.
    void SetQuantity(int value);
    const std::string& GroupText() const { return FGroup; }
    /// The stored group; ProdCat when that is empty and ProdCat is not.
    std::string Group() const;
    void SetGroup(const std::string& value) { FGroup = value; }
    bool Option() const { return FOption; }
    void SetOption(bool on) { FOption = on; }
    bool IsCable() const { return FIsCable; }
    void SetIsCable(bool on) { FIsCable = on; }
    int CableLength() const { return FCableLength; }
    void SetCableLength(int value) { FCableLength = value; }
    bool Main() const { return FMain; }
    void SetMain(bool on) { FMain = on; }
    double PricePerFoot() const { return FPricePerFoot; }
    void SetPricePerFoot(double value) { FPricePerFoot = value; }
    double BaseCablePrice() const { return FBaseCablePrice; }
    void SetBaseCablePrice(double value) { FBaseCablePrice = value; }
    bool AvailabilityChecked() const { return FAvailabilityChecked; }
    void SetAvailabilityChecked(bool on) { FAvailabilityChecked = on; }
    double SubTotal() const { return FSubTotal; }
    void SetSubTotal(double value) { FSubTotal = value; }
    double TotalCost() const { return FTotalCost; }
    void SetTotalCost(double value) { FTotalCost = value; }
    /// 0 for an option, Total otherwise.
    double Extended() const;
    /// The stored group total when not 0, else Extended.
    double GroupTotal() const;
    void SetGroupTotal(double value) { FGroupTotal = value; }
    void SetTotal(double value) { FTotal = value; }

    /// The owning list (prices in its currency; quantity changes reach it).
    TQuoteList* QuoteList() const { return FQuoteList; }
    void SetQuoteList(TQuoteList* list);
    /// The list whose Recalc the change notification calls (set by that list).
    TQuoteList* NotifyList() const { return FNotifyList; }
    void SetNotifyList(TQuoteList* list);
    /// Calls the change notification when connected.
    void Changed();

private:
    friend class TQuoteList;
    void forgetList(const TQuoteList* list);

    TQuoteList* FQuoteList = nullptr;
    double FSubTotal = 0;
    double FTotal = 0;
    double FTotalCost = 0;
    int FQuantity = 0;
    TQuoteList* FNotifyList = nullptr;
    bool FAvailabilityChecked = false;
    std::string FGroup;
    bool FOption = false;
    bool FIsCable = false;
    int FCableLength = 0;
    bool FMain = false;
    double FGroupTotal = 0;
    double FPricePerFoot = 0;
    double FBaseCablePrice = 0;
};

/// A quote entry used to read any of its published properties as text (the
/// clipboard copy goes through one).
class TLOMClipBoardEntry : public TLOMQuoteEntry {
    VYN_CLASS(TLOMClipBoardEntry)
public:
    /// The text of a published property through its property editor; "" when
    /// the class has no such property.
    std::string PropertyText(const std::string& name);
};

}  // namespace vyn
