/*
 * Describes the roll paper list to the material picker engine and runs the window that shows it.
 * Leiras() is the data side: the query, its filter columns and the rules that turn a list row into
 * the part's paper columns. The window hands that description to its base class, then Init builds
 * the grid, the buttons and the filter combos. A call comes in through SetTekPapir, which stores
 * the mode and starts the selection; Megjelenites passes the mode to the engine and Bezaras resets
 * it, since one shared window serves successive calls.
 */
#include "costing/editor/setrpap.h"

#include "costing/editor/rpaptorzs.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

using TervixCommonTools::CrossTrans;

namespace SetRPap {

TAnyagValasztoLeiras Leiras()
{
    TAnyagValasztoLeiras l;
    // The left join keeps papers without a group in the list; their csoportnev is null, which the
    // two text rules below allow for. The closing "where true" lets further conditions be added
    // with "and".
    l.AlapSQL = QStringLiteral("select srpapir.*, pcsoport.nev as csoportnev from srpapir left join pcsoport"
                               " on pcsoport.kod=srpapir.pcsoport where true");
    l.CsoportMezo = QStringLiteral("srpapir.pcsoport");
    l.SulyMezo = QStringLiteral("srpapir.suly");
    l.Rendezes = QStringLiteral("srpapir.nev");
    l.Vedelmek = {QStringLiteral("P")};
    l.NevVedelem = 0;
    // Puts the group before the name where the profile asks for it: group "Ofszet" and name "Roll
    // 80" give "Ofszet - Roll 80". A paper without a group keeps its plain name, so no stray dash
    // appears.
    auto nev = [](const TAnyagValaszto& v) -> QVariant {
        const QString n = v.ListaErtek(QStringLiteral("nev")).toString();
        const QString cs = v.ListaErtek(QStringLiteral("csoportnev")).toString();
        if (TNyomdaProfil::Aktualis().TekercsPapirCsoportNevvel() && !cs.isEmpty())
            return cs + QStringLiteral(" - ") + n;
        return n;
    };
    // Under the same profile setting an empty papirlevelen falls back to the group name. Otherwise
    // the field's value is passed on as read, so a null is not turned into an empty text.
    auto levelen = [](const TAnyagValaszto& v) -> QVariant {
        const QString l = v.ListaErtek(QStringLiteral("papirlevelen")).toString();
        if (TNyomdaProfil::Aktualis().TekercsPapirCsoportNevvel() && l.isEmpty())
            return v.ListaErtek(QStringLiteral("csoportnev"));
        return v.ListaErtek(QStringLiteral("papirlevelen"));
    };
    // Condition of the papirx row: a paper listed with width 0 leaves the width already in the
    // part alone.
    auto van = [](const TAnyagValaszto& v) { return v.ListaErtek(QStringLiteral("x")).toDouble() > 0; };
    // Index of "P" in Vedelmek. The copy rows share it, so the paper's columns are switched on and
    // off together.
    const QList<int> p{0};
    l.Masolasok = {{QStringLiteral("papirnev"), {}, p, {}, nev},
                   {QStringLiteral("papirlevelen"), {}, p, {}, levelen},
                   {QStringLiteral("papirsuly"), QStringLiteral("suly"), p, {}, {}},
                   {QStringLiteral("papirar"), QStringLiteral("kgar"), p, {}, {}},
                   {QStringLiteral("prepresskat"), QStringLiteral("prepresskat"), p, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("minimumanyag"), p, {}, {}},
                   {QStringLiteral("papirx"), QStringLiteral("x"), p, van, {}},
                   {QStringLiteral("pnyomasmod"), QStringLiteral("nyomasmod"), p, {}, {}},
                   {QStringLiteral("phozmod"), QStringLiteral("hozmod"), p, {}, {}},
                   {QStringLiteral("pfestekmod"), QStringLiteral("festekmod"), p, {}, {}}};
    return l;
}

TSetRPapForm* GetSetRPapForm()
{
    // The program owns the picker: it goes with the application, not at exit.
    static QPointer<TSetRPapForm> f;
    // QPointer turns null by itself when the form is destroyed, so a later call builds a new one
    // instead of returning a dangling pointer.
    if (!f) {
        f = CreateForm<TSetRPapForm>(nullptr);
        Application()->OwnForm(f);
    }
    return f.data();
}

}  // namespace SetRPap

TSetRPapForm::TSetRPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    ValasztoBeallitas(SetRPap::Leiras());
    Init();
}

TSetRPapForm::~TSetRPapForm() = default;

void TSetRPapForm::Init()
{
    setupUi(this);
    RacsBeallitas(cxGrid1, {{QStringLiteral("csoportnev"), QStringLiteral("Csoport")},
                               {QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("suly"), QStringLiteral("g/m2")},
                               {QStringLiteral("x"), QStringLiteral("Szél.")}});
    chkSuly->setChecked(true);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Only the caption depends on the installation; the copy rule takes kgar into papirar
    // unconverted.
    lblArEgyseg->setText(CrossTrans(p.Csalad1() || p.Csalad427() ? QStringLiteral("Ft/kg") : QStringLiteral("EUR/t")));

    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsMegnyitas(RPapTorzs::RPapTorzsMutatas); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] {
        KeszletAtvetel(QStringLiteral("papirnev"), QStringLiteral("papirx"), QStringLiteral("papirsuly"), QString(),
                       QStringLiteral("cikkkod"));
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    SzuroBeallitas(chkTipus, cbTipus, QStringLiteral("select kod, nev from pcsoport order by nev"), chkSuly, cbSuly,
                   QStringLiteral("select distinct suly from srpapir order by suly"), QStringLiteral("suly"));
}

bool TSetRPapForm::SetTekPapir(TDataSet* Tag, bool PapirModos)
{
    // Stored before the window opens, because Megjelenites reads it.
    FPapirModos = PapirModos;
    return Valasztas(Tag) == mrOk;
}

void TSetRPapForm::Megjelenites()
{
    Valaszto()->SetModositas(FPapirModos ? pmSemmi : pmMind);
    // The three columns are optional in the target dataset. FindField gives null for a missing
    // one, where FieldByName would raise, and the editor then disappears together with its label.
    for (const auto& [ed, lbl, mezo] : {std::tuple{edNyomasmod, lblNyomasmod, "pnyomasmod"},
                                        std::tuple{edHozmod, lblHozmod, "phozmod"},
                                        std::tuple{edFestekmod, lblFestekmod, "pfestekmod"}}) {
        const bool van = Tag()->FindField(QString::fromLatin1(mezo)) != nullptr;
        ed->setVisible(van);
        lbl->setVisible(van);
    }
    SzuresClick();
}

void TSetRPapForm::HozottAnyagClick()
{
    Valaszto()->HozottAnyag(QStringLiteral("papirnev"), QStringLiteral("papirlevelen"), QStringLiteral("papirar"));
}

void TSetRPapForm::Bezaras()
{
    // Back to the initial value, so a call with false does not carry over to a later show of the
    // shared window.
    FPapirModos = true;
}
