// Package merge and requalification to raw material.

#include "finishedgoods/karucsomag_listaform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "ui/frmgetvalue.h"

#include <QDate>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

using keszarubelso::Ertek;
using keszarubelso::SajatTranzakcioban;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using keszarudatamodule::CsomagSzamSzoveg;
using keszarudatamodule::IntArrayVesszovel;
using keszarudatamodule::IntTomb;
using keszarudatamodule::KaruAlapertelmezettRaktarRakhely;
using keszarudatamodule::KeszaruCikkKeszletModositas;
using keszarudatamodule::MozgasAtcsomagolas;
using keszarudatamodule::MozgasAtminosites;
using keszarudatamodule::UjKeszaruBizonylatFej;

namespace karucsomag_listaform {

namespace {

using TervixRovid::R4;

void Uzenet(const QString& aSzoveg) { frmTervixMsgDialog::TervixShowMessage(aSzoveg); }

// Frees the active allocations of the packages, which the caller has
// locked: their log rows, then their order lines, each in key order, and
// the items' stock rows last (the lock order of every finished-goods
// booking).
void KiutalasokFelszabaditasa(const QVector<int>& aCsomagok)
{
    // The columns of one allocation log row that the updates need: its key, the order line it
    // belongs to, the item of its package and the allocated quantity. The initialisers below
    // follow the column order of the select, so the two must change together.
    struct TNaplo {
        int Kod, Rendeltet, Cikk;
        double M;
    };
    QVector<TNaplo> naplok;
    QVector<int> sorok;
    // The rows are collected first and booked afterwards. The lock covers the log rows only (of
    // n); the joined package rows are expected to be locked already.
    for (auto q = Nyit(L("select n.kod, n.rendeltet, cs.cikk, n.mennyiseg from karukiutalasnaplo n join karucsomag cs"
                         " on cs.kod = n.csomag where n.csomag = any(cast(:lista as integer[])) and n.aktiv = 1 order by"
                         " n.kod for update of n"),
                       {{"lista", IntTomb(aCsomagok)}});
         !q->Eof(); q->Next()) {
        naplok.push_back({q->Fields()[0]->AsInteger(), q->Fields()[1]->AsInteger(), q->Fields()[2]->AsInteger(),
                          q->Fields()[3]->AsFloat()});
        sorok << q->Fields()[1]->AsInteger();
    }
    // Without active allocations there is nothing to give back, and the empty arrays never reach
    // the updates.
    if (naplok.isEmpty())
        return;
    // Opened for its row locks alone, the result is not read. Several log rows may name the same
    // order line; a repeated key in the list does no harm to = any.
    Nyit(L("select kod from karurendeltet where kod = any(cast(:lista as integer[])) order by kod for update"),
         {{"lista", IntTomb(sorok)}});
    // The log rows closed by one statement, the order lines given back their
    // allocated quantities by another.
    std::map<int, double> cikkek;
    // Parallel arrays: element i of rendeltetek and element i of mennyisegek come from the same
    // log row, and unnest pairs them by position. The map adds up the quantities per item and
    // keeps the items in key order for the last loop.
    std::vector<int> kodok, rendeltetek;
    std::vector<double> mennyisegek;
    for (const TNaplo& n : naplok) {
        kodok.push_back(n.Kod);
        rendeltetek.push_back(n.Rendeltet);
        mennyisegek.push_back(n.M);
        cikkek[n.Cikk] += n.M;
    }
    Kapcsolat()->ExecSQL(QStringLiteral("update karukiutalasnaplo set aktiv = 0 where kod = any($1)"), {PgIntArray(kodok)});
    // The sum per order line is needed because update ... from changes a target row once, even
    // when several source rows match it. With 500 allocated and two log rows of 100 and 50 on the
    // same line, the group gives 150 and the line drops to 350; without it only one of the two
    // would be taken off.
    Kapcsolat()->ExecSQL(QStringLiteral("update karurendeltet r set kiutalt = tervix_r4(r.kiutalt - u.m) from (select sor,"
                                        " sum(m) m from unnest($1, $2) u(sor, m) group by sor) u where r.kod = u.sor"),
                         {PgIntArray(rendeltetek), PgFloatArray(mennyisegek)});
    // One stock call per item: log rows of 100 and 50 for the same item arrive as a single change
    // of -150.
    for (const auto& [cikk, m] : cikkek)
        KeszaruCikkKeszletModositas(cikk, false, 0, -m);
}

// The packages, locked, in key order; refuses packages that are gone or
// hold no stock any more.
std::unique_ptr<TTervixQuery> Csomagok(const QVector<int>& aCsomagok)
{
    // Locking in key order lets two bookings with overlapping packages wait for each other instead
    // of deadlocking. Only the package rows are locked (of cs), not the items. A null listaardb
    // reads as 1, while a stored 0 stays 0 and has to be handled by whoever divides by it.
    auto q = Nyit(L("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, cs.cikkbeszarnetto,"
                    " cs.cikkbeszdeviza, cs.arfolyam, cs.paletta, cs.taskaszam, cs.csomagszam, cs.szulocsomag,"
                    " cs.beszallito, cs.aktiv, cs.csomagdatum, coalesce(c.listaardb, 1) listaardb from karucsomag cs"
                    " join karucikk c on c.kod = cs.cikk where cs.kod = any(cast(:lista as integer[]))"
                    " order by cs.kod for update of cs"),
                  {{"lista", IntTomb(aCsomagok)}});
    int db = 0;
    // The loop counts the rows and checks them in the same pass; the check runs after the lock, so
    // a package closed by another workstation while this one waited is caught here.
    for (q->First(); !q->Eof(); q->Next(), ++db)
        if (q->FieldByName(QStringLiteral("aktiv"))->AsInteger() != 1)
            throw Exception(L("Csak aktív csomag választható: ") +
                            CsomagSzamSzoveg(q->FieldByName(QStringLiteral("csomagszam"))->AsString(),
                                             q->FieldByName(QStringLiteral("kod"))->AsInteger()));
    // The query returns each package once, so a key listed twice is refused too: for 7, 7 one row
    // stands against a size of 2.
    if (db != aCsomagok.size())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
    // The callers read the first row, or loop from the current one, without rewinding, so the
    // query has to be handed over standing on the lowest key.
    q->First();
    return q;
}

// Shorthands that read a column of the row the query stands on; the name must match a column or
// alias of its select.
int Mezo(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsInteger(); }
double Szam(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsFloat(); }
QString Szoveg(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); }

}  // namespace

