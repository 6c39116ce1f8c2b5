/*
 * Turns the register's contacts page into an editor of the register's own contact query. Epites
 * makes that query writable, builds editors bound to its current row and connects the buttons,
 * whose handlers read the row at the moment of the click. A changed row is stored by Post, before
 * the CRM editor opens or when the query closes, and each Post first passes
 * PartnerLapok::KontaktMentes. The handlers keep plain pointers to the form and its query, so the
 * page must not outlive them.
 */
#include "partners/nevlap.h"

#include "customfields/crm/crm_exprops_editor.h"
#include "customfields/crm/crmextprops_osszefoglalo.h"
#include "customfields/frmegyenimezok.h"
#include "framework/tervixquery.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "partners/partnerlapok.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace NevLap {

namespace {

// 0 stands for no current contact, which lets the button handlers test the key directly in their
// if.
int AktNev(TDataSet* Nev)
{
    return Nev->Active() && !Nev->IsEmpty() ? Nev->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
}

// Stores a pending edit, so that what is opened next works on a saved row; in browse state it does
// nothing.
void Mentes(TDataSet* Nev)
{
    if (Nev->State() == dsEdit || Nev->State() == dsInsert)
        Nev->Post();
}

}  // namespace

bool UjNev(TDataSet* Nev, int PartnerKod)
{
    // The button passes 0 when the partner list is closed or empty, and then no row is appended
    // that would belong to nobody.
    if (!Nev->Active() || PartnerKod <= 0)
        return false;
    Nev->Append();
    Nev->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    return Nevek::NevSzerkesztes(Nev);
}

bool NevKereses(TDataSet* Nev, const QString& Szoveg)
{
    // An empty text begins every name, so emptying the search box would otherwise jump to the
    // first row.
    if (Szoveg.isEmpty() || !Nev->Active())
        return false;
    // With both options "ko" finds "Kovács".
    return Nev->Locate(QStringLiteral("nev"), Szoveg, TLocateOptions(loCaseInsensitive) | loPartialKey);
}

