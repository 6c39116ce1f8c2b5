#include "stock/engine/tervixcsomagkodok.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "stock/engine/tervixcikkdata.h"
#include "ui/guidatamodule.h"

#include <QDateTime>
#include <QRegularExpression>

#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// Element type of a raw-material package in the high-bay warehouse.
constexpr int CsomagElemTipus = 1;

std::unique_ptr<TTervixClientDataSet> g_tipusok;

QString IgenNem(bool b) { return kxsystools::BoolToYesNo(b); }

bool CsakSzamjegy(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The barcode length of reels; not above zero: the whole code.
QString Vonalkod_Eleje(const QString& aKod)
{
    const int n = TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza;
    return n > 0 ? aKod.left(n) : aKod;
}

using TervixRovid::Nyit;

// Runs Munka once the open transaction of the global connection commits
// (dropped on rollback), at once when none is open.
void Commit_Utan(std::function<void()> Munka)
{
    RunAfterCommit(GlobalPgConnection.data(), std::move(Munka));
}

bool Letezo_Raktar(int aKod)
{
    return aKod >= 1
           && TervixQuery::SQLHasRows(L("select kod from mrraktar where kod = :k"), {L("k")}, {aKod});
}

}  // namespace

namespace TervixBizonylatGenerator {

TCikkCsomag_Valasztas CikkCsomag_Valasztas;

TMagasRaktarSzolgaltatasok& MagasRaktar()
{
    static TMagasRaktarSzolgaltatasok s;
    return s;
}

// --- Package codes and types -----------------------------------------------------

void Vonalkod_Csomagkodda(const QString& aVonalkod, bool aKiegeszites, bool aMinimumEllenorzes, QString& aKod)
{
    aKod = aVonalkod.toUpper().trimmed();
    if (!TervixCommonTools::IsTekercsesNyomda() || !CsakSzamjegy(aKod))
        return;
    const int n = TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza;
    aKod = aKod.left(n);
    if (aMinimumEllenorzes && aKod.length() < n)
        throw Exception(L("A vonalkód rövidebb, mint ") + QString::number(n) + L(" számjegy!"));
    if (aKiegeszites)
        while (aKod.length() < n)
            aKod += u'0';
}

void Vonalkod_Szures_SQL(const QString& aVonalkod, const QString& aAlias, TSQLFeltetel& aFeltetel,
                         const QString& aParamElotag)
{
    static const QRegularExpression azonosito(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!azonosito.match(aAlias).hasMatch() || !azonosito.match(aParamElotag).hasMatch())
        throw Exception(L("Hibás függványhívás: Vonalkod_Szures_SQL"));
    const QString p = Vonalkod_Eleje(aVonalkod);
    aFeltetel = TSQLFeltetel();
    if (p.isEmpty()) {
        aFeltetel.SQL = L("(false)");
        return;
    }
    const QString like = aParamElotag + L("_like"), azo = aParamElotag + L("_azo");
    aFeltetel.SQL = L("((") + aAlias + L(".kulso_azo like :") + like + L(") or") + L("\r\n") + L(" (") + aAlias
                    + L(".csomag_azonosito = :") + azo + L("))");
    aFeltetel.ParamNevek = {like, azo};
    aFeltetel.ParamErtekek = {TervixQuery::SQLLikeMinta(p, false, true), p.toUpper()};
}

TClientDataSet* Csomag_Tipusok_Adathalmaz()
{
    if (!g_tipusok) {
        g_tipusok = std::make_unique<TTervixClientDataSet>();
        TervixCikkData::Csomag_Tipusok_Feltoltese(g_tipusok.get());
    }
    return g_tipusok.get();
}

void Csomag_Tipus_Nev(int aTipus, QString& aNev)
{
    const QVariant v = Csomag_Tipusok_Adathalmaz()->Lookup(L("kod"), aTipus, L("nev"));
    aNev = v.isNull() ? L("?") : v.toString();
}

void Csomag_Tipus_Ellenorzes(int aTipus)
{
    if (Csomag_Tipusok_Adathalmaz()->Lookup(L("kod"), aTipus, L("kod")).isNull())
        throw Exception(L("A cikkhez tartozó csomag típus nem kitöltött, vagy hibás!"));
}

void Cikk_Csomag_Tipus_Ellenorzes(int aCikk_Kod)
{
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, true, true, r);
    Csomag_Tipus_Ellenorzes(r.Csomag_Tipus);
}

