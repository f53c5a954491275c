// Choosing a body in the list: which fields change and which stay.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "BodyCatalogue.h"
#include "JournalMemo.h"
#include "LocaleNumbers.h"
#include "WindowFixture.h"

namespace {

class BodySelection : public WindowTest {
protected:
    // As the user's choice does: the index changes, then activated follows.
    void UserSelects(int index)
    {
        form->cbbAst->setCurrentIndex(index);
        emit form->cbbAst->activated(index);
    }

    // The state a run leaves behind, with every field the user may touch changed.
    void AfterARun()
    {
        form->edtCalcDist->setText(QStringLiteral("123"));
        form->edtCalcSpeed->setText(QStringLiteral("4,5"));
        form->edtAlpha->setText(QStringLiteral("30"));
        form->edtUpDn->setText(QStringLiteral("-7"));
        form->edtRqSpeed->setText(QStringLiteral("77"));
        form->edtRqDist->setText(QStringLiteral("999"));
        JournalAdd(form->MemReport, QStringLiteral("строка прогона"));
    }
};

TEST_F(BodySelection, EveryEntryFillsTheBodyFields)
{
    for (int index = 0; index < AstCount; ++index) {
        UserSelects(index);
        EXPECT_EQ(form->edtName->text(), QString::fromStdString(Asts[index].Name)) << index;
        EXPECT_EQ(form->edtM->text(), NumberText(Asts[index].Mass)) << index;
        EXPECT_EQ(form->edtR->text(), NumberText(Asts[index].Radius)) << index;
        EXPECT_EQ(form->edtGamma->text(), NumberText(Asts[index].Tolerance)) << index;
    }
}

TEST_F(BodySelection, AfterARunResetsResultsAngleAndHeightButKeepsRequests)
{
    AfterARun();
    const QString journal = JournalText(form->MemReport);
    UserSelects(21);

    EXPECT_EQ(form->edtName->text(), QStringLiteral(" Луна"));
    EXPECT_EQ(form->edtM->text(), QStringLiteral("7,34776E22"));
    EXPECT_EQ(form->edtR->text(), QStringLiteral("1738700"));
    EXPECT_EQ(form->edtGamma->text(), QStringLiteral("0,05"));
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("45"));
    EXPECT_EQ(form->edtUpDn->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->edtCalcDist->text().isEmpty());
    EXPECT_TRUE(form->edtCalcSpeed->text().isEmpty());
    EXPECT_EQ(form->edtRqSpeed->text(), QStringLiteral("77"));
    EXPECT_EQ(form->edtRqDist->text(), QStringLiteral("999"));
    EXPECT_EQ(JournalText(form->MemReport), journal);
}

TEST_F(BodySelection, SelectionByTheProgramRunsNoBodySelection)
{
    AfterARun();
    form->cbbAst->setCurrentIndex(5);
    form->FillBodyList();
    EXPECT_EQ(form->cbbAst->currentIndex(), 0);
    EXPECT_EQ(form->edtName->text(), QStringLiteral(" Астероид Веста"));
    EXPECT_EQ(form->edtCalcDist->text(), QStringLiteral("123"));
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("30"));
}

TEST_F(BodySelection, WithoutSelectedEntryOnlyEmptiesTheResults)
{
    AfterARun();
    form->edtName->setText(QStringLiteral("Своё тело"));
    form->cbbAst->setCurrentIndex(-1);
    form->cbbAstClick();

    EXPECT_TRUE(form->edtCalcDist->text().isEmpty());
    EXPECT_TRUE(form->edtCalcSpeed->text().isEmpty());
    EXPECT_EQ(form->edtName->text(), QStringLiteral("Своё тело"));
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("30"));
    EXPECT_EQ(form->edtUpDn->text(), QStringLiteral("-7"));
}

// The list's text can be typed into: Enter on a name picks that body, Enter
// on any other text picks nothing and adds no entry.
TEST_F(BodySelection, TypedTextPicksOnlyAnExistingName)
{
    auto typeAndEnter = [this](const QString& text) {
        form->cbbAst->lineEdit()->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form->cbbAst->lineEdit(), &enter);
    };
    AfterARun();
    typeAndEnter(QStringLiteral("Нет такого тела"));
    EXPECT_EQ(form->cbbAst->count(), AstCount);
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("30"));

    typeAndEnter(QStringLiteral(" Луна"));
    EXPECT_EQ(form->cbbAst->currentIndex(), 21);
    EXPECT_EQ(form->edtName->text(), QStringLiteral(" Луна"));
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("45"));
}

TEST_F(BodySelection, ClearResultsEmptiesBothResultFieldsOnly)
{
    AfterARun();
    form->ClearResults();
    EXPECT_TRUE(form->edtCalcDist->text().isEmpty());
    EXPECT_TRUE(form->edtCalcSpeed->text().isEmpty());
    EXPECT_EQ(form->edtRqSpeed->text(), QStringLiteral("77"));
}

} // namespace
