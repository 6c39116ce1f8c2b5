#include "stock/items/valuation/kezdoertekek.h"

#include "base/kxtextdataobject.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "stock/items/valuation/dodezertektipusok.h"
#include "stock/items/valuation/halmozo.h"
#include "ui/frmgetvalue.h"

#include <QLocale>

#include <cmath>

#include <memory>
#include "hooks/interfaceshooks.h"

namespace KezdoErtekek {

namespace {

using TervixRovid::CR;

std::unique_ptr<TTervixQuery> Nyitas(const QString& SQL, const QStringList& Nevek, const QVariantList& Ertekek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    for (int i = 0; i < Nevek.size(); ++i)
        q->ParamByName(Nevek[i])->SetValue(Ertekek[i]);
    q->Open();
    return q;
}

QString Szam(double V) { return FloatToStr(V); }

}  // namespace

void Bizal_Ertek_Modositas(bool Beszerzes, int BizfoKod, int BizalID, const QString& KulcsMezo, TDataSet* Lista,
                           double Ertek, int CikkKod, TDateTime Datum)
{
    if (InterfacesHooks.BizonylatFeladvaTiltasProc && InterfacesHooks.BizonylatFeladvaTiltasProc(BizfoKod))
        return;
    const bool csakElszamolo = TervixCommonTools::KAdmParam.CsakElszamoloArHasznalata;
    if (!csakElszamolo && !Beszerzes) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Az érték módosítás csak beszerzés típusú bizonylatoknál használható!"));
        return;
    }
    const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
    if (TervixCommonTools::IsAtlagarasKeszlet() && lezaras > DateTimeToQDate(Datum)) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Lezárt időszak, ") + FormatDateTime(QStringLiteral("yyyy.mm.dd"), QDateToDateTime(lezaras))
            + QStringLiteral("-nál korábbi bizonylat nem módosítható!"));
        return;
    }
    auto tipus = Nyitas(QStringLiteral("select bfo_tipus from bizfo where kod = :kod"), {QStringLiteral("kod")},
                        {BizfoKod});
    if (tipus->IsEmpty() || tipus->Fields()[0]->AsInteger() != 0) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A bizonylat típusa nem normál, így nem módosítható!"));
        return;
    }
    double uj = Ertek;
    if (!frmGetValue::GetCurrencyValue(QStringLiteral("Érték módosítás"), QStringLiteral("Egységár:"), uj))
        return;
    // The new value is bound, not written into the statement.
    if (TervixQuery::ExecSQLParams(QStringLiteral("update bizal set ertek = :e where id = :id"),
                                   {QStringLiteral("e"), QStringLiteral("id")}, {uj, BizalID})
        == 0)
        return;
    if (!csakElszamolo) {
        if (TervixCommonTools::IsAtlagarasKeszlet())
            Halmozo::Cikk_Halmozas_Futtatas(CikkKod, Datum);
        else {
            const int regi = TervixCommonTools::ScreenCursorLekeres();
            TervixCommonTools::ScreenCursorBeallitas(-11);
            {
                TRestoreGuard vissza([&] { TervixCommonTools::ScreenCursorBeallitas(regi); });
                Halmozo::Cikk_Ertek_Helyreallitas_Futtatas(CikkKod, true, nullptr, Datum);
            }
        }
    }
    if (Lista) {
        try {
            TervixUtils::FrissitesKulcsPozicioval(Lista, KulcsMezo);
        } catch (const Exception&) {
        }
    }
}

void Hianyzo_Kezdo_Sorok_Beszurasa()
{
    TervixQuery::ExecSQLParams(QStringLiteral("insert into dodez_kezdo_halm_arak  (cikk_kod, ertek, mennyiseg) "
                                              " select kod, 0, 0 from cikk  where  cikk.dodez_ertek_tipus = :let  and "
                                              " kod not in (select cikk_kod from dodez_kezdo_halm_arak) "),
                               {QStringLiteral("let")}, {DodezErtekTipusok::DodezAtlagar});
}

QString Kezdo_Lista_SQL(const QString& CikkSzuro, int RendbenSzuro)
{
    QStringList s{QStringLiteral(" select  l.*,  cikk.cikkszam,  cikk.nev,  coalesce(rendben, false) rendbenstr,  0 "
                                 " from dodez_kezdo_halm_arak l  left join cikk on (cikk.kod = l.cikk_kod)  where "
                                 " cikk.dodez_ertek_tipus = :let ")};
    if (!CikkSzuro.isEmpty())
        s << QStringLiteral("and cikkszam = :csz");
    if (RendbenSzuro == 1)
        s << QStringLiteral("and coalesce(rendben, False) = True");
    else if (RendbenSzuro == 2)
        s << QStringLiteral("and coalesce(rendben, False) = False");
    s << QStringLiteral(" order by cikkszam ");
    return s.join(QLatin1Char('\n'));
}

void Mind_Rendben()
{
    // The column is a boolean: true, not 1.
    TervixQuery::ExecSQLParams(QStringLiteral("update dodez_kezdo_halm_arak set rendben = true"), {}, {});
}