void Csomag_Tipus_Valtozas_Ellenorzes(int aRegi, int aUj)
{
    if (aRegi == aUj)
        return;
    QString regi, uj;
    Csomag_Tipus_Nev(aRegi, regi);
    Csomag_Tipus_Nev(aUj, uj);
    throw Exception(Format(L("A cikk csomag típusa időközben megváltozott (régi: \"%s\" <> új: \"%s\")"), {regi, uj}));
}

// --- Movement directions and the package choice ----------------------------------

void Mozgas_Irany_Es_Beszerzes(int aMozgasKod, bool& aBeszerzes, int& aIrany)
{
    TTervixMozgasData m;
    m.Megnyitas_Koddal2(aMozgasKod, true);
    aIrany = m.daIrany();
    aBeszerzes = m.daBeszerzes();
}

void Mozgas_Irany_Ellenorzes(int aIrany, int aElvart)
{
    if (aIrany == aElvart)
        return;
    const QString miert = aElvart == 0  ? L("a készletet módosítja")
                          : aElvart < 0 ? L("a készletet nem csökkenti")
                                        : L("a készletet nem növeli");
    throw Exception(L("Mozgás iránya nem megfelelő: ") + miert + L("!"));
}

bool Csomagvalasztas_Bevetelnel(int aIrany, bool aBeszerzes, int aCsomag_Tipus, bool aMindenkeppen)
{
    return aIrany == 1 && aCsomag_Tipus != TervixCikkData::Csomag_Tipus_Nem_Sarzs && (aMindenkeppen || !aBeszerzes);
}

bool Csomagkodok_Valasztasa(int aIrany, bool aBeszerzes, int aCikk_Kod, double aMennyiseg, QStringList& aCsomagKodok,
                            QList<double>& aMennyisegek, bool aMagasraktarban_Levokre_Csak_Teljes,
                            TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, bool aCsakEgy)
{
    Naploz(L("Csomagkódok választása."));
    auto egyUres = [&]() {
        aCsomagKodok = QStringList{QString()};
        aMennyisegek = QList<double>{aMennyiseg};
        return true;
    };
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, true, true, r);
    if (aIrany == 1) {
        if (!Csomagvalasztas_Bevetelnel(aIrany, aBeszerzes, r.Csomag_Tipus, false))
            return egyUres();
        TCikkCsomagValasztas_IgenyMod_Rekord friss;
        const bool ok = CikkCsomag_Valasztas
                        && CikkCsomag_Valasztas(aCikk_Kod, false, aMennyiseg, 1, false, aCsomagKodok, aMennyisegek,
                                                false, false, false, QVariant(), friss, 0, false);
        if (ok && aCsakEgy) {
            aCsomagKodok = aCsomagKodok.mid(0, 1);
            aMennyisegek = aMennyisegek.mid(0, 1);
        }
        return ok;
    }
    if (r.Auto)
        return egyUres();
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    igeny.Az_Igeny_Modosithato = aIrany == -1 && aIgenyMod.Az_Igeny_Modosithato;
    const bool ok = CikkCsomag_Valasztas
                    && CikkCsomag_Valasztas(aCikk_Kod, true, aMennyiseg, aIrany, false, aCsomagKodok, aMennyisegek,
                                            false, aMagasraktarban_Levokre_Csak_Teljes, false, QVariant(), igeny, 0,
                                            false);
    if (ok)
        aIgenyMod = igeny;
    return ok;
}

// --- Closed job bags ---------------------------------------------------------------

bool Taska_Anyag_Lezarva(int aTaskaSzam)
{
    if (!TervixCommonTools::IsTekercsesNyomda())
        return false;
    QVariant v;
    TervixQuery::GetSQLValue(L("select anyag_lezarva from taska where szam = :szam"), {L("szam")}, {aTaskaSzam},
                             QString(), v);
    return !v.isNull() && v.toBool();
}

bool Lezart_Taska_Megszakitas(int aTaskaSzam)
{
    if (!Taska_Anyag_Lezarva(aTaskaSzam))
        return false;
    QVariant taskaszam;
    TervixQuery::GetSQLValue(L("select taskaszam from taska where szam = :szam"), {L("szam")}, {aTaskaSzam}, QString(),
                             taskaszam);
    return !frmTervixMsgDialog::TervixQuestion(
        L("Ez a táska (") + taskaszam.toString() + L(") lezárt! Ennek ellenére folytatja a műveletet?"), -1, nullptr,
        false, 48);
}

