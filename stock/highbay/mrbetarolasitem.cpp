#include "stock/highbay/mrbetarolasitem.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/magasraktardatamodule.h"

#include "platform/core/utf8.h"
#include <algorithm>
#include <cmath>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace MRBetarolasItem {

namespace {

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::AktUser;
using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

// The nearest integer, halves to the even one.
int KerekitParosra(double x)
{
    return int(std::nearbyint(x));
}

}  // namespace

TMeret RaklapMeretSzamitas(const TRaklapAdatok& a)
{
    TMeret m;
    if (a.RaklapbolSzamol && a.BecsultSzelesseg == 0) {
        if (!a.Raklap.Van)
            return m;
        m = {a.Raklap.Szelesseg, a.Raklap.Hosszusag};
    } else if (a.Tipus == MR::etAlapanyag) {
        m = {int(std::min(a.CikkX, a.CikkY) * a.Oszlopok), int(std::max(a.CikkX, a.CikkY))};
    } else if (a.Tipus == MR::etFelkeszTermek) {
        m = {a.BecsultSzelesseg, 1200};
    } else if (a.Tipus == MR::etKeszaru) {
        m = a.Raklap.Van ? TMeret{a.Raklap.Szelesseg ? a.Raklap.Szelesseg : a.BecsultSzelesseg,
                                  a.Raklap.Hosszusag ? a.Raklap.Hosszusag : 1200}
                         : TMeret{a.BecsultSzelesseg, 1200};
    }
    if (!a.RaklapbolSzamol) {
        const int n = a.Oszlopok;
        if (n == 2 || n == 3) {
            if (m.X < m.Y)
                m.X *= n;
            else
                m.Y *= n;
        } else if (n == 4) {
            m.X *= 2;
            m.Y *= 2;
        }
    }
    return m;
}

int BruttoMagassag(const TRaklapAdatok& a)
{
    if (a.BecsultMagassag >= 1)
        return a.BecsultMagassag;
    if (a.RaklapbolSzamol && a.BecsultSzelesseg == 0)
        return KerekitParosra(a.NettoMagassag)
               + (a.Raklap.Van && a.Raklap.Magassag > 0 ? a.Raklap.Magassag : a.AlapMagassag);
    int h = KerekitParosra(a.NettoMagassag);
    if (!a.RaklapbolSzamol && a.Oszlopok > 1)
        h = KerekitParosra(double(h) / a.Oszlopok + 0.5);
    if (!a.RaklapbolSzamol)
        h += a.AlapMagassag;
    return h;
}

double BruttoTomeg(const TRaklapAdatok& a)
{
    if (a.BecsultTomeg >= 1)
        return a.BecsultTomeg;
    if (a.Tipus != MR::etAlapanyag && a.Tipus != MR::etKeszaru)
        return 0;
    const double t = a.NettoTomeg + (a.Raklap.Van ? a.Raklap.TomegG / 1000 : 0);
    return t == 0 ? a.AlapTomeg : t;
}

bool RaklapTeherbirasEleg(const TRaklap& aRaklap, double aNettoTomeg)
{
    return (aRaklap.Van ? aRaklap.TeherbirasKg : 0) >= aNettoTomeg;
}

int SaveData(const TBetarolasiSor& s)
{
    Naploz(L("Betarolas_Item.SaveData"));
    const int kod = magasraktarbelso::Tranzakcioban(L("TfrmMRBetarolas_Item.SaveData"), [&] {
        auto r = Nyit(L("select coalesce(nev, 'N/A'), raktartipus from mrraktar where kod=:kod"), {{"kod", s.Raktar}});
        if (r->Eof())
            throw Exception(L("Ismeretlen raktárkód: ") + QString::number(s.Raktar));
        const QString nev = r->Fields()[0]->AsString();
        const int tipus = r->Fields()[1]->AsInteger();
        // A plan another workstation opened meanwhile stays the package's
        // only one: nothing else is written.
        int terv = EgeszErtek(
            L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam, cikkszam, raklap,"
              " oszlopok, meret_x, meret_y, magassag, tomeg, x_ins_user) values (true, true, :raktar, :elem, :csomag,"
              " :csomagszam, :cikkszam, :raklap, :oszlopok, :x, :y, :magassag, cast(:tomeg as numeric), :user)"
              " on conflict (mrcikk, csomagkod, betarolas) where aktiv do nothing returning kod"),
            {{"raktar", s.Raktar},
             {"elem", s.Elem},
             {"csomag", s.CsomagKod},
             {"csomagszam", s.CsomagSzam},
             {"cikkszam", s.CikkSzam},
             {"raklap", s.Raklap > 0 ? QVariant(s.Raklap) : QVariant()},
             {"oszlopok", s.Oszlopok},
             {"x", s.MeretX},
             {"y", s.MeretY},
             {"magassag", s.Magassag},
             {"tomeg", QString::number(s.Tomeg, 'f', 4)},
             {"user", AktUser()}});
        if (terv == 0) {
            Naploz(L("A felvenni kívánt csomag már szerepel a betárolási listán!"));
            return EgeszErtek(L("select kod from mrmozgasterv where aktiv and betarolas and mrcikk=:elem"
                                " and csomagkod=:csomag"),
                              {{"elem", s.Elem}, {"csomag", s.CsomagKod}});
        }
        NaplozFmt(L("NewKey: (%s) %d"), {L("mrmozgasterv"), terv});
        if (tipus == MR::KeziRaktar) {
            Naploz(L("Betárolás kézi raktárba"));
            QString hely = s.KeziRakhely.trimmed();
            int rakhely = 0;
            if (hely.isEmpty() && !MR::mrKeziRaktarRakhelye(s.Raktar, rakhely, hely))
                throw Exception(L("Nem található rakhely a betároláshoz!"));
            if (s.Tipus == MR::etFelkeszTermek)
                throw Exception(L("Félkész termék nem mozgatható Kézi raktárba!"));
            if (s.Tipus == MR::etKeszaru)
                throw Exception(L("Készáru nem mozgatható Kézi raktárba!"));
            TTervixCsomagOperator op;
            op.SetCsomagKod(s.CsomagKod);
            op.Csomag_Mozgatas(s.Raktar, hely, true, false);
            NaplozFmt(L("Betárolási listáról törölve (%d)"), {terv});
            Vegrehajt(L("update mrmozgasterv set aktiv=false, x_cls_comm=:ok, x_cls_date=current_timestamp,"
                        " x_cls_user=:user where kod=:kod"),
                      {{"ok", L("Kézi raktárba került")}, {"user", AktUser()}, {"kod", terv}});
        } else {
            const QString szoveg = L("<Betárolás ide: ") + nev + L(">");
            if (s.Tipus == MR::etAlapanyag) {
                TTervixCsomagOperator op;
                op.SetCsomagKod(s.CsomagKod);
                op.Csomag_Mozgatas(0, szoveg, true, true);
            } else if (s.Tipus == MR::etFelkeszTermek) {
                Vegrehajt(L("update palettak set mrrakhelynev=:hely where kod=:kod"),
                          {{"hely", szoveg}, {"kod", s.CsomagKod}});
            } else if (s.Tipus == MR::etKeszaru) {
                Vegrehajt(L("update karucsomag set mrrakhelynev=:hely where kod=:kod"),
                          {{"hely", szoveg}, {"kod", s.CsomagKod}});
            }
        }
        return terv;
    });
    NaplozFmt(L("Betarolas_Item.SaveData(%s) - betárolási lista kód: %d"), {L("Sikeres"), kod});
    return kod;
}

}  // namespace MRBetarolasItem
