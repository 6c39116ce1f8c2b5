/*
 * Edits a quantity as a list of package rows held in memory and compares their sum with the
 * requested quantity after each change. The opening functions at the end create the form, set its
 * inputs, call Elokeszit and show it modally. The buttons and the grid change cdsTetelek, whose
 * post and delete events run Ujraszamolas, which refreshes the totals and decides whether OK is
 * enabled. FSzamolas mutes that recalculation during bulk changes. On OK the rows go either into
 * the caller's data set or, for an order line, into cikk_csomag within one transaction.
 */
#include "stock/documents/cikkcsomagbizrendalabontas.h"

#include "framework/tervixrovid.h"
#include "platform/db/disablecontrols.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/frmgetvalue.h"

#include <QMap>

#include <cmath>
#include "hooks/stockitemshooks.h"

namespace {

using TervixCommonTools::Kerekit4Tizedes;

using TervixRovid::CRLF;

}  // namespace

namespace CikkCsomagBizRendAlabontas {

}  // namespace CikkCsomagBizRendAlabontas

// The data sets and sources must exist before the editors and the grid view are bound to them, and
// setupUi must run before any widget such as cxGrid1 or cb_raktar is touched. The event handlers
// are attached last, while cdsTetelek has no fields yet; those come in Elokeszit.
Tfrm_CikkCsomagBizRendAlabontas::Tfrm_CikkCsomagBizRendAlabontas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    cdsTetelek = new TTervixClientDataSet(this);
    cdsTetelek->setObjectName(QStringLiteral("cdsTetelek"));
    dsTetelek = new TDataSource(this);
    dsTetelek->setObjectName(QStringLiteral("dsTetelek"));
    dsTetelek->SetDataSet(cdsTetelek);
    qRaktarak = CreateTervixQuery(this, QString());
    dsRaktarak = new TDataSource(this);
    dsRaktarak->SetDataSet(qRaktarak);
    // The same statement feeds two queries because two stores can matter at once: qHelyek follows
    // the store chosen in the head, qTetelHelyek the store of the current grid row. With one
    // shared query, scrolling in the grid would change the list offered in the head.
    const QString helySQL = QStringLiteral("select kod, nev from mrrakhely where mrraktar = :raktar and aktiv"
                                           " and x_del_date is null order by nev");
    qHelyek = CreateTervixQuery(this, helySQL);
    dsHelyek = new TDataSource(this);
    dsHelyek->SetDataSet(qHelyek);
    qTetelHelyek = CreateTervixQuery(this, helySQL);
    dsTetelHelyek = new TDataSource(this);
    dsTetelHelyek->SetDataSet(qTetelHelyek);

    setupUi(this);

    for (TcxCurrencyEdit* e : {e_igeny, e_mennyiseg, e_elteres}) {
        e->SetDisplayFormat(QStringLiteral(",0.0000;-,0.0000"));
        e->SetDecimalPlaces(4);
    }
    e_mennyiseg->SetReadOnly(true);
    e_elteres->SetReadOnly(true);
    e_igeny->SetReadOnly(true);
    cb_raktar->SetListSource(dsRaktarak);
    cb_raktar->SetKeyFieldNames(QStringLiteral("kod"));
    cb_raktar->SetListFieldNames(QStringLiteral("nev"));
    cb_helykod->SetListSource(dsHelyek);
    // Locations are keyed by their name, not by kod, because the rows and cikk_csomag keep the
    // location as text in helykod. The grid column below uses the same key.
    cb_helykod->SetKeyFieldNames(QStringLiteral("nev"));
    cb_helykod->SetListFieldNames(QStringLiteral("nev"));
    cb_raktar->OnEditValueChanged = [this](QObject*) { cb_raktarChange(); };

    const TGridColumns tvTetelekOszlopok = {
        {"csomag_azonosito", "Csomag azo", "colCsomagAzo"},
        {"aktiv", "Aktív?", "colAktiv"},
        {"szallitoszam", "Szállítószám", "colSzallito"},
        {"kulso_azo", "Külső azo.", "colKulsoAzo"},
        {"mennyiseg", "Mennyiség", "colMennyiseg"},
        {"bontott", "Bontott", "colBontott"},
        {"mrraktar_kod", "Raktár", "colRaktar"},
        {"helykod", "Helykód", "colHelykod"},
        {"csk_kod", "Csk. kód", "colCsk"},
    };
    // Deleting is off in the grid, so rows leave through b_torlesClick, which first checks that
    // the package is not active.
    tvTetelek = CreateGridView(cxGrid1, QStringLiteral("tvTetelek"), dsTetelek, tvTetelekOszlopok,
        {.Appending = true, .Deleting = false});
    tvTetelek->FindItemByName(QStringLiteral("colCsomagAzo"))->Options.Editing = false;
    tvTetelek->FindItemByName(QStringLiteral("colAktiv"))->Options.Editing = false;
    tvTetelek->FindItemByName(QStringLiteral("colBontott"))->Properties.Kind = epkCheckBox;
    tvTetelek->FindItemByName(QStringLiteral("colAktiv"))->Properties.Kind = epkCheckBox;
    TcxGridDBColumn* raktar = tvTetelek->FindItemByName(QStringLiteral("colRaktar"));
    raktar->Properties.Kind = epkLookupCombo;
    raktar->Properties.ListSource = dsRaktarak;
    raktar->Properties.KeyFieldNames = QStringLiteral("kod");
    raktar->Properties.ListFieldNames = QStringLiteral("nev");
    TcxGridDBColumn* hely = tvTetelek->FindItemByName(QStringLiteral("colHelykod"));
    hely->Properties.Kind = epkLookupCombo;
    hely->Properties.ListSource = dsTetelHelyek;
    hely->Properties.KeyFieldNames = QStringLiteral("nev");
    hely->Properties.ListFieldNames = QStringLiteral("nev");

    cdsTetelek->OnNewRecord = [this](TDataSet* DS) { Uj_Sor_Alapertekei(DS); };
    // An active package's row stays as it is.
    cdsTetelek->BeforeEdit = [](TDataSet* DS) {
        // Abort leaves by an exception, so code that calls Edit on an active row, such as the
        // barcode reading, does not get as far as writing its fields. Append and Insert are not
        // held up by this handler.
        if (DS->FieldByName(QStringLiteral("aktiv"))->AsBoolean())
            Abort();
    };
    cdsTetelek->AfterPost = [this](TDataSet*) { Ujraszamolas(); };
    cdsTetelek->AfterDelete = [this](TDataSet*) { Ujraszamolas(); };
    // The location list of the row's store; a store picked in the row is posted at once.
    cdsTetelek->AfterScroll = [this](TDataSet* DS) {
        TervixQuery::ReopenByParam(qTetelHelyek, QStringLiteral("raktar"),
                                   DS->FieldByName(QStringLiteral("mrraktar_kod"))->AsInteger(), false);
    };

    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_egy, &QPushButton::clicked, this, [this] { b_egyClick(); });
    // Shares the handler of b_egy: both add one row holding the whole missing quantity.
    connect(b_mindent, &QPushButton::clicked, this, [this] { b_egyClick(); });
    connect(b_bontassal, &QPushButton::clicked, this, [this] { b_bontassalClick(); });
    connect(b_torles, &QPushButton::clicked, this, [this] { b_torlesClick(); });
    connect(b_vonalkod, &QPushButton::clicked, this, [this] { b_vonalkodClick(); });
    connect(b_csoportos, &QPushButton::clicked, this, [this] { b_csoportosClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_CikkCsomagBizRendAlabontas::~Tfrm_CikkCsomagBizRendAlabontas() = default;

// Needs FMihez, FCikk_Kod, FRendal_PKod and the requested quantity to be set already, since the
// columns shown, the rows loaded and the first totals depend on them. It rebuilds the row table
// from nothing, so rows entered earlier are lost.
void Tfrm_CikkCsomagBizRendAlabontas::Elokeszit()
{
    // cb_raktarChange turns an empty store into 0, so -1 differs from that too and the first call
    // below is sure to load the location list.
    FHelyek_Raktara = -1;
    qHelyek->Close();
    // This can hide the barcode button that the opening function has just made visible, so
    // Elokeszit has to run after that setting.
    const bool csalad251 = TNyomdaProfil::Aktualis().Csalad251();
    tvTetelek->FindItemByName(QStringLiteral("colKulsoAzo"))->SetVisible(!csalad251);
    if (csalad251)
        b_vonalkod->setVisible(false);

    TTervixCCSIRekord info;
    TervixCikkData::CCSI_Rekord_Kitoltese(FCikk_Kod, true, true, info);
    if (info.Auto)
        throw Exception(QStringLiteral("Automatikus cikknél ez a funkció nem használható!"));

    QString sql;
    TervixBizonylatGenerator::Raktar_Lista_SQL(FMihez != Mihez_Bizonylat, sql);
    qRaktarak->Close();
    qRaktarak->SQL()->SetText(sql);
    qRaktarak->Open();
    QVariant alap;
    // The article's default store comes from its mrcikk row with cikktipus 1. When there is none,
    // the store stays empty and new rows get no store either.
    TervixQuery::GetSQLValue(QStringLiteral(" select * from mrcikk where  (mrcikk.cikktipus=1) and"
                                            " (mrcikk.cikk=:cikk) "),
                             {QStringLiteral("cikk")}, {FCikk_Kod}, QStringLiteral("raktar"), alap);
    cb_raktar->SetEditValue(alap.isNull() ? QVariant() : QVariant(alap.toInt()));
    // Called directly so that the locations are loaded whether or not setting the value has fired
    // the change event. If it has, the store equals FHelyek_Raktara and the call returns at once.
    cb_raktarChange();

    const bool rendeles = FMihez == Mihez_Rendeles;
    for (const char* c : {"colCsomagAzo", "colAktiv", "colSzallito"})
        tvTetelek->FindItemByName(QString::fromLatin1(c))->SetVisible(rendeles);
    l_szallito->setVisible(rendeles);
    e_szallito->setVisible(rendeles);
    // The request can be typed over in stocktaking; in the other modes it stays as the caller gave
    // it.
    e_igeny->SetReadOnly(FMihez != Mihez_Leltar);

    cdsTetelek->Close();
    cdsTetelek->FieldDefs().Clear();
    // Most names match columns of cikk_csomag, which lets the load below copy values by field
    // name. The fields bontott, aktiv and csomag_kod are filled separately. A null csomag_kod
    // marks a row that has no package in the database yet, and the save relies on that.
    cdsTetelek->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
    cdsTetelek->FieldDefs().Add(QStringLiteral("bontott"), ftBoolean);
    cdsTetelek->FieldDefs().Add(QStringLiteral("mrraktar_kod"), ftInteger);
    cdsTetelek->FieldDefs().Add(QStringLiteral("helykod"), ftWideString, 100);
    cdsTetelek->FieldDefs().Add(QStringLiteral("csk_kod"), ftWideString, 30);
    cdsTetelek->FieldDefs().Add(QStringLiteral("rendal_pkod"), ftInteger);
    cdsTetelek->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    cdsTetelek->FieldDefs().Add(QStringLiteral("csomag_kod"), ftInteger);
    cdsTetelek->FieldDefs().Add(QStringLiteral("csomag_azonosito"), ftWideString, 30);
    cdsTetelek->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    cdsTetelek->FieldDefs().Add(QStringLiteral("szallitoszam"), ftWideString, 50);
    cdsTetelek->FieldDefs().Add(QStringLiteral("kulso_azo"), ftWideString, 50);
    cdsTetelek->CreateDataSet();
    qobject_cast<TNumericField*>(cdsTetelek->FieldByName(QStringLiteral("mennyiseg")))->SetDisplayFormat(QStringLiteral(",0.0000;-,0.0000"));

    if (rendeles) {
        // The result is not read; the query is opened to make sure that the order line exists
        // before its packages are listed.
        std::unique_ptr<TTervixQuery> rendal(
            CreateTervixQuery(nullptr, QStringLiteral("select * from rendal where pkod = :kod")));
        rendal->ParamByName(QStringLiteral("kod"))->SetAsInteger(FRendal_PKod);
        kxdstools::OpenAndCheckNotEmpty(rendal.get(), QStringLiteral("rendelés"));
        std::unique_ptr<TTervixQuery> cs(
            CreateTervixQuery(nullptr, QStringLiteral("select * from cikk_csomag where rendal_pkod = :kod order by kod")));
        cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(FRendal_PKod);
        cs->Open();
        // Each Post would otherwise run Ujraszamolas, which walks all rows, so loading would
        // repeat that walk for every package. One call after the load replaces them.
        FSzamolas = true;
        for (; !cs->Eof(); cs->Next()) {
            cdsTetelek->Append();
            for (int i = 0; i < cdsTetelek->FieldCount(); ++i) {
                TField* f = cdsTetelek->Fields()[i];
                if (TField* src = cs->FindField(f->FieldName()))
                    f->SetValue(src->Value());
            }
            cdsTetelek->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(cs->FieldByName(QStringLiteral("kod"))->AsInteger());
            // Overwrites the value copied by name. An inactive package is saved with mennyiseg 0
            // and its planned amount in eredeti_mennyiseg, so the plain copy would show 0 for it.
            cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))
                ->SetAsFloat(cs->FieldByName(QStringLiteral("eredeti_mennyiseg"))->AsFloat());
            cdsTetelek->FieldByName(QStringLiteral("bontott"))
                ->SetAsBoolean(cs->FieldByName(QStringLiteral("megbontott"))->AsBoolean());
            // Any state other than inactive counts as active here. Such a row cannot be edited or
            // deleted in the dialog and is left out of the sum.
            cdsTetelek->FieldByName(QStringLiteral("aktiv"))
                ->SetAsBoolean(cs->FieldByName(QStringLiteral("allapot"))->AsInteger() != TervixCikkData::Csomag_Allapot_Inaktiv);
            cdsTetelek->Post();
        }
        FSzamolas = false;
        cdsTetelek->First();
    }
    Ujraszamolas();
    QStringList csk;
    cxTervixDBComboBox::GetListakLista(QStringLiteral("cikklista"), QStringLiteral("csk_kod"), csk);
    cb_csk->SetItems(csk);
}

