/*
 * Supplies the stock vouchers with their shared checks, prices and query texts, and drives the
 * building and saving of a voucher. Tdm_Virel holds reusable queries and formats serial numbers
 * for display; its shared instance is created on demand by dmVirel_Peldany. The functions in the
 * dmVirel namespace keep no state of their own: they read the datasets they are given or the
 * global connection, and report failure by an exception, an error text or a default value.
 * TBizonylatGenerator wraps one voucher module: a voucher is started, its header and lines are
 * filled through the exposed datasets, it is saved, and then the after-save steps print and
 * discard it.
 */
#include "stock/documents/dmvirel.h"

#include "platform/core/restoreguard.h"
#include "platform/db/disablecontrols.h"
#include "platform/grid/cxgrid.h"

#include "stock/documents/virelrbizonylat.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/virelbizonylatmodul.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QComboBox>
#include <QDate>

#include <algorithm>
#include <utility>
#include <vector>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

QPointer<Tdm_Virel> g_virel;

// The first two characters of an article number as a group number.
bool Cikkcsoport(const QString& aCikkszam, int& vCsoport)
{
    bool ok = false;
    // An article number beginning with "12" gives group 12 and the one-character number "7" gives
    // group 7. When the characters are not a number, toInt leaves 0 in vCsoport and the function
    // returns false, so the result must be tested before the group is used.
    vCsoport = aCikkszam.left(2).toInt(&ok);
    return ok && aCikkszam.size() >= 1;
}

// A serial number with thousands grouping, at least Hossz digits.
QString Sorszam_Szoveg(qint64 Ertek, int Hossz)
{
    const bool negativ = Ertek < 0;
    QString jegyek = QString::number(negativ ? -Ertek : Ertek);
    // Padding comes before grouping, so the leading zeros are grouped too: 1234 with a length of 6
    // becomes "001234" and then, with a comma as separator, "001,234". A number longer than Hossz
    // is not cut.
    if (jegyek.size() < Hossz)
        jegyek = QString(Hossz - jegyek.size(), QLatin1Char('0')) + jegyek;
    const QChar elvalaszto = FormatSettings().ThousandSeparator;
    QString s;
    for (int i = 0; i < jegyek.size(); ++i) {
        // A separator goes in wherever the count of digits still to come is a multiple of three.
        // The test on i keeps one from standing in front of the first digit, and a null separator
        // character turns grouping off.
        if (i > 0 && (jegyek.size() - i) % 3 == 0 && !elvalaszto.isNull())
            s += elvalaszto;
        s += jegyek[i];
    }
    return negativ ? QLatin1Char('-') + s : s;
}

}  // namespace

// --- Tdm_Virel ----------------------------------------------------------------------

Tdm_Virel::Tdm_Virel(QObject* AOwner) : QObject(AOwner)
{
    FSorszamHossz = CreateTervixQuery(this, L("select kod, sorszam_hossz from cikk where kod = :kod"));
}

Tdm_Virel::~Tdm_Virel()
{
    // Only the shared instance clears the global pointer; another Tdm_Virel leaves it alone.
    // Clearing it here, rather than waiting for QPointer to do so in the QObject destructor, keeps
    // dmVirel_Peldany from handing out an object whose members are already being destroyed.
    if (g_virel == this)
        g_virel = nullptr;
}

