/*
 * Lists the finished-goods delivery notes with their lines and carries out what can be done with a
 * note: re-receipt into stock, deletion, financial receipt, remark, printing and CMR. The free
 * functions do the database work and the form only collects filters, asks questions and shows
 * errors. Opening the list query or moving its focus reloads the lines and the buttons, while
 * actions that change a note end in Frissites. Re-receipt and deletion check the note twice:
 * without a lock before the questions, then under the head's row lock inside the transaction,
 * where the answer counts.
 */
#include "dispatch/notes/karuszallitolevel_listaform.h"

#include "dispatch/notes/frmcmrdoc.h"
#include "dispatch/notes/frmcmredit.h"
#include "dispatch/pallets/getraklapok.h"
#include "dispatch/karubizonylat_listaform.h"
#include "dispatch/notes/karuszallvisszaerkeztetes.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/szallitdata.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"
#include "framework/nyomdaprofil.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QStringList>

#include <utility>
#include <vector>
#include "platform/core/utf8.h"

namespace KaruSzallitoLevel_ListaForm {

namespace {

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

// Kereses wraps this select as l, so its filters can use computed columns such as vissza or
// megrendelesszam by name. The meaning of rendelfej depends on szallitotipus: with 1 it is an
// order, with 2 a voucher, whose number is padded to eight digits, so 1234 shows as 00001234.
const char* const ListaSQL =
    "select h.kod, h.cegkod, h.szallitolevelszama, h.kelt, h.ceg, h.isz, h.varos, h.utca, h.szamlazott,"
    " h.szamlaszam, h.torolt, h.szallitotipus, h.vissza <> 0 vissza, h.vissza_datum, h.visszavetbizkod, h.raklap,"
    " h.raklap2, h.visszaraklap, h.partner, h.rendelfej,"
    " case when h.szallitotipus = 1 then r.megrendelesszam end megrendelesszam,"
    " case when h.szallitotipus = 1 then r.kulsomegrszam end kulsomegrszam,"
    " case when h.szallitotipus = 2 then right('0000000' || cast(h.rendelfej as varchar), 8) end bizonylatszam,"
    " p.company, (select sum(t.ekaer_ertek) from karuszalltet t where t.szallfej = h.kod) ekaer_ertek,"
    " (select sum(t.ekaer_suly) from karuszalltet t where t.szallfej = h.kod) ekaer_suly,"
    " coalesce(h.visszavetbizkod, 0) <> 0 visszavetelezett"
    " from karuszallfej h left join karurendelfej r on r.kod = h.rendelfej and h.szallitotipus = 1"
    " left join partner p on p.code = h.partner";

// A text to find inside a column: its LIKE wildcards taken literally.
QString Tartalmazza(const QString& s)
{
    return karucsomag_listaform::LikeMinta(s, true, true);
}

// A condition of a three-state box: ticked, cleared or nothing (grey).
void Harmas(QStringList& felt, Qt::CheckState allapot, const QString& igen, const QString& nem)
{
    if (allapot == Qt::Checked)
        felt << igen;
    else if (allapot == Qt::Unchecked)
        felt << nem;
}

// The note's head under its row lock, with the refusals that hold for it.
struct TFej {
    // The columns that may be null are read as 0. Visszavet is the key of the voucher that took
    // the note back, so any value above 0 means that the note has been re-received.
    int Kod = 0, Tipus = 0, Rendelfej = 0, Partner = 0, Torolt = 0, Szamlazott = 0, Visszavet = 0;
    QString Szam;
};

// With aZarolas the row stays locked until the surrounding transaction ends, so the caller must
// already have one open; without it this is a plain read for the early checks. A missing note
// throws, so callers can rely on a filled head.
TFej FejOlvasas(int aSzallFej, bool aZarolas)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, szallitotipus, coalesce(rendelfej, 0) rendelfej, coalesce(partner, 0)"
                                " partner, torolt, szamlazott, coalesce(visszavetbizkod, 0) visszavetbizkod,"
                                " szallitolevelszama from karuszallfej where kod = :kod") +
                     (aZarolas ? QStringLiteral(" for update") : QString())));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aSzallFej);
    q->Open();
    if (q->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    TFej f;
    const auto i = [&q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    f.Kod = aSzallFej;
    f.Tipus = i("szallitotipus");
    f.Rendelfej = i("rendelfej");
    f.Partner = i("partner");
    f.Torolt = i("torolt");
    f.Szamlazott = i("szamlazott");
    f.Visszavet = i("visszavetbizkod");
    f.Szam = q->FieldByName(QStringLiteral("szallitolevelszama"))->AsString();
    return f;
}

// An invoiced note is not refused here, unlike in TorlesTiltasok. The same test serves the early
// check and the locked one, so both give the same message.
void VisszavetelTiltasok(const TFej& f)
{
    if (f.Torolt >= 1)
        throw Exception(L("Törölt szállítólevél nem vételezhető vissza!"));
    if (f.Visszavet >= 1)
        throw Exception(L("Ez a szállítólevél már vissza lett vételezve!"));
}

// The order decides which message appears when several reasons hold: a note both invoiced and
// deleted is reported as invoiced.
void TorlesTiltasok(const TFej& f)
{
    if (f.Szamlazott >= 1)
        throw Exception(L("Számlázott szállítólevél nem törölhető!"));
    if (f.Visszavet >= 1)
        throw Exception(L("Visszavételezett szállítólevél nem törölhető!"));
    if (f.Torolt >= 1)
        throw Exception(L("Törölt szállítólevél nem törölhető!"));
}

// An empty pallet table of the booking's shape.
std::unique_ptr<TClientDataSet> RaklapTabla()
{
    // The column names are a contract: the query in Torles renames its columns to these five so
    // that its rows can be copied into this table.
    auto k = std::make_unique<TClientDataSet>();
    k->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    k->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    k->FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    k->FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    k->FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
    k->CreateDataSet();
    return k;
}

}  // namespace

// Gives null when the SzallitData module does not exist or the user cancels the dialog.
// RaklapFoglalas takes that as a reason to stop, while the re-receipt goes on and books no
// pallets.
std::unique_ptr<TClientDataSet> RaklapokBekerese()
{
    if (!SzallitData)
        return nullptr;
    SzallitData->RaklapTipusokBetoltese();
    auto k = RaklapTabla();
    // The dialog works on a copy, so the numbers typed in do not end up in the module's own table,
    // and the caller owns the result.
    k->CopyDataSet(SzallitData->mdRaklapok, false);
    k->First();
    if (!GetRaklapok::RaklapokBekerese(k.get()))
        return nullptr;
    return k;
}

