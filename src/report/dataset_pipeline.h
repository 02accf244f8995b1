// dataset_pipeline.h - a report pipeline over a dataset: the report walks the
// dataset's records and reads its fields' text.
#pragma once

#include <report/report_engine.h>

#include <QString>

#include <string>

namespace vyn {
class TDataSet;
}

namespace vyn::report {

/// Windows-1252 text of the core as a QString.
QString reportText(const std::string& cp1252);

class TDataSetPipeline : public TReportPipeline {
public:
    /// `dataSet` is opened by First when it is closed.
    explicit TDataSetPipeline(TDataSet* dataSet) : dataSet_(dataSet) {}

    void First() override;
    void Next() override;
    bool Eof() const override;
    int Bookmark() const override;
    void GotoBookmark(int bookmark) override;
    /// "" for a field the dataset does not have.
    QString FieldText(const std::string& field) override;

    TDataSet* DataSet() const { return dataSet_; }

private:
    TDataSet* dataSet_;
};

}  // namespace vyn::report
