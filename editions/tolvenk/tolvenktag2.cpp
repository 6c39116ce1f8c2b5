/*
 * Edits the settings of one part row in a modal dialog bound to the caller's dataset. TagBeallitas
 * sets the dataset and the machine list before ShowModal; DoShow then has Betoltes fill the combos
 * and the label that the check-box bindings do not cover. The fixpld combo and the button actions
 * go through Szerkesztes before they write, and nothing here posts or cancels the row.
 */
#include "editions/tolvenk/tolvenktag2.h"

#include "costing/editor/montirvazlattorzs.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/mezokotes.h"

#include <memory>

namespace {

TField* T2Mezo(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n)); }

}  // namespace

TTag2Form::TTag2Form(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    setupUi(this);
    const std::pair<QCheckBox*, const char*> jelolok[] = {
        {chkLcs, "LCS"},           {chkMontir, "MONTIR"},       {chkMasol, "MASOL"},
        {chkMontir2, "MONTIR2"},   {chkMasol2, "MASOL2"},       {chkNoraallas, "NORAALLAS"},
        {chkUjranyomas, "ujranyomas"}, {chkBoritek, "BORITEK"}, {chkDupla, "dupla"}};
    for (const auto& [b, m] : jelolok)
        new TCheckKotes(b, Source, QString::fromLatin1(m));
    // "pld" is a fixed count of the whole run, "db/pld" a count per copy.
    connect(cbFixpld, &QComboBox::activated, this, [this](int i) {
        // activated fires only on a user's choice, so the setCurrentIndex calls elsewhere do not
        // come back here.
        Szerkesztes();
        T2Mezo(Source->DataSet(), "fixpld")->SetAsBoolean(i == 0);
    });
    for (auto [c, m] : {std::pair{cbPhoziv, "phoziv"}, std::pair{cbPhoziv2, "phoziv2"}}) {
        const char* mezo = m;
        QComboBox* combo = c;
        connect(combo, &QComboBox::activated, this, [this, combo, mezo](int) {
            TDataSet* d = Source->DataSet();
            if (!d || d->State() == dsBrowse)
                return;
            // The field follows the combo's text, while Betoltes relies on "ív" standing at index
            // 1; the form's list must keep both.
            T2Mezo(d, mezo)->SetAsBoolean(combo->currentText() == QString::fromUtf8("ív"));
        });
    }
    connect(btnEgyDb, &QPushButton::clicked, this, [this] { EgyDbPld(); });
    connect(btnVazlat, &QPushButton::clicked, this, [this] { VazlatValasztas(); });
    connect(btnVazlatTorles, &QPushButton::clicked, this, [this] { VazlatTorles(); });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTag2Form::~TTag2Form() = default;

void TTag2Form::DoShow()
{
    TTervixDevExForm::DoShow();
    Betoltes();
}

void TTag2Form::Szerkesztes()
{
    // Only browse state is switched, so a row already in edit or insert state is left as it is.
    if (TDataSet* d = Source->DataSet(); d && d->State() == dsBrowse)
        d->Edit();
}

void TTag2Form::Betoltes()
{
    TDataSet* d = Source->DataSet();
    if (!d || !d->Active())
        return;
    QString nev;
    montirvazlattorzs::GetMontirvazlatNev(T2Mezo(d, "montirvazlatkod")->AsInteger(), nev);
    lVazlat->setText(nev);
    // The two mappings run opposite ways: a true fixpld is index 0, a true phoziv is index 1.
    cbFixpld->setCurrentIndex(T2Mezo(d, "fixpld")->AsBoolean() ? 0 : 1);
    cbPhoziv->setCurrentIndex(T2Mezo(d, "phoziv")->AsBoolean() ? 1 : 0);
    cbPhoziv2->setCurrentIndex(T2Mezo(d, "phoziv2")->AsBoolean() ? 1 : 0);
}

void TTag2Form::EgyDbPld()
{
    Szerkesztes();
    TDataSet* d = Source->DataSet();
    T2Mezo(d, "db")->SetAsFloat(1);
    T2Mezo(d, "fixpld")->SetAsBoolean(false);
    // The combo is not bound to the field, so it has to be moved by hand.
    cbFixpld->setCurrentIndex(1);
}

void TTag2Form::VazlatValasztas()
{
    TDataSet* d = Source->DataSet();
    int kod = T2Mezo(d, "montirvazlatkod")->AsInteger();
    // Stays false when there is no open machine list or it lacks the part's machine. Locate also
    // moves the caller's cursor in Gepek.
    bool sw = false;
    if (Gepek && Gepek->Active() && Gepek->Locate(QStringLiteral("kod"), T2Mezo(d, "gep")->AsInteger()))
        sw = T2Mezo(Gepek, "sw")->AsBoolean();
    if (!montirvazlattorzs::MontirvazlatValasztas(
            kod, T2Mezo(d, "meretx")->AsFloat(), T2Mezo(d, "merety")->AsFloat(), T2Mezo(d, "vagottx")->AsFloat(),
            T2Mezo(d, "vagotty")->AsFloat(), T2Mezo(d, "maxoldal")->AsInteger(), T2Mezo(d, "kiloves")->AsInteger(),
            montirvazlattorzs::UtolsoKoteszetTipusKod, sw, T2Mezo(d, "dupla")->AsBoolean()))
        return;
    // Reached only after an accepted pick, so a cancelled one does not touch the row.
    Szerkesztes();
    T2Mezo(d, "montirvazlatkod")->SetAsInteger(kod);
    Betoltes();
}

void TTag2Form::VazlatTorles()
{
    if (!frmTervixMsgDialog::TervixQuestion(QString::fromUtf8("Valóban törli a montírvázlatot a tagról?")))
        return;
    Szerkesztes();
    // 0 stands for no sketch.
    T2Mezo(Source->DataSet(), "montirvazlatkod")->SetAsInteger(0);
    Betoltes();
}

namespace TolvenkTag2 {

bool TagBeallitas(TDataSet* Tag, bool Adatok, TDataSet* Gepek)
{
    std::unique_ptr<TTag2Form, TFormDeleter> f(CreateForm<TTag2Form>(nullptr));
    // Must come before ShowModal, since DoShow reads the row through Source.
    f->Source->SetDataSet(Tag);
    f->Gepek = Gepek;
    f->gbAdatok->setEnabled(Adatok);
    return f->ShowModal() == mrOk;
}

}  // namespace TolvenkTag2
