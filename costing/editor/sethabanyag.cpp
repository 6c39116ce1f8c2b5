/*
 * Fills a part with a foam board from habanyag and works out the cut size. The rules are in
 * Leiras: the mode sets nine keep flags, the flags decide which columns a copy may write, and a
 * step after the copy derives the cut size from the new board. The form ties its edits to the same
 * flags and repaints when they change. Buttons write into the part through the engine, and
 * HabAnyagValasztas reports OK, cancelled, or cancelled with a leftover already taken over.
 */
#include "costing/editor/sethabanyag.h"

#include "costing/editor/frmegyedivagas.h"
#include "costing/editor/habanyag.h"
#include "costing/editor/habvagas.h"
#include "costing/editor/meret.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QPointer>

#include <QCheckBox>

#include <algorithm>
#include <cmath>
#include "hooks/stockitemshooks.h"

namespace SethabAnyag {

TAnyagValasztoLeiras Leiras()
{
    TAnyagValasztoLeiras l;
    // Boards with hab_x_aktiv false do not appear in the list.
    l.AlapSQL = QStringLiteral("select * from habanyag where hab_x_aktiv = true");
    l.CsoportMezo = QStringLiteral("hab_CSOPORT");
    l.SulyMezo = QStringLiteral("hab_suruseg");
    l.Rendezes = QStringLiteral("hab_suruseg, hab_x");
    // The position in this list is the flag number, so it must follow the enum in the header: "S"
    // is 4 like vSuruseg, "P" is 5 like vAr.
    l.Vedelmek = {QStringLiteral("N"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("S"),
                  QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("VX"), QStringLiteral("VY")};
    l.NevVedelem = vNev;
    l.SulyVedelem = vSuruseg;
    // Turns the mode into flags: pmMind keeps all nine, other modes start with none kept. For
    // pmNevSuly the further flags then depend on what the part already holds.
    l.ModVedelem = [](TAnyagValaszto& v, Tpapirmodositvedett Mod) {
        for (int i = 0; i < v.VedelemSzam(); ++i)
            v.SetVedett(i, Mod == pmMind);
        if (Mod != pmNevSuly)
            return;
        v.SetVedett(vNev, true);
        v.SetVedett(vSuruseg, true);
        v.SetVedett(vZ, v.TagErtek(QStringLiteral("volumen")).toDouble() > 0);
        // With a papirz of 20 the part keeps its board size, cut count and cut size; with 0 these
        // flags stay off and the chosen board may supply its size.
        const bool meret = v.TagErtek(QStringLiteral("papirz")).toDouble() > 0;
        for (int f : {vX, vY, vVX, vVY, vVagas})
            v.SetVedett(f, meret);
        v.SetVedett(vAr, false);
    };
    // vVagas, vVX and vVY appear in no copy entry; they belong to the edits listed in Szerkesztok.
    // Name, sheet name and minimum share vNev, so they are kept or replaced together.
    l.Masolasok = {{QStringLiteral("papirnev"), QStringLiteral("hab_nev"), {vNev}, {}, {}},
                   {QStringLiteral("papirlevelen"), QStringLiteral("hab_papirlevelen"), {vNev}, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("hab_minimumanyag"), {vNev}, {}, {}},
                   {QStringLiteral("papirx"), QStringLiteral("hab_x"), {vX}, {}, {}},
                   {QStringLiteral("papiry"), QStringLiteral("hab_y"), {vY}, {}, {}},
                   {QStringLiteral("papirz"), QStringLiteral("hab_z"), {vZ}, {}, {}},
                   {QStringLiteral("papirsuly"), QStringLiteral("hab_suruseg"), {vSuruseg}, {}, {}},
                   {QStringLiteral("artipus"), QStringLiteral("hab_artipus"), {vAr}, {}, {}},
                   {QStringLiteral("papirar"), QStringLiteral("hab_ar"), {vAr}, {}, {}},
                   {QStringLiteral("tag_anyageur"), {}, {vAr}, {},
                    [](const TAnyagValaszto& v) -> QVariant {
                        // The part stores the currency mark as a number, so the boolean is
                        // converted to 1 or 0. The entry has a function in place of a source
                        // column.
                        return v.ListaErtek(QStringLiteral("hab_anyageur")).toBool() ? 1 : 0;
                    }}};
    // the cut size follows the board unless a board side is kept
    l.MasolasUtan = [](TAnyagValaszto& v) {
        // vX and vY alone decide here. With one side kept, the board would be a mix of old and new
        // sizes, so the cut size is left alone.
        if (v.Vedett(vX) || v.Vedett(vY))
            return;
        HabVagas::TVagottMeret m;
        // Runs after the copy, so papirx and papiry are already those of the new board. When no
        // size can be derived the old cut size stays.
        if (HabVagas::MasolasiMeret(v.TagErtek(QStringLiteral("papirx")).toDouble(),
                                    v.TagErtek(QStringLiteral("papiry")).toDouble(),
                                    v.TagErtek(QStringLiteral("vagas")).toInt(),
                                    TNyomdaProfil::Aktualis().JDEPapirtorzs(), m)) {
            v.TagIras(QStringLiteral("vagottx"), m.x);
            v.TagIras(QStringLiteral("vagotty"), m.y);
        }
    };
    return l;
}

TValasztasEredmeny HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod)
{
    // Owned by the application, so it goes before the program's statics.
    static QPointer<TSethabAnyagForm> f;
    // The QPointer turns null when the application deletes the form, so the pointer cannot dangle.
    if (!f) {
        f = CreateForm<TSethabAnyagForm>(nullptr);
        Application()->OwnForm(f);
    }
    return f->HabAnyagValasztas(Tag, Mod);
}

}  // namespace SethabAnyag

