#include "SweepQuantity.h"

#include <QCoreApplication>

#include "Constants.h"

namespace {

class TSweepQuantityText {
    Q_DECLARE_TR_FUNCTIONS(TSweepPage)
};

} // namespace

std::optional<Real> ModelValue(const TComparisonRow& row, TSweepQuantity quantity)
{
    if (!row.Flown())
        return std::nullopt;
    switch (quantity) {
    case TSweepQuantity::Range:
        return row.Flight.Range;
    case TSweepQuantity::FlightTime:
        return row.Flight.FlightTime;
    case TSweepQuantity::ApexHeight:
        return row.Flight.ApexHeight;
    }
    return std::nullopt;
}

std::optional<Real> RoundBodyValue(const TComparisonRow& row, TSweepQuantity quantity)
{
    const TExactFlight& roundBody = row.RoundBody;
    if (!row.FieldsRead || row.Outcome == TRunOutcome::Cancelled)
        return std::nullopt;
    if (quantity == TSweepQuantity::ApexHeight)
        return roundBody.Outcome != TExactOutcome::Escapes ? std::optional(roundBody.ApexHeight)
                                                           : std::nullopt;
    if (roundBody.Outcome != TExactOutcome::Flown)
        return std::nullopt;
    return quantity == TSweepQuantity::Range ? roundBody.Range : roundBody.FlightTime;
}

Real SweptValue(const TComparisonRow& row, TSweepOver over)
{
    return over == TSweepOver::Angle ? Degrees(row.Flight.LaunchAngle) : row.Flight.LaunchSpeed;
}

TField SweptField(TSweepOver over)
{
    return over == TSweepOver::Angle ? TField::Angle : TField::RequestedSpeed;
}

bool SweptAtBound(const TComparisonRow& row, TSweepOver over)
{
    return row.CorrectionOf(SweptField(over)) != nullptr;
}

QString QuantityTitle(TSweepQuantity quantity)
{
    switch (quantity) {
    case TSweepQuantity::Range:
        return TSweepQuantityText::tr("Дальность (м.)");
    case TSweepQuantity::FlightTime:
        return TSweepQuantityText::tr("Время полета<br>(сек.)");
    case TSweepQuantity::ApexHeight:
        return TSweepQuantityText::tr("Высота подъема<br>(м.)");
    }
    return QString();
}

QString OverTitle(TSweepOver over)
{
    return over == TSweepOver::Angle ? TSweepQuantityText::tr("Угол пуска (град.)")
                                     : TSweepQuantityText::tr("Скорость пуска (м./сек.)");
}

QString QuantityUnit(TSweepQuantity quantity)
{
    return quantity == TSweepQuantity::FlightTime ? TSweepQuantityText::tr("сек.")
                                                  : TSweepQuantityText::tr("м.");
}
