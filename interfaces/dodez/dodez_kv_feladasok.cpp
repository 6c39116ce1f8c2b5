/*
 * Posts a Tervix stock voucher to Dodez and tracks each posting in the table
 * dodez_bizonylat_feladas. KeszletBizonylat_Feladasa reads the voucher, builds its remote form in
 * FBizonylatA with TetelekElokeszitese and then FejElokeszitese, inserts a record in state
 * 'kuldes', sends the voucher and sets the record to 'feladva'. When the answer is lost, the
 * record stays in 'kuldes' and blocks another posting until FeladasFeloldasa removes it on the
 * user's decision. Failures arrive as exceptions or, for certain refusals, as text in oHibaUzenet
 * while the returned identifier stays -1.
 */
#include "interfaces/dodez/dodez_kv_feladasok.h"

#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/net/soaptransport.h"
#include "ui/tervixtaskabtn.h"

#include <QDateTime>
#include <QMap>

#include <memory>

namespace {

using TervixRovid::Nyit;

// Raises instead of returning null, so the callers can use the result without a check of their
// own.
TPgConnection* FeladasConn()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat."));
    return GlobalPgConnection.data();
}

QString FeladasUzenet(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

QString Fs(TDataSet* d, const char* f)
{
    return d->FieldByName(QString::fromLatin1(f))->AsString();
}

// An identifier of Dodez's answer; one that is no number names its field.
int Azonosito(const QString& Mezo, const QString& Ertek)
{
    // toInt also reports failure for empty text and for numbers beyond the int range, so those
    // raise as well.
    bool ok = false;
    const int i = Ertek.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("A(z) %1 mező értéke nem szám: \"%2\"").arg(Mezo, Ertek));
    return i;
}

}  // namespace

namespace Dodez_KV_Feladasok {

QString FeladasiKodNormalizalas(const QString& Text)
{
    QString s = Text.toUpper();
    // Accented capitals, spaces and other signs each become "-", while "-" and "/" stay: "ab 12/x"
    // gives "AB-12/X". This differs from DodezKodNormalizalas, which puts "V" in place of every
    // character outside A-Z and 0-9.
    for (QChar& c : s)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'/'))
            c = u'-';
    return s;
}

bool BizonylatFeladva(int BizfoKod)
{
    // The state is not part of the condition, so a record still in 'kuldes' counts as posted too.
    // That is what keeps a voucher with a lost answer from being sent twice.
    return FeladasConn()
               ->QueryValue(QStringLiteral("select count(*) from dodez_bizonylat_feladas where bizfo_kod = $1 and "
                                           "cel = 'DODEZ'"),
                            {BizfoKod})
               .toInt()
           > 0;
}

