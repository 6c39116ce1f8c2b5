/*
 * Lets the user tick which values to write on a job bag's instructions and passes them to
 * DiszpoFrissites::Frissites. DiszpoAktualizalas creates the form, hands over the selected keys,
 * fills it with Betoltes and shows it. On OK, btnOKClick turns the widgets into a TBeallitas
 * through Beallitas, runs the update and keeps the row count in Frissitve, which decides the
 * answer to the caller. Szam and Kijelolt must be set before OK, as the update takes the job bag
 * and the keys from them.
 */
#include "dispatch/instructions/diszpofrissitesform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Fills a combo with kod and nev of the query, the current key chosen.
void Lista(QComboBox* C, const QString& Sql, const QVariant& Kod)
{
    C->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Open();
    for (; !q->Eof(); q->Next())
        C->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    // Chosen last, because Qt selects the first item while an empty combo is filled. A null key,
    // or one the query left out, gives -1: nothing selected.
    C->setCurrentIndex(Kod.isNull() ? -1 : C->findData(Kod.toInt()));
}

// An absent dataset, an unknown field and a null all give an empty QVariant, which the callers
// turn into 0, an empty text or an invalid time, so Betoltes also works without a current
// instruction.
QVariant V(TDataSet* D, const char* Mezo)
{
    TField* f = D ? D->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f == nullptr || f->IsNull() ? QVariant() : f->AsVariant();
}

// A plain date counts as midnight; an empty value gives an invalid QDateTime, on which Betoltes
// falls back to its defaults.
QDateTime Idopont(const QVariant& X)
{
    if (X.typeId() == QMetaType::QDate)
        return QDateTime(X.toDate(), QTime(0, 0));
    return X.toDateTime();
}

}  // namespace

TDiszpofrissitesForm::TDiszpofrissitesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // The time goes with the date only.
    connect(cbDatum, &QCheckBox::toggled, this, [this](bool b) {
        cbIdo->setEnabled(b);
        teIdo->setEnabled(b);
    });
    // toggled fires only on a change, so the starting state is set here; when Betoltes then ticks
    // cbDatum, the signal enables both.
    cbIdo->setEnabled(false);
    teIdo->setEnabled(false);
    if (TNyomdaProfil::Aktualis().Csalad1())
        rbMegrendeloi->setChecked(true);
}

TDiszpofrissitesForm::~TDiszpofrissitesForm()
{
    BeforeDestruction();
}

void TDiszpofrissitesForm::Betoltes(TDataSet* Taska, TDataSet* Diszpo, bool Datum, bool Kijelolheto)
{
    Szam = V(Taska, "szam").toInt();
    cbDatum->setChecked(Datum);
    rbKijeloltek->setVisible(Kijelolheto);
    const QDateTime szallitas = Idopont(V(Taska, "szallitas"));
    // Without a delivery date the dialog starts from today at 8:00.
    deDatum->setDate(szallitas.isValid() ? szallitas.date() : QDate::currentDate());
    teIdo->setTime(szallitas.isValid() ? szallitas.time() : QTime(8, 0));
    const QDateTime felpakolas = Idopont(V(Diszpo, "felpakolas"));
    // Needs deDatum filled above: without a felpakolas value the default is 8:00 on the delivery
    // date shown.
    deFelpakolas->setDateTime(felpakolas.isValid() ? felpakolas : QDateTime(deDatum->date(), QTime(8, 0)));
    seKoteg->setValue(V(Diszpo, "koteg").toInt());
    seForgatas->setValue(V(Diszpo, "forgatas").toInt());
    seAlap->setValue(V(Diszpo, "alap").toInt());
    seSor->setValue(V(Diszpo, "raklapsor").toInt());
    seSuly->setValue(V(Diszpo, "ekaer_suly").toDouble());
    Lista(cmbRaklap, QStringLiteral("select kod, megnevezes from raklapok order by kod"), V(Diszpo, "raklapkod"));
    Lista(cmbDoboz, QStringLiteral("select kod, megnevezes from dobozok where aktiv order by megnevezes, kod"),
          V(Diszpo, "dobozkod"));
    Lista(cmbFuvar, QStringLiteral("select kod, nev from tervixszotar where szuro = 'diszpoauto' and szotar_x_aktiv"
                                   " order by sorrend, nev"),
          V(Diszpo, "autokod"));
    Lista(cmbCsomagkateg, QStringLiteral("select kod, nev from tervixszotar where szuro = 'csomagkateg' and"
                                         " szotar_x_aktiv order by sorrend, nev"),
          V(Diszpo, "csomagkateg"));
    edIsz->setText(V(Diszpo, "isz").toString());
    edVaros->setText(V(Diszpo, "varos").toString());
    edUtca->setText(V(Diszpo, "utca").toString());
    edCeg->setText(V(Diszpo, "ceg").toString());
    edBelso->setText(V(Diszpo, "belso").toString());
}

