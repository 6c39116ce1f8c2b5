/*
 * Edits one ink row that belongs to the caller's dataset, and leaves posting or cancelling to the
 * caller. FlexoSzinValasztas keeps one dialog for repeated use: Elokeszites binds the rows and
 * opens the lists, and after closing the rows are detached again. Picking a colour or an anilox
 * copies values from the current row of its list into the ink row. SzinekClick reaches the same
 * copying through the colour master.
 */
#include "costing/parts/flexoszin.h"

#include "costing/editor/partszin.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QPointer>
#include "platform/core/utf8.h"

namespace FlexoSzin {

namespace {

}  // namespace

void SzinLista(TTervixQuery* Lista, int Partner, bool Kenyszer)
{
    TervixQuery::ReopenByParam(Lista, L("pkod"), Partner, Kenyszer);
}

void AniloxLista(TTervixQuery* Lista, int Gep, bool Kenyszer)
{
    TervixQuery::ReopenByParam(Lista, L("gep"), Gep, Kenyszer);
}

// Copies from the row on which Szin stands, so the list must be positioned first. The colour's
// name is not written here. The id column is optional and is looked up with FindField for that
// reason.
void SzinAlkalmazas(TDataSet* Sor, TDataSet* Szin)
{
    if (!Szin->Active() || Szin->IsEmpty())
        return;
    if (Sor->State() == dsBrowse)
        Sor->Edit();
    Sor->FieldByName(L("festekar"))->SetAsFloat(Szin->FieldByName(L("ar"))->AsFloat());
    Sor->FieldByName(L("minimum"))->SetAsFloat(Szin->FieldByName(L("minimum"))->AsFloat());
    if (TField* kod = Sor->FindField(L("partszin_kod")))
        kod->SetAsInteger(Szin->FieldByName(L("id"))->AsInteger());
}

// Replaces the consumption in terulet with the anilox's kimerites, whatever the row held before.
void AniloxAlkalmazas(TDataSet* Sor, TDataSet* Anilox)
{
    if (!Anilox->Active() || Anilox->IsEmpty())
        return;
    if (Sor->State() == dsBrowse)
        Sor->Edit();
    Sor->FieldByName(L("terulet"))->SetAsFloat(Anilox->FieldByName(L("kimerites"))->AsFloat());
}

QStringList RagasztoTipusok()
{
    return {QString(), L("P"), L("FK"), L("K")};
}

// The dialog's controls, the opening of the anilox list and the ink panel's Anilox column all
// depend on this one test.
bool AniloxLathato(int TechKod)
{
    return TechKod == 40;
}

bool FlexoSzinValasztas(TDataSet* Sorok, int TechKod, int Gep, int Partner)
{
    // created on first use and kept; the program owns it
    static QPointer<TFlexoSzinForm> f;
    // The guarded pointer turns null if the form is deleted, and the next call then creates a new
    // one.
    if (!f) {
        f = new TFlexoSzinForm(nullptr);
        Application()->OwnForm(f);
    }
    f->Elokeszites(Sorok, TechKod, Gep, Partner);
    const bool ok = f->ShowModal() == mrOk;
    // the kept dialog does not outlive the caller's rows
    f->dsFlxSzin->SetDataSet(nullptr);
    return ok;
}

}  // namespace FlexoSzin

using FlexoSzin::AniloxAlkalmazas;
using FlexoSzin::AniloxLathato;
using FlexoSzin::AniloxLista;
using FlexoSzin::FlexoSzinValasztas;
using FlexoSzin::RagasztoTipusok;
using FlexoSzin::SzinAlkalmazas;
using FlexoSzin::SzinLista;