bool FeladasFeloldasa(int BizfoKod, QWidget* Owner)
{
    // The left join and the coalesce calls keep the record visible when the voucher row is gone or
    // no Dodez identifier has been stored; the texts are then empty.
    const auto sor = Nyit(QStringLiteral("select f.allapot, coalesce(b.szam, '') as szam, to_char(f.idopont, "
                                         "'YYYY.MM.DD HH24:MI:SS') as ido, coalesce(f.dodez_biz_id::text, '') as "
                                         "dodez_id from dodez_bizonylat_feladas f left join bizfo b on b.kod = "
                                         "f.bizfo_kod where f.bizfo_kod = :kod and f.cel = 'DODEZ'"),
                          {{"kod", BizfoKod}});
    if (sor->IsEmpty())
        throw Exception(QStringLiteral("A bizonylat (%1) nincs feladva a Dodez rendszerbe.").arg(BizfoKod));
    const QString bizonylat = QStringLiteral("%1 (%2)").arg(Fs(sor.get(), "szam")).arg(BizfoKod);
    // Only a record still waiting for its answer can be released. In state 'feladva' the posting
    // call has returned, and a release would open the way to booking the voucher twice.
    if (Fs(sor.get(), "allapot") != QLatin1String("kuldes"))
        throw Exception(QStringLiteral("A(z) %1 bizonylat fel lett adva a Dodez rendszerbe (Dodez azonosító: %2), a "
                                       "feladása nem oldható fel!")
                            .arg(bizonylat, Fs(sor.get(), "dodez_id")));
    if (!frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A(z) %1 bizonylat feladásának válasza nem érkezett meg (küldés: %2).\r\rFeloldás előtt "
                           "ellenőrizze a Dodez oldalon, hogy a bizonylat nem került-e be! Ha bekerült, a feloldás után "
                           "ismét feladva kétszer lesz könyvelve.\r\rFeloldja a feladást, hogy a bizonylat újra "
                           "feladható legyen?")
                .arg(bizonylat, Fs(sor.get(), "ido")),
            -1, Owner))
        return false;
    // The state is tested again inside the delete, because the record may have moved on to
    // 'feladva' or been removed while the question was on screen. Zero deleted rows means exactly
    // that and raises, so the user is not told of a release that did not happen.
    if (FeladasConn()->ExecSQL(QStringLiteral("delete from dodez_bizonylat_feladas where bizfo_kod = $1 and cel = 'DODEZ' "
                                              "and allapot = 'kuldes'"),
                               {BizfoKod})
        == 0)
        throw Exception(QStringLiteral("A(z) %1 bizonylat feladásának állapota közben megváltozott, a feladás nem "
                                       "oldható fel!")
                            .arg(bizonylat));
    // Logged only once the delete has succeeded, with user and time, since after a release the
    // same voucher can be posted again.
    TervixNaplo::Naploz(QStringLiteral("Dodez feladás feloldva: bizonylat %1, felhasználó: %2 (%3), időpont: %4")
                            .arg(bizonylat, TervixCommonTools::CurUserData.nev)
                            .arg(TervixCommonTools::AktUserKod)
                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"))));
    return true;
}

}  // namespace Dodez_KV_Feladasok

TDodez_KV_BizonylatFeladas_Kezelo::TDodez_KV_BizonylatFeladas_Kezelo()
    : FDodez_Kapcsolat(std::make_unique<TDodez_Kapcsolat>())
{
    // Loads the settings only; opening the connections is a separate step,
    // TDodez_Kapcsolat::Kapcsolat_Nyitasa.
    FDodez_Kapcsolat->Kapcsolat_Infok_Betoltese();
}

TDodez_KV_BizonylatFeladas_Kezelo::~TDodez_KV_BizonylatFeladas_Kezelo()
{
    Clear();
}

void TDodez_KV_BizonylatFeladas_Kezelo::Bizonylat_Inicializalas(int aElemSzam)
{
    // Clearing first keeps at most one voucher in FBizonylatA, the one BizonylatO returns. The
    // voucher gets aElemSzam blank lines, to be filled later by index.
    Clear();
    DodezProxyk::TKeszletBizonylatRemotable b;
    for (int i = 0; i < aElemSzam; ++i)
        b.Tetelek << DodezProxyk::TKeszletBizonylatTetelRemotable();
    FBizonylatA << b;
}

DodezProxyk::TKeszletBizonylatRemotable* TDodez_KV_BizonylatFeladas_Kezelo::BizonylatO()
{
    // Null until Bizonylat_Inicializalas has run. The pointer leads into the list itself, so it
    // must not be kept across Clear or another initialisation.
    return FBizonylatA.isEmpty() ? nullptr : &FBizonylatA.first();
}

void TDodez_KV_BizonylatFeladas_Kezelo::Clear()
{
    FBizonylatA.clear();
}

