/*
 * Puts a modal window over one of the shared broker pickers. The constructor binds the edits to
 * the line's prefixed fields and hooks the window into the picker, Megjelenites attaches a line
 * and makes the first copy, and Bezaras detaches it again. The picker outlives the window, so
 * whatever is hooked in has to be taken out in the destructor. FMutatas is up while a line is
 * being shown, which keeps the values loaded then apart from the user's own edits.
 */
#include "costing/parts/setbrokeranyagform.h"

#include "costing/editor/meret.h"
#include "costing/editor/papirtorzs.h"
#include "costing/editor/setpapir.h"
#include "costing/parts/setbrokeranyag.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>

using SetBrokerAnyag::KeroAnyagValasztas;
using SetBrokerAnyag::KeroAnyagValaszto;
using SetBrokerAnyag::MunkaAnyagValasztas;
using SetBrokerAnyag::MunkaAnyagValaszto;
using SetBrokerAnyag::bvAr;
using SetBrokerAnyag::bvNev;
using SetBrokerAnyag::bvSuly;
using SetBrokerAnyag::bvX;
using SetBrokerAnyag::bvY;

TSetBrokerAnyagForm::TSetBrokerAnyagForm(QObject* AOwner, TAnyagValaszto* Valaszto)
    : TTervixDevExForm(AOwner),
      FValaszto(Valaszto ? Valaszto : &MunkaAnyagValaszto())
{
    dsTag = new TDataSource(this);
    setupUi(this);
    // The bound field is the prefix plus the short name: with munkaany_ the name combo edits
    // munkaany_nev, with keroany_ it edits keroany_nev.
    const QString p = FValaszto->Elotag();
    const auto kot = [&](TcxCustomEdit* e, const char* Mezo) {
        e->DataBinding()->SetDataSource(dsTag);
        e->DataBinding()->SetDataField(p + QLatin1String(Mezo));
    };
    kot(cmbNev, "nev");
    kot(edAr, "ar");
    kot(rgArtipus, "artipus");
    kot(edX, "x");
    kot(edY, "y");
    kot(edSuly, "suly");
    kot(edDev, "dev");
    kot(edArfolyam, "arfolyam");
    kot(edIv, "iv");
    // The numbers are what is stored in artipus. The copy from the master yields just 0 or 1 (see
    // ArTipus); the other two units have to come from elsewhere, such as a choice made here.
    rgArtipus->SetItems({{QStringLiteral("/ív"), 0}, {QStringLiteral("/kg"), 1}, {QStringLiteral("/m2"), 2},
                              {QStringLiteral("/m3"), 3}});
    const TGridColumns tvAnyagOszlopok = {{"nev", "Megnevezés", {}, 0, true, true},
                                          {"x", "X", {}, 0, true, true},
                                          {"y", "Y", {}, 0, true, true},
                                          {"suly", "g/m2", {}, 0, true, true}};
    CreateGridView(grdAnyag, QStringLiteral("tvAnyag"), FValaszto->ListaForras(), tvAnyagOszlopok,
                   {.GroupByBox = true});
    lblMegjegyzes->SetDataSource(FValaszto->ListaForras());
    lblMegjegyzes->SetDataField(QStringLiteral("megjegyzes"));

    btnTorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));
    SetPapir::SzuroListakToltese(cmbCsoport, cmbSuly);
    // Starts on the first weight; with an empty list the index is -1, no selection.
    cmbSuly->setCurrentIndex(cmbSuly->count() > 0 ? 0 : -1);
    for (QCheckBox* c : {cbCsoport, cbTomeg})
        connect(c, &QCheckBox::clicked, this, [this] { Szures(); });
    for (QComboBox* c : {cmbCsoport, cmbSuly})
        connect(c, &QComboBox::activated, this, [this] { Szures(); });

    // A hand edit keeps its field on later moves; the exchange rate counts
    // with the width.
    AnyagValaszto::KeziSzerkesztes(*FValaszto,
                                   {{cmbNev, bvNev}, {edX, bvX}, {edY, bvY}, {edAr, bvAr},
                                    {edArfolyam, bvX}},
                                   [this] { return FMutatas; });
    // Flags change inside the picker, by a hand edit for instance, so the colours and the
    // "Választ" button are refreshed from its callback.
    FValaszto->OnVedelemValtozas = [this] { Festes(); };
    const auto javaslat = [this] {
        AnyagValaszto::NevJavaslatFrissites(FJavaslatok, FValaszto->TagErtek(QStringLiteral("nev")).toString());
        cmbNev->SetItems(FJavaslatok);
    };
    // The pickers are shared: the window hooks its suggestions in while it
    // lives and takes them out again.
    TAnyagValasztoLeiras& l = const_cast<TAnyagValasztoLeiras&>(FValaszto->Leiras());
    l.MasolasUtan = [javaslat](TAnyagValaszto&) { javaslat(); };
    connect(btnValaszt, &QPushButton::clicked, this, [this] { FValaszto->Valaszt(); });
    connect(btnHozott, &QPushButton::clicked, this,
            [this] { FValaszto->HozottAnyag(QStringLiteral("nev"), QString(), QStringLiteral("ar")); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        double x = 0, y = 0;
        // A cancelled size choice leaves the line's x and y as they were; otherwise both are
        // written in one MasolasKozben step.
        if (Meret::MeretValasztas(x, y))
            FValaszto->MasolasKozben([&] {
                FValaszto->TagIras(QStringLiteral("x"), x);
                FValaszto->TagIras(QStringLiteral("y"), y);
            });
    });
    // Groups and weights may have changed in the master, so the filter combos are refilled before
    // the list is filtered by them.
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        PapirTorzs::PapirTorzsMegnyitas();
        SetPapir::SzuroListakToltese(cmbCsoport, cmbSuly);
        Szures();
    });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

