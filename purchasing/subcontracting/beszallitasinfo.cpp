#include "purchasing/subcontracting/beszallitasinfo.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/dispatchhooks.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/rbeszallit.h"
#include "ui/kxdevextools.h"

#include <memory>
#include "platform/core/utf8.h"

TBeszallitasInfoForm::TBeszallitasInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // recorded at: shown as a text in the program's date format, without seconds
    SQL = CreateTervixQuery(this, L("select beszallito.*, partner.company as partnernev, u.nev as rogzito,\n"
                                    "to_char(beszallito.rogzitve, 'YYYY.MM.DD. HH24:MI') as rogzitve_szoveg\n"
                                    "from beszallito\n"
                                    "inner join partner on partner.code=beszallito.partner\n"
                                    "left join felhasznalo u on u.kod=beszallito.userkod\n"
                                    "where beszallito.szam=:szam"));
    SQL->setObjectName(L("SQL"));
    AlSQL = CreateTervixQuery(this, L("select beszallital.*, alvrend.megnevezes, alvrend.igenyelt , alvrend.igenyeltme\n"
                                      "from beszallital\n"
                                      "inner join alvrend on beszallital.rendkod=alvrend.kod\n"
                                      "where beszallital.szam=:szam\n"
                                      "order by beszallital.kod"));
    AlSQL->setObjectName(L("AlSQL"));
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(L("DataSource1"));
    DataSource1->SetDataSet(SQL);
    DataSource2 = new TDataSource(this);
    DataSource2->setObjectName(L("DataSource2"));
    DataSource2->SetDataSet(AlSQL);
    setupUi(this);
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edPartner, edKelt, edSzallito, edFuvarozo, edRogzito,
                                                                 edRogzitve, edRaklap, edVisszaRaklap, edRaklap2,
                                                                 edVisszaRaklap2, cbSzamolatlan, cbTorolt, edMegjegyzes})
        e->SetReadOnly(true);
    tvSorok = CreateGridView(cxGrid1, L("tvSorok"), DataSource2,
                             {{"rendkod", L("Rendelés")}, {"megnevezes", L("Művelet")}, {"nev", L("Leírás")},
                              {"igenyelt", L("Kért mennyiség"), {}, 0, true, false, L(",0.####")}, {"igenyeltme", L("M.e.")},
                              {"db", L("Beszállítva"), {}, 0, true, false, L(",0.####")},
                              {"me", L("M.e.")}},
                             {.KeyFieldNames = L("kod")});
    kxdevextools::SetGridViewReadOnly(tvSorok);
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnPaletta, &QPushButton::clicked, this, [this] { btnPalettaClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TBeszallitasInfoForm::~TBeszallitasInfoForm() = default;

bool TBeszallitasInfoForm::Megnyitas(int Szam)
{
    TervixQuery::ReopenByParam(SQL, L("szam"), Szam, true);
    TervixQuery::ReopenByParam(AlSQL, L("szam"), Szam, true);
    return !SQL->IsEmpty();
}

void TBeszallitasInfoForm::btnTorlesClick()
{
    if (SQL->IsEmpty())
        return;
    const int szam = SQL->FieldByName(L("szam"))->AsInteger();
    if (SQL->FieldByName(L("torolt"))->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(L("Törölt beszállítás!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a teljes beszállítást?")))
        return;
    try {
        if (BeszallitasInfo::BeszallitasTorles(szam) == BeszallitasInfo::TTorlesEredmeny::Torolve)
            FToroltuk = true;
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
    Megnyitas(szam);
}

void TBeszallitasInfoForm::btnPalettaClick()
{
    if (!SQL->IsEmpty())
        RBeszallit::PalettaLapNyomtatas(SQL->FieldByName(L("szam"))->AsInteger(), 0);
}

namespace BeszallitasInfo {

namespace {

using TervixRovid::Nyit;

// The dispatch instruction's history row of a reopened instruction.
constexpr int DiszpoAutologTipus = 7, DiszpoNyitottAllapot = 20;

}  // namespace

bool Beszallitas_Megnyitas(int Szam)
{
    std::unique_ptr<TBeszallitasInfoForm, TFormDeleter> f(CreateForm<TBeszallitasInfoForm>(nullptr));
    if (!f->Megnyitas(Szam)) {
        frmTervixMsgDialog::TervixErrorMessage(L("A beszállítás nem található!"));
        return false;
    }
    f->ShowModal();
    return f->FToroltuk;
}

TTorlesEredmeny BeszallitasTorles(int Szam)
{
    TervixNaplo::Naploz(QStringLiteral("Beszállítás törlése: %1").arg(Szam));
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    TPgConnection* c = tr.Connection();
    auto fej = Nyit(QStringLiteral("select partner, raklap, visszaraklap, torolt from beszallito"
                                   " where szam = :szam for update"),
                    "szam", Szam);
    if (fej->IsEmpty())
        return TTorlesEredmeny::Nincs;
    if (fej->FieldByName(QStringLiteral("torolt"))->AsBoolean())
        return TTorlesEredmeny::MarTorolt;
    auto sorok = Nyit(QStringLiteral("select kod from beszallital where szam = :szam order by kod"), "szam", Szam);
    for (; !sorok->Eof(); sorok->Next()) {
        const int sor = sorok->Fields()[0]->AsInteger();
        // The line's quantity as it is stored, subtracted in the database.
        const QVariant vissza = c->QueryValue(
            QStringLiteral("with l as (select rendkod, db from beszallital where kod = $1),"
                           " r as (update alvrend a set beerkezett = a.beerkezett - coalesce(l.db, 0) from l"
                           " where a.kod = l.rendkod returning a.kod, a.allapot = 30 and a.igenyelt > a.beerkezett"
                           " as vissza) select coalesce((select kod from r where vissza), 0)"),
            {sor});
        if (vissza.toInt() > 0)
            AlvFo::AlvrendAllapotBeallitas(vissza.toInt(), AlvFo::AllapotAtadva);
        const QVariant nyitas = c->QueryValue(
            QStringLiteral("with l as (select diszpokod, db from beszallital where kod = $1),"
                           " s as (update szallit d set okdb = greatest(d.okdb - coalesce(l.db, 0), 0) from l"
                           " where d.kod = l.diszpokod returning d.kod, d.ok and d.pld > d.okdb as nyit)"
                           " select coalesce((select kod from s where nyit), 0)"),
            {sor});
        if (nyitas.toInt() > 0) {
            c->ExecSQL(QStringLiteral("update szallit set ok = false where kod = $1"), {nyitas});
            TervixCommonTools::AutologBeirasAktUser(DiszpoAutologTipus, nyitas.toInt(), DiszpoNyitottAllapot);
        }
    }
    if (DispatchHooks.RaklapMozgasRogzitesProc) {
        const int partner = fej->FieldByName(QStringLiteral("partner"))->AsInteger();
        DispatchHooks.RaklapMozgasRogzitesProc(tr, partner, -fej->FieldByName(QStringLiteral("raklap"))->AsInteger(),
                                               1, Szam);
        DispatchHooks.RaklapMozgasRogzitesProc(tr, partner,
                                               fej->FieldByName(QStringLiteral("visszaraklap"))->AsInteger(), 2, Szam);
    }
    c->ExecSQL(QStringLiteral("update beszallito set torolt = true where szam = $1"), {Szam});
    tr.Commit();
    return TTorlesEredmeny::Torolve;
}

QList<TPalettaLap> PalettaLapok(int Szam, int Darab)
{
    auto sorok = Nyit(QStringLiteral("select l.nev, l.memo, l.raklap, l.rendkod, r.kovetkezo from beszallital l"
                                     " left join alvrend r on r.kod = l.rendkod where l.szam = :szam"
                                     " order by l.kod"),
                      "szam", Szam);
    QList<TPalettaLap> r;
    if (sorok->IsEmpty())
        return r;
    const int db = Darab >= 1 ? Darab : sorok->FieldByName(QStringLiteral("raklap"))->AsInteger();
    for (int i = 0; !sorok->Eof(); sorok->Next(), ++i) {
        TPalettaLap lap;
        lap.Sor = i;
        lap.Nev = sorok->FieldByName(QStringLiteral("nev"))->AsString();
        lap.Memo = sorok->FieldByName(QStringLiteral("memo"))->AsString();
        lap.Terulet = sorok->FieldByName(QStringLiteral("kovetkezo"))->AsString();
        if (db <= 0) {
            lap.Szam = QStringLiteral("0/0");
            r << lap;
            continue;
        }
        for (int n = db; n >= 1; --n) {
            lap.Szam = QStringLiteral("%1/%2").arg(db).arg(n);
            r << lap;
        }
    }
    return r;
}

}  // namespace BeszallitasInfo
