// Draws the window's default flight on an image of the window's chart size
// and saves it as PNG, to look at the chart without starting the program.
#include <QApplication>
#include <cstdio>

#include "AstGraph.h"
#include "ChartFlights.h"
#include "Image.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString fileName
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/chart.png");

    TTraceList trace;
    TVtoH flight = DefaultFlight(trace);
    TImage image;
    image.resize(679, 504);
    TAstGraph graph(&image, &flight);
    graph.ClearChart(ChartBackground);
    graph.Draw();
    if (!image.Picture().save(fileName, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return 1;
    }
    return 0;
}
