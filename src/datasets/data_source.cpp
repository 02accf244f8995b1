// data_source.cpp - forwarding a dataset's notices to the views of a data source.
#include <datasets/data_source.h>

#include <algorithm>

namespace vyn {

// Enabled is streamed with a default of true, which matches enabled_.
VYN_IMPLEMENT_CLASS(TDataSource, TComponent) {
    b.prop("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
    b.prop("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).def(true);
    b.field("OnDataChange", &TDataSource::OnDataChange, ti::TDataChangeEvent());
    b.field("OnStateChange", &TDataSource::OnStateChange);
}

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

// Detaching in the destructor unsubscribes from the dataset. When a dataset was set, it also tells
// the views the source is cleared.
TDataSource::~TDataSource() { SetDataSet(nullptr); }

// Setting the same dataset does nothing. The old dataset is unsubscribed before the new one is
// hooked, and FreeNotification makes Notification hear of its destruction. The views then hear
// activeChanged for the new dataset, or dataSetCleared when there is none.
void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        dataSet_->removeListener(this);
        dataSet_->RemoveFreeNotification(this);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->FreeNotification(this);
        dataSet_->addListener(this);
    }
    if (dataSet_)
        forward([this](IDataSetListener& l) { l.activeChanged(*dataSet_); });
    else
        forwardCleared();
}

// Plain IDataSetListeners hear nothing here; only IDataSourceListeners are told.
void TDataSource::forwardCleared() {
    forward([this](IDataSetListener& l) {
        if (auto* s = dynamic_cast<IDataSourceListener*>(&l)) s->dataSetCleared(*this);
    });
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The dataset is being destroyed: its listener list goes with it.
    if (operation == TOperation::opRemove && component == dataSet_) {
        dataSet_ = nullptr;
        forwardCleared();
    }
}

void TDataSource::addListener(IDataSetListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TDataSource::removeListener(IDataSetListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// Notices that arrive while the source is disabled are dropped, and SetEnabled does not replay
// them. The copy lets a listener unsubscribe during a call, and one removed mid-pass is skipped.
template <class F> void TDataSource::forward(F call) {
    if (!enabled_) return;
    const auto snapshot = listeners_;
    for (IDataSetListener* l : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void TDataSource::activeChanged(TDataSet& ds) {
    forward([&](IDataSetListener& l) { l.activeChanged(ds); });
}

// The source's own events follow the view notices and fire only while enabled.
void TDataSource::stateChanged(TDataSet& ds) {
    forward([&](IDataSetListener& l) { l.stateChanged(ds); });
    if (enabled_) OnStateChange(this);
}

void TDataSource::dataSetChanged(TDataSet& ds) {
    forward([&](IDataSetListener& l) { l.dataSetChanged(ds); });
    if (enabled_) OnDataChange(this, nullptr);
}

void TDataSource::dataSetScrolled(TDataSet& ds, int distance) {
    forward([&](IDataSetListener& l) { l.dataSetScrolled(ds, distance); });
    if (enabled_) OnDataChange(this, nullptr);
}

void TDataSource::recordChanged(TDataSet& ds, TField* field) {
    forward([&](IDataSetListener& l) { l.recordChanged(ds, field); });
    if (enabled_) OnDataChange(this, field);
}

// No OnDataChange fires here; the recordChanged notice the dataset sends next raises it.
void TDataSource::fieldChanged(TDataSet& ds, TField& field) {
    forward([&](IDataSetListener& l) { l.fieldChanged(ds, field); });
}

}  // namespace vyn
