// Article numbers and the customer order against the customer engine.
#include "interfaces/kzw/vqnxcikkszamfeladas.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDate>

#include <memory>

namespace VQNXCikkszamFeladas {

namespace {

// Builds article numbers from a category row, asks the customer engine whether they exist, and
// sends it orders, semi-finished articles and documents. The two numbering methods open a
// transaction, lock the category row through KategoriaZarolva, query the engine while that lock is
// held, and commit once the job bag has its number. The order and document methods fill in-memory
// data sets first and hand them to TervixAPI::KZW at the end. Teszt ends each path before anything
// is stored or sent, and Log carries the progress of them all.
TPgConnection* C() { return DefaultPgConnection(); }

struct TKategoria {
    QString Jel;
    // The serial the category has reached; 0 makes UjCikkszam start at 1.
    int Termek = 0;
};

// The category row, locked until the caller's transaction ends.
TKategoria KategoriaZarolva(int Kod)
{
    // An unknown code raises here, so the two selects below can count on a row being there.
    if (C()->QueryValue(L("select count(*) from vqnxkateg where vqnxk_kod = $1"), {Kod}).toInt() == 0)
        throw EVQNXCikkszamHiba(L("A(z) %1 kódú termékkategória nem található!").arg(Kod));
    // The row lock makes a second numbering of the same category wait until the first one commits
    // or rolls back, so two dialogs cannot search from the same serial at once.
    const QString jel =
        C()->QueryValue(L("select vqnxk_jel from vqnxkateg where vqnxk_kod = $1 for update"), {Kod}).toString();
    // Read after the lock is held and not together with the check above: under read committed
    // isolation this sees the serial that the previous holder of the lock has just stored.
    return {jel, C()->QueryValue(L("select vqnxk_termek from vqnxkateg where vqnxk_kod = $1"), {Kod}).toInt()};
}

}  // namespace

TElotag ElotagFelbontas(const QString& P)
{
    // "12345678901" (11 characters) gives "1", "2" and "345678901"; "1234567890" (10) gives "",
    // "1" and "234567890". An empty text gives three empty parts.
    if (P.size() >= 11)
        return {P.left(1), P.mid(1, 1), P.mid(2)};
    return {QString(), P.left(1), P.mid(1)};
}

QString CikkszamSzoveg(const QString& Jel, int Sorszam)
{
    // rightJustified pads but does not cut, so 10000 would come out with five digits and a
    // negative serial with a minus sign; both are refused before the text is built. 42 becomes
    // "0042".
    if (Sorszam < 0 || Sorszam > 9999)
        throw EVQNXCikkszamHiba(L("A(z) %1 sorszám nem fér el a cikkszám négy jegyében (%2-)!").arg(Sorszam).arg(Jel));
    return Jel + L("-") + QString::number(Sorszam).rightJustified(4, u'0');
}

void TCikkszamFeladas::Log(const QString& Sor)
{
    Naplo << Sor;
    // Without a listener the line is still kept and written; calling an empty std::function would
    // throw.
    if (OnNaplo)
        OnNaplo(Sor);
    TervixNaplo::Naploz(Sor);
}

bool TCikkszamFeladas::CheckCikkszam(const QString& Cikkszam)
{
    // Answers before the engine is asked and leaves UtolsoNev as it was, so a caller that shows
    // the name has to clear it first.
    if (Teszt)
        return true;
    Log(L("  **********Cikk lekérése: ") + Cikkszam);
    std::unique_ptr<TClientDataSet> cikkek, arak, meec;
    QString hiba;
    const bool ok = TervixAPI::KZW::getKZW_Cikkek(Cikkszam, QString(), 0, 1, cikkek, arak, meec, hiba);
    if (!hiba.isEmpty())
        Log(L("  Cikk lekérdezés Hiba: ") + hiba);
    if (!ok)
        Log(L("xxxxxxxxxx nem True a visszakapott érték!"));
    // A number counts as known when the call returns true and also delivers at least one record;
    // the price and unit sets that come with it are not read here.
    if (!ok || !cikkek || cikkek->IsEmpty())
        return false;
    cikkek->First();
    UtolsoNev = cikkek->FieldByName(L("ck_name"))->AsString();
    return true;
}

QString TCikkszamFeladas::UjCikkszam(int Kategoria, int Taska)
{
    TPgTransaction tr(C());
    const TKategoria k = KategoriaZarolva(Kategoria);
    // The search begins at the stored serial itself, not one past it: a stored 7 tries "-0007"
    // first.
    int n = k.Termek == 0 ? 1 : k.Termek;
    Naplo.clear();
    Log(L("Új cikkszám generálás. Induló szám: ") + QString::number(n));
    // Test mode knows every number: it looks, stores nothing.
    for (;;) {
        const QString szam = CikkszamSzoveg(k.Jel, n);
        Log(QString());
        Log(L("Cikkszám ellenőrzés : ") + szam);
        if (CheckCikkszam(szam)) {
            Log(L("LÉTEZIK"));
            // The distance is measured from the stored serial. With 100 stored, 100 to 120 are
            // passed over, and when 121 is known too, 121 - 100 = 21 ends the search. In test mode
            // every number is known, so the search ends here with an empty result and nothing
            // stored.
            if (n - k.Termek > 20) {
                Log(L("20 cikket megnéztünk, de nem lett új"));
                if (Teszt)
                    return QString();
                // Keeping the serial reached lets the next attempt go on from there instead of
                // asking for the same numbers again.
                C()->ExecSQL(L("update vqnxkateg set vqnxk_termek = $1 where vqnxk_kod = $2"), {n, Kategoria});
                tr.Commit();
                return QString();
            }
            ++n;
            continue;
        }
        if (Teszt)
            return szam;
        // Category serial and job bag are written in one transaction, so neither can be stored
        // without the other. The commit also releases the category row for the next numbering.
        C()->ExecSQL(L("update vqnxkateg set vqnxk_termek = $1 where vqnxk_kod = $2"), {n, Kategoria});
        C()->ExecSQL(L("update taska set cikkszam = $1 where szam = $2"), {szam, Taska});
        tr.Commit();
        Log(L("Új cikkszám"));
        return szam;
    }
}

QString TCikkszamFeladas::MeglevoCikkszam(int Kategoria, int Sorszam, int Taska, QString& Hiba)
{
    Hiba.clear();
    Naplo.clear();
    Log(L("Meglévő cikkszám ellenőrzése "));
    TPgTransaction tr(C());
    // An unknown category or a serial outside 0 to 9999 leaves as an exception and not through
    // Hiba. The category's own serial is not changed by this method; the row is locked just while
    // the number is checked and assigned.
    const QString szam = CikkszamSzoveg(KategoriaZarolva(Kategoria).Jel, Sorszam);
    if (!CheckCikkszam(szam)) {
        Log(L("Nincs ilyen"));
        Hiba = L("A ") + szam + L(" cikk nem létezik!");
        return QString();
    }
    Log(L("LÉTEZIK"));
    // Test mode leaves without a commit and still returns the number, so the caller sees the same
    // result as after a real assignment.
    if (!Teszt) {
        C()->ExecSQL(L("update taska set cikkszam = $1 where szam = $2"), {szam, Taska});
        tr.Commit();
    }
    return szam;
}

bool TCikkszamFeladas::MegrendelesFeladas(int Taska, const QString& KCikkszam, const QStringList& Cikkszamok,
                                          double Pld, QString& Hiba)
{
    Log(L("\r\r******************************************\r"));
    Log(L("MEGRENDELÉS FELADÁS"));
    Log(L("******************************************"));
    // Sets the message, logs it and yields false, so that each check below can refuse in a single
    // return statement.
    const auto elutasit = [&](const QString& Szoveg) {
        Hiba = Szoveg;
        Log(Szoveg);
        return false;
    };
    // The comparison is exact, including case: the product has to appear among the article numbers
    // of the lines as it stands.
    if (!Cikkszamok.contains(KCikkszam))
        return elutasit(L("A K cikk nem található!"));
    Log(L("A K cikkszám megvan."));
    // The left join keeps a job bag without a partner in the result. It then fails at the partner
    // id check with its own message, and not as a missing job bag.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select t.tas_vqnxbiztip, p.kulsokonyv_partner_kod, coalesce(p.orszagtipus, 0) as orszagtipus,"
                   " t.vqnx_munkaszam, t.szallitas, t.cim, t.dev, t.ear, t.rendszam from taska t"
                   " left join partner p on p.code = t.partner where t.szam = :szam")));
    TervixQuery::ReopenByParam(q.get(), L("szam"), Taska, true);
    if (q->IsEmpty())
        return elutasit(L("A(z) %1 táska nem található!").arg(Taska));
    QVariantList r;
    // The order of the names fixes the indexes used below: 0 is the document type, 1 the partner
    // id, 2 the country type, 4 the delivery date and 8 rendszam. A new field belongs at the end.
    for (const char* n : {"tas_vqnxbiztip", "kulsokonyv_partner_kod", "orszagtipus", "vqnx_munkaszam", "szallitas",
                          "cim", "dev", "ear", "rendszam"})
        r << q->FieldByName(L(n))->AsVariant();
    const int biztip = r.value(0).toInt();
    if (biztip == 0)
        return elutasit(L("A táska bizonylat típusa nincs kitöltve!"));
    if (r.value(1).isNull())
        return elutasit(L("A partnernek nincs KZW azonosítója!"));
    const int ugyfaz = r.value(1).toInt();
    Log(L("A partner KZW azonosító: ") + QString::number(ugyfaz));
    const int orszagtipus = r.value(2).toInt();
    Log(L("Megrendelés azonosító: ") + QString::number(Taska));
    std::unique_ptr<TClientDataSet> m = TervixAPI::KZW::CreateKZWMegrendelesDataSet();
    m->Append();
    const auto ir = [&m](const char* Mezo, const QVariant& Ertek) { m->FieldByName(L(Mezo))->SetAsVariant(Ertek); };
    ir("megraz", Taska);
    ir("ugyfaz", ugyfaz);
    ir("cimaz", 0);
    // The document type is tested first: type 3 gives 4700 whatever the country type is. For the
    // others, country type 0 or 3 gives 5400 and the rest 2050, so type 1 with country type 2
    // gives 2050.
    ir("fktgh", biztip == 3 ? 4700 : orszagtipus != 0 && orszagtipus != 3 ? 2050 : 5400);
    // For document type 2 the field is left unset, not written as zero.
    if (biztip != 2)
        ir("kirakt", 701);
    ir("cikk", KCikkszam);
    ir("munksz", r.value(3));
    ir("menny", Pld);
    ir("hatido", r.value(4));
    ir("megj", r.value(5));
    ir("bizdat", QDate::currentDate());
    ir("deviza", r.value(6));
    ir("eear", r.value(7));
    ir("bizszam", r.value(8));
    // Thirty calendar days after delivery: 1 March gives 31 March. Without a delivery date the
    // field stays unset.
    if (r.value(4).isValid() && !r.value(4).isNull())
        ir("fizhat", r.value(4).toDate().addDays(30));
    ir("biztip", biztip);
    m->Post();
    // Placed after the record is posted, so a test run goes through all the checks and the filling
    // and skips just the sending.
    if (Teszt) {
        Log(L("Megrendelés feladva"));
        return true;
    }
    QString valasz;
    if (TervixAPI::KZW::sendKZWMegrendeles(m.get(), valasz, true)) {
        Log(L("Megrendelés feladva"));
        return true;
    }
    Log(L("HIBÁS FELADÁS!! ") + valasz);
    Hiba = L("HIBÁS FELADÁS!! ") + valasz;
    return false;
}

