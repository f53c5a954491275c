// A field that is not a number stops a mode's run, the comparison table and
// the sweep alike before anything is computed: the one message, the pink
// field and, for a mode's run, the journal's header alone. Typed again as a
// number, the field turns normal and the result comes.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "BodyCatalogue.h"
#include "ComparisonPage.h"
#include "FieldChecks.h"
#include "SweepPage.h"
#include "WindowRunFixture.h"

namespace {

const QColor Pink(ErrorColorRed, ErrorColorGreen, ErrorColorBlue);

// The fields that a run reads as numbers.
const TField NumberFields[] = { TField::Mass, TField::Radius, TField::Tolerance, TField::Angle,
    TField::ContactHeight, TField::RequestedSpeed, TField::RequestedRange };

struct TNotANumberCase {
    const char* name;
    TField field;
    const char* notANumber;
    const char* number; // with a point, typed in the test's separator
    void (*start)(TMainWindow&);
    // A mode's run journals its header and reads the fields before the
    // failing one into the window's record; a page journals nothing.
    bool modeRun;
    bool (*nothingComputed)(const TMainWindow&);
    bool (*computed)(const TMainWindow&);
};

void StartComparison(TMainWindow& form)
{
    form.outputTabs->setCurrentWidget(form.ComparisonPage());
    form.ComparisonPage()->ComputeButton->click();
}

void StartSweep(TMainWindow& form)
{
    form.outputTabs->setCurrentWidget(form.SweepPage());
    form.SweepPage()->ComputeButton->click();
}

const TNotANumberCase Cases[] = {
    { "speed run", TField::Tolerance, "abc", "0.005",
        [](TMainWindow& form) { form.RunSpeedMode(); }, true,
        [](const TMainWindow& form) { return form.rangeResult->text().isEmpty(); },
        [](const TMainWindow& form) { return !form.rangeResult->text().isEmpty(); } },
    { "distance run", TField::RequestedRange, "5 000", "5000",
        [](TMainWindow& form) { form.RunDistanceMode(); }, true,
        [](const TMainWindow& form) { return form.speedResult->text().isEmpty(); },
        [](const TMainWindow& form) { return !form.speedResult->text().isEmpty(); } },
    { "comparison page", TField::ContactHeight, "abc", "0", StartComparison, false,
        [](const TMainWindow& form) { return form.ComparisonPage()->Table->rowCount() == 0; },
        [](const TMainWindow& form) {
            return form.ComparisonPage()->Table->rowCount() == CatalogueSize;
        } },
    { "sweep page", TField::RequestedSpeed, "fast", "50", StartSweep, false,
        [](const TMainWindow& form) { return !form.SweepPage()->Sweep().has_value(); },
        [](const TMainWindow& form) { return form.SweepPage()->Sweep().has_value(); } },
};

} // namespace

class RunsAndPages : public SeparatorTest {
protected:
    TFakeDialogs dialogs;
};

TEST_P(RunsAndPages, FieldThatIsNotANumberStopsWithTheOneMessage)
{
    const QStringList header { QString(), Separator, QStringLiteral(" Астероид Веста"), Separator };
    for (const TNotANumberCase& c : Cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        TMainWindow form;
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const qsizetype openingLines = JournalLines(form.journal).size();
        QLineEdit* const field = form.FieldEdit(c.field);
        field->setText(QString::fromLatin1(c.notANumber));
        c.start(form);

        EXPECT_FALSE(form.RunInProgress());
        EXPECT_FALSE(TFakeDialogs::IsBusy());
        EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::Message),
            QStringList { QStringLiteral("Не могу преобразовать в цифру") });
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(field->isVisible()) << "its page of the mode tabs in front";
        EXPECT_EQ(QApplication::focusWidget(), field);
        for (const TField read : NumberFields)
            EXPECT_EQ(
                form.FieldEdit(read)->palette().color(QPalette::Base) == Pink, read == c.field)
                << form.FieldEdit(read)->objectName().toStdString();
        EXPECT_EQ(JournalLines(form.journal).mid(openingLines), c.modeRun ? header : QStringList());
        if (c.modeRun) {
            EXPECT_EQ(form.LastFlight().Radius, 262700); // read before the failing field
        }
        EXPECT_TRUE(c.nothingComputed(form));

        field->setText(Decimal(c.number));
        c.start(form);
        WaitForRun(form);
        EXPECT_EQ(field->palette().color(QPalette::Base),
            QApplication::palette(field).color(QPalette::Base));
        EXPECT_TRUE(c.computed(form));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RunsAndPages, testing::Bool(), SeparatorName);