// Negative means that quantity is still missing: with a request of 10 and rows of 4 and 3.5 the
// result is -2.5. In order mode active packages are not counted, so the request has to be the part
// that the other rows must cover. The walk moves the cursor, hence the bookmark and the disabled
// controls.
double Tfrm_CikkCsomagBizRendAlabontas::Elteres() const
{
    double osszeg = 0;
    if (cdsTetelek->Active()) {
        const TBookmark b = cdsTetelek->GetBookmark();
        const TDisableControls tiltas(cdsTetelek);
        for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next())
            if (FMihez != Mihez_Rendeles || !cdsTetelek->FieldByName(QStringLiteral("aktiv"))->AsBoolean())
                osszeg += Kerekit4Tizedes(cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        if (cdsTetelek->BookmarkValid(b))
            cdsTetelek->GotoBookmark(b);
    }
    // Subtracting two rounded doubles can still leave a tiny binary remainder, so the callers
    // round the result again before they compare it with 0.
    return Kerekit4Tizedes(osszeg) - Kerekit4Tizedes(e_igeny->Value());
}

// Works the sum back from the difference instead of adding up the rows again: a request of 10 and
// a difference of -2.5 show 7.5.
void Tfrm_CikkCsomagBizRendAlabontas::Ujraszamolas()
{
    if (FSzamolas)
        return;
    FSzamolas = true;
    b_ok->setEnabled(false);
    const double elteres = Kerekit4Tizedes(Elteres());
    e_mennyiseg->SetValue(Kerekit4Tizedes(e_igeny->Value() + elteres));
    e_elteres->SetValue(elteres);
    // Stocktaking and roll printing houses may press OK with a difference, which b_okClick then
    // has confirmed. Elsewhere the rows must match the request exactly.
    const bool ok = FMihez == Mihez_Leltar || TervixCommonTools::IsTekercsesNyomda() || elteres == 0;
    b_ok->setEnabled(ok);
    // While Elokeszit runs the form is not shown yet, so the focus is left alone. Later it jumps
    // to OK as soon as the rows are acceptable.
    if (ok && isVisible() && b_ok->isVisible())
        b_ok->setFocus();
    FSzamolas = false;
}

