/*
 * Builds the SQL for the location list and for the contents of one location, shows both in the
 * shared result window, and supplies the handlers behind their menus. A handler receives the
 * list's data set as Sender and reads the kod field from it, so that field must stay in the query
 * even though it is hidden. Bulk changes take one path: Kijeloltek collects and confirms the
 * codes, Muvelet runs the job in a transaction with the codes packed by Tomb, and Frissites
 * reopens the list after success. Operations on a single location go through EgyKijelolt, where 0
 * means stop. Refusals inside a bulk job are raised as exceptions, which Muvelet turns into a
 * message.
 */
#include "stock/highbay/mrrakhelylista.h"
#include "hooks/finishedgoodshooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarkeszlet.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrbetarolas.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QStringList>

#include "platform/core/utf8.h"
#include "platform/db/pgtransaction.h"
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace MRRakhelyLista {

namespace {

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

// The cast gives null when Sender is null or not a data set; Frissites accepts that null and does
// nothing.
TDataSet* Lista(QObject* Sender)
{
    return qobject_cast<TDataSet*>(Sender);
}

// A share of a capacity in bands of 20 per cent.
QString Sav(const QString& aSzabad, const QString& aOsszes, const QString& aMezo)
{
    // Both sides are floored before dividing, and PostgreSQL's floor never yields an integer type,
    // so the quotient keeps its fraction. 1500 free of 2000 gives 0.75, not 0.
    const QString h = L("floor(") + aSzabad + L(")/floor(") + aOsszes + L(")");
    // The tests run from the highest band down and are strict, so a border value falls into the
    // lower band: 0.75 gives '60-80%', and exactly 0.8 gives '60-80%' as well. The outer case
    // gives 'N/A' when the total is null or below 1, which also keeps the division from meeting a
    // zero. The text starts with a comma, so it can be appended straight after another column.
    return L(",\n  cast(case when floor(coalesce(") + aOsszes + L(", 0))>0 then case when ") + h
           + L(">0.8 then '80-100%' when ") + h + L(">0.6 then '60-80%' when ") + h + L(">0.4 then '40-60%' when ")
           + h + L(">0.2 then '20-40%' else '0-20%' end else 'N/A' end as varchar(10)) as ") + aMezo;
}

// Reloads the list after a change. A data set that is not a TTervixQuery, or a null one, is left
// as it is.
void Frissites(TDataSet* aLista)
{
    if (auto* q = qobject_cast<TTervixQuery*>(aLista)) {
        // Closing and opening runs the stored SQL again; the captions and hidden fields are then
        // applied to the reopened data set.
        q->Close();
        q->Open();
        mrRakhelyListaMezok(q);
    }
}

// The selected locations; with several asks aKerdes first. Empty: stop.
QList<int> Kijeloltek(QObject* Sender, const QString& aNev, const char* aKerdes)
{
    // The check is given the operation's name and the field kod, which the next step reads by
    // name.
    frmTervixSQLFuttatas::AdatforrasEllenorzes(aNev, Sender, {L("kod")});
    QList<int> r;
    for (const QVariant& v : MagasRaktarListak::KijeloltErtekek(Lista(Sender), L("kod")))
        r << v.toInt();
    // A single location is taken without a question. With three selected, the %d of aKerdes
    // becomes 3, and a No empties the list, which Muvelet treats the same as nothing selected.
    if (r.size() > 1 && !frmTervixMsgDialog::TervixQuestion(Format(QString::fromUtf8(aKerdes), {int(r.size())})))
        r.clear();
    // By now the user has agreed, so callers can pass the result on without asking about the count
    // again.
    return r;
}

// Writes the codes as a PostgreSQL array literal: 3, 5 and 8 become {3,5,8}. The whole selection
// can then be bound as one text parameter and cast to integer[] in the statement, whatever its
// length. The elements are integers, so they need no quoting; an empty list gives {}, which
// matches no row.
QString Tomb(const QList<int>& aKodok)
{
    QStringList l;
    for (int k : aKodok)
        l << QString::number(k);
    return L("{") + l.join(QLatin1Char(',')) + L("}");
}

// True as soon as one of the locations belongs to a store with raktartipus 1. The list itself
// shows stores with raktartipus 2, so this guards the operations that must not touch the other
// kind.
bool VanKeziRaktarbanTomb(const QString& aTomb)
{
    return EgeszErtek(L("select count(1) from mrrakhely h join mrraktar r on r.kod=h.mrraktar"
                        " where r.raktartipus=1 and h.kod = any(cast(:kodok as integer[]))"),
                      {{"kodok", aTomb}})
           > 0;
}

// Runs aMunka on the selected locations in one transaction; an error is
// logged under the operation's name (the rollback's text after it) and
// shown. A refusal is raised by aMunka before it writes.
template <class F>
void Muvelet(QObject* Sender, const QString& aNev, const QList<int>& aKodok, F aMunka)
{
    // Empty means either that nothing was selected or that the question was declined; no
    // transaction is started and the list is not reloaded.
    if (aKodok.isEmpty())
        return;
    try {
        // The job receives the transaction and the codes already packed as an array literal. It
        // signals failure by throwing, since reaching the end of the lambda returns true whatever
        // the job did.
        magasraktarbelso::Tranzakcioban(L("TMagasRaktarData.") + aNev, [&](TPgTransaction& tr) {
            aMunka(tr, Tomb(aKodok));
            return true;
        });
    } catch (const Exception& e) {
        // The list is not reloaded after an error, so the user's rows and selection stay as they
        // were.
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    // Reached on a normal return of the job, including one that stopped early without writing
    // anything.
    Frissites(Lista(Sender));
}

}  // namespace

// The :raktar parameter exists in the text only when aRaktar is above 0, so a caller must bind it
// under the same condition.
QString mrRakhelyListaSQL(int aRaktar)
{
    // SQL expressions, not values: the helpers splice them into their own fragments to find the
    // name and number that belong to the element type.
    const QString tipus = L("h.cikktipus"), cikk = L("mr.cikk");
    // A location whose free height equals its full height is taken as empty and shows 0 pallets
    // without counting its contents. The left joins keep locations that have no category, article
    // or movement. The month figure is negative because age subtracts the present from the last
    // movement: 14 months ago gives -2 + 12 * -1 = -14 and '> 12 hó', 7 months ago gives -7 and '6
    // - 12 hó'. Exactly -12 still belongs to '6 - 12 hó', as the first test is strict.
    return L("select h.kod, r.nev as mrnev, b.nev as mbnev, h.nev as mhnev")
           + MR::mrSQLCikktipusNev(tipus, L("elemtipus")) + MR::mrSQLCikkszam(tipus, cikk, L("cikkszam"))
           + MR::mrSQLCikkNev(tipus, cikk, L("cikknev"))
           + L(",\n  h.maxpaletta, case when h.magassag=h.szabadmagassag then 0 else"
               " (select count(1) from mrrakhelycikk c where c.mrrakhely=h.kod) end as palettak,"
               "\n  h.szelesseg, h.melyseg, h.magassag, h.szabadmagassag")
           + Sav(L("h.szabadmagassag"), L("h.magassag"), L("magassag_stat"))
           + L(",\n  floor(h.teherbiras) as teherbiras, floor(h.szabadteherbiras) as szabadteherbiras")
           + Sav(L("h.szabadteherbiras"), L("h.teherbiras"), L("teherbiras_stat"))
           + MR::mrSQLForgasiSebessegNev(L("h.forgasisebesseg"), L("sebesseg"))
           + L(",\n  h.napiforgo, h.tiltott, h.bontott, mk.nev as rhkateg, h.prioritas, h.megjegyzes,"
               "\n  cast(case when m.honap<-12 then '> 12 hó' when m.honap<=-6 then '6 - 12 hó'"
               " when m.honap<=-3 then '3 - 6 hó' when m.honap<=-1 then '1 - 3 hó' else '< 1 hó' end"
               " as varchar(10)) as utolso_mozgas"
               "\nfrom mrraktar r\njoin mrblokk b on b.mrraktar=r.kod\njoin mrrakhely h on h.mrblokk=b.kod"
               " and not h.torolt\nleft join mrkateg mk on mk.kod=h.kategoria\nleft join mrcikk mr on mr.kod=h.mrcikk"
               "\nleft join (select p.mrrakhely, max(p.x_cls_date) as utolso,"
               " extract(month from age(max(p.x_cls_date), current_timestamp))"
               " + 12*extract(year from age(max(p.x_cls_date), current_timestamp)) as honap"
               " from mrmozgasterv p group by p.mrrakhely) m on m.mrrakhely=h.kod"
               "\nwhere (r.raktartipus=2) and (r.x_del_date is null) and (h.aktiv)")
           + (aRaktar > 0 ? L(" and (r.kod=cast(:raktar as integer))") : QString())
           + L("\norder by r.nev, b.nev, h.nev");
}

void mrRakhelyListaMezok(TDataSet* aLista)
{
    // The names are the column aliases of mrRakhelyListaSQL, so renaming an alias there means
    // changing it here too. The field kod is hidden rather than dropped from the query, because
    // the operations identify the locations by it.
    magasraktarbelso::MezoCimkek(
        aLista,
        {{"mrnev", "Raktár neve"},
         {"mbnev", "Blokk neve"},
         {"mhnev", "Rakhely neve"},
         {"elemtipus", "Típus"},
         {"cikkszam", "Cikkszám"},
         {"cikknev", "Cikknév"},
         {"maxpaletta", "Max. paletták"},
         {"palettak", "Tárolt paletták"},
         {"szelesseg", "Szélesség (mm)"},
         {"melyseg", "Mélység (mm)"},
         {"magassag", "Magasság (mm)"},
         {"szabadmagassag", "Szabad magasság (mm)"},
         {"magassag_stat", "Szabad magasság (%)"},
         {"teherbiras", "Teherbírás (kg)"},
         {"szabadteherbiras", "Szabad teherbírás (kg)"},
         {"teherbiras_stat", "Szabad teherbírás (%)"},
         {"sebesseg", "Forgási sebesség"},
         {"napiforgo", "Napi forgó?"},
         {"tiltott", "Tiltott?"},
         {"bontott", "Bontott?"},
         {"rhkateg", "Kategória"},
         {"prioritas", "Prioritás"},
         {"megjegyzes", "Megjegyzés"}},
        {"kod"});
}

void mrRakhelyListaMutatasa(QObject* aOwner, int aRaktar)
{
    Naploz(L("mrRakhelyListaMutatasa"));
    // The query has no owner; the unique_ptr frees it when this function returns, so the window
    // must be finished with it by then.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, mrRakhelyListaSQL(aRaktar)));
    // Without a store the SQL has no :raktar to bind.
    if (aRaktar > 0)
        q->ParamByName(L("raktar"))->SetValue(aRaktar);
    // The query is opened before its captions are set, in the same order as Frissites uses.
    q->Open();
    mrRakhelyListaMezok(q.get());
    TAkciok akciok;
    // Captions arrive as UTF-8 literals and are converted here, in one place; akciok is captured
    // by reference, so the entries appear in the order of the calls below.
    const auto akcio = [&akciok](const char* aCaption, const TNotifyEvent& aHandler) {
        frmTervixSQLFuttatas::AkcioHozzaadas(akciok, QString::fromUtf8(aCaption), aHandler);
    };
    akcio("Tárolt elemek", _RakhelyenTaroltElemek);
    akcio("Módosítás...", _RakhelyenModositas);
    akcio("Kijelölt rakhelyek tiltása...", _RakhelyekTiltasa);
    akcio("Kijelölt rakhelyek feloldása...", _RakhelyekFeloldasa);
    akcio("Kijelölt rakhelyek típus állítása...", _RakhelyekTipusallitasa);
    akcio("Kijelölt rakhelyek kategória állítása...", _RakhelyekKategoriaallitasa);
    akcio("Kijelölt rakhelyekről mindent kitárolási listára...", _RakhelyekMindentKitarolasiListara);
    // The label printing handler is passed by its own argument next to its caption, not through
    // akciok like the others.
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrRakhelyLista"), L("Rakhelyek"), q.get(), aOwner, 0, 0, false,
                                             L("Műveletek"), L("Cimkék"), nullptr, _RakhelyCimkek, {}, {}, {},
                                             akciok, true, QString(), nullptr);
}

// The meaning of rc.csomagkod depends on the element type: type 1 looks it up in cikk_csomag, type
// 2 in palettak, type 3 in karucsomag. A code is therefore meaningful only together with
// cikktipus.
QString mrRakhelyTartalomSQL()
{
    const QString tipus = L("c.cikktipus"), cikk = L("c.cikk"), csomag = L("rc.csomagkod");
    // The barcode column follows the type. Type 1 shows the package's own identifier and type 2
    // the code as text. Type 3 shows csomagszam, or the code padded to eight digits when that is
    // null or empty: 1234 becomes 00001234. The column kitarolaskod takes the lowest code among
    // the active movements that are not put-aways, so it yields at most one value per row. The
    // mrSQLRakhelyHiba fragment supplies the alias hiba used in the select list, so it has to
    // stand after the joins and before the where.
    return L("select rc.kod, rc.csomagkod, rc.csomagtipus, c.cikktipus")
           + MR::mrSQLCikktipusNev(tipus, L("cikktipusnev"))
           + L(",\n  cast(case c.cikktipus when 1 then (select cs.csomag_azonosito from cikk_csomag cs where"
               " cs.kod=rc.csomagkod) when 2 then cast(rc.csomagkod as varchar) when 3 then (select"
               " coalesce(nullif(k.csomagszam, ''), lpad(cast(k.kod as varchar), 8, '0')) from karucsomag k where"
               " k.kod=rc.csomagkod) end as varchar(20)) as csomagszam")
           + MR::mrSQLCikkszam(tipus, cikk, L("cikkszam")) + MR::mrSQLCikkNev(tipus, cikk, L("cikknev"))
           + L(",\n  c.csomagnev, rc.magassag, rc.tomeg,"
               "\n  case c.cikktipus when 1 then (select x.x from cikk x where x.kod=c.cikk) when 3 then (select"
               " x.meret_x from karucikk x where x.kod=c.cikk) else 0 end as cikk_x,"
               "\n  case c.cikktipus when 1 then (select x.y from cikk x where x.kod=c.cikk) when 3 then (select"
               " x.meret_y from karucikk x where x.kod=c.cikk) else 0 end as cikk_y")
           + MR::mrSQLTomeg(tipus, cikk, L("grammsuly"))
           + L(",\n  cast(case c.cikktipus when 1 then (select upper(x.szalirany) from cikk x where x.kod=c.cikk)"
               " else '-' end as varchar(10)) as szalirany")
           + MR::mrSQLMennyiseg(tipus, csomag, L("mennyiseg"))
           + L(",\n  cast(case when exists (select 1 from mrmozgasterv t where t.aktiv and t.csomagkod=rc.csomagkod"
               " and t.mrcikk=rc.mrcikk) then 'Kitárolási listán' else '' end as varchar(20)) as statusz,"
               "\n  (select t.kod from mrmozgasterv t where t.aktiv and not t.betarolas and"
               " t.csomagkod=rc.csomagkod and t.mrcikk=rc.mrcikk order by t.kod limit 1) as kitarolaskod,"
               "\n  h.mrraktar as raktarkod,"
               "\n  cast(case c.cikktipus when 2 then (select ta.taskaszam from palettak p join szallit sz on"
               " sz.kod=p.diszpokod join taska ta on ta.szam=sz.taskaszam where p.kod=rc.csomagkod) when 3 then"
               " (select cast(k.taskaszam as varchar) from karucsomag k where k.kod=rc.csomagkod) else '' end"
               " as varchar(50)) as taskaszam, hiba.rakhelyhiba"
               "\nfrom mrrakhelycikk rc\njoin mrcikk c on c.kod=rc.mrcikk\njoin mrrakhely h on h.kod=rc.mrrakhely")
           + MR::mrSQLRakhelyHiba(L("hiba"), L("rakhelyhiba"), tipus, csomag)
           + L("\nwhere rc.mrrakhely=cast(:rakhely as integer)\norder by rc.kod");
}

void RakhelyTaroltElemeiMutatasa(int aRakhely, QObject* aOwner)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, mrRakhelyTartalomSQL()));
    q->ParamByName(L("rakhely"))->SetValue(aRakhely);
    q->Open();
    // An empty location ends with a message and opens no window.
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs tárolt elem ezen a rakhelyen!"));
        return;
    }
    // The hidden fields stay readable by name for handlers that receive this data set as Sender.
    magasraktarbelso::MezoCimkek(q.get(),
                                 {{"csomagszam", "Csomag vonalkód"},
                                  {"taskaszam", "Táskaszám"},
                                  {"csomagnev", "Csomagnév"},
                                  {"cikktipusnev", "Típus"},
                                  {"cikkszam", "Cikkszám"},
                                  {"cikknev", "Megnevezés"},
                                  {"magassag", "Magasság (mm)"},
                                  {"tomeg", "Tömeg (kg)"},
                                  {"cikk_x", "Cikk X (mm)"},
                                  {"cikk_y", "Cikk Y (mm)"},
                                  {"grammsuly", "Grammsúly"},
                                  {"szalirany", "Szálirány"},
                                  {"mennyiseg", "Mennyiség"},
                                  {"statusz", "Státusz"},
                                  {"rakhelyhiba", "Rakhelyhiba"}},
                                 {"kod", "cikktipus", "csomagkod", "kitarolaskod", "raktarkod", "csomagtipus"});
    // FindField and the cast together let a missing or non-numeric field pass without a format
    // instead of failing.
    for (const auto& [m, f] : {std::pair{"magassag", ",0"}, {"tomeg", ",0.0"}, {"grammsuly", ",0.00000"}})
        if (auto* n = dynamic_cast<TNumericField*>(q->FindField(QLatin1String(m))))
            n->SetDisplayFormat(QLatin1String(f));
    // Reading the first row needs no emptiness test here: the contents query joins mrrakhely, so a
    // row found there means that the location exists.
    const QString nev = Nyit(L("select nev from mrrakhely where kod=:kod"), {{"kod", aRakhely}})->Fields()[0]->AsString();
    TAkciok akciok;
    const auto akcio = [&akciok](const char* aCaption, const TNotifyEvent& aHandler) {
        frmTervixSQLFuttatas::AkcioHozzaadas(akciok, QString::fromUtf8(aCaption), aHandler);
    };
    akcio("Cikkszám vágólapra", MagasRaktarListak::_CikkszamVagolapra);
    akcio("Csomagszám vágólapra", MagasRaktarListak::_CsomagszamVagolapra);
    akcio("Cimke nyomtatás...", MagasRaktarListak::_CsomagCimke);
    // By the VCL menu convention a caption of "-" is a separator, hence no handler.
    akcio("-", nullptr);
    akcio("Raktárközi áttárolás...", MagasRaktarKeszlet::_mrCsomagAttarolas);
    // The entry is offered only when the hook is set. The lambda reads the hook again at the click
    // instead of keeping a copy, so it must remain set while the window is open.
    if (FinishedGoodsHooks.mrFelkeszbolKeszaru)
        akcio("Félkészből készáru...", [](QObject* Sender) { FinishedGoodsHooks.mrFelkeszbolKeszaru(Sender); });
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrRakhelyTaroltTetelek"),
                                             nev.isEmpty() ? L("Tárolt tételek") : L("Tárolt tételek - ") + nev,
                                             q.get(), aOwner, 0, 0, false, L("Műveletek"), QString(), nullptr,
                                             nullptr, {}, {}, {}, akciok, true, QString(), nullptr);
}

