// TTervixBizonylatGenerator: the check of a voucher before it is saved.

#include "stock/engine/tervixbizonylatgenerator.h"

#include "stock/engine/tervixbizonylatgenerator_p.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixtekercsek.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"

namespace BG = TervixBizonylatGeneratorBelso;

namespace {

// Checks a buffered stock voucher before it is saved and writes nothing to the database through
// the statements here; the first rule broken ends the check with an exception. The check first
// gathers the distinct articles and refreshes their summaries, then compares the movement type
// with the direction held by the generator, then reads the named packages in one query. Only after
// that are the lines walked, because each line is judged against those summaries and that package
// snapshot. Receipts may also run a search for an outside identifier already in use, which can put
// a question to the user. The head fields come last.
bool Hasznalhato(int Allapot)
{
    switch (Allapot) {
    // The usable package states. The duplicate search in Kulso_Azo_Ismetlodes_Ellenorzese spells
    // out the same seven numbers in its SQL, so a change to one list has to be made in the other
    // as well.
    case 1: case 5: case 60: case 70: case 72: case 90: case 92:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Needs a voucher already started, since FMozgasKod and FIrany are compared and used here but not
// set. Besides passing or throwing, it leaves FCikk_Kodok, the article summaries and
// F->Pillanatkep newly filled, and it moves the cursor of the line buffer to its end.
// aTerheles_Tetel_Kod names the charge item that the issued packages must cover; zero or less
// skips that test.
void TTervixBizonylatGenerator::Eloellenorzes_Mentesre(int aTerheles_Tetel_Kod)
{
    BG::Log(BG::L("Bizonylat előellenőrzés kezdete."));
    // Drops summaries held from earlier work, so the tests below rest on figures read during this
    // check.
    F->CikkInfok.clear();
    TTervixClientDataSet* t = F->Tetel;
    if (!t->Active() || t->RecordCount() == 0)
        throw Exception(BG::L("A bizonylatnak egy tétele sincsen!"));

    BG::Log(BG::L("Cikkek ellenőrzése."));
    FCikk_Kodok.clear();
    for (t->First(); !t->Eof(); t->Next()) {
        // Going through an integer gives each code a single spelling, so the text comparison in
        // the list finds every repeat.
        const QString k = QString::number(t->FieldByName(QStringLiteral("cikk_kod"))->AsInteger());
        if (!FCikk_Kodok.contains(k))
            FCikk_Kodok << k;
    }
    TervixBizonylatGenerator::Cikkek_Onellenorzese(FCikk_Kodok);
    Cikk_Infok_Ujraolvasasa();

    for (const QString& k : std::as_const(FCikk_Kodok)) {
        const TTervixCCSIRekord info = GetCikkInfo(k.toInt());
        // Types other than 50 and 100 are refused only when IsAlabontasosKeszlet is true;
        // otherwise this loop lets any type pass.
        if (info.Csomag_Tipus != 50 && info.Csomag_Tipus != 100
            && TervixCommonTools::IsAlabontasosKeszlet())
            throw Exception(Format(BG::L("Egy cikken (kód: %d; cikkszám: %s) érvénytelen csomag típus kód (%d) szerepel!"),
                                   {info.Cikk_Kod, info.CikkSzam, info.Csomag_Tipus}));
    }

    BG::LogFmt(BG::L("A mozgás változás ellenőrzése: %d"), {FMozgasKod});
    // The movement type is opened again because it may have been edited while the voucher was
    // being filled in, and the lines were entered under the old direction.
    F->Mozgas->Megnyitas_Koddal2(FMozgasKod, true);
    {
        const int km = F->Mozgas->daIrany();
        // Only the sign counts: a stored direction of 5 becomes 1 and -2 becomes -1, which makes
        // it comparable with FIrany.
        const int irany = km > 0 ? 1 : (km < 0 ? -1 : 0);
        const bool besz = F->Mozgas->daBeszerzes();
        if (irany != FIrany || besz != FBeszerzes_Tipusu)
            throw Exception(Format(
                BG::L("A mozgásnem legalább 1 lényegi jellemzője megváltozott a bizonylat rögzítése közben (irány: %d vs. %d vagy beszerzés: %s vs. %s)!"),
                {irany, FIrany, BG::IgenNem(besz), BG::IgenNem(FBeszerzes_Tipusu)}));
    }
    if (Gyartaskozi_Kivezetes && FIrany != -1)
        throw Exception(BG::L("Gyártásközi kivezetés módot csak negatív mozgásnál lehet használni!"));

    // The packages named by the lines, in one query.
    QStringList kodSzovegek;
    QList<int> kodok;
    for (t->First(); !t->Eof(); t->Next()) {
        const QString ck = t->FieldByName(QStringLiteral("csomag_kod"))->AsString();
        // A virtual line carries only a local code, so there is no stored package to fetch for it.
        if (Ez_Virtualis_Csomag(ck))
            continue;
        kodSzovegek << ck;
    }
    BG::Log(BG::L("Ellenőrizzük a csomagokat. Lekérés ezen kódokra: ") + kodSzovegek.join(QLatin1Char(',')));
    for (const QString& ck : std::as_const(kodSzovegek)) {
        int k = 0;
        // Every code is parsed before the query runs, so a malformed one stops the check here. It
        // also means the toInt in the lookup below cannot turn bad text of a listed code into 0.
        if (!BG::EgeszSzam(ck, k))
            throw Exception(Format(BG::L("Érvénytelen csomag kód (\"%s\")!"), {ck}));
        kodok << k;
    }
    F->Pillanatkep = BG::Csomagok_Olvasasa(kodok);
    // Returns a reference into the snapshot, valid only while F->Pillanatkep is left unchanged. A
    // code that the query did not return raises instead of yielding an empty package.
    auto csomag = [this](const QString& ck) -> const TGenCsomagAdat& {
        const auto it = F->Pillanatkep.constFind(ck.toInt());
        if (it == F->Pillanatkep.constEnd())
            throw Exception(Format(BG::L("Nem találom az adott csomag kódot (%s) a lekérdezett adathalmazban!"), {ck}));
        return it.value();
    };

    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const QStringList selejtRaktarak = tekercses ? TervixBizonylatGenerator::Selejt_Raktarkodok() : QStringList();
    // Projected stock per article, carried from line to line, so that several lines of one article
    // are judged by their sum.
    QHash<int, double> vetitett;
    BG::Log(BG::L("Ellenőrzés."));
    for (t->First(); !t->Eof(); t->Next()) {
        const int cikk = t->FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
        BG::LogFmt(BG::L("Cikk: %d"), {cikk});
        const TTervixCCSIRekord info = GetCikkInfo(cikk);
        const double menny = BG::R4(t->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        const QString ck = t->FieldByName(QStringLiteral("csomag_kod"))->AsString();
        const bool virt = Ez_Virtualis_Csomag(ck);
        if (FIrany == -1) {
            if (Gyartaskozi_Kivezetes && t->FieldByName(QStringLiteral("csomag_tipus"))->AsInteger() != 100)
                throw Exception(BG::L("Gyártásközi kivezetés csak sarzs cikkeknél lehetséges!"));
            // The first line of an article starts from its summary, later ones from the previous
            // result. With 10 in stock and lines of 6 and 5, the first leaves 4 and the second
            // gives -1, which raises. Reaching exactly 0 is allowed.
            const double elozo = vetitett.contains(cikk) ? vetitett.value(cikk) : info.Mennyiseg;
            const double uj = BG::R4(elozo - menny);
            vetitett.insert(cikk, uj);
            if (uj < 0)
                throw Exception(Format(
                    BG::L("A cikk (kód: %d; cikkszam: %s) készlet a bizonylat rögzítésével nulla alá csökkenne (%f)!"),
                    {cikk, info.CikkSzam, uj}));
        }
        // Compares the package type stored in the line with the one just read for the article.
        TervixBizonylatGenerator::Csomag_Tipus_Valtozas_Ellenorzes(
            t->FieldByName(QStringLiteral("csomag_tipus"))->AsInteger(), info.Csomag_Tipus);
        BG::Log(Format(BG::L("Csomag kód: %s"), {ck}) + BG::L(" Virtuális: ") + BG::IgenNem(virt));
        if (!virt) {
            const TGenCsomagAdat& cs = csomag(ck);
            if (cs.Cikk_Kod != cikk)
                throw Exception(Format(BG::L("A tétel cikke nem egyezik a csomag cikkel (kód: %d <> %d)!"),
                                       {cs.Cikk_Kod, cikk}));
            // Issues and neutral movements need a usable package. A receipt accepts two further
            // states: 50, and 0 after the duplicate search.
            if (FIrany != 1) {
                if (!Hasznalhato(cs.Allapot))
                    throw Exception(BG::L("A tétel állapota nem aktív!"));
            } else if (cs.Allapot == 0) {
                // The search looks only among usable states, so this package, being in state 0,
                // cannot be reported as its own duplicate.
                Kulso_Azo_Ismetlodes_Ellenorzese(cs.Kulso_Azo, false);
            } else if (cs.Allapot != 50 && !Hasznalhato(cs.Allapot)) {
                throw Exception(BG::L("A tétel állapota nem aktív!"));
            }
            BG::Log(BG::L(" - kész."));
        }
        if (FIrany == 1) {
            BG::Log(BG::L("Pozitív irány."));
            // A virtual line has no package record yet, so its outside identifier and warehouse
            // are taken from the line itself.
            if (virt) {
                Kulso_Azo_Ismetlodes_Ellenorzese(t->FieldByName(QStringLiteral("kulso_azo"))->AsString(), true);
                TField* rk = t->FieldByName(QStringLiteral("mrraktar_kod"));
                if (tekercses && !info.Auto && !rk->IsNull()
                    && selejtRaktarak.contains(QString::number(rk->AsInteger())))
                    throw Exception(BG::L("Egy csomag selejt raktárba lenne bevételezve!"));
            } else {
                BG::Log(BG::L("Csomag növelés ellenőrzés."));
                const TGenCsomagAdat& cs = csomag(ck);
                // A receipt into an existing package may refill it up to its original quantity but
                // no further. With an original of 100 and 80 present, adding 20 passes and adding
                // 25 raises.
                const double uj = BG::R4(BG::R4(cs.Mennyiseg) + menny);
                if (BG::R4(cs.Eredeti_Mennyiseg) < uj)
                    throw Exception(Format(
                        BG::L("Az adott tétel (kód: %d, azo: %s) új mennyisége túllépné az eredetit (%f > %f)!"),
                        {cs.Kod, cs.Azonosito, uj, BG::R4(cs.Eredeti_Mennyiseg)}));
            }
        }
        // Must stay ahead of the package lookup in the usage check below: on an issue, a virtual
        // code would have no entry in the snapshot.
        if (FIrany == -1 && !info.Auto && virt)
            throw Exception(BG::L("A nem automatikus csomagkezelés negatív irányban nem használhat virtuális tételeket!"));
        // Zero means no parent was given. The tests sit inside the line loop, yet the query runs
        // only once, because a voucher with more than one line is refused during the first pass.
        if (Szulo_Csomag_Kod > 0) {
            if (FIrany != 1)
                throw Exception(BG::L("Szülő csomag kód csak pozitív irányban beállítható!"));
            if (!TervixQuery::SQLHasRows(QStringLiteral("select 1 from cikk_csomag where kod = :kod"),
                                         {QStringLiteral("kod")}, {Szulo_Csomag_Kod}))
                throw Exception(Format(BG::L("A szülő csomag kód érvénytelen (kód: %d)!"), {Szulo_Csomag_Kod}));
            if (t->RecordCount() > 1)
                throw Exception(BG::L("Szülő csomag csak 1 létrehozandó tételre alkalmazható!"));
        }
        // Covers neutral movements as well as issues. Articles with automatic package handling are
        // left out, since their lines need not name a package.
        if (FIrany != 1 && !info.Auto) {
            BG::Log(BG::L("Felhasználás."));
            const TGenCsomagAdat& cs = csomag(ck);
            if (!Hasznalhato(cs.Allapot))
                throw Exception(BG::L("Az adott csomag már nem aktív!"));
            // The package must hold at least the quantity of the line; taking all of it is
            // allowed.
            if (BG::R4(cs.Mennyiseg) < menny)
                throw Exception(Format(
                    BG::L("Az adott tétel mennyisége már nem elengendő az igényelt mennyiség kiadáshoz (%f < %f)!"),
                    {BG::R4(cs.Mennyiseg), menny}));
            // When the issue serves a charge item, the reservation on the package must cover the
            // charged quantity: a charge of 50 against a reservation of 40 raises, while 50
            // against 50 passes. A charge item that no longer exists is stopped by
            // OpenAndCheckNotEmpty.
            if (aTerheles_Tetel_Kod > 0) {
                TPgQuery tq;
                tq.SetConnection(BG::Kapcsolat());
                tq.SetSQLText(QStringLiteral("select * from terhel_csomag where kod = :kod"));
                tq.ParamByName(QStringLiteral("kod"))->SetValue(aTerheles_Tetel_Kod);
                kxdstools::OpenAndCheckNotEmpty(&tq, BG::L("terhelés tétel"));
                const double tm = tq.FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
                if (BG::R4(cs.Szamitott_Foglalas) < BG::R4(tm))
                    throw Exception(Format(BG::L("Az adott tétel terhelése nagyobb, mint a foglalás! (%f < %f)"),
                                           {BG::R4(cs.Szamitott_Foglalas), BG::R4(tm)}));
            }
        }
    }

    BG::Log(BG::L("Bizonylat fej mező ellenőrzés."));
    TDataSet* f = F->Fej;
    // The date is required even when Extra_Parametereket_Ne_Ellenorizze switches off the two tests
    // that follow.
    if (f->FieldByName(QStringLiteral("datum"))->IsNull())
        throw Exception(BG::L("A bizonylat dátum hiányzik!"));
    if (!Extra_Parametereket_Ne_Ellenorizze) {
        // Null, blank text and "0" all count as not filled in, so a code field left at zero does
        // not satisfy a movement that asks for it.
        auto ures = [f](const char* n) {
            TField* m = f->FieldByName(QString::fromLatin1(n));
            return m->IsNull() || m->AsString().trimmed().isEmpty() || m->AsString() == QLatin1String("0");
        };
        if (F->Mozgas->daTaskat_Ker() && ures("taska"))
            throw Exception(BG::L("A bizonylat táska hiányzik, pedig a mozgás megköveteli a megadását!"));
        if (F->Mozgas->daPartnert_Ker() && ures("partner"))
            throw Exception(BG::L("A bizonylat partner hiányzik, pedig a mozgás megköveteli a megadását!"));
    }
    BG::Log(BG::L("Bizonylat előellenőrzés vége."));
}

// Looks for usable packages whose outside identifier resembles the one being received. It returns
// silently when the option is off or nothing is found; otherwise it lists the matches and either
// raises or asks, depending on whether a transaction is open. aVirtualis affects only the log.
void TTervixBizonylatGenerator::Kulso_Azo_Ismetlodes_Ellenorzese(const QString& aKulso_Azo, bool aVirtualis)
{
    if (!TervixCommonTools::IsTekercsesNyomda() || !Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora)
        return;
    BG::Log(BG::L("Külső azonosító ismétlődés ellenőrzése."));
    BG::Log(BG::L("Virtuális tétel: ") + BG::IgenNem(aVirtualis));
    const QString azo = aKulso_Azo.trimmed();
    BG::Log(BG::L("Külső azo: ") + azo + BG::L("; Hossz: ") + QString::number(azo.size()));
    const int hossz = TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza;
    // An identifier shorter than the configured barcode length is not searched for; with a length
    // of 13, one of 12 characters returns here.
    if (azo.isEmpty() || azo.size() < hossz)
        return;
    QString kulcs;
    TervixBizonylatGenerator::Vonalkod_Csomagkodda(azo.toUpper().trimmed(), false, false, kulcs);
    BG::Log(BG::L("Hasonlóak keresése."));
    TPgQuery q;
    q.SetConnection(BG::Kapcsolat());
    // The left join keeps a matching package in the list even if its article row is absent. The
    // escape clause makes the backslash the escape character of the pattern, so the pattern has to
    // be built with the same one.
    q.SetSQLText(QStringLiteral(
        "select cs.csomag_azonosito, cs.mennyiseg, cs.kulso_azo, c.cikkszam, c.y, c.suly, c.nev"
        " from cikk_csomag cs left join cikk c on c.kod = cs.cikk_kod"
        " where cs.kulso_azo like :minta escape '\\' and cs.allapot in (1, 5, 60, 70, 72, 90, 92)"
        " order by cs.kod"));
    q.ParamByName(QStringLiteral("minta"))->SetValue(TervixQuery::SQLLikeMinta(kulcs, false, true));
    q.Open();
    BG::Log(BG::L("DB: ") + QString::number(q.RecordCount()));
    if (q.RecordCount() == 0)
        return;
    QString uz = BG::L("A következő tekercs(ek) már léteznek a rendszerben azonos/hasonló vonalkóddal (") + kulcs
                 + BG::L(").") + BG::L("\r\n\r\n");
    for (; !q.Eof(); q.Next()) {
        auto s = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n))->AsString(); };
        uz += BG::L("\r\n") + BG::L("Azo: ") + s("csomag_azonosito") + BG::L(" Mennyiség: ") + s("mennyiseg") + BG::L(" Vonalkód: ")
              + s("kulso_azo") + BG::L("\r\n") + BG::L("Cikk: ") + s("cikkszam") + BG::L(" (") + s("y") + BG::L(", ") + s("suly")
              + BG::L("gr) ") + s("nev") + BG::L("\r\n\r\n");
    }
    uz = uz.trimmed();
    BG::Log(uz);
    // Inside a transaction no question is asked, since waiting for an answer would keep the
    // transaction and its locks open. The match then stops the voucher, with the list as the error
    // text.
    if (BG::Kapcsolat()->InTransaction())
        throw Exception(uz);
    // Answering No raises the engine's own exception class, so callers can tell a user's refusal
    // from a failed check. Yes lets the check carry on with the next test.
    if (!frmTervixMsgDialog::TervixQuestion(uz + BG::L("\r\n") + BG::L("Ennek ellenére folytatja a műveletet?")))
        throw EBizonylat_Megszakitas_Exception(BG::L("Felhasználói megszakítás!"));
    BG::Log(BG::L("Ellenőrzés vége."));
}
