// dataset_pipeline.cpp - walking a dataset for the report.
#include <report/dataset_pipeline.h>

#include <datasets/dataset.h>
#include <framework/base/cp1252.h>

namespace vyn::report {

// The Windows-1252 bytes are converted to UTF-16, which QString takes directly.
QString reportText(const std::string& cp1252) { return QString::fromStdU16String(cp1252ToUtf16(cp1252)); }

// Called on every move, so the cached values always belong to the current record.
void TDataSetPipeline::forget() {
    texts_.clear();
    numbers_.clear();
}

void TDataSetPipeline::First() {
    forget();
    // A closed dataset is opened here; Eof treats a closed dataset as being at its end.
    if (!dataSet_->Active()) dataSet_->Open();
    dataSet_->First();
}

void TDataSetPipeline::Next() {
    forget();
    dataSet_->Next();
}

bool TDataSetPipeline::Eof() const { return !dataSet_->Active() || dataSet_->Eof(); }

int TDataSetPipeline::Bookmark() const { return dataSet_->GetBookmark(); }

void TDataSetPipeline::GotoBookmark(int bookmark) {
    forget();
    dataSet_->GotoBookmark(bookmark);
}

QString TDataSetPipeline::FieldText(const std::string& field) {
    // A closed or empty dataset gives "" without caching anything.
    if (!dataSet_->Active() || dataSet_->IsEmpty()) return {};
    if (auto it = texts_.find(field); it != texts_.end()) return it->second;
    TField* f = dataSet_->FindField(field);
    // A missing field's empty text is cached as well, so the field is not searched again for this
    // record.
    return texts_[field] = f ? reportText(f->AsString()) : QString();
}

double TDataSetPipeline::FieldFloat(const std::string& field) {
    if (!dataSet_->Active() || dataSet_->IsEmpty()) return 0;
    if (auto it = numbers_.find(field); it != numbers_.end()) return it->second;
    TField* f = dataSet_->FindField(field);
    // A missing field caches 0, the same way FieldText caches "".
    return numbers_[field] = f ? static_cast<double>(f->AsFloat()) : 0.0;
}

}  // namespace vyn::report