// Runs on each Append or Insert, before the caller writes its own values, so what the caller sets
// afterwards wins. The head editors supply the defaults, and changing them later does not touch
// rows already present.
void Tfrm_CikkCsomagBizRendAlabontas::Uj_Sor_Alapertekei(TDataSet* DS)
{
    DS->FieldByName(QStringLiteral("bontott"))->SetAsBoolean(false);
    DS->FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(false);
    const QVariant raktar = cb_raktar->EditValue();
    if (!raktar.isNull())
        DS->FieldByName(QStringLiteral("mrraktar_kod"))->SetAsInteger(raktar.toInt());
    DS->FieldByName(QStringLiteral("helykod"))->SetAsString(cb_helykod->Text().trimmed());
    DS->FieldByName(QStringLiteral("csk_kod"))->SetAsString(cb_csk->Text().trimmed());
    DS->FieldByName(QStringLiteral("szallitoszam"))->SetAsString(e_szallito->Text().trimmed());
    // The voucher and stocktaking modes pass 0 as the order line, which leaves the field null
    // rather than 0.
    if (FRendal_PKod > 0)
        DS->FieldByName(QStringLiteral("rendal_pkod"))->SetAsInteger(FRendal_PKod);
}

// Remembers the store whose locations are loaded, so repeated calls with the same store do not run
// the query again. An empty store is looked up as 0.
void Tfrm_CikkCsomagBizRendAlabontas::cb_raktarChange()
{
    const int raktar = cb_raktar->EditValue().isNull() ? 0 : cb_raktar->EditValue().toInt();
    if (raktar == FHelyek_Raktara)
        return;
    FHelyek_Raktara = raktar;
    TervixQuery::ReopenByParam(qHelyek, QStringLiteral("raktar"), raktar, true);
}

