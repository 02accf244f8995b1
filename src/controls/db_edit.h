// db_edit.h - TDbEdit: a line edit showing one field of a data source's dataset.
// It shows the current record's value whenever the record moves or changes and
// writes an edited text back through the field when editing finishes.
//
//   TDbEdit city;  city.setDataSource(&contactSource);  city.setDataField("City");
#pragma once

#include <string>

#include <datasets/data_source.h>

#include <QLineEdit>

namespace vyn {

class TDbEdit : public QLineEdit, private IDataSourceListener {
    Q_OBJECT
public:
    explicit TDbEdit(QWidget* parent = nullptr);
    ~TDbEdit() override;

    /// `source` must outlive the edit or be detached first with setDataSource(nullptr).
    TDataSource* dataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    const std::string& dataField() const { return fieldName_; }
    void setDataField(const std::string& name);
    /// The bound field of the open dataset; null when there is none.
    TField* field() const;

    /// Reads the field again (the text typed and not yet written is dropped).
    void reload();
    /// Writes the text through the field when it was changed since the last
    /// read; a refused value is reported and the stored value shown again.
    /// False when the write was refused.
    bool updateRecord();

protected:
    /// Entered by the keyboard the whole value is selected, as any line edit
    /// does, but with the cursor at its start, so a long value shows its beginning.
    void focusInEvent(QFocusEvent* event) override;

private:
    void activeChanged(TDataSet&) override { reload(); }
    void dataSetChanged(TDataSet&) override { reload(); }
    void dataSetScrolled(TDataSet&, int) override { reload(); }
    void recordChanged(TDataSet&, TField* changed) override;
    void dataSetCleared(TDataSource&) override { reload(); }

    TDataSource* source_ = nullptr;
    std::string fieldName_;
    bool writing_ = false;
};

}  // namespace vyn