// Collects the conditions in felt and their values in p. What the user typed is bound as a
// parameter and never pasted into the SQL text; only constant pieces are joined. Filters left
// empty add nothing, and with none at all the where clause is dropped.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro)
{
    QStringList felt;
    std::vector<std::pair<QString, QVariant>> p;
    Harmas(felt, aSzuro.Szamlazott, QStringLiteral("szamlazott = 1"), QStringLiteral("szamlazott = 0"));
    Harmas(felt, aSzuro.Torolt, QStringLiteral("torolt = 1"), QStringLiteral("torolt = 0"));
    Harmas(felt, aSzuro.Visszavett, QStringLiteral("vissza"), QStringLiteral("not vissza"));
    Harmas(felt, aSzuro.Visszavetelezett, QStringLiteral("coalesce(visszavetbizkod, 0) > 0"),
           QStringLiteral("coalesce(visszavetbizkod, 0) = 0"));
    if (aSzuro.Tol.isValid()) {
        // Whole days as a half-open range on the column: its index serves it.
        felt << QStringLiteral("kelt >= cast(:tol as date)");
        p.push_back({QStringLiteral("tol"), aSzuro.Tol.toString(Qt::ISODate)});
    }
    if (aSzuro.Ig.isValid()) {
        // The day after the end date is the open limit: for an end on the 31st the condition is
        // before midnight of the 1st, so a note made at 23:59 on the 31st is still found.
        felt << QStringLiteral("kelt < cast(:ig as date) + 1");
        p.push_back({QStringLiteral("ig"), aSzuro.Ig.toString(Qt::ISODate)});
    }
    if (aSzuro.Partner > 0) {
        felt << QStringLiteral("partner = :partner");
        p.push_back({QStringLiteral("partner"), aSzuro.Partner});
    }
    if (!aSzuro.Szallitolevelszam.trimmed().isEmpty()) {
        felt << QStringLiteral("szallitolevelszama ilike :szam escape '\\'");
        p.push_back({QStringLiteral("szam"), Tartalmazza(aSzuro.Szallitolevelszam.trimmed())});
    }
    if (!aSzuro.Megrendelesszam.trimmed().isEmpty()) {
        // The same parameter stands for both number columns, so one typed text finds either the
        // own order number or the partner's.
        felt << QStringLiteral("(megrendelesszam ilike :megr escape '\\' or kulsomegrszam ilike :megr escape '\\')");
        p.push_back({QStringLiteral("megr"), Tartalmazza(aSzuro.Megrendelesszam.trimmed())});
    }
    // The conditions on the note's lines.
    const QString sor = QStringLiteral("exists (select 1 from karuszalltet t join karucikk c on c.kod = t.cikk"
                                       " where t.szallfej = l.kod and ");
    // The text in sor leaves its exists bracket open, and each piece added to it must close it.
    // Every condition has an exists of its own, so a note matches even when one line has the item
    // number and another line meets the FSC condition.
    if (!aSzuro.Cikkszam.trimmed().isEmpty()) {
        felt << sor + QStringLiteral("(c.cikkszam ilike :cikkszam escape '\\' or c.cikkszam2 ilike :cikkszam"
                                     " escape '\\'))");
        p.push_back({QStringLiteral("cikkszam"), Tartalmazza(aSzuro.Cikkszam.trimmed())});
    }
    if (aSzuro.CikkKod > 0) {
        felt << sor + QStringLiteral("c.kod = :cikkkod)");
        p.push_back({QStringLiteral("cikkkod"), aSzuro.CikkKod});
    }
    // Both sides ask for at least one such line. A note with one certified and one uncertified
    // line is therefore found with the box ticked and with it cleared.
    Harmas(felt, aSzuro.FSC, sor + QStringLiteral("trim(coalesce(c.fsc_minosites, '')) <> '')"),
           sor + QStringLiteral("trim(coalesce(c.fsc_minosites, '')) = '')"));
    // Unlike the other text filters, the job bag number has to match exactly.
    if (!aSzuro.Taskaszam.trimmed().isEmpty()) {
        felt << QStringLiteral("exists (select 1 from karuszalltet t join karucsomag cs on cs.kod = t.csomagkod"
                               " where t.szallfej = l.kod and cs.taskaszam = :taska)");
        p.push_back({QStringLiteral("taska"), aSzuro.Taskaszam.trimmed()});
    }
    QString sql = QStringLiteral("select * from (") + QString::fromUtf8(ListaSQL) + QStringLiteral(") l");
    if (!felt.isEmpty())
        sql += QStringLiteral(" where ") + felt.join(QStringLiteral(" and "));
    // The newest note comes first; the key settles the order of notes with the same time, so
    // repeated searches list them alike.
    sql += QStringLiteral(" order by kelt desc, kod desc");
    // The parameters can be set only after the new SQL text is in place. An error is logged here
    // with the search's name and passed on, so the caller still learns of it.
    try {
        aQuery->Close();
        aQuery->SetSQLText(sql);
        for (const auto& [nev, ertek] : p)
            aQuery->ParamByName(nev)->SetValue(ertek);
        aQuery->Open();
    } catch (const Exception& E) {
        NaplozHiba(L("TfrmKaruSzallitoLevel_Lista.btnSzuresClick: ") + E.Message());
        throw;
    }
}

// Loads the lines of one note and tells whether they all share one unit. A null unit counts as an
// empty one; lines in pieces and in kilograms give a count of 2 and so false, and a note without
// lines gives 0 and also false. The constant na column exists for the footer built in
// TetelekBetoltese.
bool Tetelek(TTervixQuery* aQuery, int aSzallFej)
{
    aQuery->Close();
    aQuery->SetSQLText(
        QStringLiteral("select t.kod, c.cikkszam, c.cikkszam2, ") +
        keszarudatamodule::CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("t.csomagkod")) +
        QStringLiteral(" csomagszam, cs.taskaszam, c.nev cikknev, t.megnevezes, t.vtsz, t.mennyiseg, t.me,"
                       " t.ekaer_ertek, t.ekaer_suly, t.megjegyzes, cast('N/A' as varchar(3)) na from karuszalltet t"
                       " left join karucikk c on c.kod = t.cikk left join karucsomag cs on cs.kod = t.csomagkod"
                       " where t.szallfej = :kod order by t.kod"));
    aQuery->ParamByName(QStringLiteral("kod"))->SetAsInteger(aSzallFej);
    aQuery->Open();
    return GlobalPgConnection
               ->QueryValue(QStringLiteral("select count(distinct coalesce(me, '')) from karuszalltet where szallfej"
                                           " = $1"),
                            {aSzallFej})
               .toInt() == 1;
}

// Lets the form refuse early, before it asks the user anything. It takes no lock, so the state can
// still change afterwards, and Visszavetelezes repeats the test on the locked head.
void VisszavetelezesEllenorzes(int aSzallFej)
{
    VisszavetelTiltasok(FejOlvasas(aSzallFej, false));
}