// Posts a row still being edited first, so that its changes are kept, then inserts above the first
// row: the newest package is on top. The final Post triggers the recalculation.
void Tfrm_CikkCsomagBizRendAlabontas::Sor_Beszurasa(double aMennyiseg)
{
    if (cdsTetelek->State() != dsBrowse)
        cdsTetelek->Post();
    cdsTetelek->First();
    cdsTetelek->Insert();
    cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(aMennyiseg);
    cdsTetelek->Post();
}

void Tfrm_CikkCsomagBizRendAlabontas::b_ujClick() { Sor_Beszurasa(0); }

void Tfrm_CikkCsomagBizRendAlabontas::b_egyClick()
{
    // With a request of 10 and rows adding up to 7.5, the difference -2.5 becomes a new row of
    // 2.5. When the rows already reach or exceed the request, the new row gets 0 to be filled in
    // by hand.
    const double hiany = -Kerekit4Tizedes(Elteres());
    Sor_Beszurasa(hiany > 0 ? hiany : 0);
}

void Tfrm_CikkCsomagBizRendAlabontas::b_bontassalClick()
{
    if (cdsTetelek->State() != dsBrowse)
        cdsTetelek->Post();
    // Rounding turns a size below half of 0.0001 into 0, which is refused below. An accepted size
    // is therefore at least 0.0001, and the loop always makes progress.
    const double a = Kerekit4Tizedes(e_bontas->Value());
    const double m = -Kerekit4Tizedes(Elteres());
    // A size that is not smaller than the missing quantity would give a single row, so nothing is
    // split.
    if (a <= 0 || a >= m)
        return;
    // ceil(m / a) packages; counted on the rounded remainder so that a
    // quotient like 0.9 / 0.3 adds no empty package.
    double maradek = m;
    FSzamolas = true;
    {
        const TDisableControls tiltas(cdsTetelek);
        while (maradek > 0) {
            // For 10 missing and a size of 3 the rows are 3, 3, 3 and 1. The last one is smaller
            // than the size and is therefore marked as bontott.
            const double menny = std::min(a, maradek);
            cdsTetelek->Append();
            cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(menny);
            cdsTetelek->FieldByName(QStringLiteral("bontott"))->SetAsBoolean(menny < a);
            cdsTetelek->Post();
            maradek = Kerekit4Tizedes(maradek - menny);
        }
    }
    FSzamolas = false;
    Ujraszamolas();
}

