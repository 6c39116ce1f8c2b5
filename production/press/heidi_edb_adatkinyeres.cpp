#include "production/press/heidi_edb_adatkinyeres.h"

#include "base/kxdstools.h"
#include "base/kxtextfiles.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"

#include <QComboBox>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace heidi_adatok {

namespace {

using TervixRovid::Nyit;

using TervixRovid::CRLF;

QString Mezo(TDataSet* D, const char* Nev)
{
    TField* f = D->FindField(QLatin1String(Nev));
    return f ? f->AsString() : QString();
}

// The codes of a comma-separated list as a PostgreSQL integer array text;
// "{-1}" when there is none. Anything that is not an integer is dropped.
QString KodTomb(const QString& Kodok, bool Egyedi)
{
    QStringList l;
    for (const QString& s : Kodok.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = s.trimmed().toInt(&ok);
        if (ok && !(Egyedi && l.contains(QString::number(k))))
            l << QString::number(k);
    }
    return u'{' + (l.isEmpty() ? QStringLiteral("-1") : l.join(u',')) + u'}';
}

QString Tisztit(const QString& S) { return kxtextfiles::ReplaceControlChars(S, QStringLiteral(" "), true); }

QString MemoOsszefuzes(TDataSet* D, const QString& Cimke, const QString& Elotag)
{
    QString sajat, partner;
    try {
        sajat = Tisztit(TervixCommonTools::MezoSzoveg(D->FieldByName(Elotag + QStringLiteral("memo"))));
    } catch (const std::exception& e) {
        NaplozHiba(Cimke + QStringLiteral(" memo generálási hiba") + ExceptionMessage(e));
    }
    try {
        partner = Tisztit(TervixCommonTools::MezoSzoveg(D->FieldByName(QStringLiteral("part_") + Elotag + QStringLiteral("memo"))));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Partner ") + Cimke + QStringLiteral(" memo generálási hiba: ") + ExceptionMessage(e));
    }
    return (sajat + CRLF + partner).trimmed();
}

QString ProjectID(TDataSet* T, const THeidiJDF_Taska_Alapadatok& A, bool Ex)
{
    QString wb;
    if (TervixQuery::TableExists(QStringLiteral("taskawambrel"))) {
        auto q = Nyit(QStringLiteral("select wbcikkszam from taskawambrel where taska = :t"), {QStringLiteral("t")},
                      {T->FieldByName(QStringLiteral("szam"))->AsInteger()});
        if (!q->Eof())
            wb = q->FieldByName(QStringLiteral("wbcikkszam"))->AsString().trimmed();
    }
    QStringList szerszamok;
    auto q = Nyit(QStringLiteral("select stanca.kod, stanca.tarolo from tagstanc"
                                 " join tag on tag.kod = tagstanc.tag"
                                 " join stanca on stanca.kod = tagstanc.szerszam"
                                 " where tag.munka = :m order by tagstanc.tag, stanca.kod"),
                  {QStringLiteral("m")}, {T->FieldByName(QStringLiteral("munka_kod"))->AsInteger()});
    for (; !q->Eof(); q->Next()) {
        const QString s = (q->FieldByName(QStringLiteral("kod"))->AsString() + u' ' +
                           q->FieldByName(QStringLiteral("tarolo"))->AsString()).trimmed();
        if (!s.isEmpty())
            szerszamok << s;
    }
    if (Ex) {
        QStringList l{QStringLiteral("Cikkszám: ") + A.Taska_Cikkszam, QStringLiteral("WB cikkszám: ") + wb};
        if (!szerszamok.isEmpty())
            l << QStringLiteral("Szerszámok: ") + szerszamok.join(QStringLiteral(", "));
        return l.join(CRLF);
    }
    QStringList l;
    for (const QString& s : QStringList{A.Taska_Cikkszam, wb} + szerszamok)
        if (!s.isEmpty())
            l << s;
    return l.join(QStringLiteral(", "));
}

}  // namespace