void Epites(TPartnerForm* F, QWidget* Lap, QWidget* Gombsor)
{
    TDataSet* nev = F->Nev;
    // The query must know its key column to write a row back, and the sequence to number a new
    // one, before any editor can change it.
    F->Nev->SetReadOnly(false);
    F->Nev->SetKeyFields(QStringLiteral("kod"));
    F->Nev->SetKeySequence(QStringLiteral("nev_kod_seq"));
    F->Nev->SetDefaultValues(true);
    // A refusal ends the Post with EAbort and leaves the row in edit, which the closing handler
    // below has to deal with.
    nev->BeforePost = TDataSetEvent([](TDataSet* ds) {
        if (!PartnerLapok::KontaktMentes(ds))
            throw EAbort();
    });
    // Closing the contacts posts a pending edit (a declined one is dropped).
    nev->BeforeClose = TDataSetEvent([](TDataSet* ds) {
        // A query in any other state has nothing pending and closes at once.
        if (ds->State() != dsEdit && ds->State() != dsInsert)
            return;
        try {
            ds->Post();
        } catch (const EAbort&) {
            // After a refused Post the row is still in edit or insert; cancelling brings it back
            // to browse, so the closing can go on. Errors other than EAbort are not caught here.
            if (ds->State() != dsBrowse)
                ds->Cancel();
        }
    });

    auto* csoport = new QGroupBox(QStringLiteral("Kontakt"), Lap);
    csoport->setObjectName(QStringLiteral("grpKontaktMezok"));
    auto* form = new QFormLayout(csoport);
    // Makes one editor bound to a column and adds it to the form under its object name. The editor
    // is returned because the postcode needs an exit handler.
    const auto mezo = [&](const char* Nev, const char* Mezo, QWidget* Felirat) {
        auto* e = new TcxDBTextEdit(csoport);
        e->setObjectName(QString::fromLatin1(Nev));
        e->DataBinding()->SetDataSource(F->dsNev);
        e->DataBinding()->SetDataField(QString::fromLatin1(Mezo));
        form->addRow(Felirat, e);
        return e;
    };
    // Captions contain accented letters and are read as UTF-8; the object and column names above
    // are plain ASCII, for which Latin-1 is enough.
    const auto felirat = [csoport](const char* Szoveg) { return new QLabel(QString::fromUtf8(Szoveg), csoport); };
    auto* kereso = new QLineEdit(csoport);
    kereso->setObjectName(QStringLiteral("NevSearch"));
    form->addRow(felirat("Keresés:"), kereso);
    mezo("edNevNev", "nev", felirat("Név:"));
    mezo("edNevBeosztas", "beosztas", felirat("Beosztás:"));
    TcxDBTextEdit* isz = mezo("edNevIsz", "isz", felirat("Irányítószám:"));
    mezo("edNevVaros", "varos", felirat("Város:"));
    mezo("edNevUtca", "utca", felirat("Utca:"));
    mezo("edNevTel", "tel", felirat("Tel:"));
    mezo("edNevFax", "fax", felirat("Fax:"));
    mezo("edNevMobil", "mobil", felirat("Mobil:"));
    mezo("edNevTel2", "tel2", felirat("Otthon:"));
    auto* emailFelirat = new QLabel(QStringLiteral("<a href=\"mailto:\">E-mail:</a>"), csoport);
    emailFelirat->setObjectName(QStringLiteral("lblNevEmail"));
    mezo("edNevEmail", "email", emailFelirat);
    auto* memo = new TcxDBMemo(csoport);
    memo->setObjectName(QStringLiteral("edNevMemo"));
    memo->DataBinding()->SetDataSource(F->dsNev);
    memo->DataBinding()->SetDataField(QStringLiteral("memo"));
    form->addRow(felirat("Megjegyzés:"), memo);
    // The group goes into the contact data box when the page has one with a layout, otherwise
    // straight into the page's layout, which must then exist.
    if (auto* l = Lap->findChild<QWidget*>(QStringLiteral("grpKontaktAdatok")); l && l->layout())
        l->layout()->addWidget(csoport);
    else
        Lap->layout()->addWidget(csoport);

    // With false only an edited row gets its city from the postcode; rows from the new-name button
    // are filled in the contact dialog instead.
    isz->OnExit = [nev](QObject*) { Nevek::VarosIranyitoszambol(nev, false); };
    // textEdited comes only from typing, not from a text set by the program, so the row moves at
    // each keystroke of the user alone.
    QObject::connect(kereso, &QLineEdit::textEdited, kereso, [nev](const QString& t) { NevKereses(nev, t); });
    QObject::connect(emailFelirat, &QLabel::linkActivated, emailFelirat, [nev](const QString&) {
        if (AktNev(nev) > 0)
            Nevek::KontaktEmail(nev);
    });
    // Looks the button up by object name and passes over a name the form does not have. The button
    // is also the context of the connection, so the handler goes away with it.
    const auto gomb = [F](const char* Nev, std::function<void()> Muvelet) {
        if (auto* b = F->findChild<QAbstractButton*>(QString::fromLatin1(Nev)))
            QObject::connect(b, &QAbstractButton::clicked, b, [Muvelet = std::move(Muvelet)] { Muvelet(); });
    };
    gomb("btnUjNev", [F, nev] {
        // The partner is taken at the click from the current row of the list, so the new contact
        // goes to the partner shown then.
        const int partner = F->PartnerLista->Active() && !F->PartnerLista->IsEmpty()
                                ? F->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger()
                                : 0;
        UjNev(nev, partner);
    });
    gomb("btnKontaktCRM", [nev] {
        Mentes(nev);
        // The key is read after Mentes, because a row being inserted has to be stored first; with
        // no contact it is 0 and nothing opens.
        if (const int kod = AktNev(nev)) {
            Tfrm_CRMExtProps_Editor* e = nullptr;
            CRMTulajdonsagEditorMegnyitasa(QStringLiteral("nev"), kod, nev->FieldByName(QStringLiteral("nev"))->AsString(),
                                           GuiDatamodule::JogEllenorzes(2), e);
        }
    });
    gomb("btnKontaktCRMOsszefoglalo", [nev] {
        if (const int kod = AktNev(nev))
            CRMPartnerOsszefoglalo(nev->FieldByName(QStringLiteral("partner"))->AsString(), 2, kod);
    });
    auto* egyeni = new QPushButton(QStringLiteral("Egyéni mezők"), Gombsor);
    egyeni->setObjectName(QStringLiteral("b_egym_nev"));
    // This button is made here and not in the design, so Gombsor must already have a layout.
    Gombsor->layout()->addWidget(egyeni);
    QObject::connect(egyeni, &QPushButton::clicked, egyeni, [nev] {
        if (const int kod = AktNev(nev))
            frmEgyeniMezok::EgyeniMezokDialogus(QStringLiteral("nev"), kod,
                                                QStringLiteral("Kapcsolattartó: ")
                                                    + nev->FieldByName(QStringLiteral("nev"))->AsString(),
                                                true);
    });
}

}  // namespace NevLap
