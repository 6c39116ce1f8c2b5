// The job-bag editor's field handlers: the partner panel, the defaults of a
// new invoice row, the label and the strict serial numbering texts, the
// company combo, the commission and the job-part calculated columns.
#include "jobbag/taska.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techobjektum.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "hooks/invoicinghooks.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdbnevcombo.h"

#include "ui_taska.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Fd;
using TervixRovid::Ford;
using TervixRovid::VanSor;

}  // namespace

// The controls of the panel and their events (called by the constructor).
void TTaskaForm::PartnerPanelLetrehozas()
{
    NevCombo->SetPartnerSource(TaskaSource);
    NevCombo->SetPartnerCodeField(L("partner"));
    StopSign->setVisible(false);
    StopSign2->setVisible(false);
    connect(CimkenevPropertiesButton, &QPushButton::clicked, this, [this] { CimkenevPropertiesButtonClick(); });
    connect(btnPartnerValtas, &QPushButton::clicked, this, [this] { btnPartnerValtasClick(); });
    connect(CegCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CegComboChange(); });
    GyekesCombo->OnEnter = [this](QObject*) { GyekesComboEnter(); };
    GyekesCombo->OnExit = [this](QObject*) { GyekesComboExit(); };

    Szamla->AfterInsert.AddListener([this](TDataSet* d) { SzamlaAfterInsert(d); });

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The part's type text is computed in place of the stored column.
    const QStringList kiveve = p.Csalad1() ? QStringList() : QStringList{L("tipusnev")};
    // Where kiveve names tipusnev, the stored column is left out so that the calculated field of
    // the same name can be added next. Both steps test Csalad1 and have to keep agreeing.
    TervixQuery::CreateFieldsFromSQL(TaskaTag, TaskaTag, TaskaTag->SQL()->Text(), &kiveve);
    if (!p.Csalad1())
        TaskaTag->AddCalcField(L("tipusnev"), TWideStringField::Create, 100);
    TaskaTag->AddCalcField(L("pnev"), TWideStringField::Create, 50);
    TaskaTag->AddCalcField(L("lnev"), TWideStringField::Create, 50);
    TaskaTag->AddCalcField(L("kg"), DefaultFieldClass(ftInteger), 0);
    TaskaTag->OnCalcFields = [this](TDataSet* d) { TaskaTagCalcFields(d); };
    // TaskaCalcFields writes these three fields without testing that they exist, so the fields and
    // the handler are set up together or not at all.
    if (p.Csalad431()) {
        Taska->AddAllFields();
        for (const char* n : {"total", "ujanyag", "ujtotal"})
            Taska->AddCalcField(L(n), DefaultFieldClass(ftFloat), 0);
        Taska->OnCalcFields = [this](TDataSet* d) { TaskaCalcFields(d); };
    }
}

// The panel's parts that follow the loaded job bag (called by the loader).
void TTaskaForm::PartnerPanelBetoltes()
{
    // Goes first because during a load it records FFrissPartner, which the next line tests to
    // choose the argument of SetCimkeSzoveg.
    FillszamlaMemo();
    Cimkenev->setText(SetCimkeSzoveg(FFrissPartner == 0));
    SetLCSorszam();
    if (CegCombo->count() == 0 && !TervixCommonTools::Nyomda.CegNevekLista.isEmpty())
        CegCombo->addItems(TervixCommonTools::Nyomda.CegNevekLista);
    {
        const QSignalBlocker b(CegCombo);
        // The list position is the stored value itself: ceg 2 selects the third name, and
        // CegComboChange writes the position back. The names must therefore keep their order.
        CegCombo->setCurrentIndex(Fd(Taska, "ceg")->AsInteger());
    }
}