void Tfrm_CikkCsomagBizRendAlabontas::b_torlesClick()
{
    if (cdsTetelek->IsEmpty())
        return;
    if (cdsTetelek->State() != dsBrowse)
        cdsTetelek->Cancel();
    if (cdsTetelek->FieldByName(QStringLiteral("aktiv"))->AsBoolean()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Aktív csomag már nem törölhető!"));
        return;
    }
    // Removes just the row. In order mode its package stays in the database until OK, so
    // cancelling the dialog leaves it there.
    cdsTetelek->Delete();
}

// Fills the current row rather than adding one, so at least one row must exist.
void Tfrm_CikkCsomagBizRendAlabontas::b_vonalkodClick()
{
    if (cdsTetelek->IsEmpty())
        return;
    QString kod;
    if (!frmGetValue::GetBarCodeValue(QStringLiteral("Vonalkód beolvasás"), QStringLiteral("Vonalkód"), kod, 30, false))
        return;
    TervixNaplo::Naploz(QStringLiteral("Külső tekercs kód: ") + kod);
    if (cdsTetelek->State() == dsBrowse)
        cdsTetelek->Edit();
    if (TervixCommonTools::IsTekercsesNyomda()) {
        // Takes characters 9 to 12 of the code as the weight: ABCDEFGH0125XY gives 0125, a
        // quantity of 125.
        const QString kg = kod.mid(8, 4).trimmed();
        TervixNaplo::Naploz(QStringLiteral("Kg rész: ") + kg);
        try {
            cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(StrToFloat(kg));
        } catch (const Exception& e) {
            // An unreadable weight is only logged. The row keeps its quantity and still receives
            // the code as its external id.
            TervixNaplo::Naploz(QStringLiteral("Hibás kg rész: ") + kg + CRLF + QStringLiteral("Hibaüzenet: ") + e.Message());
        }
    }
    cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(kod.trimmed());
    cdsTetelek->Post();
}

