// data_source.h - TDataSource: the link between one dataset and the views
// that show it; views subscribe here and keep their subscription when the
// source is pointed at another dataset.
#pragma once

#include <vector>

#include <datasets/dataset.h>

namespace vyn {

class TDataSource;

/// A view of a data source that also wants to hear when the source is left
/// without a dataset (set to none, or its dataset was destroyed): the dataset
/// notices cannot say so, as they name a dataset.
class IDataSourceListener : public IDataSetListener {
public:
    virtual void dataSetCleared(TDataSource&) {}
};

class TDataSource : public TComponent, private IDataSetListener {
    VYN_CLASS(TDataSource)
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    /// A disabled source forwards nothing.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    /// Listeners that are IDataSourceListeners are also told when the dataset goes.
    void addListener(IDataSetListener* listener);
    void removeListener(IDataSetListener* listener);

    /// (Sender: this source, Field or null) on record and field changes and scrolling.
    TDataChangeEvent OnDataChange;
    TNotifyEvent OnStateChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void activeChanged(TDataSet&) override;
    void stateChanged(TDataSet&) override;
    void dataSetChanged(TDataSet&) override;
    void dataSetScrolled(TDataSet&, int distance) override;
    void recordChanged(TDataSet&, TField* field) override;
    void fieldChanged(TDataSet&, TField& field) override;
    template <class F> void forward(F call);
    void forwardCleared();

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    std::vector<IDataSetListener*> listeners_;
};

}  // namespace vyn
