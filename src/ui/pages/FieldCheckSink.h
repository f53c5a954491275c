#pragma once

// The checks of a run before a page's calculation (the comparison, the
// sweep): a field that is not a number is coloured and told once, as a run
// does; nothing else is shown and no field is rewritten.

#include "FieldChecks.h"
#include "MainWindow.h"
#include "RunSink.h"

class TFieldCheckSink final : public TRunSink {
public:
    explicit TFieldCheckSink(TMainWindow& form)
        : form(form)
    {
    }

    void Journal(const QString&) override { }
    void FieldRead(TField field, bool isNumber) override
    {
        ShowFieldRead(form.FieldEdit(field), isNumber);
    }
    void Corrected(TField, const QString&, Real) override { }

private:
    TMainWindow& form;
};
