#include "ExactPage.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <charconv>

#include "Constants.h"
#include "ExactPicture.h"
#include "LocaleNumbers.h"
#include "PageButton.h"

namespace {

const char* const ColumnTitles[TExactPage::ColumnCount] = {
    QT_TRANSLATE_NOOP("TExactPage", "Величина"),
    QT_TRANSLATE_NOOP("TExactPage", "Расчет\nпо шагам"),
    QT_TRANSLATE_NOOP("TExactPage", "Та же модель\nточно"),
    QT_TRANSLATE_NOOP("TExactPage", "Шаровое тело\nточно"),
    QT_TRANSLATE_NOOP("TExactPage", "Разница\nмодели (%)"),
    QT_TRANSLATE_NOOP("TExactPage", "Разница\nшарового тела (%)"),
};

struct TRow {
    const char* Caption;
    TExactQuantity Quantity;
};

const TRow Rows[] = {
    { QT_TRANSLATE_NOOP("TExactPage", "Дальность (м.)"), TExactQuantity::Range },
    { QT_TRANSLATE_NOOP("TExactPage", "Время полета (сек.)"), TExactQuantity::FlightTime },
    { QT_TRANSLATE_NOOP("TExactPage", "Максимальная высота (м.)"), TExactQuantity::ApexHeight },
    { QT_TRANSLATE_NOOP("TExactPage", "Время подъема (сек.)"), TExactQuantity::ApexTime },
    { QT_TRANSLATE_NOOP("TExactPage", "Скорость контакта (м./сек.)"),
        TExactQuantity::ContactSpeed },
    { QT_TRANSLATE_NOOP("TExactPage", "Угол контакта (град.)"), TExactQuantity::ContactAngle },
    { QT_TRANSLATE_NOOP("TExactPage", "Число участков"), TExactQuantity::Steps },
};

QString NotComputedText()
{
    return TExactPage::tr(
        "Здесь появится сравнение после расчета: числа журнала рядом с точным решением той же "
        "модели (истинная ошибка расчета по шагам) и с полетом над шаровым телом (ошибка плоской "
        "модели).");
}

QString ValueText(std::optional<Real> value, TExactQuantity quantity)
{
    if (!value)
        return QString();
    if (quantity == TExactQuantity::Steps)
        return QString::number(static_cast<long long>(*value));
    return NumberText(*value);
}

// The differences in percent have ten decimals in every row, 1e-12 of the
// journalled value, as far as the closed forms hold: the integration's
// error at the finest tolerance (about 1e-9 %) and the round body's tens of
// percent show alike.
constexpr int PercentDecimals = 10;

// A sentence ends in one period, also after an abbreviation's ("м./сек.").
QString Sentence(const QString& text) { return text.endsWith(u'.') ? text : text + u'.'; }

// Number cells stay on one line, cut with an ellipsis rather than broken
// between digits; the quantities' captions wrap.
class TSingleLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::WrapText;
    }
};

QTableWidgetItem* RightAlignedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString WhyNoNumbers(TRunOutcome outcome)
{
    switch (outcome) {
    case TRunOutcome::Failed:
        return TExactPage::tr("Расчет не удался: полет не достигает высоты контакта или скорость "
                              "не найдена; сравнивать не с чем.");
    case TRunOutcome::Escapes:
        return TExactPage::tr("Тело не вернется: вертикальная скорость не ниже второй "
                              "космической; сравнивать не с чем.");
    case TRunOutcome::Cancelled:
        return TExactPage::tr("Расчет отменен пользователем; сравнивать не с чем.");
    case TRunOutcome::Flown:
        break;
    }
    return QString();
}

QString SpeedText(const std::optional<Real>& speed)
{
    return speed ? NumberText(*speed) + TExactPage::tr(" м./сек.")
                 : TExactPage::tr("нет (ни одна скорость ниже второй космической)");
}

// A line of results: no accessible name, so that a screen reader reads its
// text, the numbers with it.
QLabel* TextLabel()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The cell's text does not fit its column (or, wrapped, its row).
bool TextIsCut(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr || item->text().isEmpty())
        return false;
    const QModelIndex index = table.model()->index(row, column);
    const int grid = table.showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.font = table.font();
    option.rect = QRect(0, 0, table.columnWidth(column) - grid, table.rowHeight(row) - grid);
    if (table.wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    const QSize needed = table.itemDelegateForIndex(index)->sizeHint(option, index);
    return needed.width() > option.rect.width() || needed.height() > option.rect.height();
}

} // namespace

QString TExactPage::Title() { return tr("Точное решение"); }

QString TExactPage::PercentText(Real percent)
{
    std::array<char, 128> buffer {};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
        percent, std::chars_format::fixed, PercentDecimals);
    if (written.ec != std::errc())
        return NumberText(percent);
    // A difference that rounds to nought has no sign.
    const auto significant = [](char digit) { return digit >= '1' && digit <= '9'; };
    char* start = buffer.data();
    if (*start == '-' && std::none_of(start, written.ptr, significant))
        ++start;
    return QString::fromLatin1(start, written.ptr - start).replace(u'.', QLocale().decimalPoint());
}

