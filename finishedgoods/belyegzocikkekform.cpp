/*
 * Runs the modal register of stamp items on one query over stampcikk, and keeps the stamp options
 * in the shared StampData. The constructor wires query, data source, grid and buttons, while
 * showEvent opens the query on first show, after the filter has been set. Edits land in the
 * current row of qCikk; a row still pending is posted in closeEvent. Belyegzo_Cikk_Valasztas wraps
 * the form for callers and reads the chosen row from the same query after the dialog has ended.
 */
#include "finishedgoods/belyegzocikkekform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QCloseEvent>

#include <memory>
#include "platform/core/utf8.h"

namespace BelyegzoCikkek {

// Holds the defaults of TStampData until Stamp_Opciok_Betoltese has run, which the form does on
// its first show; btnUjCikkClick reads VTSz from here.
TStampData StampData;

// Overwrites the whole of StampData on each call. The 76947 below repeats the initial value in
// TStampData, so the two have to be changed together.
void Stamp_Opciok_Betoltese()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    StampData.VIPGumi = o->ReadInt(L("stamp.VIPGumi"), 0);
    StampData.ViszontGumi = o->ReadInt(L("stamp.ViszontGumi"), 0);
    StampData.VegfelGumi = o->ReadInt(L("stamp.VegfelGumi"), 0);
    StampData.EgyediArasGumi = o->ReadInt(L("stamp.EgyediArasGumi"), 0);
    StampData.VTSz = o->ReadText(L("stamp.VTSZ"), QString());
    StampData.gyujtotaska = o->ReadInt(L("stamp.gyujtotaska"), 76947);
}

// Rows marked egyedi_beszar are left alone, and so are rows where that flag is null, because "not
// null" is not true in SQL. The update goes straight to the connection, apart from any pending
// edit of the item itself.
int BeszarAtvezetes(int Cikk, double Bear)
{
    return GlobalPgConnection->ExecSQL(
        L("update parcikk set beszar = $1 where not egyedi_beszar and cikk = $2"),
        {Bear, Cikk});
}

void CikktorzsExport(const QString& FileName)
{
    // The left join keeps items without a category, with an empty kateg_nev. No condition on aktiv
    // is set, so inactive items are exported too, whatever the form's filter shows.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select sc.CIKKSZAM, sc.NEV, sc.AR, sc.RENDELNI,\n"
                                                                 "sc.VTSZ, sc.AFA, sc.BEAR, sc.UTANVET,\n"
                                                                 "sc.szedni, sc.szerelni, sc.teljesar, sc.kateg,\n"
                                                                 "tk.nev as kateg_nev,\n"
                                                                 "sc.cm2, sc.cikkszam2, sc.webre, sc.gumi, sc.aktiv\n"
                                                                 "from stampcikk sc\n"
                                                                 "left join taskateg tk on tk.kod=sc.kateg\n"
                                                                 "order by sc.cikkszam, sc.kod")));
    q->Open();
    TervixUtils::DataSetTabulatorosExport(q.get(), FileName);
}

void ArFormatum(TDataSet* DataSet, const QStringList& Mezok)
{
    // Mezok is captured by value because the listener outlives this call. The fields are looked up
    // again at each open; a name that is missing or not numeric gives a null cast and is passed
    // over.
    DataSet->AfterOpen.AddListener([Mezok](TDataSet* d) {
        for (const QString& m : Mezok)
            if (auto* nf = qobject_cast<TNumericField*>(d->FindField(m)))
                nf->SetDisplayFormat(L(",0.00"));
    });
}

bool Belyegzo_Cikk_Valasztas(int& Kod, int& Bear)
{
    std::unique_ptr<TBelyegzoCikkekForm> f(CreateForm<TBelyegzoCikkekForm>(nullptr));
    // An empty list counts as no choice even after OK, for instance when the filter hides every
    // item. Kod and Bear then keep the caller's values.
    if (f->ShowModal() != mrOk || !f->qCikk->Active() || f->qCikk->IsEmpty())
        return false;
    // Read while f is alive, since qCikk is owned by the form and goes with it.
    Kod = f->qCikk->FBN(L("kod"))->AsInteger();
    Bear = f->qCikk->FBN(L("bear"))->AsInteger();
    return true;
}

}  // namespace BelyegzoCikkek