// Collects the partner's notices line by line, then gives the same list to the memo, to
// FSzamlaInfo and to the invoicing hook. Without a job row the panel stays as it was.
void TTaskaForm::FillszamlaMemo()
{
    if (!VanSor(Taska))
        return;
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Fd(Taska, "partner")->AsInteger(), true);
    // Outside a load FFrissPartner keeps its earlier value, even if the row's partner has changed
    // since.
    if (FBetoltes)
        FFrissPartner = p->daKod();
    tePartnernev->setText(p->daCegnev());

    QStringList sorok;
    // The two contract notices exclude each other. TaskaLejartSzerzodesCsendes silences the
    // expired one but not the missing one.
    if (!p->VanSzerzodese())
        sorok << Ford(L("A partnernek nincs szerződése!"));
    else if (!profil.TaskaLejartSzerzodesCsendes() && !p->ErvenyesaSzerzodese())
        sorok << Ford(L("A partnernek lejárt a szerződése!"));
    const QString fizmod = p->Letezik() ? p->FieldByName(L("cfizmod"))->AsString() : QString();
    if (!fizmod.isEmpty())
        sorok << Ford(L("Fizetés")) + L(": ") + fizmod;
    if (!p->daPenzugyMegjegyzes().isEmpty())
        sorok << Ford(p->daPenzugyMegjegyzes());
    const QString figyelmeztetes = p->daFigyelmeztetes();
    if (!figyelmeztetes.isEmpty())
        sorok << Ford(figyelmeztetes);
    // The stored text and the hook get carriage returns, the memo gets line feeds. An empty list
    // empties both, which clears the notices of the partner shown before.
    FSzamlaInfo = sorok.join(QLatin1Char('\r'));
    memoSzamlainfo2->setPlainText(sorok.join(QLatin1Char('\n')));
    if (InvoicingHooks.SzamlaInfoMemoProc)
        InvoicingHooks.SzamlaInfoMemoProc(FSzamlaInfo);

    QString kapcs;
    if (p->daKapcsolttarto() > 0)
        kapcs = p->dsKapcsolttarto()->daNev();
    eKapcs->setText(kapcs);
    if (profil.TaskaKapcsolattartoJelzes() && !kapcs.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(Ford(L("A partner kapcsolattartója: ")) + kapcs);

    GetGyekData()->CheckFigyelmeztetes(true, p->daKod(), Fd(Taska, "szam")->AsInteger(), false);

    // A permission value of 0 shows neither sign, 1 shows StopSign2 alone, 2 or more shows both.
    StopSign->setVisible(p->daEngedely() > 1);
    StopSign2->setVisible(p->daEngedely() > 0);
    QPalette pal = tePartnernev->palette();
    // Black has to be set explicitly, because the palette is read back from the widget and may
    // still hold the red of the previous partner.
    pal.setColor(QPalette::Text, figyelmeztetes.isEmpty() ? QColor(Qt::black) : QColor(255, 0, 0));
    tePartnernev->setPalette(pal);
    tePartnernev->setToolTip(figyelmeztetes);
}

// Ties the new row to the job bag by szam, the same key CheckSzamlaOpen opens the dataset with,
// and takes currency and rate from the job. Without a job row the new row gets no defaults.
void TTaskaForm::SzamlaAfterInsert(TDataSet* d)
{
    if (!VanSor(Taska))
        return;
    Fd(d, "taska")->SetAsInteger(Fd(Taska, "szam")->AsInteger());
    Fd(d, "rogzitette")->SetAsString(TervixCommonTools::CurUserData.nev);
    Fd(d, "dev")->SetAsString(Fd(Taska, "dev")->AsString());
    Fd(d, "arfolyam")->SetValue(Fd(Taska, "szamlaarfolyam")->AsVariant());
}

// Opens the invoice rows on first need. An open dataset is left alone, so after a change of job it
// has to be closed before this call can bind the new szam.
void TTaskaForm::CheckSzamlaOpen()
{
    if (Szamla->Active() || !VanSor(Taska))
        return;
    Szamla->ParamByName(L("szam"))->SetAsInteger(Fd(Taska, "szam")->AsInteger());
    Szamla->Open();
}

void TTaskaForm::CegComboChange()
{
    if (!isVisible() || QApplication::activeWindow() != window() || !TervixCommonTools::Nyomda.TobbCeg
        || !VanSor(Taska))
        return;
    // The user can pick the company already set; then the row is not put into edit, but the
    // callback below still runs.
    if (CegCombo->currentIndex() != Fd(Taska, "ceg")->AsInteger()) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Fd(Taska, "ceg")->SetAsInteger(CegCombo->currentIndex());
    }
    if (On_TaskaCeg_Valtas)
        On_TaskaCeg_Valtas();
}

