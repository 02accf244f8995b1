// quote_entry.cpp - quote entries: prices with cable surcharge, cable part
// numbers, totals, copying and the published quote fields.
#include <lom/quote_entry.h>

#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/properties/property_editor.h>
#include <lom/quote_list.h>

namespace vyn {

// Total, ExtendedPrice, CurrencyType, SubTotal, TotalCost, Extended and GroupTotal are not stored;
// they are worked out on reading. The setters of ExtendedPrice, CurrencyType and Extended discard
// the value.
VYN_IMPLEMENT_CLASS(TLOMQuoteEntry, TLOMEntry) {
    using E = TLOMQuoteEntry;
    b.prop("Total", &E::GetTotal, &E::SetTotal).stored(false);
    b.custom<std::string>("ExtendedPrice", [](const E& e) { return e.GetExtendedPrice(); },
                          [](E&, const std::string&) {})
        .stored(false);
    b.custom<TCurrencyType>("CurrencyType", [](const E& e) { return e.GetCurrencyType(); },
                            [](E&, const TCurrencyType&) {})
        .stored(false);
    b.custom<std::string>(
        "RootPartNumber", [](const E& e) { return std::string(e.RootPartNumber()); },
        [](E& e, const std::string& v) { e.SetRootPartNumber(v); });
    b.prop("PricePerFoot", &E::PricePerFoot, &E::SetPricePerFoot);
    b.prop("BaseCablePrice", &E::BaseCablePrice, &E::SetBaseCablePrice);
    b.prop("IsCable", &E::IsCable, &E::SetIsCable);
    b.prop("CableLength", &E::CableLength, &E::SetCableLength);
    b.prop("Option", &E::Option, &E::SetOption);
    b.prop("Quantity", &E::Quantity, &E::SetQuantity);
    b.prop("SubTotal", &E::SubTotal, &E::SetSubTotal).stored(false);
    b.prop("TotalCost", &E::TotalCost, &E::SetTotalCost).stored(false);
    b.custom<double>("Extended", [](const E& e) { return e.Extended(); }, [](E&, const double&) {}).stored(false);
    b.prop("GroupTotal", &E::GroupTotal, &E::SetGroupTotal).stored(false);
    b.prop("AvailabilityChecked", &E::AvailabilityChecked, &E::SetAvailabilityChecked);
    b.prop("Group", &E::Group, &E::SetGroup);
    b.prop("Main", &E::Main, &E::SetMain);
}

TLOMQuoteEntry::~TLOMQuoteEntry() {
    // Detaching from both lists takes this entry out of their referrer sets, so a list destroyed
    // later never calls forgetList on a freed entry.
    SetQuoteList(nullptr);
    SetNotifyList(nullptr);
}

void TLOMQuoteEntry::SetQuoteList(TQuoteList* list) {
    if (list == FQuoteList) return;
    // The set holds an entry once, so the old list keeps it as referrer while it is still the
    // notify list; removing it there would also drop the notify link's registration.
    if (FQuoteList && FQuoteList != FNotifyList) FQuoteList->removeReferrer(this);
    FQuoteList = list;
    if (list) list->addReferrer(this);
}

void TLOMQuoteEntry::SetNotifyList(TQuoteList* list) {
    if (list == FNotifyList) return;
    if (FNotifyList && FNotifyList != FQuoteList) FNotifyList->removeReferrer(this);
    FNotifyList = list;
    if (list) list->addReferrer(this);
}

void TLOMQuoteEntry::forgetList(const TQuoteList* list) {
    // Called by a list that is being destroyed. It only clears the pointers and leaves that list's
    // referrer set alone.
    if (FQuoteList == list) FQuoteList = nullptr;
    if (FNotifyList == list) FNotifyList = nullptr;
}

void TLOMQuoteEntry::Changed() {
    if (FNotifyList) FNotifyList->Recalc();
}

TCurrencyType TLOMQuoteEntry::GetCurrencyType() const {
    return FQuoteList ? FQuoteList->ListCurrency() : GlobalCurrency();
}

void TLOMQuoteEntry::SetCurrencyType(TCurrencyType) {}

double TLOMQuoteEntry::GetPrice() const {
    const double d = Discount();
    // The currency type, cast to int, selects the entry's price in that currency.
    const double p = GetCurrencyPrice(static_cast<int>(GetCurrencyType()));
    // Example: price 100 with discount 0.1 gives a = 90. A 150-foot cable at 2 per foot plus base
    // 20 gives e = 320 and b = 288, so the price is 378.
    const double a = p - p * d;
    double b = 0;
    if (FIsCable) {
        const double e = FCableLength * FPricePerFoot + FBaseCablePrice;
        b = e - e * d;
    }
    return a + b;
}

std::string TLOMQuoteEntry::GetPartNo() const {
    if (!FIsCable) return std::string(PartNo());
    try {
        return Format(PartNo(), {FCableLength});
    } catch (const EConvertError&) {
        // A pattern from a data file that does not take one integer: the entry
        // keeps answering its stored text rather than failing every caller.
        return std::string(PartNo());
    }
}

bool TLOMQuoteEntry::PartNoPatternValid() const {
    if (!FIsCable) return true;
    try {
        // This is the same formatting as GetPartNo, but it reports the failure instead of hiding
        // it; the formatted text is discarded.
        Format(PartNo(), {FCableLength});
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

std::string TLOMQuoteEntry::GetExtendedPrice() const { return PriceToText(Extended()); }

// Uses the computed price, not the FTotal value stored by SetTotal.
double TLOMQuoteEntry::GetTotal() const { return GetPrice() * FQuantity; }

// An option is listed but adds nothing: quantity 3 at 50 gives Total 150, yet Extended is 0.
double TLOMQuoteEntry::Extended() const { return FOption ? 0.0 : GetTotal(); }

// A group total of exactly 0 counts as unset and falls back to Extended.
double TLOMQuoteEntry::GroupTotal() const { return FGroupTotal != 0 ? FGroupTotal : Extended(); }

std::string TLOMQuoteEntry::Group() const {
    // FGroup is returned when it is set, or when ProdCat is empty as well (then ""); otherwise
    // ProdCat is returned.
    if (!FGroup.empty() || ProdCat().empty()) return FGroup;
    return std::string(ProdCat());
}

void TLOMQuoteEntry::SetQuantity(int value) {
    if (value == FQuantity) return;
    FQuantity = value;
    // Only the owning list is told, not the notify list. While that list is updating, neither its
    // modified flag nor OnQuoteChange is touched.
    if (FQuoteList && !FQuoteList->Updating()) {
        FQuoteList->SetModified();
        FQuoteList->DoQuoteChange();
    }
}

void TLOMQuoteEntry::AssignLOM(const TPersistent* source) { TBaseLOMEntry::Assign(source); }

void TLOMQuoteEntry::Assign(const TPersistent* source) {
    if (auto* other = as<TLOMQuoteEntry>(source)) {
        // Self-assignment copies nothing, but Changed below still runs.
        if (other != this) {
            AssignLOM(other);
            FOption = other->FOption;
            FGroup = other->FGroup;
            FQuantity = other->FQuantity;
            FSubTotal = other->FSubTotal;
            FTotalCost = other->FTotalCost;
            FIsCable = other->FIsCable;
            FCableLength = other->FCableLength;
            // Goes through SetQuoteList so the referrer sets follow. FAvailabilityChecked and
            // FTotal are not copied.
            SetQuoteList(other->FQuoteList);
            FMain = other->FMain;
            FGroupTotal = other->FGroupTotal;
            FBaseCablePrice = other->FBaseCablePrice;
            FPricePerFoot = other->FPricePerFoot;
        }
    } else if (as<TBaseLOMEntry>(source)) {
        // A product-database entry that is not a quote entry gives only its fields; the quote
        // fields keep their values.
        AssignLOM(source);
    } else {
        TLOMEntry::Assign(source);
    }
    // Runs after every branch, so the notify list recalculates after any copy.
    Changed();
}

// ---- TLOMClipBoardEntry ----

VYN_IMPLEMENT_CLASS(TLOMClipBoardEntry, TLOMQuoteEntry) {}

std::string TLOMClipBoardEntry::PropertyText(const std::string& name) {
    PPropInfo prop = ClassType()->findProperty(name);
    if (!prop) return {};
    // The editor created for this property formats the value, so the text matches what that editor
    // shows.
    auto editor = CreatePropertyEditor(this, prop);
    return editor->GetValue();
}

}  // namespace vyn