QStringList FeladasiModSzovegek()
{
    return {QStringLiteral("A táska partnerhez tartozó összes kontakt. Szerepkör megadottak szerint."),
            QStringLiteral("Csak külső/belső kapcsolattartók és imprimátorok. Szerepkör: Approver."),
            QStringLiteral("Csak GYEKES és külső imprimátor. Szerepkör: Approver."),
            QStringLiteral("Csak GYEKES és külső-belső imprimátor. Szerepkör: Approver.")};
}

void Kontakt_Feladasi_Modok_Feltoltese(QComboBox* Items)
{
    Items->clear();
    const std::pair<int, const char*> m[] = {
        {0, "A táska partner összes kontaktja (első Customer, továbbiak Supplier típussal)"},
        {1, "A táska kontakt, gyekes, külső-belső imprimátor (mindenki Approver)"},
        {2, "A táska GYEKES és a külső imprimátor (mindenki Approver)"},
        {3, "A táska GYEKES és a külső-belső imprimátor (mindenki Approver)"},
        {1000, "A táska kontakt külső imprimátor és fájl feltöltő (mindenki Approver)"},
        {1010, "A táska imprimátor és további imprimátorok (mindenki Approver)"}};
    for (const auto& [kod, szoveg] : m)
        Items->addItem(QString::fromUtf8(szoveg), kod);
}

QString NyelvKod(const QString& Nyelv)
{
    const QString n = Nyelv.trimmed().toUpper();
    if (n == QLatin1String("ENG"))
        return QStringLiteral("EN");
    if (n == QLatin1String("DEU"))
        return QStringLiteral("DE");
    return QStringLiteral("HU");
}

