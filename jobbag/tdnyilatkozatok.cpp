/*
 * Lists the product-fee declarations of one partner for choosing or for maintenance, with the
 * attachments of the current row beside them. Both entry functions create the same form and call
 * Megnyitas, which stores the partner, picks the buttons and opens the query; the partner must be
 * set before a row is added, since new rows copy it. Moving in the query drives the attachment
 * panel. Deleting only marks a row inactive, and the query leaves such rows out.
 */
#include "jobbag/tdnyilatkozatok.h"

#include "communication/attachments/fajlok.h"
#include "costing/editor/getchecklist.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QString TdnL(const char* s) { return QString::fromUtf8(s); }

// Posts only a pending edit or insert, so it can be called in any state, also on a closed dataset.
void TdnPost(TDataSet* d)
{
    if (d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

}  // namespace

namespace TDNyilatkozatok {

// Locate runs after Megnyitas because it needs the open query. Kod is written only after OK on an
// existing row, so the caller's value survives a cancel or an empty list.
bool TDNyilatkozatValasztas(int& Kod, int Partner, const QString&, const QString&, const QString&, const QDate&)
{
    std::unique_ptr<TTDNyilatkozatokForm, TFormDeleter> f(CreateForm<TTDNyilatkozatokForm>(nullptr));
    f->Megnyitas(Partner, true);
    if (Kod > 0)
        f->TDNyilatkozat->Locate(TdnL("kod"), Kod);
    if (f->ShowModal() != mrOk || f->TDNyilatkozat->IsEmpty())
        return false;
    Kod = f->TDNyilatkozat->FieldByName(TdnL("kod"))->AsInteger();
    return true;
}

void TDNyilatkozatokKezelese(int Partner)
{
    std::unique_ptr<TTDNyilatkozatokForm, TFormDeleter> f(CreateForm<TTDNyilatkozatokForm>(nullptr));
    f->Megnyitas(Partner, false);
    f->ShowModal();
}

// The codes A1 and B2 first give "A1\rB2\r", and the trimming leaves "A1\rB2". An empty list gives
// an empty text. The trimming takes any white space at the end, so blanks ending the last code go
// as well.
QString AnyagTipusSzoveg(const QStringList& Kodok)
{
    QString s;
    for (const QString& k : Kodok)
        s += k + u'\r';
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

}  // namespace TDNyilatkozatok

TTDNyilatkozatokForm::TTDNyilatkozatokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TDNyilatkozat = CreateTervixQuery(
        this, TdnL("select * from tdnyilatkozatok where partner=:partner and x_aktiv=true order by kod"), true,
        TdnL("kod"), TdnL("tdnyilatkozatok_kod_seq"));
    TDNyilatkozat->setObjectName(TdnL("TDNyilatkozat"));
    TDNyilatkozat->SetUpdatingTable(TdnL("tdnyilatkozatok"));
    // A new row is complete enough to be posted at once, which btnUjSorClick relies on: it gets
    // the partner from FPartner, a translated default name and the periodic flag switched off.
    TDNyilatkozat->AfterInsert.AddListener([this](TDataSet* d) {
        d->FieldByName(TdnL("partner"))->SetAsInteger(FPartner);
        d->FieldByName(TdnL("nev"))->SetAsString(TervixCommonTools::CrossTrans(TdnL("Új nyilatkozat")));
        d->FieldByName(TdnL("idoszakos"))->SetAsBoolean(false);
    });
    // Serves twice: as the list of the category box and as the lookup behind the calculated katnev
    // field.
    Termekdij = CreateTervixQuery(this, TdnL("select kod, nev from termekdij order by nev"));
    dsTDNyilatkozat = new TDataSource(this);
    dsTDNyilatkozat->setObjectName(TdnL("dsTDNyilatkozat"));
    dsTDNyilatkozat->SetDataSet(TDNyilatkozat);
    dsTermekdij = new TDataSource(this);
    dsTermekdij->SetDataSet(Termekdij);
    setupUi(this);
    Termekdij->Open();
    cbKategoria->SetListSource(dsTermekdij);
    cbKategoria->SetKeyFieldNames(TdnL("kod"));
    cbKategoria->SetListFieldNames(TdnL("nev"));
    edCskTipusok->SetReadOnly(true);
    new TCheckKotes(chkIdoszakos, dsTDNyilatkozat, TdnL("idoszakos"));
    // The category by its name in the grid.
    tvNyilatkozat = PartnerRacs::Nezet(cxGrid1, TdnL("tvNyilatkozat"), dsTDNyilatkozat,
                                       {{"", "kod", "Szám"}, {"", "nev", "Megnevezés"}, {"", "katnev", "Kategória"}});

    // The attachments of the current declaration.
    Fajlok::FajlokFormLetrehozasa(TdnL("TDN"), 0, QString(), Fajlok, false, false);
    Fajlok->setParent(pnlFajlok, Qt::Widget);
    auto* l = new QVBoxLayout(pnlFajlok);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Fajlok);
    // Scrolling alone isn't relied on: the open event is followed as well, so the panel also
    // matches the first row or an empty list right after Megnyitas.
    TDNyilatkozat->AfterScroll.AddListener([this](TDataSet*) { FajlokKovetese(); });
    TDNyilatkozat->AfterOpen.AddListener([this](TDataSet*) { FajlokKovetese(); });

    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnAnyagtipusok, &QPushButton::clicked, this, [this] { btnAnyagtipusokClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnBezaras->SetModalResult(mrCancel);
}

TTDNyilatkozatokForm::~TTDNyilatkozatokForm()
{
    // The bound check boxes go with the form: unbind them first.
    dsTDNyilatkozat->SetDataSet(nullptr);
}

// Can be called again for another partner: the query is closed, given the new parameter and
// reopened.
void TTDNyilatkozatokForm::Megnyitas(int Partner, bool Valasztas)
{
    FPartner = Partner;
    btnOk->setVisible(Valasztas);
    btnMegsem->setVisible(Valasztas);
    btnBezaras->setVisible(!Valasztas);
    TDNyilatkozat->Close();
    TDNyilatkozat->ParamByName(TdnL("partner"))->SetAsInteger(Partner);
    // The fields are set up while the query is closed and only the first time; on later calls
    // katnev is found and nothing is added twice.
    if (!TDNyilatkozat->FindField(TdnL("katnev"))) {
        TDNyilatkozat->AddAllFields();
        TDNyilatkozat->AddCalcField(TdnL("katnev"), &TWideStringField::Create, 200);
        TDNyilatkozat->OnCalcFields = [this](TDataSet* d) {
            // A missing category, or one not found in Termekdij, gives an empty name. The lookup
            // moves the cursor of Termekdij, so no other code should count on its position.
            const TField* k = d->FieldByName(TdnL("termekdijkategoria"));
            d->FieldByName(TdnL("katnev"))
                ->SetAsString(!k->IsNull() && Termekdij->Locate(TdnL("kod"), k->AsInteger())
                                  ? Termekdij->FieldByName(TdnL("nev"))->AsString()
                                  : QString());
        };
    }
    TDNyilatkozat->Open();
}

// The attachments are switched only for a positive key that differs from the one already shown,
// which avoids loading the same files again on repeated events. Without a current row the panel is
// disabled but keeps its last key.
void TTDNyilatkozatokForm::FajlokKovetese()
{
    const bool van = TDNyilatkozat->Active() && !TDNyilatkozat->IsEmpty();
    pnlFajlok->setEnabled(van);
    const int kod = van ? TDNyilatkozat->FieldByName(TdnL("kod"))->AsInteger() : 0;
    if (Fajlok && kod > 0 && kod != Fajlok->kod)
        Fajlok->SetUjKod(kod, QString::number(kod));
}

// A pending edit is posted first so that it isn't mixed up with the new row. The new row is posted
// immediately, before the user types a name, because attachments are tied to its key;
// FajlokKovetese then hands that key over.
void TTDNyilatkozatokForm::btnUjSorClick()
{
    TdnPost(TDNyilatkozat);
    TDNyilatkozat->Append();
    TDNyilatkozat->Post();
    FajlokKovetese();
    edNev->LineEdit()->setFocus();
    edNev->LineEdit()->selectAll();
}

void TTDNyilatkozatokForm::btnAnyagtipusokClick()
{
    if (!TDNyilatkozat->Active() || TDNyilatkozat->IsEmpty())
        return;
    // Splits at runs of carriage returns or line feeds, so both kinds of line end are read and
    // blank lines give no code.
    const QStringList meglevo =
        TDNyilatkozat->FieldByName(TdnL("tdny_csktipusok"))->AsString().split(QRegularExpression(TdnL("[\r\n]+")),
                                                                              Qt::SkipEmptyParts);
    std::unique_ptr<TTervixQuery> tipusok(CreateTervixQuery(
        nullptr, TdnL("select kod, nev from tervixszotar where szuro='cskanyagtipus' and x_aktiv order by sorrend, kod")));
    tipusok->Open();
    std::unique_ptr<TGetCheckListForm, TFormDeleter> f(CreateForm<TGetCheckListForm>(nullptr));
    for (tipusok->First(); !tipusok->Eof(); tipusok->Next()) {
        // The code is put in front of the name and cut off again after the dialog: "12 - papír"
        // gives back "12". A code must therefore not contain the separator " - " itself.
        const QString kod = tipusok->FieldByName(TdnL("kod"))->AsString();
        f->AddItem(kod + TdnL(" - ") + tipusok->FieldByName(TdnL("nev"))->AsString(), meglevo.contains(kod));
    }
    if (f->ShowModal() != mrOk)
        return;
    QStringList kodok;
    for (const QString& s : f->Kijeloltek())
        kodok << s.section(TdnL(" - "), 0, 0);
    // A row already being edited or inserted stays in that state. The new value isn't posted here;
    // it waits for the next post, at the latest the one in DoClose.
    if (TDNyilatkozat->State() == dsBrowse)
        TDNyilatkozat->Edit();
    TDNyilatkozat->FieldByName(TdnL("tdny_csktipusok"))->SetAsString(TDNyilatkozatok::AnyagTipusSzoveg(kodok));
}

void TTDNyilatkozatokForm::btnTorlesClick()
{
    if (!TDNyilatkozat->Active() || TDNyilatkozat->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(TdnL("Valóban törli a nyilatkozatot?")))
        return;
    // The key is read before the post and the refresh, which needs it as the position to return
    // to. The reopened list no longer holds this row, as the query asks for active ones.
    const int kod = TDNyilatkozat->FieldByName(TdnL("kod"))->AsInteger();
    if (TDNyilatkozat->State() == dsBrowse)
        TDNyilatkozat->Edit();
    TDNyilatkozat->FieldByName(TdnL("x_aktiv"))->SetAsBoolean(false);
    TDNyilatkozat->FieldByName(TdnL("x_del_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    TDNyilatkozat->FieldByName(TdnL("x_del_date"))->SetAsDateTime(Now());
    TDNyilatkozat->Post();
    TervixUtils::DataSetFrissitesPozicioval(TDNyilatkozat, TdnL("kod"), kod);
}

// The pending edit is saved and the attachment form is told of the closing before the base class
// handles it.
void TTDNyilatkozatokForm::DoClose(TCloseAction& Action)
{
    TdnPost(TDNyilatkozat);
    if (Fajlok)
        Fajlok->FormClose();
    TTervixDevExForm::DoClose(Action);
}
