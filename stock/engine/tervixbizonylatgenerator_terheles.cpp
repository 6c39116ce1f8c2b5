// TTervixBizonylatGenerator: issuing charged material against its charge,
// and the cutting sheet the issue is recorded on.

#include "stock/engine/tervixbizonylatgenerator.h"

#include "stock/engine/tervixbizonylatgenerator_p.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/engine/tervixterhelesek.h"

#include "base/kxdstools.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"

#include <cmath>
#include <memory>

namespace BG = TervixBizonylatGeneratorBelso;

namespace {

// Builds an editable query on one table, filtered by one bound parameter, and returns it unopened,
// so the caller must open it before reading or editing. The table to update is set apart from the
// SQL, and the caller names the key column and the sequence. The caller owns the result: it is
// freed when its pointer leaves scope or is reset.
std::unique_ptr<TTervixQuery> Szerkesztheto(const QString& SQL, const QString& Tabla, const QString& Kulcs,
                                            const QString& Szekvencia, const QString& Param, const QVariant& Ertek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL, true, Kulcs, Szekvencia));
    q->SetUpdatingTable(Tabla);
    q->ParamByName(Param)->SetValue(Ertek);
    return q;
}

}  // namespace

// Works on a voucher that is already saved, found by FElkeszult_Bizonylat_Kod. The checks written
// out here all stand above the first Post, so a refused issue has changed no row in this method.
// After them it settles the charged package (if one is given), raises the issued amount on the
// charge, refreshes the states derived from it, and finally puts the voucher's packages on a
// cutting sheet.
void TTervixBizonylatGenerator::Terheles_Es_Vagolap_Kezeles(int aTerheles_Kod, int aTerheles_Altetel_Kod)
{
    // Both results are cleared before the first check, so a call that throws early does not leave
    // the sheet codes of an earlier voucher behind.
    FVagolap_Naplo_Kod = 0;
    FElkeszult_VagoLap_Naplo_Kodok.clear();
    if (FIrany != -1)
        throw Exception(BG::L("A terhelés bizonylat mozgásiránya negatív kell legyen!"));
    if (aTerheles_Kod < 1)
        throw Exception(BG::L("A terhelés kódjának megadása kötelező!"));
    if (FCikk_Kodok.size() != 1)
        throw Exception(BG::L("Terhelés bizonylathoz összesen egyetlen cikk tartozhat!"));
    {
        // The article's Auto flag decides whether a charged package must be named: an Auto article
        // must come without a sub-item code, any other must have one. This first test uses the
        // article held by the generator; the charge's own article is tested again once its row is
        // open.
        const TTervixCCSIRekord info = GetCikkInfo(FCikk_Kodok.first().toInt());
        if (info.Auto && aTerheles_Altetel_Kod > 0)
            throw Exception(BG::L("A terhelt csomag megadásra került nem sarzs módban!"));
        if (!info.Auto && aTerheles_Altetel_Kod <= 0)
            throw Exception(BG::L("Sarzs módban kötelező megadni a terhelt csomagot!"));
    }
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();

    // The voucher's one line and its one package.
    BG::Log(BG::L("Bizonylat tétel újranyitása."));
    // Filtered by kod but keyed by id: the lines of one voucher share kod, and id tells them apart
    // when the row is written back.
    std::unique_ptr<TTervixQuery> bizal = Szerkesztheto(QStringLiteral("select * from bizal where kod = :kod"),
                                                        QStringLiteral("bizal"), QStringLiteral("id"),
                                                        QStringLiteral("bizal_id_seq"), QStringLiteral("kod"),
                                                        FElkeszult_Bizonylat_Kod);
    bizal->Open();
    if (bizal->Eof())
        throw Exception(BG::L("A bizonylat tételei nem találhatóak (kód: ") + QString::number(FElkeszult_Bizonylat_Kod));
    BG::Log(BG::L("Tételszám: ") + QString::number(bizal->RecordCount()));
    // Taken from the first row. That there is no second row is checked further down, still ahead
    // of any write.
    const int bizalId = bizal->FieldByName(QStringLiteral("id"))->AsInteger();
    // The line's quantity goes through R4 once here and is then used everywhere below, so the
    // comparison with the charged quantity, the issued total and the sheet size all start from the
    // same number.
    const double sorMenny = BG::R4(bizal->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
    // The line's package, the first by kod. If the query yields no value this ends as 0, which
    // then fails the comparison with a real package code on the charge sub-item.
    int sorCsomag = 0;
    {
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select csomag_kod from bizal_csomag where bizal_id = :id order by kod"),
                                 {QStringLiteral("id")}, {bizalId}, QString(), v);
        sorCsomag = v.toInt();
    }

    std::unique_ptr<TTervixQuery> tcs;
    if (aTerheles_Altetel_Kod > 0) {
        BG::Log(BG::L("Van kapcsolódó terhelési altétel, megnyitjuk, kód: ") + QString::number(aTerheles_Altetel_Kod));
        tcs = Szerkesztheto(QStringLiteral("select * from terhel_csomag where kod = :kod"),
                            QStringLiteral("terhel_csomag"), QStringLiteral("kod"),
                            QStringLiteral("terhel_csomag_kod_seq"), QStringLiteral("kod"), aTerheles_Altetel_Kod);
        kxdstools::OpenAndCheckNotEmpty(tcs.get(), BG::L("terhelés tétel"));
        // State 1 is an active sub-item; this method sets 2 when it is fulfilled. The test
        // therefore also stops the same sub-item from being issued a second time.
        if (tcs->FieldByName(QStringLiteral("allapot"))->AsInteger() != 1)
            throw Exception(BG::L("Az adott terhelés tétel állapota már nem aktív!"));
        // The sub-item must name the very package that went out on the voucher, and must belong to
        // the charge passed in. Otherwise one charge would be settled with the goods of another.
        const int tcsCsomag = tcs->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        if (tcsCsomag != sorCsomag)
            throw Exception(Format(BG::L("Eltérő csomagkódok a terhelés és a bizonylat tételen (%d <> %d)!"),
                                   {sorCsomag, tcsCsomag}));
        const int tk = tcs->FieldByName(QStringLiteral("terhel_kod"))->AsInteger();
        if (tk != aTerheles_Kod)
            throw Exception(Format(BG::L("A kiadandó és a csomaghoz rendelt terhelés kód eltér: (%s <> %s)!"),
                                   {QString::number(aTerheles_Kod), QString::number(tk)}));
    }

    BG::LogFmt(BG::L("Terhelés megnyitása: %d"), {aTerheles_Kod});
    std::unique_ptr<TTervixQuery> terhel = Szerkesztheto(QStringLiteral("select * from terhel where kod = :kod"),
                                                         QStringLiteral("terhel"), QStringLiteral("kod"),
                                                         QStringLiteral("terhel_kod_seq"), QStringLiteral("kod"),
                                                         aTerheles_Kod);
    kxdstools::OpenAndCheckNotEmpty(terhel.get(), BG::L("terhelés"));
    const int terhelCikk = terhel->FieldByName(QStringLiteral("cikk"))->AsInteger();
    BG::LogFmt(BG::L("Cikk ellenőrzés, kód: %d"), {terhelCikk});
    // From here on info describes the charge's article, and it also picks the cutting sheet path
    // at the end.
    const TTervixCCSIRekord info = GetCikkInfo(terhelCikk);

    if (bizal->RecordCount() > 1)
        throw Exception(BG::L("Terhelés tételenként 1 csomag megengedett!"));
    if (bizal->FieldByName(QStringLiteral("cikk"))->AsInteger() != terhelCikk)
        throw Exception(BG::L("A terhelés és a tétel csomag cikk kódja eltér!"));
    // Both sides must agree: a sub-item code is present exactly when the article is not Auto. With
    // code 0 and an Auto article the test is false != false and passes; with code 0 and a non-Auto
    // article it is false != true and throws.
    if ((aTerheles_Altetel_Kod > 0) != !info.Auto)
        throw Exception(BG::L("Cikk típusa nem megfelelő a megadott terhelési tétel kódnak!"));

    // Only non-Auto articles get here. An Auto article has no sub-item to settle, so for it just
    // the issued amount on the charge changes.
    if (aTerheles_Altetel_Kod > 0) {
        const double q = sorMenny;
        const double p = BG::R4(tcs->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        double maradek = 0;
        // In roll mode the issued quantity may differ from the charged one, and what is still open
        // on the charge is worked out instead. With db 100, dbok 30 and 50 issued now, r is 70 and
        // maradek is 20. Negative values become 0. This must run before dbok is raised below, or
        // the current issue would be subtracted twice. Outside roll mode the two quantities have
        // to be equal.
        if (tekercses) {
            double r = BG::R4(BG::R4(terhel->FieldByName(QStringLiteral("db"))->AsFloat())
                          - BG::R4(terhel->FieldByName(QStringLiteral("dbok"))->AsFloat()));
            if (r < 0)
                r = 0;
            maradek = BG::R4(r - q);
            if (maradek < 0)
                maradek = 0;
            BG::Log(BG::L("Terhelésen: ") + FloatToStr(r) + BG::L(" - Felhasználandó: ") + FloatToStr(q) + BG::L(" = Maradék: ")
                + FloatToStr(maradek));
        } else if (q != p) {
            throw Exception(Format(BG::L("A terhelés tétel és bizonylat tétel mennyisége eltér (%f <> %f)!"), {q, p}));
        }
        BG::Log(BG::L("Bizonylat ID: ") + QString::number(bizalId));
        BG::Log(BG::L("Ezt a terhelési tételt megjelöljük teljesítettnek."));
        // Closes the sub-item with the quantity really issued and the voucher line that took it.
        // In roll mode that quantity can differ from the mennyiseg stored on the same row, which
        // is left as it was.
        tcs->Edit();
        tcs->FieldByName(QStringLiteral("allapot"))->SetAsInteger(2);
        TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(tcs.get());
        tcs->FieldByName(QStringLiteral("megvalosult_mennyiseg"))->SetAsFloat(q);
        tcs->FieldByName(QStringLiteral("bizal_id"))->SetAsInteger(bizalId);
        tcs->Post();
        BG::Log(BG::L(" - kész."));
        BG::Log(BG::L("A terhelés eltárolása a bizonylat tételen."));
        bizal->Edit();
        bizal->FieldByName(QStringLiteral("terhel_kod"))->SetAsInteger(aTerheles_Kod);
        bizal->Post();
        BG::Log(BG::L(" - kész."));
        // The open remainder goes back on the charge unless the flag asks for the roll to be taken
        // off the charge in any case.
        if (tekercses && maradek > 0 && !Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol) {
            BG::Log(BG::L("Van maradék: ") + FloatToStr(maradek));
            QVariant v;
            TervixQuery::GetSQLValue(QStringLiteral("select mennyiseg from cikk_csomag where kod = :kod"),
                                     {QStringLiteral("kod")}, {sorCsomag}, QString(), v);
            const double akt = BG::R4(v.toDouble());
            BG::Log(BG::L("A csomagon mennyi van: ") + FloatToStr(akt));
            // The new sub-item cannot claim more than the package holds: with a remainder of 20
            // and 15 on the package, 15 is charged. An empty package gets no new sub-item.
            if (akt > 0) {
                maradek = std::min(maradek, akt);
                BG::Log(BG::L("Van maradék, visszarakjuk a terhelésre: ") + FloatToStr(maradek));
                // Appends a second row through the same query, so the fulfilled row stays as the
                // record of this issue and the new active row carries the remainder of the same
                // package and charge.
                tcs->Append();
                tcs->FieldByName(QStringLiteral("allapot"))->SetAsInteger(1);
                tcs->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(sorCsomag);
                tcs->FieldByName(QStringLiteral("terhel_kod"))->SetAsInteger(aTerheles_Kod);
                tcs->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(maradek);
                TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(tcs.get());
                tcs->Post();
                BG::Log(BG::L(" - kész."));
            }
        }
    }

    BG::Log(BG::L("A terhelés \"kiadott\" mező módosítása."));
    terhel->Edit();
    const double db = terhel->FieldByName(QStringLiteral("db"))->AsFloat();
    BG::LogFmt(BG::L("Terhelés: %f"), {db});
    BG::LogFmt(BG::L("Kiadva eddig: %f"), {terhel->FieldByName(QStringLiteral("dbok"))->AsFloat()});
    // Adds this issue to what was issued before: 30 and 50 give 80, which against a db of 100 is
    // logged as not yet fulfilled. Nothing here caps dbok at db.
    const double dbok = BG::R4(terhel->FieldByName(QStringLiteral("dbok"))->AsFloat() + sorMenny);
    terhel->FieldByName(QStringLiteral("dbok"))->SetAsFloat(dbok);
    BG::LogFmt(BG::L("Kiadva most: %f"), {dbok});
    BG::Log(Format(BG::L("Igény teljesítve: %s"), {BG::IgenNem(dbok >= db)}));
    terhel->Post();
    // Read before the query is released on the next line, since it is needed for
    // FTerheles_Taska_Kod later.
    const int taska = terhel->FieldByName(QStringLiteral("taska"))->AsInteger();
    terhel.reset();

    if (aTerheles_Altetel_Kod > 0) {
        // The reservation figures are recalculated only after the sub-item rows and the charge
        // have been posted, so that they can build on the new states and quantities. The operator
        // is told which package to work on before each use, and in roll mode again after Lezaras.
        TervixBizonylatGenerator::Terheles_Foglalas_Szumma_Korrekcio(aTerheles_Kod);
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        op->SetCsomagKod(sorCsomag);
        op->A_Foglalas_Mezo_Ujraszamitasa(false);
        if (tekercses) {
            op->Lezaras();
            op->SetCsomagKod(sorCsomag);
            op->Legyen_Ellenorzesre_Var_Ha_Megfelelo();
        }
    }
    // Runs for both kinds of article, after the new dbok is stored.
    TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(aTerheles_Kod, F->TerhelesValtozas);
    BG::Log(BG::L(" - mentve."));
    FTerheles_Taska_Kod = taska;
    BG::LogFmt(BG::L("Terhelés táska kód: %d"), {taska});
    BG::LogFmt(BG::L("Mennyiség: %f"), {sorMenny});
    TervixBizonylatGenerator::Terheles_Papir_Allapot_Modositas(aTerheles_Kod);

    // Cutting sheet.
    if (info.Auto) {
        BG::Log(BG::L("Nem sarzs cikk, automatikusan zárjuk a vágólapot."));
        // An Auto article skips the size calculation and always gets a new sheet of its own.
        Uj_Vagolap_Rogzitese(aTerheles_Kod);
    } else {
        BG::Log(BG::L("Sarzs cikk."));
        BG::Log(BG::L("Vastagság lekérése."));
        double vastagsag = 0, egysegCm = 0;
        // Stays 0 when no thickness is found. Every size below is then 0 as well, so with a
        // positive limit the package takes the path of a small one and joins the open sheet.
        double egyseg = 0;
        if (TervixBizonylatGenerator::Cikk_Vastagsag(terhelCikk, vastagsag, egysegCm, 1)) {
            egyseg = vastagsag / 10.0;
            BG::Log(Format(BG::L("Van vastagság: %s (%f / %f)"), {FloatToStr(vastagsag), vastagsag, egyseg}));
        }
        const double limit = TervixBizonylatGenerator::Vagolap_Csomag_Minimum_Meret();
        BG::LogFmt(BG::L("Limithatár (cm): %f"), {limit});
        // Height of the issued pile in cm. With a thickness of 0.2, egyseg is 0.02, and 300 pieces
        // make 6 cm.
        const double meret = sorMenny * egyseg;
        BG::LogFmt(BG::L("Csomag méret (cm): %f"), {meret});
        QVariant akt;
        TervixQuery::GetSQLValue(QStringLiteral("select mennyiseg from cikk_csomag where kod = :kod"),
                                 {QStringLiteral("kod")}, {sorCsomag}, QString(), akt);
        BG::LogFmt(BG::L("Aktuális csomag kód: %d"), {sorCsomag});
        BG::LogFmt(BG::L("A csomag aktuális mennyisége: %f"), {akt.toDouble()});
        BG::Log(Format(BG::L("Teljes: %s"), {BG::IgenNem(BG::R4(akt.toDouble()) == 0)}));
        BG::Log(Format(BG::L("Túlhaladja a méretet: %s"), {BG::IgenNem(meret >= limit)}));
        // A package that reaches the limit alone is not combined with anything. At a limit of 10
        // cm and 0.02 cm a piece, 500 pieces go straight to a new sheet.
        if (meret >= limit) {
            BG::Log(BG::L("Beküldjük egy új vágólapon."));
            Uj_Vagolap_Rogzitese(aTerheles_Kod);
        } else {
            BG::Log(BG::L("A csomag önmagában nem teljes, ezért megvizsgáljuk a további elemeket."));
            const int nyitott = TervixBizonylatGenerator::Nyitott_Vagolap_Keresese(aTerheles_Kod);
            FElkeszult_VagoLap_Naplo_Kodok << QString::number(nyitott);
            QVariant lapMenny;
            // The sheet's stored total is read before this voucher's packages are added to it;
            // read afterwards, the package would count twice in teljes.
            TervixQuery::GetSQLValue(QStringLiteral("select mennyiseg from terhel_naplo where kod = :kod"),
                                     {QStringLiteral("kod")}, {nyitott}, QString(), lapMenny);
            BG::LogFmt(BG::L("Vágólap mennyiség: %f"), {lapMenny.toDouble()});
            const double lapMeret = BG::R4(lapMenny.toDouble()) * egyseg;
            BG::LogFmt(BG::L("Méret: %f"), {lapMeret});
            const double teljes = meret + lapMeret;
            BG::LogFmt(BG::L("Teljes új méret: %f"), {teljes});
            // Three outcomes, here with a limit of 10 cm. Above it, say 6 + 5 = 11, the package
            // goes on a new sheet and gets no row on the open one. Clearly below, say 6 + 3 = 9,
            // it joins the open sheet. A total such as 9.98 counts as reaching the limit, because
            // the difference times ten rounds to 0; then it joins and the sheet is closed.
            if (teljes > limit) {
                BG::Log(BG::L("Túlnyúlnánk egyben, ezért beküldjük új vágólapon."));
                Uj_Vagolap_Rogzitese(aTerheles_Kod);
            } else if (std::round((teljes - limit) * 10.0) != 0) {
                BG::Log(BG::L("Limit határ alatt vagyunk, megnézzük, mivel kombinálható a jövőben."));
                FVagolap_Naplo_Kod = nyitott;
                // The package is recorded first, so the search for combinable packages sees the
                // sheet with its new content.
                Vagolap_Altetelek_Rogzitese(nyitott);
                TTervixClientDataSet kombinalhato;
                bool vanNyitott = false;
                TervixBizonylatGenerator::Vagolap_Kombinalhato_Csomagok(nyitott, &kombinalhato, vanNyitott);
                // Active is tested first because the record count means something only if the
                // search has opened the dataset.
                const bool maradhat = kombinalhato.Active() && kombinalhato.RecordCount() > 0;
                BG::Log(Format(BG::L("Ezek alapján maradhat-e nyitott a vágólap: %s"), {BG::IgenNem(maradhat)}));
                // The sheet stays open only while some package could still be added to it.
                if (!maradhat)
                    TervixBizonylatGenerator::Vagolap_Zarasa(nyitott);
            } else {
                BG::Log(BG::L("Pontosan elértük a limitet, beküldjük az aktuális vágólapon."));
                FVagolap_Naplo_Kod = nyitott;
                Vagolap_Altetelek_Rogzitese(nyitott);
                // Closing comes after the recording, so the sheet already has its final quantity
                // and value.
                TervixBizonylatGenerator::Vagolap_Zarasa(nyitott);
            }
        }
    }
    BG::Log(BG::L("Vágólap kezelés vége."));
}

// Creates a sheet for the charge and puts the voucher's packages on it. The list of finished
// sheets is replaced, not extended, so the code of an open sheet noted earlier in the same run
// drops out and the new sheet is the one reported.
void TTervixBizonylatGenerator::Uj_Vagolap_Rogzitese(int aTerheles_Kod)
{
    const int kod = TervixBizonylatGenerator::Vagolap_Letrehozasa(aTerheles_Kod, true);
    FVagolap_Naplo_Kod = kod;
    FElkeszult_VagoLap_Naplo_Kodok = QStringList{QString::number(kod)};
    BG::LogFmt(BG::L("A nyitott vágólap kódja: %d"), {kod});
    Vagolap_Altetelek_Rogzitese(kod);
}

// Copies every package row of the finished voucher under the given sheet, then recalculates the
// sheet's quantity and value from all its sub-items, including those of earlier vouchers. Each
// call inserts its rows anew, so it should run once per voucher and sheet. The stored quantity is
// what the next issue reads to judge the sheet's size.
void TTervixBizonylatGenerator::Vagolap_Altetelek_Rogzitese(int aVagolap_Kod)
{
    TPgConnection* c = BG::Kapcsolat();
    BG::Log(BG::L("Vágólap altételek megnyitása."));
    TPgQuery bcs;
    bcs.SetConnection(c);
    bcs.SetSQLText(QStringLiteral("select * from bizal_csomag where bizal_id in (select id from bizal where kod = :kod)"
                                  " order by kod"));
    bcs.ParamByName(QStringLiteral("kod"))->SetValue(FElkeszult_Bizonylat_Kod);
    bcs.Open();
    BG::LogFmt(BG::L("Bizonylat altételek száma: %d"), {bcs.RecordCount()});
    for (; !bcs.Eof(); bcs.Next()) {
        BG::Log(BG::L("Új elem rögzítése."));
        // The insert hands back the key of the new row in the same statement, so no second query
        // is needed for the log.
        const QVariant kod = c->QueryValue(
            QStringLiteral("insert into vagolap_altetel (terhel_naplo_kod, bizal_id, csomag_kod, mennyiseg, ertek,"
                           " x_ins_user) values ($1, $2, $3, $4, $5, $6) returning kod"),
            {aVagolap_Kod, bcs.FieldByName(QStringLiteral("bizal_id"))->AsInteger(),
             bcs.FieldByName(QStringLiteral("csomag_kod"))->AsInteger(),
             bcs.FieldByName(QStringLiteral("mennyiseg"))->AsFloat(), bcs.FieldByName(QStringLiteral("ertek"))->AsFloat(),
             TervixCommonTools::AktUserKod});
        BG::Log(BG::L(" - mentve, kódja: ") + kod.toString());
    }
    BG::Log(BG::L("A vágólap megnyitása."));
    std::unique_ptr<TTervixQuery> lap = Szerkesztheto(QStringLiteral("select * from terhel_naplo where kod = :kod"),
                                                      QStringLiteral("terhel_naplo"), QStringLiteral("kod"),
                                                      QString(), QStringLiteral("kod"), aVagolap_Kod);
    kxdstools::OpenAndCheckNotEmpty(lap.get(), BG::L("vágólap"));
    BG::Log(BG::L("Újrhalmozás kezdete."));
    TPgQuery alt;
    alt.SetConnection(c);
    // Reads on the same connection as the inserts, so the rows just added are included even before
    // the transaction is committed.
    alt.SetSQLText(QStringLiteral("select mennyiseg, ertek from vagolap_altetel where terhel_naplo_kod = :kod order by kod"));
    alt.ParamByName(QStringLiteral("kod"))->SetValue(aVagolap_Kod);
    alt.Open();
    double osszes = 0, atlag = 0;
    for (; !alt.Eof(); alt.Next()) {
        const double m = alt.FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        const double e = alt.FieldByName(QStringLiteral("ertek"))->AsFloat();
        BG::LogFmt(BG::L("Mennyiség / érték előtte: %f / %f"), {m, e});
        const double uj = osszes + m;
        // Running average of ertek weighted by quantity. With 10 at 2 and then 30 at 4, the
        // average is first 2, then (2 * 10 + 4 * 30) / 40 = 3.5. A total of 0 would divide by
        // zero, so the average is set to 0 there, and the next row starts again from its own
        // value.
        atlag = uj != 0 ? (atlag * osszes + e * m) / uj : 0;
        osszes = uj;
        BG::LogFmt(BG::L("Mennyiség / érték utána: %f / %f"), {osszes, atlag});
    }
    BG::Log(BG::L("Újrahalmozás vége. Értékek eltárolása a vágólapon."));
    lap->Edit();
    // R4 is applied only when storing; the loop carries the raw sums, so nothing is lost from row
    // to row. A sheet without sub-items gets 0 for both.
    lap->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(BG::R4(osszes));
    lap->FieldByName(QStringLiteral("ertek"))->SetAsFloat(BG::R4(atlag));
    // The time comes from the server, so it does not depend on the workstation's clock.
    lap->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    lap->FieldByName(QStringLiteral("x_mod_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    lap->Post();
    BG::Log(BG::L(" - kész."));
}
