/*
 * Keeps RTF letter templates in a database table and turns their text into a printable report. A
 * file is decoded to a string for storage; for the preview the string is encoded back to bytes,
 * parsed into a text document, cut into HTML pieces and printed with one detail band per piece.
 * The window edits the table through one query, whose state the handlers check first: a pending
 * edit is posted before a new row, a preview or the closing, and the buttons that need a record
 * follow the query's open, post and delete events.
 */
#include "quotes/rtfsablon.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/codepage.h"
#include "framework/kxcdstools.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/rtf.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "ui/mtetel.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace Rtfsablon {

QString RtfFajlBetoltes(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(L("Cannot open file \"%1\": %2").arg(FileName, f.errorString()));
    // RtfBekezdesek encodes the text back with the matching function before parsing, so the two
    // conversions must stay a pair; a different code page in one of them would spoil the accented
    // letters.
    return codepage::DecodeAnsi(f.readAll());
}

QStringList RtfBekezdesek(const QString& Rtf)
{
    QTextDocument doc;
    rtf::ReadRtfBytes(codepage::EncodeAnsi(Rtf), &doc);
    QStringList html;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* keret = it.currentFrame()) {
            // a table goes whole
            QTextCursor c(&doc);
            // A frame's first and last positions lie inside it, and its boundary marks stand one
            // position before and after. The selection includes both marks, so the fragment holds
            // the table itself and not just the text of its cells.
            c.setPosition(keret->firstPosition() - 1);
            c.setPosition(keret->lastPosition() + 1, QTextCursor::KeepAnchor);
            html << QTextDocumentFragment(c).toHtml();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        // A paragraph is rebuilt in a document of its own, because toHtml() writes a whole
        // document. Its block, character and list formats are copied first so that the text
        // inserted below takes them.
        QTextDocument d;
        QTextCursor c(&d);
        c.setBlockFormat(b.blockFormat());
        c.setBlockCharFormat(b.charFormat());
        if (b.textList())
            c.createList(b.textList()->format());
        bool ures = true;
        for (QTextBlock::iterator r = b.begin(); !r.atEnd(); ++r) {
            // A fragment is a run with one character format; inserting run by run keeps bold or
            // coloured words within a paragraph.
            const QTextFragment f = r.fragment();
            if (f.isValid() && !f.text().isEmpty()) {
                c.insertText(f.text(), f.charFormat());
                ures = false;
            }
        }
        // an empty paragraph still takes its line
        if (ures)
            c.insertText(QStringLiteral("\u00a0"), b.charFormat());
        html << d.toHtml();
    }
    return html;
}

std::unique_ptr<TQuickRep> RtfRiport(const QString& Rtf)
{
    auto r = std::make_unique<TQuickRep>();
    r->SetName(L("RtfSablon"));
    r->Page.PaperSize = qrA4;
    r->Page.Orientation = poPortrait;
    // The text width below follows from these margins: 210 - 2 * 10 = 190 mm, and 190 / 25.4 * 96
    // is about 718 units. A change here needs a new width there.
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 10;
    // One band per paragraph, so that a long letter goes on to the next page.
    auto bekezdesek = std::make_shared<QStringList>(RtfBekezdesek(Rtf));
    // The counter data set drives the detail band, one record per piece, so the pieces must be
    // ready before it is created. The list is shared with the band's handler, which runs after
    // this function has returned.
    TKXClientDataSet* sorok = kxquickreptools::CreateCounterDataSet(r.get(), int(bekezdesek->size()));
    TQRBand* b = r->CreateBand(rbDetail, L("Szoveg"));
    // The starting height is minimal; the rich text stretches to its content.
    b->Height = 1;
    auto* t = b->Add<TQRRichText>(L("RichText"));
    // 190 mm of the page at the report's 96 units per inch
    t->SetBounds(0, 0, 718, 1);
    t->AutoStretch = true;
    // RecNo counts from 1 and the list from 0, so record 1 prints piece 0. Outside the list, as
    // with a text that gave no pieces, the band is suppressed and its text cleared.
    b->BeforePrint = [t, sorok, bekezdesek](TQRBand*, bool& Nyomtat) {
        const int i = sorok->RecNo() - 1;
        Nyomtat = i >= 0 && i < bekezdesek->size();
        t->Html = Nyomtat ? bekezdesek->at(i) : QString();
    };
    return r;
}

