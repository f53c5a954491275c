// The window's side of the two runs: the fields are read and checked on the
// window's thread (message boxes, corrected fields and journal lines as they
// come), the calculation goes to a thread of the pool, and its report is
// shown when it has ended: journal, result fields and chart.

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "AstGraph.h"
#include "BodyParameters.h"
#include "Dialogs.h"
#include "FieldChecks.h"
#include "JournalMemo.h"
#include "DistanceModeRun.h"
#include "LongRun.h"
#include "MAIN.h"
#include "RunSteps.h"
#include "SpeedModeRun.h"

namespace {

// The window as a run sees it while it reads and checks its inputs.
class TWindowSink final : public TRunSink {
public:
    explicit TWindowSink(TForm1& form)
        : form(form)
    {
    }

    void Journal(const QString& line) override { JournalAdd(form.MemReport, line); }
    void FieldRead(TField field, bool isNumber) override
    {
        ShowFieldRead(form.FieldEdit(field), isNumber);
    }
    void Corrected(TField field, const QString& message, Real shown) override
    {
        ShowCorrection(form.FieldEdit(field), message, shown);
    }

private:
    TForm1& form;
};

QString StepsText(const TProgress& progress)
{
    return QStringLiteral("Пройдено участков: %L1").arg(progress.Steps);
}

QString SpeedProgressText(const TProgress& progress)
{
    return QStringLiteral("Расчет полета…\n") + StepsText(progress);
}

QString DistanceProgressText(const TProgress& progress)
{
    QString text = QStringLiteral("Поиск скорости пуска…\n");
    if (progress.Pass >= 0)
        text += QStringLiteral("Угол пуска %L1°, попытка %2 из 64\n")
                    .arg(progress.AngleDegrees, 0, 'f', 4)
                    .arg(progress.Flight + 1);
    if (progress.PassesStarted > 0)
        text += QStringLiteral("Углов начато: %1, завершено: %2\n")
                    .arg(progress.PassesStarted)
                    .arg(progress.PassesEnded);
    if (progress.BestPass >= 0)
        text += QStringLiteral("Скорость найдена на угле № %1\n").arg(progress.BestPass + 1);
    return text + StepsText(progress);
}

} // namespace

QLineEdit* TForm1::FieldEdit(TField field) const
{
    switch (field) {
    case TField::Name:
        return edtName;
    case TField::Mass:
        return edtM;
    case TField::Radius:
        return edtR;
    case TField::Tolerance:
        return edtGamma;
    case TField::Angle:
        return edtAlpha;
    case TField::ContactHeight:
        return edtUpDn;
    case TField::RequestedSpeed:
        return edtRqSpeed;
    case TField::RequestedRange:
        return edtRqDist;
    case TField::CalculatedRange:
        return edtCalcDist;
    case TField::CalculatedSpeed:
        return edtCalcSpeed;
    }
    return nullptr;
}

TRunFields TForm1::FieldTexts() const
{
    return { edtName->text(), edtM->text(), edtR->text(), edtGamma->text(), edtAlpha->text(),
        edtUpDn->text(), edtRqSpeed->text(), edtRqDist->text() };
}

void TForm1::CalcBodyParameters()
{
    TWindowSink sink(*this);
    ::CalcBodyParameters(Flight, sink);
}

// Reads and checks the fields at once, then calculates in the background
// and shows the report when the calculation has ended.
template <typename TComputation>
void TForm1::StartRun(TPrepare prepare, TComputation (*compute)(TVtoH, bool, TRunControl&),
    TRunReport (*report)(const TComputation&),
    std::function<QString(const TProgress&)> progressText)
{
    if (longRun->IsRunning())
        return;
    ClearResults();
    ForgetJournalUndo();
    TWindowSink sink(*this);
    const bool prepared = prepare(FieldTexts(), Flight, sink);
    ForgetJournalUndo();
    if (!prepared)
        return;
    auto computation = std::make_shared<TComputation>();
    longRun->Start(
        [prepared = Flight, withTrace = Graph != nullptr, computation, compute](
            TRunControl& control) { *computation = compute(prepared, withTrace, control); },
        std::move(progressText), [this, computation, report] { ShowReport(report(*computation)); });
}

void TForm1::RunSpeedMode()
{
    StartRun(PrepareSpeedRun, ComputeSpeedRun, ReportSpeedRun, SpeedProgressText);
}

void TForm1::RunDistanceMode()
{
    StartRun(PrepareDistanceRun, ComputeDistanceRun, ReportDistanceRun, DistanceProgressText);
}

bool TForm1::RunInProgress() const { return longRun->IsRunning(); }

void TForm1::CancelRun() { longRun->Cancel(); }

void TForm1::ShowReport(const TRunReport& report)
{
    Flight = report.Flight;
    for (const QString& line : report.Lines)
        JournalAdd(MemReport, line);
    if (report.ClearChart && Graph != nullptr)
        Graph->ClearChart(ChartBackground);
    if (report.ShowAdvice) {
        Dialogs().InformationOk(RunSteps::FailureText);
        JournalAdd(MemReport, RunSteps::FailureText);
    }
    for (const auto& [field, text] : report.FieldTexts)
        FieldEdit(field)->setText(text);
    if (report.Trace != nullptr && Graph != nullptr) {
        Flight.Trace = report.Trace.get();
        Graph->ClearChart(ChartBackground);
        Graph->Draw();
        Flight.Trace = nullptr;
    }
    ForgetJournalUndo();
}

void TForm1::SetRunControlsEnabled(bool enabled)
{
    if (!enabled)
        focusBeforeRun = QApplication::focusWidget();
    for (QWidget* control :
        std::initializer_list<QWidget*> { cbbAst, edtName, edtM, edtR, edtGamma, edtAlpha, edtUpDn,
            edtRqSpeed, edtRqDist, btnRunSpeed, btnRunDist, btnRepClear, btnRepOpen, btnRepSave })
        control->setEnabled(enabled);
    for (QAction* action :
        { runSpeedAction, runDistanceAction, clearAction, openAction, saveAction })
        action->setEnabled(enabled);
    MemReport->setReadOnly(!enabled);
    if (enabled && focusBeforeRun != nullptr)
        focusBeforeRun->setFocus();
}
