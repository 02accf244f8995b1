// dataset_pipeline.cpp - walking a dataset for the report.
#include <report/dataset_pipeline.h>

#include <datasets/dataset.h>
#include <framework/base/cp1252.h>

namespace vyn::report {

QString reportText(const std::string& cp1252) { return QString::fromStdU16String(cp1252ToUtf16(cp1252)); }

void TDataSetPipeline::First() {
    if (!dataSet_->Active()) dataSet_->Open();
    dataSet_->First();
}

void TDataSetPipeline::Next() { dataSet_->Next(); }

bool TDataSetPipeline::Eof() const { return !dataSet_->Active() || dataSet_->Eof(); }

int TDataSetPipeline::Bookmark() const { return dataSet_->GetBookmark(); }

void TDataSetPipeline::GotoBookmark(int bookmark) { dataSet_->GotoBookmark(bookmark); }

QString TDataSetPipeline::FieldText(const std::string& field) {
    if (!dataSet_->Active() || dataSet_->IsEmpty()) return {};
    TField* f = dataSet_->FindField(field);
    return f ? reportText(f->AsString()) : QString();
}

}  // namespace vyn::report