void RtfElonezet(const QString& Rtf)
{
    // The report is held here until the modal preview returns, and is freed afterwards.
    std::unique_ptr<TQuickRep> r = RtfRiport(Rtf);
    kxquickreptools::PreviewReportModal(r.get());
}

void RtfSablonokMegnyitas()
{
    TrtfsablonForm f;
    f.Megnyitas();
    f.ShowModal();
}

}  // namespace Rtfsablon

TrtfsablonForm::TrtfsablonForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qSablon = CreateTervixQuery(this, L("select * from rtfsablon order by nev, kod"), true, L("kod"),
                                L("rtfsablon_kod_seq"));
    qSablon->setObjectName(L("qSablon"));
    qSablon->SetDefaultValues(true);
    dsSablon = new TDataSource(this);
    dsSablon->setObjectName(L("dsSablon"));
    dsSablon->SetDataSet(qSablon);
    setupUi(this);
    tvSablon = CreateGridView(cxGrid1, L("tvSablon"), dsSablon, {{"nev", "Megnevezés", "colNev", 280}},
                              {.GroupByBox = true, .Editing = false});
    tvSablon->SetColumnsCustomized(true);
    // The name is saved as soon as the edit is left, without a separate save button.
    edNev->OnExit = [this](QObject*) {
        if (qSablon->Active() && qSablon->State() != dsBrowse)
            qSablon->Post();
    };
    qSablon->AfterOpen.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qSablon->AfterPost.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qSablon->AfterDelete.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnImportalas, &QPushButton::clicked, this, [this] { ImportalasClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TrtfsablonForm::~TrtfsablonForm()
{
    // The widgets outlive this body, as the base class destroys them later. Handler and data
    // source are detached first, so that a late focus change or grid update does not reach a form
    // already being torn down.
    edNev->OnExit = nullptr;
    tvSablon->DataController()->SetDataSource(nullptr);
}

void TrtfsablonForm::Megnyitas()
{
    if (!qSablon->Active())
        qSablon->Open();
}

void TrtfsablonForm::GombokBeallitasa()
{
    const bool van = qSablon->Active() && !qSablon->IsEmpty();
    btnImportalas->setEnabled(van);
    btnMegnez->setEnabled(van);
    btnTorles->setEnabled(van);
}

void TrtfsablonForm::DoClose(TCloseAction& Action)
{
    // Posted before the base class closes the window; a post that raises keeps the closing from
    // going on.
    if (qSablon->Active() && qSablon->State() != dsBrowse)
        qSablon->Post();
    TTervixDevExForm::DoClose(Action);
}

void TrtfsablonForm::UjSorClick()
{
    // An edit still open on the current template is saved before the new row is appended.
    // Cancelling the name dialog drops that new row again.
    if (qSablon->State() != dsBrowse)
        qSablon->Post();
    qSablon->Append();
    if (!MTetel::MezoErtekBevitel(dsSablon, L("nev"))) {
        qSablon->Cancel();
        return;
    }
    qSablon->Post();
}

void TrtfsablonForm::TorlesClick()
{
    if (qSablon->Active() && !qSablon->IsEmpty())
        TervixUtils::SorTorlesKerdessel(qSablon);
}

void TrtfsablonForm::ImportalasClick()
{
    if (!qSablon->Active() || qSablon->IsEmpty())
        return;
    TOpenDialog d;
    d.Filter = L("Rtf|*.rtf");
    if (!d.Execute(this))
        return;
    // The edit starts after the dialog, so a cancelled file choice leaves the record untouched.
    if (qSablon->State() == dsBrowse)
        qSablon->Edit();
    {
        // If reading the file or posting raises, the guard cancels the edit on the way out and the
        // exception goes on to the caller. It is dismissed after the post, when there is nothing
        // left to undo.
        TRestoreGuard vissza([&] { qSablon->Cancel(); });
        qSablon->FieldByName(L("rtf"))->SetAsString(Rtfsablon::RtfFajlBetoltes(d.FileName));
        qSablon->Post();
        vissza.Dismiss();
    }
}

void TrtfsablonForm::MegnezClick()
{
    if (!qSablon->Active() || qSablon->IsEmpty())
        return;
    if (qSablon->State() != dsBrowse)
        qSablon->Post();
    Rtfsablon::RtfElonezet(qSablon->FieldByName(L("rtf"))->AsString());
}
