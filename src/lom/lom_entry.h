// lom_entry.h - part entries of the product database: TBasePartEntry,
// TBaseLOMEntry and the published TLOMEntry.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <framework/properties/string_list.h>
#include <lom/base_node.h>
#include <lom/entry_text.h>

namespace vyn {

/// One currency's pair of prices.
struct TPricePair {
    double Meas = 0;   // measured price
    double Price = 0;  // list price
};

/// The part fields: numbers with their hashes, description, the current and
/// base price tables and the discount inherited from TBaseNode.
///
/// Entries live on the heap or in the entry blocks of a product database's
/// part list (TLOMDataList::AddEntry); deleting one that lives in a block runs
/// its destructor only, and the block goes with the list.
class TBasePartEntry : public TBaseNode {
    VYN_CLASS(TBasePartEntry)
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p, std::size_t size) noexcept;

    /// The discounted price in the entry's currency: p - p * Discount.
    virtual double GetPrice() const;
    /// Writes the current price of the entry's currency.
    virtual void SetPrice(double value);
    /// The current price of currency `index` (0..7); 0 outside.
    virtual double GetCurrencyPrice(int index) const;
    virtual std::string GetPartNo() const;
    virtual void SetDesc(std::string_view value);
    /// Sets both the current and the base price of currency `index`.
    virtual void SetCurrencyPrice(int index, double value);
    virtual double GetMeasPrice(int index) const;
    /// Sets only the current measured price.
    virtual void SetMeasPrice(int index, double value);
    /// Also restores the current prices from the base prices.
    void ResetDiscount() override;

    /// The currency prefix followed by the price text of GetPrice.
    std::string PriceText() const;
    /// Copies the part fields: discount fields, PartNo and its hash, Desc, both
    /// price tables, DefaultPartNo, RootPartNumber and its hash.
    void AssignPart(const TBasePartEntry& source);
    void Assign(const TPersistent* source) override;

    std::string_view PartNo() const { return FPartNo; }
    const TEntryText& PartNoText() const { return FPartNo; }
    void SetPartNo(std::string_view value);
    /// The hash of the upper-cased part number (ElfHashUpper), computed when asked:
    /// a million entries loaded do not each pay for a hash no look-up uses.
    std::uint32_t PartNoHash() const;
    std::string_view DefaultPartNo() const { return FDefaultPartNo; }
    void SetDefaultPartNo(std::string_view value) { FDefaultPartNo.assign(value); }
    std::string_view Desc() const { return FDesc; }
    std::string_view RootPartNumber() const { return FRootPartNumber; }
    const TEntryText& RootPartNumberText() const { return FRootPartNumber; }
    void SetRootPartNumber(std::string_view value);
    std::uint32_t RootPartNoHash() const;
    int SortIndex() const { return FSortIndex; }
    void SetSortIndex(int value) { FSortIndex = value; }
    /// The entry's position in the global part list.
    int ListIndex() const { return FListIndex; }
    void SetListIndex(int value) { FListIndex = value; }
    /// The current and the base prices of one currency (zero outside 0..7).
    TPricePair CurrentPrice(int currency) const;
    TPricePair BasePrice(int currency) const;

protected:
    void clearPartNo();
    void resetPrices();

    // The integers first: they fill the end of TBaseNode.
    int FSortIndex = -1;
    int FListIndex = 0;
    // TBaseLOMEntry's picture index, kept here where it fills what would be
    // padding before the texts (a million entries, eight bytes each).
    int FGraphicIndex = -1;
    TEntryText FDefaultPartNo;
    TEntryText FPartNo;
    TEntryText FDesc;
    TEntryText FRootPartNumber;

private:
    // Currency 0 is inline; the other seven come into being with their first
    // non-zero value (the shipped database reads US prices only).
    struct TOtherPrices {
        std::array<TPricePair, kCurrencyCount - 1> Current{};
        std::array<TPricePair, kCurrencyCount - 1> Base{};
    };
    TPricePair* currentSlot(int currency, bool create);
    TPricePair* baseSlot(int currency, bool create);
    TPricePair FCurrent0;
    TPricePair FBase0;
    std::unique_ptr<TOtherPrices> FOther;
};

/// The catalogue fields of a product-database part. Fields that the shipped
/// database leaves empty live in a block created on first write, which keeps a
/// million entries small; reading them never allocates.
class TBaseLOMEntry : public TBasePartEntry {
    VYN_CLASS(TBaseLOMEntry)
public:
    TBaseLOMEntry();
    ~TBaseLOMEntry() override;

