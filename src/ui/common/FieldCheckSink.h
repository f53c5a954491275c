#pragma once

// The checks of a run before a page's calculation (the comparison, the
// sweep): a field that is not a number is coloured and told once, as a run
// does; nothing else is shown and no field is rewritten.

#include <functional>
#include <utility>

#include "FieldChecks.h"
#include "RunSink.h"

class QLineEdit;

class TFieldCheckSink final : public TRunSink {
public:
    // The field that holds each input.
    using TFieldEdit = std::function<QLineEdit*(TField)>;

    explicit TFieldCheckSink(TFieldEdit fieldEdit)
        : fieldEdit(std::move(fieldEdit))
    {
    }

    void Journal(const QString&) override { }
    void FieldRead(TField field, bool isNumber) override
    {
        ShowFieldRead(fieldEdit(field), isNumber);
    }
    void Corrected(TField, const QString&, Real) override { }

private:
    TFieldEdit fieldEdit;
};
