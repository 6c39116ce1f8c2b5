/*
 * Shows how the postings of one partner, job bag or invoice stand in the transfer tables, on a
 * modal form reduced to the page of the requested kind. NMTetelAllapotLekeres stores the kind and
 * key, Prepare copies the key into that page's input and runs its refresh, and the refresh buttons
 * run the same methods again. The partner and job-bag pages show a query directly and describe its
 * newest row in a memo. The invoice page instead gathers one row for each matching invoice in a
 * local dataset. AllapotSorok words the state for all three kinds.
 */
#include "interfaces/nm/frm_nmtetelallapotok.h"

#include "interfaces/nm/dmzupfeladas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <memory>

namespace {

// A field the row does not have and a null field both give an empty string, so AllapotSorok can
// read rows of different tables without raising.
QString Ertek(TDataSet* Sor, const char* Mezo)
{
    TField* f = Sor->FindField(QString::fromLatin1(Mezo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Fills the memo from the newest row of a transfer list: a first line when
// any posting was processed, then the newest row's lines.
void Memo(TcxMemo* M, TDataSet* Q, const char* Jelzo, const QString& Sikeres, int Tipus)
{
    // The callers pass a query they have just opened, so Eof at this point means it has no rows.
    if (Q->Eof()) {
        M->SetLines({QStringLiteral("Nincs még feladás.")});
        return;
    }
    QStringList sorok;
    bool volt = false;
    // The whole list is scanned because an older posting may have succeeded although the newest
    // did not. With flags -1, 0 and 1 from newest to oldest, the success line comes first and is
    // followed by the error state of the -1 row.
    for (Q->First(); !Q->Eof(); Q->Next())
        volt = volt || Q->FieldByName(QString::fromLatin1(Jelzo))->AsInteger() == 1;
    // The scan ends past the last row, while AllapotSorok reads the current one. The queries sort
    // by _kod descending, so going back to the first row selects the newest posting.
    Q->First();
    if (volt)
        sorok << Sikeres;
    sorok << NMTetelAllapotok::AllapotSorok(Q, Tipus);
    M->SetLines(sorok);
}

// The leading columns of the partner and job-bag grids; the invoice grid has a list of its own.
const TGridColumns AlapOszlopok = {{"_kod", "Kód"}, {.FieldName = "_beszurva", .Caption = "Beszúrva", .DisplayFormat = "yyyy.mm.dd. hh:nn"}, {.FieldName = "_feladva", .Caption = "Feladva", .DisplayFormat = "yyyy.mm.dd. hh:nn"},
                                   {"_feladas_allapot", "Állapot"}};

TGridColumns Oszlopok(TGridColumns Tobbi)
{
    // Extends a copy, so the shared list is unchanged for the next grid.
    TGridColumns r = AlapOszlopok;
    r.insert(r.end(), Tobbi.begin(), Tobbi.end());
    return r;
}

}  // namespace

namespace NMTetelAllapotok {

// Describes the row Sor stands on and does not move the cursor. An invoice row with a null
// _feladas_allapot and an isfeldolgozva_netmaster of -2 gives "Állapot: kezdő állapot", the TQC
// line, "NM állapot: -2" and "NM hiba.", then the error message and the ids if there are any.
QStringList AllapotSorok(TDataSet* Sor, int Tipus)
{
    QStringList r;
    const QString allapot = Ertek(Sor, "_feladas_allapot");
    r << QStringLiteral("Állapot: ") + (allapot.isEmpty() ? QStringLiteral("kezdő állapot") : allapot);
    if (Tipus == ttSzamla)
        r << QStringLiteral("TQC állapot: ") + Ertek(Sor, "isfeldolgozva_tvpx");
    // Job-bag rows hold the processed flag under a different name from partner and invoice rows.
    const char* jelzo = Tipus == ttTaska ? "isfeldolgozva" : "isfeldolgozva_netmaster";
    r << QStringLiteral("NM állapot: ") + Ertek(Sor, jelzo);
    TField* f = Sor->FindField(QString::fromLatin1(jelzo));
    // Null counts as 0, and 0 adds no verdict line. Only 1 reports success and only a negative
    // value reports an error.
    const int nm = f && !f->IsNull() ? f->AsInteger() : 0;
    if (nm == 1)
        r << QStringLiteral("Sikeresen feldolgozva!");
    else if (nm < 0)
        r << QStringLiteral("NM hiba.");
    const QString hiba = Ertek(Sor, "_feladasi_hiba");
    if (!hiba.isEmpty())
        r << QStringLiteral("Hibaüzenet: ") + hiba;
    if (Tipus == ttSzamla) {
        // An id of 0 is treated like an empty one, so neither produces a line.
        const QString nmId = Ertek(Sor, "netmaster_szamla_id"), storno = Ertek(Sor, "sztorno_szamla_id");
        if (!nmId.isEmpty() && nmId != QLatin1String("0"))
            r << QStringLiteral("A NM számla azonosító: ") + nmId;
        if (!storno.isEmpty() && storno != QLatin1String("0"))
            r << QStringLiteral("A NM számla stornózva lett. Az azonosítója: ") + storno;
    }
    return r;
}

void NMTetelAllapotLekeres(int Tipus, const QString& TetelKod, bool KonkretKod)
{
    std::unique_ptr<Tfrm_NMTetelAllapotokLekerese> f(CreateForm<Tfrm_NMTetelAllapotokLekerese>(nullptr));
    // Prepare reads these fields, so they must be set before it runs. FKonkretKod matters only for
    // invoices, where it tells whether the key is a code or an invoice number.
    f->FTipus = Tipus;
    f->FTetelKod = TetelKod;
    f->FKonkretKod = KonkretKod;
    f->Prepare();
    f->ShowModal();
}

}  // namespace NMTetelAllapotok

Tfrm_NMTetelAllapotokLekerese::Tfrm_NMTetelAllapotokLekerese(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    q_partnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    // Memo relies on this descending order to find the newest posting. Its success line can speak
    // only for the 500 newest rows, as older ones are not loaded.
    q_partner = CreateTervixQuery(this, QStringLiteral("select * from nm_partner where partner_id = :kod"
                                                       " order by _kod desc limit 500"));
    q_taska = CreateTervixQuery(this, QStringLiteral("select * from nm_taska where taskaszam = :taskaszam"
                                                     " order by _kod desc limit 500"));
    // Invoice rows combine fields of szamfo and nm_szamla_fej, so they are assembled in memory
    // instead of coming from one bound query.
    cd_szamla = new TClientDataSet(this);
    ds_partnerek = new TDataSource(this);
    ds_partnerek->SetDataSet(q_partnerek);
    ds_partner = new TDataSource(this);
    ds_partner->SetDataSet(q_partner);
    ds_taska = new TDataSource(this);
    ds_taska->SetDataSet(q_taska);
    ds_szamla = new TDataSource(this);
    ds_szamla->setObjectName(QStringLiteral("ds_szamla"));
    ds_szamla->SetDataSet(cd_szamla);

    setupUi(this);
    cb_partner->SetListSource(ds_partnerek);
    // The combo's value is the partner's code, which is what b_partner_frissitClick looks up and
    // passes to the query.
    cb_partner->SetKeyFieldNames(QStringLiteral("code"));
    cb_partner->SetListFieldNames(QStringLiteral("company"));
    m_partner->SetReadOnly(true);
    m_taska->SetReadOnly(true);
    m_szamla->SetReadOnly(true);

    const TGridViewOptions ro{.ReadOnly = true};
    tv_partner = CreateGridView(g_partner, QStringLiteral("tv_partner"), ds_partner,
                                Oszlopok({{"isfeldolgozva_netmaster", "NM állapot"}, {"partner_id", "Tervix ID"},
                                          {"egyedi_partner_id", "Oracle ID"}, {"_feladasi_hiba", "Feladási hiba"}}),
                                ro);
    tv_taska = CreateGridView(g_taska, QStringLiteral("tv_taska"), ds_taska,
                              Oszlopok({{"isfeldolgozva", "NM állapot"}, {"taskaszam", "Tervix ID"},
                                        {"egyedi_taska_id", "Oracle ID"}, {"_feladasi_hiba", "Feladási hiba"}}),
                              ro);
    tv_szamla = CreateGridView(
        g_szamla, QStringLiteral("tv_szamla"), ds_szamla,
        {{"_kod", "Kód"}, {"_tervix_szamlaszam", "Tervix szlsz."}, {"_tervix_cegkod", "Tervix cégkód"},
         {.FieldName = "_beszurva", .Caption = "Beszúrva", .DisplayFormat = "yyyy.mm.dd. hh:nn"}, {.FieldName = "_feladva", .Caption = "Feladva", .DisplayFormat = "yyyy.mm.dd. hh:nn"}, {"_feladas_allapot", "Állapot"},
         {"isfeldolgozva_netmaster", "NM állapot"}, {"isfeldolgozva_tvpx", "Tervix állapot"},
         {"_feladasi_hiba", "Feladási hiba"}, {"szamla_tipus", "Számla típus"}, {"szamla_fej_id", "Tervix ID"},
         {"netmaster_szamla_id", "NM számla ID"}, {"szamla_statusz_id", "Státusz ID"}, {"szamla_tipus_id", "Típus ID"},
         {"szamlaszam", "Számlaszám"}, {"bizonylatszam", "Bizonylatszám"}, {"sztorno_szamla_id", "Stornó számla ID"}},
        ro);

    connect(b_partner_frissit, &QPushButton::clicked, this, [this] { b_partner_frissitClick(); });
    connect(b_taska_frissit, &QPushButton::clicked, this, [this] { b_taska_frissitClick(); });
    connect(b_szamla_frissites, &QPushButton::clicked, this, [this] { b_szamla_frissitesClick(); });
    connect(TervixPNGButton3, &QPushButton::clicked, this, [this] { TervixPNGButton3Click(); });
    // The other pages' "Bezárás" close the form as well.
    connect(b_partner_bezaras, &QPushButton::clicked, this, [this] { TervixPNGButton3Click(); });
    connect(b_taska_bezaras, &QPushButton::clicked, this, [this] { TervixPNGButton3Click(); });
}

Tfrm_NMTetelAllapotokLekerese::~Tfrm_NMTetelAllapotokLekerese() = default;

void Tfrm_NMTetelAllapotokLekerese::Prepare()
{
    // The order matters: FTipus is compared with the index, so each page must stand at the number
    // of its kind. With FTipus 1, tsSzamla and then tsPartner are removed. indexOf finds each page
    // afresh, so an earlier removal cannot make a later one hit the wrong tab.
    QWidget* lapok[] = {tsPartner, tsTaska, tsSzamla};
    for (int i = 2; i >= 0; --i)
        if (i != FTipus)
            PageControl1->removeTab(PageControl1->indexOf(lapok[i]));
    switch (FTipus) {
    case NMTetelAllapotok::ttPartner:
        // The list is opened before the value is set, so the combo has rows to find the code in. A
        // key that is not a number becomes 0, the same code an empty combo yields in the refresh.
        q_partnerek->Open();
        cb_partner->SetEditValue(StrToIntDef(FTetelKod.trimmed(), 0));
        b_partner_frissitClick();
        break;
    case NMTetelAllapotok::ttTaska:
        e_taskaszam->SetText(FTetelKod);
        b_taska_frissitClick();
        break;
    default:
        e_szamla->SetText(FTetelKod);
        // The two buttons choose between searching by number and by code, so they are set before
        // the refresh reads them.
        rb_szamlaszam->setChecked(!FKonkretKod);
        rb_kod->setChecked(FKonkretKod);
        b_szamla_frissitesClick();
        break;
    }
}

void Tfrm_NMTetelAllapotokLekerese::b_partner_frissitClick()
{
    // Emptied before the checks, so that an early return does not leave the previous partner's
    // state in the memo.
    m_partner->SetLines({});
    const QVariant v = cb_partner->EditValue();
    const int kod = v.isNull() || v.toString().isEmpty() ? 0 : v.toInt();
    // The partner chosen in the combo is checked, so the list always
    // belongs to a partner the register knows.
    if (!q_partnerek->Active())
        q_partnerek->Open();
    // Record number 0 means that the list has no such key.
    if (cb_partner->RecNoOfKey(kod) == 0) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az adott partner nem található!"));
        return;
    }
    q_partner->Close();
    q_partner->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    q_partner->Open();
    Memo(m_partner, q_partner, "isfeldolgozva_netmaster",
         QStringLiteral("[Volt már sikeres feladás ebből a partnerből]"), NMTetelAllapotok::ttPartner);
}

void Tfrm_NMTetelAllapotokLekerese::b_taska_frissitClick()
{
    m_taska->SetLines({});
    const QString szam = e_taskaszam->Text();
    QVariant van;
    // The number is checked against the program's own job bags first. This separates an unknown
    // job bag, which gets a message, from a known one without postings, for which Memo writes its
    // own line.
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from taska where taskaszam = :taskaszam"),
                             {QStringLiteral("taskaszam")}, {szam}, QString(), van);
    if (van.toInt() == 0) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az adott táska nem található!"));
        return;
    }
    q_taska->Close();
    q_taska->ParamByName(QStringLiteral("taskaszam"))->SetAsString(szam);
    q_taska->Open();
    Memo(m_taska, q_taska, "isfeldolgozva", QStringLiteral("[Volt már sikeres feladás ebből a táskából.]"),
         NMTetelAllapotok::ttTaska);
}

