// The window for the keyboard and for screen readers: the keys of the run
// and journal commands, the keyboard order, accessible names, read-only
// result fields, and label colours that stay legible in a dark palette.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <initializer_list>
#include <vector>

#include "MainWindow.h"

namespace {

// A dark palette is told by the lightness of its window colour.
bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The source texts of a control's accessible name and description, which
// the window translates.
struct TAccessibleText {
    QWidget* widget;
    const char* name;
    const char* description;
};

// A field claims Ctrl+Z for its own undo even when it has nothing to undo;
// then the key goes on to the window's command, which brings a cleared
// journal back wherever the focus is.
class TUndoPassesOn : public QObject {
public:
    TUndoPassesOn(QObject* parent, QAction* journalUndo)
        : QObject(parent)
        , journalUndo(journalUndo)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const QLineEdit* field = qobject_cast<QLineEdit*>(watched);
        // An editable combo box hands the key to its line edit directly.
        if (const auto* combo = qobject_cast<QComboBox*>(watched))
            field = combo->lineEdit();
        const auto* key = static_cast<QKeyEvent*>(event);
        if (field == nullptr || !key->matches(QKeySequence::Undo) || field->isUndoAvailable()
            || !journalUndo->isEnabled())
            return false;
        event->ignore();
        return true;
    }

private:
    QAction* journalUndo;
};

// The controls inside a widget that Tab stops at, in the order of its own
// focus chain; a page's chain joins the window's whole, in its own order.
std::vector<QWidget*> TabStopsOf(QWidget* parent)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget = parent->nextInFocusChain(); widget != parent;
         widget = widget->nextInFocusChain())
        if (parent->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0
            && widget->focusProxy() == nullptr)
            stops.push_back(widget);
    return stops;
}

// The tab bar alone takes the focus of a page control, at its place in the
// order: the page control would be a stop of its own wherever the toolkit
// left it in the chain, handing the focus on to its bar. The bar's scroll
// arrows are no stops either: the arrow keys on the bar scroll the tabs.
void FocusOnlyTheTabBar(QTabWidget* pages)
{
    pages->setFocusProxy(nullptr);
    pages->setFocusPolicy(Qt::NoFocus);
    for (QToolButton* arrow : pages->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
}

} // namespace

QColor AccentTextColour(const QPalette& palette)
{
    // Navy on a light window; a light blue of the same hue on a dark one.
    return IsDark(palette) ? QColor(150, 185, 255) : QColor(0, 0, 128);
}

QAction* TMainWindow::AddWindowCommand(const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TMainWindow::ShowPage(QWidget* page) { outputTabs->setCurrentWidget(page); }

// The desktop's keys for a standard command, or the usual ones where the
// platform names none.
QAction* TMainWindow::AddStandardCommand(
    const QString& text, QKeySequence::StandardKey key, const QKeySequence& usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(usual))
        keys.prepend(usual);
    QAction* action = AddWindowCommand(text, keys.front());
    action->setShortcuts(keys);
    return action;
}

void TMainWindow::SetUpKeyboard()
{
    AddCommands();
    PassUndoOnToTheJournal();
    ShowKeysInButtonTips();
}