using SethabAnyag::HabAnyagValasztas;
using SethabAnyag::Leiras;
using SethabAnyag::vAr;
using SethabAnyag::vNev;
using SethabAnyag::vSuruseg;
using SethabAnyag::vVX;
using SethabAnyag::vVY;
using SethabAnyag::vVagas;
using SethabAnyag::vX;
using SethabAnyag::vY;
using SethabAnyag::vZ;

TSethabAnyagForm::TSethabAnyagForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    // The engine must be described before Init, which hands it the edits and sets its change
    // handler.
    ValasztoBeallitas(SethabAnyag::Leiras());
    Init();
}

TSethabAnyagForm::~TSethabAnyagForm() = default;

void TSethabAnyagForm::Init()
{
    setupUi(this);
    RacsBeallitas(cxGrid1, {{QStringLiteral("hab_nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("hab_suruseg"), QStringLiteral("Sűrűség")},
                               {QStringLiteral("hab_z"), QStringLiteral("Vastagság")},
                               {QStringLiteral("hab_x"), QStringLiteral("X")},
                               {QStringLiteral("hab_y"), QStringLiteral("Y")}});
    rgArtipus->SetItems({{QStringLiteral("/ív"), 0}, {QStringLiteral("/kg"), 1}, {QStringLiteral("/m2"), 2}, {QStringLiteral("/m3"), 3}});
    rgArtipus->SetColumns(4);

    btnTorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));
    chkKorulvagas->setChecked(GlobalOpcioTabla()->ReadBool(QStringLiteral("korbevagas"), false));
    chkSuruseg->setChecked(true);

    // hand edits keep their field group, the picker's own writes do not
    AnyagValaszto::KeziSzerkesztes(*Valaszto(), Szerkesztok(), [this] { return !Tag(); });
    // Editing by hand or a new mode can change the flags; this keeps the colours and the button in
    // step with them.
    Valaszto()->OnVedelemValtozas = [this] { Festes(); };

    // The number is the cut count and its sign the szipara choice, which is why 6 and -6 are two
    // buttons.
    const std::pair<TButton*, int> aranyok[] = {{btn1, 1}, {btn2, -2}, {btn3, -3}, {btn4, 4}, {btn6, 6},
                                                {btn6b, -6}, {btn8, -8}, {btn9, 9}, {btn12, 12}, {btn16, 16}};
    for (const auto& [b, f] : aranyok)
        connect(b, &QPushButton::clicked, this, [this, f = f] { AranyClick(f); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsMegnyitas(HabAnyag::HabAnyagMutatas); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnMaradek, &QPushButton::clicked, this, [this] { MaradekClick(); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyClick(false); });
    connect(btnSzabvanyVagott, &QPushButton::clicked, this, [this] { SzabvanyClick(true); });
    connect(btnEgyedi, &QPushButton::clicked, this, [this] {
        if (Tag())
            frmEgyediVagas::EgyediVagas(Tag());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The density is selected under the alias suly because that name is passed as the filter's
    // column and Megjelenites looks it up in qSulyok.
    SzuroBeallitas(chkCsoport, cbCsoport, QStringLiteral("select kod, nev from tervixszotar where szuro='habanyagfo' order by nev"),
                   chkSuruseg, cbSuruseg, QStringLiteral("select distinct hab_suruseg suly from habanyag order by suly"),
                   QStringLiteral("suly"));
}

// Pairs the edits with their flags. Two edits on one flag act as a group: a hand edit of the sheet
// name also protects the name.
QList<TAnyagSzerkeszto> TSethabAnyagForm::Szerkesztok() const
{
    return {{cbNev, vNev},     {cbLevelen, vNev},          {edX, vX},     {edY, vY},
            {edZ, vZ},      {edSuruseg, vSuruseg},   {edAr, vAr},   {rgArtipus, vAr},
            {edVagas, vVagas}, {edVagottX, vVX},     {edVagottY, vVY}};
}

// The take-over button is shown while something is kept; with no flag set, the copy is not held
// back and the button is not needed.
void TSethabAnyagForm::Festes()
{
    AnyagValaszto::VedettFestes(*Valaszto(), Szerkesztok());
    btnValaszt->setVisible(Valaszto()->BarmiVedett());
}

TValasztasEredmeny TSethabAnyagForm::HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod)
{
    FMod = Mod;
    // The form is reused between calls, so a leftover taken in an earlier call must not colour
    // this result.
    FValtozott = false;
    const TModalResult r = Valasztas(Tag);
    if (r == mrOk)
        return TValasztasEredmeny::OK;
    return FValtozott ? TValasztasEredmeny::Valtozott : TValasztasEredmeny::Megsem;
}

void TSethabAnyagForm::Megjelenites()
{
    TAnyagValaszto* v = Valaszto();
    v->SetModositas(FMod);
    // Unless the mode is pmSemmi, the density filter starts on the part's own density, if the list
    // has it. This must come before SzuresClick, so the first filtering already uses it.
    if (FMod != pmSemmi) {
        const QVariant s = v->TagErtek(QStringLiteral("papirsuly"));
        if (qSulyok->Locate(QStringLiteral("suly"), s))
            cbSuruseg->SetEditValue(s);
    }
    SzuresClick();
    // Name suggestions are built from the part's present names and are loaded just when the name
    // is not kept.
    if (!v->Vedett(vNev)) {
        cbNev->SetItems(AnyagValaszto::NevJavaslatok(v->TagErtek(QStringLiteral("papirnev")).toString()));
        cbLevelen->SetItems(AnyagValaszto::NevJavaslatok(v->TagErtek(QStringLiteral("papirlevelen")).toString()));
    }
}

// Cuts the board by a ratio. Factor -6 stores vagas 6 with szipara false, factor 6 the same count
// with true. The trim depends on the checkbox, the factor and the profile.
void TSethabAnyagForm::AranyClick(int Faktor)
{
    TAnyagValaszto* v = Valaszto();
    const double trim = HabVagas::AranyTrim(chkKorulvagas->isChecked(), Faktor, GyekDataModule::AdmParam.korulvagas,
                                            TNyomdaProfil::Aktualis().KorulvagasNegytol());
    HabVagas::TVagottMeret m;
    // When no cut size results, the part is left unchanged, count and szipara included.
    if (!HabVagas::AranyMeret(v->TagErtek(QStringLiteral("papirx")).toDouble(), v->TagErtek(QStringLiteral("papiry")).toDouble(),
                              Faktor, trim, m))
        return;
    v->TagIras(QStringLiteral("vagottx"), m.x);
    v->TagIras(QStringLiteral("vagotty"), m.y);
    v->TagIras(QStringLiteral("vagas"), std::abs(Faktor));
    v->TagIras(QStringLiteral("szipara"), Faktor > 0);
    edVagottX->setFocus();
}

void TSethabAnyagForm::HozottAnyagClick()
{
    Valaszto()->HozottAnyag(QStringLiteral("papirnev"), QStringLiteral("papirlevelen"), QStringLiteral("papirar"));
}

void TSethabAnyagForm::KeszletClick()
{
    // The hook is empty when no stock register has been attached; the button then does nothing.
    if (!Tag() || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    TAnyagValaszto* v = Valaszto();
    SetPapir::TKeszletKereses k;
    // The search starts from the part's current name, size and density.
    k.Nev = v->TagErtek(QStringLiteral("papirnev")).toString();
    k.X = v->TagErtek(QStringLiteral("papirx")).toDouble();
    k.Y = v->TagErtek(QStringLiteral("papiry")).toDouble();
    k.Suly = v->TagErtek(QStringLiteral("papirsuly")).toDouble();
    StockItemsHooks.KeszletCikkValasztasProc(k, [v](const TDataSet& Cikk) { SetPapir::KeszletCikkAtvetel(*v, Cikk, false); });
}

void TSethabAnyagForm::MaradekClick()
{
    if (!Tag())
        return;
    // the picker ends cancelled; a chosen leftover stays in the part, which
    // the caller learns from the result
    SetModalResult(mrCancel);
    SetPapir::TKeszletKereses k;
    k.Maradek = true;
    // Lower and upper limit are both the part's density, so 25 searches from 25 to 25.
    k.Suly = k.SulyTol = k.SulyIg = Valaszto()->TagErtek(QStringLiteral("papirsuly")).toDouble();
    if (StockItemsHooks.KeszletCikkValasztasProc)
        StockItemsHooks.KeszletCikkValasztasProc(k, [this](const TDataSet& Cikk) {
            SetPapir::KeszletCikkAtvetel(*Valaszto(), Cikk, true);
            // Set in the callback alone: closing the register without a choice leaves the result a
            // plain cancel.
            FValtozott = true;
        });
}

void TSethabAnyagForm::SzabvanyClick(bool Vagott)
{
    double x = 0, y = 0;
    // The part is tested first, so the size window does not open when there is no row to write to.
    // Cancelling it changes nothing.
    if (!Tag() || !Meret::MeretValasztas(x, y))
        return;
    Valaszto()->TagIras(Vagott ? QStringLiteral("vagottx") : QStringLiteral("papirx"), x);
    Valaszto()->TagIras(Vagott ? QStringLiteral("vagotty") : QStringLiteral("papiry"), y);
    if (Vagott)
        edVagas->setFocus();
}

void TSethabAnyagForm::OKClick()
{
    TAnyagValaszto* v = Valaszto();
    if (!TNyomdaProfil::Aktualis().JDEPapirtorzs()) {
        // Puts the smaller cut side into vagottx: 1000 x 700 becomes 700 x 1000. Both values are
        // read before either is written, or the second write would repeat the first. Profiles with
        // JDEPapirtorzs keep the order as entered.
        const QVariant vx = v->TagErtek(QStringLiteral("vagottx")), vy = v->TagErtek(QStringLiteral("vagotty"));
        if (vy.toDouble() < vx.toDouble()) {
            v->TagIras(QStringLiteral("vagottx"), vy);
            v->TagIras(QStringLiteral("vagotty"), vx);
        }
    }
    SetModalResult(mrOk);
}
