/*
 * Runs a modal dialog that edits the pricing fields of the caller's calculation row through
 * data-bound editors. GetKalkSzazalek binds the row, saves the starting values in FMentes and
 * shows the form; StartClick then completes and posts the row, while MegsemClick puts the saved
 * values back. One form instance serves all callers of GetKalkForm, so the row is unbound again
 * after each showing. The installation's profile decides which rows are visible and which field
 * the margin editor writes.
 */
#include "costing/editor/kalk.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QShortcut>

#include <cmath>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

TKalkForm* GKalkForm = nullptr;

void Lathato(std::initializer_list<QWidget*> Ws, bool Igen)
{
    for (QWidget* w : Ws)
        w->setVisible(Igen);
}

}  // namespace

namespace Kalk {

TKalkForm* GetKalkForm()
{
    if (!GKalkForm) {
        GKalkForm = CreateForm<TKalkForm>(nullptr);
        Application()->OwnForm(GKalkForm);
    }
    return GKalkForm;
}

QStringList SzerkesztettMezok(TDataSet* Munka)
{
    QStringList m;
    // Columns the row does not have are left out, so callers can use FieldByName on the returned
    // names.
    for (const char* n : {"fedezet", "surgosfed", "kategfed", "termekkateg", "afedezet", "fedalv", "egyeb", "sco_muv",
                          "sco_anyag", "sco_alv", "jutalek", "juttipus", "arfolyam", "digit", "plotter", "ofszet",
                          "zupanyag", "zupmuv", "fomanyag", "formmuv"})
        if (Munka->FindField(L(n)))
            m << L(n);
    return m;
}

}  // namespace Kalk

TKalkForm::TKalkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Init();
}

TKalkForm::~TKalkForm()
{
    // The application owns the shared form; clearing the pointer here lets GetKalkForm create a
    // new one instead of returning a deleted form.
    if (GKalkForm == this)
        GKalkForm = nullptr;
}

// The design is kalk.ui (the editors bound to MunkaSource there); here the
// installation's rows and the handlers.
void TKalkForm::Init()
{
    // Has to exist before setupUi, which binds the editors to it.
    MunkaSource = new TDataSource(this);
    MunkaSource->setObjectName(L("MunkaSource"));
    setupUi(this);
    for (TcxDBCurrencyEdit* e : {edKategfed, edFedezet, edAfedezet, edFedalv, edEgyeb, edScoMuv, edScoAnyag, edScoAlv}) {
        e->SetDisplayFormat(L(",0.00;-,0.00"));
        e->SetDecimalPlaces(2);
    }
    edKategfed->SetReadOnly(true);
    edArfolyam->SetDecimalPlaces(4);
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from taskateg order by lower(nev)"));
    auto* kategSource = new TDataSource(this);
    kategSource->SetDataSet(Kategoriak);
    cbKategoria->SetListSource(kategSource);
    cbKategoria->SetKeyFieldNames(L("kod"));
    cbKategoria->SetListFieldNames(L("nev"));
    cbKategoria->SetDropDownRows(25);
    cbKategoria->SetDropDownListStyle(lsFixedList);

    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
    connect(btnAktualizal, &QPushButton::clicked, this, [this] { AktualizalClick(); });
    connect(btnArfolyamAktualizal, &QPushButton::clicked, this, [this] { ArfolyamAktualizalClick(); });
    edArfolyam->OnChange = [this](QObject*) { ArfolyamKiemeles(); };
    // Qt reports the main Return key and the keypad Enter as two keys, so each gets its own
    // shortcut. Focus leaves the editor in use before the click, so its focus-out handling comes
    // before StartClick reads the row. For a closed calculation the button is disabled and nothing
    // is clicked.
    for (const int kulcs : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(kulcs), this);
        connect(enter, &QShortcut::activated, this, [this] {
            btnStart->setFocus();
            if (btnStart->isEnabled())
                btnStart->click();
        });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { btnMegsem->click(); });
    Beallitas();
}

void TKalkForm::Beallitas()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool kateg = p.KalkKategoria();
    Lathato({lblKategfed, edKategfed, lblKategfedSz, btnAktualizal}, kateg);
    // With categories the total margin is the sum StartClick writes into fedezet, so the user
    // edits only the surgosfed part of it here; without them fedezet is typed directly.
    edFedezet->SetDataFieldName(kateg ? L("surgosfed") : L("fedezet"));
    Lathato({lblEgyeb, edEgyeb, lblEgyebSz}, !kateg);
    Lathato({lblArfolyam, edArfolyam, lblArfolyamEgys, btnArfolyamAktualizal}, p.KalkArfolyam());
    Lathato({lblJutalek, edJutalek, cbJuttipus}, p.KalkJutalek());
    Lathato({lblKategoria, cbKategoria}, kateg);
    // Changing the category also needs right 2; without it the combo is visible but disabled.
    cbKategoria->setEnabled(kateg && GuiDatamodule::JogEllenorzes(2));
    if (kateg) {
        Kategoriak->Close();
        Kategoriak->Open();
    }
    Lathato({edScoMuv, lblScoMuvSz, edScoAnyag, lblScoAnyagSz, edScoAlv, lblScoAlvSz},
            p.KalkCsoportEngedmeny());
    resize(width(), 100);
    adjustSize();
}