namespace {

// The one selected location of a single-location operation; 0 when there
// is none or (said) more than one.
int EgyKijelolt(QObject* Sender, const QString& aNev)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(aNev, Sender, {L("kod")});
    // The values come back as variants and are converted to int only after the count is known to
    // be at most one.
    const QList<QVariant> kodok = MagasRaktarListak::KijeloltErtekek(Lista(Sender), L("kod"));
    if (kodok.size() > 1) {
        // Several selected rows are refused rather than reduced to the first, so the user cannot
        // edit a location other than the one intended.
        frmTervixMsgDialog::TervixShowMessage(L("Ez a művelet csak 1 kijelölt elemen hajtható végre"));
        return 0;
    }
    return kodok.isEmpty() ? 0 : kodok.first().toInt();
}

}  // namespace

// An error while the contents are shown goes to the log and brings up no message, unlike in
// Muvelet. The selection is read before the try, so an error there passes on to the caller.
void _RakhelyenTaroltElemek(QObject* Sender)
{
    const int kod = EgyKijelolt(Sender, L("_RakhelyenTaroltElemek"));
    if (kod == 0)
        return;
    try {
        RakhelyTaroltElemeiMutatasa(kod, nullptr);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("TMagasRaktarData._RakhelyenTaroltElemek: ") + QString::fromUtf8(e.what()));
    }
}