bool TCikkszamFeladas::FelkeszCikkLetrehozas(TDataSet* Cikk, bool Vagott, const QString& Alapcikkszam,
                                              QString& Hiba)
{
    Hiba.clear();
    // Taken before the sending, because the send call can move Cikk off this record and the check
    // at the end still needs the code.
    const QString kod = Cikk->FieldByName(L("ck_code"))->AsString();
    // The engine keeps 20 characters: a longer code would name another
    // article.
    if (kod.size() > 20) {
        Hiba = kod + L("- hosszabb, mint 20 karakter!");
        Log(Hiba);
        return false;
    }
    if (Vagott) {
        Log(L("  **********Alap cikk adatok lekérése, mert vágott félkész lesz: ") + Alapcikkszam);
        std::unique_ptr<TClientDataSet> alap, arak, meec;
        QString hiba;
        // Asked directly and not through CheckCikkszam, because the whole base record is needed
        // here, and not merely whether it exists.
        const bool ok = TervixAPI::KZW::getKZW_Cikkek(Alapcikkszam, QString(), 0, 1, alap, arak, meec, hiba);
        if (!hiba.isEmpty())
            Log(L("  Cikk lekérdezés Hiba: ") + hiba);
        if (!ok || !alap || alap->IsEmpty()) {
            Hiba = L("Az alap cikk nem található: ") + Alapcikkszam;
            return false;
        }
        alap->First();
        // A record already being edited or inserted is continued as it is; the Post below ends
        // either case.
        if (Cikk->State() == dsBrowse)
            Cikk->Edit();
        for (const char* m : {"ck_cikkcs", "ck_cikkcs2", "ck_cikkcs3", "ck_cikkcs4", "ck_szallfksz", "ck_vevofksz",
                              "ck_expfksz", "ck_impfksz", "ck_euexpfksz", "ck_euimpfksz", "ck_stcode", "ck_mee",
                              "ck_suly"})
            Cikk->FieldByName(L(m))->SetAsVariant(alap->FieldByName(L(m))->AsVariant());
        Cikk->FieldByName(L("ck_termkonyv"))->SetAsString(alap->FieldByName(L("ck_termkonyv"))->AsString().trimmed());
        // A base article with 0 here does not overwrite the value the record already has.
        if (alap->FieldByName(L("ck_btoszj"))->AsInteger() > 0)
            Cikk->FieldByName(L("ck_btoszj"))->SetAsInteger(alap->FieldByName(L("ck_btoszj"))->AsInteger());
        Log(L("  Vágott Félkész BTOSZJ kód: ") + alap->FieldByName(L("ck_btoszj"))->AsString());
        Cikk->FieldByName(L("ck_cksp_fontosag"))->SetAsInteger(1);
        Cikk->Post();
        // An empty ledger number is logged once, at the first one found, and does not stop the
        // creation.
        for (const char* m : {"ck_szallfksz", "ck_vevofksz", "ck_expfksz", "ck_impfksz", "ck_euexpfksz",
                              "ck_euimpfksz", "ck_termkonyv"})
            if (Cikk->FieldByName(L(m))->AsString().trimmed().isEmpty()) {
                Log(L("Vágott félkész cikkszam: ") + kod + L(" üres főkönyvi szám!"));
                break;
            }
    }
    if (Teszt)
        return true;
    QString valasz;
    if (!TervixAPI::KZW::sendKZW_Cikkek(Cikk, valasz, true)) {
        Hiba = L("A félkész cikk létrehozása nem sikerült!\rHiba: ") + valasz;
        Log(L("      Hiba: ") + valasz);
        return false;
    }
    Log(L("      Félkész létrehozva. Üzenet: ") + valasz);
    Log(L("      Ellenőrzés, hogy tényleg megvan-e"));
    // A successful answer to the sending is not taken as proof: the article is asked for again,
    // and the method fails if the engine does not return it.
    if (CheckCikkszam(kod)) {
        Log(L("      Megvan...."));
        return true;
    }
    Log(L("      Átverés...."));
    Hiba = L("A(z) ") + kod + L(" cikk a létrehozás után sem található!");
    return false;
}

