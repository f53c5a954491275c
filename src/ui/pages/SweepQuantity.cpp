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

std::optional<Real> RotatingValue(const TComparisonRow& row, TSweepQuantity quantity)
{
    const TSpinningFlight& rotating = row.Rotating;
    if (!row.FieldsRead || row.Outcome == TRunOutcome::Cancelled)
        return std::nullopt;
    if (quantity == TSweepQuantity::ApexHeight) {
        const bool apex = rotating.Outcome == TExactOutcome::Flown
            || rotating.Outcome == TExactOutcome::Failed
            || rotating.Outcome == TExactOutcome::Orbits;
        return apex ? std::optional(rotating.ApexHeight) : std::nullopt;
    }
    if (rotating.Outcome != TExactOutcome::Flown)
        return std::nullopt;
    return quantity == TSweepQuantity::Range ? rotating.Range : rotating.FlightTime;
}

Real SweptValue(const TComparisonRow& row, TSweepOver over)
{
    switch (over) {
    case TSweepOver::Angle:
        return Degrees(row.Flight.LaunchAngle);
    case TSweepOver::Speed:
        return row.Flight.LaunchSpeed;
    case TSweepOver::Azimuth:
        break;
    }
    return row.Site.AzimuthDegrees;
}

TField SweptField(TSweepOver over)
{
    switch (over) {
    case TSweepOver::Angle:
        return TField::Angle;
    case TSweepOver::Speed:
        return TField::RequestedSpeed;
    case TSweepOver::Azimuth:
        break;
    }
    return TField::Azimuth;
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
    switch (over) {
    case TSweepOver::Angle:
        return TSweepQuantityText::tr("Угол пуска (град.)");
    case TSweepOver::Speed:
        return TSweepQuantityText::tr("Скорость пуска (м./сек.)");
    case TSweepOver::Azimuth:
        break;
    }
    return TSweepQuantityText::tr("Азимут пуска (град.)");
}

QString QuantityUnit(TSweepQuantity quantity)
{
    return quantity == TSweepQuantity::FlightTime ? TSweepQuantityText::tr("сек.")
                                                  : TSweepQuantityText::tr("м.");
}

QString QuantityLine(TSweepQuantity quantity)
{
    return QuantityTitle(quantity).replace(QStringLiteral("<br>"), QStringLiteral(" "));
}