void _RakhelyenModositas(QObject* Sender)
{
    const int kod = EgyKijelolt(Sender, L("_RakhelyenModositas"));
    if (kod == 0)
        return;
    try {
        // The list is reloaded only when the editor returns true; otherwise the rows and the
        // position in them are left alone.
        if (MRBetarolas::mrRakhelySzerkesztes(kod, nullptr))
            Frissites(Lista(Sender));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("TMagasRaktarData._RakhelyenModositas: ") + QString::fromUtf8(e.what()));
    }
}

void _RakhelyBekerModositas(QObject* Sender)
{
    QString nev;
    if (!frmGetValue::GetStringValue(L("Rakhely módosításához adja meg a rakhely nevét"), L("Rakhely:"), nev, 20))
        return;
    // The name is brought to upper case here and by upper(nev) in the query, so the typed case
    // does not matter.
    nev = nev.trimmed().toUpper();
    // The coalesce turns no match into 0, and min settles a name that occurs more than once: with
    // codes 12 and 40, location 12 is opened.
    const int kod = EgeszErtek(L("select coalesce(min(kod), 0) from mrrakhely where upper(nev) = :nev"), {{"nev", nev}});
    if (kod == 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A keresett \"") + nev + L("\" nevű rakhely nem található!"));
        return;
    }
    try {
        if (MRBetarolas::mrRakhelySzerkesztes(kod, nullptr))
            Frissites(Lista(Sender));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("TMagasRaktarData._RakhelyBekerModositas: ") + QString::fromUtf8(e.what()));
    }
}

