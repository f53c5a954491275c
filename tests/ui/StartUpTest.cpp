// The window right after start-up: controls, texts, defaults and the journal.

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "AstGraph.h"
#include "BodyCatalogue.h"
#include "DesignedPlaces.h"
#include "WindowFixture.h"
#include "JournalMemo.h"

namespace {

using StartUp = WindowTest;

TEST_F(StartUp, BodyListHoldsTheCatalogueWithTheFirstBodyShown)
{
    ASSERT_EQ(form->cbbAst->count(), AstCount);
    for (int index = 0; index < AstCount; ++index)
        EXPECT_EQ(form->cbbAst->itemText(index), QString::fromStdString(Asts[index].Name)) << index;
    EXPECT_EQ(form->cbbAst->itemText(21), QStringLiteral(" Луна"));
    EXPECT_EQ(form->cbbAst->currentIndex(), 0);
    EXPECT_TRUE(form->cbbAst->isEditable());
}

TEST_F(StartUp, FieldsHoldTheFirstBodyAndTheDefaults)
{
    const std::vector<std::pair<QLineEdit*, QString>> fields = {
        { form->edtName, QStringLiteral(" Астероид Веста") },
        { form->edtM, QStringLiteral("2,59076E20") },
        { form->edtR, QStringLiteral("262700") },
        { form->edtGamma, QStringLiteral("0,005") },
        { form->edtAlpha, QStringLiteral("45") },
        { form->edtUpDn, QStringLiteral("0") },
        { form->edtRqSpeed, QStringLiteral("50") },
        { form->edtRqDist, QStringLiteral("5000") },
        { form->edtCalcDist, QString() },
        { form->edtCalcSpeed, QString() },
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
}

TEST_F(StartUp, DistanceTabAndJournalTabAreShown)
{
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    EXPECT_EQ(form->PageControl2->currentWidget(), form->TabSheet3);
}

TEST_F(StartUp, JournalHoldsOnlyTheOpeningLine)
{
    const QStringList lines = JournalLines(form->MemReport);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Журнал открыт: ")
        + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << lines[0].toStdString();
    EXPECT_TRUE(JournalText(form->MemReport).endsWith(u'\n'));
}

TEST_F(StartUp, ChartExistsWhileTheWindowDoes)
{
    ASSERT_NE(form->Graph, nullptr);
    EXPECT_EQ(form->Graph->Image, form->Img1);
    EXPECT_EQ(form->Graph->FlightRec, &Flight);
}

TEST_F(StartUp, FlightStartsWithoutTrace)
{
    form.reset();
    TTraceList stale;
    Flight.Trace = &stale;
    form = std::make_unique<TForm1>();
    EXPECT_EQ(Flight.Trace, nullptr);
}

TEST_F(StartUp, NumbersFollowThePointSeparator)
{
    form.reset();
    TScopedLocale point(TScopedLocale::Point());
    form = std::make_unique<TForm1>();
    EXPECT_EQ(form->edtM->text(), QStringLiteral("2.59076E20"));
    EXPECT_EQ(form->edtGamma->text(), QStringLiteral("0.005"));
}

TEST_F(StartUp, CaptionsAreExact)
{
    EXPECT_EQ(form->windowTitle(),
        QStringLiteral("  Ver.3.3.  Простейшие баллистические расчеты на астрономических "
                       "объектах с малой гравитацией"));
    const std::vector<std::tuple<QTabWidget*, int, QString>> tabs = {
        { form->PageControl1, 0, QStringLiteral(" Скорость ") },
        { form->PageControl1, 1, QStringLiteral(" Дальность  ") },
        { form->PageControl2, 0, QStringLiteral("  Журнал операций  ") },
        { form->PageControl2, 1, QStringLiteral("  График траектории и поверхности  ") },
    };
    for (const auto& [pages, index, caption] : tabs)
        EXPECT_EQ(pages->tabText(index), caption) << caption.toStdString();

    const std::vector<std::pair<QLabel*, QString>> labels = {
        { form->Label3, QStringLiteral("ВЫБРАТЬ : Объект") },
        { form->Label4, QStringLiteral("Поля для ручной корректировки") },
        { form->lbl1, QStringLiteral("Название выбранного объекта") },
        { form->lbl2, QStringLiteral("Масса объекта (кг.)") },
        { form->lbl3, QStringLiteral("Радиус объекта (м.)") },
        { form->lbl4, QStringLiteral("(%) Толерантность для выбора длительности участка") },
        { form->lbl8, QStringLiteral("ВЫБРАТЬ : Угол пуска (град.)") },
        { form->Label5, QStringLiteral("ВЫБРАТЬ : Высоту контакта (м.)") },
        { form->lbl7, QStringLiteral("ВЫБРАТЬ : Скорость пуска (м./сек.)") },
        { form->lbl13, QStringLiteral("РЕЗУЛЬТАТ : Дальность полета (м.)") },
        { form->Label2, QStringLiteral("ВЫБРАТЬ : Дальность полета (м.)") },
        { form->Label9, QStringLiteral("РЕЗУЛЬТАТ : Скорость пуска  (м./сек.)") },
    };
    for (const auto& [label, caption] : labels)
        EXPECT_EQ(label->text(), caption) << label->objectName().toStdString();
}

TEST_F(StartUp, ControlsSitInTheirParentsAtTheirPlaces)
{
    ExpectDesignedPlaces(*form);
    EXPECT_EQ(form->Label4->pos(), QPoint(24, 64));
    EXPECT_EQ(form->Panel1->frameShadow(), QFrame::Sunken);
}

TEST_F(StartUp, JournalMemoIsEditableAndWrapsWithBothScrollBars)
{
    EXPECT_FALSE(form->MemReport->isReadOnly());
    EXPECT_EQ(form->MemReport->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form->MemReport->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form->MemReport->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(StartUp, SpeedButtonsShowPicturesOnlyAndTakeFocus)
{
    const std::pair<QToolButton*, const char*> buttons[] = { { form->btnRunSpeed, "(F5)" },
        { form->btnRunDist, "(F6)" }, { form->btnRepClear, "(Ctrl+L)" },
        { form->btnRepOpen, "(Ctrl+O)" }, { form->btnRepSave, "(Ctrl+S)" } };
    for (const auto& [button, keys] : buttons) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
        EXPECT_TRUE(button->toolTip().endsWith(QString::fromLatin1(keys)))
            << button->toolTip().toStdString();
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus) << button->objectName().toStdString();
    }
}

TEST_F(StartUp, KeyboardOrderFollowsTheForm)
{
    // The tab bars take the focus of their page controls.
    QWidget* speedTabs = form->PageControl1->findChild<QTabBar*>();
    QWidget* journalTabs = form->PageControl2->findChild<QTabBar*>();
    const std::vector<QWidget*> expected = {
        form->cbbAst,
        speedTabs,
        form->edtRqSpeed,
        form->btnRunSpeed,
        form->edtCalcDist,
        form->edtRqDist,
        form->btnRunDist,
        form->edtCalcSpeed,
        form->edtAlpha,
        form->edtName,
        form->edtM,
        form->edtR,
        form->edtGamma,
        form->edtUpDn,
        journalTabs,
        form->MemReport,
        form->btnRepClear,
        form->btnRepOpen,
        form->btnRepSave,
    };
    std::vector<QWidget*> chain;
    QWidget* widget = form->cbbAst;
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form->cbbAst);
    EXPECT_EQ(chain, expected);
}

} // namespace
