#include "MAIN.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QTextCursor>

#include "AstGraph.h"
#include "BodyCatalogue.h"
#include "ButtonPictures.h"
#include "ChartFaces.h"
#include "ChartMenu.h"
#include "ComparisonTab.h"
#include "ExactTab.h"
#include "SweepTab.h"
#include "Dialogs.h"
#include "FileDialogs.h"
#include "JournalCodec.h"
#include "JournalFile.h"
#include "JournalMemo.h"
#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "LongRun.h"
#include "WindowLayout.h"
#include "WindowSettings.h"

TVtoH Flight;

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
    , longRun(new TLongRun(this))
{
    setupUi(this);
    move(WindowLeft, WindowTop);
    Label4->adjustSize(); // this label sizes itself to its caption

    SetUpKeyboard();
    SetUpAccessibility();
    ApplyAccentColours();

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
    connect(longRun, &TLongRun::RunningChanged, this, [this](bool running) {
        SetRunControlsEnabled(!running);
        if (!running)
            emit RunFinished();
    });

    FormCreate();
    comparisonPage = new TComparisonTab(*this);
    PageControl2->addTab(comparisonPage, TComparisonTab::Title);
    exactPage = new TExactTab;
    PageControl2->addTab(exactPage, TExactTab::Title);
    sweepPage = new TSweepTab(*this);
    PageControl2->addTab(sweepPage, TSweepTab::Title);
    LayOutMainWindow(*this);
    new TChartMenu(Img1, Graph.get());
    new TWindowSettings(this, { PageControl1, PageControl2 });
}

TForm1::~TForm1()
{
    // The calculation must not outlive the window that shows it.
    delete longRun;
    longRun = nullptr;
    FormDestroy();
}

// Closing during a run stops it first: its cancelled line is journalled,
// then the journal is saved or discarded as the user chose.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!OfferToSaveJournal()) {
        event->ignore();
        return;
    }
    longRun->Finish();
    event->accept();
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        ApplyAccentColours();
    QWidget::changeEvent(event);
}

bool TForm1::JournalChanged() const { return MemReport->document()->isModified(); }

bool TForm1::OfferToSaveJournal()
{
    if (!JournalChanged())
        return true;
    const TSaveAnswer answer = Dialogs().AskSave(SaveJournalQuestion);
    if (answer == TSaveAnswer::Cancel)
        return false;
    if (answer == TSaveAnswer::Discard) {
        longRun->Finish();
        return true;
    }
    // A run goes on while the file is chosen: a cancelled file dialog keeps
    // the window open and the run with it. Once the file is known, the run
    // stops and its cancelled line is saved with the journal.
    const QString fileName = AskJournalFileName();
    if (fileName.isEmpty())
        return false;
    longRun->Finish();
    return SaveJournal(fileName);
}

// A run's lines are not undone one by one, and Clear is undone only until
// the next run or load.
void TForm1::ForgetJournalUndo() { MemReport->document()->clearUndoRedoStacks(); }

void TForm1::FormCreate()
{
    Graph = std::make_unique<TAstGraph>(Img1, &Flight);
    Flight.Trace = nullptr;
    FillBodyList();
    ShowBody(0);
    edtAlpha->setText(QStringLiteral("45"));
    StartJournal();
}

void TForm1::FormDestroy() { Graph.reset(); }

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
    ForgetJournalUndo();
    MemReport->document()->setModified(false);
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

// One undo step: the whole former journal comes back with Ctrl+Z.
void TForm1::btnRepClearClick()
{
    QTextCursor all(MemReport->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(JournalOpeningLine(QDateTime::currentDateTime()) + u'\n');
    all.endEditBlock();
    MemReport->moveCursor(QTextCursor::End);
    MemReport->document()->setModified(false);
}

void TForm1::btnRepOpenClick()
{
    if (!OfferToSaveJournal())
        return;
    QString fileName;
    ExecuteOpenDialog(OpenDialog1, JournalFileDescription, JournalFileExtension, fileName);
    if (!fileName.isEmpty())
        LoadJournal(fileName);
}

void TForm1::btnRepSaveClick() { SaveJournalAs(); }

bool TForm1::SaveJournalAs()
{
    const QString fileName = AskJournalFileName();
    return !fileName.isEmpty() && SaveJournal(fileName);
}

// The file the user chose for the journal; empty when the dialog was cancelled.
QString TForm1::AskJournalFileName()
{
    QString fileName;
    ExecuteSaveDialog(SaveDialog1, JournalFileDescription, JournalFileExtension, fileName);
    return fileName;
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
    MemReport->document()->setModified(false);
}

bool TForm1::SaveJournal(const QString& fileName)
{
    const TJournalBytes journal = EncodeJournal(JournalText(MemReport));
    if (!journal.complete && !Dialogs().InformationYesNo(LossySaveQuestion))
        return false;
    const QString error = WriteJournalFile(fileName, journal.bytes);
    if (!error.isEmpty()) {
        Dialogs().ShowMessage(error);
        return false;
    }
    MemReport->document()->setModified(false);
    return true;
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