TExactPage::TExactPage(QWidget* parent)
    : QWidget(parent)
    , Status(TextLabel())
    , Table(new QTableWidget(std::size(Rows), ColumnCount))
    , Hop(TextLabel())
    , SpeedsForRange(TextLabel())
    , Picture(new TExactPicture)
    , CopyButton(PageButton(tr("Копировать"), tr("Копировать сравнение с точным решением"),
          tr("Таблица в буфер обмена в виде CSV")))
    , SaveButton(
          PageButton(tr("Сохранить CSV…"), tr("Сохранить CSV… (сравнение с точным решением)"),
              tr("Таблица в файл: UTF-8, запятые, точка в числах")))
{
    saveDialog.SuggestedName = tr("точное решение") + QStringLiteral(".csv");
    QStringList titles;
    for (const char* title : ColumnTitles)
        titles << tr(title);
    Table->setHorizontalHeaderLabels(titles);
    Table->horizontalHeaderItem(ModelDifferenceColumn)
        ->setToolTip(tr("(точно − по шагам) / по шагам × 100: истинная ошибка "
                        "расчета по шагам"));
    Table->horizontalHeaderItem(RoundBodyDifferenceColumn)
        ->setToolTip(tr("(шаровое тело − по шагам) / по шагам × 100: ошибка плоской "
                        "модели"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setTabKeyNavigation(false);
    Table->verticalHeader()->hide();
    for (int column = JournalledColumn; column < ColumnCount; ++column)
        Table->setItemDelegateForColumn(column, new TSingleLineDelegate(Table));
    Table->setAccessibleName(tr("Сравнение с точным решением"));
    Table->setAccessibleDescription(
        tr("Строка на величину: расчет по шагам, та же модель точно, шаровое тело точно и их "
           "разница в процентах от расчета по шагам"));
    for (int row = 0; row < Table->rowCount(); ++row)
        Table->setItem(row, QuantityColumn, new QTableWidgetItem(tr(Rows[row].Caption)));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addLayout(buttons);
    page->addWidget(Status);
    page->addWidget(Table);
    page->addWidget(Hop);
    page->addWidget(SpeedsForRange);
    page->addWidget(Picture, 1);

    setTabOrder(CopyButton, SaveButton);
    setTabOrder(SaveButton, Table);

    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Table->installEventFilter(this);
    connect(Table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting)
            MarkCutCells();
    });
    connect(CopyButton, &QPushButton::clicked, this, &TExactPage::CopyTable);
    connect(SaveButton, &QPushButton::clicked, this, &TExactPage::SaveTable);
    ShowNothing(NotComputedText());
    FitTable();
}

bool TExactPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Table && event->type() == QEvent::Resize && Table->width() != fittedWidth)
        FitTable();
    return QWidget::eventFilter(watched, event);
}

void TExactPage::FitTable()
{
    fitting = true;
    fittedWidth = Table->width();
    FitColumns();
    FitTableHeight();
    fitting = false;
    MarkCutCells();
}

// The numbers' columns as wide as their texts and titles; the quantities'
// column in what is left, down to the width of its title (its captions
// wrap); room to spare goes to the numbers' columns alike.
void TExactPage::FitColumns()
{
    Table->resizeColumnsToContents();
    const int available = Table->maximumViewportSize().width();
    int numbers = 0;
    for (int column = JournalledColumn; column < ColumnCount; ++column)
        numbers += Table->columnWidth(column);
    const int title = Table->horizontalHeader()->sectionSizeHint(QuantityColumn);
    const int captions = Table->columnWidth(QuantityColumn);
    const int quantity = std::clamp(available - numbers, std::min(title, captions), captions);
    Table->setColumnWidth(QuantityColumn, quantity);
    const int spare = available - numbers - quantity;
    if (spare <= 0)
        return;
    const int numberColumns = ColumnCount - JournalledColumn;
    for (int column = JournalledColumn; column < ColumnCount; ++column)
        Table->setColumnWidth(column,
            Table->columnWidth(column) + spare / numberColumns
                + (column - JournalledColumn < spare % numberColumns ? 1 : 0));
}

// Every row in sight: the picture below takes the height that is left.
void TExactPage::FitTableHeight()
{
    Table->resizeRowsToContents();
    int height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth();
    for (int row = 0; row < Table->rowCount(); ++row)
        height += Table->rowHeight(row);
    // Room for the horizontal scroll bar when even the narrowest quantities
    // leave the numbers too little.
    int columns = 0;
    for (int column = 0; column < ColumnCount; ++column)
        columns += Table->columnWidth(column);
    if (columns > Table->maximumViewportSize().width())
        height += Table->horizontalScrollBar()->sizeHint().height();
    Table->setFixedHeight(height);
}

void TExactPage::MarkCutCells()
{
    for (int row = 0; row < Table->rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column)
            if (QTableWidgetItem* item = Table->item(row, column))
                item->setToolTip(TextIsCut(*Table, row, column) ? item->text() : QString());
}