    /// Empty text here; quote entries give their extended price.
    virtual std::string GetExtendedPrice() const;
    virtual std::string GetProdCat() const;
    virtual void LOMEntryHook() {}
    std::string GetDiscGrps() const override;
    void SetDiscGrps(const std::string& value) override;

    /// Resets the per-line fields of the file parser's record: graphic index,
    /// Specmaster, EndingFreq, SecondXRef, BegFreq, DiscGrps, DiscCats, ProdCat,
    /// LucentListPrice, XRef, PartNo, Desc, Avail_Code and the four document lists.
    void Clear() override;
    /// The part fields and every catalogue field; never SortIndex, the list
    /// index or the tree item.
    void Assign(const TPersistent* source) override;
    /// Clear, and also the fields Clear keeps (prices, Discount, DefaultPartNo,
    /// SmartPartNo, AddtlCost): the parser gives every line a fresh record.
    void clearAllFields();

    bool HasGraphic() const { return FGraphicIndex >= 0; }
    int GraphicIndex() const { return FGraphicIndex; }
    void SetGraphicIndex(int index) { FGraphicIndex = index; }
    /// The picture file under the rpHTML folder's "images/"; empty when there is
    /// none or it does not exist.
    std::string GraphicFile() const;
    /// An empty name leaves the graphic index; otherwise the name's index in
    /// the picture-name table (added when absent).
    void SetGraphicFile(std::string_view name);

    std::string_view ProdCat() const { return FProdCat; }
    /// Empty text stores "Miscellaneous".
    void SetProdCat(std::string_view value);
    std::string_view BegFreq() const { return FBegFreq; }
    void SetBegFreq(std::string_view v) { FBegFreq.assign(v); }
    std::string_view EndingFreq() const { return FEndingFreq; }
    void SetEndingFreq(std::string_view v) { FEndingFreq.assign(v); }
    std::string_view Avail_Code() const { return FAvail_Code; }
    void SetAvail_Code(std::string_view v) { FAvail_Code.assign(v); }
    std::string_view SmartPartNo() const { return FSmartPartNo; }
    void SetSmartPartNo(std::string_view v) { FSmartPartNo.assign(v); }

    /// The texts the database parser sets without copying them.
    enum class TFileText : std::uint8_t { PartNo, DefaultPartNo, Desc, ProdCat, BegFreq, EndingFreq, Avail_Code,
                                          SmartPartNo };
    /// Sets the field to `text` without a copy: the bytes must outlive the
    /// entry (the part list keeps the file it read). For the database parser,
    /// on entries not yet in a list (look-up tables do not see this edit). PartNo also stores its
    /// hash and sets DefaultPartNo; an empty ProdCat stores "Miscellaneous".
    void ReferFileText(TFileText field, std::string_view text);

    const std::string& Specmaster() const;
    void SetSpecmaster(std::string_view v);
    const std::string& SecondXRef() const;
    void SetSecondXRef(std::string_view v);
    const std::string& XRef() const;
    void SetXRef(std::string_view v);
    const std::string& DiscGrps() const;
    void SetDiscGrpsText(std::string_view v);
    const std::string& DiscCats() const;
    void SetDiscCats(std::string_view v);
    double LucentListPrice() const;
    void SetLucentListPrice(double v);
    double AddtlCost() const;
    void SetAddtlCost(double v);

    /// The document lists (always present; created on first use).
    enum TDocList { dlInstall_Inst, dlApp_Briefs, dlInstr_Bulletins, dlRef_Info };
    TStringList& DocList(TDocList which) const;
    TStringList& Install_Inst() const { return DocList(dlInstall_Inst); }
    TStringList& App_Briefs() const { return DocList(dlApp_Briefs); }
    TStringList& Instr_Bulletins() const { return DocList(dlInstr_Bulletins); }
    TStringList& Ref_Info() const { return DocList(dlRef_Info); }
    /// Whether any document list holds a line (without creating them).
    bool hasDocuments() const;

    /// The explorer's tree item showing the entry.
    void* TreeItem() const { return FTreeItem; }
    void SetTreeItem(void* item) { FTreeItem = item; }

private:
    struct Extras;
    Extras& extras() const;

    TEntryText FProdCat;
    TEntryText FBegFreq;
    TEntryText FEndingFreq;
    TEntryText FAvail_Code;
    TEntryText FSmartPartNo;
    mutable std::unique_ptr<Extras> FExtras;
    void* FTreeItem = nullptr;
};

/// The published part entry; Part-file columns and streams name its properties.
class TLOMEntry : public TBaseLOMEntry {
    VYN_CLASS(TLOMEntry)
public:
    /// Price as currency text without the currency symbol (ListPrice).
    std::string ListPrice() const;
};

}  // namespace vyn