void _RakhelyekTiltasa(QObject* Sender)
{
    const QString nev = L("_RakhelyekTiltasa");
    // Kijeloltek is evaluated as an argument, so its question is answered before Muvelet opens the
    // transaction.
    Muvelet(Sender, nev, Kijeloltek(Sender, nev, "Mind a(z) %d rakhelyet letiltja?"), [](TPgTransaction&, const QString& k) {
        // One stored element on one of the locations refuses the whole selection; none of the
        // empty ones is blocked either.
        if (EgeszErtek(L("select count(kod) from mrrakhelycikk where mrrakhely = any(cast(:k as integer[]))"),
                       {{"k", k}})
            >= 1)
            throw Exception(L("A kijelölt rakhelyeken nem lehet áru!"));
        Vegrehajt(L("update mrrakhely set tiltott=true where kod = any(cast(:k as integer[]))"), {{"k", k}});
    });
}

void _RakhelyekFeloldasa(QObject* Sender)
{
    const QString nev = L("_RakhelyekFeloldasa");
    // Releasing has no condition on the contents, and a location that was not blocked simply keeps
    // false.
    Muvelet(Sender, nev, Kijeloltek(Sender, nev, "Mind a(z) %d rakhely tiltását feloldja?"), [](TPgTransaction&, const QString& k) {
        Vegrehajt(L("update mrrakhely set tiltott=false where kod = any(cast(:k as integer[]))"), {{"k", k}});
    });
}