void Lezart_Taska_Auto_Uzenet(int aTaskaSzam, int aBizfo_Kod, int aTerhel_Kod)
{
    if (!TervixCommonTools::IsTekercsesNyomda() || aTaskaSzam <= 0)
        return;
    const bool lezarva = Taska_Anyag_Lezarva(aTaskaSzam);
    Naploz(L("Ez a táska lezárt: ") + QString::number(aTaskaSzam) + L(" / ") + IgenNem(lezarva));
    if (!lezarva)
        return;
    Naploz(L("Auto üzenet: lezárt táskára történt művelet:Biz. kód: ") + QString::number(aBizfo_Kod) + L(" / ")
           + L("Terh. kód: ") + QString::number(aTerhel_Kod));
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 1129;
    r.Relacio = L("=");
    r.Cegkod = 1;
    QString szoveg = L("Lezárt táskaszámra történt művelet: ");
    QString cim = L("Ismeretlen táska!");
    try {
        const QString nl = L("\r\n");
        int taska = 0;
        if (aBizfo_Kod < 1) {
            szoveg += L("terhelés.");
            auto q = Nyit(L("select t.taska, t.db, t.tipus, t.nev, t.x, t.y, t.suly, t.leiras,"
                            "  cikk.nev as cikk_nev, cikk.x as cikk_x, cikk.y as cikk_y,"
                            "  cikk.suly as cikk_suly  from terhel t"
                            "  left join cikk on cikk.kod = t.cikk where t.kod = :k"),
                          {L("k")}, {aTerhel_Kod});
            if (q->IsEmpty()) {
                szoveg += nl + L("Hiba - nem található terhelés a kóddal: ") + QString::number(aTerhel_Kod);
                NaplozHiba(L("A terhelés nem található!"));
            } else {
                const struct {
                    const char* Cimke;
                    const char* Mezo;
                } sorok[] = {{"Mennyiség: ", "db"},    {"Típus: ", "tipus"},        {"Név: ", "nev"},
                             {"X: ", "x"},             {"Y: ", "y"},                {"Súly: ", "suly"},
                             {"Cikk név: ", "cikk_nev"}, {"Cikk X: ", "cikk_x"},    {"Cikk Y: ", "cikk_y"},
                             {"Cikk súly: ", "cikk_suly"}, {"Leírás: ", "leiras"}};
                for (const auto& s : sorok)
                    szoveg += nl + L(s.Cimke) + q->FieldByName(L(s.Mezo))->AsString();
                taska = q->FieldByName(L("taska"))->AsInteger();
            }
        } else {
            szoveg += L("bizonylat készítés.");
            auto q = Nyit(L("select taska, szam from bizfo where kod = :k"), {L("k")}, {aBizfo_Kod});
            if (q->IsEmpty()) {
                szoveg += nl + L("Hiba - nem található bizonylat a kóddal: ") + QString::number(aBizfo_Kod);
                NaplozHiba(L("A bizonylat nem található!"));
            } else {
                szoveg += nl + L("Száma: ") + q->FieldByName(L("szam"))->AsString();
                taska = q->FieldByName(L("taska"))->AsInteger();
            }
        }
        Naploz(L("Táska kód: ") + QString::number(taska));
        auto t = Nyit(L("select taskaszam, cim from taska where szam = :szam"), {L("szam")}, {taska});
        if (taska == 0 || t->IsEmpty()) {
            szoveg += nl + L("Hiba - a táska kód üres v. hibás: ") + QString::number(taska);
            NaplozHiba(L("A táska kód hibás!"));
        } else {
            cim = t->FieldByName(L("taskaszam"))->AsString() + L(" - ") + t->FieldByName(L("cim"))->AsString();
        }
    } catch (const std::exception& e) {
        szoveg += L("\r\n") + L("\r\n") + L("Üzenet összeállítási hiba:") + L("\r\n") + QString::fromUtf8(e.what());
    }
    r.Uzenetszoveg = szoveg;
    r.TaskaCim = cim;
    // After the commit of the operation: a rolled-back one reports nothing.
    Commit_Utan([r]() {
        try {
            GuiDatamodule::AutoUzenetSablonbolKuldes(r);
        } catch (const std::exception& e) {
            NaplozHiba(L("Auto üzenet küldési hiba: ") + QString::fromUtf8(e.what()));
        }
        Naploz(L("Auto üzenet vége."));
    });
}

