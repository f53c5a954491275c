// The chart's captions in English: every word the painter writes beside the
// flight, on the axes and at the finish, with the locale's point.

#include <gtest/gtest.h>

#include "CaptionNumbers.h"
#include "ChartCaptions.h"
#include "QtPrinting.h"
#include "ScopedLanguage.h"

namespace {

TEST(EnglishChartCaptions, HoldNoRussianWord)
{
    const TScopedLanguage english(TScopedLanguage::English());
    const TChartCaptions captions = ChartCaptions();
    const struct {
        const char* name;
        QString TChartCaptions::*caption;
    } all[] = {
        { "LaunchSpeed", &TChartCaptions::LaunchSpeed },
        { "LaunchAngle", &TChartCaptions::LaunchAngle },
        { "ContactHeight", &TChartCaptions::ContactHeight },
        { "ApexHeight", &TChartCaptions::ApexHeight },
        { "FlightTime", &TChartCaptions::FlightTime },
        { "Range", &TChartCaptions::Range },
        { "TooFewPoints", &TChartCaptions::TooFewPoints },
        { "LowerTheTolerance", &TChartCaptions::LowerTheTolerance },
        { "MetresSuffix", &TChartCaptions::MetresSuffix },
        { "LaunchLevel", &TChartCaptions::LaunchLevel },
        { "Seconds", &TChartCaptions::Seconds },
        { "Finish", &TChartCaptions::Finish },
    };
    for (const auto& [name, caption] : all) {
        const QString& text = captions.*caption;
        EXPECT_FALSE(text.trimmed().isEmpty()) << name;
        EXPECT_FALSE(HasCyrillic(text)) << name << ": " << text.toStdString();
    }
    EXPECT_EQ(
        FormatValue(captions.LaunchSpeed, 50), QStringLiteral("Launch speed (m/s) = 50.0000"));
    EXPECT_EQ(FormatValue(captions.Range, 10105.73465L), QStringLiteral("Range (m) = 10105.7347"));
}

} // namespace