void _RakhelyekTipusallitasa(QObject* Sender)
{
    const QString nev = L("_RakhelyekTipusallitasa");
    frmTervixSQLFuttatas::AdatforrasEllenorzes(nev, Sender, {L("kod")});
    QStringList tipusok;
    // The names are added in the order of the type constants, so the position in the list stands
    // for the type.
    for (int t = MR::etAlapanyag; t <= MR::etKeszaru; ++t)
        tipusok << MR::mrElemTipusNeve(t);
    // The type is chosen before the locations are confirmed; cancelling or leaving the index at -1
    // ends the operation with nothing written.
    int index = -1;
    if (!frmGetValue::GetComboItemIndex(L("Rakhely típus módosítása"), L("Típus:"), index, tipusok, true)
        || index < 0)
        return;
    // The index counts from 0 and the stored type from 1: the first entry, index 0, is saved as 1.
    // This agrees with the loop above only while etAlapanyag is 1 and the constants follow one
    // another.
    const QVariant tipus = index + 1;
    Muvelet(Sender, nev, Kijeloltek(Sender, nev, "Mind a(z) %d elem típusát megváltoztatja?"),
            [&tipus](TPgTransaction&, const QString& k) {
                // Checked before the update, so a mixed selection is refused as a whole.
                if (VanKeziRaktarbanTomb(k))
                    throw Exception(L("A kijelölt rakhelyek között nem szerepelhet kézi!"));
                Vegrehajt(L("update mrrakhely set cikktipus=:tipus where kod = any(cast(:k as integer[]))"),
                          {{"tipus", tipus.toInt()}, {"k", k}});
            });
}

