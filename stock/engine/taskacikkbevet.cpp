/*
 * Books one article line of a job bag into stock and returns the voucher number. Bevetelezes
 * checks the configured purchase movement, then either has TervixKeszletRutinok make the one-line
 * voucher or, where IsAlabontasosNyomda holds, goes through Csomagos. That path lets a package be
 * chosen, fills a TTervixBizonylatGenerator and writes the job bag onto the voucher once it is
 * saved.
 */
#include "stock/engine/taskacikkbevet.h"

#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include "platform/core/utf8.h"

namespace {

using TervixNaplo::Naploz;

QString TaskaSor(int Taska)
{
    // An unknown job bag gives an empty text, so the remark stays empty and the receipt goes on.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska, true);
    return t && t->Letezik() ? t->daTaskaszamPartnerCim() : QString();
}

QString Csomagos(int Taska, int Partner, int Cikk, int Mennyiseg, double Ar, int Mozgas)
{
    TTervixQuery* m = TervixKeszletRutinok::Mozgas_Lekerdezes_Koddal(Mozgas, true);
    // Both conditions are tested before a package is chosen or a question asked, so an unsuitable
    // movement stops here with no voucher begun.
    if (!m->FieldByName(L("beszerzes"))->AsBoolean() || m->FieldByName(L("keszletmod"))->AsInteger() != 1)
        throw Exception(L("A mozgás csak beszerzés és csak készlet növelő lehet!"));
    TervixBizonylatGenerator::Mozgas_Irany_Ellenorzes(m->FieldByName(L("keszletmod"))->AsInteger(), 1);
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // A refused choice ends with an empty number before the generator exists.
    if (!TervixBizonylatGenerator::Csomagkodok_Valasztasa(1, true, Cikk, Mennyiseg, kodok, mennyisegek, false, igeny,
                                                          true))
        return QString();
    bool cimke = false;
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        Naploz(L("Tolvenk Nyomda: nem kérdezünk rá, és nem kérünk címke nyomtatást."));
    } else {
        cimke = frmTervixMsgDialog::TervixQuestion(L("Kíván címkét nyomtatni?"));
        Naploz(L("Szükséges a címke nyomtatás: ") + (cimke ? L("Igen") : L("Nem")));
    }
    TTervixBizonylatGenerator g;
    g.Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
    g.Cimke_Nyomtatas_Tiltott = !cimke;
    g.Uj_Bizonylat_Keszitese(Mozgas);
    g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate::currentDate()));
    // The voucher is saved with job bag 0 and gets its real code by the update further down; until
    // then the job bag appears only in the remark.
    g.Taska_Kod_Mezo()->SetAsInteger(0);
    g.Partner_Kod_Mezo()->SetAsInteger(Partner);
    g.Megjegyzes_Mezo()->SetAsString(TaskaSor(Taska));
    // Without a chosen code this is empty, and Csomag_Hozzaadasa then makes a local H- code of its
    // own.
    QString kod = kodok.value(0);
    g.Csomag_Hozzaadasa(Cikk, Mennyiseg, Ar, false, QString(), QString(), QString(), QString(), kod);
    Naploz(L("Beérkeztetés bizonylat elkészítése."));
    QString utohiba;
    try {
        g.Normal_Bizonylat_Teljes_Mentese(false);
    } catch (const Exception& e) {
        // Saved, only the steps after the save failed: the voucher stands.
        if (g.Bizonylat_Mentes_Allapot() != 100)
            throw;
        Naploz(L("Beérkeztetés utóművelet hiba: ") + e.Message());
        utohiba = e.Message();
    }
    // Reached after a full save and also when only the later steps failed, so the voucher is tied
    // to its job bag in both cases; the error message is shown after that.
    DefaultPgConnection()->ExecSQL(L("update bizfo set taska = $1 where kod = $2"),
                                   {Taska, g.Elkeszult_Bizonylat_Kod()});
    if (!utohiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(
            L("A beérkeztetési bizonylat rögzítés sikerült, de az utóműveletek során hibát kaptunk:\n") + utohiba);
    if (TNyomdaProfil::Aktualis().Csalad1())
        frmTervixMsgDialog::TervixShowMessage(L("A bizonylat száma: ") + g.Elkeszult_Bizonylat_Szam());
    return g.Elkeszult_Bizonylat_Szam();
}

}  // namespace

namespace TaskaCikkBevet {

QString Bevetelezes(int Taska, int Partner, int Cikk, int Mennyiseg, double Ar)
{
    const int mozgas = TervixCommonTools::KAdmParam.beszerez;
    // The movement comes from a setting, which may name a row that is not there; this ends with a
    // message and an empty result, not an exception.
    if (DefaultPgConnection()->QueryValue(L("select count(*) from mozgas where kod = $1"), {mozgas}).toInt() == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen mozgás típus!"));
        return QString();
    }
    if (TervixCommonTools::IsAlabontasosNyomda())
        return Csomagos(Taska, Partner, Cikk, Mennyiseg, Ar, mozgas);
    // Head, line and closing in one transaction; the closing asks its
    // questions after the commit.
    QString szam;
    TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Keszitese(mozgas, Taska, Cikk, Partner, 0, Mennyiseg, false, QString(), Ar,
                                                         0, QString(), 0, szam);
    return szam;
}

}  // namespace TaskaCikkBevet
