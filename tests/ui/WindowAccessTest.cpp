// The window from the keyboard and for screen readers, in one language, and
// no journal lost on close.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <cmath>

#include "JournalMemo.h"
#include "JournalReading.h"
#include "RunWaiting.h"
#include "WindowFixture.h"

namespace {

using Kind = TFakeDialogs::Kind;

class Keyboard : public WindowTest {
protected:
    Keyboard()
    {
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        openingLines = JournalLines(form->journal).size();
    }

    QStringList RunLines() const { return JournalLines(form->journal).mid(openingLines); }

    // Keys typed into the focused widget, then the run they start, if any.
    void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        widget->setFocus();
        QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
        WaitForRun(*form);
    }

    qsizetype openingLines = 0;
};

TEST_F(Keyboard, EnterInARequestFieldRunsItsMode)
{
    RunSpeedAndWait(*form);
    const QStringList clicked = RunLines();
    openingLines = JournalLines(form->journal).size();
    Press(form->speedEdit, Qt::Key_Return);
    EXPECT_EQ(RunLines(), clicked);

    openingLines = JournalLines(form->journal).size();
    RunDistanceAndWait(*form);
    const QStringList clickedDistance = RunLines();
    form->angleEdit->setText(QStringLiteral("45"));
    openingLines = JournalLines(form->journal).size();
    Press(form->rangeEdit, Qt::Key_Enter);
    EXPECT_EQ(RunLines(), clickedDistance);
}