void _RakhelyekKategoriaallitasa(QObject* Sender)
{
    const QString nev = L("_RakhelyekKategoriaallitasa");
    frmTervixSQLFuttatas::AdatforrasEllenorzes(nev, Sender, {L("kod")});
    QVariant kateg;
    // The lookup offers the categories that are not deleted, and it comes before the question
    // about the number of locations.
    if (!frmGetValue::GetLookupValueSQL(L("Rakhely kategória módosítása"), L("Kategória:"), kateg,
                                        L("select kod, nev from mrkateg where x_del_date is null order by nev"),
                                        L("kod"), L("nev"), L("Kategória"), true))
        return;
    Muvelet(Sender, nev, Kijeloltek(Sender, nev, "Mind a(z) %d elem kategóriáját megváltoztatja?"),
            [&kateg](TPgTransaction&, const QString& k) {
                if (VanKeziRaktarbanTomb(k))
                    throw Exception(L("A kijelölt rakhelyek között nem szerepelhet kézi!"));
                // A category above 0 is written as it is, such as 4. An empty choice converts to 0
                // and is written as null, which removes the category from the locations.
                Vegrehajt(L("update mrrakhely set kategoria=:kateg where kod = any(cast(:k as integer[]))"),
                          {{"kateg", kateg.toInt() > 0 ? QVariant(kateg.toInt()) : QVariant()}, {"k", k}});
            });
}

