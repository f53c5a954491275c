#include "RunSink.h"

const QString& TRunFields::Text(TField field) const
{
    switch (field) {
    case TField::Name:
        return Name;
    case TField::Mass:
        return Mass;
    case TField::Radius:
        return Radius;
    case TField::Tolerance:
        return Tolerance;
    case TField::Angle:
        return Angle;
    case TField::ContactHeight:
        return ContactHeight;
    case TField::RequestedSpeed:
        return RequestedSpeed;
    case TField::RequestedRange:
        return RequestedRange;
    case TField::RotationPeriod:
        return RotationPeriod;
    case TField::Latitude:
        return Latitude;
    case TField::Azimuth:
        return Azimuth;
    case TField::RangeResult:
    case TField::SpeedResult:
        break;
    }
    static const QString none;
    return none;
}