// The same early check for deletion; Torles repeats it under the lock.
void TorlesEllenorzes(int aSzallFej)
{
    TorlesTiltasok(FejOlvasas(aSzallFej, false));
}

namespace {

// The locks of a re-receipt after the note's head, in the order of every
// finished-goods booking: the order's head, the packages in key order, the
// order lines; the stock rows last, through the voucher lines.
void VisszavetelZarolasok(int aSzallFej, const TFej& f, bool rendeles)
{
    // The row is selected just for its lock, and the result is dropped at once. The lock itself
    // lasts until the transaction ends.
    if (rendeles)
        keszarubelso::Nyit(L("select kod from karurendelfej where kod = :kod for update"), {{"kod", f.Rendelfej}});
    // Stock comes back only onto the packages it left: a line without one
    // (an inter-store note's goods never left their packages) would book
    // stock onto no package.
    QVector<int> csomagok;
    for (auto q = keszarubelso::Nyit(L("select coalesce(csomagkod, 0) from karuszalltet where szallfej = :kod"
                                       " order by kod"),
                                     {{"kod", aSzallFej}});
         !q->Eof(); q->Next()) {
        if (q->Fields()[0]->AsInteger() <= 0)
            throw Exception(L("A szállítólevélnek csomag nélküli tétele van, ezért nem vételezhető vissza!"));
        // One entry for each line, so a package that occurs on two lines is in the list twice.
        csomagok << q->Fields()[0]->AsInteger();
    }
    if (!csomagok.isEmpty())
        keszarudatamodule::CsomagokZarolasa(csomagok);
    // Taken in key order, so that two bookings which touch the same order lines wait for each
    // other instead of each holding a row the other needs.
    if (rendeles)
        keszarubelso::Nyit(L("select kod from karurendeltet where kod in (select rendeltetkod from karuszalltet"
                             " where szallfej = :kod) order by kod for update"),
                           {{"kod", aSzallFej}});
}

// The note's lines with their unit price in HUF, their package's state and
// the item's list price.
std::unique_ptr<TTervixQuery> VisszavetelTetelek(int aSzallFej, const TFej& f)
{
    // The unit price in HUF: an order's price at its currency's rate; an
    // inter-store note's rendelfej is a voucher, whose lines hold the price.
    const QString ar =
        f.Tipus == 2
            ? QStringLiteral("coalesce((select bt.beszarhuf from karubiztet bt where bt.bizfejkod = :rendelfej and"
                             " bt.csomag = t.csomagkod order by bt.kod limit 1), cs.cikkbeszarnetto *"
                             " coalesce(nullif(cs.arfolyam, 0), 1), 0)")
            : QStringLiteral("coalesce(t.egyedi_cikk_ar, 0) * coalesce((select d.arfolyam from karurendelfej r join"
                             " dev d on d.dev = r.deviza where r.kod = :rendelfej), 1)");
    // The ar column is the unit price in HUF: an order price of 2.5 at a rate of 400 becomes 1000,
    // and without an order the rate is 1. A type 2 note takes the voucher line's price, failing
    // that the package's own price times its rate, with an empty or zero rate counted as 1. The
    // left join keeps a line whose package row is missing; cs_van is false for it and its package
    // values are 0.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.cikk, coalesce(t.csomagkod, 0) csomagkod, t.mennyiseg, ") + ar +
                     QStringLiteral(" ar, coalesce(c.listaardb, 1) listaardb, coalesce(c.listaar, 0) *"
                                    " coalesce(nullif(c.arfolyam, 0), 1) listaarhuf, ") +
                     keszarudatamodule::CsomagszamKifejezes(QStringLiteral("cs.csomagszam"),
                                                            QStringLiteral("t.csomagkod")) +
                     QStringLiteral(" csomagszam, coalesce(cs.aktiv, 0) cs_aktiv, coalesce(cs.mennyiseg, 0) cs_mennyiseg,"
                                    " coalesce(cs.raktar, 0) cs_raktar, coalesce(cs.rakhely, 0) cs_rakhely, cs.kod is not null"
                                    " cs_van from karuszalltet t join karucikk c on c.kod = t.cikk left join"
                                    " karucsomag cs on cs.kod = t.csomagkod where t.szallfej = :kod order by t.kod")));
    // Both forms of the price expression contain :rendelfej, so the parameter exists for every
    // type of note.
    q->ParamByName(QStringLiteral("rendelfej"))->SetAsInteger(f.Rendelfej);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aSzallFej);
    q->Open();
    return q;
}