void TDodez_KV_BizonylatFeladas_Kezelo::TervixCikk_2_DodezCikk(const QString& aTervix_CikkSzam, QString& oTervix_CikkMe,
                                                               QString& oDodez_CikkKod)
{
    const auto cikk =
        Nyit(QStringLiteral("select * from cikk where cikkszam = :cikkszam"), {{"cikkszam", aTervix_CikkSzam}});
    if (cikk->IsEmpty())
        throw Exception(QStringLiteral("Tervix cikkszám (\"%1\") nem létezik!").arg(aTervix_CikkSzam));
    oTervix_CikkMe = Fs(cikk.get(), "me");
    // The Dodez item number is the foreign item number recorded for one partner, the one set in
    // KVDodezPartnerKod. If that setting is wrong, every item ends in the error below. When
    // several rows match, the first one is used.
    const auto idegen = Nyit(QStringLiteral("select * from idegencikk \n where cikk = :cikk and partner = :partner"),
                             {{"cikk", cikk->FieldByName(QStringLiteral("kod"))->AsInteger()},
                              {"partner", FDodez_Kapcsolat->Kapcsolat_Info()->KVDodezPartnerKod}});
    if (idegen->IsEmpty())
        throw Exception(
            QStringLiteral("A Tervix cikknek (\"%1\") nincs Dodez megfelelője az idegen cikk törzsben!").arg(aTervix_CikkSzam));
    oDodez_CikkKod = Fs(idegen.get(), "cikkszam");
}

void TDodez_KV_BizonylatFeladas_Kezelo::TervixCikkMe_2_DodezCikkMe(const QString& aTervixCikkME, int aDodez_CikkID,
                                                                   QString& oDodez_CikkMe_ID, QString& oNaplo)
{
    // An empty result after the loop means that no unit matched; this method does not raise for
    // it, TervixCikk_2_DodezCikkEx does.
    oDodez_CikkMe_ID.clear();
    // The wanted name and each Dodez name are compared without accents, outer spaces or case, so
    // "Méter" and "METER" are equal.
    const QString keresett = kxtextfiles::RemoveHungarianAccents(aTervixCikkME).trimmed();
    oNaplo = QStringLiteral("Cikk mértékegységek lekérése.");
    TClientDataSet me;
    FDodez_Kapcsolat->CikkKapcs()->Cikk_MertekEgysegek(aDodez_CikkID, &me);
    oNaplo += QStringLiteral("\r\nRekordszám: ") + QString::number(me.RecordCount());
    oNaplo += QStringLiteral("\r\nFeldolgozás.");
    TClientDataSet egyseg;
    for (me.First(); !me.Eof(); me.Next()) {
        QStringList sor;
        for (int i = 0; i < me.FieldCount(); ++i)
            sor << me.Fields()[i]->DisplayLabel() + QStringLiteral(" = ") + me.Fields()[i]->AsString();
        oNaplo += QStringLiteral("\r\n") + sor.join(QStringLiteral("\r\n"));
        const QString mertId = me.FieldByName(QStringLiteral("Mert_ID"))->AsString();
        oNaplo += QStringLiteral("\r\nDodez mértékegység ID: ") + mertId;
        const int id = Azonosito(QStringLiteral("Mert_ID"), mertId);
        // The unit rows of the item are used for their Mert_ID only, so each name takes one more
        // call to the common-lists connection. The loop stops at the first match, which also ends
        // these calls.
        FDodez_Kapcsolat->KozosKapcs()->Mertekegyseg_Keresese(id, &egyseg);
        // An identifier that the item refers to but the unit list does not contain stops the whole
        // search, even if a later row could have matched.
        if (egyseg.IsEmpty())
            throw Exception(QStringLiteral("A Dodez mértékegység (ID: \"%1\") nem található!").arg(id));
        const QString nev = egyseg.FieldByName(QStringLiteral("NEV"))->AsString();
        oNaplo += QStringLiteral("\rMegtalált név: \"%1\"").arg(nev);
        const QString ekezetNelkul = kxtextfiles::RemoveHungarianAccents(nev);
        oNaplo += QStringLiteral("\rÉkezet nélkül: ") + ekezetNelkul;
        if (ekezetNelkul.trimmed().compare(keresett, Qt::CaseInsensitive) == 0) {
            // The identifier is returned as the text Dodez sent, not as the converted number.
            oDodez_CikkMe_ID = mertId;
            oNaplo += QStringLiteral("\rEgyezés!");
            break;
        }
    }
    oNaplo += QStringLiteral("\rKeresés vége.");
}

