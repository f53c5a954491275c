#pragma once

// A run's sink that keeps what the run told it, in order: the journal's
// lines as the journal would show them, the fields read and the values
// corrected.

#include <QString>
#include <QStringList>
#include <vector>

#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "RunSink.h"

class TRecordingSink final : public TRunSink {
public:
    struct TCorrected {
        TField Field;
        QString Message;              // the five-line notice
        Real Shown;                   // what the field would be given
        qsizetype JournalLinesBefore; // journal lines written before the notice
    };

    QStringList Lines; // each journal entry split into its lines
    std::vector<std::pair<TField, bool>> Reads;
    std::vector<TCorrected> Corrections;

    void Journal(const QString& entry) override
    {
        QStringList lines = WithLineFeeds(entry).split(u'\n');
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();
        Lines += lines;
    }
    void FieldRead(TField field, bool isNumber) override { Reads.push_back({ field, isNumber }); }
    void Corrected(TField field, const QString& message, Real shown) override
    {
        Corrections.push_back({ field, message, shown, Lines.size() });
    }

    // The field a run found not to be a number, if any.
    bool AllNumbers() const
    {
        for (const auto& [field, isNumber] : Reads)
            if (!isNumber)
                return false;
        return true;
    }
    // The text the window would write into the corrected field.
    static QString ShownText(const TCorrected& correction) { return NumberText(correction.Shown); }
};