// Every line back onto its package, through the lines of voucher biz.
void TetelekVisszavetele(TTervixQuery* q, int biz, int raktar, int rakhely)
{
    // The packages' state is read with the lines (the packages are
    // locked); a package that an earlier line of this note took back is
    // followed here as its update left it.
    struct TCsomag {
        // The defaults describe a package that is not there: nothing held and no place.
        bool Van = false;
        int Aktiv = 0;
        double Mennyiseg = 0;
        int Raktar = 0, Rakhely = 0;
    };
    QHash<int, TCsomag> csomagAllapot;
    // What each package gets back, in the order of its first line.
    struct TVissza {
        double M = 0;
        int Raktar = 0, Rakhely = 0;
        double Ar = 0;
    };
    QHash<int, TVissza> csomagok;
    std::vector<int> sorrend;
    std::vector<keszarudatamodule::TKeszaruTetelSor> sorok;
    for (; !q->Eof(); q->Next()) {
        const auto fd = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n)); };
        const int csomag = fd("csomagkod")->AsInteger();
        const double m = fd("mennyiseg")->AsFloat();
        const double egysegar = fd("ar")->AsFloat();
        // A package that still holds a rest takes the pieces back where it
        // lies, so its place and the voucher lines booked there agree; an
        // emptied one comes back to life at the default place.
        if (!csomagAllapot.contains(csomag))
            csomagAllapot.insert(csomag, {fd("cs_van")->AsBoolean(), fd("cs_aktiv")->AsInteger(),
                                          fd("cs_mennyiseg")->AsFloat(), fd("cs_raktar")->AsInteger(),
                                          fd("cs_rakhely")->AsInteger()});
        // The state is entered once, from the package's first line, and later lines work on this
        // entry. The reference holds through the round because nothing more is inserted into this
        // hash before the next one.
        TCsomag& cs = csomagAllapot[csomag];
        // An emptied package with lines of 100 and 50 takes the first at the default place; the
        // update of cs below makes it active with 100 there, so the second line sees a rest and
        // gets the same place. A package still holding 30 elsewhere keeps its own place for both
        // lines.
        const bool maradek = cs.Van && cs.Aktiv == 1 && cs.Mennyiseg > 0;
        const int hRaktar = maradek ? cs.Raktar : raktar;
        const int hRakhely = maradek ? cs.Rakhely : rakhely;
        sorok.push_back({fd("cikk")->AsInteger(), csomag, hRakhely, hRaktar, m, 0, fd("listaardb")->AsInteger(),
                         egysegar, fd("listaarhuf")->AsFloat()});
        TervixNaplo::NaplozFmt(L("Csomag újraaktiválás (%d): %s"), {csomag, fd("csomagszam")->AsString()});
        // The pieces come back on top of what the package still holds; its
        // place and price are its last line's.
        if (!csomagok.contains(csomag))
            sorrend.push_back(csomag);
        // Gathers the lines into one entry for each package. The update below needs this: when
        // several source rows match one target row, PostgreSQL applies only one of them, and the
        // other quantities would be lost.
        TVissza& v = csomagok[csomag];
        v.M += m;
        v.Raktar = hRaktar;
        v.Rakhely = hRakhely;
        v.Ar = egysegar;
        // An inactive package's leftover quantity does not count: with 30 recorded and 100 coming
        // back, an active package goes to 130, an inactive one to 100. The case expression in the
        // update follows the same rule, and the two have to stay alike.
        cs.Mennyiseg = TervixCommonTools::Kerekit4Tizedes((cs.Aktiv == 1 ? cs.Mennyiseg : 0) + m);
        cs.Aktiv = 1;
        cs.Raktar = hRaktar;
        cs.Rakhely = hRakhely;
    }
    // The voucher lines by one statement, the packages by one update.
    keszarudatamodule::UjKeszaruBizonylatSorok(biz, sorok, false);
    // Five parallel lists, where the same index means the same package; unnest turns them back
    // into rows. They are filled from sorrend because a QHash has no order of its own.
    std::vector<int> kod, vRaktar, vRakhely;
    std::vector<double> vM, vAr;
    for (int c : sorrend) {
        const TVissza& v = csomagok[c];
        kod.push_back(c);
        vM.push_back(v.M);
        vRaktar.push_back(v.Raktar);
        vRakhely.push_back(v.Rakhely);
        vAr.push_back(v.Ar);
    }
    // A note without lines leaves the lists empty, and no update is sent.
    if (!kod.empty())
        GlobalPgConnection->ExecSQL(
            QStringLiteral("update karucsomag set mennyiseg = tervix_r4(case when aktiv = 1 then mennyiseg else 0"
                           " end + u.m), raktar = u.raktar, rakhely = u.rakhely, aktiv = 1, cikkbeszarnetto = u.ar"
                           " from unnest($1, $2, $3, $4, $5) u(kod, m, raktar, rakhely, ar) where karucsomag.kod ="
                           " u.kod"),
            {PgIntArray(kod), PgFloatArray(vM), PgIntArray(vRaktar), PgIntArray(vRakhely), PgFloatArray(vAr)});
}

// The order lines get back what the note delivered, and an order it
// completed opens again with its dispatch row.
void RendelesVisszanyitas(TPgTransaction& tr, int aSzallFej, const TFej& f)
{
    // In an update the right-hand sides see the old row, so the status repeats the subtraction
    // instead of using the new leszallitott. With 1000 ordered and 1000 delivered, taking back 400
    // leaves 600 and status 20, taking back all leaves 0 and status 10. A status of 40 or more is
    // kept, and the delivered quantity does not go below 0. The lines are summed first, as one
    // order line may occur on the note several times.
    TervixQuery::ExecSQLParams(
        QStringLiteral("update karurendeltet r set leszallitott = greatest(tervix_r4(r.leszallitott - t.m), 0),"
                       " statusz = case when r.statusz >= 40 then r.statusz when tervix_r4(r.leszallitott -"
                       " t.m) >= r.mennyiseg then 30 when tervix_r4(r.leszallitott - t.m) > 0 then 20 else 10"
                       " end from (select rendeltetkod, sum(mennyiseg) as m from karuszalltet where szallfej ="
                       " :kod and rendeltetkod > 0 group by rendeltetkod) t where r.kod = t.rendeltetkod"),
        {QStringLiteral("kod")}, {aSzallFej});
    // Reads the line statuses just set, so it has to follow the first update. An order head whose
    // status is not 30 stays as it is.
    TervixQuery::ExecSQLParams(
        QStringLiteral("update karurendelfej set statusz = 20 where kod = :rf and statusz = 30 and exists"
                       " (select 1 from karurendeltet where rendelfej = :rf and statusz in (2, 5, 8, 10, 20))"),
        {QStringLiteral("rf")}, {f.Rendelfej});
    // Comes last, so that the dispatch row is brought in line with the reopened order, inside the
    // same transaction.
    keszarudatamodule::DiszpoSync(tr, f.Rendelfej,
                                  karurendeles_itemform::KaruRendeles_DiszpoAuto(f.Rendelfej));
}

// The history row stands or falls with the re-receipt; the logger swallows
// its errors, so its row is looked for.
void VisszavetelTortenet(int aSzallFej)
{
    const auto tortenet = [&] {
        return GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce(max(_kod), 0) from tervix_history where tablanev ="
                                        " 'karuszallfej' and tablakod = $1"),
                         {aSzallFej})
            .toInt();
    };
    // Has to be read before logging: a newer key afterwards is the only sign here that the history
    // row was written.
    const int elotte = tortenet();
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karuszallfej"), QStringLiteral("kod"), aSzallFej,
                                              TervixCommonTools::AktUserKod, false, 0);
    if (tortenet() <= elotte)
        throw Exception(L("A szállítólevél előzményét nem sikerült rögzíteni!"));
}

}  // namespace