THeidiJDF_Taska_Alapadatok TaskaAlapadat(const TTaskaOlvasas& P, QString& Naplo)
{
    if (!P.Ex)
        Naploz(QStringLiteral("Táska alapadatok generálása. Táskaszám: ") + P.Taskaszam);
    THeidiJDF_Taska_Alapadatok A;
    auto q =
        Nyit(QStringLiteral(
                 "select taska.*, munka.kod as munka_kod, munka.pld as munka_pld, munka.oldal as munka_oldal,"
                 " munka.meretx as munka_meretx, munka.merety as munka_merety,"
                 " munka.kottipus as munka_kottipus, felhasznalo.nev as gyekes_nev, partner.elomemo as part_elomemo,"
                 " partner.nyommemo as part_nyommemo, partner.kotmemo as part_kotmemo,"
                 " partner.alvmemo as part_alvmemo, partner.szallmemo as part_szallmemo,"
                 " partner.taskamemo as part_taskamemo"
                 " from taska left join munka on munka.taska = taska.szam"
                 " left join felhasznalo on felhasznalo.kod = taska.userkod"
                 " left join partner on partner.code = taska.partner"
                 " where taska.taskaszam = :tsz order by munka.kod"),
             {QStringLiteral("tsz")}, {P.Taskaszam});
    if (q->Eof())
        throw Exception(QStringLiteral("Az adott táskaszám (\"%1\") nem létezik!").arg(P.Taskaszam));
    TDataSet* t = q.get();
    const int utan = t->FieldByName(QStringLiteral("utan"))->AsInteger();
    if (!P.Ex) {
        Naploz(QStringLiteral("Rekordszám: ") + QString::number(t->RecordCount()));
        Naploz(QStringLiteral("Táska azo: ") + Mezo(t, "szam"));
        Naploz(QStringLiteral("Cím: ") + Mezo(t, "cim"));
        Naploz(QStringLiteral("Partner ID: ") + Mezo(t, "partner"));
        Naploz(QStringLiteral("Utángyártás kód: ") + QString::number(utan));
        if (utan > 0)
            Naploz(QStringLiteral("Utántáska: ") + Mezo(t, "utannyomas"));
    }
    A.TaskaSzam = Mezo(t, "taskaszam");
    A.TaskaCim = Mezo(t, "cim");
    A.Taska_Cikkszam = Mezo(t, "cikkszam").trimmed();
    A.Partner_ID = Mezo(t, "partner");
    A.UtanNyomas_Kod = QString::number(utan);
    A.Szallitasi_Datum = t->FieldByName(QStringLiteral("szallitas"))->AsDateTime();
    A.AnyagLeadas_Datuma = t->FieldByName(QStringLiteral("anyagle"))->AsDateTime();
    A.Nyomasi_Datum = t->FieldByName(QStringLiteral("nyomasd"))->AsDateTime();
    A.Terjedelem = Mezo(t, "munka_oldal");
    A.Peldany = qRound(t->FieldByName(QStringLiteral("munka_pld"))->AsFloat());
    A.MeretX = qRound(t->FieldByName(QStringLiteral("munka_meretx"))->AsFloat());
    A.MeretY = qRound(t->FieldByName(QStringLiteral("munka_merety"))->AsFloat());
    A.Hozott_Anyag = Mezo(t, "elo");
    A.Koteszet = Mezo(t, "munka_kottipus");
    A.Csomagolas = Mezo(t, "csomagolas");
    A.Gyekes_Nev = Mezo(t, "gyekes_nev");
    A.LemezArchivalas = t->FieldByName(QStringLiteral("lemezarch"))->AsBoolean();
    A.Taska_Megjegyzes = Mezo(t, "memo");
    A.Hivatkozott_TaskaSzam = utan > 0 ? Mezo(t, "utannyomas") : QString();
    A.Elokeszites_Memo_Teljes = MemoOsszefuzes(t, QStringLiteral("előkészítés"), QStringLiteral("elo"));
    A.Nyomas_Memo_Teljes = MemoOsszefuzes(t, QStringLiteral("nyomás"), QStringLiteral("nyom"));
    A.Koteszet_Memo_Teljes = MemoOsszefuzes(t, QStringLiteral("kötészet"), QStringLiteral("kot"));
    A.Alvallalkozo_Memo_Teljes = MemoOsszefuzes(t, QStringLiteral("alvállalkozó"), QStringLiteral("alv"));
    A.Szallitas_Memo_Teljes = MemoOsszefuzes(t, QStringLiteral("szállítás"), QStringLiteral("szall"));
    A.Partner_TaskaMemo = Tisztit(TervixCommonTools::MezoSzoveg(t->FieldByName(QStringLiteral("part_taskamemo"))));
    A.GepIndulas_Memo = Mezo(t, "gepindulmemo");
    if (P.ProjectID_Tartalma == 1)
        A.ProjectID = ProjectID(t, A, P.Ex);

    // Contact and user codes by the submission mode.
    const bool imp = t->FieldByName(QStringLiteral("imprimalas"))->AsBoolean();
    const bool impbelso = t->FieldByName(QStringLiteral("impbelso"))->AsBoolean();
    QStringList k, u;
    auto add = [](QStringList& L, TDataSet* D, const char* Nev) {
        TField* f = D->FieldByName(QLatin1String(Nev));
        if (!f->IsNull())
            L << f->AsString();
    };
    switch (P.KontaktMod) {
    case kmOsszesKontakt: {
        auto n = Nyit(QStringLiteral("select kod from nev where partner = :p order by kod"), {QStringLiteral("p")},
                      {t->FieldByName(QStringLiteral("partner"))->AsInteger()});
        for (; !n->Eof(); n->Next())
            k << n->FieldByName(QStringLiteral("kod"))->AsString();
        break;
    }
    case kmKapcsolattartok:
        add(k, t, "nev");
        if (imp)
            add(k, t, "impnev");
        add(u, t, "userkod");
        if (impbelso)
            add(u, t, "impuser");
        break;
    case kmGyekesKulso:
    case kmGyekesKulsoBelso:
        if (imp)
            add(k, t, "impnev");
        add(u, t, "userkod");
        if (P.KontaktMod == kmGyekesKulsoBelso && impbelso)
            add(u, t, "impuser");
        break;
    case kmFajlFeltolto:
        if (P.Ex) {
            add(k, t, "nev");
            if (imp)
                add(k, t, "impnev");
            add(k, t, "anyaglenev");
        }
        break;
    case kmTovabbiImprimatorok:
        if (P.Ex) {
            if (imp)
                add(k, t, "impnev");
            auto n = Nyit(QStringLiteral("select nev from taskaimprimalo where taska = :t order by kod"),
                          {QStringLiteral("t")}, {t->FieldByName(QStringLiteral("szam"))->AsInteger()});
            for (; !n->Eof(); n->Next())
                k << n->FieldByName(QStringLiteral("nev"))->AsString();
        }
        break;
    default:
        break;
    }
    A.Kontakt_Kodok = k.join(u',');
    A.User_Kodok = u.join(u',');
    if (P.Ex) {
        if (A.UtanNyomas_Kod == QLatin1String("1") || A.UtanNyomas_Kod == QLatin1String("3"))
            A.Kontakt_Kodok.clear();
        Naplo += CRLF + QStringLiteral("Kontakt kódok: ") + A.Kontakt_Kodok + CRLF + QStringLiteral("User kódok: ") +
                 A.User_Kodok;
    } else {
        Naploz(QStringLiteral("Kontant feladási mód: ") + QString::number(P.KontaktMod));
        if (P.KontaktMod == kmOsszesKontakt)
            Naploz(QStringLiteral("Adott cég összes kontaktja."));
        Naploz(QStringLiteral("Kontakt kódok: ") + A.Kontakt_Kodok);
        Naploz(QStringLiteral("Felh. kódok: ") + A.User_Kodok);
    }
    return A;
}