void TMainWindow::AddCommands()
{
    speedRunAction = AddWindowCommand(tr("Рассчитать полет"), QKeySequence(Qt::Key_F5));
    distanceRunAction = AddWindowCommand(tr("Рассчитать скорость пуска"), QKeySequence(Qt::Key_F6));
    clearJournalAction
        = AddWindowCommand(tr("Очистить журнал"), QKeySequence(Qt::CTRL | Qt::Key_L));
    loadJournalAction = AddStandardCommand(
        tr("Загрузить журнал"), QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    saveJournalAction = AddStandardCommand(
        tr("Сохранить журнал"), QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    journalUndoAction = AddStandardCommand(
        tr("Отменить"), QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* closeAction = AddStandardCommand(
        tr("Закрыть окно"), QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(speedRunAction, &QAction::triggered, this, &TMainWindow::RunSpeedMode);
    connect(distanceRunAction, &QAction::triggered, this, &TMainWindow::RunDistanceMode);
    connect(clearJournalAction, &QAction::triggered, this, &TMainWindow::ClearJournal);
    connect(loadJournalAction, &QAction::triggered, this, &TMainWindow::LoadJournal);
    connect(saveJournalAction, &QAction::triggered, this, &TMainWindow::SaveJournalAs);
    // The journal undoes Clear when the focus is elsewhere, as on its button.
    connect(journalUndoAction, &QAction::triggered, journal, &QPlainTextEdit::undo);
    connect(journal, &QPlainTextEdit::undoAvailable, journalUndoAction, &QAction::setEnabled);
    journalUndoAction->setEnabled(false);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    connect(speedEdit, &QLineEdit::returnPressed, this, &TMainWindow::RunSpeedMode);
    connect(rangeEdit, &QLineEdit::returnPressed, this, &TMainWindow::RunDistanceMode);
}

void TMainWindow::PassUndoOnToTheJournal()
{
    auto* undoPassesOn = new TUndoPassesOn(this, journalUndoAction);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(undoPassesOn);
    bodyList->installEventFilter(undoPassesOn);
}

void TMainWindow::ShowKeysInButtonTips()
{
    const std::pair<QToolButton*, QAction*> buttons[] = { { speedRunButton, speedRunAction },
        { distanceRunButton, distanceRunAction }, { clearJournalButton, clearJournalAction },
        { loadJournalButton, loadJournalAction }, { saveJournalButton, saveJournalAction } };
    for (const auto& [button, action] : buttons) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            button->toolTip(), action->shortcut().toString(QKeySequence::NativeText)));
    }
}

// Tab walks the left form from top to bottom, then the output tabs' tab bar,
// then the shown page's controls in the page's own order, and back to the
// body list. Every page's controls follow the tab bar: those of the pages
// not shown are hidden, and Tab passes them by.
void TMainWindow::SetKeyboardOrder()
{
    journal->setTabChangesFocus(true);
    FocusOnlyTheTabBar(modeTabs);
    FocusOnlyTheTabBar(outputTabs);
    std::vector<QWidget*> order = { bodyList, modeTabs->tabBar(), speedEdit, speedRunButton,
        rangeResult, rangeEdit, distanceRunButton, speedResult, angleEdit, nameEdit, massEdit,
        radiusEdit, toleranceEdit, rotationPeriodEdit, contactHeightEdit, latitudeEdit, azimuthEdit,
        outputTabs->tabBar() };
    // The journal page is the window's own: the journal, then its buttons.
    const std::vector<QWidget*> journalStops
        = { journal, clearJournalButton, loadJournalButton, saveJournalButton };
    for (int index = 0; index < outputTabs->count(); ++index) {
        QWidget* page = outputTabs->widget(index);
        const std::vector<QWidget*> stops = page == journalPage ? journalStops : TabStopsOf(page);
        order.insert(order.end(), stops.begin(), stops.end());
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TMainWindow::SetUpAccessibility()
{
    const TAccessibleText named[] = {
        { bodyList, QT_TR_NOOP("Объект"),
            QT_TR_NOOP("Тело из каталога; его название, масса, радиус, толерантность и "
                       "период вращения переносятся в поля для ручной корректировки") },
        { nameEdit, QT_TR_NOOP("Название объекта"), nullptr },
        { massEdit, QT_TR_NOOP("Масса объекта, кг"), nullptr },
        { radiusEdit, QT_TR_NOOP("Радиус объекта, м"), nullptr },
        { toleranceEdit, QT_TR_NOOP("Толерантность для выбора длительности участка, %"), nullptr },
        { rotationPeriodEdit, QT_TR_NOOP("Период вращения объекта, ч"),
            QT_TR_NOOP("Звездный период вращения тела, от 0 до 1 000 000 ч; 0 — тело не "
                       "вращается") },
        { angleEdit, QT_TR_NOOP("Угол пуска, град."), nullptr },
        { contactHeightEdit, QT_TR_NOOP("Высота контакта, м"),
            QT_TR_NOOP("Высота поверхности контакта относительно точки пуска") },
        { latitudeEdit, QT_TR_NOOP("Широта точки пуска, град."),
            QT_TR_NOOP("От -90 до 90; место пуска на вращающемся теле") },
        { azimuthEdit, QT_TR_NOOP("Азимут пуска, град."),
            QT_TR_NOOP("От 0 до 360 от севера через восток; 90 — на восток, по вращению тела") },
        { modeTabs, QT_TR_NOOP("Режим расчета"), nullptr },
        { speedEdit, QT_TR_NOOP("Скорость пуска, м/с"),
            QT_TR_NOOP("Enter или F5 рассчитывает полет") },
        { speedRunButton, QT_TR_NOOP("Рассчитать полет"),
            QT_TR_NOOP("Дальность полета при заданной скорости пуска, F5") },
        { rangeResult, QT_TR_NOOP("Результат: дальность полета, м"),
            QT_TR_NOOP("Только для чтения") },
        { rangeEdit, QT_TR_NOOP("Дальность полета, м"),
            QT_TR_NOOP("Enter или F6 рассчитывает скорость пуска") },
        { distanceRunButton, QT_TR_NOOP("Рассчитать скорость пуска"),
            QT_TR_NOOP("Скорость пуска для заданной дальности, F6") },
        { speedResult, QT_TR_NOOP("Результат: скорость пуска, м/с"),
            QT_TR_NOOP("Только для чтения") },
        { outputTabs, QT_TR_NOOP("Журнал и график"), nullptr },
        { journal, QT_TR_NOOP("Журнал операций"),
            QT_TR_NOOP("Отчеты расчетов; Tab переходит к кнопкам журнала") },
        { clearJournalButton, QT_TR_NOOP("Очистить журнал"),
            QT_TR_NOOP("Ctrl+L; Ctrl+Z отменяет очистку") },
        { loadJournalButton, QT_TR_NOOP("Загрузить журнал из файла"), QT_TR_NOOP("Ctrl+O") },
        { saveJournalButton, QT_TR_NOOP("Сохранить журнал в файл"), QT_TR_NOOP("Ctrl+S") },
        { chartImage, QT_TR_NOOP("График траектории и поверхности"), nullptr },
    };
    for (const TAccessibleText& entry : named) {
        entry.widget->setAccessibleName(tr(entry.name));
        if (entry.description != nullptr)
            entry.widget->setAccessibleDescription(tr(entry.description));
    }
    bodyList->view()->setAccessibleName(tr("Список объектов"));
    // On Linux a combo box is announced by its current text; its label names it.
    bodyListLabel->setBuddy(bodyList);
    nameLabel->setBuddy(nameEdit);
    massLabel->setBuddy(massEdit);
    radiusLabel->setBuddy(radiusEdit);
    toleranceLabel->setBuddy(toleranceEdit);
    rotationPeriodLabel->setBuddy(rotationPeriodEdit);
    angleLabel->setBuddy(angleEdit);
    contactHeightLabel->setBuddy(contactHeightEdit);
    latitudeLabel->setBuddy(latitudeEdit);
    azimuthLabel->setBuddy(azimuthEdit);
    speedLabel->setBuddy(speedEdit);
    rangeLabel->setBuddy(rangeEdit);
    rangeResultLabel->setBuddy(rangeResult);
    speedResultLabel->setBuddy(speedResult);

    rangeResult->setReadOnly(true);
    speedResult->setReadOnly(true);
}

void TMainWindow::ApplyAccentColours()
{
    const QColor accent = AccentTextColour(QApplication::palette(this));
    for (QLabel* label :
        { bodyListLabel, angleLabel, contactHeightLabel, speedLabel, rangeLabel }) {
        QPalette palette = label->palette();
        for (const auto group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, QPalette::WindowText, accent);
        label->setPalette(palette);
    }
}