bool TKalkForm::GetKalkSzazalek(TDataSet* Munka, QObject* ArGridView)
{
    dsMunka = Munka;
    FArGridView = ArGridView;
    MunkaSource->SetDataSet(Munka);
    const bool lezart = Munka->FieldByName(L("lezart"))->AsBoolean();
    grpSzazalek->setEnabled(!lezart);
    btnStart->setEnabled(!lezart);
    // The snapshot must be taken before the dialog is shown, because MegsemClick compares the row
    // with it to find what was changed.
    FMentes.clear();
    for (const QString& m : Kalk::SzerkesztettMezok(Munka))
        FMentes.insert(m, Munka->FieldByName(m)->AsVariant());
    // The combo is not bound to the row: the stored juttipus number is used directly as the combo
    // index, and StartClick writes the index back.
    if (TField* j = Munka->FindField(L("juttipus")))
        cbJuttipus->setCurrentIndex(j->AsInteger());
    btnArfolyamAktualizal->setToolTip(FloatToStr(GyekDataModule::AdmParam.arfolyam));
    ArfolyamKiemeles();
    const bool ok = ShowModal() == mrOk;
    // The shared dialog outlives the caller's data set.
    MunkaSource->SetDataSet(nullptr);
    dsMunka = nullptr;
    return ok;
}

void TKalkForm::Szerkesztes()
{
    // Edit is called only from browse state, so an edit or insert already under way goes on with
    // its pending values.
    if (dsMunka->State() == dsBrowse)
        dsMunka->Edit();
}

void TKalkForm::StartClick()
{
    if (!dsMunka || dsMunka->FieldByName(L("lezart"))->AsBoolean())
        return;
    if (TNyomdaProfil::Aktualis().KalkKategoria()) {
        Szerkesztes();
        // The total margin is kept equal to its two parts. With kategfed 20, surgosfed 5 and
        // fedezet 0 the check compares 25 with 0 and writes 25; a fedezet that already rounds to
        // 25 is left as it stands.
        const double k = std::nearbyint(dsMunka->FieldByName(L("kategfed"))->AsFloat());
        const double s = std::nearbyint(dsMunka->FieldByName(L("surgosfed"))->AsFloat());
        if (k + s != std::nearbyint(dsMunka->FieldByName(L("fedezet"))->AsFloat()))
            dsMunka->FieldByName(L("fedezet"))->SetAsFloat(std::nearbyint(
                dsMunka->FieldByName(L("kategfed"))->AsFloat() + dsMunka->FieldByName(L("surgosfed"))->AsFloat()));
    }
    // The commission kind chosen in the combo.
    if (TField* j = dsMunka->FindField(L("juttipus")); j && cbJuttipus->isVisible()
                                                         && j->AsInteger() != cbJuttipus->currentIndex()) {
        Szerkesztes();
        j->SetAsInteger(cbJuttipus->currentIndex());
    }
    // Covers both the changes made above and those the bound editors started; in browse state
    // there is nothing to post.
    if (dsMunka->State() == dsEdit || dsMunka->State() == dsInsert)
        dsMunka->Post();
    SetModalResult(mrOk);
}

void TKalkForm::MegsemClick()
{
    if (!dsMunka) {
        SetModalResult(mrCancel);
        return;
    }
    if (dsMunka->FieldByName(L("lezart"))->AsBoolean()) {
        // A closed calculation is never written (its editors are disabled).
        SetModalResult(mrCancel);
        return;
    }
    // Only the fields changed in the dialog go back to what they were.
    bool vissza = false;
    for (auto i = FMentes.cbegin(); i != FMentes.cend(); ++i) {
        TField* f = dsMunka->FieldByName(i.key());
        // Comparing values rather than the data set's state also catches changes that were posted
        // while the dialog was open. Untouched fields are not written, and without a difference
        // there is no post.
        if (f->AsVariant() != i.value()) {
            Szerkesztes();
            f->SetAsVariant(i.value());
            vissza = true;
        }
    }
    if (vissza)
        dsMunka->Post();
    SetModalResult(mrCancel);
}

void TKalkForm::AktualizalClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(L("Valóban aktuálizálja a kalkulációt?"))))
        return;
    // Nothing is posted here. Each field written below is among those of SzerkesztettMezok, so
    // Cancel can still restore it. If the row has no category, or the category is no longer in
    // taskateg, only the rate is refreshed.
    Szerkesztes();
    dsMunka->FieldByName(L("arfolyam"))->SetAsFloat(GyekDataModule::AdmParam.arfolyam);
    TField* kateg = dsMunka->FieldByName(L("termekkateg"));
    if (kateg->IsNull())
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taskateg where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(kateg->AsInteger());
    q->Open();
    if (q->IsEmpty())
        return;
    dsMunka->FieldByName(L("kategfed"))->SetAsFloat(q->FieldByName(L("fedezet"))->AsFloat());
    kateg->SetAsInteger(q->FieldByName(L("kod"))->AsInteger());
    for (const char* n : {"digit", "plotter", "ofszet", "zupanyag", "zupmuv", "fomanyag", "formmuv"})
        dsMunka->FieldByName(L(n))->SetAsFloat(q->FieldByName(L(n))->AsFloat());
}

void TKalkForm::ArfolyamAktualizalClick()
{
    Szerkesztes();
    dsMunka->FieldByName(L("arfolyam"))->SetAsFloat(GyekDataModule::AdmParam.arfolyam);
}

void TKalkForm::ArfolyamKiemeles()
{
    // Called while typing and at opening, so it has to cope with no bound row or a closed data
    // set; both count as not highlighted. The comparison is exact, so the smallest difference in
    // rate highlights the editor.
    TField* f = dsMunka && dsMunka->Active() ? dsMunka->FindField(L("arfolyam")) : nullptr;
    FKiemelt = f && f->AsFloat() != GyekDataModule::AdmParam.arfolyam;
    edArfolyam->SetStyleColor(FKiemelt ? QGuiApplication::palette().color(QPalette::Highlight) : QColor());
}