void TExactPage::ShowRun(const TRunReport& report, TRunMode mode, const TLaunchSite& site)
{
    comparison = CompareWithExact(report, mode, site);
    if (!RunFlown(*comparison)) {
        ShowNothing(WhyNoNumbers(report.Outcome));
        return;
    }
    ShowNumbers(*comparison);
    TExactPaths paths;
    if (report.Trace != nullptr)
        paths.Model = ModelPath(*report.Trace, report.Flight.SpeedX);
    paths.RoundBody = RoundBodyPath(*comparison);
    paths.Radius = comparison->Launch.Radius;
    paths.ContactHeight = comparison->Launch.ContactHeight;
    paths.ModelRange = JournalledValue(*comparison, TExactQuantity::Range).value_or(0);
    if (comparison->RoundBody.Outcome == TExactOutcome::Flown)
        paths.RoundBodyRange = comparison->RoundBody.Range;
    Picture->SetPaths(std::move(paths));
}

void TExactPage::ShowNumbers(const TExactComparison& shown)
{
    for (int row = 0; row < Table->rowCount(); ++row) {
        const TExactQuantity quantity = Rows[row].Quantity;
        const auto journalled = JournalledValue(shown, quantity);
        const auto model = ModelValue(shown, quantity);
        const auto roundBody = RoundBodyValue(shown, quantity);
        Table->setItem(row, JournalledColumn, RightAlignedItem(ValueText(journalled, quantity)));
        Table->setItem(row, ModelColumn, RightAlignedItem(ValueText(model, quantity)));
        Table->setItem(row, RoundBodyColumn, RightAlignedItem(ValueText(roundBody, quantity)));
        const auto difference = [&](std::optional<Real> exact) {
            const auto percent = PercentOf(exact, journalled);
            return RightAlignedItem(percent ? PercentText(*percent) : QString());
        };
        Table->setItem(row, ModelDifferenceColumn, difference(model));
        Table->setItem(row, RoundBodyDifferenceColumn, difference(roundBody));
    }
    FitTable();
    Table->setEnabled(true);

    Status->setText(
        tr("Пуск %1 м./сек. под углом %2 град., высота контакта %3 м.")
            .arg(NumberText(shown.Launch.Speed), NumberText(Degrees(shown.Launch.Angle)),
                NumberText(shown.Launch.ContactHeight)));
    ShowHop(shown);
    SpeedsForRange->setVisible(shown.Mode == TRunMode::Distance);
    if (shown.Mode == TRunMode::Distance)
        SpeedsForRange->setText(
            Sentence(tr("Скорость для запрошенной дальности %1 м. при угле %2 град.: по шагам "
                        "%3 м./сек.; та же модель точно %4; шаровое тело точно %5")
                         .arg(NumberText(shown.RequestedRange), NumberText(shown.FoundAngle),
                             NumberText(shown.FoundSpeed), SpeedText(shown.ModelSpeedForRange),
                             SpeedText(shown.RoundBodySpeedForRange))));
    CopyButton->setEnabled(true);
    SaveButton->setEnabled(true);
}

// The cheapest hop over the round body's range, which the line names: the
// model's range is another.
void TExactPage::ShowHop(const TExactComparison& shown)
{
    const TCheapestHop& hop = shown.Hop;
    if (shown.RoundBody.Outcome != TExactOutcome::Flown)
        Hop->setText(tr("Наименьшая скорость для дальности шарового тела: нет (шаровое тело не "
                        "опускается до высоты контакта)."));
    else if (!hop.Exists)
        Hop->setText(tr("Наименьшая скорость для дальности шарового тела %1 м.: нет (дальность не "
                        "меньше половины окружности).")
                         .arg(NumberText(shown.RoundBody.Range)));
    else
        Hop->setText(tr("Наименьшая скорость для дальности шарового тела %1 м.: %2 м./сек. при "
                        "угле %3 град.")
                         .arg(NumberText(shown.RoundBody.Range), NumberText(hop.Speed),
                             NumberText(hop.Angle)));
}

void TExactPage::ShowNothing(const QString& why)
{
    Status->setText(why);
    for (int row = 0; row < Table->rowCount(); ++row)
        for (int column = JournalledColumn; column < ColumnCount; ++column)
            Table->setItem(row, column, RightAlignedItem(QString()));
    Table->setEnabled(false);
    Hop->clear();
    SpeedsForRange->clear();
    SpeedsForRange->hide();
    Picture->Clear();
    const bool any = comparison.has_value();
    CopyButton->setEnabled(any);
    SaveButton->setEnabled(any);
}

void TExactPage::CopyTable() const
{
    if (comparison)
        QGuiApplication::clipboard()->setText(ExactCsv(*comparison));
}

void TExactPage::SaveTable()
{
    if (!comparison)
        return;
    SaveThroughDialog(
        saveDialog, tr("Таблица CSV"), QStringLiteral(".csv"), ExactCsv(*comparison).toUtf8());
}
