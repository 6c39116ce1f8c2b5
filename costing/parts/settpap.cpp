/*
 * Lets the user pick a board from tablapapir for a part and choose how the sheet is cut. One form
 * is shared through GetSetTPapForm; SetTablaPapir lends it the part and the machine list for one
 * modal run. The picker's description calls back into the form: Szuro turns the controls into the
 * list's filter, and after a copy the row is taken over into the part unless the material flag is
 * still set. Megjelenites prepares the mode and the filter, OKClick checks the part and writes the
 * machine, and Bezaras resets the mode.
 */
#include "costing/parts/settpap.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/tabpapir.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

namespace {

// Both the form and its picker depend on this description: the list callback reads the form's
// controls through f, so it must not run before setupUi has created them.
TAnyagValasztoLeiras TablaLeiras(TSetTPapForm* f)
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("tablapapir");
    l.Rendezes = QStringLiteral("nev");
    // one flag: the whole material (mode 1 until "Választ")
    l.Vedelmek = {QStringLiteral("P")};
    l.ListaBeallitas = [f](TTervixQuery* q) { TablaTag::AnyagSQL(q, f->Szuro()); };
    // In mode 1 the flag is set at first, so moving in the list leaves the part alone. Once
    // "Választ" has released it, the current row is taken over; in mode 0 this holds from the
    // start.
    l.MasolasUtan = [](TAnyagValaszto& v) {
        if (!v.Vedett(0))
            TablaTag::AnyagAtvetel(v.Lista(), v.Tag(), TNyomdaProfil::Aktualis());
    };
    return l;
}

}  // namespace

namespace SetTPap {

namespace {
// A QPointer turns null when the form is destroyed, so GetSetTPapForm makes a new one instead of
// returning a dead pointer.
QPointer<TSetTPapForm> Peldany;
}  // namespace

TSetTPapForm* GetSetTPapForm()
{
    if (!Peldany)
        Peldany = CreateForm<TSetTPapForm>(nullptr);
    return Peldany.data();
}

void SetTPapFormFelszabaditas()
{
    // Deleting null does nothing, so this may be called even if the picker was never opened.
    delete Peldany.data();
}

}  // namespace SetTPap

// Init binds the machine combo to dsGep and adds a listener to the picker's list, so both are set
// up before it.
TSetTPapForm::TSetTPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    dsGep = new TDataSource(this);
    ValasztoBeallitas(TablaLeiras(this));
    Init();
}

TSetTPapForm::~TSetTPapForm() = default;

