#include "ExactPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Constants.h"
#include "ExactPicture.h"
#include "LocaleNumbers.h"
#include "PageButton.h"

namespace {

const char* const ColumnTitles[TExactPage::ColumnCount] = {
    QT_TRANSLATE_NOOP("TExactPage", "Величина"),
    QT_TRANSLATE_NOOP("TExactPage", "Расчет по шагам"),
    QT_TRANSLATE_NOOP("TExactPage", "Та же модель точно"),
    QT_TRANSLATE_NOOP("TExactPage", "Шаровое тело точно"),
    QT_TRANSLATE_NOOP("TExactPage", "Разница модели\n(%)"),
    QT_TRANSLATE_NOOP("TExactPage", "Разница шарового\nтела (%)"),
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

QLabel* TextLabel(const QString& accessibleName)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace

QString TExactPage::Title() { return tr("Точное решение"); }

TExactPage::TExactPage(QWidget* parent)
    : QWidget(parent)
    , Status(TextLabel(tr("Состояние сравнения с точным решением")))
    , Table(new QTableWidget(std::size(Rows), ColumnCount))
    , Hop(TextLabel(tr("Наименьшая скорость для этой дальности")))
    , SpeedsForRange(TextLabel(tr("Скорости для запрошенной дальности")))
    , Picture(new TExactPicture)
    , CopyButton(PageButton(tr("Копировать"), tr("Копировать сравнение с точным решением"),
          tr("Таблица в буфер обмена в виде CSV")))
    , SaveButton(
          PageButton(tr("Сохранить CSV…"), tr("Сохранить сравнение с точным решением в файл CSV"),
              tr("UTF-8, запятые, точка в числах")))
{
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
    Table->horizontalHeader()->setStretchLastSection(true);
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
    connect(CopyButton, &QPushButton::clicked, this, &TExactPage::CopyTable);
    connect(SaveButton, &QPushButton::clicked, this, &TExactPage::SaveTable);
    ShowNothing(NotComputedText());
    Table->resizeColumnsToContents();
    FitTableHeight();
}

// Every row in sight: the picture below takes the height that is left.
void TExactPage::FitTableHeight()
{
    Table->resizeRowsToContents();
    int height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth();
    for (int row = 0; row < Table->rowCount(); ++row)
        height += Table->rowHeight(row);
    // Room for the horizontal scroll bar of a narrow window.
    Table->setFixedHeight(height + Table->horizontalScrollBar()->sizeHint().height());
}

void TExactPage::ShowRun(const TRunReport& report, TRunMode mode, const TLaunchSite& site)
{
    comparison = CompareWithExact(report, mode, site);
    if (!RunFlown(*comparison)) {
        ShowNothing(WhyNoNumbers(report.Outcome));
        return;
    }
    ShowNumbers(*comparison);
    const Real speedX = report.Flight.SpeedX;
    Picture->SetPaths(
        report.Trace != nullptr ? ModelPath(*report.Trace, speedX) : std::vector<QPointF> {},
        RoundBodyPath(*comparison), static_cast<double>(comparison->Launch.Radius));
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
            return RightAlignedItem(percent ? NumberText(*percent) : QString());
        };
        Table->setItem(row, ModelDifferenceColumn, difference(model));
        Table->setItem(row, RoundBodyDifferenceColumn, difference(roundBody));
    }
    Table->resizeColumnsToContents();
    FitTableHeight();
    Table->setEnabled(true);

    Status->setText(
        tr("Пуск %1 м./сек. под углом %2 град., высота контакта %3 м.")
            .arg(NumberText(shown.Launch.Speed), NumberText(Degrees(shown.Launch.Angle)),
                NumberText(shown.Launch.ContactHeight)));
    const TCheapestHop& hop = shown.Hop;
    Hop->setText(hop.Exists ? tr("Наименьшая скорость для этой дальности (шаровое тело) %1 м./сек. "
                                 "при угле %2 град.")
                                  .arg(NumberText(hop.Speed), NumberText(hop.Angle))
                            : tr("Наименьшая скорость для этой дальности: нет (шаровое тело не "
                                 "долетает или дальность не меньше половины окружности)."));
    SpeedsForRange->setVisible(shown.Mode == TRunMode::Distance);
    if (shown.Mode == TRunMode::Distance)
        SpeedsForRange->setText(
            tr("Скорость для запрошенной дальности %1 м. при угле %2 град.: по шагам "
               "%3 м./сек.; та же модель точно %4; шаровое тело точно %5.")
                .arg(NumberText(shown.RequestedRange), NumberText(shown.FoundAngle),
                    NumberText(shown.FoundSpeed), SpeedText(shown.ModelSpeedForRange),
                    SpeedText(shown.RoundBodySpeedForRange)));
    CopyButton->setEnabled(true);
    SaveButton->setEnabled(true);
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
