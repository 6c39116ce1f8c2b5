// The VQNX edition's part costing: machine parameters into the part, then
// its costs into the engine's sums.
#include "vqnxtagkalk.h"

#include "editions/vqnx/vqnxdata.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "costing/engine/tech/tech_ivoffset.h"
#include "costing/engine/tech/tech_segedek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include <memory>

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using KalkSzamok::Van;
using TervixNaplo::Naploz;

namespace {

struct TAteresztoAllapot {
    const TKalkMotor* Motor = nullptr;
    int Maximum = 0;
};
TAteresztoAllapot AteresztoAllapot;

double FK(double x) { return double(Felfele(x)); }
double Egesz(double x) { return std::trunc(x); }
QString Sz(double x) { return FloatToStr(x); }

class TVqnxTagKalkulacio {
public:
    TVqnxTagKalkulacio(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Munka)
        : m(Motor), t(Tag), munka(Munka), gep(Motor->TagGep())
    {
    }
    void Futtat();

private:
    double T(const char* n) const { return F(t, L(n)); }
    bool TB(const char* n) const { return B(t, L(n)); }
    double G(const char* n) const { return F(gep, L(n)); }
    bool GB(const char* n) const { return B(gep, L(n)); }
    void Ir(const char* n, double v) { m->MezoIras(t, L(n), v); }
    void IrB(const char* n, bool v) { m->MezoIras(t, L(n), QVariant(v)); }
    void Naplo(const QString& s) { m->HozzalekLista << s; }
    void Webshop(double x) { m->AddWebShowKtg(x, alvall); }
    // 2 when the part prints both sides from separate forms.
    double KetOldalasForma() const { return !TB("sf") && !TB("sw") && T("szin2") > 0 ? 2 : 1; }

    void GepParameterek();
    void Vagas();
    void Fordulatok();
    void NyomasIdo();
    double Festek();
    void Koltsegek();
    void FejTag();

