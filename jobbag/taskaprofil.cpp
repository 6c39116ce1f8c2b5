/*
 * Decides which items of the job-bag editor are visible, enabled or renamed, and applies that to
 * the form. The two Aktualis methods take a snapshot of the rights and of the settings. Tetelek
 * turns these and the installation profile into a list of rules without touching a widget, and
 * TeteleketBeallit carries the rules out in list order. An item may have more than one rule, so
 * the order of the list matters.
 */
#include "jobbag/taskaprofil.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "costing/engine/gyekdatamodule.h"
#include "jobbag/taska.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include "platform/core/utf8.h"

namespace TaskaProfil {

namespace {
}  // namespace

// The result is a snapshot: a right changed later shows only after a new call and another run of
// TeteleketBeallit.
TJogok TJogok::Aktualis()
{
    using TervixJogok::VanJogosultsag;
    TJogok j;
    j.Modositas = VanJogosultsag(6);
    j.Torles = VanJogosultsag(18);
    j.CrmUj = VanJogosultsag(34);
    j.CrmLista = VanJogosultsag(35);
    j.Szallitas = VanJogosultsag(74);
    j.Lezaras = VanJogosultsag(85);
    j.Visszamondas = VanJogosultsag(1724) || VanJogosultsag(1725);
    return j;
}

TKornyezet TKornyezet::Aktualis()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TKornyezet k;
    k.Folyamat = p.Technologia(2);
    k.TekercsUtomunka = p.Technologia(38);
    k.TekercsTechnologia = TervixCommonTools::VanTekercsesTechnologia();
    k.IvesTechnologia = TervixCommonTools::VanAltalanosTechnologia();
    k.Lemezkezeles = p.Technologia(6) || p.Technologia(22);
    k.FlexoProgram = TervixCommonTools::IsFlexoProgram();
    k.KliseProgram = TervixCommonTools::IsKliseProgram();
    k.HeidiFeladas = GyekDataModule::AdmParam.heidiautofeladas;
    k.MeretZ = TervixCommonTools::Nyomda.MeretZ;
    return k;
}