// --- High-bay helpers --------------------------------------------------------------

void Betarolasi_Lista_Torles_Mennyisegvaltozaskor(int aCsomag_Kod)
{
    TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
    const bool rajta = mr.mrCsomagBetarolasiListanVan && mr.mrCsomagBetarolasiListanVan(CsomagElemTipus, aCsomag_Kod);
    Naploz(L("A ") + QString::number(aCsomag_Kod) + L(". csomag betárolási listán van: ") + IgenNem(rajta));
    if (!rajta)
        return;
    Naploz(L("Csomag törlése a betárolási listából: ") + QString::number(aCsomag_Kod));
    if (mr.mrCsomagBetarolasiListabolTorol)
        mr.mrCsomagBetarolasiListabolTorol(CsomagElemTipus, aCsomag_Kod, L("Mennyiségi változás."));
    Naploz(L(" - kész."));
}

void Cimkenyomtatas_Es_Betarolas(QObject* aForm, bool aKell, const QStringList& aCsomagKodok)
{
    Naploz(L("Kell címkét nyomtatni és visszatárolni: ") + IgenNem(aKell));
    if (!aKell)
        return;
    TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
    try {
        Naploz(L("Nyomtatandó csomag kódok: ") + aCsomagKodok.join(L(", ")));
        Naploz(L("Címkék nyomtatása."));
        if (mr.Csomag_Cimkek_Nyomtatasa)
            mr.Csomag_Cimkek_Nyomtatasa(aCsomagKodok);
        QStringList betarolando;
        for (const QString& kod : aCsomagKodok) {
            if (mr.mrCsomagBetarolasiListanVan && mr.mrCsomagBetarolasiListanVan(CsomagElemTipus, kod.toInt()))
                Naploz(L("A csomag már betárolási listán volt: ") + kod);
            else
                betarolando << kod;
        }
        Naploz(L("Betárolandó csomag kódok: ") + betarolando.join(L(", ")));
        if (betarolando.isEmpty())
            return;
        const bool ok = mr.mrCsomagBetarolasiListahozAd
                        && mr.mrCsomagBetarolasiListahozAd(CsomagElemTipus, betarolando, aForm, QString(), false, 0,
                                                           false);
        frmTervixMsgDialog::TervixShowMessage(ok ? L("A csomagok betárolási listára kerültek!")
                                                 : L("A csomagok betárolása nem vagy részben sikerült!"));
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(L("A csomagok betárolása közben hiba történt:\r")
                                               + QString::fromUtf8(e.what()));
    }
}

bool Csomag_Kitarolasi_Listara(TPgTransaction& aTr, int aCsomag_Kod, bool aSurgos, bool aCsakAutomataRaktarbol, int aJelzo,
                               const QString& /*aSzoveg*/, TDateTime aIdopont)
{
    TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
    const TDateTime ido = aIdopont == -1 ? QDateTimeToDateTime(QDateTime::currentDateTime()) : aIdopont;
    if (mr.mrCsomagKitarolasiListanVan && mr.mrCsomagKitarolasiListanVan(aTr, CsomagElemTipus, aCsomag_Kod))
        return true;
    int raktar = 0, tartalom = 0;
    QString hely;
    if (!mr.mrCsomagRakhelye || !mr.mrCsomagRakhelye(CsomagElemTipus, aCsomag_Kod, raktar, hely, tartalom))
        return true;
    if (aCsakAutomataRaktarbol && !TervixCikkData::Automata_MRRaktar(raktar))
        return true;
    return mr.mrCsomagKitarolasiListahozAd
           && mr.mrCsomagKitarolasiListahozAd(aTr, CsomagElemTipus, aCsomag_Kod, aSurgos, aJelzo, ido);
}