    TKalkMotor* m;
    TDataSet* t;
    TDataSet* munka;
    TClientDataSet* gep;
    bool alvall = false;
    double forms = 0;
};

void TVqnxTagKalkulacio::Futtat()
{
    alvall = GB("alvall");
    forms = TervixCommonTools::IvSzam(t);
    Naploz(L("*** Tag kalk:  ") + S(t, L("kod")) + L(" >> ") + S(t, L("szin1")) + L("+") + S(t, L("szin2")));
    Naplo(QString());
    Naplo(L("Tag hozzálék"));
    const double tagIv = GyekData->GetTagIv(t, munka);
    double beigPld = 0, hozzalek = 0, teljesIv = 0;
    if (forms > 0)
        m->GetKtgHozzalek(beigPld, hozzalek, m->TagKtg, FK(tagIv / forms), teljesIv, true);
    Naplo(L("Összesen:"));
    Naplo(Sz(hozzalek) + L("% Beig. teljes ív: ") + Sz(teljesIv) + L(" Beig. pld: ") + Sz(beigPld));
    Naplo(L("-----------------"));

    Ir("niv", VQNXData::KetTizedesreVag(tagIv));
    if (Van(t, L("beighoz")))
        Ir("beighoz", 0);
    if (T("vagas") == 0)
        Ir("vagas", 1);
    if (GyekDataModule::TechnologiaKapcsolok[11] && KalkMotor::KasirBeigazitasProc)
        KalkMotor::KasirBeigazitasProc(m, beigPld, hozzalek, teljesIv, t);
    m->SetTagKHozzalek(teljesIv, beigPld, hozzalek);
    Ir("khozalek", 0);
    Naploz(L("*** elkőkészítés/gép paraméterek beállítása"));
    GepParameterek();
    Ir("nhozalek", 0);
    Ir("biv", T("niv") + T("nhozalek") + T("khozalek"));
    m->SetTagKtgAr();
    Vagas();
    Koltsegek();
    if (GyekDataModule::TechnologiaKapcsolok[11] && KalkMotor::KasirKoltsegProc)
        KalkMotor::KasirKoltsegProc(m, m->MKoteszet, m->MAnyag, m->Suly, t);
    if (I(t, L("tag_parent")) == -1)
        FejTag();
}

void TVqnxTagKalkulacio::GepParameterek()
{
    const auto FormakNullazasa = [this](bool Mind) {
        Ir("mutacio", 0);
        Ir("tag_vqformaszam", 0);
        Ir("tag_vqformaszam2", 0);
        Ir("tag_lemezcsere2", 0);
        Ir("lemezcsere", 0);
        IrB("tag_lcs2", false);
        IrB("lcs", false);
        IrB("tag_vqfixforma", false);
        if (Mind) {
            Ir("szin1", 0);
            Ir("szin2", 0);
        }
    };
    if (GB("vqnx_kotgep"))
        FormakNullazasa(true);
    const int gyeSzam = I(gep, L("vqnx_gye_szam"));
    if (gyeSzam == 0) {
        FormakNullazasa(false);
    } else if (gyeSzam == 1) {
        Ir("tag_vqformaszam2", 0);
        Ir("tag_lemezcsere2", 0);
    }
    if (TB("tag_vqnxcsakvagas")) {
        IrB("raallaskell", false);
        IrB("formavaltaskell", false);
        IrB("montir", false);
        IrB("masol", false);
        return;
    }
    const bool sf = TB("sf");
    IrB("sw", GB("sw"));
    const bool sw = TB("sw");
    Ir("raallasar", TB("raallaskell") ? G("raallasar") : 0);
    Ir("formavaltasar", TB("formavaltaskell") ? G("formavaltasar") : 0);
    if (TB("nobeig")) {
        Ir("beigar", G("beigar"));
        Ir("beforgar", sf ? G("beforgar") : 0);
    } else {
        Ir("beigar", 0);
        Ir("beforgar", 0);
    }
    Ir("montirar", G("montirar"));
    Ir("masolar", G("lemezar"));
    Ir("lemezar", G("lanyagar"));
    Ir("lakklemez", G("lakklemez"));
    const int lemezszam = GyekData->GetTagLemezszam(t);
    Ir("lemez", Egesz(lemezszam + (sf && sw ? std::max(T("szin1"), T("szin2")) : 0)));
    Naploz(L("*** gépár: ") + Sz(G("periv")) + L(" >> ") + S(gep, L("nev")));
    Ir("nyomasiv", Egesz(std::max(G("periv"), 1.0)));
    Ir("flmontir", lemezszam);

    // Run length with the losses and the impressions of one form.
    const double r = FK((F(munka, L("mun_vqnxveszteseg")) + 100 + T("plushoz") + T("vqnx_tagveszteseg")) *
                        GyekData->GetTagIv(t, munka) / 100);
    const double benyomas = forms > 0 ? r * (sf ? 2 : 1) / forms : 0;
    const double elet = G("lemezcsere");
    if (TB("lcs") && elet > 0)
        Ir("lemezcsere", benyomas > elet ? (T("lemez") - T("mutacio")) * (FK(benyomas / elet) - 1) : 0);
    const double elet2 = G("lemezcsere2");
    if (TB("tag_lcs2") && elet2 > 0)
        Ir("tag_lemezcsere2", benyomas > elet2 ? T("tag_vqformaszam2") * (FK(benyomas / elet2) - 1) : 0);

    Ir("tnyomasmod", T("nyomasmod"));
    Ir("thozmod", T("hozmod"));
    double ido = 0;
    if (TB("raallaskell"))
        ido += T("raallasar");
    if (TB("formavaltaskell"))
        ido += forms * T("formavaltasar") * KetOldalasForma();
    if (TB("nobeig"))
        ido += (T("lemez") + T("lemezcsere")) * T("beigar");
    Ir("beigido", ido);

    const double atereszto = TB("tag_fixatereszto") ? T("tag_atereszto") : G("gep_atereszto");
    if (AteresztoAllapot.Motor != m)
        AteresztoAllapot = {m, 0};
    AteresztoAllapot.Maximum = std::max(AteresztoAllapot.Maximum, int(Egesz(atereszto)));
    Naploz(L("*** Áteresztő: ") + QString::number(AteresztoAllapot.Maximum));
}

void TVqnxTagKalkulacio::Vagas()
{
    const double vx = T("vagottx"), vy = T("vagotty"), px = T("papirx"), py = T("papiry");
    if (std::max(vx, vy) == std::max(px, py) && std::min(vx, vy) == std::min(px, py))
        return;
    // Without the cutting cost type (or with 0 pieces to its unit) the cut
    // would be priced at nothing or at infinity: the part is refused.
    const int kod = TVQNXData::VagasKod;
    if (kod < 1 || !GyekData->KtgDataLetezik(kod))
        throw EKalkHiba(L("%1: a vágás költségneme nincs beállítva (VQNX_Vagaskod)!").arg(m->TagNev()));
    TClientDataSet* ktg = GyekData->KtgData(kod);
    const double perdb = F(ktg, L("perdb"));
    if (perdb <= 0)
        throw EKalkHiba(L("%1: a(z) %2 vágási költségnem egységenkénti darabszáma 0!").arg(m->TagNev()).arg(kod));
    const double vagas = std::max(Egesz(T("vagas")), 1.0);
    m->MKoteszet += FK(Egesz(T("biv")) / vagas) / perdb * F(ktg, L("ear"));
}

void TVqnxTagKalkulacio::Fordulatok()
{
    const bool sf = TB("sf");
    const double alap = m->FNyomasAlap ? T("biv") : T("niv");
    Ir("ford", std::max(0.0, FK(alap * (sf ? 2 : 1))));
    const double werk = G("werk");
    if (werk >= 1 && !GB("vqnx_kotgep")) {
        const double s1 = T("szin1"), s2 = T("szin2");
        double p;
        if (GB("sw"))
            p = FK((s1 + s2) / werk);
        else if (sf)
            p = 2 * FK(std::max(s1, s2) / werk);
        else
            p = FK(s1 / werk) + FK(s2 / werk);
        Ir("ford", (p == 0 ? 1 : p) * T("biv"));
    }
}

void TVqnxTagKalkulacio::NyomasIdo()
{
    // A speed below one sheet an hour is no speed: no printing time.
    const double sebesseg = Egesz(G("nyomasido"));
    if (sebesseg <= 0)
        return;
    const double werk = G("werk");
    double menet = 1;
    if (werk >= 1) {
        if (TB("sf"))
            menet = FK(std::max(T("szin1"), T("szin2")) / werk);
        else if (TB("sw"))
            menet = 1;
        else
            menet = FK(T("szin1") / werk) + FK(T("szin2") / werk);
    }
    Ir("nyomasido", menet * T("ford") / sebesseg);
}

double TVqnxTagKalkulacio::Festek()
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from szitatag where tag=:kod order by kod"), true, L("kod")));
    TervixQuery::ReopenByParam(q.get(), L("kod"), I(t, L("kod")), true);
    double osszeg = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const double gperiv = F(q.get(), L("vqnx_gperiv"));
        double kg;
        if (gperiv <= 0)
            kg = std::max((F(q.get(), L("szin1")) + F(q.get(), L("szin2"))) * (T("meretx") / 1000) *
                              (T("merety") / 1000) * (T("maxoldal") / 2) * T("biv") *
                              (F(q.get(), L("telitett")) / 100) * (F(q.get(), L("terulet")) / 1000),
                          F(q.get(), L("minimum")));
        else
            kg = T("biv") * gperiv / 1000;
        Naploz(L("*** Festék kg: ") + Sz(kg) + L(" / ") + Sz(gperiv));
        TechSeged::Ir(q.get(), L("festekkg"), kg);
        TechSeged::Ir(q.get(), L("gep"), T("gep"));
        TKalkMotor::Kiiras(q.get());
        osszeg += F(q.get(), L("festekkg")) * F(q.get(), L("festekar"));
    }
    return osszeg;
}