void TSetTPapForm::Init()
{
    setupUi(this);
    rgAnyageur->SetItems({{QStringLiteral("EUR"), 1.0}, {QStringLiteral("Ft"), 0.0}});
    rgAnyageur->SetColumns(2);
    RacsBeallitas(cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("suly"), QStringLiteral("Súly")},
                               {QStringLiteral("x"), QStringLiteral("X")},
                               {QStringLiteral("y"), QStringLiteral("Y")},
                               {QStringLiteral("kgar"), QStringLiteral("Ár")},
                               {QStringLiteral("tabany_Bursting"), QStringLiteral("Bursting")},
                               {QStringLiteral("tabany_ECT"), QStringLiteral("ECT")},
                               {QStringLiteral("hullamtipus"), QStringLiteral("Hullám.")}});
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbHullam->SetItems({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("BC"), QStringLiteral("BB"),
                        QStringLiteral("EB"), QStringLiteral("EF"), QStringLiteral("BCC"), QStringLiteral("BAC")});
    cbAnyagtipus->SetItems({QStringLiteral("Papír"), QStringLiteral("Vinyl"), QStringLiteral("PVC"), QStringLiteral("Textil"),
                            QStringLiteral("Táblás"), QStringLiteral("Blueback ofszet"), QString()});

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    btnTorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));
    // The machine filter starts ticked only where the material type is in use. Elsewhere it is
    // unticked and hidden, and Szuro leaves the machine out.
    chkGep->setChecked(p.PapirAnyagtipus());
    for (QWidget* w : {static_cast<QWidget*>(chkGep), static_cast<QWidget*>(cbGep), static_cast<QWidget*>(lblAnyagtipus),
                       static_cast<QWidget*>(cbAnyagtipus)})
        w->setVisible(p.PapirAnyagtipus());
    chkHullam->setVisible(p.Csomagolo());
    cbHullam->setVisible(p.Csomagolo());
    lblAnyageur->setVisible(p.Csomagolo());
    rgAnyageur->setVisible(p.Csomagolo());
    if (p.Csomagolo())
        setWindowTitle(QStringLiteral("Hullámkarton"));
    const int kod = p.Kod();
    // The installation code decides the currency and the length unit together: 379 gives EUR/m2
    // and cm, a code not listed gives Ft/m2 and mm. In packaging the price label is plain /m2, as
    // the currency has its own radio group there, but the cm or mm choice still follows the code.
    const bool eur = kod == 379 || kod == 5056 || kod == 369 || kod == 5055 || kod == 325 || kod == 485;
    lblAr->setText(p.Csomagolo() ? QStringLiteral("/m2") : eur ? QStringLiteral("EUR/m2") : QStringLiteral("Ft/m2"));
    const QString egyseg = eur ? QStringLiteral("cm") : QStringLiteral("mm");
    lblVagottx->setText(QStringLiteral("Vágott X (%1):").arg(egyseg));
    lblVagotty->setText(QStringLiteral("Vágott Y (%1):").arg(egyseg));

    const std::pair<TButton*, TablaTag::TVagas> vagasok[] = {{btn11, TablaTag::TVagas::EgyEgy},
                                                            {btnFeleKeresztben, TablaTag::TVagas::FeleKeresztben},
                                                            {btnFeleHosszaban, TablaTag::TVagas::FeleHosszaban},
                                                            {btnHarmad, TablaTag::TVagas::Harmad},
                                                            {btnKetHarmad, TablaTag::TVagas::KetHarmad}};
    // g refers into a table local to Init, so the handler keeps its own copy; a reference would
    // dangle by the time of the click.
    for (const auto& [b, g] : vagasok)
        connect(b, &QPushButton::clicked, this, [this, g = g] { VagasClick(g); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] {
        Valaszto()->Valaszt();
        btnValaszt->hide();
    });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsMegnyitas(TabPapir::TabPapirMutatas); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    for (QCheckBox* c : {chkGep, chkHullam})
        connect(c, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    cbGep->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    cbHullam->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    // Whether a board may be cut depends on the row, so the cutting buttons are set again after
    // every move.
    Valaszto()->Lista()->AfterScroll.AddListener([this](TDataSet*) { VagasGombok(); });

    SzuroBeallitas(chkSzures, cbCsoport, QStringLiteral("select kod, nev from pcsoport order by nev"), chkSuly, cbSuly,
                   QStringLiteral("select distinct suly from tablapapir order by suly"), QStringLiteral("suly"));
}

// A filter by machine, group or weight counts only with its box ticked and a value chosen;
// otherwise the field keeps its default from TSzuro. With chkSuly ticked and 250 chosen, Suly
// becomes 250; unticking the box drops it although the combo still shows 250.
TablaTag::TSzuro TSetTPapForm::Szuro() const
{
    TablaTag::TSzuro s;
    if (chkGep->isChecked() && !cbGep->EditValue().isNull())
        s.Gep = cbGep->EditValue().toInt();
    if (chkSzures->isChecked() && !cbCsoport->EditValue().isNull())
        s.Pcsoport = cbCsoport->EditValue().toInt();
    if (chkSuly->isChecked() && !cbSuly->EditValue().isNull())
        s.Suly = cbSuly->EditValue().toInt();
    if (chkHullam->isChecked())
        s.Hullamtipus = cbHullam->Text();
    return s;
}

