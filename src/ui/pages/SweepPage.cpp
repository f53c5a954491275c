#include "SweepPage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <memory>

#include "Dialogs.h"
#include "LocaleNumbers.h"
#include "LongRun.h"
#include "PageButton.h"
#include "PageHost.h"
#include "RunSteps.h"
#include "SweepPlots.h"

namespace {

QString NotComputedText()
{
    return TSweepPage::tr(
        "Графики пусты: «Построить» (F8) рассчитывает полет при каждом угле пуска от 1 до 89,99 "
        "град. (или при каждой скорости) с текущими телом, скоростью и высотой контакта.");
}

QChartView* ChartView(const QString& name, const QString& description)
{
    auto* view = new QChartView(new QChart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::RectangleRubberBand);
    view->setAccessibleName(name);
    view->setAccessibleDescription(description);
    view->setFocusPolicy(Qt::StrongFocus);
    view->viewport()->setAccessibleName(view->accessibleName());
    view->setMinimumHeight(150);
    QChart* chart = view->chart();
    chart->setLocalizeNumbers(true);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    return view;
}

} // namespace

QString TSweepPage::Title() { return tr("Угол и скорость"); }

TSweepPage::TSweepPage(TPageHost& host)
    : Over(new QComboBox)
    , Quantity(new QComboBox)
    , ComputeButton(PageButton(
          tr("Построить"), tr("Построить графики"), tr("Полет при каждом угле или скорости, F8")))
    , ResetZoomButton(PageButton(tr("Весь график"), tr("Показать весь график"),
          tr("Отменяет увеличение; рамка мышью увеличивает")))
    , CopyButton(PageButton(
          tr("Копировать"), tr("Копировать точки графика"), tr("Точки в буфер обмена в виде CSV")))
    , SaveButton(PageButton(tr("Сохранить CSV…"), tr("Сохранить точки графика в файл CSV"),
          tr("UTF-8, запятые, точка в числах")))
    , ImageButton(PageButton(tr("Сохранить изображение…"), tr("Сохранить графики в файл PNG"),
          tr("Оба графика одним изображением")))
    , Status(new QLabel(NotComputedText()))
    , CurvesView(ChartView(tr("График по углу или скорости"),
          tr("Модель программы и шаровое тело; наибольшая дальность и текущее значение отмечены")))
    , PathsView(ChartView(tr("Траектории при нескольких углах или скоростях"),
          tr("Высота над точкой пуска против расстояния")))
    , ComputeAction(host.AddWindowCommand(tr("Построить графики"), QKeySequence(Qt::Key_F8)))
    , host(host)
{
    Over->addItems({ tr("По углу пуска"), tr("По скорости пуска") });
    Over->setAccessibleName(tr("Что меняется"));
    Over->view()->setAccessibleName(tr("Список: угол или скорость"));
    Quantity->addItems({ tr("Дальность"), tr("Время полета"), tr("Максимальная высота") });
    Quantity->setAccessibleName(tr("Величина на графике"));
    Quantity->view()->setAccessibleName(tr("Список величин"));

    auto* controls = new QHBoxLayout;
    for (QWidget* control :
        std::initializer_list<QWidget*> { ComputeButton, Over, Quantity, ResetZoomButton })
        controls->addWidget(control);
    controls->addStretch();
    auto* exports = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*> { CopyButton, SaveButton, ImageButton })
        exports->addWidget(control);
    exports->addStretch();

    Status->setWordWrap(true);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Status->setAccessibleName(tr("Наибольшая дальность и состояние графиков"));

    auto* page = new QVBoxLayout(this);
    page->addLayout(controls);
    page->addLayout(exports);
    page->addWidget(Status);
    // The user shares the height between the two plots.
    auto* plots = new QSplitter(Qt::Vertical);
    plots->addWidget(CurvesView);
    plots->addWidget(PathsView);
    plots->setStretchFactor(0, 3);
    plots->setStretchFactor(1, 2);
    plots->setChildrenCollapsible(false);
    page->addWidget(plots, 1);

    ComputeButton->setToolTip(tr("Полет при каждом угле или скорости (F8)"));

    connect(ComputeButton, &QPushButton::clicked, this, &TSweepPage::ComputeSweep);
    // The key shows the page whose plots it computes.
    connect(ComputeAction, &QAction::triggered, this, [this, &host] { host.ShowPage(this); });
    connect(ComputeAction, &QAction::triggered, this, &TSweepPage::ComputeSweep);
    connect(Over, &QComboBox::activated, this, [this] {
        if (sweep)
            ComputeSweep();
    });
    connect(Quantity, &QComboBox::currentIndexChanged, this, [this] { DrawCurves(); });
    connect(ResetZoomButton, &QPushButton::clicked, this, [this] {
        CurvesView->chart()->zoomReset();
        PathsView->chart()->zoomReset();
    });
    connect(CopyButton, &QPushButton::clicked, this, &TSweepPage::CopyTable);
    connect(SaveButton, &QPushButton::clicked, this, &TSweepPage::SaveTable);
    connect(ImageButton, &QPushButton::clicked, this, &TSweepPage::SaveImage);
    connect(host.LongRun(), &TLongRun::RunningChanged, this, &TSweepPage::SetRunning);
    ApplyTheme();
    SetRunning(false);
}