bool TCikkszamFeladas::DokuFeladas(const TFelkesz& F, TDataSet* Sorok)
{
    using namespace TervixAPI::KZW;
    const int id = F.Felkeszkod;
    // Store 0 is replaced by 430 in the header and in the component lines; the log lines show the
    // store as it was given.
    const int raktar = F.Raktar == 0 ? 430 : F.Raktar;
    std::unique_ptr<TClientDataSet> fej = CreateKZWDokuFejDataSet();
    std::unique_ptr<TClientDataSet> komp = CreateKZWDokuKompDataSet();
    Log(L("\r\r******************************************"));
    Log(L("Doku: ") + F.Cikkszam + L("  RAKTÁR: ") + QString::number(F.Raktar));
    fej->Append();
    const auto ir = [](TDataSet* D, const char* Mezo, const QVariant& Ertek) {
        D->FieldByName(L(Mezo))->SetAsVariant(Ertek);
    };
    ir(fej.get(), "gyid", id);
    ir(fej.get(), "cikk", F.Cikkszam);
    ir(fej.get(), "wnum", QString());
    ir(fej.get(), "verz", 0);
    ir(fej.get(), "ktgh", F.Ktghely);
    ir(fej.get(), "kirakt", raktar);
    ir(fej.get(), "berakt", raktar);
    if (F.Ugyf < 1) {
        ir(fej.get(), "ugyf", 0);
        ir(fej.get(), "alvktg", 0);
    } else {
        // Gives 0 both for a missing partner and for one without an engine id, so unlike the order
        // a document is not refused for that.
        const QVariant azon = C()->QueryValue(
            L("select coalesce((select kulsokonyv_partner_kod from partner where code = $1), 0)"), {F.Ugyf});
        ir(fej.get(), "ugyf", azon);
        // The conversion drops the fraction: 12.75 is sent as 12.
        ir(fej.get(), "alvktg", qint64(F.Alvar));
        Log(L("\rAlvállalkozó KZW kód: ") + azon.toString());
    }
    ir(fej.get(), "menny", 1);
    ir(fej.get(), "vfix", 0);
    ir(fej.get(), "vszaz", 0);
    ir(fej.get(), "megj", F.Nev);
    fej->Post();
    // The same id and article pair serves the approval and the deletion, and matches the gyid and
    // cikk of the header.
    const QList<TKZWDokuAzon> azonositok{{id, F.Cikkszam}};

    int ssz = 1;
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
        const auto sz = [Sorok](const char* M) { return Sorok->FieldByName(L(M))->AsString(); };
        const auto fl = [Sorok](const char* M) { return Sorok->FieldByName(L(M))->AsFloat(); };
        const auto eg = [Sorok](const char* M) { return Sorok->FieldByName(L(M))->AsInteger(); };
        // Sorok holds the lines of all articles; those of this one are picked by the semi-finished
        // number, which is also the document id.
        if (Sorok->FieldByName(L("nemfeladott"))->AsBoolean() || eg("felkeszszam") != id || sz("tipus") == L("sor"))
            continue;
        int alssz = 0;
        Log(L("      komponens: ") + sz("cikkszam") + L(" RAKTÁR: ") + QString::number(F.Raktar));
        // Adds one component record from the current line of Sorok. A line without an article
        // number is logged and skipped, and alssz then does not advance, so the posted sub-lines
        // of a line stay numbered 0, 1, 2 without gaps.
        const auto sor = [&](int Jelleg, int Efid, double Szorzo) {
            Log(L("      %1/%2 jelleg: %3 EFID:%4").arg(ssz).arg(alssz).arg(Jelleg).arg(Efid));
            if (sz("cikkszam").trimmed().isEmpty()) {
                Log(L("      ÜRES CIKKSZÁM !!!"));
                return;
            }
            const bool fix = Sorok->FieldByName(L("fix"))->AsBoolean();
            // The plain quantity stands in when the engine quantity is not positive: 0 and 250
            // give 250. On a fixed line the engine quantity is kept even when it is 0.
            const double alap = fl("KZWmennyiseg") <= 0 && !fix ? fl("mennyiseg") : fl("KZWmennyiseg");
            Log(L("Mennyiség: ") + QString::number(alap, 'g', 15));
            komp->Append();
            ir(komp.get(), "gyid", id);
            ir(komp.get(), "ssz", ssz);
            ir(komp.get(), "alssz", alssz);
            ir(komp.get(), "komp", sz("cikkszam"));
            ir(komp.get(), "jelleg", Jelleg);
            ir(komp.get(), "efid", Efid);
            ir(komp.get(), "menny", alap * Szorzo);
            // Reference quantity 0 and the FIX suffix in the remark are what set a fixed line
            // apart here, as vfix is written as 0 for every line.
            ir(komp.get(), "refmenny", fix ? 0.0 : fl("KZWRefMennyiseg") > 0 ? fl("KZWRefMennyiseg") : 1.0);
            ir(komp.get(), "vfix", 0);
            ir(komp.get(), "vszaz", 0);
            ir(komp.get(), "rakt", raktar);
            ir(komp.get(), "megj", fix ? sz("nev") + L(" FIX") : sz("nev"));
            komp->Post();
            ++alssz;
        };
        if (sz("tipus") == L("anyagsor")) {
            sor(0, 0, 1);
        } else {
            if (eg("gepkod") > 0)
                sor(1, eg("gepkod"), 1);
            for (int h = 1; h <= 3; ++h) {
                const QByteArray n = QByteArray::number(h);
                const int kod = eg(("human" + n + "kod").constData());
                const int db = eg(("human" + n + "db").constData());
                // Each person gets a sub-line with an equal share. With human1db 2, human1resz 1
                // and a quantity of 100, two lines of 50 are made. The cast to double keeps 1 / 2
                // from becoming 0, and db > 0 keeps the division valid.
                if (kod > 0 && db > 0)
                    for (int i = 0; i < db; ++i)
                        sor(2, kod, double(eg(("human" + n + "resz").constData())) / db);
            }
        }
        ++ssz;
    }

    Log(L("Dokufeladás ") + F.Cikkszam);
    if (Teszt)
        return true;
    QString valasz;
    bool ok = sendKZW_DokuFej(fej.get(), valasz, true);
    Log((ok ? L("Dokufeladás RENDBEN:\r") : L("Dokufeladás HIBA\r")) + valasz);
    if (ok) {
        Log(L("Komponens feladás"));
        ok = sendKZW_DokuKomp(komp.get(), valasz, true);
        Log((ok ? L("Komponens feladás RENDBEN:\r") : L("Komponens feladás HIBA\r")) + valasz);
    }
    if (ok) {
        Log(L("Jóváhagyás"));
        ok = sendKZW_DokuJovahagy(azonositok, valasz, true);
        Log((ok ? L("Jóváhagyás RENDBEN:\r") : L("Jóváhagyás HIBA\r")) + valasz);
    }
    // A failure at the header, the components or the approval leads here, so no half-sent document
    // is meant to stay. The outcome of the deletion is logged but does not change the result,
    // which remains false.
    if (!ok) {
        Log(L("Törlés"));
        const bool torolve = sendKZW_DokuTorol(azonositok, valasz, true);
        Log((torolve ? L("Törlés RENDBEN:\r") : L("Törlés HIBA\r")) + valasz);
    }
    return ok;
}

}  // namespace VQNXCikkszamFeladas