void Tfrm_CikkCsomagBizRendAlabontas::b_csoportosClick()
{
    QList<QPair<QString, double>> tekercsek;
    // The hook is optional; when it is not set, or when it returns false, no row is added.
    if (!StockItemsHooks.Tekercsek_Csoportos_Beolvasasa
        || !StockItemsHooks.Tekercsek_Csoportos_Beolvasasa(tekercsek))
        return;
    if (cdsTetelek->State() != dsBrowse)
        cdsTetelek->Post();
    for (const auto& t : tekercsek) {
        cdsTetelek->Append();
        cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(t.first);
        cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(t.second);
        cdsTetelek->Post();
    }
}

// Closes the dialog with mrOk only after the difference is accepted and the rows are handed over
// or saved. An exception during the save skips the closing line.
void Tfrm_CikkCsomagBizRendAlabontas::b_okClick()
{
    // A row still being edited has to be posted before the sum is taken, or its latest values
    // would not be part of a finished row. The recalculation after it also picks up a request
    // typed over in stocktaking.
    if (cdsTetelek->State() != dsBrowse)
        cdsTetelek->Post();
    Ujraszamolas();
    const double igeny = Kerekit4Tizedes(e_igeny->Value());
    // A request of 0 is accepted in stocktaking, where the rows may differ from it; in the other
    // modes OK then does nothing.
    if (FMihez != Mihez_Leltar && igeny <= 0)
        return;
    const double elteres = Kerekit4Tizedes(Elteres());
    bool elfogad = elteres == 0;
    // With a request of 10 and rows of 9.5 the difference is -0.5, and a roll printing house is
    // asked with both amounts shown. Outside these two cases there is no question and the
    // difference is refused.
    if (!elfogad) {
        if (FMihez == Mihez_Leltar)
            elfogad = frmTervixMsgDialog::TervixQuestion(
                QStringLiteral("A létrehozandó mennyiség eltér az eredetitől. Valóban ezt akarja?"));
        else if (TervixCommonTools::IsTekercsesNyomda())
            elfogad = frmTervixMsgDialog::TervixQuestion(
                QStringLiteral("A beírt mennyiség eltér a megadottól.") + CRLF + QStringLiteral("Igényelt: ")
                + FloatToStr(igeny) + CRLF + QStringLiteral("Beírt: ") + FloatToStr(Kerekit4Tizedes(igeny + elteres))
                + CRLF + CRLF + QStringLiteral("Eltérés: ") + FloatToStr(elteres) + CRLF + CRLF
                + QStringLiteral("Valóban ezt akarja használni?"));
    }
    if (!elfogad)
        return;
    if (FMihez == Mihez_Rendeles) {
        Rendeles_Csomagok_Mentese();
    } else if (FResultDS) {
        auto* cel = qobject_cast<TClientDataSet*>(FResultDS);
        if (cel) {
            // The caller's data set gets the same fields as the rows, so its earlier structure and
            // content are gone. The loop below can then match every field by name.
            cel->Close();
            cel->FieldDefs().Clear();
            for (int i = 0; i < cdsTetelek->FieldDefs().Count(); ++i) {
                const TFieldDef& d = cdsTetelek->FieldDefs()[i];
                cel->FieldDefs().Add(d.Name, d.DataType, d.Size);
            }
            cel->CreateDataSet();
        }
        for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next()) {
            FResultDS->Append();
            for (int i = 0; i < cdsTetelek->FieldCount(); ++i) {
                TField* f = cdsTetelek->Fields()[i];
                if (TField* t = FResultDS->FindField(f->FieldName()))
                    t->SetValue(f->Value());
            }
            FResultDS->Post();
        }
        FResultDS->First();
    }
    SetModalResult(mrOk);
}