void Tfrm_NMTetelAllapotokLekerese::b_szamla_frissitesClick()
{
    // Closed before the search, so rows of an earlier search are gone even when no invoice is
    // found. The dataset is created anew below.
    cd_szamla->Close();
    TDisableControls kijelzes(cd_szamla);
    const QString szoveg = e_szamla->Text().trimmed();
    std::unique_ptr<TTervixQuery> szamlak;
    if (rb_kod->isChecked()) {
        // The code has to be a number; unlike in Prepare, no fallback value is given.
        const int kod = StrToInt(szoveg);
        szamlak.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from szamfo where kod = :kod order by kod")));
        szamlak->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    } else {
        // Several invoices may carry the same number, so the loop below handles each row found.
        szamlak.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from szamfo where szamlaszam = :szam order by kod")));
        szamlak->ParamByName(QStringLiteral("szam"))->SetAsString(szoveg);
    }
    szamlak->Open();
    if (szamlak->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az adott számla nem található!"));
        return;
    }
    // The first two columns are placeholders. They give the local dataset fields for the program's
    // own invoice number and company code, which are filled from szamfo.
    std::unique_ptr<TTervixQuery> nm(CreateTervixQuery(
        nullptr, QStringLiteral("select ''::varchar(30) as _tervix_szamlaszam, 0 as _tervix_cegkod, * from nm_szamla_fej"
                                " where szamla_tipus = :tipus and szamla_fej_id = :kod order by _kod desc limit 500")));
    bool elso = true;
    for (; !szamlak->Eof(); szamlak->Next()) {
        // The type is worked out from each invoice row, because it forms the key of the transfer
        // head together with the code.
        const int tipus = dmZUPFeladas::NMSzamlaTipusSzamlabol(szamlak.get());
        nm->Close();
        nm->ParamByName(QStringLiteral("tipus"))->SetAsInteger(tipus);
        nm->ParamByName(QStringLiteral("kod"))->SetAsInteger(szamlak->FieldByName(QStringLiteral("kod"))->AsInteger());
        nm->Open();
        // The structure is copied from the first opened result, which has its fields even when it
        // has no rows. It is done once, since creating the dataset again would discard the rows
        // already added.
        if (elso) {
            cd_szamla->CopyStructure(nm.get());
            cd_szamla->FieldDefs().Add(QStringLiteral("c_szamlainfo"), ftMemo);
            cd_szamla->CreateDataSet();
            elso = false;
        }
        // Writes the values known from the invoice itself into the row being edited, so that an
        // invoice without postings can still be identified in the grid.
        auto tervix = [&] {
            cd_szamla->FieldByName(QStringLiteral("szamla_fej_id"))->SetAsInteger(szamlak->FieldByName(QStringLiteral("kod"))->AsInteger());
            cd_szamla->FieldByName(QStringLiteral("szamla_tipus"))->SetAsInteger(tipus);
            cd_szamla->FieldByName(QStringLiteral("_tervix_szamlaszam"))
                ->SetAsString(szamlak->FieldByName(QStringLiteral("szamlaszam"))->AsString());
            cd_szamla->FieldByName(QStringLiteral("_tervix_cegkod"))->SetAsVariant(szamlak->FieldByName(QStringLiteral("cegkod"))->AsVariant());
        };
        // Every invoice found gets a row first, worded as not yet posted, and the row is
        // overwritten only if a transfer head exists.
        cd_szamla->Append();
        tervix();
        cd_szamla->FieldByName(QStringLiteral("c_szamlainfo"))->SetAsString(QStringLiteral("Nincs még feladás"));
        cd_szamla->Post();
        // Only the first row of nm is used, which is the newest. An invoice with heads _kod 7 and
        // 9 gives a single grid row showing 9.
        if (!nm->Eof()) {
            cd_szamla->Edit();
            // Fields are matched by name. c_szamlainfo does not occur in nm, so this copy leaves
            // it alone.
            for (TField* f : nm->Fields())
                if (TField* c = cd_szamla->FindField(f->FieldName()))
                    c->SetAsVariant(f->AsVariant());
            // Needed a second time, because the copy has just overwritten the number and company
            // code with the query's placeholders.
            tervix();
            // The text is taken from nm, which still stands on the newest head, and is stored with
            // the row, so each invoice carries its own description.
            cd_szamla->FieldByName(QStringLiteral("c_szamlainfo"))
                ->SetAsString(NMTetelAllapotok::AllapotSorok(nm.get(), NMTetelAllapotok::ttSzamla).join(QStringLiteral("\r\n")));
            cd_szamla->Post();
        }
    }
    // Appending leaves the cursor on the last invoice, so it is moved back to the first. The
    // dataset is open here, since at least one invoice went through the loop.
    cd_szamla->First();
}

void Tfrm_NMTetelAllapotokLekerese::TervixPNGButton3Click() { Close(); }