TBelyegzoCikkekForm::TBelyegzoCikkekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qCikk = CreateTervixQuery(this, L("select * from stampcikk order by nev"), true, L("kod"), L("stampcikk_kod_seq"));
    qCikk->setObjectName(L("qCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    dsCikk->SetDataSet(qCikk);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvCikk = CreateGridView(cxGrid1, L("tvCikk"), dsCikk,
                            {{"cikkszam", "Cikkszám", {}, 0, true, true},
                             {"nev", "Megnevezés", {}, 0, true, true},
                             {"ar", "Listaár", {}, 0, true, false, L("### ##0.00")},
                             {"bear", "Beszerzési ár", {}, 0, true, true, L("### ##0.00")},
                             {"aktiv", "Aktív", {}, 0, true, true, {}, epkCheckBox}},
                            {.CellSelect = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("colC")});
    // Registered while the query is still closed, so the first open in showEvent already gets the
    // formats.
    BelyegzoCikkek::ArFormatum(qCikk, {L("ar"), L("bear")});
    edBear->OnExit = [this](QObject*) { edBearExit(); };
    connect(edKereses, &QLineEdit::textChanged, this, [this] { KeresesChange(); });
    connect(chAktiv, &QCheckBox::clicked, this, [this] { chAktivClick(); });
    connect(btnUjCikk, &QPushButton::clicked, this, [this] { btnUjCikkClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TBelyegzoCikkekForm::~TBelyegzoCikkekForm() = default;

void TBelyegzoCikkekForm::showEvent(QShowEvent* e)
{
    // Setting up the check box emits no clicked signal, so chAktivClick is called by hand to bring
    // the filter in line with the box before the rows are fetched. A later show of the same form
    // finds the query active and keeps its position.
    if (!qCikk->Active()) {
        chAktivClick();
        qCikk->Open();
        BelyegzoCikkek::Stamp_Opciok_Betoltese();
    }
    TTervixDevExForm::showEvent(e);
}

void TBelyegzoCikkekForm::closeEvent(QCloseEvent* e)
{
    // Posts what was typed into the current row before the base class handles the closing; in
    // browse state there is nothing to post.
    if (qCikk->Active() && (qCikk->State() == dsEdit || qCikk->State() == dsInsert))
        qCikk->Post();
    TTervixDevExForm::closeEvent(e);
}

void TBelyegzoCikkekForm::KeresesChange()
{
    const QString mit = edKereses->text();
    if (mit.isEmpty() || !qCikk->Active())
        return;
    // Index 0 searches the item number, any other index the name. With partial key and case
    // ignored, typing "ab" can stop at "ABC". Only the current row moves; the filter stays.
    qCikk->Locate(cbKeresesMod->currentIndex() == 0 ? L("cikkszam") : L("nev"), mit,
                  TLocateOptions(loCaseInsensitive | loPartialKey));
}

void TBelyegzoCikkekForm::chAktivClick()
{
    qCikk->SetFilter(chAktiv->isChecked() ? L("aktiv = True") : QString());
    qCikk->SetFiltered(chAktiv->isChecked());
}

void TBelyegzoCikkekForm::btnUjCikkClick()
{
    if (!qCikk->Active())
        qCikk->Open();
    // The new row exists only in the dataset until the Post below, so the defaults can be filled
    // in before the user is asked for the name.
    qCikk->Append();
    qCikk->FBN(L("rendelni"))->SetAsBoolean(true);
    qCikk->FBN(L("aktiv"))->SetAsBoolean(true);
    const QString vtsz = BelyegzoCikkek::StampData.VTSz;
    if (!vtsz.isEmpty()) {
        qCikk->FBN(L("vtsz"))->SetAsString(vtsz);
        TTervixQuery* v = TervixCommonTools::GetVtszQuery(vtsz);
        // The VAT rate follows the default tariff number; when that number has no row, afa stays
        // as Append left it.
        if (v && v->Active() && !v->IsEmpty())
            qCikk->FBN(L("afa"))->SetAsVariant(v->FBN(L("afa"))->AsVariant());
    }
    // Both an accepted input and a name with more than blanks are needed. Otherwise Cancel drops
    // the appended row together with its defaults.
    if (MTetel::MezoErtekBevitel(dsCikk, L("nev")) && !qCikk->FBN(L("nev"))->AsString().trimmed().isEmpty())
        qCikk->Post();
    else
        qCikk->Cancel();
    edCikkszam->setFocus();
}

void TBelyegzoCikkekForm::edBearExit()
{
    if (!qCikk->Active() || qCikk->IsEmpty())
        return;
    // Runs at every exit of the price editor, changed or not. The value is taken from the row as
    // it stands in the dataset, and the message appears only when at least one price row was
    // updated.
    const int n = BelyegzoCikkek::BeszarAtvezetes(qCikk->FBN(L("kod"))->AsInteger(), qCikk->FBN(L("bear"))->AsFloat());
    if (n > 0)
        frmTervixMsgDialog::TervixShowMessage(
            QString::number(n) + L(" helyen a cégcsoport árakban átjavításra került a beszerzési ár."));
}

void TBelyegzoCikkekForm::btnExportClick()
{
    TSaveDialog dlg;
    dlg.Filter = L("text file|*.txt");
    if (!dlg.Execute())
        return;
    BelyegzoCikkek::CikktorzsExport(dlg.FileName);
}