// The callbacks capture this window and would point to a destroyed object if they stayed in the
// picker. Bezaras may already have run from Valasztas, so it must bear a second call.
TSetBrokerAnyagForm::~TSetBrokerAnyagForm()
{
    Bezaras();
    FValaszto->OnVedelemValtozas = nullptr;
    const_cast<TAnyagValasztoLeiras&>(FValaszto->Leiras()).MasolasUtan = nullptr;
    lblMegjegyzes->SetDataSource(nullptr);
}

int TSetBrokerAnyagForm::SulyLenyitasSorok() const { return cmbSuly->maxVisibleItems(); }

void TSetBrokerAnyagForm::Szures()
{
    SetPapir::SzuresKombokbol(*FValaszto, cbCsoport, cmbCsoport, cbTomeg, cmbSuly);
}

void TSetBrokerAnyagForm::Festes()
{
    // With no field protected there is nothing left to release, so the button goes away.
    btnValaszt->setVisible(FValaszto->BarmiVedett());
    AnyagValaszto::VedettFestes(*FValaszto, {{cmbNev, bvNev}, {edX, bvX}, {edY, bvY},
                                             {edSuly, bvSuly}, {edAr, bvAr}, {rgArtipus, bvAr}});
}

// The order matters: the line and the mode come first, then the weight preset, then the filter
// that reads it, and last the single copy. For example, a line with suly 80 in a mode other than
// pmSemmi sets the weight combo from 80 before Szures runs.
void TSetBrokerAnyagForm::Megjelenites(TDataSet* Sor, Tpapirmodositvedett Mod)
{
    // The hand edit hook asks for this flag; without it the values written during the show could
    // be taken for hand edits and protect their fields.
    FMutatas = true;
    dsTag->SetDataSet(Sor);
    FJavaslatok.clear();
    FValaszto->MozgasMasol = false;
    FValaszto->SetTag(Sor);
    FValaszto->SetModositas(Mod);
    if (Mod != pmSemmi)
        SetPapir::SulyBeallitas(cmbSuly, FValaszto->TagErtek(QStringLiteral("suly")).toDouble());
    Szures();
    FValaszto->Masolas();
    FValaszto->MozgasMasol = true;
    Festes();
    FMutatas = false;
}

void TSetBrokerAnyagForm::Bezaras()
{
    // Switched off before the list closes, so that closing it cannot copy anything into the line.
    FValaszto->MozgasMasol = false;
    FValaszto->Lista()->Close();
    dsTag->SetDataSet(nullptr);
}

namespace SetBrokerAnyag {

namespace {
// The window lives for this one call, while the picker V stays for the next. Any way of closing
// other than OK gives false.
bool Valasztas(TAnyagValaszto& V, TDataSet* Sor, Tpapirmodositvedett Mod)
{
    TSetBrokerAnyagForm f(nullptr, &V);
    f.Megjelenites(Sor, Mod);
    const bool ok = f.ShowModal() == mrOk;
    f.Bezaras();
    return ok;
}
}  // namespace

bool KeroAnyagValasztas(TDataSet* Sor, Tpapirmodositvedett Mod) { return Valasztas(KeroAnyagValaszto(), Sor, Mod); }
bool MunkaAnyagValasztas(TDataSet* Sor, Tpapirmodositvedett Mod) { return Valasztas(MunkaAnyagValaszto(), Sor, Mod); }

}  // namespace SetBrokerAnyag