DiszpoFrissites::TBeallitas TDiszpofrissitesForm::Beallitas() const
{
    DiszpoFrissites::TBeallitas b;
    if (cbDatum->isChecked()) {
        b.Datum = deDatum->date();
        // A ticked time counts only under a ticked date, because Frissites reads Ido only together
        // with Datum.
        if (cbIdo->isChecked())
            b.Ido = teIdo->time();
    }
    if (cbFelpakolas->isChecked())
        b.Felpakolas = deFelpakolas->dateTime();
    if (cbKoteg->isChecked())
        b.Koteg = seKoteg->value();
    if (cbForgatas->isChecked())
        b.Forgatas = seForgatas->value();
    if (cbAlap->isChecked())
        b.Alap = seAlap->value();
    if (cbSor->isChecked())
        b.Raklapsor = seSor->value();
    // The key is kept as item data; with nothing selected the result is 0, and a ticked box then
    // sets that 0.
    auto kod = [](const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); };
    if (cbRaklap->isChecked())
        b.RaklapTipus = kod(cmbRaklap);
    if (cbFuvar->isChecked())
        b.Fuvar = kod(cmbFuvar);
    if (cbSajat->isChecked())
        b.Sajat = rbIgen->isChecked();
    if (cbCsomagkateg->isChecked())
        b.Csomagkateg = kod(cmbCsomagkateg);
    if (cbDoboz->isChecked())
        b.Doboz = kod(cmbDoboz);
    if (cbSuly->isChecked())
        b.Suly = seSuly->value();
    if (cbCim->isChecked()) {
        b.Isz = edIsz->text();
        b.Varos = edVaros->text();
        b.Utca = edUtca->text();
    }
    if (cbCeg->isChecked())
        b.Ceg = edCeg->text();
    if (cbBelso->isChecked())
        b.Belso = edBelso->text();
    b.CsomagcimkeTorles = cbCsomagcimke->isChecked();
    b.RaklapcimkeTorles = cbRaklapcimke->isChecked();
    using DiszpoFrissites::TSorok;
    // A hidden rbKijeloltek does not count even if checked. isHidden looks at the explicit hiding
    // done by Betoltes, so the result does not depend on whether the window is already shown.
    b.Sorok = rbMegrendeloi->isChecked()                             ? TSorok::Megrendeloi
              : rbKijeloltek->isChecked() && !rbKijeloltek->isHidden() ? TSorok::Kijeloltek
              : rbMind->isChecked()                                   ? TSorok::Mind
                                                                      : TSorok::Nincs;
    return b;
}

void TDiszpofrissitesForm::btnOKClick()
{
    const DiszpoFrissites::TBeallitas b = Beallitas();
    if (b.Sorok == DiszpoFrissites::TSorok::Nincs) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs megadva, hogy melyik sorokat aktualizáljuk!"));
        return;
    }
    // A failed update keeps the dialog open with the user's entries, since the modal result is set
    // only after success.
    try {
        Frissitve = DiszpoFrissites::Frissites(Szam, b, Kijelolt);
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return;
    }
    SetModalResult(mrOk);
}

namespace Diszpofrissites {

bool DiszpoAktualizalas(TDataSet* Taska, TDataSet* Diszpo, bool Datum, const QList<int>& Kijelolt)
{
    std::unique_ptr<TDiszpofrissitesForm> f(CreateForm<TDiszpofrissitesForm>(nullptr));
    f->Kijelolt = Kijelolt;
    f->Betoltes(Taska, Diszpo, Datum, !Kijelolt.isEmpty());
    // OK alone is not enough: when the chosen rows are all closed or no value is ticked, Frissites
    // returns 0 and the caller gets false.
    return f->ShowModal() == mrOk && f->Frissitve > 0;
}

}  // namespace Diszpofrissites