void TDodez_KV_BizonylatFeladas_Kezelo::TervixCikk_2_DodezCikkEx(const QString& aTervix_CikkSzam, QString& oDodez_CikkID,
                                                                 QString& oDodez_Mertekegyseg_ID, QString& oNaplo)
{
    oDodez_CikkID.clear();
    oDodez_Mertekegyseg_ID.clear();
    oNaplo = QStringLiteral("Előkészítés.");
    // name=value pairs, names compared without case.
    QMap<QString, QString> helyettesites;
    // Splitting at CR LF and then at LF accepts either kind of line end. The line breaks appended
    // here only add empty pieces, which the test below drops.
    for (const QString& sor :
         (FDodez_Kapcsolat->Kapcsolat_Info()->MeAtvaltas.trimmed() + QStringLiteral("\r\n\r\n")).split(QStringLiteral("\r\n"))) {
        for (const QString& s : sor.split(QLatin1Char('\n'))) {
            const qsizetype eq = s.indexOf(QLatin1Char('='));
            // Lines without "=" or starting with it are skipped, and the first of two lines with
            // the same name wins. "ív=IV" is stored under the key "ÍV" with the value "IV".
            if (eq > 0 && !helyettesites.contains(s.left(eq).toUpper()))
                helyettesites.insert(s.left(eq).toUpper(), s.mid(eq + 1));
        }
    }
    oNaplo += QStringLiteral("\rIdegen cikkszám keresése ehhez: ") + aTervix_CikkSzam;
    QString me, dodezKod;
    TervixCikk_2_DodezCikk(aTervix_CikkSzam, me, dodezKod);
    oNaplo += QStringLiteral("\rMértékegység: ") + me;
    oNaplo += QStringLiteral("\rDodez cikk keresése: ") + dodezKod;
    TClientDataSet cikkek;
    // The false asks for the exact item number, not a pattern; if several rows still come back,
    // the first one is taken.
    FDodez_Kapcsolat->CikkKapcs()->Cikk_Keresese(dodezKod, false, QVariant(), &cikkek);
    if (cikkek.IsEmpty())
        throw Exception(QStringLiteral("Az adott cikkszám nem található Dodez oldalon: \"%1\"").arg(dodezKod));
    cikkek.First();
    oDodez_CikkID = cikkek.FieldByName(QStringLiteral("ID"))->AsString().toUpper();
    oNaplo += QStringLiteral("\rDodez cikk ID: ") + oDodez_CikkID;
    QString hasznalt = me.trimmed();
    // A unit without a substitution, or with a blank one, yields empty text here and keeps its own
    // name. With "ív=IV", the Tervix unit "ív" is searched for as "IV", and "db" stays "db".
    const QString csere = helyettesites.value(hasznalt.toUpper()).trimmed();
    if (!csere.isEmpty())
        hasznalt = csere;
    oNaplo += QStringLiteral("A helyettesítés után használt mértékegység név: \"%1\".").arg(hasznalt);
    QString meNaplo;
    {
        // The unit search's report also when it fails.
        TRestoreGuard jelentes([&] { oNaplo += QStringLiteral("\r") + meNaplo; });
        // Azonosito runs before the search starts, so an item ID that is not a number raises while
        // meNaplo is still empty.
        TervixCikkMe_2_DodezCikkMe(hasznalt, Azonosito(QStringLiteral("ID"), oDodez_CikkID), oDodez_Mertekegyseg_ID,
                                   meNaplo);
    }
    // The message names the item's own Tervix unit, not the substituted name; the latter is in the
    // report.
    if (oDodez_Mertekegyseg_ID.isEmpty())
        throw Exception(QStringLiteral("A Tervix cikk (\"%1\") mértékegysége (\"%2\") nem található a Dodez oldalon!")
                            .arg(aTervix_CikkSzam, me));
}

