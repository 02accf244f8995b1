// quotation_preview.cpp - the preview tab's rules.
#include <report/quotation_preview.h>

#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <framework/base/platform.h>

namespace vyn::report {

TQuotationPreview::TQuotationPreview(const TQuotationReport::Sources& sources)
    : sources_(sources), quotation_(sources) {
    // The preview is built while the message loop runs: a click on Export in
    // the meantime is answered (and refused) instead of waiting.
    quotation_.Report().OnPageComplete = [this](int page) {
        Platform().processMessages();
        if (OnPageGenerated) OnPageGenerated(page);
    };
}

void TQuotationPreview::resetViewer() {
    if (OnResetViewer) OnResetViewer();
}

void TQuotationPreview::generate() {
    document_ = quotation_.Generate();
    if (OnGenerated) OnGenerated();
}

void TQuotationPreview::Show() {
    if (Generating()) {
        resetViewer();
        return;
    }
    quotation_.Prepare();
    resetViewer();
    generate();
}

bool TQuotationPreview::CanExport() {
    if (!Generating()) return true;
    Platform().messageBox("Cannot Export Until Preview Is Complete", "", TMsgDlgType::mtInformation, mbOK);
    return false;
}

bool TQuotationPreview::ApplyPaperName(const std::string& paper) {
    if (supportedPaperName(QString::fromStdString(paper)).isEmpty()) {
        Platform().showMessage(Format("Paper Size '%0s' Not Supported", {paper}));
        return false;
    }
    resetViewer();
    TQuoteDataset* working = sources_.Working;
    if (working) working->Close();
    quotation_.SetPaperName(QString::fromStdString(paper));
    if (working) {
        working->Open();
        working->First();
    }
    if (OnPaperStatus) OnPaperStatus(PaperStatusText());
    if (!Generating()) generate();
    return true;
}

std::string TQuotationPreview::PaperStatusText() const {
    return Format("Paper Size : %0s", {quotation_.PaperName().toStdString()});
}

std::string TQuotationPreview::StoredPaperSize() const { return quotation_.PaperName().toStdString(); }

void TQuotationPreview::RestorePaperSize(const std::string& stored) {
    if (stored.empty()) return;
    // A stored paper the report cannot take is left alone rather than shown as its name.
    if (!quotation_.SetPaperName(QString::fromStdString(stored))) return;
    if (OnPaperStatus) OnPaperStatus(PaperStatusText());
}

}  // namespace vyn::report
