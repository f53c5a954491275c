// The pages beside the journal and the chart from the keyboard and for
// screen readers: each control is reached by Tab and named, each text that
// shows a result is named, the page has its title, and its key works from
// anywhere in the window.

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <ostream>
#include <vector>

#include "BodyCatalogue.h"
#include "ComparisonPage.h"
#include "ExactPage.h"
#include "ExactPicture.h"
#include "ExactTable.h"
#include "ExactTopView.h"
#include "RunWaiting.h"
#include "SweepPage.h"
#include "SweepPolarView.h"
#include "WindowFixture.h"

namespace {

using TWidgets = std::vector<const QWidget*>;

struct PageAccessCase {
    const char* name;
    const char* title;
    QWidget* (*page)(const TMainWindow&);
    TWidgets (*controls)(const TMainWindow&); // reached by Tab and named
    TWidgets (*texts)(const TMainWindow&);    // named, not reached by Tab
    Qt::Key key;                              // Qt::Key_unknown: the page has none
    void (*afterKey)(TMainWindow&);           // what the key has done
};

void PrintTo(const PageAccessCase& page, std::ostream* out) { *out << page.name; }

// The table's row of the catalogue body, as the table is sorted now.
int RowOf(const TComparisonPage& page, int index)
{
    for (int row = 0; row < page.Table->rowCount(); ++row) {
        const QTableWidgetItem* number = page.Table->item(row, TComparisonPage::NumberColumn);
        if (number != nullptr && number->text() == QString::number(index + 1))
            return row;
    }
    return -1;
}

const PageAccessCase Cases[] = {
    {
        "Comparison",
        "Сравнение тел",
        [](const TMainWindow& form) -> QWidget* { return form.ComparisonPage(); },
        [](const TMainWindow& form) -> TWidgets {
            const TComparisonPage& page = *form.ComparisonPage();
            return { page.ComputeButton, page.CopyButton, page.SaveButton, page.Table };
        },
        [](const TMainWindow&) -> TWidgets { return {}; },
        Qt::Key_F7,
        [](TMainWindow& form) {
            TComparisonPage& page = *form.ComparisonPage();
            EXPECT_EQ(page.Table->rowCount(), CatalogueSize);
            // Enter on a row chooses its body.
            page.Table->setFocus();
            page.Table->setCurrentCell(RowOf(page, 15), TComparisonPage::BodyColumn);
            QTest::keyClick(page.Table, Qt::Key_Return);
            EXPECT_EQ(form.bodyList->currentIndex(), 15);
        },
    },
    {
        "Exact",
        "Точное решение",
        [](const TMainWindow& form) -> QWidget* { return form.ExactPage(); },
        [](const TMainWindow& form) -> TWidgets {
            const TExactPage& page = *form.ExactPage();
            return { page.CopyButton, page.SaveButton, page.Table };
        },
        [](const TMainWindow& form) -> TWidgets {
            const TExactPage& page = *form.ExactPage();
            // The result lines have no name: a screen reader reads their
            // text (ExactPageTest).
            return { page.Picture, page.TopView };
        },
        Qt::Key_unknown,
        nullptr,
    },
    {
        "Sweep",
        "Угол и скорость",
        [](const TMainWindow& form) -> QWidget* { return form.SweepPage(); },
        [](const TMainWindow& form) -> TWidgets {
            const TSweepPage& page = *form.SweepPage();
            return { page.ComputeButton, page.Over, page.Quantity, page.ResetZoomButton,
                page.CopyButton, page.SaveButton, page.ImageButton, page.EqualScaleBox,
                page.CurvesView, page.PolarView, page.PathsView };
        },
        [](const TMainWindow&) -> TWidgets { return {}; },
        Qt::Key_F8,
        [](TMainWindow& form) { EXPECT_TRUE(form.SweepPage()->Sweep().has_value()); },
    },
};

class PageAccess : public WindowTest, public testing::WithParamInterface<PageAccessCase> {
protected:
    PageAccess()
    {
        form->show();
        form->outputTabs->setCurrentWidget(GetParam().page(*form));
    }
};

std::string Described(const QWidget* widget)
{
    return std::string(widget->metaObject()->className()) + " "
        + widget->accessibleName().toStdString();
}

TEST_P(PageAccess, ReachedByKeyboardAndNamedForScreenReaders)
{
    const PageAccessCase& page = GetParam();
    for (const QWidget* control : page.controls(*form)) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << Described(control);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << Described(control);
    }
    for (const QWidget* text : page.texts(*form))
        EXPECT_FALSE(text->accessibleName().isEmpty()) << Described(text);
    EXPECT_EQ(form->outputTabs->tabText(form->outputTabs->indexOf(page.page(*form))),
        QString::fromUtf8(page.title));

    if (page.key == Qt::Key_unknown)
        return;
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->outputTabs->setCurrentWidget(form->journalPage);
    form->angleEdit->setFocus();
    QTest::keyClick(form->angleEdit, page.key);
    WaitForRun(*form);
    EXPECT_EQ(form->outputTabs->currentWidget(), page.page(*form)) << "the key shows its page";
    page.afterKey(*form);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageAccess, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<PageAccessCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