// Takes a whole note back into stock within the caller's transaction and returns the key of the
// voucher made for it. Any refusal or failed step throws, and since nothing has been committed,
// stock, order, pallets and note stay together as they were. The caller has to commit its own
// transaction as well, as the other overload does.
int Visszavetelezes(TPgTransaction& aTr, int aSzallFej, const QString& aOk, TDataSet* aRaklapok)
{
    // Looked up before anything is locked or written, because emptied packages come back to this
    // place.
    int raktar = 0, rakhely = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(raktar, rakhely))
        throw Exception(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
    TPgTransaction tr(aTr, TPgNesting::Join);
    const int fej = keszarubelso::Konyveles(tr, [&] {
        // The note's head first: a second re-receipt waits and then refuses.
        const TFej f = FejOlvasas(aSzallFej, true);
        VisszavetelTiltasok(f);
        // For a type 2 note rendelfej is a voucher, so there is no order to lock or to reopen.
        const bool rendeles = f.Tipus != 2 && f.Rendelfej > 0;
        VisszavetelZarolasok(aSzallFej, f, rendeles);
        const std::unique_ptr<TTervixQuery> q = VisszavetelTetelek(aSzallFej, f);
        // The head of the voucher comes first, since its key is needed for the lines. It carries
        // the note's number and the reason the user gave.
        const int biz = keszarudatamodule::UjKeszaruBizonylatFej(9, QString(), f.Szam, aOk, 0, QString());
        TetelekVisszavetele(q.get(), biz, raktar, rakhely);
        if (rendeles)
            RendelesVisszanyitas(tr, aSzallFej, f);
        // Storing the voucher's key is what closes the note: VisszavetelTiltasok refuses once
        // visszavetbizkod is above 0, so a second call that was waiting for the head's lock ends
        // there.
        TervixQuery::ExecSQLParams(
            QStringLiteral("update karuszallfej set x_ret_user = :user, x_ret_date = current_timestamp, visszavetbizkod"
                           " = :fej where kod = :kod"),
            {QStringLiteral("user"), QStringLiteral("fej"), QStringLiteral("kod")},
            {TervixCommonTools::AktUserKod, biz, aSzallFej});
        // A null table means that no pallets were asked for or that the question was cancelled;
        // the goods are taken back all the same.
        if (aRaklapok && TNyomdaProfil::Aktualis().Csalad1())
            RaklapKeszlet::RaklapKeszletModositas(tr, aRaklapok, L("KÁKI"), f.Szam, false, f.Partner, aSzallFej);
        // Done after the head has its voucher key, and still inside the transaction, so that a
        // missing history row undoes the whole booking.
        VisszavetelTortenet(aSzallFej);
        return biz;
    });
    tr.Commit();
    return fej;
}

// For callers without a transaction of their own. If the inner call throws, the commit is not
// reached.
int Visszavetelezes(int aSzallFej, const QString& aOk, TDataSet* aRaklapok)
{
    TPgTransaction tr(GlobalPgConnection);
    const int fej = Visszavetelezes(tr, aSzallFej, aOk, aRaklapok);
    tr.Commit();
    return fej;
}

// Deletion only sets the torolt flag; the note and its lines stay in the tables and the stock is
// not touched. In the Csalad1 profile the note's pallet movements are booked back as well, in the
// same transaction, so a failure there also leaves the note undeleted.
void Torles(int aSzallFej)
{
    TPgTransaction tr(GlobalPgConnection);
    const TFej f = FejOlvasas(aSzallFej, true);
    TorlesTiltasok(f);
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        // The note's own pallet rows, handed-over and taken-back swapped.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select raklap_kod kod, nev, vissza oda, oda vissza, cikk from szallitraklap where"
                                    " szallito_kod = :kod and coalesce(tipus, 'SZL') = :tipus order by kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aSzallFej);
        q->ParamByName(QStringLiteral("tipus"))->SetAsString(L("KÁKI"));
        q->Open();
        // A note without pallet rows causes no pallet booking at all.
        if (!q->Eof()) {
            auto k = RaklapTabla();
            k->CopyDataSet(q.get(), false);
            k->First();
            RaklapKeszlet::RaklapKeszletModositas(tr, k.get(), L("KÁKI"), f.Szam, false, f.Partner, aSzallFej);
        }
    }
    TervixQuery::ExecSQLParams(QStringLiteral("update karuszallfej set torolt = 1 where kod = :kod"),
                               {QStringLiteral("kod")}, {aSzallFej});
    tr.Commit();
}

// Opens the list narrowed to one item, provided the user holds the right. The search runs before
// the form is shown, so the dialog appears already filled.
void KaruCikk_Szallitolevelei(int aKaruCikk, QObject* aOwner)
{
    if (!GuiDatamodule::JogEllenorzes(1810)) {
        frmTervixMsgDialog::TervixShowMessage(L("Önnek nincs megfelelő jogosultsága ehhez a funkcióhoz!"));
        return;
    }
    QString cikkszam = GlobalPgConnection
                           ->QueryValue(QStringLiteral("select cikkszam from karucikk where kod = $1"), {aKaruCikk})
                           .toString();
    // The number is only for the title; the search goes by the item's key and works without it.
    if (cikkszam.isEmpty())
        cikkszam = QStringLiteral("N/A");
    keszarudatamodule::KeszaruData_Peldany();
    std::unique_ptr<TfrmKaruSzallitoLevel_Lista> f(CreateForm<TfrmKaruSzallitoLevel_Lista>(aOwner));
    // Has to be set before the first search, which reads it through Szuro. The item number box is
    // hidden along with it, since the list is already bound to one item.
    f->filterCikkKod = aKaruCikk;
    f->lblCikkszam->hide();
    f->edCikkszam->hide();
    f->Init();
    f->btnSzuresClick();
    f->SetCaption(L("Készáru szállítólevelek - \"") + cikkszam + L("\" számú cikkhez"));
    f->ShowModal();
}

}  // namespace KaruSzallitoLevel_ListaForm