void TDodez_KV_BizonylatFeladas_Kezelo::KeszletBizonylat_Feladasa(int aTervixBizFo_Kod, int& oDodezBiz_ID,
                                                                  QString& oHibaUzenet, QStringList& aNaplo)
{
    // Stays -1 on every path except the last one, where Dodez has returned an integer identifier.
    oDodezBiz_ID = -1;
    oHibaUzenet.clear();
    aNaplo.clear();
    aNaplo << QStringLiteral("Előkészítés.");
    const TDodez_Kapcsolodasi_Info& info = *FDodez_Kapcsolat->Kapcsolat_Info();
    aNaplo << QStringLiteral("Tervix bizonylat fej nyitása. Kód: ") + QString::number(aTervixBizFo_Kod);
    // Left joins keep the head row even when the voucher has no taska row or its movement kind is
    // missing.
    const auto fej =
        Nyit(QStringLiteral("select taska.taskaszam, taska.cikkszam, taska.rendszam,  mozgas.keszletmod, "
                            "mozgas.beszerzes,  bizfo.*  from bizfo  left join mozgas on mozgas.kod = "
                            "bizfo.mozgas  left join taska on taska.szam = bizfo.taska  where bizfo.kod = :kod"),
             {{"kod", aTervixBizFo_Kod}});
    const int irany = fej->FieldByName(QStringLiteral("keszletmod"))->AsInteger();
    const bool beszerzes = fej->FieldByName(QStringLiteral("beszerzes"))->AsBoolean();
    aNaplo << QStringLiteral("Készletmódosítási irány: ") + QString::number(irany);
    // The head is tested for being empty here so that a missing voucher gets the "not found"
    // message further down, not the one about a movement that cannot be posted.
    if (!fej->IsEmpty() && irany == 0)
        throw Exception(QStringLiteral("Nem feladható mozgásnem!"));
    // FejElokeszitese picks tlm_Bevet for every purchase regardless of direction, so a purchase
    // that lowers the stock has to be turned away before that.
    if (irany == -1 && beszerzes)
        throw Exception(QStringLiteral("A negatív irányú bevételezés még nem kezelt a rendszerben!"));
    aNaplo << QStringLiteral("Tervix bizonylat tételek nyitása.");
    const auto tetelek = Nyit(QStringLiteral("select cikk.cikkszam, cikk.me, bizal.* from bizal left join cikk on "
                                             "cikk.kod = bizal.cikk where bizal.kod = :kod order by bizal.id "),
                              {{"kod", aTervixBizFo_Kod}});
    if (fej->IsEmpty() || tetelek->IsEmpty())
        throw Exception(QStringLiteral("A Tervix bizonylat fej v. tétel nem található (%1)!").arg(aTervixBizFo_Kod));
    // Only the movement kinds the settings name, and each voucher once.
    const int mozgas = fej->FieldByName(QStringLiteral("mozgas"))->AsInteger();
    // This refusal and the next ones go back as text in oHibaUzenet and in the log, without an
    // exception. No record has been inserted yet, so the voucher can be posted later.
    if (!info.MozgasFeladando(mozgas)) {
        oHibaUzenet = QStringLiteral("A bizonylat mozgásneme (%1) nincs a feladandó mozgásnemek között!").arg(mozgas);
        aNaplo << oHibaUzenet;
        return;
    }
    // An early check that spares the Dodez lookups for a voucher already posted. It does not
    // exclude two workstations running at once; the insert below decides that case.
    if (Dodez_KV_Feladasok::BizonylatFeladva(aTervixBizFo_Kod)) {
        oHibaUzenet = QStringLiteral("A bizonylat már fel lett adva a Dodez rendszerbe (vagy a feladás válasza nem "
                                     "érkezett meg); ismételt feladás előtt ellenőrizze a Dodez oldalon!");
        aNaplo << oHibaUzenet;
        return;
    }
    QStringList cikkszamok;
    for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
        const QString c = Fs(tetelek.get(), "cikkszam");
        // Each item number is listed once, in the order of first appearance; the list serves the
        // log only.
        if (!cikkszamok.contains(c))
            cikkszamok << c;
    }
    QStringList idezett;
    for (const QString& c : cikkszamok)
        idezett << QLatin1Char('"') + c + QLatin1Char('"');
    aNaplo << QStringLiteral("Tervix cikkszámok: ") + idezett.join(QStringLiteral(", "));
    aNaplo << QStringLiteral("Táskaszám: ") + Fs(fej.get(), "taskaszam");
    QString taskaCikkszam, taskaRendszam;
    // For a purchase both texts stay empty: its lines get no Kod1, and the head takes its text
    // from the voucher's remark.
    if (!beszerzes) {
        taskaCikkszam = Fs(fej.get(), "cikkszam");
        taskaRendszam = Fs(fej.get(), "rendszam");
        aNaplo << QStringLiteral("Táska cikkszám: ") + taskaCikkszam;
        aNaplo << QStringLiteral("Táska rendszám: ") + taskaRendszam;
    }
    // The lines must come first, because this step creates the voucher that FejElokeszitese then
    // fills in. In the reverse order BizonylatO would return null or an earlier voucher.
    TetelekElokeszitese(tetelek.get(), beszerzes, taskaCikkszam, aNaplo);
    // False means that oHibaUzenet already holds the reason. The method ends before the insert, so
    // no record has to be taken back.
    if (!FejElokeszitese(fej.get(), irany, beszerzes, taskaRendszam, oHibaUzenet, aNaplo))
        return;
    aNaplo << QStringLiteral("Bizonylat feladási interfész hívása.");
    // The record first: another workstation's posting of the same voucher
    // loses here, and a lost answer keeps the voucher from being sent again.
    if (FeladasConn()->ExecSQL(
            QStringLiteral("insert into dodez_bizonylat_feladas (bizfo_kod, cel, allapot) values ($1, 'DODEZ', "
                           "'kuldes') on conflict do nothing"),
            {aTervixBizFo_Kod})
        == 0) {
        // No row inserted means that the voucher gained a record after the check above; the
        // conflict clause turns the second insert into zero rows instead of an error.
        oHibaUzenet = QStringLiteral("A bizonylat feladása egy másik munkahelyen már folyamatban van!");
        aNaplo << oHibaUzenet;
        return;
    }
    QStringList kodokValasz, hibak;
    try {
        FDodez_Kapcsolat->KeszletKapcs()->KeszletBizonylat_Feladasa(FBizonylatA, kodokValasz, hibak);
    } catch (const std::exception& e) {
        // An answer that says no frees the voucher; without an answer
        // Dodez may have booked it, so the record stays.
        const auto* soap = dynamic_cast<const ESoapError*>(&e);
        // An ESoapFault counts as an answer, and so does an exception that is no ESoapError at
        // all. Every other ESoapError takes the else branch, which saves the error text in valasz
        // and leaves the state at 'kuldes', so FeladasFeloldasa can still release the voucher.
        const bool valaszolt = dynamic_cast<const ESoapFault*>(&e) || !soap;
        if (valaszolt)
            FeladasConn()->ExecSQL(
                QStringLiteral("delete from dodez_bizonylat_feladas where bizfo_kod = $1 and cel = 'DODEZ' "
                               "and allapot = 'kuldes'"),
                {aTervixBizFo_Kod});
        else
            FeladasConn()->ExecSQL(
                QStringLiteral("update dodez_bizonylat_feladas set valasz = $2 where bizfo_kod = $1 and "
                               "cel = 'DODEZ'"),
                {aTervixBizFo_Kod, FeladasUzenet(e)});
        // A bare throw passes on the original exception object, so the caller can still tell the
        // types apart.
        throw;
    }
    // value(0) gives empty text when a list is empty. A missing error text is therefore no error,
    // while a missing code fails the number conversion below.
    oHibaUzenet = hibak.value(0);
    const QString id = kodokValasz.value(0);
    bool ok = false;
    const int dodezId = id.trimmed().toInt(&ok);
    // The record is closed before the identifier is judged: the call has returned, so the voucher
    // must not be sent again even if the code is unreadable. In that case dodez_biz_id becomes
    // null, the raw code and message remain in valasz, and the exception follows.
    FeladasConn()->ExecSQL(
        QStringLiteral("update dodez_bizonylat_feladas set allapot = 'feladva', valasz_ido = "
                       "current_timestamp, dodez_biz_id = $2, valasz = $3 where bizfo_kod = $1 and cel = 'DODEZ'"),
        {aTervixBizFo_Kod, ok ? QVariant(dodezId) : QVariant(),
         QStringLiteral("Kód: ") + id + QStringLiteral(" - Hibaüzenet: ") + oHibaUzenet});
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(id));
    // oHibaUzenet may be filled alongside a valid identifier, so a caller should look at both.
    oDodezBiz_ID = dodezId;
    aNaplo << QStringLiteral("Kód: ") + id + QStringLiteral(" - Hibaüzenet: ") + oHibaUzenet;
}