void TSweepPage::ComputeSweep()
{
    if (host.LongRun()->IsRunning())
        return;
    const TRunFields fields = host.FieldTexts();
    TFlight read;
    Real speed = 0;
    if (!RunSteps::ReadInputFields(
            fields, TField::RequestedSpeed, speed, read, host.FieldCheckSink()))
        return;
    const TSweepOver over = Over->currentIndex() == 1 ? TSweepOver::Speed : TSweepOver::Angle;
    const std::optional<TSweepRequest> request = DefaultSweep(fields, over);
    if (!request)
        return;
    const Real current = over == TSweepOver::Angle ? read.LaunchAngle : speed;

    auto computed = std::make_shared<TSweep>();
    auto finished = std::make_shared<std::atomic<int>>(0);
    const int total = request->Points;
    host.LongRun()->Start(
        [request = *request, computed, finished](TRunControl& control) {
            *computed = ::ComputeSweep(request, control, TTableExecution::Parallel, finished.get());
        },
        [finished, total](const TProgress& progress) {
            return tr("Угол и скорость…\nРассчитано точек: %1 из %2\nПройдено "
                      "участков: %L3")
                .arg(finished->load())
                .arg(total)
                .arg(progress.Steps);
        },
        [this, computed, current] {
            if (computed->Cancelled) {
                Status->setText(tr("Расчет отменен; на графиках прежние точки."));
                return;
            }
            ShowSweep(std::move(*computed), current);
        },
        [finished, total](const TProgress&) { return double(finished->load()) / total; });
}

void TSweepPage::ShowSweep(TSweep computed, Real current)
{
    sweep = std::move(computed);
    currentValue = current;
    DrawCurves();
    DrawPaths();

    QString text;
    const auto best = [](const QString& curve, const TBestAngle& angle) {
        return angle.Found ? tr("%1 %2 м. при угле %3 град.")
                                 .arg(curve, NumberText(angle.Range), NumberText(angle.Angle))
                           : tr("%1 не долетает").arg(curve);
    };
    if (sweep->Request.Over == TSweepOver::Angle)
        text = tr("Наибольшая дальность: ") + best(tr("модель"), sweep->BestModel)
            + QStringLiteral("; ") + best(tr("шаровое тело"), sweep->BestRoundBody);
    else
        text = tr("Скорость пуска от %1 до %2 м./сек. при угле %3 град.")
                   .arg(NumberText(SweepValue(sweep->Request, 0)),
                       NumberText(SweepValue(sweep->Request, sweep->Request.Points - 1)),
                       sweep->Request.Fields.Angle.trimmed());
    const bool corrected = std::any_of(sweep->Points.begin(), sweep->Points.end(),
        [](const TComparisonRow& row) { return !row.Corrections.empty(); });
    if (corrected)
        text += tr(" Ромбы: значение вне допуска, точка рассчитана с границей допуска.");
    Status->setText(text);
    SetRunning(false);
}

void TSweepPage::DrawCurves()
{
    ApplyTheme();
    if (!sweep) {
        ClearPlot(*CurvesView->chart());
        return;
    }
    PlotCurves(*CurvesView->chart(), *sweep, static_cast<TSweepQuantity>(Quantity->currentIndex()),
        currentValue, palette().color(QPalette::Text));
}

void TSweepPage::DrawPaths()
{
    ApplyTheme();
    if (!sweep) {
        ClearPlot(*PathsView->chart());
        return;
    }
    PlotPaths(*PathsView->chart(), *sweep);
}

// The charts follow the palette: a dark theme on a dark window.
void TSweepPage::ApplyTheme()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    for (QChartView* view : { CurvesView, PathsView }) {
        QChart* chart = view->chart();
        const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
        if (chart->theme() != theme)
            chart->setTheme(theme);
        chart->setLocale(QLocale());
    }
}

void TSweepPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        ApplyTheme();
        DrawCurves();
        DrawPaths();
    }
    QWidget::changeEvent(event);
}

QImage TSweepPage::PlotsImage() const
{
    const QPixmap curves = CurvesView->grab();
    const QPixmap paths = PathsView->grab();
    const qreal ratio = curves.devicePixelRatio();
    QImage image(std::max(curves.width(), paths.width()), curves.height() + paths.height(),
        QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawPixmap(QPoint(0, 0), curves);
    painter.drawPixmap(QPoint(0, curves.height()), paths);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

void TSweepPage::CopyTable() const
{
    if (sweep)
        QGuiApplication::clipboard()->setText(SweepCsv(*sweep));
}

void TSweepPage::SaveTable()
{
    if (!sweep)
        return;
    SaveThroughDialog(
        csvDialog, tr("Таблица CSV"), QStringLiteral(".csv"), SweepCsv(*sweep).toUtf8());
}

void TSweepPage::SaveImage()
{
    if (!sweep)
        return;
    const QByteArray png = PngBytes(PlotsImage());
    if (png.isEmpty()) {
        Dialogs().ShowMessage(PngFailedText());
        return;
    }
    SaveThroughDialog(imageDialog, tr("Изображение PNG"), QStringLiteral(".png"), png);
}

void TSweepPage::SetRunning(bool running)
{
    ComputeButton->setEnabled(!running);
    ComputeAction->setEnabled(!running);
    Over->setEnabled(!running);
    for (QPushButton* button : { CopyButton, SaveButton, ImageButton })
        button->setEnabled(!running && sweep.has_value());
}