void Visszatarolas_Felhasznalas_Utan(int aCsomag_Kod, int& aRaktarKod)
{
    Naploz(L("Visszatárolás a raktárba felhasználás után: ") + QString::number(aCsomag_Kod));
    aRaktarKod = 0;
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    const int cikk = cs.daCikk_Kod();
    QVariant bonthatoV;
    TervixQuery::GetSQLValue(L("select bonthato from mrcikk where cikk = :c and cikktipus = 1 order by kod"),
                             {L("c")}, {cikk}, QString(), bonthatoV);
    const bool bonthato = bonthatoV.isNull() || bonthatoV.toBool();
    Naploz(L("Bontható cikk: ") + IgenNem(bonthato));
    int raktar = 0;
    bool megvan = false;
    if (!bonthato) {
        raktar = GlobalOpcioTabla()->ReadInt(L("KESZLET.CSOMAG.NEM_BONTHATO_CIKK_RAKTARKOD"), 0);
        Naploz(L("Nem bontható cikk raktárkódja: ") + QString::number(raktar));
        megvan = Letezo_Raktar(raktar);
        if (megvan)
            Naploz(L(" - létező raktár!"));
    }
    if (!megvan) {
        raktar = GlobalOpcioTabla()->ReadInt(L("KESZLET.CSOMAG.BONTHATO_CIKK_RAKTARKOD"), 0);
        Naploz(L("Bontható cikkek alap raktárkódja: ") + QString::number(raktar));
        megvan = raktar > 0 && Letezo_Raktar(raktar);
    }
    if (!megvan) {
        Naploz(L("Az utolsó betárolás helye?"));
        TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
        try {
            raktar = 0;
            megvan = mr.Utolso_Betarolas_Raktara && mr.Utolso_Betarolas_Raktara(CsomagElemTipus, aCsomag_Kod, raktar)
                     && raktar > 0;
        } catch (const std::exception& e) {
            NaplozHiba(QString::fromUtf8(e.what()));
            megvan = false;
        }
        Naploz(L("Volt: ") + IgenNem(megvan));
        Naploz(L("Raktár kód: ") + QString::number(raktar));
    }
    if (!megvan) {
        Naploz(L("Alapértelmezett raktár kód keresése."));
        const bool van = Raktari_Cikkadat_Alap_Raktar(cikk, raktar);
        megvan = van && raktar > 0;
        Naploz(L("Van: ") + IgenNem(van));
        Naploz(L("Raktár kód: ") + QString::number(raktar));
    }
    if (megvan) {
        Naploz(L("Visszatárolás ide: ") + QString::number(raktar));
        Betarolasi_Lista_Torles_Mennyisegvaltozaskor(aCsomag_Kod);
        TMagasRaktarSzolgaltatasok& mr = MagasRaktar();
        const bool ok = mr.mrCsomagBetarolasiListahozAd
                        && mr.mrCsomagBetarolasiListahozAd(CsomagElemTipus, {QString::number(aCsomag_Kod)}, nullptr,
                                                           QString(), true, raktar,
                                                           TervixCommonTools::IsProgramKod(L("DEZUDIZUZARUV_AVIVUDOV4")));
        Naploz(L("Sikerült: ") + IgenNem(ok));
        aRaktarKod = raktar;
    }
    Naploz(L("Visszatárolás vége."));
}

bool Raktari_Cikkadat_Megnyitas(int aCikk_Kod, TTervixQuery* aQuery)
{
    aQuery->Close();
    aQuery->SetSQLText(L("select * from mrcikk where cikk = :c and cikktipus = :t"));
    aQuery->ParamByName(L("c"))->SetAsInteger(aCikk_Kod);
    aQuery->ParamByName(L("t"))->SetAsInteger(1);
    aQuery->Open();
    return !aQuery->IsEmpty();
}

bool Raktari_Cikkadat_Kod(int aCikk_Kod, int& aKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    const bool van = Raktari_Cikkadat_Megnyitas(aCikk_Kod, q.get());
    aKod = van ? q->FieldByName(L("kod"))->AsInteger() : 0;
    return van;
}

bool Kiegeszito_Raktari_Adatok_Ellenorzes(int aCikk_Kod)
{
    int kod = 0;
    if (!Raktari_Cikkadat_Kod(aCikk_Kod, kod))
        throw Exception(L("A cikkhez tartozó kiegészítő raktári adatok (lásd: \"Egyéb\" lap) nincsenek kitöltve!"));
    return true;
}

bool Raktari_Cikkadat_Alap_Raktar(int aCikk_Kod, int& aRaktar)
{
    auto q = Nyit(L(" select * from mrcikk where  (mrcikk.cikktipus=1) and (mrcikk.cikk=:c) order by kod"), {L("c")},
                  {aCikk_Kod});
    aRaktar = q->IsEmpty() ? 0 : q->FieldByName(L("raktar"))->AsInteger();
    return !q->IsEmpty();
}

}  // namespace TervixBizonylatGenerator
