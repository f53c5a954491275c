#include "MAIN.h"

#include <QDateTime>
#include <QFont>

#include "AstGraph.h"
#include "ButtonPictures.h"
#include "ChartFaces.h"
#include "ChartMenu.h"
#include "Dialogs.h"
#include "Journal.h"
#include "WindowLayout.h"
#include "WindowSettings.h"

TVtoH Flight;
TAstGraph* Graph = nullptr;

namespace {

const QString JournalFileDescription = QStringLiteral("Файлы журнала");
const QString JournalFileExtension = QStringLiteral(".txt");

const QString LossySaveQuestion = QStringLiteral(
    "Некоторые символы журнала нельзя сохранить в кодировке Windows-1251, они будут заменены "
    "знаком «?».\r\nСохранить журнал?");

// Outer position of the window on the screen, frame included.
constexpr int WindowLeft = 195, WindowTop = 112;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    move(WindowLeft, WindowTop);
    Label4->adjustSize(); // this label sizes itself to its caption

    btnRunSpeed->setIcon(RunPicture());
    btnRunDist->setIcon(RunPicture());
    btnRepClear->setIcon(ClearPicture());
    btnRepOpen->setIcon(OpenFolderPicture());
    btnRepSave->setIcon(DiskettePicture());

    // activated, unlike currentIndexChanged, comes from the user only.
    connect(cbbAst, &QComboBox::activated, this, &TForm1::cbbAstClick);
    connect(btnRunSpeed, &QToolButton::clicked, this, &TForm1::btnRunSpeedClick);
    connect(btnRunDist, &QToolButton::clicked, this, &TForm1::btnRunDistClick);
    connect(btnRepClear, &QToolButton::clicked, this, &TForm1::btnRepClearClick);
    connect(btnRepOpen, &QToolButton::clicked, this, &TForm1::btnRepOpenClick);
    connect(btnRepSave, &QToolButton::clicked, this, &TForm1::btnRepSaveClick);

    FormCreate();
    LayOutMainWindow(*this);
    new TChartMenu(Img1, Graph);
    new TWindowSettings(this, { PageControl1, PageControl2 });
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate()
{
    Graph = new TAstGraph(Img1, &Flight);
    Flight.Trace = nullptr;
    FillBodyList();
    ShowBody(0);
    edtAlpha->setText(QStringLiteral("45"));
    StartJournal();
}

void TForm1::FormDestroy()
{
    delete Graph;
    Graph = nullptr;
}

void TForm1::ClearResults()
{
    edtCalcDist->clear();
    edtCalcSpeed->clear();
}

void TForm1::FillBodyList()
{
    cbbAst->clear();
    for (int index = 0; index < AstCount; ++index)
        cbbAst->addItem(QString::fromStdString(Asts[index].Name));
    cbbAst->setCurrentIndex(0);
}

void TForm1::ShowBody(int index)
{
    const TAst& body = Asts[index];
    edtName->setText(QString::fromStdString(body.Name));
    edtM->setText(NumberText(body.Mass));
    edtR->setText(NumberText(body.Radius));
    edtGamma->setText(NumberText(body.Tolerance));
}

void TForm1::StartJournal()
{
    MemReport->clear();
    JournalAdd(MemReport, JournalOpeningLine(QDateTime::currentDateTime()));
}

void TForm1::cbbAstClick()
{
    ClearResults();
    const int index = cbbAst->currentIndex();
    if (index < 0 || index >= AstCount)
        return;
    ShowBody(index);
    edtAlpha->setText(QStringLiteral("45"));
    edtUpDn->setText(QStringLiteral("0"));
}

void TForm1::btnRunSpeedClick() { RunSpeedMode(); }

void TForm1::btnRunDistClick() { RunDistanceMode(); }

void TForm1::btnRepClearClick() { StartJournal(); }

void TForm1::btnRepOpenClick()
{
    QString fileName;
    ExecuteOpenDialog(OpenDialog1, JournalFileDescription, JournalFileExtension, fileName);
    if (!fileName.isEmpty())
        LoadJournal(fileName);
}

void TForm1::btnRepSaveClick()
{
    QString fileName;
    ExecuteSaveDialog(SaveDialog1, JournalFileDescription, JournalFileExtension, fileName);
    if (!fileName.isEmpty())
        SaveJournal(fileName);
}

// A file that cannot be read leaves the journal as it was.
void TForm1::LoadJournal(const QString& fileName)
{
    QByteArray bytes;
    const QString error = ReadJournalFile(fileName, bytes);
    if (!error.isEmpty()) {
        Dialogs().ShowMessage(error);
        return;
    }
    MemReport->setPlainText(DecodeJournal(bytes));
}

void TForm1::SaveJournal(const QString& fileName)
{
    const TJournalBytes journal = EncodeJournal(JournalText(MemReport));
    if (!journal.complete && !Dialogs().InformationYesNo(LossySaveQuestion))
        return;
    const QString error = WriteJournalFile(fileName, journal.bytes);
    if (!error.isEmpty())
        Dialogs().ShowMessage(error);
}

void SubstituteWindowFonts()
{
    // The narrow faces first, so that the captions fit their boxes as they
    // do on Windows.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("DejaVu Sans") });
    LoadChartFaces();
}
