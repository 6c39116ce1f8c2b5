/*
 * Gathers the quantity figures of one job bag and offers them as buttons in a modal dialog, where
 * a click copies a figure into the quantity field. SzamlazandoMennyiseg builds the form, Betoltes
 * fills it from Mennyisegek, and after OK the typed text is read back as a number. The caller's
 * quantity is replaced on OK and stays as passed in otherwise.
 */
#include "invoicing/taskaszamlara.h"

#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "invoicing/sztaska.h"
#include "framework/tervixquery.h"

#include <QLocale>

#include <algorithm>
#include <memory>

#include "platform/core/utf8.h"

namespace frmTaskaSzamlara {

// A number that taska does not hold returns with Van false and zero figures, which Betoltes turns
// into hidden buttons.
TMennyisegek Mennyisegek(const QString& Taskaszam)
{
    TMennyisegek m;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select szam, szamlazni from taska where taskaszam = :t")));
    q->ParamByName(L("t"))->SetValue(Taskaszam);
    q->Open();
    if (q->IsEmpty())
        return m;
    m.Van = true;
    m.Szamlazando = q->FieldByName(L("szamlazni"))->AsFloat();
    m.Szamlazott = TervixTaskaData::SzamlazottMennyiseg(Taskaszam);
    TervixTaskaData::LeszallitottMennyiseg(Taskaszam, m.Leszallitva, m.Atveve);
    int pld = 0;
    // MunkaSuly is called for the copy count it puts into pld; its return value is not used.
    SzTaska::MunkaSuly(q->FieldByName(L("szam"))->AsInteger(), pld);
    m.Taskan = pld;
    return m;
}

bool SzamlazandoMennyiseg(const QString& Taskaszam, double& Mennyiseg)
{
    std::unique_ptr<TTaskaSzamlaraForm, TFormDeleter> f(CreateForm<TTaskaSzamlaraForm>(nullptr));
    f->Betoltes(Taskaszam, Mennyiseg);
    if (f->ShowModal() != mrOk)
        return false;
    Mennyiseg = f->Mennyiseg();
    return true;
}

}  // namespace frmTaskaSzamlara

TTaskaSzamlaraForm::TTaskaSzamlaraForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // A caption may carry thousands separators, so its spaces go before it becomes the quantity:
    // "12 500" is entered as 12500.
    for (QPushButton* b : {btnEddig, btnOSzamlazando, btnOLeszallitva, btnOAtveve, btnOTaskan, btnNSzamlazando,
                           btnNLeszallitva, btnNAtveve, btnNTaskan})
        connect(b, &QPushButton::clicked, this, [this, b] { edMennyiseg->setText(QString(b->text()).remove(u' ')); });
}

TTaskaSzamlaraForm::~TTaskaSzamlaraForm() = default;

void TTaskaSzamlaraForm::Betoltes(const QString& Taskaszam, double Mennyiseg)
{
    edMennyiseg->setText(QLocale::c().toString(Mennyiseg, 'g', 15));
    const frmTaskaSzamlara::TMennyisegek m = frmTaskaSzamlara::Mennyisegek(Taskaszam);
    const auto ir = [](QPushButton* b, double x) { b->setText(TervixUtils::EzresTagoltEgesz(x)); };
    // What remains after the invoiced quantity, not below 0: 1000 to invoice with 1200 invoiced
    // gives 0, not -200.
    const auto nem = [&m](double x) { return std::max(0.0, x - m.Szamlazott); };
    for (QPushButton* b : {btnEddig, btnOSzamlazando, btnOLeszallitva, btnOAtveve, btnOTaskan, btnNSzamlazando,
                           btnNLeszallitva, btnNAtveve, btnNTaskan})
        b->setVisible(m.Van);
    if (!m.Van)
        return;
    ir(btnEddig, m.Szamlazott);
    ir(btnOSzamlazando, m.Szamlazando);
    ir(btnOLeszallitva, m.Leszallitva);
    ir(btnOAtveve, m.Atveve);
    ir(btnOTaskan, m.Taskan);
    ir(btnNSzamlazando, nem(m.Szamlazando));
    ir(btnNLeszallitva, nem(m.Leszallitva));
    ir(btnNAtveve, nem(m.Atveve));
    ir(btnNTaskan, nem(m.Taskan));
}

double TTaskaSzamlaraForm::Mennyiseg() const
{
    // The C locale needs a point and no spaces, so "1 250,5" is read as 1250.5; text that is no
    // number gives 0.
    QString t = edMennyiseg->text().trimmed();
    t.remove(u' ');
    t.replace(u',', u'.');
    return QLocale::c().toDouble(t);
}