void TDodez_KV_BizonylatFeladas_Kezelo::TetelekElokeszitese(TTervixQuery* Tetelek, bool beszerzes,
                                                            const QString& taskaCikkszam, QStringList& aNaplo)
{
    // The number of blank lines comes from the query's record count, and n below runs over the
    // same rows. The two must agree, or b.Tetelek[n] would point past the end.
    Bizonylat_Inicializalas(Tetelek->RecordCount());
    DodezProxyk::TKeszletBizonylatRemotable& b = *BizonylatO();
    aNaplo << QStringLiteral("Tételek előkészítése.");
    int n = 0;
    for (Tetelek->First(); !Tetelek->Eof(); Tetelek->Next(), ++n) {
        aNaplo << QStringLiteral("Sorszám: ") + QString::number(n + 1);
        QString cikkId, meId, naplo;
        {
            // The guard adds the item's report to the log even when the search raises, so the log
            // shows how far the failing line got.
            TRestoreGuard jelentes([&] { aNaplo << naplo; });
            TervixCikk_2_DodezCikkEx(Fs(Tetelek, "cikkszam"), cikkId, meId, naplo);
        }
        DodezProxyk::TKeszletBizonylatTetelRemotable& t = b.Tetelek[n];
        const double mennyiseg = Tetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        const double ertek = Tetelek->FieldByName(QStringLiteral("ertek"))->AsFloat();
        t.KTFJ_ID = cikkId.toUpper();
        t.Mert_ID = meId;
        t.Db = TervixTaskaBtn::FloatToTextComma(mennyiseg);
        // Only purchases carry values: with ertek 100 and mennyiseg 2.5, BeszAr is made from 100
        // and MErtek from 250. For other movements both are "0".
        t.BeszAr = beszerzes ? TervixTaskaBtn::FloatToTextComma(ertek) : QStringLiteral("0");
        t.ElszAr = QStringLiteral("0");
        t.MErtek = beszerzes ? TervixTaskaBtn::FloatToTextComma(ertek * mennyiseg) : QStringLiteral("0");
        // Outside purchases each line carries the taska item number, restricted to the characters
        // FeladasiKodNormalizalas keeps; the log below shows it as it was before that.
        t.Kod1 = beszerzes ? QString() : Dodez_KV_Feladasok::FeladasiKodNormalizalas(taskaCikkszam);
        aNaplo << QStringLiteral("Cikk ID: ") + t.KTFJ_ID + QStringLiteral(" - Me ID: ") + t.Mert_ID;
        aNaplo << QStringLiteral("DB: ") + t.Db;
        aNaplo << QStringLiteral("Besz. eár: ") + t.BeszAr;
        aNaplo << QStringLiteral("M. érték: ") + t.MErtek;
        if (!beszerzes)
            aNaplo << QStringLiteral("Táska cikkszám: ") + taskaCikkszam;
        TervixNaplo::Naploz(QStringLiteral("Kód1: ") + t.Kod1);
    }
    aNaplo << QStringLiteral(" - tételek előkészítve.");
}