void _RakhelyekMindentKitarolasiListara(QObject* Sender)
{
    const QString nev = L("_RakhelyekMindentKitarolasiListara");
    Muvelet(Sender, nev,
            Kijeloltek(Sender, nev, "Mind a(z) %d kijelölt rakhelyről kitárolási listára vesz minden elemet?"),
            [](TPgTransaction& tr, const QString& k) {
                if (VanKeziRaktarbanTomb(k))
                    throw Exception(L("A kijelölt rakhelyek között nem szerepelhet kézi!"));
                // Rows marked teszt are left out. The column order matters, because the loop below
                // reads the type as field 0 and the package code as field 1.
                auto q = Nyit(L("select c.cikktipus, rc.csomagkod from mrrakhelycikk rc join mrcikk c on"
                                " c.kod=rc.mrcikk where rc.mrrakhely = any(cast(:k as integer[])) and not rc.teszt"
                                " order by rc.kod"),
                              {{"k", k}});
                // Five packages go through without a question; the sixth brings one up. This
                // counts packages, whereas the earlier question counted locations, and a single
                // location may hold many. A No returns normally, so no error is shown.
                if (q->RecordCount() > 5
                    && !frmTervixMsgDialog::TervixQuestion(
                        Format(L("Összesen %d csomag kitárolási listára vételét kezdeményezte,\rfolytatja?"),
                               {q->RecordCount()})))
                    return;
                // The date is taken once, so packages handled around midnight still get the same
                // day.
                const TDateTime ma = Date();
                for (; !q->Eof(); q->Next()) {
                    int terv = 0;
                    // The additions share the transaction tr. A package that cannot be added
                    // raises an exception, which ends the loop and leaves the handling of the
                    // earlier additions to Muvelet.
                    if (!MR::mrCsomagKitarolasiListahozAd(tr, q->Fields()[0]->AsInteger(), q->Fields()[1]->AsInteger(),
                                                          false, ma, 0, true, terv))
                        throw Exception(L("Sikertelen kitárolási listára vétel"));
                }
            });
}

void _RakhelyCimkek(QObject* Sender)
{
    const QString nev = L("_RakhelyCimkek");
    frmTervixSQLFuttatas::AdatforrasEllenorzes(nev, Sender, {L("kod")});
    // Labels are made for the current row of the list, not for the selected rows, so neither
    // Kijeloltek nor EgyKijelolt is used.
    TDataSet* lista = Lista(Sender);
    if (lista->IsEmpty())
        return;
    try {
        auto q = Nyit(mrRakhelyTartalomSQL(), {{"rakhely", lista->FieldByName(L("kod"))->AsInteger()}});
        if (q->Eof()) {
            frmTervixMsgDialog::TervixShowMessage(L("Nincs tárolt elem ezen a rakhelyen!"));
            return;
        }
        QStringList kodok;
        // Packages of other element types are passed over without a message.
        for (; !q->Eof(); q->Next())
            if (q->FieldByName(L("cikktipus"))->AsInteger() == MR::etAlapanyag)
                kodok << q->FieldByName(L("csomagkod"))->AsString();
        // The printing function is supplied from elsewhere and may be unset. It is called once
        // with the whole list of codes, and not at all when the list is empty.
        const auto& nyomtatas = TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa;
        if (!kodok.isEmpty() && nyomtatas)
            nyomtatas(kodok);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("TMagasRaktarData._RakhelyCimkek: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace MRRakhelyLista