// Reads the serial range of each row that belongs to the article, then checks the collected ranges
// in order. The result is an error text for the user, empty when nothing was found; a set of rows
// without any serials also passes.
QString Tdm_Virel::SorszamFolytonossag_Ellenorzes_2(TDataSet* aEllenorzendoDS, const QString& aCikkMezo,
                                                     int aCikkKod)
{
    QString eredmeny;
    std::vector<std::pair<qint64, qint64>> tartomanyok;
    int szamozott = 0, szamozatlan = 0;
    {
        const TDisableControls tiltas(aEllenorzendoDS);
        // Declared after the control lock, so it runs before the lock is released and the move to
        // the first row happens while the controls are still disabled. It runs on the early exit
        // and on an exception as well. The caller gets the dataset back unfiltered and on its
        // first row, not where it stood before.
        TRestoreGuard vissza([&] {
            aEllenorzendoDS->SetFiltered(false);
            aEllenorzendoDS->First();
        });
        for (; !aEllenorzendoDS->Eof(); aEllenorzendoDS->Next()) {
            if (aEllenorzendoDS->FieldByName(aCikkMezo)->AsInteger() != aCikkKod)
                continue;
            TField* tol = aEllenorzendoDS->FieldByName(L("sorsz_tol"));
            TField* ig = aEllenorzendoDS->FieldByName(L("sorsz_ig"));
            // Both ends of a range must be filled or both empty. The first half-filled row ends
            // the scan, and its message takes precedence over the checks below.
            if (tol->IsNull() != ig->IsNull()) {
                eredmeny = L("Hiányzó kezdő v. befejező sorszámok!");
                break;
            }
            if (tol->IsNull()) {
                ++szamozatlan;
            } else {
                ++szamozott;
                tartomanyok.emplace_back(tol->AsLargeInt(), ig->AsLargeInt());
            }
        }
        if (eredmeny.isEmpty() && szamozott > 0) {
            if (szamozatlan > 0) {
                eredmeny = L("Érvénytelen adat - sorszámozott és sorszámozatlan csomagok szerepelnek a táblában!");
            } else {
                // The rows may come in any order, so they are sorted by starting serial before
                // neighbours are compared. Ranges 11-20 and 1-10 pass, because 11 is 10 + 1.
                // Ranges 1-10 and 12-20 fail on the gap, and 1-10 and 10-20 fail on the overlap,
                // since the next start must be exactly 11.
                std::sort(tartomanyok.begin(), tartomanyok.end());
                bool elso = true;
                qint64 elozo = 0;
                for (const auto& [t1, t2] : tartomanyok) {
                    if (!elso && t1 != elozo + 1) {
                        eredmeny = L("Nem folytonos tartomány: ") + QString::number(elozo + 1) + L(" <> ")
                                   + QString::number(t2);
                        break;
                    }
                    elso = false;
                    elozo = t2;
                }
            }
        }
    }
    return eredmeny;
}

void Tdm_Virel::Virtualis_Egyseg_Szerkeszto_Krealasa(TTervixQuery*& vEgysegDS)
{
    // Each call replaces the previous editor and its temporary table name. A query pointer handed
    // out by an earlier call is therefore dangling after this line and must not be kept by the
    // caller.
    delete FEgysegSzerkeszto;
    FEgysegSzerkeszto = nullptr;
    FEgysegTabla.clear();
    TervixQuery::CreateTempTableAs(FEgysegTabla,
                                   L("select ce.*, cast(0.0 as double precision) as egysegar from cikk_egyseg ce"),
                                   false, {L("kod")});
    // The select is built from the table name, so the temporary table has to be created first. The
    // query belongs to this module, and the caller only borrows it.
    FEgysegSzerkeszto = CreateTervixQuery(this, L("select * from ") + FEgysegTabla, true, L("kod"));
    FEgysegSzerkeszto->Open();
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        FEgysegSzerkeszto->FieldByName(L(m))->OnGetText = [this](TField* f, QString& t, bool d) {
            OnSorszamGetText(f, t, d);
        };
    FEgysegSzerkeszto->Append();
    FEgysegSzerkeszto->FieldByName(L("egysegar"))->SetAsFloat(0.0);
    vEgysegDS = FEgysegSzerkeszto;
}

int Tdm_Virel::Cikk_Sorszam_Hossza(int aCikkKod)
{
    TervixQuery::ReopenByParam(FSorszamHossz, L("kod"), aCikkKod, false);
    // An article code without a row gives 0, which OnSorszamGetText takes as a sign to show the
    // number without padding or grouping.
    return FSorszamHossz->IsEmpty() ? 0 : FSorszamHossz->FieldByName(L("sorszam_hossz"))->AsInteger();
}

void Tdm_Virel::OnSorszamGetText(TField* Sender, QString& Text, bool DisplayText)
{
    // Editing gets the bare digits, because zeros and separators added for display would otherwise
    // end up in the text the user edits.
    if (!DisplayText) {
        Text = Sender->IsNull() ? QString() : QString::number(Sender->AsLargeInt());
        return;
    }
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    // The length is 12 when the dataset has none of the article columns below. Otherwise the first
    // column found, in the listed order, names the article whose own length is used. With a length
    // of 8 and a comma separator, 1234 is shown as "00,001,234".
    int hossz = 12;
    TDataSet* ds = Sender->DataSet();
    TField* cikk = nullptr;
    for (const char* nev : {"SORSZ_CIKK_KOD", "CIKK_KOD", "CIKK"})
        if (!cikk && ds)
            cikk = ds->FindField(L(nev));
    if (cikk) {
        hossz = Cikk_Sorszam_Hossza(cikk->AsInteger());
        if (hossz < 1) {
            Text = QString::number(Sender->AsLargeInt());
            return;
        }
    }
    Text = Sorszam_Szoveg(Sender->AsLargeInt(), hossz);
}