// Builds the queries, the grids and the filters but does not search: both queries start with empty
// SQL, and the list stays empty until btnSzuresClick is called.
TfrmKaruSzallitoLevel_Lista::TfrmKaruSzallitoLevel_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qData = CreateTervixQuery(this, QString());
    qData->setObjectName(QStringLiteral("qData"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    qTetelek = CreateTervixQuery(this, QString());
    qTetelek->setObjectName(QStringLiteral("qTetelek"));
    dsTetelek = new TDataSource(this);
    dsTetelek->setObjectName(QStringLiteral("dsTetelek"));
    dsTetelek->SetDataSet(qTetelek);
    setupUi(this);

    Racsok();
    Szinezes();
    tvData->OnFocusedRecordChanged =
        std::bind_front(&TfrmKaruSzallitoLevel_Lista::on_tvData_FocusedRecordChanged, this);

    // Runs after setupUi because it fills and sets the filter widgets created there.
    SzurokKezdoErteke();

    connect(btnSzures, &QPushButton::clicked, this, [this] { btnSzuresClick(); });
    connect(btnFeltetelekTorlese, &QPushButton::clicked, this, [this] { btnFeltetelekTorleseClick(); });
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this,
            &TfrmKaruSzallitoLevel_Lista::on_btnSzuroBeallitasok_clicked);
    // Pressing Enter in any of the text filters starts the search, like the button.
    for (QLineEdit* e : {edSzallitolevelszam, edMegrendelesszam, edCikkszam, edTaskaszam})
        connect(e, &QLineEdit::returnPressed, this, [this] { btnSzuresClick(); });
    connect(btnVisszaerkeztetes, &QPushButton::clicked, this, [this] { btnVisszaerkeztetesClick(); });
    connect(btnVisszaru, &QPushButton::clicked, this, [this] { btnVisszaruClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
    connect(btnModositasok, &QPushButton::clicked, this, [this] { btnModositasokClick(); });
    connect(btnKapcsolodoBizonylatok, &QPushButton::clicked, this, [this] { btnKapcsolodoBizonylatokClick(); });
    connect(btnCMR, &QPushButton::clicked, this, [this] { btnCMRClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // Every opening of the list query, whoever starts it, refreshes the buttons and the lines
    // through this listener.
    qData->AfterOpen.AddListener(std::bind_front(&TfrmKaruSzallitoLevel_Lista::on_qData_AfterOpen, this));
}

void TfrmKaruSzallitoLevel_Lista::Racsok()
{
    // Some columns are also looked up by field name: cegkod in Init, torolt and szamlazott in
    // Szinezes. The latter two are used there without a null check, so they must stay in this list
    // even if hidden.
    const TGridColumns fejOszlopok = {
        {"cegkod", "#Cég", "colCegkod"},
        {"szallitolevelszama", "Szállítólevél száma", "colSzallitolevelszama"},
        {"kelt", "Kelt", "colKelt", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"bizonylatszam", "Bizonylatszám", "colBizonylatszam"},
        {"kulsomegrszam", "Partner PO", "colKulsomegrszam"},
        {"company", "Partner", "colPartner"},
        {"isz", "Irsz", "colIsz"},
        {"varos", "Város", "colVaros"},
        {"utca", "Utca", "colUtca"},
        {"ekaer_ertek", "EKÁER Érték (HUF)", "colEkaerErtek", 0, true, true, ",0"},
        {"ekaer_suly", "EKÁER Tömeg (kg)", "colEkaerSuly", 0, true, true, ",0.####"},
        {"szamlazott", "Számlázott", "colSzamlazott", 0, true, true, {}, epkCheckBox},
        {"torolt", "Törölt", "colTorolt", 0, true, true, {}, epkCheckBox},
        {"vissza", "Pénzügyre visszavett", "colVissza", 0, true, true, {}, epkCheckBox},
        {"vissza_datum", "Pénzügyre visszavéve", "colVisszaDatum", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"visszavetelezett", "Visszavételezett", "colVisszavetelezett", 0, true, true, {}, epkCheckBox},
        {"megrendelesszam", "Megrendelésszám", "colMegrendelesszam", 0, false},
        {"ceg", "Cég", "colCeg", 0, false},
        {"szamlaszam", "Számlaszám", "colSzamlaszam", 0, false},
        {"raklap", "EUR raklap", "colRaklap", 0, false},
        {"raklap2", "Raklap", "colRaklap2", 0, false},
        {"visszaraklap", "Raklap vissza", "colVisszaraklap", 0, false},
    };
    tvData = CreateGridView(cxGrid1, QStringLiteral("tvData"), dsData, fejOszlopok,
                            {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // TetelekBetoltese names colTetelMennyiseg when it places the footer text, so that name has to
    // be changed in both places.
    const TGridColumns tetelOszlopok = {
        {"kod", "kod", "colTetelKod"},
        {"cikkszam", "Cikkszám", "colTetelCikkszam"},
        {"cikkszam2", "Cikkszám 2", "colTetelCikkszam2", 0, false},
        {"csomagszam", "Csomagszám", "colTetelCsomagszam"},
        {"taskaszam", "Táskaszám", "colTetelTaskaszam"},
        {"cikknev", "Cikk neve", "colTetelCikknev"},
        {"megnevezes", "Megnevezés", "colTetelMegnevezes", 0, false},
        {"vtsz", "VTSZ", "colTetelVtsz"},
        {"mennyiseg", "Mennyiség", "colTetelMennyiseg", 0, true, true, ",0.####"},
        {"me", "Me.egység", "colTetelMe"},
        {"ekaer_ertek", "EKÁER Érték (HUF)", "colTetelEkaerErtek", 0, true, true, ",0"},
        {"ekaer_suly", "EKÁER Tömeg (kg)", "colTetelEkaerSuly", 0, true, true, ",0.####"},
        {"megjegyzes", "Megjegyzés", "colTetelMegjegyzes"},
    };
    tvTetelek = CreateGridView(cxGrid2, QStringLiteral("tvTetelek"), dsTetelek, tetelOszlopok,
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // Only switches the footer on; its sums are set again for each note by TetelekBetoltese.
    tvTetelek->OptionsView().SetFooter(true);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
}

void TfrmKaruSzallitoLevel_Lista::Szinezes()
{
    // A deleted note in the error style, an invoiced one in green.
    auto* styleHiba = new TcxStyle(this);
    styleHiba->Color = QColor(0xff, 0xc0, 0xc0);
    auto* styleZold = new TcxStyle(this);
    styleZold->Color = QColor(0xc0, 0xff, 0xc0);
    // The handler keeps plain pointers to the two styles. They are children of the form, as is the
    // view's data, so one pair serves every cell instead of a new style at each paint.
    tvData->OnGetContentStyle = [this, styleHiba, styleZold](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                             TcxGridDBColumn*, TcxStyle*& style) {
        if (!r.IsData())
            return;
        const auto ertek = [&](const char* n) {
            return r.Values(v->GetColumnByFieldName(QString::fromLatin1(n))->Index()).toInt();
        };
        // Deletion is tested first, so a note both deleted and invoiced shows as deleted. With
        // neither flag the style passed in stays unchanged.
        if (ertek("torolt") >= 1)
            style = styleHiba;
        else if (ertek("szamlazott") >= 1)
            style = styleZold;
    };
}

void TfrmKaruSzallitoLevel_Lista::SzurokKezdoErteke()
{
    // The empty entry with key 0 has to be the first one: clearing the filters selects index 0,
    // and Kereses adds a partner condition only for keys above 0.
    cbPartner->addItem(QString(), 0);
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select p.code, p.company from partner p where p.code in (select partner from"
                                    " karuszallfej) order by p.company, p.code")));
        q->Open();
        for (; !q->Eof(); q->Next())
            cbPartner->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    }
    AttachDateRangeMenu(btnIdoszak, DefaultDateRangeItems);
    // Clearing empties the two dates as well, so it has to come before the current month is set.
    btnFeltetelekTorleseClick();
    // The current month.
    const QDate ma = QDate::currentDate();
    filterMettol->SetDate(QDate(ma.year(), ma.month(), 1));
    // The last day is found as the first of the next month less one day, which suits months of any
    // length, February in a leap year included.
    filterMeddig->SetDate(QDate(ma.year(), ma.month(), 1).addMonths(1).addDays(-1));
}

void TfrmKaruSzallitoLevel_Lista::on_tvData_FocusedRecordChanged(TcxGridDBTableView*, int, int)
{
    GombokBeallitasa();
    TetelekBetoltese();
}

void TfrmKaruSzallitoLevel_Lista::on_btnSzuroBeallitasok_clicked()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                          {grpSzures});
}

// Covers an empty result too: SelectedKey is then 0, so the buttons are disabled and the lines of
// the earlier note are closed.
void TfrmKaruSzallitoLevel_Lista::on_qData_AfterOpen(TDataSet*)
{
    GombokBeallitasa();
    TetelekBetoltese();
}

TfrmKaruSzallitoLevel_Lista::~TfrmKaruSzallitoLevel_Lista() = default;

// To be called after construction and before showing. It decides by rights which buttons are
// visible, while GombokBeallitasa decides by the selected row which are enabled. The right needed
// for deletion depends on the profile; the two kinds of return share one right.
void TfrmKaruSzallitoLevel_Lista::Init()
{
    if (!TervixCommonTools::Nyomda.TobbCeg)
        if (TcxGridDBColumn* c = tvData->GetColumnByFieldName(QStringLiteral("cegkod")))
            c->SetVisible(false);
    btnTorol->setVisible(GuiDatamodule::JogEllenorzes(TNyomdaProfil::Aktualis().Csalad1() ? 76 : 1820));
    const bool visszavet = GuiDatamodule::JogEllenorzes(1820);
    btnVisszaerkeztetes->setVisible(visszavet);
    btnVisszaru->setVisible(visszavet);
    GombokBeallitasa();
}

// Returns 0 when the list is closed or empty. The button handlers take 0 as nothing selected and
// do nothing.
int TfrmKaruSzallitoLevel_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("kod"))->AsInteger();
}