TEST_F(Keyboard, EachKeyReachesItsCommand)
{
    Press(form->angleEdit, Qt::Key_F5);
    EXPECT_TRUE(RunLines().last().startsWith(QStringLiteral("Число участков на траектории")));
    Press(form->journal, Qt::Key_F6);
    EXPECT_TRUE(RunLines().last().startsWith(QStringLiteral("Относительная ошибка (%)")));
    Press(form->speedRunButton, Qt::Key_Space);
    EXPECT_TRUE(RunLines().last().startsWith(QStringLiteral("Число участков на траектории")));

    Press(form->massEdit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Texts(Kind::Save).size(), 1);
    Press(form->massEdit, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(JournalLines(form->journal).size(), 1);
    Press(form->massEdit, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Texts(Kind::Open).size(), 1);

    // The journal just cleared is unchanged: the window closes without a question.
    Press(form->massEdit, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.Texts(Kind::AskSave).isEmpty());
}

TEST_F(Keyboard, TabLeavesTheJournal)
{
    form->journal->setFocus();
    const QString journal = JournalText(form->journal);
    QTest::keyClick(form->journal, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->clearJournalButton);
    EXPECT_EQ(JournalText(form->journal), journal);
}

TEST_F(Keyboard, ChartIsReachedByTabAndKeepsTheWindowsKeys)
{
    RunSpeedAndWait(*form);
    form->outputTabs->setCurrentWidget(form->chartPage);
    form->bodyList->setFocus();
    for (int presses = 0; presses < 40 && QApplication::focusWidget() != form->chartImage;
         ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->chartImage);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->chartImage, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // Ctrl+S saves the journal, on the chart as anywhere else.
    QTest::keyClick(form->chartImage, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(
        dialogs.Texts(Kind::Save), QStringList { QStringLiteral("Файлы журнала (*.txt)|*.TXT") });
}

TEST_F(Keyboard, EveryControlHasAnAccessibleName)
{
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool control = widget->focusPolicy() != Qt::NoFocus || widget == form->chartImage;
        if (!control || qobject_cast<QLabel*>(widget) != nullptr
            || widget->parentWidget() == form->bodyList || widget->objectName().startsWith("qt_"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    EXPECT_EQ(form->massEdit->accessibleName(), QStringLiteral("Масса объекта, кг"));
    EXPECT_EQ(form->bodyListLabel->buddy(), form->bodyList);
    EXPECT_TRUE(form->rangeResult->isReadOnly());
    EXPECT_TRUE(form->speedResult->isReadOnly());
}

TEST_F(Keyboard, ChangedJournalIsOfferedForSavingOnClose)
{
    RunSpeedAndWait(*form);
    const QString journal = JournalText(form->journal);
    EXPECT_TRUE(form->JournalChanged());

    dialogs.saveAnswers = { TSaveAnswer::Cancel };
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(JournalText(form->journal), journal);

    // A save that the user cancels keeps the window open too.
    dialogs.saveAnswers = { TSaveAnswer::Save };
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.Texts(Kind::Save).size(), 1);

    QTemporaryDir folder;
    dialogs.fileAnswers = { folder.filePath(QStringLiteral("journal.txt")) };
    form->SaveJournalAs();
    EXPECT_FALSE(form->JournalChanged());
    dialogs.shown.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.shown.empty()) << "a saved journal closes without a question";
}

TEST_F(Keyboard, LoadOverAChangedJournalAsksFirst)
{
    JournalAdd(form->journal, QStringLiteral("typed by hand"));
    dialogs.saveAnswers = { TSaveAnswer::Cancel };
    form->LoadJournal();
    EXPECT_EQ(dialogs.Texts(Kind::AskSave), QStringList { SaveJournalQuestion });
    EXPECT_TRUE(dialogs.Texts(Kind::Open).isEmpty());

    dialogs.saveAnswers = { TSaveAnswer::Discard };
    form->LoadJournal();
    EXPECT_EQ(dialogs.Texts(Kind::Open).size(), 1);
}

TEST_F(Keyboard, ClearIsUndoneInOneStepButARunIsNot)
{
    RunSpeedAndWait(*form);
    const QString journal = JournalText(form->journal);
    form->clearJournalButton->click();
    ASSERT_EQ(JournalLines(form->journal).size(), 1);
    EXPECT_FALSE(form->JournalChanged());

    Press(form->clearJournalButton, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(JournalText(form->journal), journal);
    EXPECT_TRUE(form->JournalChanged());

    // From a field or the body list too, unless the field has its own typing
    // to undo.
    for (QWidget* focus : { static_cast<QWidget*>(form->massEdit),
             static_cast<QWidget*>(form->bodyList), static_cast<QWidget*>(form->rangeEdit) }) {
        form->clearJournalButton->click();
        Press(focus, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(JournalText(form->journal), journal) << focus->objectName().toStdString();
    }
    form->clearJournalButton->click();
    form->angleEdit->setFocus();
    QTest::keyClick(form->angleEdit, Qt::Key_0);
    QTest::keyClick(form->angleEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->angleEdit->text(), QStringLiteral("45"));
    EXPECT_EQ(JournalLines(form->journal).size(), 1);
    Press(form->angleEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(JournalText(form->journal), journal);

    // After the next run nothing of it is undone, neither the clear nor a line.
    form->clearJournalButton->click();
    RunSpeedAndWait(*form);
    const QString afterRun = JournalText(form->journal);
    form->journal->setFocus();
    QTest::keyClick(form->journal, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(JournalText(form->journal), afterRun);
}

// Contrast ratio of two colours as the accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
            + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

TEST_F(Keyboard, TextKeepsItsContrastInALightAndADarkPalette)
{
    const QPalette original = QApplication::palette();
    for (const auto& [name, palette] :
        { std::pair { "light", original }, std::pair { "dark", DarkPalette() } }) {
        QApplication::setPalette(palette);
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            const QColor background = label->parentWidget()->palette().color(QPalette::Window);
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), background), 4.5)
                << name << " " << label->objectName().toStdString();
        }
        for (const QLineEdit* field : form->findChildren<QLineEdit*>())
            EXPECT_GE(Contrast(field->palette().color(QPalette::Text),
                          field->palette().color(QPalette::Base)),
                4.5)
                << name << " " << field->objectName().toStdString();

        form->massEdit->setText(QStringLiteral("abc"));
        RunSpeedAndWait(*form);
        EXPECT_GE(Contrast(form->massEdit->palette().color(QPalette::Text),
                      form->massEdit->palette().color(QPalette::Base)),
            4.5)
            << name << " pink field";
        form->ChooseListedBody();
    }
    QApplication::setPalette(original);
}

TEST(ToolkitLanguage, MessageBoxButtonsFollowARussianLocale)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&translator);
    QMessageBox box(QMessageBox::Information, InformationTitle(), QStringLiteral("текст"),
        QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    const QString title = InformationTitle();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(yes, QStringLiteral("&Да"));
    EXPECT_EQ(title, QStringLiteral("Информация"));
    EXPECT_EQ(InformationTitle(), QStringLiteral("Information"));
}

} // namespace
