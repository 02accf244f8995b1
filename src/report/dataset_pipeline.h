// dataset_pipeline.h - a report pipeline over a dataset: the report walks the
// dataset's records and reads its fields' text.
#pragma once

#include <report/report_engine.h>

#include <QString>

#include <map>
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
    /// The field's number; 0 for a field the dataset does not have.
    double FieldFloat(const std::string& field);

    TDataSet* DataSet() const { return dataSet_; }

private:
    // Reading a list dataset's field loads the whole record, and a report reads
    // each field several times: the current record's values are kept until it moves.
    void forget();

    TDataSet* dataSet_;
    std::map<std::string, QString> texts_;
    std::map<std::string, double> numbers_;
};

}  // namespace vyn::report