// Mode 30: the rows become the inactive packages of the order line; rows
// removed take their inactive package with them.
void Tfrm_CikkCsomagBizRendAlabontas::Rendeles_Csomagok_Mentese()
{
    // Checked before the transaction begins, so a row without a quantity stops the save before
    // anything is written. Active rows are exempt because the save does not change them.
    for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next())
        if (!cdsTetelek->FieldByName(QStringLiteral("aktiv"))->AsBoolean()
            && Kerekit4Tizedes(cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()) <= 0)
            throw Exception(QStringLiteral("Egy új csomag mennyisége 0!"));

    TPgTransaction tr(GlobalPgConnection);
    const QString csomagSQL = QStringLiteral("select * from cikk_csomag where rendal_pkod = :kod order by kod");
    std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(nullptr, csomagSQL, true, QStringLiteral("kod"),
                                                       QStringLiteral("cikk_csomag_kod_seq")));
    auto betolt = [&] {
        cs->Close();
        cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(FRendal_PKod);
        cs->Open();
    };
    betolt();
    QList<int> sorKodok;
    // Compares the packages the rows refer to with those in the table. If the table has 11, 12 and
    // 13 and the rows carry 11, 13 and one null, then 12 is deleted and the null row gets a new
    // package.
    for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next())
        if (!cdsTetelek->FieldByName(QStringLiteral("csomag_kod"))->IsNull())
            sorKodok << cdsTetelek->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
    QList<int> meglevok;
    for (cs->First(); !cs->Eof(); cs->Next())
        meglevok << cs->FieldByName(QStringLiteral("kod"))->AsInteger();
    for (int kod : meglevok) {
        if (sorKodok.contains(kod))
            continue;
        // The state is read from the database again because the package may have become active
        // while the dialog was open. In that case the whole save is refused instead of deleting
        // it.
        const int allapot = GlobalPgConnection
                                ->QueryValue(QStringLiteral("select allapot from cikk_csomag where kod = $1"), {kod})
                                .toInt();
        if (allapot != TervixCikkData::Csomag_Allapot_Inaktiv)
            throw Exception(QStringLiteral("Az egyik rendelés bontás sor csomagja már aktív, nem törölhető!")
                            + QStringLiteral("Kérem, hogy zárja be és nyissa meg újra ezt a dialógus!"));
        GlobalPgConnection->ExecSQL(QStringLiteral("delete from cikk_csomag where kod = $1"), {kod});
    }
    TTervixCCSIRekord info;
    TervixCikkData::CCSI_Rekord_Kitoltese(FCikk_Kod, true, true, info);
    for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next()) {
        TField* kodMezo = cdsTetelek->FieldByName(QStringLiteral("csomag_kod"));
        // Rows whose package is still in the table are updated further down. A row with a code
        // that is no longer there is treated like a new one and gets a fresh package.
        if (!kodMezo->IsNull() && meglevok.contains(kodMezo->AsInteger()))
            continue;
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        int ujKod = 0;
        op->Csomag_Letrehozas(QString(), TervixBizonylatGenerator::CsomagMuvelet::Rendeles_Alabontas, false, 0,
                              FCikk_Kod, Kerekit4Tizedes(cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()),
                              info.Utolso_Beszerzesi_Ar, true, QVariant(),
                              cdsTetelek->FieldByName(QStringLiteral("csk_kod"))->AsString(), FRendal_PKod,
                              cdsTetelek->FieldByName(QStringLiteral("szallitoszam"))->AsString(), 0,
                              cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->AsString(), ujKod);
        // Writes the new code and identifier back into the row; the last loop needs the code to
        // find the package.
        cdsTetelek->Edit();
        kodMezo->SetAsInteger(ujKod);
        cdsTetelek->FieldByName(QStringLiteral("csomag_azonosito"))
            ->SetAsString(GlobalPgConnection
                              ->QueryValue(QStringLiteral("select csomag_azonosito from cikk_csomag where kod = $1"),
                                           {ujKod})
                              .toString());
        // Without the flag this Post would run Ujraszamolas, which walks the same data set in the
        // middle of this loop. The quantity does not change here, so the totals stay right.
        FSzamolas = true;
        cdsTetelek->Post();
        FSzamolas = false;
    }
    // Loaded again so that the packages created above are in the result. From here each row must
    // have its package, and a missing one raises before the commit.
    betolt();
    for (cdsTetelek->First(); !cdsTetelek->Eof(); cdsTetelek->Next()) {
        if (!cs->Locate(QStringLiteral("kod"), cdsTetelek->FieldByName(QStringLiteral("csomag_kod"))->AsInteger()))
            throw Exception(QStringLiteral("Egy tétel hiányzik a mentés során!"));
        // Judged by the package's present state, not by the row's aktiv flag, so one activated in
        // the meantime keeps its data.
        if (cs->FieldByName(QStringLiteral("allapot"))->AsInteger() != TervixCikkData::Csomag_Allapot_Inaktiv)
            continue;
        cs->Edit();
        cs->FieldByName(QStringLiteral("eredeti_mennyiseg"))->SetAsFloat(cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        cs->FieldByName(QStringLiteral("mrraktar_kod"))->SetValue(cdsTetelek->FieldByName(QStringLiteral("mrraktar_kod"))->Value());
        cs->FieldByName(QStringLiteral("helykod"))->SetValue(cdsTetelek->FieldByName(QStringLiteral("helykod"))->Value());
        cs->FieldByName(QStringLiteral("megbontott"))->SetAsBoolean(cdsTetelek->FieldByName(QStringLiteral("bontott"))->AsBoolean());
        cs->FieldByName(QStringLiteral("csk_kod"))->SetValue(cdsTetelek->FieldByName(QStringLiteral("csk_kod"))->Value());
        cs->FieldByName(QStringLiteral("szallitoszam"))->SetValue(cdsTetelek->FieldByName(QStringLiteral("szallitoszam"))->Value());
        cs->FieldByName(QStringLiteral("kulso_azo"))->SetValue(cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->Value());
        // An inactive package holds no stock quantity yet. Its planned amount is in
        // eredeti_mennyiseg, from which Elokeszit reads it back.
        cs->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(0);
        cs->Post();
    }
    tr.Commit();
}