// Looks for the label name in steps: the job's own cimke, then the partner's cimkekod, then the
// default text. With cimke -1 and cimkekod 12 it shows the name found for 12 behind the partner
// prefix. A code whose name is not found leaves the default text standing.
QString TTaskaForm::SetCimkeSzoveg(bool PartnerFrissites)
{
    QString s = Ford(L("Alapértelmezett cimke"));
    if (!VanSor(Taska))
        return s;
    const int cimke = Fd(Taska, "cimke")->AsInteger();
    if (cimke < 1) {
        TTervixPartnerData* p =
            TervixCommonTools::GetPartnerData(Fd(Taska, "partner")->AsInteger(), PartnerFrissites);
        const int alap = p->Letezik() ? p->FieldByName(L("cimkekod"))->AsInteger() : 0;
        if (alap > 0) {
            QVariant nev;
            TervixQuery::GetSQLValue(L("select etikettfo.nev from cimke\n"
                                       "inner join etikettfo on cimke.etikett=etikettfo.kod\n"
                                       "where cimke.kod=:kod"),
                                     {L("kod")}, {alap}, L("nev"), nev);
            if (!nev.toString().isEmpty())
                s = Ford(L("Partnernél beállítva")) + L(": ") + nev.toString();
        }
    } else {
        QVariant nev;
        TervixQuery::GetSQLValue(L("select etikettfo.nev from cimke\n"
                                   "inner join etikettfo on cimke.etikett=etikettfo.kod\n"
                                   "where cimke.kod=:kod"),
                                 {L("kod")}, {cimke}, L("nev"), nev);
        if (!nev.toString().isEmpty())
            s = nev.toString();
    }
    return s;
}

void TTaskaForm::CimkenevPropertiesButtonClick()
{
    if (!VanSor(Taska))
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // Any value below 1 means no label of its own, so the text computed next falls back to the
    // partner's. The field must be set before that call.
    Fd(Taska, "cimke")->SetAsInteger(-1);
    Cimkenev->setText(SetCimkeSzoveg());
}

void TTaskaForm::SetLCSorszam()
{
    if (!VanSor(Taska))
        return;
    const bool szigoru = Fd(Taska, "szigsorsz")->AsBoolean();
    lcSorszamos->setEnabled(!szigoru);
    if (szigoru) {
        QVariant nev;
        TervixQuery::GetSQLValue(L("select nev from szigsorszcikk where kod=:kod"), {L("kod")},
                                 {Fd(Taska, "szigsorszcikk")->AsInteger()}, L("nev"), nev);
        teSzigcikknev->setText(nev.toString());
    } else {
        teSzigcikknev->setText(L("- ") + Ford(L("Nem szigorú sorszám")) + L(" -"));
    }
}

// Takes a percentage and cuts it toward zero, after moving it 0.01 away from zero so that a result
// just short of a whole number is not lost. 199.995 becomes 200.005 and gives 200, 199.98 becomes
// 199.99 and gives 199; negative amounts mirror this.
qint64 TTaskaForm::JutalekFt(double Szamlazott, double Jutalek)
{
    const double x = Szamlazott * Jutalek / 100.0;
    return static_cast<qint64>(std::trunc(x < 0 ? x - 0.01 : x + 0.01));
}

void TTaskaForm::TaskaTagCalcFields(TDataSet* d)
{
    if (TField* f = d->FindField(L("tipusnev"))) {
        QString t;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(d, t);
        f->SetAsString(t);
    }
    Fd(d, "pnev")->SetAsString(dmKonstansok::PapirAllapotNev(Fd(d, "pallapot")->AsInteger()));
    Fd(d, "lnev")->SetAsString(dmKonstansok::LemezAllapotNev(Fd(d, "lallapot")->AsInteger()));
    double kg = 0;
    // The weight comes from a technology object built from the current row. If none is made, or an
    // Exception is raised, the weight is 0 and the row can still be shown.
    try {
        if (TTervixAltalanosTech* t = TechObjektum::TechObjektumGyar(d))
            kg = t->Anyag().Nyersanyagkg;
    } catch (const Exception&) {
        kg = 0;
    }
    // Rounded up to whole units: 12.1 gives 13, while 0 stays 0.
    Fd(d, "kg")->SetAsInteger(static_cast<int>(std::ceil(kg)));
}

void TTaskaForm::GyekesComboEnter()
{
    // Remembers the value on entry for GyekesComboExit, which puts it back if the field was
    // emptied.
    if (VanSor(Taska))
        FGyekesEmlek = Fd(Taska, "userkod")->AsInteger();
}

void TTaskaForm::GyekesComboExit()
{
    // Restores only when the field is now 0 and a nonzero value was remembered, so a job that had
    // no value may stay without one.
    if (!VanSor(Taska) || Fd(Taska, "userkod")->AsInteger() != 0 || FGyekesEmlek == 0)
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Fd(Taska, "userkod")->SetAsInteger(FGyekesEmlek);
}

void TTaskaForm::TerhelesUjranyitas()
{
    if (OnTerhelesUjranyitas)
        OnTerhelesUjranyitas();
}
