// lom_entry.cpp - part entries: prices, discounts, the catalogue fields and
// the published properties of TLOMEntry.
#include <lom/lom_entry.h>

#include <cstring>
#include <stdexcept>

#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <lom/entry_blocks_p.h>
#include <lom/graphic_files.h>
#include <lom/lom_hash.h>

namespace vyn {

// ---- TEntryText ----

void TEntryText::assign(std::string_view text) {
    // A text above kMaxSize throws before anything changes, so the old text is kept.
    if (text.size() > kMaxSize) throw std::length_error("entry text too long");
    char* copy = nullptr;
    if (!text.empty()) {
        // The copy holds exactly the text's bytes, with no terminator. It is made before release,
        // so a failed allocation also leaves the old text intact.
        copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
    }
    release();
    // Empty text points at a literal and is marked as not owned, so release never frees it.
    FData = copy ? copy : "";
    FSize = static_cast<std::uint32_t>(text.size());
    FOwned = copy != nullptr;
}

// ---- TBasePartEntry ----

VYN_IMPLEMENT_CLASS(TBasePartEntry, TBaseNode) {}

namespace {

// Currency 0 lives inline in the entry. Currencies 1 to kCurrencyCount-1 live in the FOther block
// at index currency-1.
bool validCurrency(int index) { return index >= 0 && index < kCurrencyCount; }

}  // namespace

// Answers nullptr for an out-of-range currency, or when FOther is absent and create is false.
// Callers pass value != 0 as create, so writing zero to an absent block allocates nothing and
// changes nothing a read would show.
TPricePair* TBasePartEntry::currentSlot(int currency, bool create) {
    if (!validCurrency(currency)) return nullptr;
    if (currency == 0) return &FCurrent0;
    if (!FOther) {
        if (!create) return nullptr;
        FOther = std::make_unique<TOtherPrices>();
    }
    return &FOther->Current[static_cast<std::size_t>(currency - 1)];
}

TPricePair* TBasePartEntry::baseSlot(int currency, bool create) {
    if (!validCurrency(currency)) return nullptr;
    if (currency == 0) return &FBase0;
    if (!FOther) {
        if (!create) return nullptr;
        FOther = std::make_unique<TOtherPrices>();
    }
    return &FOther->Base[static_cast<std::size_t>(currency - 1)];
}

// Answers a copy. Invalid currencies and currencies without an FOther block read as a zero pair.
TPricePair TBasePartEntry::CurrentPrice(int currency) const {
    if (!validCurrency(currency)) return {};
    if (currency == 0) return FCurrent0;
    return FOther ? FOther->Current[static_cast<std::size_t>(currency - 1)] : TPricePair{};
}

TPricePair TBasePartEntry::BasePrice(int currency) const {
    if (!validCurrency(currency)) return {};
    if (currency == 0) return FBase0;
    return FOther ? FOther->Base[static_cast<std::size_t>(currency - 1)] : TPricePair{};
}

// The discount is applied as a fraction of the current price. For example, a price of 200 with a
// Discount of 0.25 gives 200 - 50 = 150.
double TBasePartEntry::GetPrice() const {
    const double p = GetCurrencyPrice(static_cast<int>(GetCurrencyType()));
    return p - p * Discount();
}

void TBasePartEntry::SetPrice(double value) {
    // Only the current slot is written, so a later ResetDiscount brings back the base price.
    if (TPricePair* slot = currentSlot(static_cast<int>(GetCurrencyType()), value != 0)) slot->Price = value;
}

double TBasePartEntry::GetCurrencyPrice(int index) const { return CurrentPrice(index).Price; }

std::string TBasePartEntry::GetPartNo() const { return std::string(PartNo()); }

void TBasePartEntry::SetDesc(std::string_view value) { FDesc.assign(value); }

// Both the current and the base slot are written, so the price survives ResetDiscount.
void TBasePartEntry::SetCurrencyPrice(int index, double value) {
    if (TPricePair* slot = currentSlot(index, value != 0)) slot->Price = value;
    if (TPricePair* slot = baseSlot(index, value != 0)) slot->Price = value;
}

double TBasePartEntry::GetMeasPrice(int index) const { return CurrentPrice(index).Meas; }

// Only the current pair gets the value. ResetDiscount copies the whole base pair over it, Meas
// included.
void TBasePartEntry::SetMeasPrice(int index, double value) {
    if (TPricePair* slot = currentSlot(index, value != 0)) slot->Meas = value;
}

// After the node's own reset, every currency's current pair is restored from its base pair.
void TBasePartEntry::ResetDiscount() {
    TBaseNode::ResetDiscount();
    FCurrent0 = FBase0;
    if (FOther) FOther->Current = FOther->Base;
}

std::string TBasePartEntry::PriceText() const { return CurrencyPrefix(GetCurrencyType()) + PriceToText(GetPrice()); }

void TBasePartEntry::SetPartNo(std::string_view value) {
    // Every edit to PartNo or RootPartNumber is reported to TEntryBlocks before the text changes.
    detail::TEntryBlocks::noteKeyEdit(this);
    FPartNo.assign(value);
}
// The hash is computed from the current text on each call and is never cached.
std::uint32_t TBasePartEntry::PartNoHash() const { return ElfHashUpper(FPartNo); }

void TBasePartEntry::SetRootPartNumber(std::string_view value) {
    detail::TEntryBlocks::noteKeyEdit(this);
    FRootPartNumber.assign(value);
}
std::uint32_t TBasePartEntry::RootPartNoHash() const { return ElfHashUpper(FRootPartNumber); }

// The self-assignment guard skips the key-edit report as well. FOther is copied deeply, so two
// entries never share a price block. A source without a block drops this entry's block.
void TBasePartEntry::AssignPart(const TBasePartEntry& source) {
    if (&source == this) return;
    detail::TEntryBlocks::noteKeyEdit(this);
    copyDiscountFrom(source);
    FPartNo = source.FPartNo;
    FDesc = source.FDesc;
    FCurrent0 = source.FCurrent0;
    FBase0 = source.FBase0;
    if (source.FOther) FOther = std::make_unique<TOtherPrices>(*source.FOther);
    else FOther.reset();
    FDefaultPartNo = source.FDefaultPartNo;
    FRootPartNumber = source.FRootPartNumber;
}

// Part entries copy through AssignPart. Any other source goes to TBaseNode::Assign.
void TBasePartEntry::Assign(const TPersistent* source) {
    if (auto* part = as<TBasePartEntry>(source)) {
        AssignPart(*part);
        return;
    }
    TBaseNode::Assign(source);
}

void TBasePartEntry::clearPartNo() {
    detail::TEntryBlocks::noteKeyEdit(this);
    FPartNo.clear();
}

// Clears the prices of every currency and frees the extra-currency block.
void TBasePartEntry::resetPrices() {
    FCurrent0 = {};
    FBase0 = {};
    FOther.reset();
}

// ---- TBaseLOMEntry ----

VYN_IMPLEMENT_CLASS(TBaseLOMEntry, TBasePartEntry) {}

// Holds the seldom-set catalogue fields outside the entry. The block is made only when a setter
// gets a non-empty or non-zero value, or when a document list is asked for.
struct TBaseLOMEntry::Extras {
    std::string Specmaster;
    std::string SecondXRef;
    std::string XRef;
    std::string DiscGrps;
    std::string DiscCats;
    double LucentListPrice = 0;
    double AddtlCost = 0;
    std::array<std::unique_ptr<TStringList>, 4> Docs;

