#include "RunSteps.h"

#include "AstGraph.h"
#include "Dialogs.h"
#include "MAIN.h"

namespace RunSteps {

void JournalHeader(TForm1& form)
{
    const QString separator = SeparatorLine();
    JournalAdd(form.MemReport, QString());
    JournalAdd(form.MemReport, separator);
    JournalAdd(form.MemReport, form.edtName->text());
    JournalAdd(form.MemReport, separator);
}

bool ReadInputFields(TForm1& form, QLineEdit* requestField, Real& request)
{
    return EditToFloat(form.edtM, Flight.Mass) && EditToFloat(form.edtR, Flight.Radius)
        && EditToFloat(form.edtGamma, Flight.Tolerance) && EditToFloat(requestField, request)
        && EditToFloat(form.edtAlpha, Flight.LaunchAngle)
        && EditToFloat(form.edtUpDn, Flight.ContactHeight);
}

void CheckContactHeight(TForm1& form)
{
    const Real bound = ContactHeightBound(Flight);
    Flight.ContactHeight = RangeCheck(
        form.edtUpDn, QStringLiteral("Высота контакта"), -bound, bound, Flight.ContactHeight);
    JournalAddValue(
        form.MemReport, QStringLiteral("Запрошенная высота контакта (м.)"), Flight.ContactHeight);
}

void ReportFailure(TForm1& form)
{
    if (Graph != nullptr)
        Graph->ClearChart(ChartBackground);
    Dialogs().InformationOk(FailureText);
    JournalAdd(form.MemReport, FailureText);
}

void DrawTracedFlight()
{
    Flight.TraceEvery = TraceEveryFor(Flight.StepCount);
    if (Graph != nullptr) {
        Flight.Trace = new TTraceList;
        CalcTrajectory(Flight);
        Graph->ClearChart(ChartBackground);
        Graph->Draw();
    }
    FreeTrace(Flight);
}

} // namespace RunSteps
