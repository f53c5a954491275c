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
#include <initializer_list>

#include "MAIN.h"

namespace {

// A dark palette is told by the lightness of its window colour.
bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

struct TNamed {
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

} // namespace

QColor AccentTextColour(const QPalette& palette)
{
    // Navy on a light window; a light blue of the same hue on a dark one.
    return IsDark(palette) ? QColor(150, 185, 255) : QColor(0, 0, 128);
}

QAction* TForm1::AddCommand(const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

// The desktop's keys for a standard command, or the usual ones where the
// platform names none.
QAction* TForm1::AddCommand(
    const QString& text, QKeySequence::StandardKey key, const QKeySequence& usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(usual))
        keys.prepend(usual);
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TForm1::SetUpKeyboard()
{
    runSpeedAction = AddCommand(QStringLiteral("Рассчитать полет"), QKeySequence(Qt::Key_F5));
    runDistanceAction
        = AddCommand(QStringLiteral("Рассчитать скорость пуска"), QKeySequence(Qt::Key_F6));
    clearAction = AddCommand(QStringLiteral("Очистить журнал"), QKeySequence(Qt::CTRL | Qt::Key_L));
    openAction = AddCommand(
        QStringLiteral("Загрузить журнал"), QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction = AddCommand(
        QStringLiteral("Сохранить журнал"), QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    undoAction = AddCommand(
        QStringLiteral("Отменить"), QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* quit = AddCommand(
        QStringLiteral("Закрыть окно"), QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(runSpeedAction, &QAction::triggered, this, &TForm1::btnRunSpeedClick);
    connect(runDistanceAction, &QAction::triggered, this, &TForm1::btnRunDistClick);
    connect(clearAction, &QAction::triggered, this, &TForm1::btnRepClearClick);
    connect(openAction, &QAction::triggered, this, &TForm1::btnRepOpenClick);
    connect(saveAction, &QAction::triggered, this, &TForm1::btnRepSaveClick);
    // The journal undoes Clear when the focus is elsewhere, as on its button.
    connect(undoAction, &QAction::triggered, MemReport, &QPlainTextEdit::undo);
    connect(MemReport, &QPlainTextEdit::undoAvailable, undoAction, &QAction::setEnabled);
    undoAction->setEnabled(false);
    auto* undoPassesOn = new TUndoPassesOn(this, undoAction);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(undoPassesOn);
    cbbAst->installEventFilter(undoPassesOn);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    connect(edtRqSpeed, &QLineEdit::returnPressed, this, &TForm1::btnRunSpeedClick);
    connect(edtRqDist, &QLineEdit::returnPressed, this, &TForm1::btnRunDistClick);

    const std::pair<QToolButton*, QAction*> buttons[] = { { btnRunSpeed, runSpeedAction },
        { btnRunDist, runDistanceAction }, { btnRepClear, clearAction }, { btnRepOpen, openAction },
        { btnRepSave, saveAction } };
    for (const auto& [button, action] : buttons) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            button->toolTip(), action->shortcut().toString(QKeySequence::NativeText)));
    }
    MemReport->setTabChangesFocus(true);

    QWidget* const order[] = { cbbAst, PageControl1, edtRqSpeed, btnRunSpeed, edtCalcDist,
        edtRqDist, btnRunDist, edtCalcSpeed, edtAlpha, edtName, edtM, edtR, edtGamma, edtUpDn,
        PageControl2, MemReport, btnRepClear, btnRepOpen, btnRepSave };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::SetUpAccessibility()
{
    const TNamed named[] = {
        { cbbAst, "Объект",
            "Тело из каталога; его название, масса, радиус и толерантность "
            "переносятся в поля для ручной корректировки" },
        { edtName, "Название объекта", nullptr },
        { edtM, "Масса объекта, кг", nullptr },
        { edtR, "Радиус объекта, м", nullptr },
        { edtGamma, "Толерантность для выбора длительности участка, %", nullptr },
        { edtAlpha, "Угол пуска, град.", nullptr },
        { edtUpDn, "Высота контакта, м", "Высота поверхности контакта относительно точки пуска" },
        { PageControl1, "Режим расчета", nullptr },
        { edtRqSpeed, "Скорость пуска, м/с", "Enter или F5 рассчитывает полет" },
        { btnRunSpeed, "Рассчитать полет", "Дальность полета при заданной скорости пуска, F5" },
        { edtCalcDist, "Результат: дальность полета, м", "Только для чтения" },
        { edtRqDist, "Дальность полета, м", "Enter или F6 рассчитывает скорость пуска" },
        { btnRunDist, "Рассчитать скорость пуска", "Скорость пуска для заданной дальности, F6" },
        { edtCalcSpeed, "Результат: скорость пуска, м/с", "Только для чтения" },
        { PageControl2, "Журнал и график", nullptr },
        { MemReport, "Журнал операций", "Отчеты расчетов; Tab переходит к кнопкам журнала" },
        { btnRepClear, "Очистить журнал", "Ctrl+L; Ctrl+Z отменяет очистку" },
        { btnRepOpen, "Загрузить журнал из файла", "Ctrl+O" },
        { btnRepSave, "Сохранить журнал в файл", "Ctrl+S" },
        { Img1, "График траектории и поверхности", nullptr },
    };
    for (const TNamed& entry : named) {
        entry.widget->setAccessibleName(QString::fromUtf8(entry.name));
        if (entry.description != nullptr)
            entry.widget->setAccessibleDescription(QString::fromUtf8(entry.description));
    }
    cbbAst->view()->setAccessibleName(QStringLiteral("Список объектов"));
    // On Linux a combo box is announced by its current text; its label names it.
    Label3->setBuddy(cbbAst);
    lbl1->setBuddy(edtName);
    lbl2->setBuddy(edtM);
    lbl3->setBuddy(edtR);
    lbl4->setBuddy(edtGamma);
    lbl8->setBuddy(edtAlpha);
    Label5->setBuddy(edtUpDn);
    lbl7->setBuddy(edtRqSpeed);
    Label2->setBuddy(edtRqDist);
    lbl13->setBuddy(edtCalcDist);
    Label9->setBuddy(edtCalcSpeed);

    edtCalcDist->setReadOnly(true);
    edtCalcSpeed->setReadOnly(true);
}

void TForm1::ApplyAccentColours()
{
    const QColor accent = AccentTextColour(QApplication::palette(this));
    for (QLabel* label : { Label3, lbl8, Label5, lbl7, Label2 }) {
        QPalette palette = label->palette();
        for (const auto group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, QPalette::WindowText, accent);
        label->setPalette(palette);
    }
}