THeidiJDF_Partner_AlapAdatok PartnerAlapadat(const TPartnerOlvasas& P, QString& Naplo)
{
    THeidiJDF_Partner_AlapAdatok R;
    bool ok = false;
    const int kod = P.PartnerID.trimmed().toInt(&ok);
    auto p = Nyit(QStringLiteral("select * from partner where code = :c"), {QStringLiteral("c")}, {ok ? kod : -1});
    if (!ok || p->Eof())
        throw Exception(QStringLiteral("Érvénytelen (nem létező) partner (kód: \"%1\")!").arg(P.PartnerID));
    const QString hu = QStringLiteral("Magyarország"), HU = QStringLiteral("HU");
    R.ID = Mezo(p.get(), "code");
    R.Nev = Mezo(p.get(), "company");
    R.Orszag = kxdstools::GetFieldStrDef(p.get(), QStringLiteral("country"), hu);
    R.OrszagKod = kxdstools::GetFieldStrDef(p.get(), QStringLiteral("countrycode"), HU);
    R.Irsz = Mezo(p.get(), "zip");
    R.Utca = Mezo(p.get(), "street");
    R.Varos = Mezo(p.get(), "city");
    R.Web = Mezo(p.get(), "web");
    R.Tel = Mezo(p.get(), "tel");
    R.Fax = Mezo(p.get(), "fax");
    R.Email = Mezo(p.get(), "email");

    const QString tomb = KodTomb(P.Kontakt_Kodok, P.Ex);
    auto n = Nyit(QStringLiteral("select * from nev where kod = any(cast(:k as integer[])) order by kod"),
                  {QStringLiteral("k")}, {tomb});
    QStringList sorrend;
    if (P.Ex) {
        sorrend = tomb.mid(1, tomb.size() - 2).split(u',');
        if (sorrend == QStringList{QStringLiteral("-1")})
            sorrend.clear();
        Naplo += CRLF + QStringLiteral("Nev.ID: ") + sorrend.join(u',');
    } else {
        for (n->First(); !n->Eof(); n->Next())
            sorrend << Mezo(n.get(), "kod");
    }
    QString utolsoOrszag = hu, utolsoOrszagKod = HU;
    bool elso = true;
    for (const QString& kodSzoveg : sorrend) {
        if (!n->Locate(QStringLiteral("kod"), kodSzoveg.toInt(), {}))
            continue;
        TDataSet* d = n.get();
        THeidiJDF_Kontakt_AlapAdatok k;
        k.ID = QStringLiteral("K-") + Mezo(d, "kod");
        k.Nev = Mezo(d, "nev");
        if (P.Kiegeszitett_Kontakt_Mezok && !P.Ex) {
            k.Titulus = Mezo(d, "titulus");
            k.KeresztNev = Mezo(d, "ker_nev");
            k.VezetekNev = Mezo(d, "vez_nev");
            k.EgyebNev = Mezo(d, "egy_nev");
            TField* f = d->FindField(QStringLiteral("ferfi"));
            k.Ferfi = f && f->AsBoolean();
        }
        if (P.KontaktMod == kmOsszesKontakt) {
            k.Heidi_Szerepkor = kxdstools::GetFieldStrDef(d, QStringLiteral("heidi_szerepkor"), QString()).trimmed();
            if (k.Heidi_Szerepkor.isEmpty())
                k.Heidi_Szerepkor = elso ? P.Szerepkor1 : P.Szerepkor2;
        } else {
            // Mode 1010 carries imprimaturs only: they approve like the rest.
            k.Heidi_Szerepkor = QStringLiteral("Approver");
        }
        elso = false;
        k.Munkakor = Mezo(d, "beosztas");
        k.Email = Mezo(d, "email");
        k.Tel = Mezo(d, "tel");
        k.Fax = Mezo(d, "fax");
        k.Web = kxdstools::GetFieldStrDef(d, QStringLiteral("web"), QString());
        k.Irsz = Mezo(d, "isz");
        k.Varos = Mezo(d, "varos");
        k.Utca = Mezo(d, "utca");
        k.Orszag = utolsoOrszag = kxdstools::GetFieldStrDef(d, QStringLiteral("country"), hu);
        k.OrszagKod = utolsoOrszagKod = kxdstools::GetFieldStrDef(d, QStringLiteral("countrycode"), HU);
        if (P.Ex && P.NyelviValtozat)
            k.NyelvKod = NyelvKod(Mezo(d, "nyelv"));
        R.Kontakt_Adatok << k;
    }

    const QString utomb = KodTomb(P.User_Kodok, false);
    if (P.Ex)
        Naplo += CRLF + QStringLiteral("User.ID: ") + P.User_Kodok;
    auto u = Nyit(QStringLiteral("select * from felhasznalo where kod = any(cast(:k as integer[])) order by kod"),
                  {QStringLiteral("k")}, {utomb});
    for (; !u->Eof(); u->Next()) {
        THeidiJDF_Kontakt_AlapAdatok k;
        k.ID = QStringLiteral("F-") + Mezo(u.get(), "kod");
        k.Nev = Mezo(u.get(), "nev");
        k.Heidi_Szerepkor = QStringLiteral("Approver");
        k.Munkakor = Mezo(u.get(), "beosztas");
        k.Email = Mezo(u.get(), "email");
        k.Tel = Mezo(u.get(), "tel");
        k.Orszag = utolsoOrszag;
        k.OrszagKod = utolsoOrszagKod;
        k.Belso_Felhasznalo = true;
        R.Kontakt_Adatok << k;
    }
    if (P.Ex && P.Robot) {
        THeidiJDF_Kontakt_AlapAdatok k;
        k.ID = QStringLiteral("ROBOT");
        k.Nev = QStringLiteral("TervixPRO.Net Robot");
        k.Heidi_Szerepkor = QStringLiteral("Approver");
        k.Munkakor = QStringLiteral("feltöltés link begyűjtése");
        k.Email = TervixCommonTools::Nyomda.RobotEmail;
        k.Orszag = hu;
        k.OrszagKod = HU;
        k.Belso_Felhasznalo = true;
        R.Kontakt_Adatok << k;
    }
    return R;
}

}  // namespace heidi_adatok

THeidiJDF_Taska_Alapadatok THeidi_EDB_AdatGenerator::Taska_Alapadat()
{
    QString naplo;
    return heidi_adatok::TaskaAlapadat({TaskaSzam, Kontakt_Feladas_Mod, ProjectID_Tartalma, false}, naplo);
}

THeidiJDF_Partner_AlapAdatok THeidi_EDB_AdatGenerator::Partner_AlapAdat()
{
    QString naplo;
    heidi_adatok::TPartnerOlvasas p;
    p.PartnerID = PartnerID;
    p.Kontakt_Kodok = Kontakt_Kodok;
    p.User_Kodok = User_Kodok;
    p.KontaktMod = Kontakt_Feladas_Mod;
    p.Szerepkor1 = Alapertelmezett_Szerepkor;
    p.Szerepkor2 = Alapertelmezett_Szerepkor2;
    p.Kiegeszitett_Kontakt_Mezok = Kiegeszitett_Kontakt_Mezok;
    return heidi_adatok::PartnerAlapadat(p, naplo);
}
