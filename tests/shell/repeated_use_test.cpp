// repeated_use_test.cpp - a long day at the desk in one process: twenty wizard
// runs to Finish, twenty explorer visits with the printed preview, twenty
// quotation files opened. The heap in use stays flat once the first runs have
// filled the caches, and nothing is left unreachable at the end (the leak
// checker of the sanitizer build runs when the program ends).
//
// The figures are printed; VYN_REPEAT_FIGURES=FILE also appends them to FILE.
#include <shell/explorer_window.h>
#include <shell/wizard_window.h>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <container/data_container.h>
#include <controls/property_edit.h>
#include <controls/x_page_control.h>
#include <explorer/lom_explorer_form.h>
#include <explorer/report_preview.h>
#include <planner/planner_controller.h>
#include <shell/main_form.h>
#include <wizard/vyn_wizard.h>

#include "shell/shell_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own books (malloc's statistics read
// zero under it); this is its published interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define VYN_HEAP_FROM_SANITIZER 1
#endif

namespace vyn {
namespace {

// Bytes allocated and not yet freed.
double liveHeap() {
#ifdef VYN_HEAP_FROM_SANITIZER
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Lets the windows finish what they posted (deleteLater included).
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class RepeatedUseTest : public testing::AppFolderTest {
protected:
    RepeatedUseTest() {
        container_ = std::make_unique<TDataContainer>(nullptr);
        form_ = std::make_unique<TfrmVynMainForm>(*container_, wizardWindows(*container_));
        form_->show();
    }
    ~RepeatedUseTest() override {
        form_.reset();
        container_.reset();
    }

    /// Plays `user` on the first modal window of type W once it shows.
    template <class W> void whenShows(std::function<void(W&)> user) {
        auto* timer = new QTimer(form_.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, user] {
            auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
            if (!window) return;
            timer->stop();
            timer->deleteLater();
            user(*window);
        });
        timer->start();
    }

    /// Runs `step` twenty times and returns the live heap after each.
    std::vector<double> twentyTimes(const char* what, const std::function<void(int)>& step) {
        std::vector<double> heap;
        for (int i = 0; i < 20; ++i) {
            step(i);
            settle();
            heap.push_back(liveHeap());
        }
        char line[256];
        std::snprintf(line, sizeof line, "%s: live heap after run 1 %.0f KiB, run 5 %.0f KiB, run 20 %.0f KiB; peak RSS %.1f MiB",
                      what, heap[0] / 1024, heap[4] / 1024, heap[19] / 1024, peakResidentMiB());
        std::printf("%s\n", line);
        if (const char* file = std::getenv("VYN_REPEAT_FIGURES")) std::ofstream(file, std::ios::app) << line << "\n";
        return heap;
    }

    std::unique_ptr<TDataContainer> container_;
    std::unique_ptr<TfrmVynMainForm> form_;
};

// From the fifth run on, the heap may wander by what caches and pools keep,
// not by anything a run leaves behind: 15 runs at this much each at most.
constexpr double kGrowthPerRun = 16 * 1024;

void expectFlat(const std::vector<double>& heap, const char* what) {
    ASSERT_GT(heap[0], 1024 * 1024) << what << ": the heap in use cannot be read here";
    const double growth = heap[19] - heap[4];
    EXPECT_LT(growth, 15 * kGrowthPerRun) << what << ": " << growth << " bytes more after run 20 than after run 5";
}

TEST_F(RepeatedUseTest, TwentyOfEachKeepTheHeapFlat) {
    const auto wizard = twentyTimes("wizard runs with Finish", [&](int i) {
        int pages = 0;
        whenShows<TfrmVynWizard>([&](TfrmVynWizard& w) {
            w.Logic().Controller().SetWizardFileName(root_ + "station" + std::to_string(i));
            w.Edit("propedtFileName")->UpdateText();
            while (w.isVisible() && pages < 40) {
                QApplication::processEvents();
                w.NextClick();
                ++pages;
            }
            if (w.isVisible()) w.CancelButton()->click();
        });
        form_->NewClick();
        ASSERT_LT(pages, 40) << "run " << i << " reached Finish";
    });
    expectFlat(wizard, "wizard");

    form_->SetExplorer(explorerWindows(*container_));
    const std::string quote = root_ + "quotes/repeated.mzt";
    const auto explorer = twentyTimes("explorer visits with the preview", [&](int i) {
        int pages = 0;
        whenShows<TfrmLOMExplorer>([&](TfrmLOMExplorer& e) {
            e.Pages()->setCurrentIndex(TfrmLOMExplorer::tabPreviewSheet);
            for (int wait = 0; wait < 2000 && (e.Preview()->Rules().Generating() || e.Preview()->PageCount() == 0);
                 ++wait)
                QApplication::processEvents();
            pages = e.Preview()->PageCount();
            if (i == 0) {
                platform_.fileAnswers = {quote};
                e.SaveLOMClick();
            }
            e.close();
        });
        form_->ToolButton("LOM")->click();
        ASSERT_GT(pages, 0) << "run " << i << " showed the printed quotation";
    });
    expectFlat(explorer, "explorer");

    const auto opened = twentyTimes("quotation files opened", [&](int i) {
        int lines = 0;
        whenShows<TfrmLOMExplorer>([&](TfrmLOMExplorer& e) {
            lines = static_cast<int>(e.Rules().Quotes().RecordCount());
            e.close();
        });
        form_->OpenFile(quote);
        ASSERT_GT(lines, 0) << "run " << i << " opened the quotation";
    });
    expectFlat(opened, "quotation files");
    for (const auto& m : platform_.messages) ADD_FAILURE() << m.text;
}

}  // namespace
}  // namespace vyn