KaruSzallitoLevel_ListaForm::TSzuro TfrmKaruSzallitoLevel_Lista::Szuro() const
{
    KaruSzallitoLevel_ListaForm::TSzuro s;
    s.Szamlazott = cbSzamlazott->checkState();
    s.Torolt = cbTorolt->checkState();
    s.Visszavett = cbVisszavett->checkState();
    s.Visszavetelezett = cbVisszavetelezett->checkState();
    s.FSC = cbFSC->checkState();
    s.Tol = filterMettol->Date();
    s.Ig = filterMeddig->Date();
    // The empty entry's data is 0, which leaves the partner out of the search.
    s.Partner = cbPartner->currentData().toInt();
    s.Szallitolevelszam = edSzallitolevelszam->text();
    s.Megrendelesszam = edMegrendelesszam->text();
    // isVisibleTo asks whether the box would show once the form does. A plain isVisible would be
    // false for every widget before ShowModal, and KaruCikk_Szallitolevelei searches before that.
    if (edCikkszam->isVisibleTo(this))
        s.Cikkszam = edCikkszam->text();
    s.CikkKod = filterCikkKod;
    s.Taskaszam = edTaskaszam->text();
    return s;
}

void TfrmKaruSzallitoLevel_Lista::btnSzuresClick()
{
    // Closed first, so that lines of the earlier note do not stay on the screen if the search
    // throws.
    qTetelek->Close();
    KaruSzallitoLevel_ListaForm::Kereses(qData, Szuro());
}

// Runs the search again and returns to the note that was current. If that note no longer meets the
// filters, for example after a deletion with deleted ones left out, it is not found and the
// buttons and lines follow whichever row is current then.
void TfrmKaruSzallitoLevel_Lista::Frissites()
{
    const int kod = SelectedKey();
    btnSzuresClick();
    if (kod > 0)
        qData->Locate(QStringLiteral("kod"), kod, {});
    GombokBeallitasa();
    TetelekBetoltese();
}

// Resets the visible filters without searching. The grey state of a box means no condition.
// filterCikkKod is left alone, so a list opened for one item stays with that item.
void TfrmKaruSzallitoLevel_Lista::btnFeltetelekTorleseClick()
{
    filterMettol->SetDate(QDate());
    filterMeddig->SetDate(QDate());
    cbPartner->setCurrentIndex(0);
    for (QLineEdit* e : {edSzallitolevelszam, edMegrendelesszam, edCikkszam, edTaskaszam})
        e->clear();
    for (QCheckBox* c : {cbSzamlazott, cbTorolt, cbVisszavett, cbVisszavetelezett, cbFSC})
        c->setCheckState(Qt::PartiallyChecked);
}

// Loads the lines of the current note and rebuilds the footer, which depends on whether the
// quantities can be added. The old footer items are removed first, otherwise they would pile up
// with each note.
void TfrmKaruSzallitoLevel_Lista::TetelekBetoltese()
{
    auto& osszesen = tvTetelek->DataController()->Summary().FooterSummaryItems();
    osszesen.Clear();
    const int kod = SelectedKey();
    if (kod == 0) {
        qTetelek->Close();
        _AzonosTetelMee = false;
        return;
    }
    // When the units differ, the maximum of the constant na column is shown under the quantity
    // column: 500 pieces and 3 kilograms give "N/A" there rather than a meaningless 503. Value and
    // weight are summed in either case.
    _AzonosTetelMee = KaruSzallitoLevel_ListaForm::Tetelek(qTetelek, kod);
    osszesen.Add(QStringLiteral("ekaer_ertek"), skSum, L(",0"));
    osszesen.Add(QStringLiteral("ekaer_suly"), skSum, L(",0.####"));
    // Quantities of different units are not added up.
    if (_AzonosTetelMee)
        osszesen.Add(QStringLiteral("mennyiseg"), skSum, L(",0.####"));
    else
        osszesen.Add(QStringLiteral("na"), skMax).ColumnName = QStringLiteral("colTetelMennyiseg");
}

void TfrmKaruSzallitoLevel_Lista::GombokBeallitasa()
{
    const bool adat = SelectedKey() > 0;
    for (QPushButton* b : {btnModosit, btnNyomtatas, btnTorol, btnVisszaerkeztetes, btnVisszaru, btnModositasok,
                           btnKapcsolodoBizonylatok, btnCMR})
        b->setEnabled(adat);
    btnBezaras->setEnabled(true);
    // Comes after the loop, so that what it decides for the history button is not overwritten by
    // the general switch.
    TervixDataSetHistoryLog::UpdateHistoryButton(btnModositasok, QStringLiteral("karuszallfej"), SelectedKey());
}

