/*
 * Hands job bag data to an outside paper-stock system through a table, and shows the stock rows
 * loaded from that system. The export runs from the hook to TaskaInfoExport, which compares the
 * job bag with its newest exported row and appends another when they differ; earlier rows are left
 * as they are. For the window, KeszletFajl picks one loaded file by time stamp and the form lists
 * its rows. Export errors end in the log, while errors of the stock queries reach the caller.
 */
#include "interfaces/nm/dmdzum.h"

#include "base/kxmsapptools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/interfaceshooks.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace dmDzum {

namespace {

using TervixRovid::Nyit;

// The condition 0=1 fetches the columns but no rows, so the query serves only to append one. The
// key kod is not set here; the query is given that column's sequence instead. Taska must stand on
// a row with szam, taskaszam and cim.
void Hozzaadas(TDataSet* Taska)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from pelmos_dzum_taskainfo where 0=1"), true,
                                                      L("kod"), L("pelmos_dzum_taskainfo_kod_seq")));
    q->SetUpdatingTable(L("pelmos_dzum_taskainfo"));
    q->Open();
    q->Append();
    q->FieldByName(L("taska_kod"))->SetAsInteger(Taska->FieldByName(L("szam"))->AsInteger());
    q->FieldByName(L("taskaszam"))->SetAsString(Taska->FieldByName(L("taskaszam"))->AsString());
    q->FieldByName(L("cim"))->SetAsString(Taska->FieldByName(L("cim"))->AsString());
    q->Post();
}

}  // namespace

// The tests run from cheap to dear: the table is looked for only on a test installation started
// with the switch.
bool TaskaInfoExportBekapcsolva()
{
    if (TNyomdaProfil::Aktualis().Csalad431())
        return true;
    return TNyomdaProfil::Aktualis().TesztTelepites() && kxmsapptools::HasCmdLineParam(L("/pelmos_feladas"))
           && TervixQuery::TableExists(L("pelmos_dzum_taskainfo"));
}

// Neither asks TaskaInfoExportBekapcsolva() nor compares with earlier rows, so each call with a
// current record tries to add a row; TaskaInfoExport does both checks first. A null, closed or
// empty dataset is only logged.
void TaskaInfoExportAdathalmazbol(TDataSet* Taska)
{
    Naploz(L("Pelmós táska feladás adathalmazból."));
    try {
        if (!Taska || !Taska->Active() || Taska->IsEmpty()) {
            NaplozHiba(L("Nincs mit feladni!"));
            return;
        }
        Naploz(L("Rekord beszúrás."));
        Hozzaadas(Taska);
        Naploz(L(" - kész."));
    } catch (const std::exception& e) {
        NaplozHiba(L("Feladás mentési hiba: ") + QString::fromUtf8(e.what()));
    }
    Naploz(L("Pelmós táska feladás adathalmazból kész."));
}

// Only the newest row is compared: a job bag exported with title A adds nothing while it stays A,
// adds a row when it becomes B, and another when it turns back to A. The values are read from the
// table taska, so edits not yet saved do not count.
void TaskaInfoExport(int Szam)
{
    if (!TaskaInfoExportBekapcsolva())
        return;
    try {
        Naploz(L("Pelmós Nyomda - táska feladás Dzúm exporthoz. Kód: ") + QString::number(Szam));
        const auto t = Nyit(L("select szam, taskaszam, cim from taska where szam = :szam"), L("szam"), Szam);
        if (t->Eof()) {
            NaplozHiba(L("Üres táska!"));
            return;
        }
        // max() over no rows is null, which coalesce turns into 0, the mark for "nothing exported
        // yet". The highest kod is the newest row because the keys come from a sequence.
        const auto m = Nyit(L("select coalesce(max(kod), 0) as kod from pelmos_dzum_taskainfo where taska_kod = :szam"),
                            L("szam"), Szam);
        const int utolso = m->FieldByName(L("kod"))->AsInteger();
        Naploz(L("Utolsó napló kód: ") + QString::number(utolso));
        // Stays true unless an earlier row is found and equals the job bag in both fields.
        bool feladas = true;
        if (utolso == 0) {
            Naploz(L("Nincs napló tétel."));
        } else {
            Naploz(L("Megkeressük a tételt."));
            const auto r = Nyit(L("select * from pelmos_dzum_taskainfo where kod = :kod"), L("kod"), utolso);
            if (r->Eof()) {
                Naploz(L("Nincs ilyen napló tétel."));
            } else {
                Naploz(L("Van napló tétel. Eltérés?"));
                const QString usz = t->FieldByName(L("taskaszam"))->AsString(), rsz = r->FieldByName(L("taskaszam"))->AsString();
                const QString uc = t->FieldByName(L("cim"))->AsString(), rc = r->FieldByName(L("cim"))->AsString();
                feladas = usz != rsz || uc != rc;
                if (feladas)
                    Naploz(L("Igen, eltér:\r\n") + usz + L(" / ") + rsz + L("\r\n") + uc + L(" / ") + rc + L("\r\n"));
            }
        }
        if (feladas)
            TaskaInfoExportAdathalmazbol(t.get());
    } catch (const std::exception& e) {
        NaplozHiba(L("Feladási hiba: ") + QString::fromUtf8(e.what()));
    }
    Naploz(L("Feladás vége."));
}

