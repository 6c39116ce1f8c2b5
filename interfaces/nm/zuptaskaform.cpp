/*
 * Extends the job-bag editor's info page with a row of two buttons and a group of three combo
 * boxes, placed in the page's layout after lcKapcs. The boxes are bound through MunkaSource, while
 * the buttons read the editor's data sets at the click, so they act on the job loaded then. Each
 * call adds the widgets again, so it belongs once to a form's setup.
 */
#include "interfaces/nm/zuptaskaform.h"

#include "framework/frmtervixmsgdialog.h"
#include "interfaces/nm/dmzupfeladas.h"
#include "interfaces/nm/frm_nmtetelallapotok.h"
#include "jobbag/taska.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/forms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dmZUPFeladas {

namespace {

// The fixed list style lets the user pick an item of Elemek but not type another value. Szulo owns
// the box as its Qt parent, so the caller must not delete it.
TcxDBComboBox* Combo(QWidget* Szulo, const char* Nev, TDataSource* Forras, const char* Mezo, const QStringList& Elemek)
{
    auto* c = new TcxDBComboBox(Szulo);
    c->setObjectName(QString::fromLatin1(Nev));
    c->SetItems(Elemek);
    c->SetDropDownListStyle(lsFixedList);
    c->DataBinding()->SetDataSource(Forras);
    c->DataBinding()->SetDataField(QString::fromLatin1(Mezo));
    return c;
}

}  // namespace

void ZUPTaskaFormBeallitas(TTaskaForm* Form)
{
    NMFeladasModul();
    auto* gombok = new QWidget(Form->pageInfolap);
    gombok->setObjectName(QStringLiteral("lcFeladasbtn1"));
    auto* sor = new QHBoxLayout(gombok);
    sor->setContentsMargins(0, 0, 0, 0);
    auto* feladas = new TButton(gombok);
    feladas->setObjectName(QStringLiteral("FeladasBtn1"));
    feladas->setText(L("Feladás"));
    auto* allapot = new TButton(gombok);
    allapot->setObjectName(QStringLiteral("b_nm_ellenorzes"));
    allapot->setText(L("NM állapot"));
    sor->addWidget(feladas);
    sor->addWidget(allapot);
    sor->addStretch();
    // Form is also the context object, so Qt drops the connection when the form is destroyed and
    // the captured pointer is not used after that.
    QObject::connect(feladas, &QPushButton::clicked, Form, [Form] {
        QString hiba;
        if (!NMFeladasModul()->NM_TaskaFeladas(Form->Taska, Form->Munka, hiba))
            frmTervixMsgDialog::TervixErrorMessage(hiba);
    });
    QObject::connect(allapot, &QPushButton::clicked, Form, [Form] {
        NMTetelAllapotok::NMTetelAllapotLekeres(1, Form->Taska->FieldByName(QStringLiteral("taskaszam"))->AsString(), false);
    });

    auto* termek = new QWidget(Form->pageInfolap);
    termek->setObjectName(QStringLiteral("lcZUPTermekadat"));
    auto* racs = new QFormLayout(termek);
    racs->setContentsMargins(0, 0, 0, 0);
    racs->addRow(L("Anyagtípus:"), Combo(termek, "cbZUPAnyagtipus", Form->MunkaSource, "anyagtipus",
                                         {L("Papír"), L("Vinyl"), L("PVC"), L("Textil"), L("Táblás"),
                                          L("Blueback ofszet"), L("Egyéb")}));
    racs->addRow(L("Géptípus:"), Combo(termek, "cbZUPGeptipus", Form->MunkaSource, "geptipus",
                                       {L("Ofszet"), L("Digitális")}));
    racs->addRow(L("Gyártás típus:"), Combo(termek, "cbZUPGyartasTipus", Form->MunkaSource, "gyartas_tipus",
                                            {L("1"), L("2")}));
    // Both widgets go in at the same index, so the second pushes the first down: with lcKapcs at
    // 4, termek lands at 5, then gombok takes 5 and termek moves to 6. Were lcKapcs not in the
    // layout, indexOf would give -1 and both would go to the top.
    const int hely = Form->vl_pageInfolap->indexOf(Form->lcKapcs) + 1;
    Form->vl_pageInfolap->insertWidget(hely, termek);
    Form->vl_pageInfolap->insertWidget(hely, gombok);
    if (QLabel* l = Form->findChild<QLabel*>(QStringLiteral("lbl_lcSzallitas")))
        l->setText(L("Elkészül:"));
    // A change of the job bag's firm has no extra effect here.
    Form->On_TaskaCeg_Valtas = [] {};
}

}  // namespace dmZUPFeladas