void Tdm_Virel::Sorszam_Hossz_Beallitas(TDataSet* aDS)
{
    // Only a calculated field is filled. A sorszam_hossz column that comes from the table keeps
    // its stored value, and a dataset without the column is left alone.
    if (TField* f = aDS->FindField(L("sorszam_hossz")); f && f->FieldKind() == fkCalculated)
        f->SetAsInteger(12);
}

void Tdm_Virel::BizonylatRogzitveMezoGetText(TField* Sender, QString& Text, bool /*DisplayText*/)
{
    Text = Sender->IsNull() ? L("<nem ismert>") : DateTimeToStr(Sender->AsDateTime());
}

bool Tdm_Virel::Rogzitve_Mas_Napon(TDataSet* aDS)
{
    TField* r = aDS->FindField(L("rogzitve"));
    TField* d = aDS->FindField(L("datum"));
    if (!r || r->IsNull() || !d)
        return false;
    // Only the calendar days are compared, so a voucher recorded at any hour of its own date
    // counts as the same day.
    return DateTimeToQDateTime(r->AsDateTime()).date() != DateTimeToQDateTime(d->AsDateTime()).date();
}

void Tdm_Virel::DrawBizonylatRogzitve(TcxGridDBTableView* Sender, TcxCanvas& ACanvas,
                                      const TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    if (!AViewInfo.Item || AViewInfo.Item->DataBinding.FieldName.compare(L("rogzitve"), Qt::CaseInsensitive) != 0
        || AViewInfo.Value.isNull() || !Sender)
        return;
    const TcxGridDBColumn* datum = Sender->GetColumnByFieldName(L("datum"));
    if (!datum)
        return;
    // The date is taken from the grid record being painted and not from the dataset, whose current
    // row need not be the one on screen. Only the font colour is changed, and a row without a date
    // keeps its normal colour.
    const QVariant d = AViewInfo.GridRecord.Values(datum->Index());
    if (!d.isNull() && AViewInfo.Value.toDateTime().date() != d.toDateTime().date())
        ACanvas.FontColor = Qt::red;
}

void Tdm_Virel::CikkDataSet_Frissites_Arkereshez(TDataSet* aCikkDS)
{
    // The code is read before the refresh, since the refresh may move the dataset to another row.
    // Locate then returns to the same article, and an exception tells the caller when it has
    // disappeared meanwhile.
    const int kod = dmVirel::Cikk_Kod_Ellenorzes(aCikkDS);
    aCikkDS->Refresh();
    if (!aCikkDS->Locate(L("kod"), kod, {}))
        throw Exception(Format(L("Nem található rekord (%s, kód: %d)!"), {L("cikk"), kod}));
}

void Tdm_Virel::Halmozas_Zarolo_Query_Letrehozasa(TTervixQuery*& vQuery)
{
    // The query is created once, without a text, and later calls return the same object.
    // Halmozas_Zarolo_Query gives null until this has run.
    if (!FHalmozasZarolo)
        FHalmozasZarolo = CreateTervixQuery(this, QString());
    vQuery = FHalmozasZarolo.data();
}

void Tdm_Virel::Halmozas_Zarolo_Query(TTervixQuery*& vQuery) { vQuery = FHalmozasZarolo.data(); }

void Tdm_Virel::Halmozas_Zarolo_Query_Megsemmisitese()
{
    // Deleting the query also empties the QPointer, so the getter returns null afterwards and the
    // next creation call builds a new query. Calling this with no query present does nothing.
    delete FHalmozasZarolo.data();
}

// --- Routines ------------------------------------------------------------------------

