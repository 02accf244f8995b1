// notification_test.cpp - change broadcasts: order, duplicates, nesting, suppression.
#include <framework/persist/notification.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vyn {

// Test model whose setters store the new value before broadcasting, SetBand with code -1 and
// SetSize with code 2, so the log shows which change a listener heard and from which setter.
class TNotifyTestModel : public TYARVComponentPropertyNotification {
    VYN_CLASS(TNotifyTestModel)
public:
    using TYARVComponentPropertyNotification::TYARVComponentPropertyNotification;
    int FBand = 0, FSize = 0;
    void SetBand(int v) { FBand = v; PropertyChanged(-1); }
    void SetSize(int v) { FSize = v; PropertyChanged(2); }
};

VYN_IMPLEMENT_CLASS(TNotifyTestModel, TYARVComponentPropertyNotification) {
    b.prop("Band", &TNotifyTestModel::FBand, &TNotifyTestModel::SetBand);
    b.prop("Size", &TNotifyTestModel::FSize, &TNotifyTestModel::SetSize);
}

namespace {

// Logs each callback as its name followed by the code, so listener A told code -1 logs "A-1", then
// runs onChange so a test can act from inside a broadcast.
struct Recorder : TObject, IPropertyListener {
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void propertyChanged(TComponent* notifier, int code) override {
        log.push_back(name + std::to_string(code));
        if (onChange) onChange(code);
    }
    void propertyInit(TComponent*) override { log.push_back(name + " init"); }
    std::string name;
    // Held by reference, so the log must outlive the recorder; the fixture declares log before
    // model, a and b, so it is built first and destroyed last.
    std::vector<std::string>& log;
    std::function<void(int)> onChange;
};

class Notification : public ::testing::Test {
protected:
    void SetUp() override {
        // Logs "start" only when the sender is the model itself; any other sender shows up as "?"
        // and breaks the expected sequence.
        model.OnStartChange.set([this](TObject* s) { log.push_back(s == &model ? "start" : "?"); });
        model.OnEndChange.set([this](TObject*) { log.push_back("end"); });
        model.OnChange.set([this](TObject*) { log.push_back("change"); });
    }
    std::vector<std::string> log;
    TNotifyTestModel model{nullptr};
    Recorder a{"A", log}, b{"B", log};
};

TEST_F(Notification, PublishesItsEventsAfterNameAndTag) {
    std::vector<std::string> names;
    // The base class must publish Name and Tag first, then its three events in this order.
    for (PPropInfo p : TYARVComponentPropertyNotification::StaticClass()->properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "OnChange", "OnStartChange", "OnEndChange"}));
}

TEST_F(Notification, EveryListenerHearsInSubscriptionOrderAndDuplicatesHearTwice) {
    // A plain TObject is no IPropertyListener: it can be subscribed and counted but is never told
    // anything.
    TObject deaf;
    Subscribe(&model, &a);
    Subscribe(&model, &deaf);
    Subscribe(&model, &b);
    Subscribe(&model, &a);
    model.SetBand(1);
    // The broadcast is bracketed once by start and end, visits listeners in subscription order,
    // tells a twice for its two subscriptions, and fires change last.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "A-1", "B-1", "A-1", "end", "change"}));
    log.clear();
    // Removes one of a's two entries, leaving deaf, b, a; so init reaches B first and A second.
    Unsubscribe(&model, &a);
    model.PropertyInit();
    EXPECT_EQ(log, (std::vector<std::string>{"B init", "A init"}));

    // Subscribing to a plain component or to a null notifier must leave the model's list alone: it
    // still holds deaf, b and a, hence 3.
    TComponent plain(nullptr);
    Subscribe(&plain, &a);
    Subscribe(nullptr, &a);
    Unsubscribe(nullptr, &a);
    EXPECT_EQ(model.Listeners().size(), 3u);
}

TEST_F(Notification, NestedChangeCompletesInsideTheOuterBroadcastWithOneStartAndEnd) {
    Subscribe(&model, &a);
    Subscribe(&model, &b);
    // While A hears -1 it changes Size; the inner broadcast, including its change event, finishes
    // before B hears -1, and start and end appear only once, for the outer change.
    a.onChange = [this](int code) {
        if (code == -1) model.SetSize(5);
    };
    model.SetBand(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "A-1", "A2", "B2", "change", "B-1", "end", "change"}));
    EXPECT_EQ(model.ChangeDepth(), 0);
}

TEST_F(Notification, LoadingOrDesigningSuppressesEverything) {
    Subscribe(&model, &a);
    // State 0 checks loading and state 1 checks designing; each must silence both the change
    // broadcast and the init broadcast.
    for (int state = 0; state < 2; ++state) {
        if (state == 0) model.BeginLoading();
        else model.setDesigning(true);
        model.SetBand(3);
        model.PropertyInit();
        EXPECT_TRUE(log.empty()) << state;
        if (state == 0) model.Loaded();
        else model.setDesigning(false);
    }
    // With both states cleared, one change logs exactly start, A-1, end and change.
    model.SetBand(4);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Notification, UnsubscribingDuringABroadcastSkipsNoOtherListener) {
    Recorder c{"C", log};
    Subscribe(&model, &a);
    Subscribe(&model, &b);
    Subscribe(&model, &c);
    // A leaves while it is told, B subscribes a newcomer, C removes nobody.
    Recorder late{"L", log};
    // A removes itself and B adds a newcomer mid-broadcast; C must still be told, and the newcomer
    // is not told of the change already under way.
    a.onChange = [this](int) { Unsubscribe(&model, &a); };
    b.onChange = [this, &late](int) { Subscribe(&model, &late); };
    model.SetBand(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "A-1", "B-1", "C-1", "end", "change"}));
    EXPECT_EQ(model.Listeners(), (std::vector<TObject*>{&b, &c, &late}));

    // One removed by another before its turn is not told (it may be gone), and
    // the same holds inside a nested broadcast.
    log.clear();
    // B removes C before C's turn and nests a Size change; neither the inner nor the rest of the
    // outer broadcast reaches C, while L hears both.
    b.onChange = [this, &c](int code) {
        if (code == -1) {
            Unsubscribe(&model, &c);
            model.SetSize(7);
        }
    };
    model.SetBand(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "B-1", "B2", "L2", "change", "L-1", "end", "change"}));
    EXPECT_EQ(model.Listeners(), (std::vector<TObject*>{&b, &late}));

    // Init goes the same way.
    log.clear();
    b.onChange = nullptr;
    // A subscribes again at the end of the list, after b and late, so init reaches B, L, A in that
    // order.
    Subscribe(&model, &a);
    model.PropertyInit();
    EXPECT_EQ(log, (std::vector<std::string>{"B init", "L init", "A init"}));
}

TEST_F(Notification, AFailingListenerDoesNotLeaveTheChangeOpen) {
    Subscribe(&model, &a);
    // The exception must escape SetBand; the next change then logs a full start and end, showing
    // the first change was closed despite the throw.
    a.onChange = [](int) { throw Exception("listener failed"); };
    EXPECT_THROW(model.SetBand(1), Exception);
    a.onChange = nullptr;
    log.clear();
    model.SetBand(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "A-1", "end", "change"}));
}

}  // namespace
}  // namespace vyn