void Import_Tabla_Letrehozasa(TClientDataSet* t_temp)
{
    t_temp->Close();
    t_temp->FieldDefs().Clear();
    t_temp->IndexDefs().Clear();
    t_temp->FieldDefs().Add(QStringLiteral("cikk_kod"), ftInteger);
    t_temp->FieldDefs().Add(QStringLiteral("cikkszam"), ftString, 100);
    t_temp->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    t_temp->FieldDefs().Add(QStringLiteral("dodez_ertek_tipus"), ftInteger);
    t_temp->FieldDefs().Add(QStringLiteral("dodez_ertek_nev"), ftString, 20);
    t_temp->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
    t_temp->FieldDefs().Add(QStringLiteral("ear"), ftFloat);
    t_temp->IndexDefs().Add(QStringLiteral("pri"), QStringLiteral("cikk_kod"), ixPrimary);
    t_temp->CreateDataSet();
}

bool Import_Szam(const QString& Szoveg, double& Ertek)
{
    QString s = Szoveg;
    s.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    Ertek = QLocale::c().toDouble(s, &ok);
    // "inf" parses too: an infinite price or quantity is no value.
    return ok && std::isfinite(Ertek) && Ertek >= 0;
}

bool Szovegfajl_Beolvasas(const QString& Fajl, TClientDataSet* t_temp, QStringList& Hibak)
{
    Hibak.clear();
    Import_Tabla_Letrehozasa(t_temp);
    TKXTextDataObject adat;
    adat.LoadFromTabSepTextFile(Fajl);
    adat.CheckForFields(QStringLiteral("cikkszam;mennyiseg;ear"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral(" select * from cikk  where cikkszam = :cikkszam ")));
    for (int i = 0; i < adat.Count(); ++i) {
        const QString cikkszam = adat.GetValues(i, QStringLiteral("cikkszam"));
        const QString mText = adat.GetValues(i, QStringLiteral("mennyiseg"));
        const QString eText = adat.GetValues(i, QStringLiteral("ear"));
        QString hiba;
        q->Close();
        q->ParamByName(QStringLiteral("cikkszam"))->SetAsString(cikkszam);
        q->Open();
        int tipus = 0;
        double m = 0, e = 0;
        if (q->IsEmpty())
            hiba = QStringLiteral("Érvénytelen cikkszám: ") + cikkszam;
        else {
            tipus = q->FBN(QStringLiteral("dodez_ertek_tipus"))->AsInteger();
            if (!DodezErtekTipusok::DodezErtekTipusErvenyes(tipus))
                hiba = QStringLiteral("A cikk érték típusa érvénytelen: ") + QString::number(tipus);
            else if (!Import_Szam(mText, m))
                hiba = QStringLiteral("Érvénytelen mennyiség: ") + mText;
            else if (!Import_Szam(eText, e))
                hiba = QStringLiteral("Érvénytelen egységár: ") + eText;
            else if (t_temp->Locate(QStringLiteral("cikk_kod"), q->FBN(QStringLiteral("kod"))->AsInteger(), {}))
                hiba = QStringLiteral("Ismétlődő cikk");
        }
        if (!hiba.isEmpty()) {
            Hibak << QString::number(i + 1) + QStringLiteral(". sor) cikkszám: ") + cikkszam + QStringLiteral(" > ") + hiba;
            continue;
        }
        t_temp->Append();
        t_temp->FieldByName(QStringLiteral("cikk_kod"))->SetAsInteger(q->FBN(QStringLiteral("kod"))->AsInteger());
        t_temp->FieldByName(QStringLiteral("cikkszam"))->SetAsString(q->FBN(QStringLiteral("cikkszam"))->AsString());
        t_temp->FieldByName(QStringLiteral("nev"))->SetAsString(q->FBN(QStringLiteral("nev"))->AsString());
        t_temp->FieldByName(QStringLiteral("dodez_ertek_tipus"))->SetAsInteger(tipus);
        t_temp->FieldByName(QStringLiteral("dodez_ertek_nev"))->SetAsString(DodezErtekTipusok::DodezErtekTipusRovidNev(tipus));
        t_temp->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(m);
        t_temp->FieldByName(QStringLiteral("ear"))->SetAsFloat(e);
        t_temp->Post();
    }
    return Hibak.isEmpty();
}