namespace CikkCsomagBizRendAlabontas {

// The inputs, the request and the button visibility are set before Elokeszit, which uses them and
// may hide the barcode button again. An article marked Auto makes Elokeszit throw, so the caller
// gets an exception instead of false.
bool Csomag_Alabontas_Megnyitasa(int aMihez, int aCikk_Kod, int aRendal_PKod, bool aEgyCsomag,
                                 TClientDataSet* aResultDS, const QString& aSzallitoSzam, const QString& aCSK_Kod,
                                 double aIgeny)
{
    std::unique_ptr<Tfrm_CikkCsomagBizRendAlabontas, TFormDeleter> f(
        CreateForm<Tfrm_CikkCsomagBizRendAlabontas>(nullptr));
    f->FMihez = aMihez;
    f->FCikk_Kod = aCikk_Kod;
    f->FRendal_PKod = aRendal_PKod;
    f->FResultDS = aResultDS;
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    f->b_vonalkod->setVisible(tekercses);
    f->b_csoportos->setVisible(tekercses);
    f->cb_csk->SetEditValue(aCSK_Kod);
    f->e_igeny->SetValue(aIgeny);
    f->e_mennyiseg->SetValue(0.0);
    f->e_szallito->SetText(aSzallitoSzam);
    f->Elokeszit();
    // Just puts the focus on the button that adds one row for the whole missing quantity; it does
    // not limit the number of rows.
    if (aEgyCsomag)
        f->SetActiveControl(f->b_egy);
    return f->ShowModal() == mrOk;
}

// There is no order line here, so 0 is passed and the rows come back through aResultDS with
// rendal_pkod null.
bool Bizonylat_Csomag_Alabontas(int aCikk_Kod, TClientDataSet* aResultDS, bool aEgyCsomag, double aIgeny)
{
    return Csomag_Alabontas_Megnyitasa(Tfrm_CikkCsomagBizRendAlabontas::Mihez_Bizonylat, aCikk_Kod, 0, aEgyCsomag,
                                       aResultDS, QString(), QString(), aIgeny);
}

bool Leltar_Csomag_Alabontas(int aCikk_Kod, TClientDataSet* aResultDS, double aIgeny)
{
    return Csomag_Alabontas_Megnyitasa(Tfrm_CikkCsomagBizRendAlabontas::Mihez_Leltar, aCikk_Kod, 0, false, aResultDS,
                                       QString(), QString(), aIgeny);
}

}  // namespace CikkCsomagBizRendAlabontas