// Computes the rules from its arguments alone, so a combination of profile, settings and rights
// can be checked without a form.
QList<TTetel> Tetelek(const TNyomdaProfil& P, const TKornyezet& K, const TJogok& J)
{
    QList<TTetel> t;
    // lat hides or shows an item and leaves it enabled, while eng keeps it visible and only greys
    // it out. Each rule sets both flags, so a second rule for the same name replaces the first
    // completely instead of adding to it.
    const auto lat = [&t](const char* nev, bool l) { t.append({L(nev), l, true, QString()}); };
    const auto eng = [&t](const char* nev, bool e) { t.append({L(nev), true, e, QString()}); };
    const bool n1 = P.Csalad1();
    const bool n5099 = P.TaskaFSCGepindulasNelkul();
    // The items that follow n1 come in two opposite sets: with n1 true lcKateg2 shows and lcKateg
    // is hidden, otherwise the other way round.
    lat("lcKategTreeLookUp", n1);
    lat("lcKateg2", n1);
    lat("lcKateg", !n1);
    lat("lccbTorolt", n1);
    lat("lcbtnPrinectLink", n1);
    lat("lcInfolap", !n1);
    lat("lcReszSzallitas1", !n1);
    lat("lcReszDatum", !n1);
    lat("lcTaskafejlec", n1);
    lat("lcbtnProofOra", K.KliseProgram);
    lat("lcDrestovalezaras", P.TaskaSajatLezaras());
    for (const char* n : {"lcBobinazas", "lcHegesztes", "lcVegBobina", "lcEloBobina"})
        lat(n, K.TekercsUtomunka);
    // These two are the reverse of the roll items above, so the two groups are never visible
    // together.
    lat("lcIvsorrend", !K.TekercsUtomunka);
    lat("lcNyomasD", !K.TekercsUtomunka);
    lat("lcHeidi", K.HeidiFeladas);
    lat("lc_b_Heidi_Tortenet", K.HeidiFeladas);
    lat("lcLemezrekuldes", K.Lemezkezeles);
    lat("lcVirelMontirszam", P.Csalad251());
    lat("lcGrafSzam", K.TekercsTechnologia && !n5099);
    lat("lcbtnTekercsek", K.TekercsTechnologia);
    eng("lcbtnVisszamondva", J.Visszamondas);
    lat("lcHACCP", K.FlexoProgram || P.TaskaHACCP());
    // No switch of the tree stands for the commission: the right decides.
    lat("pageJutalek", J.Lezaras);
    eng("lcLezarasBtn", J.Lezaras);
    lat("lcPelmosBorito", P.Csalad431());
    lat("lcDiszpoInzert", P.Csalad431());
    lat("lcArchivCombo", P.TaskaArchivTipus());
    lat("lcbtnGS1Mind", P.TaskaGS1Csomagcimke());
    lat("lcVRBtn", P.Csalad366());
    lat("lcFolyamat", K.Folyamat);
    lat("lcFolyamat2", K.Folyamat);
    lat("lcProofellenorzes", P.Csalad238());
    lat("lcKTGSZLA", P.TaskaKtgSzla());
    for (const char* n : {"lcTaskaA3btn", "lcszamlafeladBtn", "lcMorvak1", "lcMorvak4"})
        lat(n, P.Csalad114());
    lat("lcMeretz", K.MeretZ);
    lat("lcbtnKalkModositas", J.Modositas);
    eng("lcbtnTaskatorles", J.Torles);
    eng("lcBtnCrm", J.CrmUj);
    eng("lcCRM2", J.CrmLista);
    eng("lcbtnSzallito", J.Szallitas);
    eng("lcbtnSzallithato", J.Szallitas);
    lat("lcCsereBtn", !K.KliseProgram);
    // lccbFSC gets a second rule among the captions below. That one wins, so its visibility
    // condition must be kept equal to this one.
    for (const char* n : {"lccbFSC", "lcFSC1", "lcGepindul1", "lcGepindul2", "lcImprimalas"})
        lat(n, !n5099);
    // Captions.
    t.append({L("lcRendszam"), true, !P.Csalad238(), P.Csalad238() ? L("Redizuro#:") : L("Rendelés száma:")});
    t.append({L("lcGyekes"), true, true, P.Csalad431() ? L("Készítette:") : L("Gyekes:")});
    // Csalad431 is tested before n1, so it decides when both hold. When neither holds the text is
    // empty and the existing caption stays.
    t.append({L("lccbFSC"), !n5099, true,
              P.Csalad431() ? L("Tanusítvány:") : n1 ? L("FSC/PEFC anyag") : QString()});
    t.append({L("lcMinta"), true, true,
              P.Csalad325485() ? L("Grafika:") : P.Csalad427() ? L("Hozott anyag:") : QString()});
    t.append({L("pageKoteszet"), true, true, P.Csomagolo() ? L("Csomagolás") : L("Kötészet")});
    return t;
}

// Starts from the default and walks the whole list without stopping, which matches
// TeteleketBeallit, where a later rule overwrites an earlier one.
TTetel Tetel(const QList<TTetel>& Lista, const QString& Nev)
{
    TTetel e{Nev, true, true, QString()};
    for (const TTetel& t : Lista)
        if (t.Nev == Nev)
            e = t;   // the last rule of an item wins
    return e;
}

void TeteleketBeallit(TTaskaForm* Form, const TNyomdaProfil& P, const TKornyezet& K, const TJogok& J)
{
    const QList<TTetel> lista = Tetelek(P, K, J);
    for (const TTetel& t : lista) {
        // The form may lack an item that has a rule; such a rule is skipped.
        QWidget* w = Form->Item(t.Nev);
        if (!w)
            continue;
        // A page of the page group is shown by the tree, never by its rule.
        if (!qobject_cast<QStackedWidget*>(w->parentWidget()))
            w->setVisible(t.Lathato);
        w->setEnabled(t.Engedelyezett);
        if (t.Felirat.isEmpty())
            continue;
        // The caption is looked for in three places and the first hit is changed: a label named
        // lbl_ plus the item name anywhere in the form, then the first button inside the item,
        // then a label named cap_ plus the item name inside it. An item holding a button therefore
        // never reaches its cap_ label.
        if (auto* cap = Form->findChild<QLabel*>(QStringLiteral("lbl_") + t.Nev))
            cap->setText(TervixCommonTools::CrossTrans(t.Felirat));
        else if (auto* b = w->findChild<QAbstractButton*>())
            b->setText(TervixCommonTools::CrossTrans(t.Felirat));
        else if (auto* c = w->findChild<QLabel*>(QStringLiteral("cap_") + t.Nev))
            c->setText(TervixCommonTools::CrossTrans(t.Felirat));
    }
}

}  // namespace TaskaProfil