namespace dmVirel {

Tdm_Virel* dmVirel_Peldany()
{
    if (!g_virel)
        g_virel = new Tdm_Virel(nullptr);
    return g_virel.data();
}

void Bizonylat_Nyomtatas_Ha_Letezik(int aBizfoKod)
{
    if (GlobalPgConnection->QueryValue(L("select count(*) from bizfo where kod = $1"), {aBizfoKod}).toInt() > 0)
        VirelRBizonylat::VirelRBizonylat_Nyomtatas(aBizfoKod, false);
    else
        frmTervixMsgDialog::TervixShowMessage(L("Nem találom az adott bizonylatot!"));
}

bool Cikkcsoport_Mozgas_Ellenorzes(const QString& aCikkszam, int aMozgas, bool aUzenet, QString& vHiba)
{
    vHiba.clear();
    int csoport = 0;
    if (!Cikkcsoport(aCikkszam, csoport)) {
        vHiba = L("Érvénytelen cikkcsoport (Cikkszám: \"") + aCikkszam + L("\")!");
    } else {
        // The outer select wraps the lookup so that one row comes back even without a match, with
        // null as its value. A missing rule therefore allows the movement; only mode 5 refuses it.
        const QVariant mod =
            GlobalPgConnection->QueryValue(L("select (select dodez_mod from cikkcsoport_mozgas_konyveles"
                                             " where cikkcsoport = $1 and mozgas_kod = $2 limit 1)"),
                                           {csoport, aMozgas});
        if (!mod.isNull() && mod.toInt() == 5)
            vHiba = L("Az adott cikkcsoport (Cikkszám: \"") + aCikkszam + L("\") ezzel a mozgással nem feladható!");
    }
    // vHiba is filled whether or not the message is shown, so a caller that passes false can raise
    // or display the text itself, as Tetel_Cikk_Ellenorzes_Es_Ar does.
    if (aUzenet && !vHiba.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(vHiba);
    return vHiba.isEmpty();
}

void Vevoi_Rendeles_Tetel_SQL(int aTipus, QString& vSQL)
{
    // The text ends inside its where clause and has no order by, so a caller can append further "
    // and ..." conditions, as Egyseg_Vevoi_Rendeles_Ellenorzes does. Requiring taska.szam and
    // ce.kod to be non-null drops the order lines whose left join to those two tables found
    // nothing.
    vSQL = L(" select  v.*,  taska.szam taska_kod, taska.taskaszam,  taska.cim taska_cim, el.nev lokacio_nev, "
             " ce.kod ce_kod, ce.mennyiseg ce_mennyiseg,  ce.sorsz_tol ce_sorsz_tol,  ce.sorsz_ig ce_sorsz_ig, "
             " ce.cikk_kod ce_cikk_kod,  ce.eredeti_mennyiseg ce_e_mennyiseg,  el.raktar_kod, "
             " raktar.nev raktar_nev,  raktar.kulsos ce_raktar_kulsos,  cikk.cikkszam, cikk.nev cikk_nev, "
             " cikk.me cikk_me,  cast(null as varchar(100)) c_hiba,  0   from vrtetel v "
             " left join cikk_egyseg ce on (ce.kod = v.csomag)  left join taska on (taska.szam = v.taska) "
             " left join egyseg_lokacio el on (el.kod = ce.lokacio_kod)  left join cikk on (ce.cikk_kod = cikk.kod) "
             " left join raktar on (el.raktar_kod = raktar.kod)  where  (taska.szam is not null) "
             " and (ce.kod is not null) ");
    // A line is active when its own flag is true and its taska is not cancelled. The coalesce
    // calls matter for kind 1: with a null flag the condition would be null, its negation null
    // too, and the line would appear neither among the active nor among the inactive ones.
    const QString aktiv = L(" (    (coalesce(v.aktiv, ") + L("False") + L(") = ") + L("True") + L(") ")
                          + L("   and ") + L("   (coalesce(taska.storno, ") + L("False") + L(") = ") + L("False")
                          + L(") ") + L(" ) ");
    if (aTipus == 1)
        vSQL += L(" and ") + L(" ( not ( ") + aktiv + L(" ) ) ") + L(" ");
    else if (aTipus == 2)
        vSQL += L(" and ") + L(" ( ") + aktiv + L(" ) ") + L(" ");
}

void Egyseg_Vevoi_Rendeles_Ellenorzes(int aEgysegKod)
{
    QString sql;
    Vevoi_Rendeles_Tetel_SQL(2, sql);
    // The unit's code is bound, not spliced.
    TPgQuery q;
    q.SetConnection(GlobalPgConnection.data());
    q.SetSQLText(sql + L(" and v.csomag = :egyseg"));
    q.ParamByName(L("egyseg"))->SetAsInteger(aEgysegKod);
    q.Open();
    // One active order line is enough to refuse the unit, and the message names the taskaszam of
    // the first one found. Returning without an exception means that the unit is free.
    if (!q.IsEmpty())
        throw Exception(Format(L("Az adott csomaghoz (kód: %d) már tartozik vevői rendelés (\"%s\"), így nem használható!"),
                               {aEgysegKod, q.FieldByName(L("taskaszam"))->AsString()}));
}

int Cikk_Kod_Ellenorzes(TDataSet* aDS)
{
    const int kod = aDS->FieldByName(L("kod"))->AsInteger();
    if (kod <= 0)
        throw Exception(Format(L("Érvénytelen cikk kód \"%d\"!"), {kod}));
    return kod;
}

double Tetel_Egysegar_Bizonylatbol(TDataSet* aCikkDS, TDataSet* aTetelek)
{
    // The article's UBEAR is the fallback. If the voucher already has a line for the same article,
    // the ERTEK of the first such line wins, so with a UBEAR of 100 and an earlier line at 120 the
    // result is 120. Without a line dataset the fallback is returned at once.
    double ar = aCikkDS->FieldByName(L("UBEAR"))->AsFloat();
    if (!aTetelek)
        return ar;
    const int cikk = aCikkDS->FieldByName(L("kod"))->AsInteger();
    const TDisableControls tiltas(aTetelek);
    const TBookmark konyvjelzo = aTetelek->GetBookmark();
    for (aTetelek->First(); !aTetelek->Eof(); aTetelek->Next()) {
        if (aTetelek->FieldByName(L("CIKK"))->AsInteger() == cikk) {
            ar = aTetelek->FieldByName(L("ERTEK"))->AsFloat();
            break;
        }
    }
    // The scan moved the caller's current row, so it is put back while the controls are still
    // disabled. The bookmark is tested before the jump.
    if (aTetelek->BookmarkValid(konyvjelzo))
        aTetelek->GotoBookmark(konyvjelzo);
    return ar;
}

void Tetel_Egysegar(TDataSet* aCikkDS, TDataSet* aTetelek, double& vAr)
{
    // Articles of price type 10 take elszamar and ignore the voucher's lines; the other types go
    // through the line search. An invalid article code throws before any price is read.
    if (Cikk_Ar_Tipus(Cikk_Kod_Ellenorzes(aCikkDS)) == 10)
        vAr = aCikkDS->FieldByName(L("elszamar"))->AsFloat();
    else
        vAr = Tetel_Egysegar_Bizonylatbol(aCikkDS, aTetelek);
}

void Tiltott_Cikk_Ellenorzes(TDataSet* aCikkDS)
{
    if (aCikkDS->FieldByName(L("tiltott"))->AsBoolean())
        throw Exception(L("Az adott cikk tiltott, így nem használható a bizonylatokban!"));
}

void Tetel_Cikk_Ellenorzes_Es_Ar(int aMozgas, TDataSet* aCikkDS, TDataSet* aTetelek, double& vAr)
{
    // A line still being edited is posted first, so that its values are among the rows the price
    // search walks through. It stays posted even if one of the checks below throws, and in that
    // case vAr is not written.
    if (aTetelek && (aTetelek->State() == dsEdit || aTetelek->State() == dsInsert))
        aTetelek->Post();
    QString hiba;
    if (!Cikkcsoport_Mozgas_Ellenorzes(aCikkDS->FieldByName(L("CIkkSzam"))->AsString(), aMozgas, false, hiba))
        throw Exception(hiba);
    Tiltott_Cikk_Ellenorzes(aCikkDS);
    Tetel_Egysegar(aCikkDS, aTetelek, vAr);
}

void Bizonylat_Ar_SQL_Reszek(const QString& aCikkSQL, QString& vCTE, QString& vMezok, QString& vFrom)
{
    const QString crlf = L("\r\n");
    // The three query parts belong together: vFrom joins _prear, which vCTE defines. vCTE starts
    // without the word "with" and vMezok without "select", so the caller adds both. aCikkSQL must
    // return a column named cikk. _predatum finds each article's latest voucher date with a
    // non-zero hmennyiseg or hertek, and _prear picks one hertek from that day: lowest keszletmod
    // first, then highest szam, then highest id.
    vCTE = L(" _precikk as ( ") + crlf + aCikkSQL + crlf + L(" ) ") + crlf
           + L(" , _predatum as ( ") + crlf
           + L(" select bizal.cikk, max(bizfo.datum) as datum from bizal ") + crlf
           + L(" join _precikk on _precikk.cikk = bizal.cikk ") + crlf
           + L(" join bizfo on bizfo.kod = bizal.kod ") + crlf
           + L(" where (coalesce(bizal.hmennyiseg, 0) <> 0 or coalesce(bizal.hertek, 0) <> 0) ") + crlf
           + L(" group by bizal.cikk ") + crlf + L(" ) ") + crlf
           + L(" , _prear as ( ") + crlf
           + L(" select _predatum.*, cikk.elszamar, ") + crlf
           + L(" (select b2.hertek from bizal b2 join bizfo on bizfo.kod = b2.kod ") + crlf
           + L("  left join mozgas on mozgas.kod = bizfo.mozgas ") + crlf
           + L("  where b2.cikk = _predatum.cikk and bizfo.datum = _predatum.datum ") + crlf
           + L("  and (coalesce(b2.hmennyiseg, 0) <> 0 or coalesce(b2.hertek, 0) <> 0) ") + crlf
           + L("  order by bizfo.datum desc, keszletmod asc, bizfo.szam desc, b2.id desc limit 1 ) as hertek ") + crlf
           + L(" from _predatum left join cikk on cikk.kod = _predatum.cikk ") + crlf + L(" ) ");
    // ear_bizonylat depends on the article's type and falls back when the line holds 0. For type
    // 10 with elszamolo_ar 0 and an article elszamar of 250 it gives 250, and without an elszamar
    // the line's ertek. Type 30 does the same with hertek and the earlier hertek from _prear.
    // Other types give null.
    vMezok = L(" mozgas.nev as mozgas_nev, mozgas.keszletmod as mozgas_keszletmod, \r\n"
               " bizfo.taska as bizfo_taska, taska.taskaszam,  \r\n"
               " cikk.cikkszam as cikkszam, cikk.nev as cikk_nev, cikk.dodez_ertek_tipus, \r\n"
               " bizal.mennyiseg as bizal_mennyiseg, \r\n bizal.ertek as bizal_ertek, \r\n"
               " bizal.hertek as bizal_atlagar, \r\n bizal.elszamolo_ar as bizal_elszar, \r\n"
               " case cikk.dodez_ertek_tipus \r\n when ")
             + L("10") + L(" then ") + crlf
             + L(" (case when bizal.elszamolo_ar = 0 then ") + L(" coalesce(_prear.elszamar, bizal.ertek) else bizal.elszamolo_ar end) ")
             + crlf + L(" when ") + L("30") + L(" then ") + crlf
             + L(" (case when bizal.hertek = 0 then ") + L(" coalesce(_prear.hertek, bizal.ertek) else bizal.hertek end) ")
             + crlf + L(" end as ear_bizonylat ");
    vFrom = L(" from bizal \r\n left join cikk on cikk.kod = bizal.cikk \r\n left join bizfo on bizfo.kod = bizal.kod \r\n"
              " left join mozgas on mozgas.kod = bizfo.mozgas \r\n left join taska on taska.szam = bizfo.taska \r\n"
              " left join _prear on _prear.cikk = bizal.cikk \r\n ");
}

void Raktartipus_Combo_Feltoltese(QComboBox* aCombo)
{
    aCombo->clear();
    // The item data are the kinds that Raktartipus_Szures_SQL takes: 0 adds no condition, 1 asks
    // for kulsos False and 2 for kulsos True. Changing a number here changes which warehouses the
    // filter lets through.
    aCombo->addItem(L("* bármelyik *"), 0);
    aCombo->addItem(L("belsős"), 1);
    aCombo->addItem(L("külsős"), 2);
    aCombo->setCurrentIndex(0);
}

void Mozgas_Cel_Raktar_Tipus(int aMozgas, int& vTipus)
{
    // The coalesce stands outside the inner select, so an unknown movement and a movement with an
    // empty type both give 0.
    vTipus = GlobalPgConnection
                 ->QueryValue(L("select coalesce((select cel_raktar_tipus from mozgas where kod = $1), 0)"), {aMozgas})
                 .toInt();
}

void Lokacio_Alap_SQL(QString& vSQL)
{
    // The "where 1=1" lets conditions that begin with " and" be appended directly, such as the one
    // from Raktartipus_Szures_SQL. The join supplies the raktar table that its prefixed column
    // name refers to.
    vSQL = L(" select * from egyseg_lokacio el \r\n left join raktar on (raktar.kod = el.raktar_kod) \r\n where 1=1 \r\n");
}

void Raktartipus_Szures_SQL(int aTipus, bool aTablaPrefix, QString& vFeltetel, bool aCoalesce)
{
    vFeltetel.clear();
    if (aTipus == 0)
        return;
    QString oszlop = aTablaPrefix ? L("raktar.kulsos") : L("kulsos");
    // Kind 2 with prefix and coalesce gives " and (coalesce(raktar.kulsos, False) = True) ". The
    // coalesce makes a difference for kind 1: a null kulsos, as from a left join without a
    // warehouse, then counts as False, while a plain comparison with null would drop the row.
    if (aCoalesce)
        oszlop = L("coalesce(") + oszlop + L(", False)");
    vFeltetel = L(" and (") + oszlop + L(" = ") + (aTipus == 2 ? L("True") : L("False")) + L(") ");
}

int Cikk_Ar_Tipus(int aCikkKod)
{
    const QVariant v = GlobalPgConnection->QueryValue(
        L("select (select coalesce(dodez_ertek_tipus, 0) || '' from cikk where kod = $1)"), {aCikkKod});
    // Null can only mean that the article does not exist, because an existing article with an
    // empty type yields the text "0". That keeps a missing article, which throws, apart from one
    // without a price type, which returns 0.
    if (v.isNull())
        throw Exception(Format(L("Az adott cikk (kód: %d) nem található!"), {aCikkKod}));
    return v.toInt();
}

bool Konyveles_Mod_Ervenyes(TDataSet* aKonyvelesDS)
{
    const int mod = aKonyvelesDS->FieldByName(L("dodez_mod"))->AsInteger();
    return mod == 2 || mod == 3;
}

void Cikkcsoport_Konyveles_SQL(TTervixQuery* aQuery)
{
    const QString sql = L("select * from cikkcsoport_mozgas_konyveles  where cikkcsoport = :cs  and mozgas_kod = :m ");
    // A query that already holds this text is left as it is, open or not. Otherwise it is closed
    // before its text is replaced. Case and outer spaces are ignored in the comparison.
    if (aQuery->SQL()->Text().trimmed().compare(sql.trimmed(), Qt::CaseInsensitive) != 0) {
        aQuery->Close();
        aQuery->SetSQLText(sql);
    }
}

void Cikkcsoport_Konyveles_Lekerdezes(int aCikkKod, int aMozgas, QObject* aOwner, TTervixQuery*& vQuery)
{
    const QVariant szam =
        GlobalPgConnection->QueryValue(L("select (select cikkszam from cikk where kod = $1)"), {aCikkKod});
    int csoport = -1;
    if (!Cikkcsoport(szam.toString(), csoport))
        csoport = -1;
    vQuery = CreateTervixQuery(aOwner, QString());
    Cikkcsoport_Konyveles_SQL(vQuery);
    vQuery->ParamByName(L("cs"))->SetAsInteger(csoport);
    vQuery->ParamByName(L("m"))->SetAsInteger(aMozgas);
    vQuery->Open();
}

void Ures_Eljaras(TTervixQuery* /*aQuery*/) {}

}  // namespace dmVirel

// --- TBizonylatGenerator ---------------------------------------------------------------

TBizonylatGenerator::TBizonylatGenerator(QObject* AOwner) : QObject(AOwner)
{
    FCBDM = VirelBizonylatModul::Uj(this);
}

TBizonylatGenerator::~TBizonylatGenerator() = default;

TDataSet* TBizonylatGenerator::FejDS() const { return FCBDM->FejDS(); }
TDataSet* TBizonylatGenerator::TetelDS() const { return FCBDM->TetelDS(); }
TField* TBizonylatGenerator::Fej_Mezo(const char* Nev) const { return FCBDM->FejDS()->FieldByName(L(Nev)); }
TField* TBizonylatGenerator::Kelt_Mezo() const { return Fej_Mezo("datum"); }
TField* TBizonylatGenerator::KtgHely_Kod_Mezo() const { return Fej_Mezo("ktghely"); }
TField* TBizonylatGenerator::Megjegyzes_Mezo() const { return Fej_Mezo("megjegyzes"); }
TField* TBizonylatGenerator::Mozgas_Kod_Mezo() const { return Fej_Mezo("mozgas"); }
TField* TBizonylatGenerator::Partner_Kod_Mezo() const { return Fej_Mezo("partner"); }
TField* TBizonylatGenerator::SzallitoSzam_Mezo() const { return Fej_Mezo("szallito"); }
TField* TBizonylatGenerator::SzamlaSzam_Mezo() const { return Fej_Mezo("szamla"); }
TField* TBizonylatGenerator::Taska_Kod_Mezo() const { return Fej_Mezo("taska"); }

void TBizonylatGenerator::Bizonylat_Alapallapot_Beallitasa(int aMozgas_Kod, bool aCsomagbontas_Kivezetes,
                                                           const QString& /*aDummyString*/)
{
    // The previous voucher is discarded before a new one is started, so one generator can produce
    // several vouchers in turn. The new voucher is opened in the name of the current user.
    FCBDM->Eldobas();
    FCBDM->Uj_Bizonylat(aMozgas_Kod, TervixCommonTools::AktUserKod, aCsomagbontas_Kivezetes);
}

void TBizonylatGenerator::Bizonylat_Eldobasa() { FCBDM->Eldobas(); }

void TBizonylatGenerator::Bizonylat_Megjegyzes_Legyen(const QString& aMegj, bool aTaska_Korrekcio)
{
    TDataSet* f = FCBDM->FejDS();
    if (f->State() != dsEdit && f->State() != dsInsert)
        f->Edit();
    // The old remark is cleared first, so the result holds only the module's own text, if
    // requested, followed by aMegj. If the module fills in "A" and aMegj is "B", the remark
    // becomes "A B"; without the module's text, trimming removes the leading space.
    Megjegyzes_Mezo()->SetAsString(QString());
    if (aTaska_Korrekcio)
        FCBDM->BizFo_Megjegyzes_Kitoltese_Ha_Kell();
    // The edit state is checked again because the module's call in between may have posted the
    // header, and the assignment below needs an editable record.
    if (f->State() != dsEdit && f->State() != dsInsert)
        f->Edit();
    Megjegyzes_Mezo()->SetAsString((Megjegyzes_Mezo()->AsString() + L(" ") + aMegj).trimmed());
}

void TBizonylatGenerator::Bizonylat_Elokeszitese_Menteshez()
{
    try {
        FCBDM->Bizonylat_Mentesi_Eloellenorzes(false);
    } catch (const std::exception& e) {
        throw Exception(L("A bizonylat mentés előkészítése során hiba történt. A hibaüzenet: ")
                        + ExceptionMessage(e));
    }
}

void TBizonylatGenerator::Bizonylat_Generalasa()
{
    // A failed save throws out of Mentes, so the printing and discarding steps run only for a
    // voucher that was saved.
    Mentes(nullptr);
    Bizonylat_Mentes_Utani_Muveletek();
}

void TBizonylatGenerator::Bizonylat_Mentese_Tranzakcioban(TPgTransaction& aTranzakcio)
{
    Mentes(&aTranzakcio);
}

void TBizonylatGenerator::Mentes(TPgTransaction* aTranzakcio)
{
    try {
        // The movement is filled in before either kind of save. The two save calls differ only in
        // the transaction; on failure this method does not touch the caller's transaction but
        // passes the error on, so rolling back is the caller's decision.
        FCBDM->Mozgas_Automatikus_Kitoltese();
        if (aTranzakcio)
            FCBDM->Bizonylat_Mentese(*aTranzakcio, true, -1, -1, QString());
        else
            FCBDM->Bizonylat_Mentese(true, -1, -1, QString());
    } catch (const std::exception& e) {
        throw Exception(L("A bizonylat mentése során hiba történt. A hibaüzenet: ") + ExceptionMessage(e));
    }
}

void TBizonylatGenerator::Bizonylat_Mentes_Utani_Muveletek()
{
    try {
        // The code is read while the module still holds the voucher, because the discard at the
        // end comes after everything that needs it. The voucher must already be saved and
        // committed, as the queries here go through the global connection.
        const int kod = FCBDM->Bizonylat_Kod();
        VirelRBizonylat::VirelRBizonylat_Nyomtatas(kod, false);
        const bool beszerzes = GlobalPgConnection
                                   ->QueryValue(L("select coalesce((select beszerzes from mozgas where kod ="
                                                  " (select mozgas from bizfo where kod = $1)), false)"),
                                                {kod})
                                   .toBool();
        // Unit labels are printed only for a purchase movement whose direction is 1, and only if a
        // printing procedure has been registered in the hooks.
        if (beszerzes && FCBDM->Irany() == 1 && StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc)
            StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc(kod);
        if (beszerzes) {
            // Setting 1 prints the identification sheet without asking, setting 2 asks the user
            // first, and other values print nothing.
            const int k = TervixCommonTools::KAdmParam.kellazonosito;
            if ((k == 1 || (k == 2 && frmTervixMsgDialog::TervixQuestion(L("Nyomtat azonosító lapot?"))))
                && StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc)
                StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc(kod, true);
        }
    } catch (const std::exception& e) {
        throw Exception(L("A bizonylat mentése utáni műveletek során hiba történt. A hibaüzenet: ")
                        + ExceptionMessage(e));
    }
    // The voucher is already stored at this point, so a failed discard is only written to the log
    // and does not reach the caller as a failed operation.
    try {
        FCBDM->Eldobas();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
    }
}