bool TDodez_KV_BizonylatFeladas_Kezelo::FejElokeszitese(TTervixQuery* Fej, int irany, bool beszerzes,
                                                        const QString& taskaRendszam, QString& oHibaUzenet,
                                                        QStringList& aNaplo)
{
    const TDodez_Kapcsolodasi_Info& info = *FDodez_Kapcsolat->Kapcsolat_Info();
    // Dereferenced without a check, so TetelekElokeszitese must have run for the same voucher.
    DodezProxyk::TKeszletBizonylatRemotable& b = *BizonylatO();
    aNaplo << QStringLiteral("Fej előkészítése.");
    if (beszerzes) {
        // Cut to 40 characters before trimming, so the result can be shorter. A supplier number
        // made of blanks counts as missing and raises.
        b.Hivszam = Fs(Fej, "szallito").left(40).trimmed();
        if (b.Hivszam.isEmpty())
            throw Exception(QStringLiteral("A bizonylat szállító száma kitöltetlen!"));
    } else {
        // The cut comes before the normalising, so the limit of 40 applies to the text as stored.
        b.Hivszam = Dodez_KV_Feladasok::FeladasiKodNormalizalas(Fs(Fej, "taskaszam").left(40));
    }
    // The kind selects which set of Dodez codes from the settings is used. A purchase gives
    // tlm_Bevet; otherwise direction -1 gives tlm_Fogyas and a positive one tlm_Megtakaritas. The
    // caller has already rejected direction 0.
    const TDodez_Mozgasok kind = beszerzes ? tlm_Bevet : irany == -1 ? tlm_Fogyas : tlm_Megtakaritas;
    const TDodez_Mozgas_Adat& kodok = info.Mozgasok[size_t(kind)];
    aNaplo << QStringLiteral("Dodez raktár kód: ") + kodok.Raktar_Kod;
    // Dodez expects the identifier of the warehouse, while the settings hold its code, so it is
    // looked up for each voucher and written straight into the head.
    FDodez_Kapcsolat->KeszletKapcs()->Raktar_ID_Kodbol(kodok.Raktar_Kod, b.Ktrk_ID);
    b.Konyvdat = TervixTaskaBtn::DatumToYYYYMMDD(Fej->FieldByName(QStringLiteral("datum"))->AsDateTime());
    aNaplo << QStringLiteral("Hiv. szám: ") + b.Hivszam + QStringLiteral(" - Raktár ID: ") + b.Ktrk_ID
                  + QStringLiteral(" - Könyvelési dátum: ") + b.Konyvdat;
    // Depends on the direction alone: "2" when the stock goes down, "1" otherwise.
    b.MTip = irany == -1 ? QStringLiteral("2") : QStringLiteral("1");
    b.MNem = kodok.Mozgas_Kod;
    b.Ikt_T_Kod = kodok.IktatoKonyv_Kod;
    aNaplo << QStringLiteral("MTip: ") + b.MTip + QStringLiteral(" - MNem: ") + b.MNem + QStringLiteral(" - Ikt: ")
                  + b.Ikt_T_Kod;
    b.Mtftlen = QStringLiteral("I");
    // At most 22 characters are sent, taken from the remark for a purchase and from taskaRendszam
    // for the rest; anything longer is cut without a message.
    b.Szoveg = (beszerzes ? Fs(Fej, "megjegyzes") : taskaRendszam).left(22);
    aNaplo << QStringLiteral("Szöveg: ") + b.Szoveg;
    b.K_Flag = QStringLiteral("I");
    // Only a purchase has a partner to name; for other movements Ugyf_ID is left as
    // Bizonylat_Inicializalas created it.
    if (beszerzes) {
        // The coalesce surrounds the whole subselect, so an unknown partner and a partner without
        // a code both give empty text and end in the refusal below.
        const QString kod =
            FeladasConn()
                ->QueryValue(QStringLiteral("select coalesce((select dodez_ugyfel_kod from partner where code = $1), '')"),
                             {Fej->FieldByName(QStringLiteral("partner"))->AsInteger()})
                .toString()
                .trimmed();
        aNaplo << QStringLiteral("Partner Dodez ügyfél kód: ") + kod;
        if (kod.isEmpty()) {
            oHibaUzenet = QStringLiteral("A Dodez ügyfél kód nincs kitöltve!");
            return false;
        }
        QString ugyfel;
        FDodez_Kapcsolat->UgyfelKapcs()->Ugyfel_ID_Dodez_Kodbol(kod.toUpper(), ugyfel);
        // The identifier is collected in a local variable, so an unsuccessful search leaves the
        // head without a customer and returns the reason as text.
        if (ugyfel.isEmpty()) {
            oHibaUzenet = QStringLiteral("A Dodez ügyfél nem található a megadott kód alapján!");
            return false;
        }
        b.Ugyf_ID = ugyfel;
        aNaplo << QStringLiteral("Dodez ügyfél ID: ") + ugyfel;
    }
    return true;
}