// The 1/1 button is left out here, so it stays usable whatever the row's vaghato says.
void TSetTPapForm::VagasGombok()
{
    const bool vaghato = Valaszto()->ListaErtek(QStringLiteral("vaghato")).toBool();
    for (const auto& [b, g] : {std::pair{btnFeleKeresztben, TablaTag::TVagas::FeleKeresztben},
                               std::pair{btnFeleHosszaban, TablaTag::TVagas::FeleHosszaban},
                               std::pair{btnHarmad, TablaTag::TVagas::Harmad},
                               std::pair{btnKetHarmad, TablaTag::TVagas::KetHarmad}})
        b->setEnabled(TablaTag::VagasEngedelyezett(g, vaghato));
}

// The mode is stored before the modal run because Megjelenites reads it. The machine list is only
// borrowed, so the shared form lets go of it before returning.
bool TSetTPapForm::SetTablaPapir(TDataSet* Tag, TDataSet* Gep, int Modos)
{
    FModos = Modos;
    dsGep->SetDataSet(Gep);
    const bool ok = Valasztas(Tag) == mrOk;
    dsGep->SetDataSet(nullptr);
    return ok;
}

void TSetTPapForm::SulyElovalasztas(const QVariant& Suly)
{
    // A weight missing from the list is ignored, and the combo keeps its former value.
    if (qSulyok->Locate(QStringLiteral("suly"), Suly))
        cbSuly->SetEditValue(Suly);
}

// The mode and the machine are set before SzuresClick, since the filter reads the machine combo.
// The buttons come last, when the list stands on its row.
void TSetTPapForm::Megjelenites()
{
    Valaszto()->SetModositas(FModos == 1 ? pmMind : pmSemmi);
    // the machine combo edits the part's machine
    cbGep->SetEditValue(Tag()->FieldByName(QStringLiteral("gep"))->AsVariant());
    btnValaszt->setVisible(FModos == 1);
    SzuresClick();
    VagasGombok();
}

void TSetTPapForm::VagasClick(TablaTag::TVagas Gomb)
{
    if (!Tag())
        return;
    TablaTag::VagasBeiras(Tag(), Gomb);
    edPapiry->setFocus();
}

void TSetTPapForm::OKClick()
{
    // Where the material type is in use, an empty one keeps the window open: the method returns
    // without a modal result and puts the focus on the missing field.
    if (TNyomdaProfil::Aktualis().PapirAnyagtipus() && Tag() &&
        Tag()->FieldByName(QStringLiteral("anyagtipus"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az anyagtípus kitöltése kötelező!"));
        cbAnyagtipus->setFocus();
        return;
    }
    // The filter machine becomes the part's machine here, on OK. An empty combo leaves the part's
    // gep unchanged.
    if (Tag() && !cbGep->EditValue().isNull())
        Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(cbGep->EditValue().toInt());
    SetModalResult(mrOk);
}

void TSetTPapForm::KeszletClick()
{
    // The question is asked only where the profile has the outside item list. A yes ends the
    // method even when no hook is set; a no goes on to the stock register.
    if (TNyomdaProfil::Aktualis().NAVCikktorzs() &&
        frmTervixMsgDialog::TervixQuestion(QStringLiteral("NAV cikktörzs nyíljon meg?"))) {
        if (InterfacesHooks.NAVCikktorzsProc)
            InterfacesHooks.NAVCikktorzsProc();
        return;
    }
    if (StockItemsHooks.KeszletCikkValasztasProc)
        StockItemsHooks.KeszletCikkValasztasProc(SetPapir::TKeszletKereses{}, [](const TDataSet&) {});
}

void TSetTPapForm::Bezaras()
{
    // The form is reused, so the mode falls back to 0 and does not carry over to the next run.
    FModos = 0;
}