TFlexoSzinForm::TFlexoSzinForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Partner -1 marks the shared colours. For partner 12 the list holds the rows of -1 and 12;
    // for -1 it holds the shared ones alone.
    qSzinek = CreateTervixQuery(this, L("select partszin.* from partszin \n"
                                        "where partszin.x_aktiv=true \n"
                                        "and (partszin.partner=-1 or partszin.partner=:pkod)\n"
                                        "order by szin"));
    qAnilox = CreateTervixQuery(this, L("select * from flxanilox where gep=:gep order by nev"));
    dsFlxSzin = new TDataSource(this);
    dsFlxSzin->setObjectName(L("dsFlxSzin"));
    dsSzinek = new TDataSource(this);
    dsSzinek->SetDataSet(qSzinek);
    dsAnilox = new TDataSource(this);
    dsAnilox->SetDataSet(qAnilox);
    setupUi(this);
    cbNev->SetListSource(dsSzinek);
    // The list is keyed by the colour's name, not its id, and SzinekClick searches by the same
    // column.
    cbNev->SetKeyFieldNames(L("szin"));
    cbNev->SetListFieldNames(L("szin"));
    cbNev->OnClick = [this](QObject*) { SzinValasztas(); };
    cbAnilox->SetListSource(dsAnilox);
    cbAnilox->SetKeyFieldNames(L("nev"));
    cbAnilox->SetListFieldNames(L("nev"));
    cbAnilox->OnClick = [this](QObject*) { AniloxValasztas(); };
    cbRagtipus->SetItems(RagasztoTipusok());
    cbRagtipus->SetDropDownListStyle(lsFixedList);
    connect(btnSzinek, &QPushButton::clicked, this, [this] { SzinekClick(); });
    // the caller posts on OK
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    btnMegsem->SetModalResult(mrCancel);
}

TFlexoSzinForm::~TFlexoSzinForm()
{
    dsFlxSzin->SetDataSet(nullptr);
}

// The form is reused, so visibility is set in both directions on each call. Without anilox the
// roller list stays closed, and AniloxValasztas then copies nothing.
void TFlexoSzinForm::Elokeszites(TDataSet* Sorok, int TechKod, int Gep, int Partner)
{
    FPartner = Partner;
    dsFlxSzin->SetDataSet(Sorok);
    const bool anilox = AniloxLathato(TechKod);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAnilox, cbAnilox, lblRagtipus, cbRagtipus})
        w->setVisible(anilox);
    SzinLista(qSzinek, Partner);
    if (anilox)
        AniloxLista(qAnilox, Gep);
}

void TFlexoSzinForm::SzinValasztas()
{
    if (TDataSet* s = dsFlxSzin->DataSet(); s && s->Active())
        SzinAlkalmazas(s, qSzinek);
}

// FMasolhato is true between DoShow and DoClose, so a pick event raised while the lists are being
// opened or closed cannot overwrite the row's consumption.
void TFlexoSzinForm::AniloxValasztas()
{
    TDataSet* s = dsFlxSzin->DataSet();
    if (FMasolhato && s && s->Active() && qAnilox->Active())
        AniloxAlkalmazas(s, qAnilox);
}

// The name goes into the colour master as the starting value and comes back as the chosen one. A
// missing or null colour id is passed as -1.
void TFlexoSzinForm::SzinekClick()
{
    TDataSet* s = dsFlxSzin->DataSet();
    if (!s || !s->Active())
        return;
    QString szin = s->FieldByName(L("nev"))->AsString();
    const TField* kod = s->FindField(L("partszin_kod"));
    const bool valasztott =
        Partszin::PartszinValasztas(szin, FPartner, !kod || kod->IsNull() ? -1 : kod->AsInteger());
    // Refreshed even when nothing was chosen, because colours may have been changed in the master
    // meanwhile.
    TervixUtils::DataSetFrissites(qSzinek);
    if (!valasztott)
        return;
    if (s->State() == dsBrowse)
        s->Edit();
    s->FieldByName(L("nev"))->SetAsString(szin);
    // Price and minimum are copied only if the name is found, as SzinValasztas reads the list's
    // current row.
    if (qSzinek->Locate(L("szin"), szin))
        SzinValasztas();
}

void TFlexoSzinForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FMasolhato = true;
    cbNev->setFocus();
}

void TFlexoSzinForm::DoClose(TCloseAction& Action)
{
    // Cleared before the lists close, so closing them cannot start a copy into the row.
    FMasolhato = false;
    qSzinek->Close();
    qAnilox->Close();
    TTervixDevExForm::DoClose(Action);
}