// Finds the time stamp first, then the name that goes with it. The limit itself is left out: with
// files of 8:00 and 12:00, an Elott of 12:00 gives the one of 8:00.
TKeszletFajl KeszletFajl(const QDateTime& Elott)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, Elott.isValid()
                     ? L("select max(fajl_datum) as d from pelmos_dzum_if_papirkeszlet where fajl_datum < :d")
                     : L("select max(fajl_datum) as d from pelmos_dzum_if_papirkeszlet")));
    // Only the first of the two query texts has the parameter d.
    if (Elott.isValid())
        q->ParamByName(L("d"))->SetValue(Elott);
    q->Open();
    TKeszletFajl f;
    // max() returns one row even when there is no file, so the test is for null and not for Eof.
    // The empty Nev then tells the form to stop.
    if (q->FieldByName(L("d"))->IsNull())
        return f;
    f.Datum = DateTimeToQDateTime(q->FieldByName(L("d"))->AsDateTime());
    // Of two files of one time stamp the first name counts.
    const auto n = Nyit(L("select fajlnev from pelmos_dzum_if_papirkeszlet where fajl_datum = :d order by fajlnev limit 1"),
                        L("d"), f.Datum);
    if (!n->Eof())
        f.Nev = n->FieldByName(L("fajlnev"))->AsString();
    return f;
}

// The form is made anew for each opening and freed when ShowModal has returned. Elokeszites runs
// before it, so the window comes up already filled.
void DzumPapirKeszletMegnyitas()
{
    std::unique_ptr<Tfrm_DzumPapirKeszlet, TFormDeleter> f(CreateForm<Tfrm_DzumPapirKeszlet>(nullptr));
    f->Elokeszites();
    f->ShowModal();
}

void Initialization()
{
    InterfacesHooks.DzumPapirKeszletMegnyitasProc = [] { DzumPapirKeszletMegnyitas(); };
    InterfacesHooks.TaskaInfoExportProc = [](TDataSet* Taska) {
        // Leaves without a log entry, so an installation with the export off does not fill its
        // log. Only szam is taken from the dataset; the rest is read again.
        if (!Taska || !Taska->Active() || Taska->IsEmpty() || !TaskaInfoExportBekapcsolva())
            return;
        TaskaInfoExport(Taska->FieldByName(L("szam"))->AsInteger());
    };
}

}  // namespace dmDzum

// The query is not opened here, as its parameters are known only in btnFrissitesClick. It and its
// data source must exist, and setupUi must have made cxGrid1, before the grid view is bound to
// them.
Tfrm_DzumPapirKeszlet::Tfrm_DzumPapirKeszlet(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The rows of one load: its file name and its time stamp, as a name can come again.
    qKeszlet = CreateTervixQuery(this, L("select * from pelmos_dzum_if_papirkeszlet where fajlnev = :fn and"
                                         " fajl_datum = :fd order by papir_kod"));
    dsKeszlet = new TDataSource(this);
    dsKeszlet->SetDataSet(qKeszlet);
    setupUi(this);
    tvKeszlet = PartnerRacs::Nezet(cxGrid1, L("tvKeszlet"), dsKeszlet,
                                   {{"", "raktar_kod", "Raktár kód"},
                                    {"", "raktar_nev", "Raktár név"},
                                    {"", "papir_kod", "Papír kód"},
                                    {"", "papir_nev", "Papír név"},
                                    {"", "akt_szabad_keszlet", "Akt. szabad készlet"}});
    tvKeszlet->GetColumnByFieldName(L("akt_szabad_keszlet"))->Properties.DisplayFormat = L(",0.####");
    eFajlnev->SetReadOnly(true);
    eFajlDatum->SetReadOnly(true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnFrissites, &QPushButton::clicked, this, [this] { btnFrissitesClick(); });
}

Tfrm_DzumPapirKeszlet::~Tfrm_DzumPapirKeszlet() = default;

// The clock is read once for both edits: two readings around midnight could pair the old day with
// the new time.
void Tfrm_DzumPapirKeszlet::Elokeszites()
{
    const QDateTime most = QDateTime::currentDateTime();
    eDatum->SetDate(most.date());
    eIdo->SetTime(most.time());
    btnFrissitesClick();
}

// Empties the window first, so that finding no file does not leave the rows of the previous one on
// view. With cbElott off, an invalid time is passed, which asks for the newest file.
void Tfrm_DzumPapirKeszlet::btnFrissitesClick()
{
    qKeszlet->Close();
    eFajlnev->SetText(QString());
    eFajlDatum->SetText(QString());
    const dmDzum::TKeszletFajl f =
        dmDzum::KeszletFajl(cbElott->Checked() ? QDateTime(eDatum->Date(), eIdo->Time()) : QDateTime());
    if (f.Nev.isEmpty())
        return;
    eFajlnev->SetText(f.Nev);
    eFajlDatum->SetText(f.Datum.toString(L("yyyy.MM.dd. HH:mm")));
    qKeszlet->ParamByName(L("fn"))->SetValue(f.Nev);
    // The full time stamp from the database is used, not the text shown, which is cut to minutes
    // and would miss a file loaded at 8:15:30.
    qKeszlet->ParamByName(L("fd"))->SetValue(f.Datum);
    qKeszlet->Open();
}