// Asks for the pallets and books them in a transaction of its own. False means that there is no
// pallet table, usually because the user cancelled. A booking that fails is logged and shown but
// still gives true, so the caller goes on to refresh the list.
bool TfrmKaruSzallitoLevel_Lista::RaklapFoglalas(int aSzallFej)
{
    auto k = KaruSzallitoLevel_ListaForm::RaklapokBekerese();
    if (!k)
        return false;
    try {
        const auto f = KaruSzallitoLevel_ListaForm::FejOlvasas(aSzallFej, false);
        TPgTransaction tr(GlobalPgConnection);
        RaklapKeszlet::RaklapKeszletModositas(tr, k.get(), L("KÁKI"), f.Szam, false, f.Partner, aSzallFej);
        tr.Commit();
    } catch (const Exception& E) {
        TervixNaplo::NaplozHiba(L("RaklapKeszletModositas: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(L("A raklapkészlet módosítása nem sikerült"), -1, this);
    }
    return true;
}

void TfrmKaruSzallitoLevel_Lista::btnVisszaerkeztetesClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    if (qData->FieldByName(QStringLiteral("torolt"))->AsInteger() >= 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Törölt szállítólevél nem érkeztethető vissza!"), -1, this);
        return;
    }
    if (!KaruSzallitoLevel_Visszaerkeztetes::KaruSzallitoVisszaerkeztetes(kod, this))
        return;
    // The pallets are asked for only in the Csalad1 profile, and only after the receipt dialog has
    // reported success.
    if (TNyomdaProfil::Aktualis().Csalad1() && !RaklapFoglalas(kod))
        return;
    Frissites();
}

// Gathers everything the re-receipt needs from the user, then runs it in one call. Each cancelled
// step before the pallets ends the handler with nothing written to the note.
void TfrmKaruSzallitoLevel_Lista::btnVisszaruClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    const QString szam = qData->FieldByName(QStringLiteral("szallitolevelszama"))->AsString();
    // A note that cannot be taken back is refused here with a plain message, before the user has
    // typed a reason.
    try {
        KaruSzallitoLevel_ListaForm::VisszavetelezesEllenorzes(kod);
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixShowMessage(E.Message(), -1, this);
        return;
    }
    if (qData->FieldByName(QStringLiteral("vissza"))->AsBoolean() &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez a szállítólevél már visszaérkezett a pénzügyhöz!\r"
                                              "Ennek ellenére visszavételezi?"),
                                            -1, this))
        return;
    // Only tested here, so that the user learns of a missing default place before giving a reason;
    // Visszavetelezes looks the two values up again for itself.
    int raktar = 0, rakhely = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(raktar, rakhely))
        throw Exception(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
    QString ok;
    if (!frmGetValue::GetStringValue(L("Szállító visszavételezése"), L("Visszavét oka:"), ok, 1000, false, false))
        return;
    TervixNaplo::Naploz(QStringLiteral("-- Készáru szállító (%1) visszavételezése: %2").arg(szam, ok));
    // Every question before the transaction: the pallets too.
    std::unique_ptr<TClientDataSet> raklapok;
    if (TNyomdaProfil::Aktualis().Csalad1())
        raklapok = KaruSzallitoLevel_ListaForm::RaklapokBekerese();
    {
        // The block ends the wait cursor before the list is refreshed. The filters and the list
        // are disabled meanwhile and enabled again after the catch, which is reached on success
        // and on a reported error alike.
        TWaitCursor varj;
        grpSzures->setEnabled(false);
        cxGrid1->setEnabled(false);
        try {
            KaruSzallitoLevel_ListaForm::Visszavetelezes(kod, ok, raklapok.get());
        } catch (const Exception& E) {
            // The transaction object has already undone everything.
            TervixNaplo::NaplozHiba(QStringLiteral("-- Készáru szállító (%1) visszavételezése sikertelen: %2\r%3")
                           .arg(szam, E.Message(), L("Visszavonva")));
            frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, this);
        }
        grpSzures->setEnabled(true);
        cxGrid1->setEnabled(true);
    }
    // Runs after a failure as well, so the list shows the state in the database, including a
    // re-receipt made by someone else in the meantime.
    Frissites();
}

void TfrmKaruSzallitoLevel_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    try {
        // Checked before the question, so that the user is not asked to confirm a deletion that
        // would be refused.
        KaruSzallitoLevel_ListaForm::TorlesEllenorzes(kod);
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixShowMessage(E.Message(), -1, this);
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?"), -1, this))
        return;
    try {
        KaruSzallitoLevel_ListaForm::Torles(kod);
    } catch (const Exception& E) {
        TervixNaplo::NaplozHiba(L("TfrmKaruSzallitoLevel_Lista.btnTorolClick: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(L("A raklapkészlet módosítása nem sikerült"), -1, this);
        return;
    }
    Frissites();
}

// The remark is the one thing that can be changed on a finished note here; number, date and lines
// stay as issued.
void TfrmKaruSzallitoLevel_Lista::btnModositClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    // The list query does not contain the remark, so it is read fresh, together with the number
    // for the dialog's title. The handler ends quietly if the note is gone.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select szallitolevelszama, megjegyzes from karuszallfej where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    q->Open();
    if (q->Eof())
        return;
    QString szoveg = q->Fields()[1]->AsString();
    if (!frmGetValue::GetMemoValue(q->Fields()[0]->AsString() + L(" szállítólevél"), L("Megjegyzés"), szoveg, true))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update karuszallfej set megjegyzes = :m where kod = :kod"),
                               {QStringLiteral("m"), QStringLiteral("kod")}, {szoveg, kod});
    // Logged after the update, under the current user, so that the change appears behind the
    // history button.
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karuszallfej"), QStringLiteral("kod"), kod,
                                              TervixCommonTools::AktUserKod, false, 0);
    Frissites();
}

void TfrmKaruSzallitoLevel_Lista::btnNyomtatasClick()
{
    if (const int kod = SelectedKey())
        keszarudatamodule::Keszaru_Szallitolevel_Nyomtatas(kod, QStringLiteral("karuszallfej"),
                                                           QStringLiteral("karuszalltet"), false);
}

void TfrmKaruSzallitoLevel_Lista::btnModositasokClick()
{
    if (const int kod = SelectedKey())
        TervixDataSetHistoryLog::ShowRecordHistory(QStringLiteral("karuszallfej"), kod, qData);
}

// The related vouchers are looked up by the note's number, the same one that Visszavetelezes
// passes to the voucher head.
void TfrmKaruSzallitoLevel_Lista::btnKapcsolodoBizonylatokClick()
{
    if (SelectedKey())
        KaruBizonylat_ListaForm::KaruBizonylat_Lista_Megnyitas(
            this, qData->FieldByName(QStringLiteral("szallitolevelszama"))->AsString());
}

void TfrmKaruSzallitoLevel_Lista::btnCMRClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    // Stays 0 unless the CMR was saved, so a cancelled editor prints nothing. The saved document
    // is already committed when printing starts.
    int cmr = 0;
    if (frmCMREdit::CMRKeszaruSzerkesztes(cmr, kod) && cmr > 0)
        frmCMRDoc::CMRNyomtatas(cmr);
}