// Frees a single allocation in the same order as the batch above: log row, order line, then the
// item's stock row. No transaction is opened here, so the row lock protects the following updates
// only when the caller has one running.
void KiutalasFelszabaditas(int aNaploKod)
{
    auto n = Nyit(L("select n.rendeltet, n.mennyiseg, cs.cikk from karukiutalasnaplo n join karucsomag cs on"
                    " cs.kod = n.csomag where n.kod=:kod and n.aktiv=1 for update of n"),
                  {{"kod", aNaploKod}});
    // A log row that is missing or already closed ends the call quietly, so freeing the same
    // allocation twice does not lower the order line twice.
    if (n->Eof())
        return;
    const double m = n->Fields()[1]->AsFloat();
    Vegrehajt(L("update karukiutalasnaplo set aktiv=0 where kod=:kod"), {{"kod", aNaploKod}});
    Vegrehajt(L("update karurendeltet set kiutalt = tervix_r4(kiutalt - :m) where kod=:kod"),
              {{"m", m}, {"kod", n->Fields()[0]->AsInteger()}});
    KeszaruCikkKeszletModositas(n->Fields()[2]->AsInteger(), false, 0, -m);
}

// The interactive half of the merge: it checks, asks and collects the PO number, then hands the
// booking to Osszevonas. The questions come before the transaction, so no package stays locked
// while a dialog waits. A refusal, a cancelled dialog or a failed booking gives false; an empty
// selection and missing default places raise.
bool Keszaru_Csomag_Osszevonas(const QVector<int>& aCsomagok)
{
    if (aCsomagok.isEmpty())
        throw Exception(L("Nem választott csomagot!"));
    const QString lista = IntTomb(aCsomagok);
    // An early test, so the user is told before answering any questions. It runs without locks,
    // which is why Osszevonas repeats it. Packages that no longer exist count as 0 and pass here;
    // Csomagok refuses them later.
    if (Ertek(L("select count(distinct cikk) from karucsomag where kod = any(cast(:lista as integer[]))"),
              {{"lista", lista}})
            .toInt() >= 2) {
        Uzenet(L("Csak azonos cikkhez tartozó csomagok vonhatóak össze!"));
        return false;
    }
    bool vanTaska = true;
    // count(distinct) skips nulls, so the coalesce makes a missing job-bag number count as a value
    // of its own: packages with T1 and null give 2, not 1, and are treated as differing.
    if (Ertek(L("select count(distinct coalesce(taskaszam,'-')) from karucsomag where kod = any(cast(:lista as"
                " integer[]))"),
              {{"lista", lista}})
            .toInt() > 1) {
        // Under the Csalad1 profile differing job-bag numbers end the merge; elsewhere the user
        // may go on, and vanTaska = false then leaves the new package without one.
        if (TNyomdaProfil::Aktualis().Csalad1()) {
            Uzenet(L("Csak azonos táskaszámhoz tartozó csomagok vonhatóak össze!"));
            return false;
        }
        if (!frmTervixMsgDialog::TervixQuestion(L("Eltérő táskaszámokhoz tartozó csomagok összevonásakor az új"
                                                  " csomagnak nem lesz táskaszáma!\rEnnek ellenére folytatja?")))
            return false;
        vanTaska = false;
    }
    // The default places serve only as a condition here. The new package is put where the first of
    // the old ones lies, not into these.
    int alapRaktar = 0, alapRakhely = 0;
    if (!KaruAlapertelmezettRaktarRakhely(alapRaktar, alapRakhely))
        throw Exception(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
    if (!frmTervixMsgDialog::TervixQuestion(L("A csomagok összevonásával a kapcsolódó kiutalások megszűnnek!\r"
                                              "Ennek ellenére folytatja?")))
        return false;
    // The dialog is prefilled with the first PO number found in key order: if package 5 has none
    // and package 8 has A12, A12 is offered. The user may overwrite it.
    QString po = Ertek(L("select kulsomegrszam from karucsomag where kod = any(cast(:lista as integer[])) and"
                         " coalesce(kulsomegrszam, '') <> '' order by kod limit 1"),
                       {{"lista", lista}})
                     .toString();
    if (!frmGetValue::GetStringValue(L("Adja meg az összevonás után létrejövő csomag PO számát"), L("PO szám:"), po,
                                     50, false, true))
        return false;
    Naploz(L("-- Keszaru_Csomag_Osszevonas --"));
    TWaitCursor homokora;
    TOsszevont r;
    // A failed booking is written to the log and reported to the caller as false; no message is
    // shown at this point.
    try {
        r = SajatTranzakcioban([&](TPgTransaction& tr) { return Osszevonas(tr, {aCsomagok, po, vanTaska}); });
    } catch (const Exception& E) {
        NaplozHiba(L("-- Keszaru_Csomag_Osszevonas sikertelen: ") + E.Message());
        return false;
    }
    Uzenet(L("A csomagok összevonása sikeresen megtörtént és a(z) ") + r.RaktarNev +
           L(" raktárban került regisztrálásra!") + L("\rÚj csomag: ") + r.Csomagszam + L("\r  ezekből: ") + r.Kodok);
    return true;
}

// The booking half, run in the caller's transaction. Locking the packages comes first, because
// freeing the allocations and summing the quantities both rely on rows that nobody else can
// change. The new package must exist before the voucher lines, which refer to its key.
TOsszevont Osszevonas(TPgTransaction& aTr, const TOsszevonas& aMit)
{
    return keszarubelso::Konyveles(aTr, [&] {
        const QString lista = IntTomb(aMit.Csomagok);
        TOsszevont r;
        auto cs = Csomagok(aMit.Csomagok);
        QStringList k;
        for (; !cs->Eof(); cs->Next())
            k << QString::number(Mezo(cs.get(), "kod"));
        r.Kodok = k.join(QStringLiteral(", "));
        // The key loop ran to the end, so the query is rewound; from here on Mezo and Szam read
        // the package with the lowest key, the model for the new one.
        cs->First();
        // Read after the lock: the packages of one item only.
        if (Ertek(L("select count(distinct cikk) from karucsomag where kod = any(cast(:lista as integer[]))"),
                  {{"lista", lista}})
                .toInt() >= 2)
            throw Exception(L("Csak azonos cikkhez tartozó csomagok vonhatóak össze!"));
        KiutalasokFelszabaditasa(aMit.Csomagok);
        const int fej = UjKeszaruBizonylatFej(MozgasAtcsomagolas, QString(), QString(),
                                              QString::number(k.size()) + L(" csomag összevonása (") + r.Kodok +
                                                  QStringLiteral(")"),
                                              0, QString());
        // Summed after the lock, so the total agrees with the quantities that the lines below take
        // out.
        const double osszes = Ertek(L("select sum(mennyiseg) from karucsomag where kod = any(cast(:lista as"
                                      " integer[]))"),
                                    {{"lista", lista}})
                                  .toDouble();
        // Only the Csalad1 profile draws a separate package number; otherwise csomagszam is stored
        // as null and the displayed number is formed with the new key.
        const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
        QString azo;
        if (csalad1)
            TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(3, azo);
        const int cikk = Mezo(cs.get(), "cikk"), raktar = Mezo(cs.get(), "raktar"), rakhely = Mezo(cs.get(), "rakhely");
        // Place, purchase prices, exchange rate and pallet are copied from the lowest-key package,
        // not averaged; only the quantity is the total, for example 300 + 200 = 500. The case has
        // no else, so without the flag taskaszam becomes null.
        r.Csomag = Ertek(L("insert into karucsomag (cikk, raktar, rakhely, cikkbeszarnetto, cikkbeszdeviza, arfolyam,"
                           " paletta, mennyiseg, taskaszam, kulsomegrszam, csomagszam) select cikk, raktar, rakhely,"
                           " cikkbeszarnetto, cikkbeszdeviza, arfolyam, paletta, :mennyiseg, case when :taska then"
                           " taskaszam end, :po, :szam from karucsomag where kod=:elso returning kod"),
                         {{"mennyiseg", R4(osszes)},
                          {"taska", aMit.Taskaszam},
                          {"po", aMit.Po},
                          {"szam", csalad1 ? QVariant(azo) : QVariant()},
                          {"elso", Mezo(cs.get(), "kod")}})
                       .toInt();
        r.Csomagszam = CsomagSzamSzoveg(azo, r.Csomag);
        r.RaktarNev = Ertek(L("select nev from karuraktar where kod=:kod"), {{"kod", raktar}}).toString();
        // The line books the new package where it lies; the old ones go out
        // where they lie, all lines by one statement, and the old packages
        // close by one update.
        std::vector<keszarudatamodule::TKeszaruTetelSor> sorok{{cikk, r.Csomag, rakhely, raktar, osszes, 0,
                                                                Mezo(cs.get(), "listaardb"),
                                                                Szam(cs.get(), "cikkbeszarnetto"), 0}};
        // Starts at the first row, where the query still stands. The lines balance out: for
        // packages of 300 and 200 they are +500, -300 and -200.
        for (; !cs->Eof(); cs->Next())
            sorok.push_back({cikk, Mezo(cs.get(), "kod"), Mezo(cs.get(), "rakhely"), Mezo(cs.get(), "raktar"),
                             -Szam(cs.get(), "mennyiseg"), 0, Mezo(cs.get(), "listaardb"),
                             Szam(cs.get(), "cikkbeszarnetto"), 0});
        keszarudatamodule::UjKeszaruBizonylatSorok(fej, sorok, true);
        // The Csalad5012 profile also clears the quantity of the closed packages; the others keep
        // the last quantity on the inactive row.
        Vegrehajt(TNyomdaProfil::Aktualis().Csalad5012()
                      ? L("update karucsomag set aktiv=0, mennyiseg=0 where kod = any(cast(:lista as integer[]))")
                      : L("update karucsomag set aktiv=0 where kod = any(cast(:lista as integer[]))"),
                  {{"lista", lista}});
        // A false result is turned into an exception, so the merge cannot end as a success with a
        // stock that was not recalculated.
        if (!keszarudatamodule::KeszletUjraszamolas(aTr, cikk))
            throw Exception(L("A készlet újraszámolása nem sikerült!"));
        return r;
    });
}

// The interactive half of the requalification: it finds the target article, checks it, asks for
// confirmation and, for a single package, the quantity, then leaves the booking to Atminosites.
// Most refusals show a message and return false; an empty selection or vanished packages raise.
bool Keszaru_Csomag_AlapanyaggaMinosites(const QVector<int>& aCsomagok)
{
    if (aCsomagok.isEmpty())
        throw Exception(L("Nem választott csomagot!"));
    const QString lista = IntTomb(aCsomagok);
    Naploz(L("Keszaru_Csomag_AlapanyaggaMinosites: ") + IntArrayVesszovel(aCsomagok));
    const int mozgas = TervixCommonTools::KAdmParam.KeszarubolAlapanyag_mozgasnem;
    if (mozgas == 0) {
        Uzenet(L("Nincs alapértelmezett mozgásnem beállítva az átminősítéshez!"));
        return false;
    }
    int alapRaktar = 0, alapRakhely = 0;
    if (!KaruAlapertelmezettRaktarRakhely(alapRaktar, alapRakhely)) {
        Uzenet(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
        return false;
    }
    QString helyKod = Ertek(L("select nev from mrrakhely where kod=:kod"), {{"kod", alapRakhely}}).toString();
    if (helyKod.isEmpty())
        helyKod = QStringLiteral("N/A");
    const QString raktarKod = QString::number(alapRaktar);
    // Null and 0 both mean that no raw-material article is set, and one such package is enough to
    // refuse the whole selection.
    if (Ertek(L("select count(*) from karucsomag cs join karucikk c on c.kod = cs.cikk where cs.kod = any(cast(:lista"
                " as integer[])) and coalesce(c.kijeloltalapanyag, 0) = 0"),
              {{"lista", lista}})
            .toInt() > 0) {
        Uzenet(L("Csak olyan csomag minősíthető át melynek készárucikkjéhez tartozik kijelölt alapanyag cikk!"));
        return false;
    }
    if (Ertek(L("select count(distinct cikk) from karucsomag where kod = any(cast(:lista as integer[]))"),
              {{"lista", lista}})
            .toInt() >= 2) {
        Uzenet(L("Csak azonos cikkhez tartozó csomagok minősíthetőek át!"));
        return false;
    }
    // The packages share one item by now, so any row will do and limit 1 needs no order.
    auto c = Nyit(L("select c.kod, coalesce(nullif(c.cikkszam, ''), 'N/A'), c.kijeloltalapanyag from karucsomag cs"
                    " join karucikk c on c.kod = cs.cikk where cs.kod = any(cast(:lista as integer[])) limit 1"),
                  {{"lista", lista}});
    // Both counts above are 0 for packages that have been deleted, so those selections get this
    // far and are stopped here.
    if (c->Eof())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
    const int karucikk = c->Fields()[0]->AsInteger(), alapanyag = c->Fields()[2]->AsInteger();
    const QString karuCikkszam = c->Fields()[1]->AsString();
    auto a = Nyit(L("select cikkszam, cikk_csomag_tipus from cikk where kod=:kod"), {{"kod", alapanyag}});
    const QString alapCikkszam = a->Eof() ? QStringLiteral("N/A") : a->Fields()[0]->AsString();
    const int tipus = a->Eof() ? 0 : a->Fields()[1]->AsInteger();
    // An article that does not exist leaves tipus at 0 and is refused by the same test, with N/A
    // in the message.
    if (tipus != 50 && tipus != 100) {
        Uzenet(L("A választott alapanyag cikk (") + alapCikkszam + L(") alábontás típusa nincs beállítva!"));
        return false;
    }
    // With several rows the lowest key is taken; with none, one is created. The key found here is
    // only logged, as the booking is given the article key instead.
    QVariant mrcikk = Ertek(L("select kod from mrcikk where cikktipus=1 and cikk=:cikk order by kod limit 1"),
                            {{"cikk", alapanyag}});
    if (!mrcikk.isValid()) {
        Naploz(L("MrCikk létrehozása: ") + QString::number(alapanyag));
        mrcikk = Ertek(L("insert into mrcikk (cikktipus, cikk, rakodasimod) values (1, :cikk, 2) returning kod"),
                       {{"cikk", alapanyag}});
        Naploz(L(" - kész."));
    }
    Naploz(L("MrCikk kód: ") + mrcikk.toString());
    if (!frmTervixMsgDialog::TervixQuestion(
            L("A kijelölt csomagok átminősítésével azok kivezetésre kerülnek a készáru készletről, majd bevételezésre"
              " kerülnek az alapanyag készletre a készárucikknél meghatározott cikkszámon!\rAz átminősítés során a"
              " kapcsolódó kiutalások megszűnnek!\rEnnek ellenére folytatja?")))
        return false;
    Naploz(L("-- Keszaru_Csomag_AlapanyaggaMinosites indítása"));
    TWaitCursor homokora;
    double egyMennyiseg = 0;
    // Only a single package can be requalified in part; with several, egyMennyiseg stays 0 and is
    // ignored. The upper limit is read without a lock, so Atminosites compares the quantity again
    // with the locked row.
    if (aCsomagok.size() == 1) {
        egyMennyiseg = Ertek(L("select mennyiseg from karucsomag where kod=:kod"), {{"kod", aCsomagok.first()}})
                           .toDouble();
        const double max = egyMennyiseg;
        if (!frmGetValue::GetFloatValue(L("Mekkora mennyiséget kíván átminősíteni"), L("Mennyiség: "), egyMennyiseg,
                                        false, 1.0, max))
            return false;
    }
    Naploz(L("  -- Készáru csomagok kivezetése"));
    TAtminosites mit;
    mit.Csomagok = aCsomagok;
    mit.Mennyiseg = egyMennyiseg;
    mit.Mozgas = mozgas;
    mit.KaruCikk = karucikk;
    mit.Alapanyag = alapanyag;
    mit.KaruCikkszam = karuCikkszam;
    mit.AlapCikkszam = alapCikkszam;
    mit.RaktarKod = raktarKod;
    mit.HelyKod = helyKod;
    // The generator lives outside the transaction's lambda because the codes of the created
    // packages are read from it afterwards.
    TTervixBizonylatGenerator gen;
    QString eredmeny;
    QVector<std::pair<QString, QString>> helyiKodok;
    bool alapanyagSzakasz = false;
    try {
        helyiKodok = SajatTranzakcioban(
            [&](TPgTransaction& tr) { return Atminosites(tr, mit, gen, alapanyagSzakasz); });
    } catch (const Exception& E) {
        NaplozHiba(L("-- Keszaru_Csomag_AlapanyaggaMinosites sikertelen: ") + E.Message());
        // The flag tells how far the booking got: an error in the finished-goods stage is logged
        // and gives false, one in the raw-material stage is logged and passed on to the caller.
        if (alapanyagSzakasz)
            throw;
        return false;
    }
    // Each pair holds the old package's number and the local code it got from the generator. The
    // local code is looked up among the created packages to find the final value; the result goes
    // into the log.
    for (const auto& [szam, helyi] : helyiKodok)
        for (const TKXKeyValueRec& p : gen.Letrehozott_Csomag_Kodok())
            if (p.Key == helyi)
                eredmeny += QStringLiteral("\r") + szam + QStringLiteral(" > ") + p.Value.toString();
    gen.Bizonylat_Elkeszulte_Utani_Muveletek(true);
    Naploz(L("Átminősített csomagok:") + eredmeny);
    return true;
}

// Books both sides in the caller's transaction: the finished goods go out first, then the
// raw-material voucher is built and saved. The stage flag is a reference, so its value reaches the
// caller even when an exception leaves the function.
QVector<std::pair<QString, QString>> Atminosites(TPgTransaction& aTr, const TAtminosites& aMit,
                                                 TTervixBizonylatGenerator& aGen, bool& vAlapanyagSzakasz)
{
    vAlapanyagSzakasz = false;
    return keszarubelso::Konyveles(aTr, [&] {
        QVector<std::pair<QString, QString>> r;
        auto cs = Csomagok(aMit.Csomagok);
        // The allocations are released in full, even when only part of a single package is
        // requalified.
        KiutalasokFelszabaditasa(aMit.Csomagok);
        const int fej = UjKeszaruBizonylatFej(MozgasAtminosites, QString(), QString(),
                                              QString::asprintf("%d csomag, ", int(aMit.Csomagok.size())) +
                                                  aMit.KaruCikkszam + QStringLiteral(" >> ") + aMit.AlapCikkszam,
                                              0, QString());
        // The lines by one statement, the packages lowered by one update.
        std::vector<keszarudatamodule::TKeszaruTetelSor> sorok;
        std::vector<int> kodok;
        std::vector<double> mennyisegek;
        for (; !cs->Eof(); cs->Next()) {
            const int kod = Mezo(cs.get(), "kod");
            const double van = R4(Szam(cs.get(), "mennyiseg"));
            const double q = aMit.Csomagok.size() == 1 ? R4(aMit.Mennyiseg) : van;
            // The isfinite test is needed because a NaN would pass both comparisons. With 500 in
            // the package, 500 is accepted, while 0 and 501 are refused.
            if (!std::isfinite(q) || q <= 0 || q > van)
                throw Exception(L("Hibás átminősítendő mennyiség!"));
            const double arfolyam = Szam(cs.get(), "arfolyam");
            sorok.push_back({aMit.KaruCikk, kod, Mezo(cs.get(), "rakhely"), Mezo(cs.get(), "raktar"), -q, 0,
                             Mezo(cs.get(), "listaardb"), Szam(cs.get(), "cikkbeszarnetto") * arfolyam, 0});
            kodok.push_back(kod);
            mennyisegek.push_back(q);
        }
        keszarudatamodule::UjKeszaruBizonylatSorok(fej, sorok, true);
        // The remainder is rounded before it is compared with 0, so a tiny floating-point residue
        // does not keep an emptied package open. Taking 200 from 500 leaves 300 and the package
        // active; taking all 500 closes it.
        Kapcsolat()->ExecSQL(L("update karucsomag cs set mennyiseg = tervix_r4(cs.mennyiseg - u.q), aktiv = case when"
                               " tervix_r4(cs.mennyiseg - u.q) = 0 then 0 else cs.aktiv end from unnest($1, $2) u(kod,"
                               " q) where cs.kod = u.kod"),
                             {PgIntArray(kodok), PgFloatArray(mennyisegek)});
        if (!keszarudatamodule::KeszletUjraszamolas(aTr, aMit.KaruCikk))
            throw Exception(L("A készlet újraszámolása nem sikerült!"));
        // Set only after the finished-goods stage has gone through; moving it would change which
        // errors the caller passes on.
        vAlapanyagSzakasz = true;
        Naploz(L("  -- Alapanyag csomagok bevételezése"));
        Naploz(L("Bizonylat előkészítése."));
        aGen.Uj_Bizonylat_Keszitese(aMit.Mozgas);
        // The date comes from the database server, so a wrong workstation clock does not affect
        // the voucher.
        aGen.Datum_Mezo()->SetAsDateTime(QDateToDateTime(Ertek(L("select current_date")).toDate()));
        aGen.Megjegyzes_Mezo()->SetAsString(L("Készáru átminősítése alapanyaggá"));
        // The second pass depends on the quantities read before the update. Opening the query
        // again here would find the fully requalified packages inactive.
        for (cs->First(); !cs->Eof(); cs->Next()) {
            const int kod = Mezo(cs.get(), "kod");
            const double q = aMit.Csomagok.size() == 1 ? R4(aMit.Mennyiseg) : R4(Szam(cs.get(), "mennyiseg"));
            const double arfolyam = Szam(cs.get(), "arfolyam");
            const int db = Mezo(cs.get(), "listaardb");
            // The value of one unit: the price is given for listaardb pieces, so 5000 per 1000 at
            // a rate of 2 gives 10. A rate of 0 counts as 1, and a listaardb of 0 gives the value
            // 0 instead of a division by zero.
            const double ertek =
                db != 0 ? Szam(cs.get(), "cikkbeszarnetto") / db * (arfolyam != 0 ? arfolyam : 1.0) : 0.0;
            const QString szam = CsomagSzamSzoveg(Szoveg(cs.get(), "csomagszam"), kod);
            const QString info = L("Csomaginfó\rcikk: ") + QString::number(aMit.KaruCikk) + L("\rszulocsomag: ") +
                                 Szoveg(cs.get(), "szulocsomag") + L("\rbeszallito: ") + Szoveg(cs.get(), "beszallito") +
                                 L("\raktiv: ") + Szoveg(cs.get(), "aktiv") + L("\rcsomagdatum: ") +
                                 Szoveg(cs.get(), "csomagdatum");
            QString ujKod;
            // The call fills ujKod with the local code, which is kept beside the old number so
            // that the caller can match the two after the save.
            aGen.Csomag_Hozzaadasa(aMit.Alapanyag, q, ertek, false, aMit.RaktarKod, aMit.HelyKod, QString(), QString(),
                                   ujKod, szam + L(" készáru csomagból átminősítve"), 0, info, 0);
            r.push_back({szam, ujKod});
        }
        // The raw-material voucher is saved in the same transaction: a refused
        // voucher takes the finished-goods stage back with it.
        aGen.Bizonylat_Mentese(aTr);
        return r;
    });
}

}  // namespace karucsomag_listaform