void TVqnxTagKalkulacio::Koltsegek()
{
    double& elokeszit = alvall ? m->MAlvall : m->MElokeszit;
    double& nyomas = alvall ? m->MAlvall : m->MNyomas;
    double& fix = alvall ? m->Fixalv : m->FixMuv;
    const double lemez = T("lemez"), csere = T("lemezcsere");
    double elo = 0;
    if (TB("montir")) {
        elo += T("flmontir") * T("montirar");
        Webshop(T("flmontir") * T("montirar"));
    }
    if (TB("masol")) {
        elo += (lemez + csere) * T("masolar");
        Webshop(lemez * T("masolar"));
    } else {
        Ir("lemezar", 0);
    }
    elokeszit += elo;
    Webshop(T("raallasar") + T("beforgar") + forms * T("formavaltasar") * KetOldalasForma());
    Fordulatok();
    Ir("nyomasar", G("nyomasar"));
    const double beig = FK(T("nyomasar") * T("beigido"));
    fix += beig;
    // A part that kept no sheets per hour (a cutting-only part) runs one.
    const double nyomtatas = beig + FK(T("ford") / std::max(FK(T("nyomasiv")), 1.0) * T("nyomasar"));
    Ir("lakkar", 0);
    nyomas += nyomtatas;
    NyomasIdo();
    Ir("panyag", KalkMotor::TagPapirKoltseg(t, TB("ivesar") ? 0 : 1, -1));
    Ir("lanyag", (lemez + csere) * T("lemezar"));
    m->FixAnyag += T("lanyag");
    m->WebShopAnyag += lemez * T("lemezar");
    Ir("fanyag", Festek());
    m->MAnyag += T("lanyag") + T("fanyag") + T("panyag");
    m->Mpapir += T("panyag");
}

void TVqnxTagKalkulacio::FejTag()
{
    const bool fixpld = TB("fixpld");
    const double n = fixpld ? 1 : T("db");
    const int tipus = I(t, L("tipus"));
    m->Oldal[tipus > 999 ? 1000 : std::max(tipus, 0)] += int(T("oldal") * n);
    const double u = KalkSzamok::MeretValto();
    m->Suly += T("db") * (T("papirsuly") / 1000) * (T("meretx") / u) * (T("merety") / u) * T("oldal") / 2 *
               (fixpld ? 1 : F(munka, L("pld")));
    m->Vastagsag += T("papirsuly") * (T("volumen") / 1000) * (T("oldal") / 2) * n;
}

}  // namespace

namespace VQNXTagKalk {

void TagKalkulacio(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Munka, TDataSet* TagKtg)
{
    Q_UNUSED(TagKtg);
    if (AteresztoAllapot.Motor != Motor)
        AteresztoAllapot = {Motor, 0};
    const bool fej = I(Tag, L("tag_parent")) == -1;
    TechSeged::TagRutin(Motor, [&] { TVqnxTagKalkulacio(Motor, Tag, Munka).Futtat(); });
    if (fej)
        AteresztoAllapot.Maximum = 0;
}

}  // namespace VQNXTagKalk