void Adatbazis_Feltoltes(TClientDataSet* t_temp, const std::function<void(const QString&)>& Allapot)
{
    auto A = [&](const QString& s) {
        if (Allapot)
            Allapot(s);
    };
    A(QStringLiteral("Alapállapot"));
    const TDateTime d1 = Halmozo::VirelLezarasAlapDatum();
    const TDateTime d2 = QDateToDateTime(DateTimeToQDate(d1).addMonths(12));
    A(QStringLiteral("Tranzakció nyitása"));
    // The whole upload is one transaction: a failure at any row leaves the
    // tables as they were.
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::New);
    A(QStringLiteral("Halm. árak tábla törlése."));
    TervixQuery::ExecSQLParams(QStringLiteral("delete from dodez_kezdo_halm_arak"), {}, {});
    const QStringList K{QStringLiteral("kod")};
    for (t_temp->First(); !t_temp->Eof(); t_temp->Next()) {
        const int kod = t_temp->FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
        const double ear = t_temp->FieldByName(QStringLiteral("ear"))->AsFloat();
        const double m = t_temp->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        A(t_temp->FieldByName(QStringLiteral("cikkszam"))->AsString() + QStringLiteral(" keresése."));
        auto cikk = Nyitas(QStringLiteral(" select * from cikk  where kod = :kod "), K, {kod});
        if (cikk->IsEmpty())
            throw Exception(QStringLiteral("A cikk nem található. Kód: ") + QString::number(kod));
        const bool elszamolo = t_temp->FieldByName(QStringLiteral("dodez_ertek_tipus"))->AsInteger()
                               == DodezErtekTipusok::DodezElszamoloAr;
        if (!elszamolo) {
            A(QStringLiteral("Beírás a kezdőbe."));
            TervixQuery::ExecSQLParams(QStringLiteral("insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg,"
                                                      " rendben) values (:k, :e, :m, true)"),
                                       {QStringLiteral("k"), QStringLiteral("e"), QStringLiteral("m")}, {kod, ear, m});
        } else {
            A(QStringLiteral("Elszámoló ár, dátum korrigálása a cikknél."));
            TervixQuery::ExecSQLParams(QStringLiteral("update cikk set elszamar = :e, elszamard = :d where kod = :kod"),
                                       {QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("kod")},
                                       {ear, DateTimeToQDate(d1), kod});
            A(QStringLiteral("Elszámoló ár korrigálás a bizonylatokban."));
            TervixQuery::ExecSQLParams(
                QStringLiteral("update bizal set elszamolo_ar = :ear  where cikk = :cikk_kod  and kod in (  select kod"
                               " from bizfo where bizfo.datum between :d1 and :d2  ) "),
                {QStringLiteral("ear"), QStringLiteral("cikk_kod"), QStringLiteral("d1"), QStringLiteral("d2")},
                {ear, kod, DateTimeToQDate(d1), DateTimeToQDate(d2)});
        }
        if (elszamolo) {
            A(QStringLiteral("Cikk elszámoló ár ellenőrzés."));
            auto c = Nyitas(QStringLiteral(" select * from cikk where kod = :kod "), K, {kod});
            if (c->IsEmpty())
                throw Exception(QStringLiteral("A cikk nem ellenőrizhető. Kód: ") + QString::number(kod));
            const double tarolt = c->FBN(QStringLiteral("elszamar"))->AsFloat();
            if (tarolt != ear)
                throw Exception(QStringLiteral("A cikk elszámoló árai eltérnek. ") + Szam(ear) + QStringLiteral(" <> ")
                                + Szam(tarolt));
            A(QStringLiteral("Cikk bizonylat tétel elszámoló árak ellenőrzés."));
            // The columns carry their table: bizal and bizfo both have a kod.
            auto b = Nyitas(QStringLiteral(" select bizal.id, bizal.kod, bizal.elszamolo_ar from bizal  left join bizfo on (bizfo.kod ="
                                           " bizal.kod)  where bizfo.datum between :d1 and :d2  and bizal.cikk ="
                                           " :cikk_kod  and elszamolo_ar <> :ear "),
                            {QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("cikk_kod"), QStringLiteral("ear")},
                            {DateTimeToQDate(d1), DateTimeToQDate(d2), kod, ear});
            if (!b->IsEmpty())
                throw Exception(QStringLiteral("Egy elszámoló áras bizonylat elszámoló ára hibás! ID: ")
                                + b->FBN(QStringLiteral("id"))->AsString());
        } else {
            A(QStringLiteral("Cikk kezdő halom ellenőrzés."));
            auto h = Nyitas(QStringLiteral("select * from dodez_kezdo_halm_arak  where cikk_kod = :cikk_kod"),
                            {QStringLiteral("cikk_kod")}, {kod});
            if (h->IsEmpty())
                throw Exception(QStringLiteral("A halom cikk nem ellenőrizhető. Kód: ") + QString::number(kod));
            const double he = h->FBN(QStringLiteral("ertek"))->AsFloat();
            const double hm = h->FBN(QStringLiteral("mennyiseg"))->AsFloat();
            if (he != ear)
                throw Exception(QStringLiteral("A halom árai eltérnek. ") + Szam(ear) + QStringLiteral(" <> ") + Szam(he));
            if (hm != m)
                throw Exception(QStringLiteral("A halom mennyiségei eltérnek. ") + Szam(m) + QStringLiteral(" <> ")
                                + Szam(hm));
            if (!h->FBN(QStringLiteral("rendben"))->AsBoolean())
                throw Exception(QStringLiteral("A halom átlagáras tétel \"rendben = hamis\"."));
        }
        A(QStringLiteral("Cikk ellenőrzés vége."));
    }
    A(QStringLiteral("Commit."));
    tr.Commit();
    t_temp->First();
}

}  // namespace KezdoErtekek