    // An allocated document list with no lines still counts as empty.
    bool empty() const {
        if (!Specmaster.empty() || !SecondXRef.empty() || !XRef.empty() || !DiscGrps.empty() || !DiscCats.empty() ||
            LucentListPrice != 0 || AddtlCost != 0)
            return false;
        for (const auto& list : Docs)
            if (list && list->Count() > 0) return false;
        return true;
    }
};

namespace {

// Lets the text getters return a reference when no block exists.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

constexpr std::string_view kMiscellaneous = "Miscellaneous";

}  // namespace

TBaseLOMEntry::TBaseLOMEntry() = default;
TBaseLOMEntry::~TBaseLOMEntry() = default;

// Creates the block on first use even from const callers. Any DocList call therefore allocates it.
TBaseLOMEntry::Extras& TBaseLOMEntry::extras() const {
    if (!FExtras) FExtras = std::make_unique<Extras>();
    return *FExtras;
}

std::string TBaseLOMEntry::GetExtendedPrice() const { return {}; }
std::string TBaseLOMEntry::GetProdCat() const { return std::string(ProdCat()); }
std::string TBaseLOMEntry::GetDiscGrps() const { return DiscGrps(); }
void TBaseLOMEntry::SetDiscGrps(const std::string& value) { SetDiscGrpsText(value); }

const std::string& TBaseLOMEntry::Specmaster() const { return FExtras ? FExtras->Specmaster : emptyText(); }
void TBaseLOMEntry::SetSpecmaster(std::string_view v) {
    // An empty value with no block is skipped, so nothing is allocated. Once the block exists
    // every write goes through, including clearing.
    if (FExtras || !v.empty()) extras().Specmaster.assign(v);
}
const std::string& TBaseLOMEntry::SecondXRef() const { return FExtras ? FExtras->SecondXRef : emptyText(); }
void TBaseLOMEntry::SetSecondXRef(std::string_view v) {
    if (FExtras || !v.empty()) extras().SecondXRef.assign(v);
}
const std::string& TBaseLOMEntry::XRef() const { return FExtras ? FExtras->XRef : emptyText(); }
void TBaseLOMEntry::SetXRef(std::string_view v) {
    if (FExtras || !v.empty()) extras().XRef.assign(v);
}
const std::string& TBaseLOMEntry::DiscGrps() const { return FExtras ? FExtras->DiscGrps : emptyText(); }
void TBaseLOMEntry::SetDiscGrpsText(std::string_view v) {
    if (FExtras || !v.empty()) extras().DiscGrps.assign(v);
}
const std::string& TBaseLOMEntry::DiscCats() const { return FExtras ? FExtras->DiscCats : emptyText(); }
void TBaseLOMEntry::SetDiscCats(std::string_view v) {
    if (FExtras || !v.empty()) extras().DiscCats.assign(v);
}
double TBaseLOMEntry::LucentListPrice() const { return FExtras ? FExtras->LucentListPrice : 0.0; }
void TBaseLOMEntry::SetLucentListPrice(double v) {
    if (FExtras || v != 0) extras().LucentListPrice = v;
}
double TBaseLOMEntry::AddtlCost() const { return FExtras ? FExtras->AddtlCost : 0.0; }
void TBaseLOMEntry::SetAddtlCost(double v) {
    if (FExtras || v != 0) extras().AddtlCost = v;
}

// Creates the block and the list on first request. The shown code empties these lists in place and
// never frees them, so the returned reference stays valid for the entry's lifetime.
TStringList& TBaseLOMEntry::DocList(TDocList which) const {
    auto& slot = extras().Docs[static_cast<std::size_t>(which)];
    if (!slot) slot = std::make_unique<TStringList>();
    return *slot;
}

// Checks the lists without allocating anything.
bool TBaseLOMEntry::hasDocuments() const {
    if (!FExtras) return false;
    for (const auto& list : FExtras->Docs)
        if (list && list->Count() > 0) return true;
    return false;
}

// An empty category refers to the constant "Miscellaneous" instead of copying it.
void TBaseLOMEntry::SetProdCat(std::string_view value) {
    if (value.empty()) FProdCat.refer(kMiscellaneous);
    else FProdCat.assign(value);
}

// Points the field at `text` without copying, so the bytes must outlive the entry. PartNo also
// sets DefaultPartNo. Unlike SetPartNo, this path makes no key-edit report to TEntryBlocks.
void TBaseLOMEntry::ReferFileText(TFileText field, std::string_view text) {
    switch (field) {
    case TFileText::PartNo:
        FPartNo.refer(text);
        FDefaultPartNo.refer(text);
        return;
    case TFileText::DefaultPartNo: FDefaultPartNo.refer(text); return;
    case TFileText::Desc: FDesc.refer(text); return;
    case TFileText::ProdCat: FProdCat.refer(text.empty() ? kMiscellaneous : text); return;
    case TFileText::BegFreq: FBegFreq.refer(text); return;
    case TFileText::EndingFreq: FEndingFreq.refer(text); return;
    case TFileText::Avail_Code: FAvail_Code.refer(text); return;
    case TFileText::SmartPartNo: FSmartPartNo.refer(text); return;
    }
}

// An index of -1 means no graphic. The name is looked up under images/ of the HTML path. A name
// containing a dot must exist exactly as written. Otherwise .gif, .jpg, .jpeg and .bmp are tried
// in that order and the first existing file wins, e.g. "pump" becomes ".../images/pump.gif" when
// that file exists. The result is empty when nothing is found.
std::string TBaseLOMEntry::GraphicFile() const {
    if (FGraphicIndex < 0) return {};
    const std::string& name = GraphicFiles().Names(FGraphicIndex);
    const std::string base = registryPath(rpHTML) + "images/" + normalizePath(name);
    if (name.find('.') != std::string::npos) return FileExists(base) ? base : std::string();
    for (const char* ext : {".gif", ".jpg", ".jpeg", ".bmp"}) {
        std::string candidate = base + ext;
        if (FileExists(candidate)) return candidate;
    }
    return {};
}

// An empty name keeps the current graphic. Otherwise the entry stores the index answered by the
// shared GraphicFiles list.
void TBaseLOMEntry::SetGraphicFile(std::string_view name) {
    if (name.empty()) return;
    FGraphicIndex = GraphicFiles().Add(name);
}

// Prices, DefaultPartNo, SmartPartNo and AddtlCost are left untouched; clearAllFields also resets
// those.
void TBaseLOMEntry::Clear() {
    FGraphicIndex = -1;
    FEndingFreq.clear();
    FBegFreq.clear();
    FProdCat.clear();
    clearPartNo();
    FDesc.clear();
    FAvail_Code.clear();
    if (FExtras) {
        // Reuses the block: the parser clears its record for every line.
        FExtras->Specmaster.clear();
        FExtras->SecondXRef.clear();
        FExtras->DiscGrps.clear();
        FExtras->DiscCats.clear();
        FExtras->LucentListPrice = 0;
        FExtras->XRef.clear();
        for (auto& list : FExtras->Docs)
            if (list) list->Clear();
    }
}

// Resets every field: the per-line Clear, all prices, the discount, and the fields Clear leaves.
void TBaseLOMEntry::clearAllFields() {
    Clear();
    resetPrices();
    ResetDiscount();
    FDefaultPartNo.clear();
    FSmartPartNo.clear();
    if (FExtras) FExtras->AddtlCost = 0;
}

// A source that is not a TBaseLOMEntry copies only what TBasePartEntry::Assign covers.
void TBaseLOMEntry::Assign(const TPersistent* source) {
    auto* other = as<TBaseLOMEntry>(source);
    if (!other) {
        TBasePartEntry::Assign(source);
        return;
    }
    if (other == this) return;
    AssignPart(*other);
    // The graphic index is copied as it is and refers to the same shared GraphicFiles list.
    FGraphicIndex = other->FGraphicIndex;
    FProdCat = other->FProdCat;
    FBegFreq = other->FBegFreq;
    FEndingFreq = other->FEndingFreq;
    FAvail_Code = other->FAvail_Code;
    FSmartPartNo = other->FSmartPartNo;
    // A block is copied only when the source's block holds content. Document lists are copied into
    // this entry's own lists, and lists the source lacks are cleared. When neither entry has
    // content, no block is created.
    if (other->FExtras && !other->FExtras->empty()) {
        Extras& mine = extras();
        const Extras& theirs = *other->FExtras;
        mine.Specmaster = theirs.Specmaster;
        mine.SecondXRef = theirs.SecondXRef;
        mine.XRef = theirs.XRef;
        mine.DiscGrps = theirs.DiscGrps;
        mine.DiscCats = theirs.DiscCats;
        mine.LucentListPrice = theirs.LucentListPrice;
        mine.AddtlCost = theirs.AddtlCost;
        for (std::size_t i = 0; i < mine.Docs.size(); ++i) {
            if (theirs.Docs[i]) DocList(static_cast<TDocList>(i)).Assign(theirs.Docs[i].get());
            else if (mine.Docs[i]) mine.Docs[i]->Clear();
        }
    } else if (FExtras) {
        // Emptied in place: a caller may hold one of the document lists.
        Extras& mine = *FExtras;
        mine.Specmaster.clear();
        mine.SecondXRef.clear();
        mine.XRef.clear();
        mine.DiscGrps.clear();
        mine.DiscCats.clear();
        mine.LucentListPrice = 0;
        mine.AddtlCost = 0;
        for (auto& list : mine.Docs)
            if (list) list->Clear();
    }
}

// ---- TLOMEntry ----

std::string TLOMEntry::ListPrice() const { return PriceToText(GetPrice()); }

namespace {

using DocGetter = TStrings* (*)(const TLOMEntry&);

// The document-list property is not stored. Its getter hands out the entry's own list, creating it
// if needed. Its setter copies the given list, or clears the list when given null.
template <TBaseLOMEntry::TDocList Which>
void addDocList(TClassBuilder<TLOMEntry>& b, const char* name) {
    b.custom<TStrings*>(
         name, [](const TLOMEntry& e) -> TStrings* { return &e.DocList(Which); },
         [](TLOMEntry& e, TStrings* const& value) {
             if (value) e.DocList(Which).Assign(value);
             else e.DocList(Which).Clear();
         })
        .stored(false);
}

// A text property whose getter answers a view.
template <class S> auto addText(TClassBuilder<TLOMEntry>& b, const char* name,
                                std::string_view (TLOMEntry::*get)() const, S set,
                                const TTypeInfo* type = nullptr) {
    // Turns a view-returning getter into a string property. The optional type lets PartNo carry
    // the part-number type that its editor is registered for.
    return b.custom<std::string>(
        name, [get](const TLOMEntry& e) { return std::string((e.*get)()); },
        [set](TLOMEntry& e, const std::string& v) { (e.*set)(v); }, type);
}

}  // namespace

// The order of these calls is the published order, which allEntryFields follows. That order is
// therefore the default column list of a new container. Properties marked stored(false) are not
// streamed.
VYN_IMPLEMENT_CLASS(TLOMEntry, TBaseLOMEntry) {
    using E = TLOMEntry;
    b.prop("Discount", &E::Discount, &E::SetDiscount);
    b.prop("SortIndex", &E::SortIndex, &E::SetSortIndex);
    // ListPrice and Description are read-only views, since their setters discard the value.
    // Description mirrors Desc.
    b.custom<std::string>("ListPrice", [](const E& e) { return e.ListPrice(); }, [](E&, const std::string&) {})
        .stored(false);
    b.custom<std::string>("Description", [](const E& e) { return std::string(e.Desc()); },
                          [](E&, const std::string&) {})
        .stored(false);
    addText(b, "BegFreq", &E::BegFreq, &E::SetBegFreq).stored(false);
    addText(b, "EndingFreq", &E::EndingFreq, &E::SetEndingFreq).stored(false);
    addText(b, "DefaultPartNo", &E::DefaultPartNo, &E::SetDefaultPartNo);
    addText(b, "PartNo", &E::PartNo, &E::SetPartNo, ti::TPartNumber());
    b.prop("GraphicFile", &E::GraphicFile, &E::SetGraphicFile).stored(false);
    b.prop("Price", &E::GetPrice, &E::SetPrice).stored(false);
    addText(b, "Desc", &E::Desc, &E::SetDesc);
    b.prop("DiscGrps", &E::DiscGrps, &E::SetDiscGrpsText);
    b.prop("DiscCats", &E::DiscCats, &E::SetDiscCats);
    addText(b, "ProdCat", &E::ProdCat, &E::SetProdCat);
    addText(b, "Avail_Code", &E::Avail_Code, &E::SetAvail_Code);
    b.prop("XRef", &E::XRef, &E::SetXRef).stored(false);
    b.prop("LucentListPrice", &E::LucentListPrice, &E::SetLucentListPrice).stored(false);
    b.prop("SecondXRef", &E::SecondXRef, &E::SetSecondXRef).stored(false);
    b.prop("Specmaster", &E::Specmaster, &E::SetSpecmaster).stored(false);
    addDocList<TBaseLOMEntry::dlInstall_Inst>(b, "Install_Inst");
    addDocList<TBaseLOMEntry::dlApp_Briefs>(b, "App_Briefs");
    addDocList<TBaseLOMEntry::dlInstr_Bulletins>(b, "Instr_Bulletins");
    addDocList<TBaseLOMEntry::dlRef_Info>(b, "Ref_Info");
    // Index 0 maps USPrice to the inline currency 0 slot.
    b.indexed("USPrice", 0, &E::GetCurrencyPrice, &E::SetCurrencyPrice);
    addText(b, "SmartPartNo", &E::SmartPartNo, &E::SetSmartPartNo);
    b.prop("AddtlCost", &E::AddtlCost, &E::SetAddtlCost);
    static const char* const meas[] = {"Can_price_meas", "Dm_price_meas",   "Euro_price_meas", "Yen_price_meas",
                                       "GBP_price_meas", "Brzl_price_meas", "Chna_price_meas"};
    // The measure properties use currencies 1 to 7. Any index at or above kCurrencyCount reads 0
    // and drops writes.
    for (int i = 0; i < 7; ++i) b.indexed(meas[i], i + 1, &E::GetMeasPrice, &E::SetMeasPrice);
    static const char* const prices[] = {"Can_price", "Dm_price",   "Euro_price", "Yen_price",
                                         "GBP_price", "Brzl_price", "Chna_price"};
    // These price properties go through SetCurrencyPrice, so a value set here is also stored as
    // the base price.
    for (int i = 0; i < 7; ++i) b.indexed(prices[i], i + 1, &E::GetCurrencyPrice, &E::SetCurrencyPrice);
}

}  // namespace vyn
